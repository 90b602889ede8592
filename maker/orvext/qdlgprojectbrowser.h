#pragma once
// The project browser: the projects (".orv") found below a folder, with
// their names, folders, machine configuration and a preview. Mode 1 opens a
// project, mode 2 picks the source project of a drawing import. The folders
// the settings list as project folders can be chosen as well.
//
// Projects made for another machine, and files whose header cannot be read,
// are listed but cannot be chosen.

#include "orvextglobal.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class ORVEXT_EXPORT QDlgProjectBrowser : public QDialog
{
    Q_OBJECT

public:
    enum eMode { eModeOpen = 1, eModePickSource = 2 };
    using TestHook = std::function<int(QDlgProjectBrowser &)>;

    explicit QDlgProjectBrowser(int mode, QWidget *parent = nullptr);
    ~QDlgProjectBrowser() override;

    int mode() const { return m_nMode; }

    // Lists the projects below folder (and offers the settings' project
    // folders beside it).
    void browse(const QString &folder);
    QString currentFolder() const { return m_strFolder; }

    // The chosen project's full path; empty while none is chosen.
    QString selectedProj() const;
    // Chooses a listed project; false when it is not listed or cannot be chosen.
    bool selectProject(const QString &path);
    // Every listed project, and those that can be chosen.
    QStringList listedProjects() const;
    QStringList selectableProjects() const;

    // Project files below folder, sorted; links are not followed.
    static QStringList findProjects(const QString &folder, int maxCount = 2000);

    int exec() override;
    static void setTestHook(TestHook hook);

private slots:
    void onFolderChosen(int index);
    void onCurrentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void onItemActivated(QTreeWidgetItem *item, int column);

private:
    void fillFolders(const QString &folder);
    void fillProjects();

    int m_nMode;
    QString m_strFolder;
    QComboBox *m_pFolders = nullptr;
    QTreeWidget *m_pTree = nullptr;
    QLabel *m_pPreview = nullptr;
    QLabel *m_pInfo = nullptr;
    QPushButton *m_pOk = nullptr;
};
