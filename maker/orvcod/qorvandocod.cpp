#include "qorvandocod.h"

#include "qcodedprogram.h"
#include "qcommand.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Commands of the set by machine line; false when one lies outside the program.
bool placeCommands(const QCommand *cmds, int needles, int lines, int feeds, QVector<QCodedLine> &out, QString *error)
{
    auto outside = [error](const char *what, int line, int needle) {
        *error = QOrvandoCod::tr("comando %1 fuori dal programma (linea %2, ago %3)")
                     .arg(QLatin1String(what))
                     .arg(line)
                     .arg(needle);
        return false;
    };
    auto put = [&](int line, const QCodedCommand &c) {
        out[line].commands.append(c);
    };
    auto places = [&](quint16 family, const char *what, int type, const QList<QCommand::LineNeedle> &list,
                      auto ref) {
        for (const QCommand::LineNeedle &ln : list) {
            const int line = ln.first, needle = ln.second;
            if (line < 0 || line >= lines || needle < 0 || needle >= needles)
                return outside(what, line, needle);
            const QCommandDevice *d = ref(type, needle, line);
            put(line, {family, quint16(type), needle, d ? d->value : 0, d ? d->mode : 0});
        }
        return true;
    };
    for (int type : cmds->listCommandPointsId())
        if (!places(QCodedProgram::FamilyPoint, "punto", type, cmds->listCommandPoint(type),
                    [cmds](int t, int n, int l) { return cmds->refCommandPoint(t, n, l); }))
            return false;
    for (int type : cmds->listCommandFeedersId())
        if (!places(QCodedProgram::FamilyFeeder, "alimentatore", type, cmds->listCommandFeeder(type),
                    [cmds](int t, int n, int l) { return cmds->refCommandFeeder(t, n, l); }))
            return false;
    for (int type = 0; type < 64; ++type) {
        const auto knit = cmds->listCommandVellKnit(type);
        if (!knit.isEmpty()
            && !places(QCodedProgram::FamilyVellKnit, "VellKnit", type, knit,
                       [cmds](int t, int n, int l) { return cmds->refCommandVellKnit(t, n, l); }))
            return false;
        const auto ali = cmds->listCommandVellAli(type);
        if (!ali.isEmpty()
            && !places(QCodedProgram::FamilyVellAli, "VellAli", type, ali,
                       [cmds](int t, int n, int l) { return cmds->refCommandVellAli(t, n, l); }))
            return false;
    }
    for (int kind : cmds->listCommandStepsId()) {
        for (int step : cmds->listCommandStep(kind)) {
            const qint64 line = qint64(step) * feeds;
            if (step < 0 || line >= lines)
                return outside("di passo", int(line), -1);
            const QCommandDevice *d = cmds->refCommandStep(kind, step);
            put(int(line), {QCodedProgram::FamilyStep, quint16(kind), -1, d->value, d->secondValue});
        }
    }
    for (int id : cmds->listCommandStripsId()) {
        for (int step : cmds->listCommandStrip(id)) {
            const qint64 line = qint64(step) * feeds;
            if (step < 0 || line >= lines)
                return outside("di striscia", int(line), -1);
            if (id == 0) {
                const QCommandMotMgl *m = cmds->refCommandStrip(step);
                for (int feed : m->listCadCyl())
                    put(int(line), {QCodedProgram::FamilyMotor, 0, feed < needles ? feed : -1, m->getQuotaIni(feed),
                                    m->getQuotaFin(feed)});
            } else if (const QCommandAlim *a = cmds->refCommandStrip(id, step)) {
                for (int feed : a->listCad())
                    for (int feeder : a->listAlim(feed))
                        put(int(line), {QCodedProgram::FamilyFeederStrip, quint16(id),
                                        feeder >= 0 && feeder < needles ? feeder : -1, a->getValueIni(feed, feeder),
                                        feed});
            }
        }
    }
    if (lines > 0) {
        for (int id : cmds->listCommandSocksId()) {
            const QCommandDevice *d = cmds->refCommandSock(id);
            put(0, {QCodedProgram::FamilySock, quint16(id), -1, d ? d->value : 0, d ? d->mode : 0});
        }
    }
    return true;
}

} // namespace

QOrvandoCod::QOrvandoCod(QOrvandoDoc *doc, QObject *parent) : QObject(parent), m_pDoc(doc) {}

QOrvandoCod::~QOrvandoCod() = default;

QString QOrvandoCod::stagingName(const QProjectDoc *project)
{
    const QString title = project->projectTitle();
    return project->isFreeCmdMode() ? QOrvandoCom::freeModeCodePrefix() + title : title;
}

QString QOrvandoCod::codedFileName(const QProjectDoc *project)
{
    QString name = project->refDocInfo()->getName();
    name.replace(QOrvandoCom::projectFilesExt(), QOrvandoCom::codeFilesExt());
    if (!name.endsWith(QOrvandoCom::codeFilesExt()))
        name += QOrvandoCom::codeFilesExt();
    return name;
}

