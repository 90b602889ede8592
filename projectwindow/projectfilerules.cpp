#include "projectfilerules.h"

#include "qcommand.h"
#include "qcommandalim.h"
#include "qcommandmotmgl.h"
#include "qfreecommandguard.h"
#include "qnamedplaces.h"
#include "qorvandocom.h"
#include "qorvandomessagebox.h"
#include "qorvandoregularfile.h"
#include "qprojectarchive.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ProjectFileRules {

QString configPart(const QString &cfgName)
{
    return QStringLiteral("/%1").arg(cfgName);
}

QString gaugePart(int gauge)
{
    return QStringLiteral("/%1-GG").arg(gauge);
}

QString diameterPart(int diameter)
{
    return QStringLiteral("/%1-DIAM").arg(diameter);
}

QString saveFolder(const QString &projectsPath, const QString &cfgPart, const QString &gaugePart,
                   const QString &diamPart)
{
    QString p = projectsPath;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int at = p.indexOf(cfgPart);
    if (at >= 0 && p.contains(gaugePart) && p.contains(diamPart))
        return p;
    if (at >= 0)
        return p.left(at) + cfgPart + gaugePart + diamPart;
    return p + cfgPart + gaugePart + diamPart;
}

QString protectedFolderText()
{
    return QCoreApplication::translate(
        "QProjectChildWindow",
        "Attenzione!\nLa Cartella è protetta dal Orvando e non è possibile aggiungere cartelle a questo livello!");
}

namespace {

bool isProtected(const QString &path, const QString &fileName)
{
    return fileName == QLatin1String("LIN7-8-4") || path.contains(QLatin1String("DEMO"))
           || (fileName.endsWith(QLatin1String("-GG")) && fileName.size() == 5);
}

// The name rules of a file name, the extension included.
NameCheck checkFileName(const QString &fileName)
{
    NameCheck c;
    if (!fileName.endsWith(QOrvandoCom::projectFilesExt())) {
        c.result = eNameNoExtension;
        return c;
    }
    if (fileName.size() > QOrvandoCom::m_nProjNameMaxLength) {
        c.result = eNameTooLong;
        return c;
    }
    for (const QChar ch : QOrvandoCom::namesInvalidChars())
        if (fileName.contains(ch))
            c.invalidChars += ch;
    if (!c.invalidChars.isEmpty()) {
        c.result = eNameInvalidChars;
        return c;
    }
    // The archive's rule for a new name: no control characters (the C1
    // ones too, which are Latin-1), nor what makes a name show as another.
    if (!QProjectArchive::isNewName(fileName)) {
        c.result = eNameControlChars;
        return c;
    }
    if (QOrvandoCom::projectNameHasIllegalLanguage(fileName)) {
        c.result = eNameIllegalLanguage;
        return c;
    }
    return c;
}

} // namespace

QString linkTargetText(const QString &path)
{
    return QCoreApplication::translate("ProjectFileRules",
                                       "Il file %1 è un link simbolico: un progetto non viene scritto attraverso un "
                                       "link.\nScegliere un altro nome.")
        .arg(QDir::toNativeSeparators(path));
}

bool isProtectedPath(const QString &path)
{
    return isProtected(path, QFileInfo(path).fileName());
}

NameCheck checkSaveName(const QString &path, bool allowSameName, const QString &projectPath,
                        const QOrvandoFileWriter::OpenedLink &opened)
{
    const QString fileName = QFileInfo(path).fileName();
    NameCheck c;
    if (isProtected(path, fileName)) {
        c.result = eNameProtected;
        return c;
    }
    c = checkFileName(fileName);
    if (c.result != eNameOk)
        return c;
    // The project's own file is judged by the file, not by the name it was
    // opened under: opened through a link, its real name (or another link
    // to it) passed the name comparison, and a new size replaced the project
    // it was derived from.
    if (!allowSameName && (path == projectPath || QOrvandoRegularFile::isSameFile(path, projectPath)))
        c.result = eNameSameAsProject;
    // A link is refused: "esiste già" named the link while the file the user
    // took it for lies elsewhere (the writer would replace the link, not
    // write that file). The link the project was opened through is taken,
    // judged by what was opened, not by the name: the project's own name
    // made a link to another file since is refused like any other.
    if (c.result == eNameOk && QFileInfo(path).isSymLink() && !opened.stillLeads(path)) {
        c.result = eNameLink;
        c.path = path;
    }
    return c;
}

NameCheck checkPlainProjectName(const QString &name)
{
    NameCheck c;
    if (!QOrvandoCom::isSafePathName(name) || name.trimmed() != name) {
        // A separator, a colon, "." or ".." or surrounding blanks: never a
        // plain file name in a known folder.
        c.result = eNameInvalidChars;
        for (const QChar ch : QOrvandoCom::namesInvalidChars())
            if (name.contains(ch))
                c.invalidChars += ch;
        return c;
    }
    return checkFileName(name);
}

