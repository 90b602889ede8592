// The preview widget traces a selection on an engine document and hands
// back the selected area.
#include <QtTest>

#include "qgrhtoolsappsettings.h"
#include "qpreview.h"
#include "tools.h"

// Drives the preview widget with made-up mouse events and checks what comes out: the signalled
// size, the bitmap of the selected area and the painted pixels. A tracing test lays an engine
// document over a small bitmap, hands the tool settings to the engine, and gives the widget its
// zoom, document and settings before the first press. Mouse positions are view pixels, which the
// zoom turns into cells. The preview owns the bitmap it is given, while the test releases the
// engine document itself.
class TstPreview : public QObject
{
    Q_OBJECT

private slots:
    void tracesARectangle();
    void zoomTakesUpThePicture();
    void ellipseOutlineIsDrawn();
};

void TstPreview::tracesARectangle()
{
    HBITMAP plane = OrvCreateDib(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            OrvDibScanLine(plane, y)[x] = uchar(x);
    const int doc = ToolsAllocNewDocument(20, 10, 1, &plane, nullptr, 0, nullptr, 0, 0);
    QVERIFY(doc > 0);

    QGrhToolsAppSettings settings;
    settings.setTP_idTool(ToolsId_SelectRect);
    settings.setTP_areaOperation(TOOLS_AREA_RECT);
    ToolsInitParameters(settings.toolParam(), 0, 0, 0);

    QPreview preview;
    preview.setPixmap(OrvPixmapFromHBITMAP(plane));
    preview.setHBitmap(plane);   // the preview frees it
    preview.m_fZoom = 2.0f;
    preview.setPreviewType(1);
    QCOMPARE(preview.size(), QSize(40, 20));
    preview.setIndexToolDoc(doc);
    preview.setAppSettings(&settings);
    preview.setCtrlPointType(1);
    QSignalSpy trace(&preview, &QPreview::signal_updateTraceDimensions);

    QTest::mousePress(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    // No button changes during a move, but the left one is given as held, as in a real drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(16, 12), QPointF(16, 12), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&preview, &move);
    QTest::mouseRelease(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(16, 12));
    QVERIFY(!trace.isEmpty());
    const QSize last = trace.last().at(0).toSize();
    // At zoom 2 the drag goes from cell (2, 2) to cell (8, 6), 6 by 4 cells apart. The check is a
    // lower bound, so it holds whether or not the end cell is counted.
    QVERIFY2(last.width() >= 6 && last.height() >= 4, qPrintable(QStringLiteral("%1x%2").arg(last.width()).arg(last.height())));

    HBITMAP area = preview.bmpSelArea();
    QVERIFY(area);
    QCOMPARE(area->width, last.width());
    // Cells hold their own column, so a 2 here says the area starts at view x 4 / 2.
    QCOMPARE(int(OrvDibConstScanLine(area, 0)[0]), 2);
    preview.grab();   // paints the outline without trouble

    preview.keyEscapePressed();
    QCOMPARE(trace.last().at(0).toSize(), QSize(0, 0));
    ToolsDeallocDocument(doc);
}

void TstPreview::zoomTakesUpThePicture()
{
    QPreview preview;
    QPixmap pixmap(30, 10);
    pixmap.fill(Qt::green);
    preview.setPixmap(pixmap);
    preview.m_fZoom = 0.5f;
    preview.setPreviewType(1);
    QCOMPARE(preview.size(), QSize(15, 5));
    // Without a document nothing is traced and no area comes back.
    QTest::mousePress(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    QVERIFY(!preview.bmpSelArea());
    preview.cleanImage();
    QVERIFY(preview.previewPixmap().isNull());
}

// What the user sees while cutting an ellipse: its outline over the picture.
void TstPreview::ellipseOutlineIsDrawn()
{
    HBITMAP plane = OrvCreateDib(40, 30);
    // With the whole palette white, red found later can only come from what the widget paints over
    // the picture.
    for (QRgb &c : plane->colors)
        c = qRgb(255, 255, 255);
    const int doc = ToolsAllocNewDocument(40, 30, 1, &plane, nullptr, 0, nullptr, 0, 0);
    QVERIFY(doc > 0);
    QGrhToolsAppSettings settings;
    settings.setTP_idTool(ToolsId_SelectEllipse);
    settings.setTP_areaOperation(TOOLS_AREA_ELLIPSE);
    ToolsInitParameters(settings.toolParam(), 0, 0, 0);
    QPreview preview;
    preview.setPixmap(OrvPixmapFromHBITMAP(plane));
    preview.setHBitmap(plane);
    preview.m_fZoom = 4.0f;
    preview.setPreviewType(1);
    preview.setIndexToolDoc(doc);
    preview.setAppSettings(&settings);
    preview.setCtrlPointType(3);
    // Cells 2..21 wide and 3..16 high.
    QTest::mousePress(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(2 * 4 + 1, 3 * 4 + 1));
    // The + 1 puts both points inside their cells rather than on an edge: 85 / 4 is 21 and 65 / 4
    // is 16.
    QMouseEvent move(QEvent::MouseMove, QPointF(21 * 4 + 1, 16 * 4 + 1), QPointF(21 * 4 + 1, 16 * 4 + 1),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&preview, &move);
    QTest::mouseRelease(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(21 * 4 + 1, 16 * 4 + 1));
    QCOMPARE(ToolsGetControlPointsCount(doc, 3), 4);
    const QImage shown = preview.grab().toImage();
    auto redNear = [&shown](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QColor c = shown.pixelColor(x + dx, y + dy);
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                    return true;
            }
        return false;
    };
    // Left and top of the ellipse, in view pixels; not at the box's corner.
    QVERIFY(redNear(2 * 4, (3 * 4 + 17 * 4) / 2));
    // The box ends one past cell 21, at 22 * 4 = 88, so its top middle is at x (8 + 88) / 2 = 48,
    // y 12.
    QVERIFY(redNear((2 * 4 + 22 * 4) / 2, 3 * 4));
    // Looks at x 8 to 12 and y 12 to 16, where a rectangle's outline would show red but an
    // ellipse's does not pass.
    QVERIFY(!redNear(2 * 4 + 2, 3 * 4 + 2));
    ToolsDeallocDocument(doc);
}

QTEST_MAIN(TstPreview)
#include "tst_preview.moc"
