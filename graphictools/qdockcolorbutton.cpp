/*
 * Paints a colour cell from its style flag word and reports toggled flags to its listeners.
 * toggleStyleFlag() and slotBlinkColor() ask for a repaint themselves, while after setStyleFlag()
 * or clearStyleFlag() the caller has to call update().
 */
#include "qdockcolorbutton.h"

#include <QPainter>
#include <QPolygon>

QDockColorButton::QDockColorButton(QWidget *parent)
    : QToolButton(parent), m_font(QStringLiteral("Tahoma"), 8)
{
}

void QDockColorButton::toggleStyleFlag(quint32 bits)
{
    const bool wasSet = (m_nStyleFlags & bits) != 0;
    if (wasSet)
        m_nStyleFlags &= ~bits;
    else
        m_nStyleFlags |= bits;
    update();
    // Reports the whole mask, not the bits that really changed: toggling 0x3 on a word of 0x1
    // reports 0x3 as removed.
    emit signal_toggleStyle(wasSet ? 0 : bits, wasSet ? bits : 0, m_nIndexColor);
}

void QDockColorButton::slotBlinkColor(bool blinkOn, bool blinkPhase)
{
    m_bBlinkOn = blinkOn;
    m_bBlinkPhase = blinkPhase;
    update();
}

QColor QDockColorButton::textColor() const
{
    // The channel sum runs from 0 to 765. Pure red gives 255 and white text, yellow gives 510 and
    // black text.
    const bool dark = qRed(m_rgb) + qGreen(m_rgb) + qBlue(m_rgb) < 384;
    QColor text = dark ? Qt::white : Qt::black;
    const bool visible = !(m_nStyleFlags & eOnlyUsed) || (m_nStyleFlags & eUsed);
    if ((m_nStyleFlags & eBlink) && visible && m_bBlinkOn && m_bBlinkPhase)
        text = text == QColor(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
    return text;
}

void QDockColorButton::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    if (m_nIndexColor == 255)
        return;
    QPainter p(this);
    const QRect r = rect();
    const QString text = QString::number(m_nIndexColor);
    const bool visible = !(m_nStyleFlags & eOnlyUsed) || (m_nStyleFlags & eUsed);
    p.setFont(m_font);
    const QRect inner = r.adjusted(4, 4, -4, -4);
    auto fillAndText = [&] {
        p.fillRect(inner, QColor::fromRgb(m_rgb));
        p.setPen(textColor());
        p.drawText(inner, Qt::AlignHCenter | Qt::AlignTop, text);
    };
    // With the filter on, a used cell is filled even if it has an icon. Without it, an icon
    // replaces fill and number.
    if (m_nStyleFlags & eOnlyUsed) {
        if (m_nStyleFlags & eUsed)
            fillAndText();
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(inner);
    } else if (icon().isNull()) {
        fillAndText();
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(inner);
    }
    if (!visible)
        return;
    const QColor marker(236, 233, 216);
    p.setPen(Qt::black);
    if (m_nStyleFlags & eTransparent) {
        p.setBrush(marker);
        p.drawEllipse(QRect(QPoint(r.left() + 6, r.bottom() - 14), QPoint(r.left() + 14, r.bottom() - 6)));
    }
    if (m_nStyleFlags & eProtected) {
        const QRect q = r.adjusted(3, 3, -3, -3);
        // In a 32 pixel cell q runs from 3 to 28, so the corners are (28,15), (28,28) and (15,28).
        const QPolygon triangle({QPoint(q.right(), (q.top() + q.bottom()) / 2), q.bottomRight(),
                                 QPoint((q.left() + q.right()) / 2, q.bottom())});
        p.setBrush(marker);
        p.drawPolygon(triangle);
    }
    p.setBrush(Qt::NoBrush);
    auto frames = [&](const QColor &outer, const QColor &innerColour) {
        p.setPen(outer);
        p.drawRect(r.adjusted(1, 1, -2, -2));
        p.setPen(innerColour);
        p.drawRect(r.adjusted(2, 2, -3, -3));
    };
    // Drawn before the selection frames, which use the same two rectangles and so cover it.
    if (m_nStyleFlags & eDoubleFrame)
        frames(Qt::black, Qt::black);
    const bool left = m_nStyleFlags & eLeftSelected, right = m_nStyleFlags & eRightSelected;
    if (left && right)
        frames(Qt::red, Qt::blue);
    else if (left)
        frames(Qt::red, Qt::red);
    else if (right)
        frames(Qt::blue, Qt::blue);
}