void showNameCheck(const NameCheck &check)
{
    switch (check.result) {
    case eNameProtected: {
        QOrvandoMessageBox box(protectedFolderText());
        box.execWarningOk();
        break;
    }
    case eNameNoExtension:
        QOrvandoMessageBox::execIllegalNameAdvisor(QOrvandoMessageBox::eNameNoExtension, QString(), 0);
        break;
    case eNameTooLong:
        QOrvandoMessageBox::execIllegalNameAdvisor(QOrvandoMessageBox::eNameTooLong, QString(),
                                                   QOrvandoCom::m_nProjNameMaxLength);
        break;
    case eNameInvalidChars:
        if (check.invalidChars.isEmpty()) {
            QOrvandoMessageBox::execIllegalNameAdvisor(QOrvandoMessageBox::eNameInvalidChar,
                                                       QOrvandoCom::namesInvalidChars(), 0);
        } else {
            for (int i = 0; i < check.invalidChars.size(); ++i)
                QOrvandoMessageBox::execIllegalNameAdvisor(QOrvandoMessageBox::eNameInvalidChar,
                                                           QOrvandoCom::namesInvalidChars(), 0);
        }
        break;
    case eNameIllegalLanguage:
        QOrvandoMessageBox::execIllegalNameAdvisor(QOrvandoMessageBox::eNameIllegalLanguage, QString(), 0);
        break;
    case eNameControlChars:
        QOrvandoMessageBox::execIllegalNameAdvisor(QOrvandoMessageBox::eNameControlChars, QString(), 0);
        break;
    case eNameLink: {
        QOrvandoMessageBox box(linkTargetText(check.path));
        box.execWarningOk();
        break;
    }
    case eNameOk:
    case eNameSameAsProject:
        break;
    }
}

QString uniqueProjectName(QString name, int &counter, const std::function<bool(const QString &)> &taken)
{
    // Iterative form of "rename and try again": each name tried uses the
    // next counter value.
    while (taken && taken(name)) {
        name = QStringLiteral("%1%2%3").arg(QOrvandoCom::prefixProjectDoc()).arg(counter).arg(
            QOrvandoCom::projectFilesExt());
        ++counter;
    }
    return name;
}

QVector<int> scsFeedStates(const QVector<int> &before, const QVector<int> &now, int feeds)
{
    if (before == now)
        return QVector<int>();
    QVector<int> states;
    states.reserve(qMax(0, feeds));
    for (int feed = 1; feed <= feeds; ++feed) {
        const bool was = before.contains(feed);
        const bool is = now.contains(feed);
        states.append(is && !was ? 1 : (was && !is ? 2 : 0));
    }
    return states;
}

namespace {

void trimCommandSet(QCommand &commands, int lines, int steps, const QProjectGuiSetup *setup)
{
    QList<QNamedPlaces::Move> removed;
    for (bool feeder : {false, true})
        for (int type : feeder ? commands.listCommandFeedersId() : commands.listCommandPointsId()) {
            const QList<QCommand::LineNeedle> places =
                feeder ? commands.listCommandFeeder(type) : commands.listCommandPoint(type);
            for (int i = places.size() - 1; i >= 0 && places.at(i).first >= lines; --i) {
                const QCommand::LineNeedle &at = places.at(i);
                if (feeder)
                    commands.clearCommandFeeder(type, at.second, at.first);
                else
                    commands.clearCommandPoint(type, at.second, at.first);
                removed.append({feeder, type, QPoint(at.second, at.first), QPoint(-1, -1)});
            }
        }
    // The trim took the points away and left the fields that named them: a
    // yarn guide on the last line named its clamps past it in the file
    // written, and the next check or carry met an empty place. Each field
    // naming a command the trim removed, where no command of the kind it
    // names stands now, is cleared, as a deletion in free-command mode
    // clears it. Feeders go too: a guide's feeder exit on its line past the
    // last stayed when its guide went, and the file held a feeder command
    // off the drawing that nothing named.
    QNamedPlaces::follow(commands, removed, setup);
    for (int kind : commands.listCommandStepsId()) {
        const QList<int> list = commands.listCommandStep(kind);
        for (int i = list.size() - 1; i >= 0 && list.at(i) >= steps; --i)
            commands.clearCommandStep(kind, list.at(i));
    }
    for (int id : commands.listCommandStripsId()) {
        const QList<int> list = commands.listCommandStrip(id);
        for (int i = list.size() - 1; i >= 0 && list.at(i) >= steps; --i)
            commands.clearCommandStrip(id, list.at(i));
    }
}

// The last of each family is the one the trim looks at first.
bool commandSetBeyond(const QCommand &commands, int lines, int steps)
{
    for (int type : commands.listCommandPointsId()) {
        const std::optional<QCommand::LineNeedle> last = commands.lastCommandPoint(type);
        if (last && last->first >= lines)
            return true;
    }
    for (int type : commands.listCommandFeedersId()) {
        const std::optional<QCommand::LineNeedle> last = commands.lastCommandFeeder(type);
        if (last && last->first >= lines)
            return true;
    }
    for (int kind : commands.listCommandStepsId()) {
        const QList<int> list = commands.listCommandStep(kind);
        if (!list.isEmpty() && list.constLast() >= steps)
            return true;
    }
    for (int id : commands.listCommandStripsId()) {
        const QList<int> list = commands.listCommandStrip(id);
        if (!list.isEmpty() && list.constLast() >= steps)
            return true;
    }
    return false;
}

} // namespace

