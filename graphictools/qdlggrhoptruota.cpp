/*
 * Tracks the angle of one rotation and tells the drawing view about it through signals. The turn
 * buttons and "Azzera" send the new absolute angle as a preview, then refresh the label through
 * normalise; setMouseAngle takes the opposite path and only updates the dialog. OK and reject
 * clear the display, send their closing mode and end in finish, while closeRotation does the same
 * without that signal. Showing and hiding both pass through setVisible, which also switches
 * rotation by mouse on and off.
 */
#include "qdlggrhoptruota.h"

#include "qorvandohelp.h"
#include "qorvexticonbutton.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
const QString kRotateHelpKey = QStringLiteral("QDlgGrhOptRuota");
} // namespace

QDlgGrhOptRuota::QDlgGrhOptRuota(QWidget *parent)
    : QDialog(parent)
{
    // This must come first: the help label, the connections and the OK state below all use the
    // buttons it creates.
    setupUi();
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                   & ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));
    // The dialog owns the help object and deletes it in the destructor.
    m_pHelp = new QOrvandoHelp(kRotateHelpKey);
    m_strHelp = m_pHelp->getButHelpString(kRotateHelpKey);
    m_pHelp->showLabelOn(m_pButHelp, kRotateHelpKey);
    connect(m_pButRuotaSx, &QPushButton::clicked, this, &QDlgGrhOptRuota::onButRuotaSxClicked);
    connect(m_pButRuotaDx, &QPushButton::clicked, this, &QDlgGrhOptRuota::onButRuotaDxClicked);
    connect(m_pButRuota180, &QPushButton::clicked, this, &QDlgGrhOptRuota::onButRuota180Clicked);
    connect(m_pButAzzera, &QPushButton::clicked, this, &QDlgGrhOptRuota::onButAzzeraClicked);
    connect(m_pButHelp, &QPushButton::clicked, this, &QDlgGrhOptRuota::onButHelpClicked);
    connect(m_pButOk, &QPushButton::clicked, this, &QDlgGrhOptRuota::onButOkClicked);
    connect(m_pButExit, &QPushButton::clicked, this, &QDlgGrhOptRuota::onButExitClicked);
    // There is nothing to confirm yet; the first turn, reset or mouse angle enables OK.
    m_pButOk->setEnabled(false);
    m_nAngle = 0;
}

QDlgGrhOptRuota::~QDlgGrhOptRuota()
{
    delete m_pHelp;
}

void QDlgGrhOptRuota::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QDlgGrhOptRuota"));
    // The children have absolute positions and no layout, so a longer text does not move its
    // neighbours. The furthest ones end at x 252 and y 270, just inside this size.
    setFixedSize(258, 280);
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    setWindowTitle(tr("Ruota"));
    const QSize icon32(32, 32);
    m_pLabel = new QLabel(tr("Ruotare con il mouse l'area selezionata"), this);
    m_pLabel->setObjectName(QStringLiteral("label"));
    m_pLabel->setGeometry(10, 10, 241, 20);
    m_pButRuotaSx = QOrvExtIconButton::place(this, QStringLiteral("butRuotaSx"), QRect(10, 34, 241, 41),
                                             QStringLiteral("ButRuotaA.png"), icon32,
                                             tr("Ruota di 90°  in senso antiorario"));
    m_pButRuotaDx = QOrvExtIconButton::place(this, QStringLiteral("butRuotaDx"), QRect(10, 84, 241, 41),
                                             QStringLiteral("ButRuotaO.png"), icon32,
                                             tr("Ruota di 90° in senso orario       "));
    m_pButRuota180 = QOrvExtIconButton::place(this, QStringLiteral("butRuota180"), QRect(10, 134, 241, 41),
                                              QStringLiteral("ButRuota180.png"), icon32,
                                              tr("Ruota di 180°                           "));
    m_pLbAngolo = new QLabel(tr("Angolo"), this);
    m_pLbAngolo->setObjectName(QStringLiteral("lbAngolo"));
    m_pLbAngolo->setGeometry(20, 194, 51, 20);
    m_pLbAngolo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pLbValGradi = new QLabel(QStringLiteral("00.00"), this);
    m_pLbValGradi->setObjectName(QStringLiteral("lbValGradi"));
    m_pLbValGradi->setGeometry(80, 194, 51, 21);
    m_pLbValGradi->setFrameShape(QFrame::Box);
    m_pLbValGradi->setFrameShadow(QFrame::Plain);
    m_pLbValGradi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pLbGradi = new QLabel(tr("gradi"), this);
    m_pLbGradi->setObjectName(QStringLiteral("lbGradi"));
    m_pLbGradi->setGeometry(140, 194, 41, 20);
    m_pButAzzera = QOrvExtIconButton::place(this, QStringLiteral("butAzzera"), QRect(190, 184, 61, 41), QString(),
                                            icon32, tr("Azzera"));
    // 80 wide, not 81: it ends where OK begins instead of under it.
    m_pButHelp = QOrvExtIconButton::place(this, QStringLiteral("butHelp"), QRect(10, 234, 80, 36),
                                          QStringLiteral("ButHelp.png"), icon32, tr("Help  "));
    m_pButOk = QOrvExtIconButton::place(this, QStringLiteral("butOk"), QRect(90, 234, 81, 36),
                                        QStringLiteral("ButOk.png"), QSize(64, 32));
    m_pButExit = QOrvExtIconButton::place(this, QStringLiteral("butExit"), QRect(171, 234, 81, 36),
                                          QStringLiteral("ButExit.png"), icon32, tr("Esci   "));
    for (QPushButton *b : {m_pButHelp, m_pButRuotaSx, m_pButRuotaDx, m_pButRuota180, m_pButAzzera}) {
        // Keeps the icon to the left of the text even when the application runs right to left.
        b->setLayoutDirection(Qt::LeftToRight);
        b->setAutoFillBackground(true);
    }
}

