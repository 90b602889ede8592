// The painting of the command strips: a band paints what drawRect with the
// widened pen paints; bands flattened paint what the same bands painted into
// a layer paint, and within a level of a channel what they paint one by
// one; a label painted from the cache is the label drawText paints, also
// when the cache holds the label of another text, size, colour, box or
// place, and every pixel it changes lies in its ink.

#include "drawingview/qstripband.h"
#include "drawingview/qstripbandstack.h"
#include "drawingview/qstriplabelcache.h"
#include "drawingview/qdirectraster.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace {

struct Label
{
    QString text;
    int pointSize = 4;
    QColor colour = Qt::black;
    QRect box;
    int flags = Qt::AlignHCenter | Qt::AlignVCenter;
    QPointF translation; // the painter's, like the view's scroll
};

QImage background()
{
    QImage image(320, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(128, 200, 90));
    return image;
}

void prepare(QPainter &p, const Label &l)
{
    QFont font(QStringLiteral("Monospace"));
    font.setPointSize(l.pointSize);
    font.setWeight(QFont::Bold);
    p.setFont(font);
    p.setPen(l.colour);
    p.translate(l.translation);
}

QImage direct(const Label &l)
{
    QImage image = background();
    QPainter p(&image);
    prepare(p, l);
    p.drawText(l.box, l.flags, l.text);
    return image;
}

QImage cached(QStripLabelCache &cache, const Label &l)
{
    QImage image = background();
    QPainter p(&image);
    prepare(p, l);
    cache.drawText(&p, l.box, l.flags, l.text);
    return image;
}

// The same picture, up to one level of a channel: the coverage of the
// smallest glyphs rounds differently when it is blended in two steps.
bool samePicture(const QImage &a, const QImage &b, QString *where)
{
    if (a.size() != b.size() || a.format() != b.format()) {
        *where = QStringLiteral("size or format");
        return false;
    }
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > 1 || qAbs(qGreen(p) - qGreen(q)) > 1 || qAbs(qBlue(p) - qBlue(q)) > 1
                || qAbs(qAlpha(p) - qAlpha(q)) > 1) {
                *where = QStringLiteral("pixel %1,%2: %3 against %4")
                             .arg(x)
                             .arg(y)
                             .arg(p, 8, 16, QLatin1Char('0'))
                             .arg(q, 8, 16, QLatin1Char('0'));
                return false;
            }
        }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Label)

class TstStripPainting : public QObject
{
    Q_OBJECT

private slots:
    void bandPaintsWhatDrawRectPaints_data();
    void bandPaintsWhatDrawRectPaints();
    void flattenedBandsPaintWhatALayerPaints_data();
    void flattenedBandsPaintWhatALayerPaints();
    void keptBandPiecesPaintWhatTheSweepPaints_data();
    void keptBandPiecesPaintWhatTheSweepPaints();
    void colourOfFillsExactly();
    void translucentFillIsTheEnginesFill_data();
    void translucentFillIsTheEnginesFill();
    void directRasterOnAWidget_data();
    void directRasterOnAWidget();
    void paintsWhatDrawTextPaints_data();
    void paintsWhatDrawTextPaints();
};

struct Band
{
    QRect rect;
    QColor fill;
};
using Bands = QVector<Band>;
Q_DECLARE_METATYPE(Bands)

