/*
 * Builds the row of seven plane buttons, colours the button of the plane in view and turns clicks
 * into signalActionDrawView. Clicks never touch m_nCurrentPlane: the owner answers a request with
 * setCurrentPlane, or with restoreHighlight when it refuses. The buttons also swap between words
 * and bare icons: resizeEvent raises a flag, the next paintEvent compares the repainted width with
 * the limit measured in the constructor, and a queued applyTexts makes the change. Both this swap
 * and the grey panels wait until setFillWhite has been called.
 */
#include "qchildtitle.h"

#include "qorvexticonbutton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>

namespace {

const char *const kStyleGreen =
    "* { background-color: rgb(181,226,191); border: 1px solid #8f8f91; border-radius: 5px; padding: 4px }";
const char *const kStyleYellow =
    "* { background-color: rgb(242,239,135); border: 1px solid #8f8f91; border-radius: 5px; padding: 4px }";
const char *const kStyleBlue =
    "* { background-color: rgb(150,210,230); border: 1px solid #8f8f91; border-radius: 5px; padding: 4px }";

// Below this width of the repainted area the buttons show icons only.
const int kTextsMinWidth = 726;

// The texts are marked where they are written (QT_TRANSLATE_NOOP), so that
// lupdate collects them under the form's context.
QString trTitle(const char *text)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks; with another name the lookup
    // finds nothing and the source text is shown.
    return QCoreApplication::translate("QChildTitleClass", text);
}

} // namespace

QChildTitle::QChildTitle(QWidget *parent, Qt::WindowFlags flags)
    : QFrame(parent, flags)
{
    setupUi();
    // Taken before any button is highlighted, so it is the plain look that resetButtonStyles goes
    // back to.
    m_strNormalStyle = m_pbCyl->styleSheet();
    m_pbCyl->setEnabled(true);
    m_pbVMgl->setEnabled(true);
    m_pbVMap->setEnabled(false);
    m_pbVShp->setEnabled(true);
    m_pbVSim->setEnabled(true);
    m_pbStitch->setEnabled(false);
    m_pbFinger->setEnabled(false);
    // Saved before the measuring below blanks the buttons; applyTexts takes the words back from
    // this list by plane number.
    for (int plane = 0; plane < kPlaneCount; ++plane)
        m_listButtonTexts << planeButton(plane)->text();
    // The texts come back only where they fit: a translation may need more
    // than the icons-only width.
    m_nTextsWidth = qMax(kTextsMinWidth, QFrame::minimumSizeHint().width());
    // The strip hidden yet: its layouts learn of the changed texts only when
    // told.
    const auto leastWidth = [this](bool blank) {
        applyTexts(blank);
        for (QHBoxLayout *box : {m_hLayout1, m_hLayout2, m_hLayout3, m_hLayout})
            box->invalidate();
        // The base class is asked by name, because the override answers with m_nIconsWidth as soon
        // as that is set.
        return QFrame::minimumSizeHint().width();
    };
    // Blanks the buttons, measures, then puts the words back; the width returned by the second
    // call is not needed.
    m_nIconsWidth = leastWidth(true);
    leastWidth(false);
}

QChildTitle::~QChildTitle() = default;

