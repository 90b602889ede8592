/*
 * Paints one row of a colour list and reports clicks on it. The setters only store values and ask
 * for a repaint, so paintEvent works out the whole picture from the members each time. A
 * left-button release inside the row sends the row itself through two signals, first the click and
 * then the request to change the colour.
 */
#include "qwgtcolorass.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

QWgtColorAss::QWgtColorAss(QWidget *parent, int plane)
    : QWidget(parent)
    , m_nPlane(plane)
{
    setMinimumHeight(26);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

QWgtColorAss::~QWgtColorAss() = default;

void QWgtColorAss::setColor(const QColor &color)
{
    m_color = color;
    // A band end that is still invalid takes this colour, so setColor alone gives a flat band.
    // Ends that are already valid stay as they are when the colour changes later.
    if (!m_from.isValid())
        m_from = color;
    if (!m_to.isValid())
        m_to = color;
    update();
}

void QWgtColorAss::setGradient(const QColor &from, const QColor &to)
{
    m_from = from;
    m_to = to;
    update();
}

void QWgtColorAss::setDescription(const QString &text)
{
    m_strDescription = text;
    update();
}

void QWgtColorAss::hiLight(bool on)
{
    if (m_bHighlight == on)
        return;
    m_bHighlight = on;
    update();
}

QSize QWgtColorAss::sizeHint() const
{
    return QSize(150, 26);
}

void QWgtColorAss::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect().adjusted(1, 1, -2, -2);
    p.fillRect(rect(), m_bHighlight ? palette().highlight() : palette().window());
    // Swatch of the colour itself, then the band to the target colour.
    const int swatch = qMin(r.height(), 24);
    const QRect own(r.left() + 2, r.top() + (r.height() - swatch) / 2, swatch, swatch);
    p.fillRect(own, m_color);
    p.setPen(Qt::black);
    p.drawRect(own);
    // At the hinted 150 x 26, r spans 1 to 147 and is 23 high, so the swatch covers x 3 to 25 and
    // the band starts at 31 with a width of 114. The minimum of 10 keeps a band in very narrow
    // rows.
    const QRect band(own.right() + 6, own.top(), qMax(10, r.right() - own.right() - 8), swatch);
    QLinearGradient g(band.topLeft(), band.topRight());
    g.setColorAt(0.0, m_from.isValid() ? m_from : m_color);
    g.setColorAt(1.0, m_to.isValid() ? m_to : m_color);
    p.fillRect(band, g);
    p.drawRect(band);
    if (m_bShowDescription && !m_strDescription.isEmpty()) {
        // Over the band's right end: the colour the row becomes.
        const QColor end = m_to.isValid() ? m_to : m_color;
        // 384 is half of 3 x 256, so a mean channel below 128 counts as dark: pure red sums to 255
        // and gets white text.
        p.setPen(end.red() + end.green() + end.blue() < 384 ? Qt::white : Qt::black);
        p.drawText(band.adjusted(2, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(m_strDescription, Qt::ElideRight, band.width() - 5));
    }
    // The index over the swatch, white on dark colours.
    const QColor c = m_color;
    p.setPen(c.red() + c.green() + c.blue() < 384 ? Qt::white : Qt::black);
    p.drawText(own, Qt::AlignCenter, QString::number(m_nIndex));
    if (m_bMark && m_bHighlight) {
        p.setPen(QPen(palette().highlightedText().color(), 2));
        p.drawRect(r);
    }
}

void QWgtColorAss::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the row cancels the click. The base handler still runs after the slots, so
    // a directly connected slot must not delete the row at once.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit signal_btnColorAssClicked(this);
        emit signal_changeColor(this);
    }
    QWidget::mouseReleaseEvent(event);
}