void TstStripPainting::flattenedBandsPaintWhatALayerPaints_data()
{
    QTest::addColumn<Bands>("bands");
    QTest::addColumn<QColor>("outline");
    QTest::addColumn<qreal>("opacity");
    QTest::addColumn<QPoint>("translation");
    QTest::addColumn<bool>("clipped"); // pieces cut to the image

    // Bands one below the other like a strip's, each fainter than the one
    // above; at zoom 1 the outlines of two bands share their rows.
    auto strip = [](int top, int height, int count, int alpha, int step) {
        Bands bands;
        for (int i = 0; i < count; ++i)
            bands.append({QRect(0, top + i * height, 320, height), QColor(91, 229, 114, qMax(0, alpha - i * step))});
        return bands;
    };
    const QColor black(Qt::black), seeThrough(10, 200, 30, 128);
    QTest::newRow("bands of zoom 1") << strip(4, 8, 12, 255, 21) << black << 0.5 << QPoint(0, 0) << false;
    QTest::newRow("bands of zoom 8, scrolled") << strip(-30, 64, 3, 200, 60) << black << 0.5 << QPoint(0, -9)
                                               << false;
    QTest::newRow("one band") << Bands{{QRect(20, 30, 100, 40), QColor(200, 100, 50)}} << black << 0.5
                              << QPoint(0, 0) << false;
    QTest::newRow("see-through outline, opaque painter") << strip(10, 16, 5, 230, 40) << seeThrough << 1.0
                                                         << QPoint(3, 2) << false;
    QTest::newRow("three pixels high") << strip(10, 3, 20, 255, 12) << black << 0.5 << QPoint(0, 0) << false;
    QTest::newRow("cut to the image") << strip(-20, 24, 8, 255, 30) << black << 0.5 << QPoint(0, 0) << true;
    QTest::newRow("cut to the image, scrolled") << strip(0, 24, 8, 255, 30) << black << 0.5 << QPoint(-5, -17)
                                                << true;
}

void TstStripPainting::flattenedBandsPaintWhatALayerPaints()
{
    QFETCH(Bands, bands);
    QFETCH(QColor, outline);
    QFETCH(qreal, opacity);
    QFETCH(QPoint, translation);
    QFETCH(bool, clipped);
    QPen pen(outline);
    pen.setWidth(3);
    QStripBandStack stack;
    if (clipped)
        stack.setClip(background().rect().translated(-translation));
    for (const Band &b : bands)
        stack.addBand(b.rect, b.fill, outline, opacity);
    QImage flat = background();
    {
        QPainter p(&flat);
        p.translate(translation);
        stack.paint(&p);
    }
    // The bands painted one by one into a layer, the layer drawn.
    QImage layer(background().size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.translate(translation);
        p.setOpacity(opacity);
        for (const Band &b : bands)
            QStripBand::paint(&p, b.rect, b.fill, pen);
    }
    QImage layered = background();
    QPainter(&layered).drawImage(0, 0, layer);
    QCOMPARE(flat, layered);
    // The bands painted one by one on the picture.
    QImage direct = background();
    {
        QPainter p(&direct);
        p.translate(translation);
        p.setOpacity(opacity);
        for (const Band &b : bands)
            QStripBand::paint(&p, b.rect, b.fill, pen);
    }
    QString where;
    QVERIFY2(samePicture(flat, direct, &where), qPrintable(where));
    QVERIFY(flat != background());
}

// Bands one right below the other are flattened from pieces kept per band;
// anything else is swept rectangle by rectangle. Both paint the same
// pixels, also when the same stack is filled again for the next paint
// (scrolled: the kept pieces laid at other places).
void TstStripPainting::keptBandPiecesPaintWhatTheSweepPaints_data()
{
    QTest::addColumn<Bands>("first");
    QTest::addColumn<Bands>("second");
    QTest::addColumn<bool>("clipped");

    auto strip = [](int top, int height, int count, int alpha, int step) {
        Bands bands;
        for (int i = 0; i < count; ++i)
            bands.append({QRect(0, top + i * height, 320, height), QColor(91, 229, 114, qMax(0, alpha - i * step))});
        return bands;
    };
    const Bands scrolled = strip(-4, 8, 13, 255, 0);
    QTest::newRow("one fill, scrolled by half a band") << strip(4, 8, 12, 255, 0) << scrolled << false;
    QTest::newRow("each band its own fill") << strip(4, 8, 12, 255, 21) << strip(12, 8, 11, 234, 21) << false;
    QTest::newRow("one band") << Bands{{QRect(20, 30, 100, 40), QColor(200, 100, 50)}}
                              << Bands{{QRect(20, 50, 100, 40), QColor(200, 100, 50)}} << false;
    QTest::newRow("three pixels high") << strip(10, 3, 20, 255, 12) << strip(7, 3, 21, 255, 12) << false;
    QTest::newRow("cut to the image") << strip(-20, 24, 8, 255, 30) << strip(-7, 24, 8, 255, 30) << true;
    Bands gap = strip(4, 8, 6, 255, 30);
    gap[3].rect.translate(0, 5);
    gap[4].rect.translate(0, 5);
    gap[5].rect.translate(0, 5);
    QTest::newRow("a gap between two bands") << gap << strip(4, 8, 6, 255, 30) << false;
    Bands narrow = strip(4, 12, 6, 255, 30);
    narrow[2].rect.setWidth(200);
    QTest::newRow("a narrower band") << narrow << strip(4, 12, 6, 255, 30) << false;
    Bands upwards = strip(4, 10, 6, 255, 30);
    std::reverse(upwards.begin(), upwards.end());
    QTest::newRow("painted bottom to top") << upwards << strip(4, 10, 6, 255, 30) << false;
    Bands overlapping = strip(4, 10, 6, 255, 30);
    overlapping[3].rect.translate(0, -1);
    QTest::newRow("two bands sharing a row") << overlapping << strip(4, 10, 6, 255, 30) << false;
}

