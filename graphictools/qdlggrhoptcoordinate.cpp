/*
 * Translates the cell under each of two crosses into feed, step, rank, needle and degree, and
 * shows the signed difference between them. setDocSize and setProjectFeeds supply the numbers to
 * count with and have to come before the first cross move. A move then goes through updateCross,
 * which stores needle and rank, fills the row of labels and calls updateDistance. The labels also
 * serve as storage: the cross points and the degrees are read back from their text. The buttons do
 * not touch the drawing; they send signals and leave the rest to the receiver.
 */
#include "qdlggrhoptcoordinate.h"

#include "qorvandocom.h"
#include "qorvandohelp.h"
#include "qorvexticonbutton.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
// Not the class name: all three help calls in the constructor must use this same key.
const QString kCoordinateHelpKey = QStringLiteral("QDlgCoordinate");
// The column arrays follow the column enum of the class (feed, step, rank, needle, degree) and the
// row arrays its row enum. Changing the order of one means changing the others.
const int kColumnX[] = {65, 135, 200, 270, 320};
// Parts of object names, so they stay untranslated, unlike the titles in setupUi. Row 0 and column
// 0 give "lbCadutaValueBlue".
const char *const kColumnName[] = {"Caduta", "Passo", "Rango", "Ago", "Grado"};
const int kRowY[] = {20, 70, 104}; // blue, red, distance
const char *const kRowName[] = {"Blue", "Red", "Delta"};
} // namespace

QDlgGrhOptCoordinate::QDlgGrhOptCoordinate(QWidget *parent)
    : QDialog(parent)
{
    setupUi();
    // CustomizeWindowHint makes the window follow the single title bar hints, here a title without
    // close and help buttons. Changing flags hides a visible window, so this is done before the
    // dialog is first shown.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                   & ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));
    m_pHelp = new QOrvandoHelp(kCoordinateHelpKey);
    m_strHelp = m_pHelp->getButHelpString(kCoordinateHelpKey);
    m_pHelp->showLabelOn(m_pButHelp, kCoordinateHelpKey);
    // Each value reads 1 until its cross first moves, so redCrossPoint and blueCrossPoint give (1,
    // 1) at first, although the stored needles and ranks are still 0. The null check covers the
    // missing feed distance.
    for (int r = 0; r < 3; ++r)
        for (QLabel *l : m_pValues[r])
            if (l)
                l->setText(QStringLiteral("1"));
    // The degree column stays hidden until setProjectFeeds is called.
    for (QLabel *l : {m_pTitles[eDegree], m_pValues[eBlue][eDegree], m_pValues[eRed][eDegree],
                      m_pValues[eDelta][eDegree]})
        l->hide();
    // The checked state of these two buttons is the only record of which cross is active. Both
    // start active, and no signal is sent for it.
    m_pButBlu->setCheckable(true);
    m_pButBlu->setChecked(true);
    m_pButRed->setCheckable(true);
    m_pButRed->setChecked(true);
    connect(m_pButExit, &QPushButton::clicked, this, &QDlgGrhOptCoordinate::onClickedButExit);
    connect(m_pButRed, &QPushButton::clicked, this, &QDlgGrhOptCoordinate::onClickedButRed);
    connect(m_pButBlu, &QPushButton::clicked, this, &QDlgGrhOptCoordinate::onClickedButBlu);
    connect(m_pButAzzera, &QPushButton::clicked, this, &QDlgGrhOptCoordinate::onClickedButAzzera);
    connect(m_pButHide, &QPushButton::clicked, this, &QDlgGrhOptCoordinate::onClickedButHide);
    connect(m_pButHelp, &QPushButton::clicked, this, &QDlgGrhOptCoordinate::onClickedButHelp);
}

QDlgGrhOptCoordinate::~QDlgGrhOptCoordinate()
{
    // Created without a parent, so it has to be deleted by hand.
    delete m_pHelp;
}

