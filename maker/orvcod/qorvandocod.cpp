/*
 * Turns a knitting project into a coded program in memory, and writes it, alone or as part of a
 * concatenation, into the machine's code folder. buildProgram() is the common core: it checks
 * sizes and names, run-length codes three planes per line, then hangs the commands on their lines.
 * codify() wraps it for one open project, reporting by signals and keeping the last error and
 * staging path. CodeCn() works without an object: buildConcatenation() finds, loads and checks
 * each row's project before coding it, and the finished result is saved once and linked under a
 * second name.
 */
#include "qorvandocod.h"

#include "orvblocks.h"
#include "qcodedconcatenation.h"
#include "qcodedprogram.h"
#include "qcommand.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandofilewriter.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectlinkdoc.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// Commands of the set by machine line; false when one lies outside the program.
bool placeCommands(const QCommand *cmds, int needles, int lines, int feeds, QVector<QCodedLine> &out, QString *error)
{
    // Fills in the message and returns false, so a caller can leave with "return outside(...)". A
    // needle of -1 in the message marks a command that belongs to a whole line.
    auto outside = [error](const char *what, int line, int needle) {
        *error = QOrvandoCod::tr("comando %1 fuori dal programma (linea %2, ago %3)")
                     .arg(QLatin1String(what))
                     .arg(line)
                     .arg(needle);
        return false;
    };
    // Indexes the lines without a check of its own: the range test has to come before each call.
    auto put = [&](int line, const QCodedCommand &c) {
        out[line].commands.append(c);
    };
    // Shared by the four families whose commands sit on a line and needle pair. The families
    // differ only in the list handed in and in ref, the lookup that fetches the device for one
    // position.
    auto places = [&](quint16 family, const char *what, int type, const QList<QCommand::LineNeedle> &list,
                      auto ref) {
        for (const QCommand::LineNeedle &ln : list) {
            const int line = ln.first, needle = ln.second;
            // Both limits are exclusive: with 100 needles, needle 99 passes and 100 stops the
            // whole build. The line test also protects the indexing in put().
            if (line < 0 || line >= lines || needle < 0 || needle >= needles)
                return outside(what, line, needle);
            const QCommandDevice *d = ref(type, needle, line);
            // A position without a device is still coded, with value and mode 0.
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
    // These two families are asked for by number, types 0 to 63, rather than through a list of
    // ids; types with no positions are passed over.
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
            // Step commands concern the whole line, hence needle -1; the device's second value
            // goes where the other device commands carry their mode.
            put(int(line), {QCodedProgram::FamilyStep, quint16(kind), -1, d->value, d->secondValue});
        }
    }
    for (int id : cmds->listCommandStripsId()) {
        for (int step : cmds->listCommandStrip(id)) {
            const qint64 line = qint64(step) * feeds;
            if (step < 0 || line >= lines)
                return outside("di striscia", int(line), -1);
            // Strip id 0 holds motor data and has its own type; the other ids hold feeder strips.
            // Both expand one strip step into several commands on the same line.
            if (id == 0) {
                const QCommandMotMgl *m = cmds->refCommandStrip(step);
                // The needle field carries the feed number here, or -1 when it is not below the
                // needle count. The two values are the start and end quota of that feed.
                for (int feed : m->listCadCyl())
                    put(int(line), {QCodedProgram::FamilyMotor, 0, feed < needles ? feed : -1, m->getQuotaIni(feed),
                                    m->getQuotaFin(feed)});
            } else if (const QCommandAlim *a = cmds->refCommandStrip(id, step)) {
                // One command for each feed and feeder pair. The feeder takes the needle field, -1
                // when outside the needle range, and the feed itself travels in the last field, so
                // the pair can be told apart from others on the line.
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

// The document is kept as a plain pointer and not deleted here. It may be null: codify() then
// reports that there is no project.
QOrvandoCod::QOrvandoCod(QOrvandoDoc *doc, QObject *parent) : QObject(parent), m_pDoc(doc) {}

QOrvandoCod::~QOrvandoCod() = default;

QString QOrvandoCod::stagingName(const QProjectDoc *project)
{
    // buildProgram() checks this same text as a file name and codify() builds the staging path
    // from it, so the name checked is the name written.
    const QString title = project->projectTitle();
    return project->isFreeCmdMode() ? QOrvandoCom::freeModeCodePrefix() + title : title;
}

QString QOrvandoCod::codedFileName(const QProjectDoc *project)
{
    QString name = project->refDocInfo()->getName();
    name.replace(QOrvandoCom::projectFilesExt(), QOrvandoCom::codeFilesExt());
    // Serves names that did not carry the project extension; a name ending in it has already
    // received the code extension above.
    if (!name.endsWith(QOrvandoCom::codeFilesExt()))
        name += QOrvandoCom::codeFilesExt();
    return name;
}

// error must point to a string, since a failure writes it unconditionally; errorCode may be null.
// A bad size or name leaves *program untouched, but a command outside the program is found after
// it has been reset and filled, so its contents count only when true is returned.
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
    // Everything below relies on these limits: needles and lines size the planes and the line
    // vector, and feeds turns steps into lines.
    if (needles < 1 || needles > QCodedProgram::kMaxNeedles || lines < 1 || lines > QCodedProgram::kMaxLines
        || feeds < 1 || feeds > 1024)
        return fail(MsgBadSize, tr("dimensioni del progetto non valide (%1 aghi, %2 linee)").arg(needles).arg(lines));
    const QString fileName = codedFileName(pd);
    // Both names end up as file names, the coded one inside the program and the staging one on
    // disk, so both are checked before anything is built.
    if (!QOrvandoCom::isSafePathName(fileName) || !QOrvandoCom::isSafePathName(stagingName(pd)))
        return fail(MsgBadSize, tr("nome del progetto non utilizzabile come nome di file: %1").arg(fileName));

    QCodedProgram &p = *program;
    p = QCodedProgram();
    p.flags = (freeMode ? quint32(QCodedProgram::FlagFreeMode) : 0u) | (common ? quint32(QCodedProgram::FlagCommon) : 0u);
    p.envIdent = QOrvandoCom::m_nMachineCodeEnvIdent;
    // Free commands are counted by their own save counter, so the revision comes from there in
    // free mode and from the project otherwise.
    p.revision = freeMode ? quint32(pd->refFreeMode()->saveCounter) : pd->projectRevision();
    p.needles = needles;
    p.feeds = feeds;
    p.fileName = fileName;
    // A long title is cut to 255 characters here, whereas buildConcatenation() refuses its own
    // overlong names.
    p.title = pd->projectTitle().left(255);
    // Cylinder, stitch and yarn guide, in the numbering of enProjViewPlane. The order must match
    // planes[0], [1] and [2] as encodeLine fills them.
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
    // A plane of another size cannot be read by line and needle, so it is dropped and coded as
    // blank. With 100 needles and 50 lines it must hold exactly 5000 cells. The caller is not
    // told; buildConcatenation() therefore tests isElaborated() beforehand.
    if (mgl && mgl->size() != cells)
        mgl = nullptr;
    if (gui && gui->size() != cells)
        gui = nullptr;
    // A blank line is a single run: the full needle count with value 0.
    const QVector<QCodedRun> blank{{quint32(needles), 0}};
    QCodedLine *const codedLines = p.lines.data(); // detached once, before the threads
    auto encodeLine = [&](int line) {
        QCodedLine &l = codedLines[line];
        l.planes.resize(3);
        const int row = line - firstDrawing;
        // The size test keeps the row pointer inside the data: a cylinder plane that is not rows
        // by needles is coded blank throughout.
        if (row >= 0 && row < rows && cyl.size() == qsizetype(rows) * needles)
            l.planes[0] = QCodedProgram::encodeRunsOf(reinterpret_cast<const uchar *>(cyl.constData())
                                                          + qsizetype(row) * needles,
                                                      needles);
        else
            l.planes[0] = blank;
        l.planes[1] = mgl ? QCodedProgram::encodeRunsOf(mgl->constData() + qsizetype(line) * needles, needles) : blank;
        l.planes[2] = gui ? QCodedProgram::encodeRunsOf(gui->constData() + qsizetype(line) * needles, needles) : blank;
    };
    // Each line on its own: a tall program's lines in blocks over the
    // thread pool (the same runs, line by line, as one loop makes them).
    OrvForBlocks(0, lines, 64, [&](qsizetype first, qsizetype last) {
        // last is exclusive. encodeLine writes only the element of its own line and just reads the
        // planes, so blocks can run side by side without a lock; keep it free of other shared
        // writes.
        for (int line = int(first); line < last; ++line)
            encodeLine(line);
    });

    // The caller's freeMode chooses the command set, not the mode stored in the project.
    const QCommand *cmds = freeMode ? &pd->refFreeMode()->freeCommands : pd->refCommands();
    QString why;
    // Commands are appended after the parallel part because one line may receive them from several
    // families. A position outside the program is the one reason placeCommands() fails, hence the
    // fixed code.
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

// Callers pass the normal types 101 to 104; free mode is shifted here alone, so error 104 leaves
// as 114 on the other signal.
void QOrvandoCod::message(bool freeMode, int type, int maximum, int step, int code, const QString &text)
{
    if (freeMode)
        emit signalCodifyFreeMsg(type + 10, maximum, step, code, text);
    else
        emit signalCodifyMsg(type, maximum, step, code, text);
}

// Each failure goes through the local fail, which stores the text for lastError() and sends the
// error message before returning false. Both results of the previous run are cleared first.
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
    // The machine folder must exist beforehand. mkpath() below creates missing parents, so without
    // this test it would make up a machine folder that is not there.
    if (machine.isEmpty() || !QFileInfo(machine).isDir())
        return fail(MsgNoMachine, tr("nessuna cartella macchina"));
    const QString folder = machine + QOrvandoCom::machineCodeFolderSlSr();
    // file-act: the machine's code folder, made empty when missing; the program goes through the writer
    QDir().mkpath(folder);
    // Set before the write: whether the file was written is told by the return value, not by a
    // filled stagingPath().
    m_stagingPath = QDir::cleanPath(folder) + QLatin1Char('/') + stagingName(pd) + QCodedProgram::stagingExt();
    // A working copy: the shell program reads it at once, checks it and
    // syncs it where it stays.
    if (!program.save(m_stagingPath, &error, QOrvandoFileWriter::WorkingCopy))
        return fail(MsgWriteFailed, error);
    // Sent only after the save has succeeded, so a receiver can open the staging file at once.
    message(freeMode, 103, 3, 3, MsgReady, QString());
    return true;
}

// ---------------------------------------------------------------- concatenations

namespace {

// The article a project file of the archive stands for: its name up to the
// first dot.
QString articleOf(const QString &name)
{
    // "calza.v2.x" gives "calza"; a name without a dot is returned whole.
    return name.section(QLatin1Char('.'), 0, 0);
}

// Project files of the article in one folder: the exact name wins over
// names with further dots.
QStringList articleFilesIn(const QString &folder, const QString &article)
{
    const QString exact = article + QOrvandoCom::projectFilesExt();
    // An exact match returns alone, so variants with further dots beside it never make the article
    // ambiguous.
    if (QFileInfo(folder + QLatin1Char('/') + exact).isFile())
        return {QDir::cleanPath(folder + QLatin1Char('/') + exact)};
    QStringList found;
    // Only a coarse filter: entryList() ignores case by default and would read wildcard characters
    // in the article as such. The comparison in the loop settles it. As articleOf() never returns
    // a dot, an article that contains one is found by its exact name only.
    const QStringList names = QDir(folder).entryList({article + QStringLiteral(".*")}, QDir::Files, QDir::Name);
    for (const QString &n : names)
        if (n.endsWith(QOrvandoCom::projectFilesExt()) && articleOf(n) == article)
            found << QDir::cleanPath(folder + QLatin1Char('/') + n);
    return found;
}

// A project is coded only as its elaboration left it: the derived planes
// must cover the program.
bool isElaborated(QProjectDoc &pd)
{
    const qsizetype cells = qsizetype(pd.getWidth()) * pd.projectElaLines();
    const QVector<uchar> *mgl = pd.refMglPlane();
    const QVector<ushort> *gui = pd.refGuiMovPlane();
    // Without cells > 0 a project of no size would pass, its empty planes matching a count of 0.
    return cells > 0 && mgl && mgl->size() == cells && gui && gui->size() == cells;
}

} // namespace

QString QOrvandoCod::codeCnFileName(const QProjectLinkDoc &link)
{
    const QString file = link.fileName() + QOrvandoCom::codeCnFilesExt();
    // The bare name and the name with its extension are both tested; an empty result is what makes
    // buildConcatenation() refuse the concatenation.
    return QOrvandoCom::isSafePathName(link.fileName()) && QCodedProgram::isPlainFileName(file) ? file : QString();
}

QString QOrvandoCod::linkedArticle(const QString &rowName)
{
    if (!QOrvandoCom::isSafePathName(rowName))
        return QString();
    QString article = rowName;
    if (article.endsWith(QOrvandoCom::projectFilesExt()))
        article.chop(QOrvandoCom::projectFilesExt().size());
    // Tested again because taking off the extension leaves a different name. A row holding nothing
    // but the extension ends up empty, which callers treat as invalid.
    return QOrvandoCom::isSafePathName(article) ? article : QString();
}

// Returns a cleaned path, or an empty string on failure; error may be null.
QString QOrvandoCod::findLinkedProject(const QString &projectsRoot, const QProjectLinkDoc &link,
                                       const QString &article, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QString();
    };
    const QString key = article;
    if (!QOrvandoCom::isSafePathName(key))
        return fail(tr("nome di progetto non valido: %1").arg(article));
    if (projectsRoot.isEmpty() || !QFileInfo(projectsRoot).isDir())
        return fail(tr("l'archivio dei progetti %1 non esiste").arg(QDir::toNativeSeparators(projectsRoot)));
    const QString own = QOrvandoCom::makeConfigGaugeDiamPath(projectsRoot, link.getNameCfg(),
                                                             link.refMachineInfo()->m_nGauge,
                                                             link.refMachineInfo()->m_nDiameter);
    QStringList found = articleFilesIn(own, key);
    // A hit in the concatenation's own folder ends the search, even if the archive holds the
    // article elsewhere too. The slower walk over the whole tree runs only when that folder has
    // none.
    if (found.isEmpty()) {
        QDirIterator it(projectsRoot, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        // The iterator delivers the folders below the root but not the root itself, so that one is
        // searched separately.
        found = articleFilesIn(projectsRoot, key);
        while (it.hasNext()) {
            const QString folder = it.next();
            // A linked folder is still listed by the iterator though not entered; skipping it
            // keeps one file from being counted twice under two paths.
            if (!it.fileInfo().isSymLink())
                found << articleFilesIn(folder, key);
        }
    }
    if (found.isEmpty())
        return fail(tr("progetto %1 non trovato nell'archivio %2").arg(key, QDir::toNativeSeparators(projectsRoot)));
    // Two candidates are an error rather than a choice, and the message lists their paths so that
    // the user can remove one.
    if (found.size() > 1)
        return fail(tr("progetto %1 presente più volte nell'archivio: %2")
                        .arg(key, QDir::toNativeSeparators(found.join(QStringLiteral(", ")))));
    return found.first();
}

// Works on a local copy and assigns *out at the very end, so a failure leaves the caller's object
// as it was. Limits of the concatenation itself are tested first, before any project is searched
// for or loaded.
bool QOrvandoCod::buildConcatenation(const QProjectLinkDoc &link, const QString &projectsRoot,
                                     QCodedConcatenation *out, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QString file = codeCnFileName(link);
    if (file.isEmpty())
        return fail(tr("nome del concatenato non utilizzabile come nome di file: %1").arg(link.fileName()));
    const int count = link.countProjects();
    if (count < 1)
        return fail(tr("il concatenato non contiene progetti"));
    if (link.projectsInFile() > QCodedConcatenation::kMaxPrograms)
        return fail(tr("il concatenato contiene %1 progetti, al massimo %2")
                        .arg(link.projectsInFile())
                        .arg(QCodedConcatenation::kMaxPrograms));
    const QMachineInfo *mi = link.refMachineInfo();
    // Negative values must be stopped here: both are stored unsigned below, where -1 would turn
    // into 4294967295.
    if (mi->m_nGauge < 0 || mi->m_nGauge > QCodedConcatenation::kMaxGauge || mi->m_nDiameter < 0
        || mi->m_nDiameter > QCodedConcatenation::kMaxGauge)
        return fail(tr("finezza %1 o diametro %2 del concatenato non validi").arg(mi->m_nGauge).arg(mi->m_nDiameter));

    // Texts the format would cut are refused rather than cut.
    for (const QString &text : {link.fileName(), link.getMachineName(), link.getNameCfg()})
        if (text.size() > 255)
            return fail(tr("nome troppo lungo: %1").arg(text.left(40)));
    if (link.sockCountGenOperation().size() > 64 || link.sockCountBagOperation().size() > 64)
        return fail(tr("operazione del contapezzi troppo lunga"));

    QCodedConcatenation c;
    c.envIdent = QOrvandoCom::m_nMachineCodeEnvIdent;
    c.gauge = quint32(mi->m_nGauge);
    c.diameter = quint32(mi->m_nDiameter);
    c.fileName = file;
    c.name = link.fileName();
    c.machineName = link.getMachineName();
    c.cfgName = link.getNameCfg();
    c.counterFlags = (link.sockCountLockMachine ? quint32(QCodedConcatenation::CounterLocked) : 0u)
                     | (link.sockCountGenUseMachine ? quint32(QCodedConcatenation::CounterGenMachine) : 0u)
                     | (link.sockCountBagUseMachine ? quint32(QCodedConcatenation::CounterBagMachine) : 0u)
                     | (link.sockCountBagArticleChange ? quint32(QCodedConcatenation::CounterArticleChange) : 0u);
    c.genProgrammed = link.sockCountGenProgrammed;
    c.genOperation = link.sockCountGenOperation();
    c.bagProgrammed = link.sockCountBagProgrammed;
    c.bagOperation = link.sockCountBagOperation();
    c.bagNumber = link.sockCountBagNumber;
    for (int i = 0; i < count; ++i) {
        QCodedConcatenationEntry e;
        // The row's name as the panel shows it, not a part of it.
        const QString shown = link.projectName(i);
        // Empty for an unusable name; the test follows below, once the text naming the row exists
        // for the message.
        e.article = linkedArticle(shown);
        e.kind = link.projectKind(i);
        e.pieces = link.projectTarget(i);
        e.flags = (link.projectModifyMgl(i) ? quint32(QCodedConcatenation::ProgramMgl) : 0u)
                  | (link.projectModifyAli(i) ? quint32(QCodedConcatenation::ProgramAli) : 0u);
        // Rows are numbered from 1 for the user: index 0 is "riga 1".
        const QString row = tr("riga %1 (%2)").arg(i + 1).arg(shown);
        if (e.article.isEmpty() || e.article.size() > 255)
            return fail(tr("%1: nome di progetto non valido").arg(row));
        // 0 pieces is an accepted target.
        if (e.pieces < 0 || e.pieces > QCodedConcatenation::kMaxPieces)
            return fail(tr("%1: %2 pezzi programmati, ammessi da 0 a %3")
                            .arg(row)
                            .arg(e.pieces)
                            .arg(QCodedConcatenation::kMaxPieces));
        QString why;
        const QString path = findLinkedProject(projectsRoot, link, e.article, &why);
        if (path.isEmpty())
            return fail(tr("%1: %2").arg(row, why));
        QProjectDoc pd;
        if (!QOrvandoDoc::loadProjectFile(path, pd, &why))
            return fail(tr("%1: %2 non si legge: %3").arg(row, QDir::toNativeSeparators(path), why));
        const QMachineInfo *pmi = pd.refMachineInfo();
        // The search can leave the folder of this gauge and diameter, so the file found may be
        // made for another machine size; the project's own data decides.
        if (pmi->m_nGauge != mi->m_nGauge || pmi->m_nDiameter != mi->m_nDiameter)
            return fail(tr("%1: il progetto ha finezza %2 e diametro %3, il concatenato %4 e %5")
                            .arg(row)
                            .arg(pmi->m_nGauge)
                            .arg(pmi->m_nDiameter)
                            .arg(mi->m_nGauge)
                            .arg(mi->m_nDiameter));
        // Has to come before buildProgram(), which derives the coded file name from the document
        // name.
        if (pd.refDocInfo()->getName().isEmpty())
            pd.refDocInfo()->setName(QFileInfo(path).fileName());
        // buildProgram() would accept such a project and code its missing planes as blank.
        if (!isElaborated(pd))
            return fail(tr("%1: il progetto non è elaborato; aprirlo e codificarlo prima").arg(row));
        // Each project is coded in the mode it was saved in, so one concatenation can mix normal
        // and free-command programs.
        if (!buildProgram(&pd, pd.isFreeCmdMode(), false, &e.program, &why))
            return fail(tr("%1: %2").arg(row, why));
        c.programs.append(e);
    }
    *out = c;
    return true;
}

bool QOrvandoCod::CodeCn(QProjectLinkDoc *link, QString *error)
{
    // This overload adds the null test and takes the archive folder from the registry; the work is
    // done by the other one.
    if (!link) {
        if (error)
            *error = tr("nessun concatenato");
        return false;
    }
    return CodeCn(*link, QOrvandoRegistry().getProjectsPath(), error);
}

bool QOrvandoCod::CodeCn(const QProjectLinkDoc &link, const QString &projectsRoot, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QString machine = QOrvandoRegistry::machinePath();
    if (machine.isEmpty() || !QFileInfo(machine).isDir())
        return fail(tr("nessuna cartella macchina"));
    QCodedConcatenation coded;
    QString why;
    // Everything is built in memory before a folder or file is touched, so a bad row leaves the
    // machine's folders as they were.
    if (!buildConcatenation(link, projectsRoot, &coded, &why))
        return fail(why);
    const QString code = machine + QOrvandoCom::machineCodeFolderSl();
    const QString hardDisk = QDir::cleanPath(code + QOrvandoCom::machineCodeCodFolderSlSr() + coded.fileName);
    const QString usb = QDir::cleanPath(code + QOrvandoCom::machineD3pCodDirSlSr() + coded.fileName);
    // file-act: the machine's code folders, made empty when missing; the program goes through the writer
    QDir().mkpath(QFileInfo(hardDisk).absolutePath());
    // file-act: the machine's code folders, made empty when missing; the program goes through the writer
    QDir().mkpath(QFileInfo(usb).absolutePath());
    if (!coded.save(hardDisk, &why))
        return fail(why);
    // The USB copy is the same file under a second name: nothing is written twice.
    why = QOrvandoFileWriter::linkInto(hardDisk, usb);
    // linkInto() reports by text: empty means the second name is in place.
    if (!why.isEmpty()) {
        // Both or none: an export never finds a stale one beside a new one.
        // file-act: the program just written under its own name, taken back when its second name failed
        QFile::remove(hardDisk);
        return fail(why);
    }
    // Clears a text left from an earlier call, so that success and an empty error go together.
    if (error)
        error->clear();
    return true;
}
