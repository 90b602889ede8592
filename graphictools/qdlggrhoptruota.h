#pragma once
// The rotation dialog: turns the selected area of the drawing by quarter and
// half turns, or follows the angle the user turns it to with the mouse in
// the drawing view. Every change is a preview in the view (mode 1); OK
// applies what the view shows (mode 2), "Esci" drops it (mode 3). One object
// lives with the main window and is shown for each rotation (not modal).
//
// Angles are hundredths of a degree, 0..35999, counter-clockwise.

#include <QDialog>
#include <QString>

class QLabel;
class QOrvandoHelp;
class QPushButton;

class QDlgGrhOptRuota : public QDialog
{
    Q_OBJECT

public:
    enum eMode { eModePreview = 1, eModeApply = 2, eModeCancel = 3 };

    explicit QDlgGrhOptRuota(QWidget *parent = nullptr);
    ~QDlgGrhOptRuota() override;

    int angle() const { return m_nAngle; }
    // The angle of a rotation made with the mouse; nothing is sent back.
    void setMouseAngle(int angle);
    // The rotation ended in the view: the dialog ends, accepted when true.
    void closeRotation(bool accepted);
    // Ends the dialog as "Esci" does: the view drops the turned area. Every
    // way of closing the dialog without its buttons (the window's close, the
    // main window ending the rotation) goes here, so no preview stays behind.
    void reject() override;

    QPushButton *buttonOk() const { return m_pButOk; }
    QLabel *angleLabel() const { return m_pLbValGradi; }

signals:
    void signal_areaSelectedRotate(qint32 angle, qint32 mode);
    void signal_enableMouseRotate(bool on);

public slots:
    void setVisible(bool visible) override;

private slots:
    void onButRuotaSxClicked();
    void onButRuotaDxClicked();
    void onButRuota180Clicked();
    void onButAzzeraClicked();
    void onButHelpClicked();
    void onButOkClicked();
    void onButExitClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setupUi();
    void turnBy(int step);
    void normalise();
    void finish(int result);

    int m_nAngle = 0;
    QOrvandoHelp *m_pHelp = nullptr;
    QString m_strHelp;

    QLabel *m_pLabel = nullptr;
    QPushButton *m_pButRuotaSx = nullptr;
    QPushButton *m_pButRuotaDx = nullptr;
    QPushButton *m_pButRuota180 = nullptr;
    QLabel *m_pLbAngolo = nullptr;
    QLabel *m_pLbValGradi = nullptr;
    QLabel *m_pLbGradi = nullptr;
    QPushButton *m_pButAzzera = nullptr;
    QPushButton *m_pButHelp = nullptr;
    QPushButton *m_pButOk = nullptr;
    QPushButton *m_pButExit = nullptr;
};