void QDlgGrhOptCoordinate::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QDlgGrhOptCoordinate"));
    resize(390, 186);
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    setWindowTitle(tr("Coordinate"));
    const QSize icon32(32, 32);
    m_pButBlu = QOrvExtIconButton::place(this, QStringLiteral("butBlu"), QRect(15, 15, 36, 36),
                                         QStringLiteral("IconaPiuBlu.png"), icon32);
    m_pButRed = QOrvExtIconButton::place(this, QStringLiteral("butRed"), QRect(15, 55, 36, 36),
                                         QStringLiteral("IconaPiuRed.png"), icon32);
    m_pLbIcoTriangolo = new QLabel(this);
    m_pLbIcoTriangolo->setObjectName(QStringLiteral("lbIcoTriangolo"));
    m_pLbIcoTriangolo->setGeometry(15, 95, 36, 36);
    m_pLbIcoTriangolo->setPixmap(QPixmap(QStringLiteral(":/Orvando/Resources/IconaTriangolo.png")));
    const QString titles[eColumns] = {tr("Caduta"), tr("Passo"), tr("Rango"), tr("Ago"), tr("Grado")};
    for (int c = 0; c < eColumns; ++c) {
        auto *t = new QLabel(titles[c], this);
        t->setObjectName(QStringLiteral("lb%1Title").arg(QLatin1String(kColumnName[c])));
        t->setGeometry(kColumnX[c], 44, 46, 20);
        t->setAlignment(Qt::AlignCenter);
        m_pTitles[c] = t;
        for (int r = 0; r < 3; ++r) {
            // The skipped entry stays null in m_pValues, and code that walks over the whole table
            // must test for it.
            if (r == eDelta && c == eFeed)
                continue; // the feed has no distance
            auto *v = new QLabel(this);
            v->setObjectName(
                QStringLiteral("lb%1Value%2").arg(QLatin1String(kColumnName[c]), QLatin1String(kRowName[r])));
            v->setGeometry(kColumnX[c], kRowY[r], 46, 20);
            v->setFrameShape(QFrame::Box);
            v->setAlignment(Qt::AlignCenter);
            m_pValues[r][c] = v;
        }
    }
    m_pButHide = QOrvExtIconButton::place(this, QStringLiteral("butHide"), QRect(10, 135, 76, 36), QString(), QSize(),
                                          tr("Nascondi"));
    m_pButAzzera = QOrvExtIconButton::place(this, QStringLiteral("butAzzera"), QRect(95, 135, 76, 36), QString(),
                                            QSize(), tr("Azzera"));
    m_pButHelp = QOrvExtIconButton::place(this, QStringLiteral("butHelp"), QRect(180, 135, 72, 36),
                                          QStringLiteral("ButHelp.png"), icon32, tr("Help  "));
    m_pButExit = QOrvExtIconButton::place(this, QStringLiteral("butExit"), QRect(270, 135, 76, 36),
                                          QStringLiteral("ButExit.png"), icon32, tr("Esci   "));
    // The form hides the dialog before the exit slot runs.
    connect(m_pButExit, &QPushButton::clicked, this, &QWidget::hide);
}

// Gives null for an index outside the table and also for the feed of the distance row, so callers
// have to test the result.
QLabel *QDlgGrhOptCoordinate::valueLabel(int row, int column) const
{
    if (row < 0 || row > 2 || column < 0 || column >= eColumns)
        return nullptr;
    return m_pValues[row][column];
}

// Only stores the size. Values already shown keep the old one until the next cross move.
void QDlgGrhOptCoordinate::setDocSize(int width, int height)
{
    m_nWidth = width;
    m_nHeight = height;
}

// Stores the divisor for feed and step and reveals the degree column. Rows already filled are not
// recalculated here.
void QDlgGrhOptCoordinate::setProjectFeeds(int feeds, bool commandMode)
{
    Q_UNUSED(commandMode);
    m_nFeeds = feeds;
    m_bShowDegrees = true;
    for (QLabel *l : {m_pTitles[eDegree], m_pValues[eBlue][eDegree], m_pValues[eRed][eDegree],
                      m_pValues[eDelta][eDegree]})
        l->show();
}

// A null label or a text that is not a whole number gives 0.
int QDlgGrhOptCoordinate::labelInt(const QLabel *label)
{
    return label ? label->text().toInt(nullptr, 10) : 0;
}

// With width 400, height 200 and 8 feeds, cell (399, 190) gives needle 1 and rank 10. Nine ranks
// lie below it, so feed is 9 % 8 + 1 = 2 and step is 9 / 8 + 1 = 2.
void QDlgGrhOptCoordinate::updateCross(int row, const QPoint &cell)
{
    // Keeps the divisions here and in updateDistance from dividing by zero. Nothing is stored or
    // shown in that case.
    if (m_nFeeds == 0)
        return;
    const int needle = m_nWidth - cell.x();
    const int rank = m_nHeight - cell.y();
    if (row == eRed) {
        m_nRedNeedle = needle;
        m_nRedRank = rank;
    } else {
        m_nBlueNeedle = needle;
        m_nBlueRank = rank;
    }
    // C++ division truncates toward zero and the remainder keeps the
    // dividend's sign, as the machine's counting wants.
    const int feed = ((rank - 1) % m_nFeeds) + 1;
    // A cell one row below the drawing has rank 0: with 8 feeds that gives feed 0 and step 1, not
    // the last feed of a step 0.
    const int step = ((rank - 1) / m_nFeeds) + 1;
    QLabel *const *v = m_pValues[row];
    v[eFeed]->setText(QString::number(feed));
    v[eStep]->setText(QString::number(step));
    v[eNeedle]->setText(QString::number(needle));
    v[eRank]->setText(QString::number(rank));
    // The needle is read back from its label, so the needle text must be set before this line.
    v[eDegree]->setText(QString::number(QOrvandoCom::degreeFromNeedle(labelInt(v[eNeedle]), m_nWidth, true)));
    updateDistance();
}