void TstStripPainting::keptBandPiecesPaintWhatTheSweepPaints()
{
    QFETCH(Bands, first);
    QFETCH(Bands, second);
    QFETCH(bool, clipped);
    auto paint = [](const QVector<QStripBandStack::Piece> &pieces) {
        QImage image = background();
        QPainter p(&image);
        p.translate(0, 20);
        for (const QStripBandStack::Piece &piece : pieces)
            p.fillRect(piece.rect, QStripBandStack::colourOf(piece.colour));
        return image;
    };
    QStripBandStack stack;
    if (clipped)
        stack.setClip(background().rect().translated(0, -20));
    for (const Bands &bands : {first, second, first}) {
        stack.clear();
        for (const Band &b : bands)
            stack.addBand(b.rect, b.fill, Qt::black, 0.5);
        const QImage kept = paint(stack.flatten());
        QCOMPARE(kept, paint(stack.flattenRects()));
        QVERIFY(kept != background());
    }
}

// Every premultiplied colour a piece can have comes out of the engine's
// fill as it is.
void TstStripPainting::colourOfFillsExactly()
{
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (int a = 1; a < 256; ++a)
            for (int v = 0; v <= a; ++v)
                p.fillRect(QRect(v, a, 1, 1), QStripBandStack::colourOf(qRgba(v, a - v, v / 2, a)));
    }
    for (int a = 1; a < 256; ++a)
        for (int v = 0; v <= a; ++v) {
            const QRgb got = reinterpret_cast<const QRgb *>(image.constScanLine(a))[v];
            if (got != qRgba(v, a - v, v / 2, a))
                QFAIL(qPrintable(QStringLiteral("%1 came out as %2")
                                     .arg(qRgba(v, a - v, v / 2, a), 8, 16, QLatin1Char('0'))
                                     .arg(got, 8, 16, QLatin1Char('0'))));
        }
}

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

void TstStripPainting::paintsWhatDrawTextPaints_data()
{
    QTest::addColumn<Label>("before"); // the label the cache already holds
    QTest::addColumn<Label>("label");

    const int centred = Qt::AlignHCenter | Qt::AlignVCenter;
    Label speed{QStringLiteral(" Vel 120"), 4, Qt::black, QRect(0, 10, 300, 24), centred, QPointF()};
    Label strip{QStringLiteral("Fine     200 < \nInizio   100 < \nMotM   CAD.1  "), 9, Qt::black,
                QRect(5, 5, 300, 100), centred, QPointF()};
    auto with = [](Label l, auto change) {
        change(l);
        return l;
    };
    QTest::newRow("first paint") << Label{} << speed;
    QTest::newRow("the same label again") << speed << speed;
    QTest::newRow("another value") << speed << with(speed, [](Label &l) { l.text = QStringLiteral(" Vel 121"); });
    QTest::newRow("another zoom") << speed << with(speed, [](Label &l) { l.pointSize = 9; });
    QTest::newRow("another text colour") << speed << with(speed, [](Label &l) { l.colour = Qt::white; });
    QTest::newRow("a shorter band") << speed << with(speed, [](Label &l) { l.box.setHeight(9); });
    QTest::newRow("another alignment")
        << speed << with(speed, [](Label &l) { l.flags = Qt::AlignRight | Qt::AlignVCenter; });
    QTest::newRow("scrolled") << speed << with(speed, [](Label &l) { l.translation = QPointF(-7, 33); });
    QTest::newRow("half a pixel off")
        << speed << with(speed, [](Label &l) { l.translation = QPointF(0.5, 0.25); });
    QTest::newRow("three lines") << speed << strip;
    QTest::newRow("three lines in a band too low for them")
        << strip << with(strip, [](Label &l) { l.box.setHeight(12); });
    QTest::newRow("a box too narrow for the text")
        << strip << with(strip, [](Label &l) { l.box.setWidth(40); });
    QTest::newRow("tiny font of the lowest zoom")
        << speed << with(speed, [](Label &l) {
               l.pointSize = 1;
               l.box.setHeight(8);
           });
}

