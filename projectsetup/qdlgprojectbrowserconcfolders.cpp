// The folder commands of the concatenation archive: New folder, Rename and
// Delete, on the folder (or the concatenation file) chosen in the link tree.
// The levels the program lays out (configuration, gauge and diameter
// folders) and the demonstration folders are protected; names typed by the
// user stay one folder name inside the archive.

#include "qdlgprojectbrowserconc.h"

#include "qdlgnewname.h"
#include "qfolderhandle.h"
#include "qorvandocom.h"
#include "qorvandomessagebox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include <cerrno>

namespace {

// One row per protected kind of folder: which of New folder, Rename and
// Delete it allows (name = the folder's last component, path = all of it;
// case-sensitive).
struct ProtectionRule
{
    bool (*matches)(const QString &name, const QString &path);
    bool allows[3]; // eNewFolder, eRename, eDelete
};

const ProtectionRule kProtection[] = {
    // the machine's configuration folder
    {[](const QString &name, const QString &) { return name == QLatin1String("LIN7-8-4"); }, {false, false, false}},
    // anything of the demonstration
    {[](const QString &, const QString &path) { return path.contains(QLatin1String("DEMO")); }, {false, false, false}},
    // a gauge folder, "NN-GG"
    {[](const QString &name, const QString &) { return name.size() == 5 && name.endsWith(QLatin1String("-GG")); },
     {false, false, false}},
    // a diameter folder, "NN-DIAM": it may be filled, not renamed or deleted
    {[](const QString &name, const QString &) { return name.size() == 7 && name.endsWith(QLatin1String("-DIAM")); },
     {true, false, false}},
};

} // namespace

bool QDlgProjectBrowserConc::isFolderCommandAllowed(eFolderCommand command, const QString &folder)
{
    const QString path = QDir::fromNativeSeparators(folder);
    const QString name = path.section(QLatin1Char('/'), -1, -1, QString::SectionSkipEmpty);
    for (const ProtectionRule &rule : kProtection)
        if (rule.matches(name, path) && !rule.allows[command])
            return false;
    return true;
}

bool QDlgProjectBrowserConc::isInLinkArchive(const QString &path) const
{
    // The entry's folder decides: a link inside the archive is the archive's
    // own entry wherever it points.
    const QFileInfo parent(QFileInfo(path).absolutePath());
    const QFileInfo root(m_strLinkRoot);
    if (m_strLinkRoot.isEmpty() || !parent.exists())
        return false;
    return parent.canonicalFilePath() == root.canonicalFilePath()
           || QOrvandoCom::isPathInside(m_strLinkRoot, parent.absoluteFilePath());
}

QFolderHandle QDlgProjectBrowserConc::openInLinkArchive(const QString &path, QString *why) const
{
    // Each folder command acts through the descriptor of the folder it
    // acts in, reached from the archive root (opened as the user named it)
    // level by level without following a link, after the user's answer:
    // judged by its path before the question and then opened following
    // every link, the folder above a concatenation folder swapped for a
    // link while the question was shown had the user's folder of the same
    // name removed.
    QFolderHandle folder = QFolderHandle::openBeneath(m_strLinkRoot, path);
    if (folder.isOpen())
        return folder;
    const QString shown = QDir::toNativeSeparators(path);
    if (QFolderHandle::relativeBeneath(m_strLinkRoot, path).isNull())
        *why = tr("La cartella %1 non è nell'archivio dei concatenati.").arg(shown);
    else if (folder.error() == ELOOP)
        *why = tr("La cartella %1 è stata sostituita da un collegamento, che non viene seguito: l'operazione non è "
                  "stata eseguita.")
                   .arg(QDir::toNativeSeparators(folder.path()));
    else if (folder.error() == ENOENT || folder.error() == ENOTDIR)
        *why = tr("La cartella %1 non esiste più.").arg(QDir::toNativeSeparators(folder.path()));
    else
        *why = tr("Impossibile aprire la cartella %1:\n%2").arg(shown, qt_error_string(folder.error()));
    return folder;
}

