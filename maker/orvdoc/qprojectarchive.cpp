#include "qprojectarchive.h"

#include "qorvdocreader.h"
#include "qorvdocwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "qfolderhandle.h"

#include <algorithm>
#include <cerrno>

namespace {
constexpr quint32 kMaxModules = 1u << 16;
// Entries a refusal names one by one; the rest it counts.
constexpr int kNamedEntries = 20;
}

namespace {
// Characters that make a name show as another: C0 and C1 controls, the
// bidirectional embeddings, overrides and isolates, the line and paragraph
// separators.
bool hidesWhatFollows(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069)
           || c == 0x2028 || c == 0x2029;
}
} // namespace

bool QProjectArchive::isSafeName(const QString &name)
{
    return nameFault(name).isEmpty();
}

QString QProjectArchive::nameFault(const QString &name)
{
    if (name.isEmpty())
        return tr("il nome è vuoto");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return tr("il nome indica una cartella");
    if (name.toUtf8().size() > 255)
        return tr("il nome supera i 255 byte");
    for (QChar c : name) {
        // Separators, drive colons and what no file system takes.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
            || QStringLiteral("<>\"|?*").contains(c))
            return tr("il nome contiene il carattere «%1»").arg(c);
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return tr("il nome contiene un carattere di controllo (%1)").arg(shownName(QString(c)));
    }
    if (QDir::isAbsolutePath(name))
        return tr("il nome è un percorso");
    return QString();
}

bool QProjectArchive::isNewName(const QString &name)
{
    if (!isSafeName(name))
        return false;
    for (QChar c : name)
        if (hidesWhatFollows(c.unicode()))
            return false;
    return true;
}

QString QProjectArchive::shownName(const QString &name)
{
    QString shown;
    shown.reserve(name.size());
    for (QChar c : name) {
        if (hidesWhatFollows(c.unicode()))
            shown += QStringLiteral("\\u") + QStringLiteral("%1").arg(uint(c.unicode()), 4, 16, QLatin1Char('0')).toUpper();
        else
            shown += c;
    }
    return shown;
}

QString QProjectArchive::plainName(const QString &name)
{
    QString plain = name;
    plain.removeIf([](QChar c) { return hidesWhatFollows(c.unicode()); });
    return plain;
}

void QProjectArchive::clear()
{
    m_files.clear();
    m_modules.clear();
}

bool QProjectArchive::addFile(const QString &name, const QByteArray &data)
{
    if (!isSafeName(name))
        return false;
    m_files.insert(name, data);
    return true;
}

