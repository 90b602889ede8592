// The painting of the command strips: a band paints what drawRect with the
// widened pen paints.

#include "drawingview/qstripband.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

QImage background()
{
    QImage image(320, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(128, 200, 90));
    return image;
}

} // namespace

class TstStripPainting : public QObject
{
    Q_OBJECT

private slots:
    void bandPaintsWhatDrawRectPaints_data();
    void bandPaintsWhatDrawRectPaints();
};

void TstStripPainting::bandPaintsWhatDrawRectPaints_data()
{
    QTest::addColumn<QRect>("band");
    QTest::addColumn<QColor>("outline");
    QTest::addColumn<qreal>("opacity");
    QTest::addColumn<QPointF>("translation");

    const QColor black(Qt::black), seeThrough(10, 200, 30, 128);
    QTest::newRow("a band of zoom 1") << QRect(0, 20, 300, 8) << black << 0.5 << QPointF(0, 0);
    QTest::newRow("a band of zoom 8, scrolled") << QRect(40, 13, 280, 64) << black << 0.5 << QPointF(-40, -9);
    QTest::newRow("see-through outline, opaque") << QRect(3, 5, 20, 10) << seeThrough << 1.0 << QPointF(2, 1);
    QTest::newRow("three pixels high") << QRect(5, 5, 30, 3) << black << 0.5 << QPointF(0, 0);
    QTest::newRow("too low for plain rectangles") << QRect(5, 5, 30, 2) << black << 0.5 << QPointF(0, 0);
    QTest::newRow("half a pixel off") << QRect(5, 5, 30, 12) << black << 0.5 << QPointF(0.5, 0);
}

void TstStripPainting::bandPaintsWhatDrawRectPaints()
{
    QFETCH(QRect, band);
    QFETCH(QColor, outline);
    QFETCH(qreal, opacity);
    QFETCH(QPointF, translation);
    QPen pen(outline);
    pen.setWidth(3);
    const QColor fill(200, 100, 50, 77);
    auto paint = [&](bool direct) {
        QImage image = background();
        QPainter p(&image);
        p.translate(translation);
        p.setOpacity(opacity);
        if (direct) {
            p.setPen(pen);
            p.setBrush(fill);
            p.drawRect(band);
        } else {
            QStripBand::paint(&p, band, fill, pen);
        }
        return image;
    };
    QCOMPARE(paint(false), paint(true));
}

QTEST_MAIN(TstStripPainting)
#include "tst_strippainting.moc"