bool hasCommandsBeyondElaboratedSize(const QProjectDoc &doc)
{
    const int lines = doc.projectElaLines();
    const int steps = doc.projectElaSteps();
    // The document offers its free-mode data for writing only; nothing is changed here.
    const QProjectFreeMode *free = const_cast<QProjectDoc &>(doc).refFreeMode();
    if (commandSetBeyond(*doc.refCommands(), lines, steps)
        || commandSetBeyond(free->freeCommands, lines, steps))
        return true;
    const QList<QStepAssociations::Range> ranges = free->listStepsAssociationRanges();
    return !ranges.isEmpty() && ranges.constLast().second >= steps;
}

namespace {

// The free-mode edits the trim takes away, as carry notes: the save used to
// drop them without a word, and the free-command report lists the notes.
QList<QProjectFreeMode::CarryNote> editsBeyond(const QCommand &commands, int lines, int steps)
{
    QList<QProjectFreeMode::CarryNote> out;
    auto note = [&out](int family, int type, int needle, int line, int change) {
        QProjectFreeMode::CarryNote n;
        n.family = family;
        n.type = type;
        n.needle = needle;
        n.line = line;
        n.change = change;
        n.reason = QProjectFreeMode::CarryNote::PastTheDrawing;
        out << n;
    };
    for (int type : commands.listCommandPointsId())
        for (const QCommand::LineNeedle &p : commands.listCommandPoint(type))
            if (const QCommandDevice *d = commands.refCommandPoint(type, p.second, p.first);
                p.first >= lines && d && d->userFlag == 2)
                note(1, type, p.second, p.first, d->change);
    for (int type : commands.listCommandFeedersId())
        for (const QCommand::LineNeedle &p : commands.listCommandFeeder(type))
            if (const QCommandDevice *d = commands.refCommandFeeder(type, p.second, p.first);
                p.first >= lines && d && d->userFlag == 2)
                note(6, type, p.second, p.first, d->change);
    for (int kind : commands.listCommandStepsId())
        for (int s : commands.listCommandStep(kind))
            if (const QCommandDevice *d = commands.refCommandStep(kind, s); s >= steps && d && d->userFlag == 2)
                note(3, kind, -1, s, d->change);
    for (int id : commands.listCommandStripsId())
        for (int s : commands.listCommandStrip(id)) {
            if (s < steps)
                continue;
            if (id == 0) {
                if (const QCommandMotMgl *m = commands.refCommandStrip(s); m && m->userFlag == 2)
                    note(2, id, -1, s, m->change);
            } else if (const QCommandAlim *a = commands.refCommandStrip(id, s); a && a->userFlag == 2) {
                note(2, id, -1, s, a->change);
            }
        }
    return out;
}

} // namespace

void trimCommandsToElaboratedSize(QProjectDoc &doc)
{
    // It rewrites the free-command data: debug builds check it adds no fault.
    const QFreeCommandGuard guard(&doc, "trimCommandsToElaboratedSize");
    const int lines = doc.projectElaLines();
    const int steps = doc.projectElaSteps();
    trimCommandSet(*doc.refCommands(), lines, steps, doc.refProjectGuiSetup());
    QProjectFreeMode *free = doc.refFreeMode();
    free->carryNotes << editsBeyond(free->freeCommands, lines, steps);
    trimCommandSet(free->freeCommands, lines, steps, &free->guiSetup);

    const QList<QStepAssociations::Range> ranges = free->listStepsAssociationRanges();
    int first = -1;
    for (int i = ranges.size() - 1; i >= 0 && ranges.at(i).second >= steps; --i)
        first = ranges.at(i).first;
    if (first >= 0) {
        for (int i = free->listStepsAssociation().size() - 1; i >= first; --i)
            free->removeStepAssociation(i, 1);
    }
}

int archiveNumber(const QString &archiveFolder)
{
    const QString marker = QStringLiteral("_arch");
    const int at = archiveFolder.lastIndexOf(marker);
    if (at < 0)
        return -1;
    const QString digits = archiveFolder.mid(at + marker.size());
    bool ok = false;
    const int n = digits.toInt(&ok);
    if (!ok || digits.isEmpty() || n < 0)
        return -1;
    for (const QChar c : digits)
        if (!c.isDigit())
            return -1;
    return n;
}

QString archiveFolderFor(const QString &root, const QString &docName, int number,
                         const std::function<bool(const QString &)> &exists)
{
    if (root.isEmpty() || !QOrvandoCom::isSafePathName(docName))
        return QString();
    for (int n = qMax(0, number); n < number + 100000; ++n) {
        const QString folder = root + QLatin1Char('/') + docName + QStringLiteral("_arch") + QString::number(n);
        if (!exists || !exists(folder))
            return folder;
    }
    return QString();
}

} // namespace ProjectFileRules
