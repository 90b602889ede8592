#pragma once
// "Concatenamento progetti": the project archive and the concatenation
// archive side by side. The user browses projects by configuration, gauge
// and diameter, sees a project's data and preview or the thumbnails of a
// folder, organises the concatenation archive in folders (new, rename,
// delete, refused on the levels the program keeps), joins up to five
// projects into a concatenation with their piece counts, saves and opens it
// (".ocn"), codifies it (".ccn") and sends the code to the hard disk, the
// machine or a USB drive.
//
// Built on the stack by the main window: construct, initDialog, exec. The
// concatenation panel keeps two documents, the one being edited and a copy
// as last opened or saved: Save is offered while they differ, the codify
// buttons while they are equal and the file was really read or written.
//
// Paths of tree items are their model's own (its filePath). Folder names typed by
// the user stay one name inside the archive; a delete removes symbolic links,
// never what they point to; every failure is reported.

#include <QDialog>
#include <QFileInfo>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>

#include <memory>

#include "qarchivetreemodel.h"
#include "qdlgprojectbrowserconcform.h"
#include "qfolderexpander.h"
#include "qfoldericonprovider.h"

class QComboBox;
class QFolderHandle;
class QDocHeader;
class QOrvandoHelp;
class QApplicationShell;
class QProjectLinkDoc;
class QTimer;
class QTreeView;

class QDlgProjectBrowserConc : public QDialog
{
    Q_OBJECT

public:
    // What the folder commands may do on a folder of the concatenation archive.
    enum eFolderCommand { eNewFolder = 0, eRename = 1, eDelete = 2 };

    explicit QDlgProjectBrowserConc(QWidget *parent = nullptr);
    ~QDlgProjectBrowserConc() override;

    void initDialog();

    // ---- state, read by the callers and the tests
    bool isThumbnailMode() const { return m_bBrowserMode; }
    QString projectsRoot() const { return m_strProjRoot; }
    QString linkRoot() const { return m_strLinkRoot; }
    QString selectedProject() const { return m_strSelectedProject; }
    QString selectedLinkFile() const { return m_strSelectedLinkFile; }
    QString selectedLinkFolder() const { return m_strSelectedLinkFolder; }
    QString thumbnailFolder() const { return m_strThumbFolder; }
    const QList<QFileInfo> &thumbnailFiles() const { return m_thumbFiles; }
    // True while thumbnails of the folder shown are still to be read.
    bool isFillingThumbnails() const { return !m_thumbPending.isEmpty(); }
    const QProjectLinkDoc *currentLinkDoc() const { return m_pLinkDoc.get(); }
    const QProjectLinkDoc *savedLinkDoc() const { return m_pLinkDocSaved.get(); }
    QArchiveTreeModel *projectsModel() { return &m_projModel; }
    QArchiveTreeModel *linkModel() { return &m_linkModel; }
    const QDlgProjectBrowserConcForm &form() const { return m_ui; }
    // True while the send of the code to the machine is followed.
    bool isSending() const;
    // Folders the last expand-all pass walked (each tree walks its archive
    // once), every one expanded.
    int expandedFolderCount() const { return m_nExpanded; }

    // Whether a folder command may act on folder (its path): the archive's
    // protected levels, as a table of rules.
    static bool isFolderCommandAllowed(eFolderCommand command, const QString &folder);
    // The thumbnail table's cell of file i with rows rows: (row, column).
    static QPair<int, int> thumbnailCell(int index, int rows) { return {index % rows, index / rows}; }