// Blue minus red, so a value is negative when red has the larger number. It has no zero check of
// its own and relies on being called from updateCross, after the test of the feeds.
void QDlgGrhOptCoordinate::updateDistance()
{
    QLabel *const *d = m_pValues[eDelta];
    d[eNeedle]->setText(QString::number(m_nBlueNeedle - m_nRedNeedle));
    d[eRank]->setText(QString::number(m_nBlueRank - m_nRedRank));
    // The difference of the two steps, not the rank distance divided by the feeds. With 8 feeds,
    // blue on rank 9 and red on rank 8 are one rank apart but also one step: 8 / 8 - 7 / 8 = 1 -
    // 0.
    d[eStep]->setText(QString::number((m_nBlueRank - 1) / m_nFeeds - (m_nRedRank - 1) / m_nFeeds));
    d[eDegree]->setText(QString::number(QOrvandoCom::degreeFromNeedle(labelInt(d[eNeedle]), m_nWidth, true)));
}

void QDlgGrhOptCoordinate::updateRedCross(const QPoint &cell)
{
    updateCross(eRed, cell);
}

void QDlgGrhOptCoordinate::updateBlueCross(const QPoint &cell)
{
    updateCross(eBlue, cell);
}

bool QDlgGrhOptCoordinate::isRedCrossActive() const
{
    return m_pButRed->isChecked();
}

bool QDlgGrhOptCoordinate::isBlueCrossActive() const
{
    return m_pButBlu->isChecked();
}

// Returns what the labels show, in needle and rank, and not the cell that was passed to
// updateRedCross.
QPoint QDlgGrhOptCoordinate::redCrossPoint() const
{
    return QPoint(labelInt(m_pValues[eRed][eNeedle]), labelInt(m_pValues[eRed][eRank]));
}

QPoint QDlgGrhOptCoordinate::blueCrossPoint() const
{
    return QPoint(labelInt(m_pValues[eBlue][eNeedle]), labelInt(m_pValues[eBlue][eRank]));
}

// The order matters to receivers: both crosses are switched off and reset first, then the
// coordinates become inactive, and signalMeasuringEnded comes last, when the dialog is already
// hidden. reject() uses the same path.
void QDlgGrhOptCoordinate::onClickedButExit()
{
    emit signalShowCoordinateRed(false, true);
    emit signalShowCoordinateBlu(false, true);
    emit signalCoordinateAttive(false);
    hide();
    emit signalMeasuringEnded();
}

void QDlgGrhOptCoordinate::reject()
{
    // The close button of the title bar rejects the dialog: it only hid, and
    // the crosses went on measuring the view without a dialog to end them.
    onClickedButExit();
}

// The button has already toggled when clicked arrives, so isChecked() is the new state. The second
// argument is false: showing or hiding a cross does not reset it.
void QDlgGrhOptCoordinate::onClickedButRed()
{
    emit signalShowCoordinateRed(m_pButRed->isChecked(), false);
}

void QDlgGrhOptCoordinate::onClickedButBlu()
{
    emit signalShowCoordinateBlu(m_pButBlu->isChecked(), false);
}

// Asks for both crosses to be shown and reset. The labels change only when updateCross is called
// again.
void QDlgGrhOptCoordinate::onClickedButAzzera()
{
    emit signalShowCoordinateRed(true, true);
    emit signalShowCoordinateBlu(true, true);
}

// Unlike the exit, this sends neither a reset of the crosses nor signalMeasuringEnded, so the
// dialog is put away without ending the measuring.
void QDlgGrhOptCoordinate::onClickedButHide()
{
    emit signalCoordinateAttive(false);
    hide();
}

void QDlgGrhOptCoordinate::onClickedButHelp()
{
    m_pHelp->display(m_strHelp);
}

// The base handler is not called, since on Escape it would call reject() and so end the measuring.
void QDlgGrhOptCoordinate::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}
