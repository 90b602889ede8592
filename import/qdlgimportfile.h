#pragma once
// "Apri disegno da file": a browser for the import and the import of a
// project source. In project mode (source kind 2) it lists the machines the
// environment knows, then the projects and folders under a machine's
// project folder; in picture mode (source kind 1) it browses the folders for
// pictures and drawings, starting in the project archive. Back, Forward and
// Up, a list view and a thumbnail view with previews, a search by file name
// through the sub-folders, and OK, which imports the selected entry.
//
// importFile runs the import chain (QImportChain) on a path; the project
// window calls it directly on a dialog it never shows.

#include "qimportchain.h"

#include <QDialog>
#include <QFileInfo>
#include <QIcon>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QTreeView>

class QFileSystemModel;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QOrvandoHelp;
class QPushButton;
class QTableWidget;

class QDlgImportFile : public QDialog, public QImportChain
{
    Q_OBJECT

public:
    enum eLevel { eLevelMachines = 0, eLevelProjects = 1, eLevelFiles = 2 };
    enum eEntryKind { eEntryFile = 1, eEntryFolder = 2 };
    // Item data of the table's cells.
    enum { eRoleKind = Qt::UserRole, eRoleIndex = Qt::UserRole + 1 };

    QDlgImportFile(QOrvandoDoc *doc, int sourceKind, QWidget *parent = nullptr);
    ~QDlgImportFile() override;

    // Runs the dialog modally, or through its test hook when one is set.
    int exec() override;

    // The chain for the path: 0 Exit, 1 accepted (and the dialog ends with
    // 1), 2 Back (run it again).
    int importFile(const QString &path);

    // ---- browsing state (read by tests)
    QStringList machineNames;
    QStringList machineFolders;
    QList<QFileInfo> folderList;
    QList<QFileInfo> fileList;
    int level = eLevelMachines;
    bool thumbnailView = false;
    int machineRow = -1;
    QString machineProjectFolder;
    QString currentFolder;
    QString selectedProject;
    int selectedProjectIndex = -1;
    QString selectedFile;
    int selectedFileIndex = -1;
    QStringList history;
    int historyPosition = 0;
    bool searchFound = false;

    QTableWidget *table() const { return tbwBrowse; }
    QDialog *previewPopup() const { return m_pPopup; }
    bool isSearching() const { return m_pSearchModel != nullptr; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

public slots:
    void onClickedButHelp();
    void onClickedButOk();
    void onClickedButExit();
    void onClickedButFind();
    void onClickedButStopFind();
    void onClickedButBackw();
    void onClickedButForew();
    void onClickedButUpper();
    void onClickedButPreview();
    void onClickedBrowse(const QModelIndex &index);
    void onTimeOutFind();
    void onDirectoryLoaded(const QString &path);

private:
    void setupUi();
    void retranslateUi();
    void readMachineList();
    void showMachineList();
    void backToMachineList();
    void listFolder();
    void fillTable();
    void fillListView();
    void fillThumbnailView();
    QWidget *thumbnailCell(const QPixmap &picture, const QString &name) const;
    QPixmap entryPicture(const QFileInfo &info) const;
    void clearSelection();
    void clearTable();
    void showPopup(int row, int column, const QFileInfo &info);
    bool isProjectMode() const { return sourceKind == eSourceProject; }
    void stopSearch();
    void restoreCursor();
    bool searchBelow(const QModelIndex &parent, const QString &name, QString *found) const;
    void goToFile(const QString &path);
    void selectFileEntry(int index);
    // The folder one level up; the folder itself at the top.
    static QString parentFolder(const QString &folder);

    QTableWidget *tbwBrowse = nullptr;
    QLabel *labFindAt = nullptr;
    QLineEdit *ediFindAt = nullptr;
    QPushButton *butBackw = nullptr;
    QPushButton *butForew = nullptr;
    QPushButton *butUpper = nullptr;
    QPushButton *butPreview = nullptr;
    QLabel *labFind = nullptr;
    QLineEdit *ediFind = nullptr;
    QPushButton *butFind = nullptr;
    QPushButton *butStop = nullptr;
    QPushButton *butHelp = nullptr;
    QPushButton *butOk = nullptr;
    QPushButton *butExit = nullptr;

    QDialog *m_pPopup = nullptr;
    QIcon m_folderIcon;
    QIcon m_projectIcon;
    QFileSystemModel *m_pSearchModel = nullptr;
    QModelIndex m_searchRoot;
    QString m_strSearchFolder;
    QTreeView m_searchView;
    QTimer m_searchTimer;
    bool m_bWaitCursor = false;
    QOrvandoHelp *m_pHelp = nullptr;
    QString m_strHelp;
};
