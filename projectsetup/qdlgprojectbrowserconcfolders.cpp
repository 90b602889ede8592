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
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
            warn(tr("Attenzione!\nEsiste già una cartella con questo nome!"));
            continue;
        }
        // file-act: a new empty folder the user names in the concatenation archive
        if (!QDir(folder).mkdir(name))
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
    if (!info.isDir() && !info.isSymLink()) {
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
    QDir parent = info.absoluteDir();
    const QString target = parent.filePath(name);
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        warn(tr("Attenzione!\nEsiste già una cartella con questo nome!"));
        return;
    }
    // file-act: the folder the user renames in the concatenation archive, never over another
    if (!parent.rename(oldName, name)) {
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
        QFile f(file);
        if (!isInLinkArchive(file))
            showError(tr("Il file %1 non è nell'archivio dei concatenati.").arg(QDir::toNativeSeparators(file)));
        // file-act: the concatenation file the user chose to delete, in the concatenation archive
        else if (!f.remove())
            showError(tr("Impossibile eliminare %1:\n%2").arg(QDir::toNativeSeparators(file), f.errorString()));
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
        // Judged where it is removed, through the descriptor of the folder
        // above: a link at the name goes itself, never what it points to,
        // also when the folder was swapped for one since it was chosen; the
        // same holds inside the folder.
        const QFolderHandle above = QFolderHandle::open(info.absolutePath(), true);
        const bool removed =
            above.isOpen() && (above.removeTree(info.fileName()) || above.removeFile(info.fileName()));
        if (!removed)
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
