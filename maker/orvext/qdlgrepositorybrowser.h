#pragma once
// Picks a document of the repository: the files of one kind found in the
// repository folder and its sub-folders (kind 1: manual-commands files
// ".ofm"), those of the project's configuration, gauge and diameter first.

#include "orvextglobal.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QLabel;
class QListWidget;
class QProjectDoc;

class ORVEXT_EXPORT QDlgRepositoryBrowser : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgRepositoryBrowser &)>;
    enum { eDocFreeMode = 1 };

    QDlgRepositoryBrowser(int docKind, QProjectDoc *project, QWidget *parent = nullptr);
    ~QDlgRepositoryBrowser() override;

    // Lists the documents under folder (a few levels deep).
    void browse(const QString &folder);
    QStringList listedDocs() const { return m_listPaths; }
    // Selects a listed document by its path; false when it is not listed.
    bool selectDoc(const QString &path);

    // The chosen document's path, empty when none; its name as shown.
    QString selectedDoc() const;
    QString selectedFileName() const;

    int exec() override;
    static void setTestHook(TestHook hook);

private:
    QString m_strFolder;
    QString m_strPreferred;
    QString m_strSuffix;
    QStringList m_listPaths;
    QListWidget *m_pList = nullptr;
    QLabel *m_pFolder = nullptr;
};
