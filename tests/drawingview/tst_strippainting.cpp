// The painting of the command overlay: a strip's band paints what drawRect
// with the widened pen paints; a command point's picture copied straight
// into the painter's picture is what drawImage paints, with the painter's
// translation and clip, and a painter it cannot follow is left to the
// engine.

#include "drawingview/qdirectraster.h"
#include "drawingview/qstripband.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

QImage background()
{
    QImage image(320, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(128, 200, 90));
    return image;
}

// Pixels of every value a premultiplied picture can hold.
QImage noise(QImage::Format format, QSize size = QSize(97, 41), quint32 seed = 7)
{
    QImage image(size, format);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = random.generate();
            row[x] = format == QImage::Format_RGB32 ? (c | 0xff000000u) : qPremultiply(c);
        }
    }
    return image;
}

// Opaque tiles of a command point's size, in and across the edges.
const QVector<QPair<QPoint, QImage>> &tiles()
{
    static const QVector<QPair<QPoint, QImage>> list = {
        {QPoint(3, 2), noise(QImage::Format_RGB32, QSize(8, 8), 1)},
        {QPoint(-4, 10), noise(QImage::Format_RGB32, QSize(8, 8), 2)},
        {QPoint(30, -5), noise(QImage::Format_RGB32, QSize(16, 16), 3)},
        {QPoint(90, 35), noise(QImage::Format_RGB32, QSize(16, 16), 4)},
        {QPoint(50, 20), noise(QImage::Format_RGB32, QSize(1, 1), 5)},
    };
    return list;
}

void setUp(QPainter &p, const QString &transform, const QString &clip)
{
    if (transform == QLatin1String("translate"))
        p.translate(-13, 6);
    else if (transform == QLatin1String("half pixel"))
        p.translate(0.5, 0);
    else if (transform == QLatin1String("scale"))
        p.scale(2, 2);
    if (clip == QLatin1String("rect"))
        p.setClipRect(QRect(5, 4, 60, 25));
    else if (clip == QLatin1String("two rects"))
        p.setClipRegion(QRegion(5, 4, 20, 25) + QRegion(40, 10, 30, 20));
    else if (clip == QLatin1String("ellipse")) {
        QPainterPath path;
        path.addEllipse(QRectF(5, 4, 60, 25));
        p.setClipPath(path);
    }
}

// Paints every tile, straight where the painter allows; whether it did.
bool paintTiles(QPainter &p)
{
    QDirectRaster direct;
    const bool straight = direct.begin(&p);
    for (const auto &t : tiles())
        if (!straight || !direct.copyOpaque(t.first, t.second))
            p.drawImage(t.first, t.second);
    return straight;
}

class TiledWidget : public QWidget
{
public:
    bool direct = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(0, 0, noise(QImage::Format_RGB32, size()));
        p.translate(-4, 3);
        direct = paintTiles(p);
    }
};

} // namespace

class TstStripPainting : public QObject
{
    Q_OBJECT

private slots:
    void bandPaintsWhatDrawRectPaints_data();
    void bandPaintsWhatDrawRectPaints();
    void tilesCopiedAreWhatDrawImagePaints_data();
    void tilesCopiedAreWhatDrawImagePaints();
    void directRasterOnAWidget_data();
    void directRasterOnAWidget();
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

void TstStripPainting::tilesCopiedAreWhatDrawImagePaints_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("transform");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<bool>("straight");
    const int pm = QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("plain") << pm << "none" << "none" << true;
    QTest::newRow("RGB32") << int(QImage::Format_RGB32) << "none" << "none" << true;
    QTest::newRow("translated") << pm << "translate" << "none" << true;
    QTest::newRow("clip rect") << pm << "translate" << "rect" << true;
    QTest::newRow("clip of two rects") << pm << "none" << "two rects" << false;
    QTest::newRow("clip path") << pm << "none" << "ellipse" << false;
    QTest::newRow("half a pixel") << pm << "half pixel" << "none" << false;
    QTest::newRow("scaled") << pm << "scale" << "none" << false;
    QTest::newRow("not premultiplied") << int(QImage::Format_ARGB32) << "none" << "none" << false;
}

void TstStripPainting::tilesCopiedAreWhatDrawImagePaints()
{
    QFETCH(int, format);
    QFETCH(QString, transform);
    QFETCH(QString, clip);
    QFETCH(bool, straight);
    QImage ours = noise(QImage::Format(format));
    QImage engine = ours.copy();
    {
        QPainter p(&ours);
        setUp(p, transform, clip);
        QCOMPARE(paintTiles(p), straight);
    }
    {
        QPainter p(&engine);
        setUp(p, transform, clip);
        for (const auto &t : tiles())
            p.drawImage(t.first, t.second);
    }
    QCOMPARE(ours, engine);
}

// A widget paints on a picture it does not own, moved and clipped by the
// system: rendered at an offset with a region, grabbed, and shown from its
// window's backing store, the tiles go straight into it, stay inside the
// region and give what the engine gives.
void TstStripPainting::directRasterOnAWidget_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("rendered at an offset with a region") << "render";
    QTest::newRow("grabbed") << "grab";
    QTest::newRow("shown") << "shown";
}

void TstStripPainting::directRasterOnAWidget()
{
    QFETCH(QString, how);
    TiledWidget widget;
    widget.resize(97, 41);
    widget.setAttribute(Qt::WA_OpaquePaintEvent);
    widget.setAutoFillBackground(false);
    auto picture = [&]() -> QImage {
        if (how == QLatin1String("render")) {
            QImage image = noise(QImage::Format_ARGB32_Premultiplied, QSize(120, 60));
            widget.render(&image, QPoint(9, 7), QRegion(4, 2, 50, 30) + QRegion(60, 10, 30, 25),
                          QWidget::RenderFlags());
            return image;
        }
        if (how == QLatin1String("grab"))
            return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        widget.repaint();
        return widget.screen()->grabWindow(widget.winId()).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
    };
    if (how == QLatin1String("shown")) {
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
    }
    const QImage ours = picture();
    QVERIFY(widget.direct);
    QDirectRaster::setEnabled(false);
    const QImage engine = picture();
    QDirectRaster::setEnabled(true);
    QVERIFY(!widget.direct);
    if (ours.isNull() || ours.size() != engine.size())
        QSKIP("the platform gives no picture of the window");
    QCOMPARE(ours, engine);
}

QTEST_MAIN(TstStripPainting)
#include "tst_strippainting.moc"
