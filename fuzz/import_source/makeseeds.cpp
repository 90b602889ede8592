// Writes the seed corpus of import_source_fuzzer into the folder given:
// small pictures and drawings of every kind the import reads (BMP with a
// palette of 4 and 8 bits, 24-bit, RLE8, RLE4 and one-bit; JPEG baseline,
// progressive and grey; TPX, DIS and PAT drawings), each after the byte that
// picks its extension (0 bmp, 1 jpg, 2 tpx, 3 dis, 4 pat).

#include "QLumbra.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

bool write(const QString &path, char kind, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(QByteArray(1, kind) + bytes) == bytes.size() + 1;
}

QByteArray encoded(const QImage &image, const char *format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

void put16(QByteArray &b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

void put32(QByteArray &b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

// A run-length coded BMP (compression 1 RLE8, 2 RLE4) of the given colours
// and coded rows, bottom row first, as Qt writes none.
QByteArray rleBmp(int width, int height, int bits, const QVector<QRgb> &colours, const QByteArray &rle)
{
    const quint32 head = 14 + 40 + 4 * quint32(colours.size());
    QByteArray b("BM");
    put32(b, head + quint32(rle.size()));
    put32(b, 0);
    put32(b, head);
    put32(b, 40);
    put32(b, quint32(width));
    put32(b, quint32(height));
    put16(b, 1);
    put16(b, quint16(bits));
    put32(b, bits == 8 ? 1 : 2);
    put32(b, quint32(rle.size()));
    put32(b, 2835);
    put32(b, 2835);
    put32(b, quint32(colours.size()));
    put32(b, 0);
    for (QRgb c : colours)
        put32(b, c & 0xffffffu);
    return b + rle;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QImage indexed(7, 3, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 255, 255), qRgb(200, 20, 20), qRgb(20, 20, 200)});
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            indexed.setPixel(x, y, uint((x + y) % 3));
    QImage rgb(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            rgb.setPixel(x, y, qRgb(x * 40, y * 60, 128));
    QImage mono(9, 3, QImage::Format_Mono);
    mono.setColorTable({qRgb(250, 250, 240), qRgb(10, 40, 90)});
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 9; ++x)
            mono.setPixel(x, y, uint((x + 2 * y) % 3 == 0));
    // More than 16 colours: written with 8 bits a pixel, else with 4.
    QImage indexed8(5, 4, QImage::Format_Indexed8);
    QVector<QRgb> table;
    for (int i = 0; i < 20; ++i)
        table << qRgb(i * 12, 255 - i * 12, (i * 37) & 255);
    indexed8.setColorTable(table);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            indexed8.setPixel(x, y, uint(x + 5 * y));
    bool ok = write(out.filePath(QStringLiteral("indexed.bmp")), 0, encoded(indexed, "BMP"));
    ok &= write(out.filePath(QStringLiteral("indexed8.bmp")), 0, encoded(indexed8, "BMP"));
    ok &= write(out.filePath(QStringLiteral("rgb.bmp")), 0, encoded(rgb, "BMP"));
    ok &= write(out.filePath(QStringLiteral("mono.bmp")), 0, encoded(mono, "BMP"));
    // RLE8: a run, an absolute run of three, the end of a row; a row of
    // runs; a jump (delta) and the end of the picture.
    const QByteArray rle8("\x03\x01\x00\x03\x02\x00\x01\x00\x00\x00"
                          "\x04\x02\x02\x01\x00\x00"
                          "\x00\x02\x01\x00\x05\x00\x00\x00\x00\x01",
                          26);
    ok &= write(out.filePath(QStringLiteral("rle8.bmp")), 0,
                rleBmp(6, 3, 8, {qRgb(255, 255, 255), qRgb(200, 20, 20), qRgb(20, 20, 200)}, rle8));
    // RLE4: a run of two alternating colours, the end of a row; an absolute
    // run of four, a run of one, the end of the picture.
    const QByteArray rle4("\x05\x12\x00\x00\x00\x04\x21\x20\x01\x10\x00\x01", 12);
    ok &= write(out.filePath(QStringLiteral("rle4.bmp")), 0,
                rleBmp(5, 2, 4, {qRgb(255, 255, 255), qRgb(200, 20, 20), qRgb(20, 20, 200)}, rle4));
    ok &= write(out.filePath(QStringLiteral("photo.jpg")), 1, encoded(rgb, "JPG"));
    ok &= write(out.filePath(QStringLiteral("progressive.jpg")), 1, encoded(rgb, "JPG", true));
    ok &= write(out.filePath(QStringLiteral("grey.jpg")), 1,
                encoded(rgb.convertToFormat(QImage::Format_Grayscale8), "JPG"));

    QTemporaryDir temp;
    QLumbra drawing;
    QVector<QColor> colours{Qt::black, Qt::red, Qt::green, Qt::blue};
    QVector<QColor> *palettes[1] = {&colours};
    ok &= drawing.create(9, 4, palettes, 1, 1);
    uchar *bits = drawing.lockPlane(0);
    for (int i = 0; i < drawing.getSizeLine() * 4; ++i)
        bits[i] = uchar(i % 4);
    drawing.unLockPlane(0);
    const QString tpx = temp.filePath(QStringLiteral("d.tpx"));
    ok &= drawing.save(tpx, false);
    QFile f(tpx);
    ok &= f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    ok &= write(out.filePath(QStringLiteral("drawing.tpx")), 2, bytes);
    ok &= write(out.filePath(QStringLiteral("drawing.dis")), 3, bytes);
    ok &= write(out.filePath(QStringLiteral("drawing.pat")), 4, bytes);
    return ok ? 0 : 1;
}