bool QDlgProjectBrowserConc::askFolderName(const QString &title, const QString &preset, QString *name)
{
    QDlgNewName dlg(title, QString(), nullptr);
    dlg.nameEdit()->setText(preset);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    *name = dlg.newName();
    return !name->isEmpty();
}

void QDlgProjectBrowserConc::onClickedButFolder()
{
    const QString folder = m_strSelectedLinkFolder;
    if (folder.isEmpty())
        return;
    // The new folder lands where the chosen one really is: inside the archive.
    const bool inside = QFileInfo(folder).canonicalFilePath() == QFileInfo(m_strLinkRoot).canonicalFilePath()
                        || QOrvandoCom::isPathInside(m_strLinkRoot, folder);
    if (!isFolderCommandAllowed(eNewFolder, folder) || !inside) {
        warn(tr("Attenzione!\nLa Cartella è protetta dal Orvando e non è possibile aggiungere cartelle a questo livello!"));
        return;
    }
    if (!QFileInfo(folder).isDir()) {
        showError(tr("La cartella %1 non esiste più.").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    for (;;) {
        QString name;
        if (!askFolderName(tr("Nuova Cartella"), QString(), &name))
            return;
        if (!QOrvandoCom::isSafePathName(name)) {
            warn(tr("Attenzione!\nIl nome \"%1\" non è valido per una cartella:\nnon può contenere / \\ : né essere . o ..").arg(name));
            continue;
        }
        const QString path = QDir(folder).filePath(name);
        // Made through the folder's own descriptor, reached from the
        // archive root after the answer: a folder on the way swapped for a
        // link meanwhile is not followed.
        QString why;
        const QFolderHandle at = openInLinkArchive(folder, &why);
        if (!at.isOpen()) {
            showError(why);
            return;
        }
        bool taken = false;
        at.kindOf(name, &taken);
        const int made = taken ? EEXIST : at.makeFolder(name);
        if (made == EEXIST) {
            warn(tr("Attenzione!\nEsiste già una cartella con questo nome!"));
            continue;
        }
        if (made != 0)
            showError(tr("Impossibile creare la cartella %1.").arg(QDir::toNativeSeparators(path)));
        // The tree follows no changes by itself.
        m_linkModel.refresh(path);
        return;
    }
}

void QDlgProjectBrowserConc::onClickedButRename()
{
    const QString folder = m_strSelectedLinkFolder;
    if (folder.isEmpty())
        return;
    const QFileInfo info(folder);
    const QString oldName = info.fileName();
    // The archive's root is not one of its folders: it keeps its name.
    if (!isFolderCommandAllowed(eRename, folder) || !isInLinkArchive(folder)) {
        warn(tr("Attenzione!\nLa Cartella è protetta dal Orvando e non è possibile rinominare cartelle a questo livello!"));
        return;
    }
    QString name;
    if (!askFolderName(tr("Rinomina Cartella"), oldName, &name))
        return;
    // Renamed through the descriptor of the folder above, reached from the
    // archive root after the answer: a folder on the way swapped for a
    // link meanwhile is not followed, and nothing is renamed over.
    QString why;
    const QFolderHandle above = openInLinkArchive(info.absolutePath(), &why);
    if (!above.isOpen()) {
        showError(why);
        return;
    }
    // A folder gone since the click is said, not passed over in silence.
    bool exists = false;
    above.kindOf(oldName, &exists);
    if (!exists) {
        showError(tr("La cartella %1 non esiste più.").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    // A change of letter case alone changes nothing.
    if (name.compare(oldName, Qt::CaseInsensitive) == 0)
        return;
    if (!QOrvandoCom::isSafePathName(name)) {
        warn(tr("Attenzione!\nIl nome \"%1\" non è valido per una cartella:\nnon può contenere / \\ : né essere . o ..").arg(name));
        return;
    }
    const QString target = info.absoluteDir().filePath(name);
    bool taken = false;
    above.kindOf(name, &taken);
    // One rename of the folder, not its contents moved one by one into a
    // new folder and the old one deleted: a failure leaves nothing half
    // moved, and the files keep their own dates and links.
    const int renamed = taken ? EEXIST : above.renameEntry(oldName, name);
    if (renamed == EEXIST) {
        warn(tr("Attenzione!\nEsiste già una cartella con questo nome!"));
        return;
    }
    if (renamed != 0) {
        warn(tr("Operazione di Rinomina directory fallita"));
        return;
    }
    m_strSelectedLinkFolder = target;
    m_strSelectedLinkFile.clear();
    m_strSelectedLinkFileRoot.clear();
    m_linkModel.refresh(target);
    m_ui.trwBrowseConc->setCurrentIndex(m_linkModel.index(target));
    checkLinkFile();
}

void QDlgProjectBrowserConc::onClickedButCancel()
{
    if (!m_strSelectedLinkFile.isEmpty()) {
        const QString file = m_strSelectedLinkFile;
        QOrvandoMessageBox ask(
            tr("Attenzione!\nIl Progetto sarà eliminato dall'archivio!\nSei sicuro di volerlo eliminare ?"), nullptr);
        if (ask.execWarning() == QMessageBox::No)
            return;
        // Removed through the descriptor of its folder, reached from the
        // archive root after the answer (not by its path): a folder on the
        // way swapped for a link meanwhile is not followed. A link at its
        // name goes itself.
        const QFileInfo info(file);
        QString why;
        if (QFolderHandle::relativeBeneath(m_strLinkRoot, info.absolutePath()).isNull()) {
            showError(tr("Il file %1 non è nell'archivio dei concatenati.").arg(QDir::toNativeSeparators(file)));
        } else if (const QFolderHandle above = openInLinkArchive(info.absolutePath(), &why); !above.isOpen()) {
            showError(why);
        } else if (!above.removeFile(info.fileName())) {
            showError(tr("Impossibile eliminare %1:\n%2").arg(QDir::toNativeSeparators(file), qt_error_string(errno)));
        }
        m_linkModel.refresh(file);
    } else if (!m_strSelectedLinkFolder.isEmpty()) {
        const QString folder = m_strSelectedLinkFolder;
        if (!isFolderCommandAllowed(eDelete, folder) || !isInLinkArchive(folder)) {
            warn(tr("Attenzione!\nLa Cartella è protetta dal Orvando e non è possibile cancellarla!"));
            return;
        }
        QOrvandoMessageBox ask(tr("Attenzione!\nLa Cartella sarà eliminata con tutto il suo contenuto!\nSei sicuro di "
                                  "volerla eliminare ?"),
                               nullptr);
        if (ask.execWarning() == QMessageBox::No)
            return;
        const QFileInfo info(folder);
        // Removed through the descriptor of the folder above, reached from
        // the archive root level by level after the answer: a link on the
        // way stops the delete with a message; a link at the name goes
        // itself, never what it points to, also when the folder was
        // swapped for one since it was chosen; the same holds inside the
        // folder.
        QString why;
        const QFolderHandle above = openInLinkArchive(info.absolutePath(), &why);
        if (!above.isOpen())
            showError(why);
        else if (!above.removeTree(info.fileName()) && !above.removeFile(info.fileName()))
            showError(tr("La cartella %1 non è stata eliminata del tutto: rimane quanto non si è potuto eliminare.")
                          .arg(QDir::toNativeSeparators(folder)));
        m_linkModel.refresh(folder);
    }
    resetLinkSelection();
    checkLinkFile();
}

void QDlgProjectBrowserConc::resetLinkSelection()
{
    m_ui.trwBrowseConc->setCurrentIndex(QModelIndex());
    m_ui.butFolder->setEnabled(false);
    m_ui.butCancel->setEnabled(false);
    m_ui.butRename->setEnabled(false);
    m_strSelectedLinkFile.clear();
    m_strSelectedLinkFileRoot.clear();
    m_strSelectedLinkFolder.clear();
    refreshConcBrowser();
}