bool QProjectArchive::importFolder(const QString &folder, qint64 room, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QMap<QString, QByteArray> packed;
    const QString native = QDir::toNativeSeparators(QDir::cleanPath(folder));
    // The folder is opened once, as an entry of the folder it lies in and
    // without following a link, and read through that descriptor only: a
    // folder swapped for a link to a user's folder while the project was
    // open packed the user's files (a private key) in place of the
    // project's own, with no word.
    const QFileInfo where(QDir::cleanPath(folder));
    const QFolderHandle dir = folder.isEmpty() ? QFolderHandle()
                                               : QFolderHandle::open(where.absolutePath(), true).openSub(where.fileName());
    if (!folder.isEmpty() && !dir.isOpen() && dir.error() != ENOENT) {
        if (dir.error() == ELOOP)
            return fail(tr("La cartella archivio %1 è un collegamento, che non viene seguito: il progetto porta solo "
                           "i file della sua cartella. Togli il collegamento, poi salva di nuovo.")
                            .arg(native));
        if (dir.error() == ENOTDIR)
            return fail(tr("La cartella archivio %1 non è una cartella: il progetto porta solo i file della sua "
                           "cartella. Togli quanto ne ha preso il posto, poi salva di nuovo.")
                            .arg(native));
        return fail(tr("Impossibile leggere la cartella archivio %1: %2").arg(native, qt_error_string(dir.error())));
    }
    if (dir.isOpen()) {
        QList<QFolderHandle::Entry> entries;
        if (!dir.entries(&entries))
            return fail(tr("Impossibile leggere la cartella archivio %1").arg(native));
        std::sort(entries.begin(), entries.end(),
                  [](const QFolderHandle::Entry &a, const QFolderHandle::Entry &b) { return a.name < b.name; });
        QList<QFolderHandle::Entry> files;
        qint64 total = 0;
        // What the file cannot carry would be dropped by this write and gone
        // with the folder at the close: it stops the write, named with its
        // path so that the user can move it. A link is not followed.
        QStringList refused;
        int unnamed = 0;
        for (const QFolderHandle::Entry &e : std::as_const(entries)) {
            QString why;
            if (e.kind == QFolderHandle::eKindLink)
                why = tr("è un collegamento, che non viene seguito");
            else if (e.kind == QFolderHandle::eKindFolder)
                why = tr("è una cartella: il progetto porta solo i file posti direttamente nella cartella archivio");
            else if (e.kind != QFolderHandle::eKindFile)
                why = tr("non è un file ordinario");
            else if (!isSafeName(e.name))
                why = tr("il nome contiene un carattere non ammesso (\\ : * ? \" < > | o un carattere di controllo)");
            if (why.isEmpty()) {
                files += e;
                total += e.size;
            } else if (refused.size() < kNamedEntries) {
                refused += QStringLiteral("%1: %2").arg(shownName(QDir::toNativeSeparators(where.absoluteFilePath()
                                                                                           + QLatin1Char('/') + e.name)),
                                                        why);
            } else {
                ++unnamed;
            }
        }
        if (!refused.isEmpty()) {
            if (unnamed > 0)
                refused += tr("e altri %1 elementi").arg(unnamed);
            return fail(tr("La cartella archivio %1 contiene elementi che il progetto non può portare con sé; "
                           "spostali fuori dalla cartella o rinominali, poi salva di nuovo:\n%2")
                            .arg(QDir::toNativeSeparators(folder), refused.join(QLatin1Char('\n'))));
        }
        // More than a file may carry could never be opened again: judged
        // before a file is read.
        if (total > room || files.size() > maxFiles())
            return fail(tr("La cartella archivio %1 contiene %2 file e %3 byte, più di quanti il progetto ne possa "
                           "portare (al massimo %4 file e %5 byte)")
                            .arg(QDir::toNativeSeparators(folder))
                            .arg(files.size())
                            .arg(total)
                            .arg(maxFiles())
                            .arg(qMax<qint64>(0, room)));
        qint64 left = qMax<qint64>(0, room);
        for (const QFolderHandle::Entry &e : std::as_const(files)) {
            QByteArray data;
            // What changed since it was listed (grown, swapped for a link)
            // is not read: the save says so and packs nothing.
            if (!dir.readFile(e.name, left, &data))
                return fail(tr("Impossibile leggere il file %1")
                                .arg(QDir::toNativeSeparators(where.absoluteFilePath() + QLatin1Char('/') + e.name)));
            left -= data.size();
            packed.insert(e.name, data);
        }
    }
    m_files = packed;
    if (error)
        error->clear();
    return true;
}

qint64 QProjectArchive::moduleBytes() const
{
    qint64 total = 0;
    for (const QModuleDocM &module : m_modules)
        total += module.data().size();
    return total;
}

bool QProjectArchive::extractFiles(const QFolderHandle &folder, QFolderHandle::eWrite how, QString *error,
                                   QStringList *made) const
{
    QString first;
    auto note = [&first](const QString &why) {
        if (first.isEmpty())
            first = why;
    };
    if (made)
        made->clear();
    const QString where = QDir::cleanPath(folder.path());
    if (!folder.isOpen()) {
        if (!m_files.isEmpty())
            note(where.isEmpty() ? tr("Impossibile estrarre l'archivio del progetto: cartella mancante")
                                 : tr("Impossibile creare la cartella %1").arg(QDir::toNativeSeparators(where)));
    } else if (!withinBounds()) {
        // Spread out, a hostile archive of tiny files would take the window
        // (and the disk) far longer than any folder the program packs.
        qint64 total = 0;
        for (const QByteArray &bytes : m_files)
            total += bytes.size();
        note(tr("L'archivio del progetto contiene %1 file e %2 byte, più di quanti se ne possano estrarre "
                "(al massimo %3 file e %4 byte)")
                 .arg(m_files.size())
                 .arg(total)
                 .arg(maxFiles())
                 .arg(maxTotalBytes()));
    } else if (const QStringList unnamed = unsafeNames(); !unnamed.isEmpty()) {
        // A file of another system: unpacked short of these, the folder
        // would be packed at the next save without them. The archive stays
        // packed, whole, and is written back as it came.
        note(tr("L'archivio del progetto contiene file il cui nome non può essere dato a un file qui:\n%1")
                 .arg(unnamed.join(QLatin1Char('\n'))));
    } else {
        for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
            // Names were checked when they came in; check again, the map is ours to trust only so far.
            if (!isSafeName(it.key())) {
                note(tr("Nome di file non valido nell'archivio del progetto: %1").arg(shownName(it.key())));
                continue;
            }
            const QString path = QDir::toNativeSeparators(where + QLatin1Char('/') + it.key());
            if (how == QFolderHandle::eWriteReplace && folder.kindOf(it.key()) == QFolderHandle::eKindLink) {
                note(tr("Il file %1 è un collegamento: non viene sostituito").arg(shownName(path)));
                continue;
            }
            // Relative to the folder's descriptor: what is written lands in
            // the folder opened, never where a link on its path leads now.
            // Not synced: the folder is a copy of what the project file
            // holds, emptied at every start (a durable sync per file froze
            // the window for minutes on a large archive).
            const int failed = folder.writeFile(it.key(), it.value(), how);
            if (failed == EEXIST && how == QFolderHandle::eWriteNew)
                note(tr("Il file %1 esiste già nella cartella appena creata: non viene sostituito")
                         .arg(shownName(path)));
            else if (failed)
                note(tr("Impossibile scrivere il file %1: %2").arg(shownName(path), qt_error_string(failed)));
            else if (made && how == QFolderHandle::eWriteNew)
                made->append(it.key());
        }
    }
    if (error)
        *error = first;
    return first.isEmpty();
}