void QChildTitle::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QChildTitleClass"));
    resize(1060, 54);
    setMinimumHeight(32);
    setFrameShape(QFrame::StyledPanel);
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    setWindowTitle(trTitle(QT_TRANSLATE_NOOP("QChildTitleClass", "QChildTitle")));

    m_hLayout = new QHBoxLayout(this);
    m_hLayout->setObjectName(QStringLiteral("hLayout"));
    m_hLayout->setSpacing(5);
    m_hLayout->setContentsMargins(0, 0, 0, 0);

    // Each call appends its box to the outer row, so the order of the calls is the order of the
    // groups from left to right.
    const auto group = [this](const char *name) {
        auto *box = new QHBoxLayout();
        box->setObjectName(QString::fromLatin1(name));
        box->setSpacing(3);
        box->setContentsMargins(3, 3, 3, 3);
        m_hLayout->addLayout(box);
        return box;
    };
    // A null text makes a button with an icon only, as for VellSim, whose picture is 96 pixels
    // wide instead of 32. The height is fixed at 36 and the width may grow to 200.
    const auto button = [this](QHBoxLayout *box, const char *name, const char *text, const char *icon, QSize iconSize) {
        QPushButton *b = QOrvExtIconButton::make(this, QString::fromLatin1(name), QString::fromLatin1(icon), iconSize,
                                                 text ? trTitle(text) : QString());
        b->setMinimumSize(0, 36);
        b->setMaximumSize(200, 36);
        box->addWidget(b);
        return b;
    };

    m_hLayout1 = group("hLayout1");
    m_pbCyl = button(m_hLayout1, "m_pbCyl", QT_TRANSLATE_NOOP("QChildTitleClass", "Piano Cilindro"),
                     "butPianoCilindro.png", QSize(32, 32));
    m_pbCyl->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);

    m_hLayout2 = group("hLayout2");
    m_pbVMgl = button(m_hLayout2, "m_pbVMgl", QT_TRANSLATE_NOOP("QChildTitleClass", "VellKnit"),
                      "VellKnit.png", QSize(32, 32));
    m_pbVMgl->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_pbVMap = button(m_hLayout2, "m_pbVMap", QT_TRANSLATE_NOOP("QChildTitleClass", "VellMap"),
                      "VellMap.png", QSize(32, 32));
    m_pbVShp = button(m_hLayout2, "m_pbVShp", QT_TRANSLATE_NOOP("QChildTitleClass", "VellShape"),
                      "VellShp.png", QSize(32, 32));
    m_pbVSim = button(m_hLayout2, "m_pbVSim", nullptr, "VellSim.png", QSize(96, 32));

    m_hLayout3 = group("hLayout3");
    m_pbStitch = button(m_hLayout3, "m_pbStitch", QT_TRANSLATE_NOOP("QChildTitleClass", "Piano Maglia"),
                        "butPianoMaglia.png", QSize(32, 32));
    m_pbFinger = button(m_hLayout3, "m_pbFinger", QT_TRANSLATE_NOOP("QChildTitleClass", "Piano Guidafili"),
                        "butMapGui.png", QSize(32, 32));

    // Takes up the spare width, which keeps the groups together on the left.
    m_hLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // The slot names follow the pattern that QMetaObject::connectSlotsByName looks for. Calling
    // that as well would connect each button twice and send every request twice.
    connect(m_pbCyl, &QPushButton::clicked, this, &QChildTitle::on_m_pbCyl_clicked);
    connect(m_pbVMgl, &QPushButton::clicked, this, &QChildTitle::on_m_pbVMgl_clicked);
    connect(m_pbVMap, &QPushButton::clicked, this, &QChildTitle::on_m_pbVMap_clicked);
    connect(m_pbVShp, &QPushButton::clicked, this, &QChildTitle::on_m_pbVShp_clicked);
    connect(m_pbVSim, &QPushButton::clicked, this, &QChildTitle::on_m_pbVSim_clicked);
    connect(m_pbStitch, &QPushButton::clicked, this, &QChildTitle::on_m_pbStitch_clicked);
    connect(m_pbFinger, &QPushButton::clicked, this, &QChildTitle::on_m_pbFinger_clicked);
}

// Relies on the four Vell planes being consecutive numbers: 0 is green, 1 to 4 are yellow, 5 and 6
// are blue. Plane 3, for example, fails the first test and falls in the yellow range.
QString QChildTitle::highlightStyle(int plane)
{
    if (plane == eProjViewPlaneCyl)
        return QString::fromLatin1(kStyleGreen);
    if (plane >= eProjViewPlaneVellKnit && plane <= eProjViewPlaneVellSim)
        return QString::fromLatin1(kStyleYellow);
    if (plane == eProjViewPlaneStitch || plane == eProjViewPlaneFinger)
        return QString::fromLatin1(kStyleBlue);
    return QString();
}

QPushButton *QChildTitle::planeButton(int plane) const
{
    switch (plane) {
    case eProjViewPlaneCyl: return m_pbCyl;
    case eProjViewPlaneVellKnit: return m_pbVMgl;
    case eProjViewPlaneVellMap: return m_pbVMap;
    case eProjViewPlaneVellShape: return m_pbVShp;
    case eProjViewPlaneVellSim: return m_pbVSim;
    case eProjViewPlaneStitch: return m_pbStitch;
    case eProjViewPlaneFinger: return m_pbFinger;
    default: return nullptr;
    }
}

void QChildTitle::resetButtonStyles()
{
    // The result of planeButton is used without a null test, so a plane added to the enum needs
    // its case there too.
    for (int plane = 0; plane < kPlaneCount; ++plane)
        planeButton(plane)->setStyleSheet(m_strNormalStyle);
}

void QChildTitle::restoreHighlight()
{
    resetButtonStyles();
    // With no plane set yet (-1) planeButton returns null and every button stays plain.
    highlight(m_nCurrentPlane);
}

void QChildTitle::highlight(int plane)
{
    if (QPushButton *b = planeButton(plane))
        b->setStyleSheet(highlightStyle(plane));
}

void QChildTitle::setCurrentPlane(int plane)
{
    // A repeated plane changes no style. If plane 0 is current and a click has lit VellKnit,
    // setCurrentPlane(0) leaves VellKnit lit; restoreHighlight is the call that puts it out.
    if (plane == m_nCurrentPlane)
        return;
    resetButtonStyles();
    m_nCurrentPlane = plane;
    highlight(plane);
}

void QChildTitle::setPlaneButtonEnabled(int plane, bool on)
{
    QPushButton *b = planeButton(plane);
    if (!b)
        return;
    // VellMap has no plane of its own to show: its button stays disabled.
    b->setEnabled(plane == eProjViewPlaneVellMap ? false : on);
}

