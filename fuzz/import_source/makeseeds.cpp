// Writes the seed corpus of import_source_fuzzer into the folder given:
// small pictures and drawings of every kind the import reads, each after
// the byte that picks its extension (0 bmp, 1 jpg, 2 tpx, 3 dis, 4 pat).

#include "QLumbra.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

namespace {

bool write(const QString &path, char kind, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(QByteArray(1, kind) + bytes) == bytes.size() + 1;
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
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
    bool ok = write(out.filePath(QStringLiteral("indexed.bmp")), 0, encoded(indexed, "BMP"));
    ok &= write(out.filePath(QStringLiteral("rgb.bmp")), 0, encoded(rgb, "BMP"));
    ok &= write(out.filePath(QStringLiteral("photo.jpg")), 1, encoded(rgb, "JPG"));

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