bool QOrvandoCod::buildProgram(QProjectDoc *pd, bool freeMode, bool common, QCodedProgram *program, QString *error,
                               int *errorCode)
{
    auto fail = [error, errorCode](int code, const QString &why) {
        *error = why;
        if (errorCode)
            *errorCode = code;
        return false;
    };
    const int needles = pd->getWidth();
    const int lines = pd->projectElaLines();
    const int feeds = pd->projectFeeds();
    if (needles < 1 || needles > QCodedProgram::kMaxNeedles || lines < 1 || lines > QCodedProgram::kMaxLines
        || feeds < 1 || feeds > 1024)
        return fail(MsgBadSize, tr("dimensioni del progetto non valide (%1 aghi, %2 linee)").arg(needles).arg(lines));
    const QString fileName = codedFileName(pd);
    if (!QOrvandoCom::isSafePathName(fileName) || !QOrvandoCom::isSafePathName(stagingName(pd)))
        return fail(MsgBadSize, tr("nome del progetto non utilizzabile come nome di file: %1").arg(fileName));

    QCodedProgram &p = *program;
    p = QCodedProgram();
    p.flags = (freeMode ? quint32(QCodedProgram::FlagFreeMode) : 0u) | (common ? quint32(QCodedProgram::FlagCommon) : 0u);
    p.envIdent = QOrvandoCom::m_nMachineCodeEnvIdent;
    p.revision = freeMode ? quint32(pd->refFreeMode()->saveCounter) : pd->projectRevision();
    p.needles = needles;
    p.feeds = feeds;
    p.fileName = fileName;
    p.title = pd->projectTitle().left(255);
    p.planeIds = {0, 5, 6};
    p.lines.resize(lines);

    // Planes: the cylinder's drawing rows on their lines; the derived
    // stitch and yarn-guide planes where they match the program's size.
    const QByteArray cyl = pd->refMatrixPixel()->planeData(0);
    const int rows = pd->getHeight();
    const int firstDrawing = pd->projectElaLineIniDis();
    const qsizetype cells = qsizetype(needles) * lines;
    const QVector<uchar> *mgl = pd->refMglPlane();
    const QVector<ushort> *gui = pd->refGuiMovPlane();
    if (mgl && mgl->size() != cells)
        mgl = nullptr;
    if (gui && gui->size() != cells)
        gui = nullptr;
    const QVector<QCodedRun> blank{{quint32(needles), 0}};
    for (int line = 0; line < lines; ++line) {
        QCodedLine &l = p.lines[line];
        l.planes.resize(3);
        const int row = line - firstDrawing;
        if (row >= 0 && row < rows && cyl.size() == qsizetype(rows) * needles)
            l.planes[0] = QCodedProgram::encodeRunsOf(reinterpret_cast<const uchar *>(cyl.constData())
                                                          + qsizetype(row) * needles,
                                                      needles);
        else
            l.planes[0] = blank;
        l.planes[1] = mgl ? QCodedProgram::encodeRunsOf(mgl->constData() + qsizetype(line) * needles, needles) : blank;
        l.planes[2] = gui ? QCodedProgram::encodeRunsOf(gui->constData() + qsizetype(line) * needles, needles) : blank;
    }

    const QCommand *cmds = freeMode ? &pd->refFreeMode()->freeCommands : pd->refCommands();
    QString why;
    if (!placeCommands(cmds, needles, lines, feeds, p.lines, &why))
        return fail(MsgCommandOutside, why);
    return true;
}

bool QOrvandoCod::projectCodify(bool common)
{
    return codify(false, common);
}

bool QOrvandoCod::projectCodifyFree(bool common)
{
    return codify(true, common);
}

void QOrvandoCod::message(bool freeMode, int type, int maximum, int step, int code, const QString &text)
{
    if (freeMode)
        emit signalCodifyFreeMsg(type + 10, maximum, step, code, text);
    else
        emit signalCodifyMsg(type, maximum, step, code, text);
}

bool QOrvandoCod::codify(bool freeMode, bool common)
{
    m_lastError.clear();
    m_stagingPath.clear();
    QProjectDoc *pd = m_pDoc ? m_pDoc->refProjectDoc() : nullptr;
    auto fail = [this, freeMode](int code, const QString &why) {
        m_lastError = why;
        message(freeMode, 104, 0, 0, code, why);
        return false;
    };
    if (!pd)
        return fail(MsgBadSize, tr("nessun progetto"));
    message(freeMode, 101, 3, 0, MsgStart, pd->projectTitle());

    QCodedProgram program;
    QString error;
    int code = 0;
    if (!buildProgram(pd, freeMode, common, &program, &error, &code))
        return fail(code, error);
    message(freeMode, 102, 3, 1, MsgPlanes, QString());
    message(freeMode, 102, 3, 2, MsgCommands, QString());

    const QString machine = QOrvandoRegistry::machinePath();
    if (machine.isEmpty() || !QFileInfo(machine).isDir())
        return fail(MsgNoMachine, tr("nessuna cartella macchina"));
    const QString folder = machine + QOrvandoCom::machineCodeFolderSlSr();
    QDir().mkpath(folder);
    m_stagingPath = QDir::cleanPath(folder) + QLatin1Char('/') + stagingName(pd) + QCodedProgram::stagingExt();
    // A working copy: the shell program reads it at once, checks it and
    // syncs it where it stays.
    if (!program.save(m_stagingPath, &error, QOrvandoFileWriter::WorkingCopy))
        return fail(MsgWriteFailed, error);
    message(freeMode, 103, 3, 3, MsgReady, QString());
    return true;
}
