#pragma once
// The module browser: the pattern or module files of one kind in the
// project's archive folder, with a preview and the size of the chosen one.
// Kinds 1 and 2 answer 1 (open the chosen pattern); kind 3 answers 2 (paste
// the chosen module), 3 (import it as a picture) or 5 (replace the colour
// zones by the modules associated with the colour rows). Deleting a file
// keeps the dialog open. 0: closed.

#include "orvextglobal.h"

#include <QDialog>
#include <QList>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class QWgtColorAss;

class ORVEXT_EXPORT QDlgModuleBrowser : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgModuleBrowser &)>;

    QDlgModuleBrowser(const QString &folder, int kind, const QList<QWgtColorAss *> &rows, QWidget *parent = nullptr);
    ~QDlgModuleBrowser() override;

    int kind() const { return m_nKind; }
    QStringList files() const;
    // The chosen file name (empty when none).
    QString selectedFile() const;
    bool selectFile(const QString &name);
    // The chosen module goes to (or, with an empty name, leaves) a row.
    void associate(QWgtColorAss *row, const QString &name);
    QList<QWgtColorAss *> rows() const { return m_listRows; }
    QWgtColorAss *currentRow() const { return m_pCurrentRow; }
    // Deletes the chosen file (after the user's yes).
    bool deleteSelected();

    int exec() override;
    static void setTestHook(TestHook hook);

private:
    void refresh();
    void updatePreview();
    void updateButtons();
    void setCurrentRow(QWgtColorAss *row);

    QString m_strFolder;
    int m_nKind = 3;
    QList<QWgtColorAss *> m_listRows;
    QWgtColorAss *m_pCurrentRow = nullptr;
    QListWidget *m_pList = nullptr;
    QLabel *m_pPreview = nullptr;
    QLabel *m_pInfo = nullptr;
    QPushButton *m_pOpen = nullptr;
    QPushButton *m_pPaste = nullptr;
    QPushButton *m_pImport = nullptr;
    QPushButton *m_pReplace = nullptr;
    QPushButton *m_pAssociate = nullptr;
    QPushButton *m_pDelete = nullptr;
};
