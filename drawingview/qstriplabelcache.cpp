#include "qstriplabelcache.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRect>

#include <cmath>

void QStripLabelCache::drawText(QPainter *painter, const QRect &box, int flags, const QString &text)
{
    const QPaintDevice *device = painter->device();
    const QTransform t = painter->deviceTransform();
    // A picture lands on the pixels the glyphs would only when the painter
    // moves by whole pixels.
    if (!device || box.isEmpty() || device->devicePixelRatio() != 1.0 || t.type() > QTransform::TxTranslate
        || std::floor(t.dx()) != t.dx() || std::floor(t.dy()) != t.dy()) {
        painter->drawText(box, flags, text);
        return;
    }
    if (painter->font() != m_font || painter->pen().color() != m_colour || int(painter->renderHints()) != m_hints
        || device->logicalDpiX() != m_dpiX || device->logicalDpiY() != m_dpiY || m_pictures.size() > 4096) {
        m_pictures.clear();
        m_font = painter->font();
        m_colour = painter->pen().color();
        m_hints = int(painter->renderHints());
        m_dpiX = device->logicalDpiX();
        m_dpiY = device->logicalDpiY();
    }
    const QString key = QStringLiteral("%1 %2 %3 ").arg(flags).arg(box.width()).arg(box.height()) + text;
    auto it = m_pictures.constFind(key);
    if (it == m_pictures.constEnd()) {
        Picture picture;
        // drawText clips to the box only when the text does not fit in it;
        // the margin keeps the glyphs that stand out of their advances.
        const QRect local(QPoint(0, 0), box.size());
        const QRectF bounds = painter->boundingRect(QRectF(local), flags, text);
        const int margin = painter->fontMetrics().height() / 4 + 2;
        QRect shown = bounds.toAlignedRect().adjusted(-margin, -margin, margin, margin);
        if (!QRectF(local).contains(bounds))
            shown &= local;
        if (!shown.isEmpty()) {
            QImage image(shown.size(), QImage::Format_ARGB32_Premultiplied);
            // Fonts are sized for the target's resolution.
            image.setDotsPerMeterX(qRound(m_dpiX / 0.0254));
            image.setDotsPerMeterY(qRound(m_dpiY / 0.0254));
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setFont(m_font);
            p.setPen(painter->pen());
            p.setRenderHints(painter->renderHints());
            p.translate(-shown.topLeft());
            p.drawText(local, flags, text);
            p.end();
            picture.image = image;
            picture.offset = shown.topLeft();
        }
        it = m_pictures.insert(key, picture);
    }
    if (!it->image.isNull())
        painter->drawImage(box.topLeft() + it->offset, it->image);
}
