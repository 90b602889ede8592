#pragma once
// "Modifica dimensioni disegno": the new number of ranks of the drawing.
// The width is shown but cannot change. OK is offered only for a height
// that differs from the current one, is a multiple of the machine's feeds
// and is at least half the current height (what the dialog's note asks);
// 0 ranks is never a drawing. The caller applies the size after OK.

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QOrvandoDoc;
class QOrvandoHelp;
class QApplicationShell;
class QProjectDoc;
class QPushButton;
class QSpinBox;

class QDlgChangeDocSize : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgChangeDocSize &)>;

    QDlgChangeDocSize(QOrvandoDoc *doc, bool scsControl, QWidget *parent = nullptr);
    ~QDlgChangeDocSize() override;

    // The values taken at OK; 0 when the dialog was not accepted.
    int newHeight() const { return m_nNewHeight; }
    int newWidth() const { return m_nNewWidth; }
    int feeds() const { return m_nFeeds; }
    // Whether a height may be accepted for this drawing.
    bool isHeightAcceptable(int height) const;

    QSpinBox *heightBox() const { return m_pSbxHeight; }
    QSpinBox *widthBox() const { return m_pSbxWidth; }
    QPushButton *buttonOk() const { return m_pButOk; }
    QPushButton *buttonExit() const { return m_pButExit; }

    // While set, exec() calls it instead of showing the dialog.
    static void setTestHook(TestHook hook);
    int exec() override;

private slots:
    void onButHelpClicked();
    void onButOkClicked();
    void onButExitClicked();
    void onValueChanged(int value);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setupUi();
    void setupDialog();

    QApplicationShell *m_pMainWindow = nullptr;
    QOrvandoDoc *m_pDoc = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
    bool m_bScsControl = false;
    int m_nNewHeight = 0;
    int m_nNewWidth = 0;
    int m_nFeeds = 1;
    QOrvandoHelp *m_pHelp = nullptr;
    QString m_strHelp;

    QSpinBox *m_pSbxWidth = nullptr;
    QSpinBox *m_pSbxHeight = nullptr;
    QPushButton *m_pButExit = nullptr;
    QPushButton *m_pButOk = nullptr;
    QPushButton *m_pButHelp = nullptr;
};
