#pragma once
// Sources for the import tests, made the way the program and its users make
// them: a photograph saved as a JPEG by the toolkit, an 8-bit BMP, TPX
// drawings written by the image library, machine colour settings as the
// machine loader fills them; and small helpers to press a dialog's buttons.

#include "QLumbra.h"
#include "qmacsetting.h"

#include <QAbstractButton>
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QString>
#include <QVector>

#include <cstring>

namespace importtest {

// A small photograph: a sky gradient, a sun, a hill and some noise, so
// that it has thousands of colours as a real one does.
inline QImage photo(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(40, 90, 200));
    sky.setColorAt(1, QColor(200, 220, 250));
    p.fillRect(image.rect(), sky);
    QRadialGradient sun(width * 0.75, height * 0.25, height * 0.2);
    sun.setColorAt(0, QColor(255, 250, 200));
    sun.setColorAt(1, QColor(255, 160, 40, 0));
    p.fillRect(image.rect(), sun);
    QLinearGradient hill(0, height * 0.6, 0, height);
    hill.setColorAt(0, QColor(60, 150, 50));
    hill.setColorAt(1, QColor(20, 60, 20));
    p.setBrush(hill);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(-width * 0.3, height * 0.55, width * 1.6, height * 0.9));
    p.end();
    quint32 seed = 12345;
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int n = int(seed >> 28) - 8;
            const QRgb c = row[x];
            row[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
        }
    }
    return image;
}

// An 8-bit indexed picture of four colours in vertical bands, with a
// colour table of its own (not the fixed import table).
inline QImage bands(int width, int height, const QVector<QRgb> &colours)
{
    QImage image(width, height, QImage::Format_Indexed8);
    QVector<QRgb> table = colours;
    table.resize(256, qRgb(0, 0, 0));
    image.setColorTable(table);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.scanLine(y)[x] = uchar((x * int(colours.size())) / width);
    return image;
}

// Four quarters of unequal size in four colours, split at `split`: a
// picture upside down, mirrored or turned shows its colours elsewhere.
inline int quarterAt(QPoint cell, QPoint split)
{
    return (cell.y() >= split.y() ? 2 : 0) + (cell.x() >= split.x() ? 1 : 0);
}

inline QImage quarters(QSize size, QPoint split, const QVector<QRgb> &colours)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, colours[quarterAt(QPoint(x, y), split)]);
    return image;
}

// A TPX drawing of one plane as the image library writes it: rows of the
// palette indexes `indexAt(x, y)`, palette entry i = colours[i].
template <class IndexAt>
inline bool writeTpx(const QString &path, int width, int height, const QVector<QColor> &colours, IndexAt indexAt)
{
    QLumbra drawing;
    QVector<QColor> palette = colours;
    QVector<QColor> *palettes[1] = {&palette};
    if (!drawing.create(width, height, palettes, 1, 1))
        return false;
    uchar *bits = drawing.lockPlane(0);
    const int stride = drawing.getSizeLine();
    // Bottom row first.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bits[(height - 1 - y) * stride + x] = uchar(indexAt(x, y));
    drawing.unLockPlane(0);
    return drawing.save(path, false);
}

// A cylinder palette as the machine loader keeps it: entries 0..count-1,
// entry i of palette index i, colour colourOf(i), user colours as given.
template <class ColourOf>
inline QMacSetting settingWith(int count, const QVector<int> &userColours, ColourOf colourOf)
{
    QVector<QMacSetting::ColorEntry> entries;
    for (int i = 0; i < count; ++i) {
        QMacSetting::ColorEntry e;
        e.id = i;
        e.order = i;
        e.rgb = colourOf(i);
        e.user = userColours.contains(i);
        e.msg = QStringLiteral("Colore %1").arg(i);
        entries.append(e);
    }
    QMacSetting setting;
    setting.setPlaneColors(0, entries, 0);
    return setting;
}

// Colours far apart from each other for palette index i.
inline QRgb distinctColour(int i)
{
    return QColor::fromHsv((i * 47) % 360, 200, 100 + (i * 37) % 150).rgb();
}

// Presses a button of a dialog by its object name; the dialog's result.
inline int press(QDialog &dialog, const char *button)
{
    if (auto *b = dialog.findChild<QAbstractButton *>(QString::fromLatin1(button)))
        b->click();
    return dialog.result();
}

} // namespace importtest
