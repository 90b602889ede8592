/*
 * Paints two colour squares with their index numbers and turns mouse positions over them into
 * tooltips and highlight signals. The setters store a value and ask for a repaint; paintEvent()
 * then works out both squares from the current size and images and keeps them. mouseMoveEvent()
 * tests against those kept rectangles, so what it hits is what was last painted.
 */
#include "qdockcolorlabel.h"

#include "qorvandopicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

QDockColorLabel::QDockColorLabel(QWidget *parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
    , m_pixMouse(QStringLiteral(":/Orvando/Resources/mouse.png"))
{
    // Without tracking, move events would arrive only while a button is held, and plain hovering
    // would show nothing.
    setMouseTracking(true);
    // "Tahoma" is not found on Linux; the application's family stands in.
    m_font = font();
    m_font.setPointSize(10);
}

QDockColorLabel::~QDockColorLabel() = default;

void QDockColorLabel::setLeftColor(const QColor &colour)
{
    m_colorLeft = colour;
    update();
}

void QDockColorLabel::setRightColor(const QColor &colour)
{
    m_colorRight = colour;
    update();
}

void QDockColorLabel::setLeftImage(const QString &fileName)
{
    m_pLeftImage = std::make_unique<QPixmap>(QOrvandoPicture::pixmap(fileName));
    update();
}

void QDockColorLabel::setRightImage(const QString &fileName)
{
    m_pRightImage = std::make_unique<QPixmap>(QOrvandoPicture::pixmap(fileName));
    update();
}

void QDockColorLabel::clearLeftImage()
{
    m_pLeftImage.reset();
    update();
}

void QDockColorLabel::clearRightImage()
{
    m_pRightImage.reset();
    update();
}

void QDockColorLabel::setFloodColor(const QColor &colour)
{
    m_colorFlood = colour;
    update();
}

void QDockColorLabel::paintSquare(QPainter &painter, const QRect &square, const QColor &colour, const QPixmap *image,
                                  quint8 index, const QColor &frame)
{
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(square.adjusted(-1, -1, 0, 0));
    if (image)
        painter.drawPixmap(square.topLeft(), *image);
    else
        painter.fillRect(square, colour);
    // A transparent colour counts as its red, green and blue: white.
    const bool dark = colour.red() + colour.green() + colour.blue() < 384;
    // 384 is about half of the largest sum, 765: pure red gives 255 and a white number, yellow
    // gives 510 and a black one. The colour decides even when an image is drawn.
    painter.setPen(dark ? Qt::white : Qt::black);
    painter.setFont(m_font);
    painter.drawText(square.adjusted(-1, -1, 0, 0), Qt::AlignHCenter | Qt::AlignTop, QString::number(index));
    painter.setPen(QPen(frame, 2));
    painter.drawRect(square.adjusted(-3, -3, 3, 3));
}

void QDockColorLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    const QRect r = rect();
    const int w = r.width(), h = r.height();
    // An alpha of 0 means no flood colour. In a label 200 pixels wide the fill covers columns 1 to
    // 99.
    if (m_colorFlood.alpha() != 0)
        painter.fillRect(QRect(QPoint(r.left() + 1, r.top() + 1), QPoint(r.left() + (w - 2) / 2, r.bottom() - 1)),
                         m_colorFlood);
    const int y = (h - 48) / 2;
    // An image gives the square its own size, centred vertically; without one it is 48 by 48.
    // Before the first paint the rectangle is null and contains no point, so the mouse hits
    // nothing.
    if (m_pLeftImage)
        m_rectLeft = QRect(r.left() + 6, (h - m_pLeftImage->height()) / 2, m_pLeftImage->width(),
                           m_pLeftImage->height());
    else
        m_rectLeft = QRect(r.left() + 6, y, 48, 48);
    paintSquare(painter, m_rectLeft, m_colorLeft, m_pLeftImage.get(), m_nLeftIndex, Qt::red);
    if (!m_pixMouse.isNull())
        painter.drawPixmap(QRect((w - 48) / 2, (h - 48) / 2, 48, 48), m_pixMouse);
    if (m_pRightImage)
        m_rectRight = QRect(w - m_pRightImage->width() - 6, (h - m_pRightImage->height()) / 2,
                            m_pRightImage->width(), m_pRightImage->height());
    else
        m_rectRight = QRect(w - 54, y, 48, 48);
    paintSquare(painter, m_rectRight, m_colorRight, m_pRightImage.get(), m_nRightIndex, Qt::blue);
}

void QDockColorLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    const QPoint pos = event->position().toPoint();
    if (m_rectLeft.contains(pos)) {
        QToolTip::showText(event->globalPosition().toPoint(), tr("Colore tasto Sinistro"), this);
        // A fully transparent colour still gets its tooltip but asks for no highlight.
        if (m_colorLeft.alpha() != 0)
            emit signal_highlightColor(m_nLeftIndex, false);
    } else if (m_rectRight.contains(pos)) {
        QToolTip::showText(event->globalPosition().toPoint(), tr("Colore tasto Destro"), this);
        if (m_colorRight.alpha() != 0)
            emit signal_highlightColor(m_nRightIndex, false);
    } else {
        QToolTip::hideText();
        emit signal_highlightColor(0, true);
    }
}

void QDockColorLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    QToolTip::hideText();
    emit signal_highlightColor(m_nRightIndex, true);
}
