#pragma once
// The fixed 256-colour table a true-colour picture is brought onto before the
// drawing engine sees it, and that conversion.
//
// The table: entry i (10 <= i <= 245, and 0) is red 32 * (i mod 8), green
// 32 * ((i div 8) mod 8), blue 64 * (i div 64); entries 1..9 and 246..255
// hold the twenty static colours of the Windows system palette.
//
// The conversion picks for every pixel the same entry as
// QImage::convertToFormat(Format_Indexed8, colorTable()): the smallest sum of
// the channel differences, the lowest entry among equals. The toolkit
// searches the whole table for every new colour (about a second for a
// 2048 x 1536 photograph); here the answer comes from a table of every
// colour, filled one 8 x 8 x 8 block of colours at a time when a picture
// first meets it, from the few entries that can be nearest inside that block.

#include <QImage>
#include <QRgb>
#include <QVector>

class QImportPalette
{
public:
    // The 256 colours, opaque (0xffRRGGBB).
    static const QVector<QRgb> &colorTable();
    // The entry the toolkit's conversion picks for a colour (alpha is
    // ignored: every entry is opaque, so it weighs the same for all).
    static int nearest(QRgb colour);
    // The picture on the fixed table as Format_Indexed8; a null picture stays
    // null. An indexed picture is converted too (pixel by pixel): callers
    // that keep an indexed picture's own colours do not call this.
    static QImage toFixedTable(const QImage &picture);
    // A picture as Format_Indexed8 with a 256-entry table and exactly its
    // own colours: an indexed one as it is, any other when it has at most
    // 256 colours; null for one of more (which no table of 256 keeps).
    static QImage toIndexed(const QImage &picture);
    // The toolkit's own conversion, for comparison (slow).
    static QImage toFixedTableByToolkit(const QImage &picture);
};
