// The painting of the command strips: a band paints what drawRect with the
// widened pen paints; a label painted from its picture is the label
// drawText paints, also when the cache holds the label of another text,
// size, colour, box or place.

#include "drawingview/qstripband.h"
#include "drawingview/qstriplabelcache.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// One text call together with the painter state it depends on. A default Label has an empty text,
// which the label test takes as "nothing painted before".
struct Label
{
    QString text;
    int pointSize = 4;
    QColor colour = Qt::black;
    QRect box;
    int flags = Qt::AlignHCenter | Qt::AlignVCenter;
    QPointF translation; // the painter's, like the view's scroll
};

// Both sides of a comparison start from this same opaque colour, so any differing pixel comes from
// the painting under test.
QImage background()
{
    QImage image(320, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(128, 200, 90));
    return image;
}

// Font, pen and translation go on the painter for both ways of painting. The cache gets them only
// through the painter it is handed.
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

// The cache is the caller's and outlives the call, while image and painter are new each time. A
// second call therefore meets whatever the first one left in the cache.
QImage cached(QStripLabelCache &cache, const Label &l)
{
    QImage image = background();
    QPainter p(&image);
    prepare(p, l);
    cache.drawText(&p, l.box, l.flags, l.text);
    return image;
}

// The same picture, up to one level of a channel: the coverage of a glyph's
// edge rounds differently when it is blended in two steps.
bool samePicture(const QImage &a, const QImage &b, QString *where)
{
    // Sizes must agree before the loops, which read both images at the coordinates of the first.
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

// QTest::addColumn and QFETCH need Label as a metatype. The macro has to stand at global scope,
// after the complete type.
Q_DECLARE_METATYPE(Label)

class TstStripPainting : public QObject
{
    Q_OBJECT

private slots:
    void bandPaintsWhatDrawRectPaints_data();
    void bandPaintsWhatDrawRectPaints();
    void labelPaintsWhatDrawTextPaints_data();
    void labelPaintsWhatDrawTextPaints();
};

void TstStripPainting::bandPaintsWhatDrawRectPaints_data()
{
    QTest::addColumn<QRect>("band");
    QTest::addColumn<QColor>("outline");
    QTest::addColumn<qreal>("opacity");
    QTest::addColumn<QPointF>("translation");

    const QColor black(Qt::black), seeThrough(10, 200, 30, 128);
    QTest::newRow("a band of zoom 1") << QRect(0, 20, 300, 8) << black << 0.5 << QPointF(0, 0);
    // The translation brings the band's corner from 40,13 to 0,4 of the image.
    QTest::newRow("a band of zoom 8, scrolled") << QRect(40, 13, 280, 64) << black << 0.5 << QPointF(-40, -9);
    QTest::newRow("see-through outline, opaque") << QRect(3, 5, 20, 10) << seeThrough << 1.0 << QPointF(2, 1);
    // The outline's top and bottom lines are three pixels thick and lie three apart, so they just
    // meet and leave no row of plain fill.
    QTest::newRow("three pixels high") << QRect(5, 5, 30, 3) << black << 0.5 << QPointF(0, 0);
    // Here the two lines lie two apart and overlap by a row. Painted as separate see-through
    // rectangles, that row would be blended twice.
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
    // The translation and opacity are set on the painter before the branch, so the band code has
    // to respect them just as drawRect does.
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
    // Compared exactly, without the one-level tolerance that the labels get.
    QCOMPARE(paint(false), paint(true));
}

void TstStripPainting::labelPaintsWhatDrawTextPaints_data()
{
    QTest::addColumn<Label>("before"); // the label the cache already holds
    QTest::addColumn<Label>("label");

    const int centred = Qt::AlignHCenter | Qt::AlignVCenter;
    Label speed{QStringLiteral(" Vel 120"), 4, Qt::black, QRect(0, 10, 300, 24), centred, QPointF()};
    Label strip{QStringLiteral("Fine     200 < \nInizio   100 < \nMotM   CAD.1  "), 9, Qt::black,
                QRect(5, 5, 300, 100), centred, QPointF()};
    // Takes the label by value, so each row alters its own copy and speed and strip stay as they
    // are.
    auto with = [](Label l, auto change) {
        change(l);
        return l;
    };
    QTest::newRow("first paint") << Label{} << speed;
    QTest::newRow("the same label again") << speed << speed;
    QTest::newRow("another value") << speed << with(speed, [](Label &l) { l.text = QStringLiteral(" Vel 121"); });
    QTest::newRow("another zoom") << speed << with(speed, [](Label &l) { l.pointSize = 9; });
    QTest::newRow("another text colour") << speed << with(speed, [](Label &l) { l.colour = Qt::white; });
    // The centre of the box moves from 12 to 4.5 pixels below its top, so the same text lands
    // higher.
    QTest::newRow("a shorter band") << speed << with(speed, [](Label &l) { l.box.setHeight(9); });
    QTest::newRow("another alignment")
        << speed << with(speed, [](Label &l) { l.flags = Qt::AlignRight | Qt::AlignVCenter; });
    QTest::newRow("scrolled") << speed << with(speed, [](Label &l) { l.translation = QPointF(-7, 33); });
    QTest::newRow("half a pixel off")
        << speed << with(speed, [](Label &l) { l.translation = QPointF(0.5, 0.25); });
    QTest::newRow("three lines") << speed << strip;
    // Without Qt::TextDontClip, drawText cuts off what does not fit the box, and the cached label
    // must be cut alike.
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

void TstStripPainting::labelPaintsWhatDrawTextPaints()
{
    QFETCH(Label, before);
    QFETCH(Label, label);
    // A new cache for each row, so it holds at most the label painted as "before".
    QStripLabelCache cache;
    if (!before.text.isEmpty())
        cached(cache, before);
    const QImage expected = direct(label);
    // Without this check, two images with no text at all would pass as equal.
    QVERIFY(expected != background()); // the label paints something
    QString where;
    QVERIFY2(samePicture(cached(cache, label), expected, &where), qPrintable(where));
    // Painted again from the picture.
    QVERIFY2(samePicture(cached(cache, label), expected, &where), qPrintable(where));
}

// Creates the application object that painting text needs.
QTEST_MAIN(TstStripPainting)
#include "tst_strippainting.moc"