void QChildTitle::setVellButtonsEnabled(bool on)
{
    m_pbVMgl->setEnabled(on);
    m_pbVMap->setEnabled(false);
    m_pbVShp->setEnabled(on);
    m_pbVSim->setEnabled(on);
}

void QChildTitle::setVellKnitButtonEnabled(bool on)
{
    m_pbVMgl->setEnabled(on);
}

void QChildTitle::setVellMapButtonEnabled(bool)
{
    m_pbVMap->setEnabled(false);
}

void QChildTitle::setVellShapeButtonEnabled(bool on)
{
    m_pbVShp->setEnabled(on);
}

void QChildTitle::setVellSimButtonEnabled(bool on)
{
    m_pbVSim->setEnabled(on);
}

void QChildTitle::setFillWhite()
{
    // Until this is set the fill is transparent and paintEvent stops after the frame.
    m_fillColor = Qt::white;
    update();
}

// Asks for a plane as a click would, but leaves the highlight alone. The cast checks nothing, so
// the caller must pass a valid plane number.
void QChildTitle::emitActionDrawView(int plane)
{
    emit signalActionDrawView(static_cast<enProjViewPlane>(plane));
}

void QChildTitle::on_m_pbCyl_clicked()
{
    // The cylinder button gets its colour from setCurrentPlane, not from the click.
    emit signalActionDrawView(eProjViewPlaneCyl);
}

void QChildTitle::on_m_pbVMgl_clicked()
{
    // The button is lit before the signal goes out: a directly connected owner runs inside the
    // emit, so its restoreHighlight or setCurrentPlane comes last and wins. The other plane slots
    // below keep the same order.
    resetButtonStyles();
    highlight(eProjViewPlaneVellKnit);
    emit signalActionDrawView(eProjViewPlaneVellKnit);
}

void QChildTitle::on_m_pbVMap_clicked()
{
    resetButtonStyles();
    highlight(eProjViewPlaneVellMap);
    emit signalActionDrawView(eProjViewPlaneVellMap);
}

void QChildTitle::on_m_pbVShp_clicked()
{
    resetButtonStyles();
    highlight(eProjViewPlaneVellShape);
    emit signalActionDrawView(eProjViewPlaneVellShape);
}

void QChildTitle::on_m_pbVSim_clicked()
{
    resetButtonStyles();
    highlight(eProjViewPlaneVellSim);
    emit signalActionDrawView(eProjViewPlaneVellSim);
}

void QChildTitle::on_m_pbStitch_clicked()
{
    resetButtonStyles();
    highlight(eProjViewPlaneStitch);
    emit signalActionDrawView(eProjViewPlaneStitch);
}

void QChildTitle::on_m_pbFinger_clicked()
{
    resetButtonStyles();
    highlight(eProjViewPlaneFinger);
    emit signalActionDrawView(eProjViewPlaneFinger);
}

QSize QChildTitle::minimumSizeHint() const
{
    // Where the window is narrower than the texts need, they give way to the
    // icons (paintEvent): the texts never hold the window wider than the
    // room it is given.
    const QSize hint = QFrame::minimumSizeHint();
    // Zero means that the constructor has not measured yet; the frame's own hint serves until
    // then.
    return m_nIconsWidth > 0 ? QSize(m_nIconsWidth, hint.height()) : hint;
}

void QChildTitle::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_bTextsFlag = true;
}

// paintEvent calls this by its name through the meta-object, so it must stay a slot, and a new
// name has to be changed in those strings too: the compiler does not check them.
void QChildTitle::applyTexts(bool blank)
{
    for (int plane = 0; plane < kPlaneCount; ++plane)
        planeButton(plane)->setText(blank ? QString() : m_listButtonTexts.value(plane));
}

void QChildTitle::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_fillColor == QColor(Qt::transparent))
        return;
    // The repainted area is measured, not the whole strip. With a limit of 726, an area 700 wide
    // queues the blanking, and one 726 or wider brings the words back if the cylinder button is
    // blank.
    const QRect area = event->rect();
    if (m_bTextsFlag) {
        // Changing the texts relayouts the buttons; that must not happen
        // while the strip is being painted, so it runs right after.
        if (area.width() < m_nTextsWidth)
            QMetaObject::invokeMethod(this, "applyTexts", Qt::QueuedConnection, Q_ARG(bool, true));
        else if (m_pbCyl->text().isEmpty())
            QMetaObject::invokeMethod(this, "applyTexts", Qt::QueuedConnection, Q_ARG(bool, false));
        // One resize queues one change at most; the repaint that follows from applyTexts finds the
        // flag down.
        m_bTextsFlag = false;
    }
    QPainter painter(this);
    painter.fillRect(area.adjusted(2, 2, -2, -2), m_fillColor);
    const QColor panel(137, 142, 140);
    // Child widgets are painted after their parent, so the buttons appear on top of these panels.
    for (QHBoxLayout *box : {m_hLayout1, m_hLayout2, m_hLayout3})
        painter.fillRect(box->geometry().adjusted(2, 2, -2, -2), panel);
}
