#include <QtTest>

#include "winbitmap.h"

class TstWinBitmap : public QObject
{
    Q_OBJECT
private slots:
    void roundTripKeepsPixelsAndColours_data();
    void roundTripKeepsPixelsAndColours();
    void rowsAreStoredBottomUp();
    void getObjectReportsLayout();
    void refusesBadSizes();
};

void TstWinBitmap::roundTripKeepsPixelsAndColours_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("1x1") << 1 << 1;
    QTest::newRow("width 5 needs padding") << 5 << 3;
    QTest::newRow("width 8 no padding") << 8 << 2;
    QTest::newRow("tall") << 3 << 257;
}

void TstWinBitmap::roundTripKeepsPixelsAndColours()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QImage image(width, height, QImage::Format_Indexed8);
    QVector<QRgb> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, 255 - i, (i * 7) & 0xff);
    image.setColorTable(table);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, uint((x * 31 + y * 17) & 0xff));

    HBITMAP bmp = OrvDibFromImage(image);
    QVERIFY(bmp);
    QCOMPARE(bmp->stride % 4, 0);
    HBITMAP copy = OrvCloneDib(bmp);
    DeleteObject(bmp);
    const QImage back = OrvDibToImage(copy);
    DeleteObject(copy);
    QCOMPARE(back.size(), image.size());
    QCOMPARE(back.colorTable(), table);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            QCOMPARE(back.pixelIndex(x, y), image.pixelIndex(x, y));
}

void TstWinBitmap::rowsAreStoredBottomUp()
{
    HBITMAP bmp = OrvCreateDib(5, 3);
    OrvDibScanLine(bmp, 0)[0] = 7; // top row
    QCOMPARE(bmp->bits[2 * bmp->stride], uint8_t(7));
    const QByteArray topDown = OrvDibTopDownBits(bmp);
    QCOMPARE(topDown.size(), 8 * 3);
    QCOMPARE(uint8_t(topDown[0]), uint8_t(7));
    QVERIFY(!OrvDibScanLine(bmp, 3));
    QVERIFY(!OrvDibScanLine(bmp, -1));
    DeleteObject(bmp);
}

void TstWinBitmap::getObjectReportsLayout()
{
    HBITMAP bmp = OrvCreateDib(6, 4);
    BITMAP info;
    QCOMPARE(GetObjectW(bmp, sizeof info, &info), int(sizeof info));
    QCOMPARE(info.bmWidth, 6);
    QCOMPARE(info.bmHeight, 4);
    QCOMPARE(info.bmWidthBytes, 8);
    QCOMPARE(int(info.bmBitsPixel), 8);
    QCOMPARE(info.bmBits, static_cast<void *>(bmp->bits));
    QCOMPARE(GetObjectW(bmp, 4, &info), 0);
    QCOMPARE(GetObjectW(nullptr, sizeof info, &info), 0);
    QVERIFY(DeleteObject(bmp));
    QVERIFY(!DeleteObject(nullptr));
}

void TstWinBitmap::refusesBadSizes()
{
    QVERIFY(!OrvCreateDib(0, 5));
    QVERIFY(!OrvCreateDib(5, -1));
    QVERIFY(!OrvCreateDib(1 << 20, 1 << 20));
    QVERIFY(!OrvDibFromImage(QImage()));
}

QTEST_GUILESS_MAIN(TstWinBitmap)
#include "tst_winbitmap.moc"