QStringList QProjectArchive::unsafeNames() const
{
    QStringList named;
    int more = 0;
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        const QString fault = nameFault(it.key());
        if (fault.isEmpty())
            continue;
        if (named.size() < kNamedEntries)
            named += QStringLiteral("%1: %2").arg(shownName(it.key()), fault);
        else
            ++more;
    }
    if (more > 0)
        named += tr("e altri %1 file").arg(more);
    return named;
}

bool QProjectArchive::withinBounds() const
{
    if (m_files.size() > maxFiles())
        return false;
    qint64 total = 0;
    for (const QByteArray &bytes : m_files)
        total += bytes.size();
    return total <= maxTotalBytes();
}

QModuleDocM *QProjectArchive::refModuleM(const QString &name)
{
    auto it = m_modules.find(name);
    return it == m_modules.end() ? nullptr : &it.value();
}

bool QProjectArchive::addModule(const QString &name, const QModuleDocM &module)
{
    if (!isSafeName(name))
        return false;
    m_modules.insert(name, module);
    return true;
}

void QProjectArchive::write(QOrvDocWriter &w) const
{
    w.u32(quint32(m_files.size()));
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        w.string(it.key());
        w.bytes(it.value());
    }
    w.u32(quint32(m_modules.size()));
    for (auto it = m_modules.cbegin(); it != m_modules.cend(); ++it) {
        w.string(it.key());
        it->refDocInfo()->write(w);
        w.bytes(it->data());
    }
}

bool QProjectArchive::read(QOrvDocReader &r)
{
    clear();
    // The files and the modules share one allowance with the blocks of a
    // newer version the file carries: those read before the archive count
    // here, those after it against what the archive took (see the end); a
    // module's own newer blocks are within its bytes.
    qint64 left = maxTotalBytes() - qint64(r.unknownBytes());
    const auto withinAllowance = [&r, &left](const QByteArray &data) {
        left -= data.size();
        if (r.ok() && left < 0)
            r.fail(QOrvDocReader::CauseArchiveBound);
        return r.ok();
    };
    const quint32 nf = r.count(8, quint32(maxFiles()));
    for (quint32 i = 0; i < nf && r.ok(); ++i) {
        const QString name = r.string(1024);
        const QByteArray data = r.bytes(quint32(maxTotalBytes()));
        if (!withinAllowance(data) || !r.ok())
            break;
        // A name this system cannot unpack is kept all the same: the archive
        // then stays packed (extractFiles), written back as it came.
        if (m_files.contains(name)) {
            r.fail(QOrvDocReader::CauseName, tr("il file %1 è ripetuto").arg(shownName(name)));
            break;
        }
        m_files.insert(name, data);
    }
    const quint32 nm = r.count(20, kMaxModules);
    for (quint32 i = 0; i < nm && r.ok(); ++i) {
        const QString name = r.string(1024);
        QModuleDocM module;
        module.refDocInfo()->read(r);
        const QByteArray data = r.bytes(quint32(QModuleDocM::maxBytes()));
        if (!withinAllowance(data))
            break;
        // A module is a document of its own inside this file: its newer
        // blocks count with the file's, never from zero again.
        r.allowDocument();
        if (r.ok() && !module.setData(data, r))
            break;
        if (!r.ok())
            break;
        // A module is written into the archive folder by its name when it
        // is taken in: one that cannot be is refused.
        const QString fault = nameFault(name);
        if (!fault.isEmpty() || m_modules.contains(name)) {
            r.fail(QOrvDocReader::CauseName, fault.isEmpty() ? tr("il modulo %1 è ripetuto").arg(shownName(name))
                                                             : tr("il modulo %1: %2").arg(shownName(name), fault));
            break;
        }
        m_modules.insert(name, module);
    }
    // What the file's own blocks of a newer version may still take, also
    // those that come after the archive (as the writer puts them).
    if (r.ok())
        r.setArchiveBytes(maxTotalBytes() - qint64(r.unknownBytes()) - left);
    if (!r.ok())
        clear();
    return r.ok();
}