void TstStripPainting::paintsWhatDrawTextPaints()
{
    QFETCH(Label, before);
    QFETCH(Label, label);
    QStripLabelCache cache;
    if (!before.text.isEmpty())
        cached(cache, before);
    const QImage expected = direct(label);
    QVERIFY(expected != background()); // the label paints something
    QString where;
    QVERIFY2(samePicture(cached(cache, label), expected, &where), qPrintable(where));
    // Painted again from the picture.
    QVERIFY2(samePicture(cached(cache, label), expected, &where), qPrintable(where));
    // Whatever the label changes lies in its ink (what a band painted after
    // it must not touch for it to be painted after the band).
    QImage image = background();
    QPainter p(&image);
    prepare(p, label);
    QStripLabelCache::Placed placed;
    if (!cache.picture(&p, label.box, label.flags, label.text, &placed))
        return; // drawn directly: no picture, no ink
    const QImage plain = background();
    const QRect ink = p.transform().mapRect(placed.ink);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (expected.pixel(x, y) != plain.pixel(x, y) && !ink.contains(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 outside the ink").arg(x).arg(y)));
}

namespace {

// Pixels of every value a premultiplied picture can hold.
QImage noise(QImage::Format format, QSize size = QSize(97, 41))
{
    QImage image(size, format);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = random.generate();
            row[x] = format == QImage::Format_RGB32 ? (c | 0xff000000u) : qPremultiply(c);
        }
    }
    return image;
}

// See-through colours from nearly clear to opaque, in and across the edges.
const QVector<QPair<QRect, QColor>> &fills()
{
    static const QVector<QPair<QRect, QColor>> list = {
        {QRect(3, 2, 40, 20), QColor(20, 120, 220, 128)}, {QRect(-10, 10, 200, 7), QColor(250, 5, 90, 1)},
        {QRect(30, -5, 9, 80), QColor(0, 0, 0, 77)},      {QRect(50, 20, 60, 30), QColor(255, 255, 255, 254)},
        {QRect(10, 30, 20, 5), QColor(9, 200, 33, 255)},  {QRect(0, 0, 97, 41), QColor(128, 64, 32, 200)},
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

// colour + pixel * (255 - alpha) / 255 per channel, rounded to nearest.
QRgb blendedExactly(QRgb pixel, QRgb colour)
{
    QRgb out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int v = int((pixel >> shift) & 0xff) * (255 - qAlpha(colour));
        out |= QRgb(((colour >> shift) & 0xff) + qRound(v / 255.0)) << shift;
    }
    return out;
}

// The engine rounds a few halves down: a channel one level apart is the same.
bool nearTheEngine(const QImage &ours, const QImage &engine, QByteArray *why)
{
    if (ours.size() != engine.size()) {
        *why = "sizes differ";
        return false;
    }
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb a = ours.pixel(x, y), b = engine.pixel(x, y);
            for (int shift = 0; shift < 32; shift += 8)
                if (qAbs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 1) {
                    *why = QStringLiteral("pixel %1,%2: %3 straight, %4 through the engine")
                               .arg(x)
                               .arg(y)
                               .arg(a, 8, 16, QLatin1Char('0'))
                               .arg(b, 8, 16, QLatin1Char('0'))
                               .toLatin1();
                    return false;
                }
        }
    return true;
}

class FilledWidget : public QWidget
{
public:
    bool direct = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(0, 0, noise(QImage::Format_RGB32, size()));
        p.translate(-4, 3);
        QDirectRaster fill;
        direct = fill.begin(&p);
        for (const auto &f : fills()) {
            const QRgb colour = QStripBandStack::premultipliedOf(f.second, 1.0);
            if (direct)
                fill.fill(f.first, colour);
            else
                p.fillRect(f.first, QStripBandStack::colourOf(colour));
        }
    }
};

} // namespace