// Brings the angle back into range by at most one turn, so it is correct for inputs from -36000 to
// 71999: -9000 becomes 27000 and the label reads 270.
void QDlgGrhOptRuota::normalise()
{
    if (m_nAngle < 0)
        m_nAngle += 36000;
    else if (m_nAngle >= 36000)
        m_nAngle -= 36000;
    m_pLbValGradi->setNum(double(m_nAngle) / 100.0);
    if (!m_pButOk->isEnabled())
        m_pButOk->setEnabled(true);
}

// Runs for showing and for hiding, including the hide that done() performs, so each way of ending
// the dialog also sends the mouse signal with false. The angle restarts at 0 each time; the label
// and OK are reset by the methods that end the dialog.
void QDlgGrhOptRuota::setVisible(bool visible)
{
    emit signal_enableMouseRotate(visible);
    m_nAngle = 0;
    QDialog::setVisible(visible);
}

// Sends the total angle, not the step. From 27000 a half turn gives 45000 % 36000 = 9000.
void QDlgGrhOptRuota::turnBy(int step)
{
    m_nAngle = (m_nAngle + step) % 36000;
    emit signal_areaSelectedRotate(m_nAngle, eModePreview);
    m_pButOk->setEnabled(true);
    normalise();
}

void QDlgGrhOptRuota::onButRuotaSxClicked()
{
    turnBy(9000);
}

void QDlgGrhOptRuota::onButRuotaDxClicked()
{
    // A quarter turn clockwise is written as three quarters counter-clockwise. With -9000 the
    // remainder could be negative, and it would be sent before normalise corrects it.
    turnBy(27000);
}

void QDlgGrhOptRuota::onButRuota180Clicked()
{
    turnBy(18000);
}

// Previews angle 0 and keeps the dialog open, with OK available to confirm the unturned area.
void QDlgGrhOptRuota::onButAzzeraClicked()
{
    m_nAngle = 0;
    emit signal_areaSelectedRotate(0, eModePreview);
    m_pButOk->setEnabled(true);
    normalise();
}

// Later button turns add to this angle: 1250 from the mouse and then a quarter turn left gives
// 10250.
void QDlgGrhOptRuota::setMouseAngle(int angle)
{
    m_nAngle = angle;
    normalise();
}

// If the view calls closeRotation while handling the signal, that inner call hides the dialog and
// sets the result; the outer call then finds it hidden and does nothing.
void QDlgGrhOptRuota::finish(int result)
{
    // The view may already have ended the rotation (and this dialog) while
    // it handled the signal: the dialog ends once.
    if (isVisible())
        done(result);
}

// The display is cleared before the signal, so it is already reset if the view closes the dialog
// from its handler. The angle sent is 0 because the mode alone carries the request.
void QDlgGrhOptRuota::onButOkClicked()
{
    m_pLbValGradi->setNum(0);
    m_pButOk->setEnabled(false);
    emit signal_areaSelectedRotate(0, eModeApply);
    finish(QDialog::Accepted);
}

void QDlgGrhOptRuota::onButExitClicked()
{
    reject();
}

// QDialog also calls this when its window is closed. The cancel signal goes out even if the dialog
// is hidden; only finish tests for visibility.
void QDlgGrhOptRuota::reject()
{
    m_pLbValGradi->setNum(0);
    m_pButOk->setEnabled(false);
    emit signal_areaSelectedRotate(0, eModeCancel);
    finish(QDialog::Rejected);
}

// Sends no rotation signal, since the view has already finished and would be told to end a second
// time.
void QDlgGrhOptRuota::closeRotation(bool accepted)
{
    m_pLbValGradi->setNum(0);
    m_pButOk->setEnabled(false);
    finish(accepted ? QDialog::Accepted : QDialog::Rejected);
}

void QDlgGrhOptRuota::onButHelpClicked()
{
    m_pHelp->display(m_strHelp);
}

// The base class is not called for any key, because QDialog would reject on Escape and click the
// default button on Enter.
void QDlgGrhOptRuota::keyPressEvent(QKeyEvent *event)
{
    // Only the dialog's buttons end it: no key closes it or presses a default.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}