    // Entry points of the user's gestures, for the program and the tests:
    // the item of path in a tree clicked or double-clicked.
    void pressProjectItem(const QString &path);
    void chooseProjectItem(const QString &path);
    void pressLinkItem(const QString &path);
    void openLinkItem(const QString &path);
    void addProjectToConcatenation(const QString &projectPath);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    // frame, roots, trees
    void onClickedButHelp();
    void onClickedButExit();
    void onCurNetProjIndexChanged(int index);
    void onCurNetConcIndexChanged(int index);
    void onClickedButConcAddNet();
    void onClickedButConcRemNet();
    void onPressedBrowseProj(const QModelIndex &index);
    void onSelectedBrowseProj(const QModelIndex &index);
    void onCollapsedBrowseProj(const QModelIndex &index);
    void onExpandedBrowseProj(const QModelIndex &index);
    void onPressedBrowseConc(const QModelIndex &index);
    void onCollapsedBrowseConc(const QModelIndex &index);
    void onExpandedBrowseConc(const QModelIndex &index);
    // folder commands
    void onClickedButFolder();
    void onClickedButRename();
    void onClickedButCancel();
    // preview and thumbnails
    void onClickedButPreview();
    void onClickedBrowsePrev(const QModelIndex &index);
    void onSelectedBrowsePrev(const QModelIndex &index);
    // concatenation panel
    void onClickedChkGen();
    void onLineEditGenEnded();
    void onCboGenChanged(int index);
    void onClickedChkBag1();
    void onLineEditBagEnded();
    void onComboBag1Changed(int index);
    void onClickedChkBag2();
    void onComboBag2Changed(int index);
    void onLineEditPrg(int row);
    void onClickedClearConcatenato();
    void onClickedButNewConc();
    void onClickedButSaveConc();
    void onClickedButOpenConc(const QModelIndex &index);
    void enableSave();
    // codification and export
    void onClickedCodifyHdd();
    void onClickedCodifyMac();
    void onClickedCodifyUsb();
    bool onCodifyHdd();
    void CodifyToHdd();
    void CodifyToMac();
    void CodifyToUsb();
    // One poll of the shell program's answers to the send (1000 ms ticks).
    void pollSend();

private:
    // ---- browser
    void initProjBrowser();
    void initConcBrowser();
    void refreshProjBrowser();
    void refreshConcBrowser();
    void setUpTree(QTreeView *tree);
    // Roots tree at root: the model's root path and index, the view's root;
    // with whole, the model lists the whole archive in one walk.
    QModelIndex rootTree(QTreeView *tree, QArchiveTreeModel *model, const QString &root, bool whole);
    // Expands every folder below the root folder in its tree.
    void expandAll(QFolderExpander &expander, const QModelIndex &root);
    // Fills a root combo from the stored entries; the stored root must be
    // one of them (advisor code 2 and the first entry otherwise).
    QString fillRootCombo(QComboBox *combo, const QStringList &entries, const QString &root, bool *corrected);
    // ---- folder commands
    // path names an entry of the concatenation archive (its folder lies in the archive).
    bool isInLinkArchive(const QString &path) const;
    // The folder at path in the concatenation archive, reached from the
    // archive root's descriptor one level at a time without following a
    // link; not open, with the message in *why, when it cannot be (a level
    // is a link, it is gone, it lies outside the archive).
    QFolderHandle openInLinkArchive(const QString &path, QString *why) const;
    bool askFolderName(const QString &title, const QString &preset, QString *name);
    void resetLinkSelection();
    void warn(const QString &text);
    void showError(const QString &text);
    // ---- preview and thumbnails
    void fillPreviewTable();
    void clearPreviewTable();
    // Thumbnails are read as they come into view; the rest while the
    // program is idle.
    void loadThumbnail(int index);
    void loadVisibleThumbnails();
    void loadPendingThumbnails();
    // Reads the header of the project at path into the panel (name, sizes,
    // preview); false, the panel as it was, when it cannot be read.
    bool loadProjectHeader(const QString &path);
    void showProjectInfo(const QDocHeader &header);
    void clearProjectInfo();
    // ---- concatenation panel
    void fillLinkDoc();
    // What the panel shows written into d, as fillLinkDoc writes it.
    void showInto(QProjectLinkDoc &d) const;
    // The saved copy is what its file holds, and the file is still there.
    bool isLinkOnDisk() const;
    // After a folder command: a concatenation whose file is gone offers Save.
    void checkLinkFile();
    void takeNameAndMachine(QProjectLinkDoc &d) const;
    void showLinkDoc();
    int firstFreeRow() const;
    // Connects the counters, the rows, Clear and the codify buttons (once).
    void connectPanel();
    void setCodifyEnabled(bool on);
    QString SaveLinkFile(const QString &fileName);
    // ---- codification
    QString codeFileName() const;

    QDlgProjectBrowserConcForm m_ui;
    QApplicationShell *m_pMainWindow = nullptr;
    QOrvandoHelp *m_pHelp = nullptr;
    QString m_strHelp;

    bool m_bBrowserMode = false; // false preview, true thumbnails
    QString m_strProjRoot;
    QFolderIconProvider m_folderIcons; // outlives both models
    QArchiveTreeModel m_projModel;
    QModelIndex m_projRootIndex;
    QString m_strProjRootName;
    QStringList m_projNameFilters;
    QString m_strLinkRoot;
    QArchiveTreeModel m_linkModel;
    QModelIndex m_linkRootIndex;
    QString m_strLinkRootName;
    QStringList m_linkNameFilters;
    std::unique_ptr<QFolderExpander> m_projExpander;
    std::unique_ptr<QFolderExpander> m_linkExpander;
    int m_nExpanded = 0;
    bool m_bExpandingAll = false;

    QString m_strSelectedLinkFile;
    QString m_strSelectedLinkFileRoot;
    QString m_strSelectedLinkFolder;
    QString m_strSelectedProject;
    QString m_strThumbFolder;
    QString m_strProjMachineName;
    QString m_strProjCfgName;
    QList<QFileInfo> m_thumbFiles;
    QList<int> m_thumbPending; // files whose picture is not read yet
    QTimer *m_pThumbTimer = nullptr;


    std::unique_ptr<QProjectLinkDoc> m_pLinkDoc;
    std::unique_ptr<QProjectLinkDoc> m_pLinkDocSaved;
    // The file the saved copy was read from or written to; empty while no
    // file holds it. Only a concatenation in its file may be codified.
    QString m_strLinkFile;
    bool m_bPanelConnected = false;
    // Each row's kind as the file held it (the panel always adds 1).
    int m_rowKind[QDlgProjectBrowserConcForm::kRows] = {1, 1, 1, 1, 1};

    QTimer *m_pSendTimer = nullptr;
    int m_nSendCountdown = 0;
    QString m_strSendLine; // the shell program's last answer line
};