// Straight into the picture, the fill gives what the engine's fillRect
// gives (rounded to nearest), with the painter's translation and clip; a painter it
// cannot follow (a fraction of a pixel, a scale, a clip path, a picture
// that is not premultiplied) is left to the engine.
void TstStripPainting::translucentFillIsTheEnginesFill_data()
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

void TstStripPainting::translucentFillIsTheEnginesFill()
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
        QDirectRaster fill;
        QCOMPARE(fill.begin(&p), straight);
        for (const auto &f : fills()) {
            const QRgb colour = QStripBandStack::premultipliedOf(f.second, 1.0);
            if (straight)
                fill.fill(f.first, colour);
            else
                p.fillRect(f.first, QStripBandStack::colourOf(colour));
        }
    }
    {
        QPainter p(&engine);
        setUp(p, transform, clip);
        for (const auto &f : fills())
            p.fillRect(f.first, QStripBandStack::colourOf(QStripBandStack::premultipliedOf(f.second, 1.0)));
    }
    QByteArray why;
    QVERIFY2(nearTheEngine(ours, engine, &why), why.constData());
    // Every channel value under every alpha, and every width up to past a
    // block of the widest vector, so that the vector loop and the pixels
    // past it meet: rounded to nearest and near the engine's fill.
    QImage values(256, 1, QImage::Format_ARGB32_Premultiplied);
    for (int v = 0; v < 256; ++v)
        values.setPixel(v, 0, qRgba(v, 255 - v, (v * 7) & 255, 255));
    for (int a = 0; a < 256; ++a) {
        const QRgb colour = qPremultiply(qRgba(200, 90, 17, a));
        QImage row = values.copy();
        QImage filled = values.copy();
        QDirectRaster::blendRow(reinterpret_cast<QRgb *>(row.scanLine(0)), 256, colour);
        {
            QPainter p(&filled);
            p.fillRect(QRect(0, 0, 256, 1), QStripBandStack::colourOf(colour));
        }
        for (int v = 0; v < 256; ++v)
            if (row.pixel(v, 0) != blendedExactly(values.pixel(v, 0), colour))
                QFAIL(qPrintable(QStringLiteral("alpha %1, pixel %2").arg(a).arg(v)));
        QVERIFY2(nearTheEngine(row, filled, &why), why.constData());
    }
    for (int n = 0; n < 40; ++n) {
        QImage row = noise(QImage::Format_ARGB32_Premultiplied, QSize(n + 1, 1));
        const QImage before = row.copy();
        const QRgb colour = QStripBandStack::premultipliedOf(QColor(70, 140, 210, 100 + n), 1.0);
        QDirectRaster::blendRow(reinterpret_cast<QRgb *>(row.scanLine(0)), n, colour);
        for (int x = 0; x <= n; ++x)
            QCOMPARE(row.pixel(x, 0), x < n ? blendedExactly(before.pixel(x, 0), colour) : before.pixel(x, 0));
    }
}

// A widget paints on a picture it does not own, moved and clipped by the
// system: rendered at an offset with a region, grabbed, and shown from its
// window's backing store, the fill goes straight into it, stays inside
// the region and gives what the engine gives.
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
    FilledWidget widget;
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
    QByteArray why;
    QVERIFY2(nearTheEngine(ours, engine, &why), why.constData());
}

QTEST_MAIN(TstStripPainting)
#include "tst_strippainting.moc"
