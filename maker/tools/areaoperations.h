#pragma once
// What the engine does with areas of a plane: fills, the floating area,
// copy, paste, remove, mirror, transforms, patterns, imports and the colour
// switch. Each works on one document and keeps its undo.

#include "toolsdocument.h"

#include <QPoint>

class AreaOperations
{
public:
    // map[i]: the index of `to` for colour i of `from` (same index when the
    // colours agree, else the first equal colour, else the nearest).
    static void mapPalette(const QRgb *from, const QRgb *to, uint8_t map[256]);

    // Fills (answer: whether the plane changed).
    static bool floodFill(ToolsDocument &d, int p, QPoint at, uint8_t value);
    static bool fillLine(ToolsDocument &d, int p, QPoint at, uint8_t value);
    static bool fillSelection(ToolsDocument &d, int p, uint8_t value);
    static bool profile(ToolsDocument &d, int p, QPoint at, int tool, uint8_t value);
    static bool patternFill(ToolsDocument &d, int p, QPoint at, const StoredPicture &pattern, bool merge);
    // The 4-connected area of the colour at `at`, inside what may change.
    static Region colourArea(const ToolsDocument &d, int p, QPoint at);
    static Region colourEverywhere(const ToolsDocument &d, int p, QPoint at);

    // Floating area.
    static bool lift(ToolsDocument &d, int p, bool cut);
    static bool putDown(ToolsDocument &d);
    static void floatPicture(ToolsDocument &d, int p, const StoredPicture &pic, QPoint topLeft);
    // The cells `crop` of a bitmap float at the plane's first cell, their
    // colours mapped onto the plane's palette; with a shape, only its cells.
    static void floatBitmap(ToolsDocument &d, int p, HBITMAP bmp, const QRect &crop, const Region &shape);
    // The floating area as a picture with its plane's palette (invalid when none).
    static StoredPicture floatingPicture(const ToolsDocument &d);

    // Transforms of the selected rectangle.
    static bool startModify(ToolsDocument &d, int mode);
    static bool applyModify(ToolsDocument &d);

    // Edit commands.
    static int copy(ToolsDocument &d, quint32 *res);
    static int paste(ToolsDocument &d, int column, int row, quint32 *res);
    static HBITMAP remove(ToolsDocument &d, int p, quint32 *res);
    static int mirror(ToolsDocument &d, int direction, quint32 *res);
    static int selectFull(ToolsDocument &d, bool width, quint32 *res);
    static int savePattern(ToolsDocument &d, bool flag, quint32 *res);
    static int importArea(ToolsDocument &d, HBITMAP bmp, int count, int type, const int *xy);
    static HBITMAP selectionBitmap(ToolsDocument &d, int p);
    static HBITMAP switchApply(ToolsDocument &d, int p, quint32 *res);
    static StoredPicture pictureOf(HBITMAP bmp);
};
