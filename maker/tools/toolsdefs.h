#pragma once
// Types shared by the drawing-tool engine and its callers: the tool ids, the
// area-operation values, the result flags and the tool parameter block.

#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(TOOLS_LIBRARY)
#define TOOLS_EXPORT Q_DECL_EXPORT
#else
#define TOOLS_EXPORT Q_DECL_IMPORT
#endif

// Engine tool ids, the first member of the parameter block.
enum ToolsId {
    ToolsId_None = 0,
    ToolsId_SelectRect = 1,         // control-point set 1
    ToolsId_SelectFree = 2,         // control-point set 2
    ToolsId_Pen = 3,                // strokes stay pending until ToolsPenConfirm
    ToolsId_Line = 4,
    ToolsId_Rectangle = 5,
    ToolsId_Ellipse = 6,
    ToolsId_Circle = 7,
    ToolsId_Rhombus = 8,
    ToolsId_Curve = 9,              // cubic curve: press/drag the chord, then drag the two handles
    ToolsId_PickColor = 10,
    ToolsId_FillSelectedArea = 11,
    ToolsId_FillColor = 12,         // flood fill (4-connected), bounded by the plane's flood index when set
    ToolsId_Point = 13,             // records a cell, draws nothing
    ToolsId_Text = 14,
    ToolsId_SwitchColor = 15,
    ToolsId_ProfileAll = 16,
    ToolsId_ProfileTop = 17,
    ToolsId_ProfileBottom = 18,
    ToolsId_ProfileLeft = 19,
    ToolsId_ProfileRight = 20,
    ToolsId_Reserved21 = 21,
    ToolsId_ModifyRanks = 22,       // remembers the clicked rank for resize operation 6
    ToolsId_ModifyDocSize = 23,     // arrow keys raise a resize request in the parameter block
    ToolsId_SelectRows = 24,
    ToolsId_Reserved25 = 25,
    ToolsId_FillLine = 26,          // fills the run of equal pixels of a row; history of its own
    ToolsId_Reserved27 = 27,
    ToolsId_SelectEllipse = 28,     // control-point set 3
    ToolsId_SelectCircle = 29,      // control-point set 4
    ToolsId_SelectAreaColor = 30,   // the connected area of the clicked colour
    ToolsId_SelectAreasColor = 31,  // every pixel of the clicked colour
    ToolsId_FillUserPattern = 32,   // tiles the saved user pattern over the clicked area
    ToolsId_SelectionBitmap = 33    // a left press answers the current selection as a new bitmap
};

// Area operation of the parameter block (what a selection means), not the
// 0..18 codes of the edit menu. Per shape: select, invert (only the inside
// may change), protect (the inside may not change).
enum _TOOLSDATA_AREAOPERATION {
    TOOLS_AREA_NONE = 0,
    TOOLS_AREA_RECT = 1, TOOLS_AREA_RECT_INVERT = 2, TOOLS_AREA_RECT_PROTECT = 3,
    TOOLS_AREA_FREE = 4, TOOLS_AREA_FREE_INVERT = 5, TOOLS_AREA_FREE_PROTECT = 6,
    TOOLS_AREA_ELLIPSE = 7, TOOLS_AREA_ELLIPSE_INVERT = 8, TOOLS_AREA_ELLIPSE_PROTECT = 9,
    TOOLS_AREA_CIRCLE = 10, TOOLS_AREA_CIRCLE_INVERT = 11, TOOLS_AREA_CIRCLE_PROTECT = 12,
    TOOLS_AREA_COLOR = 13, TOOLS_AREA_COLOR_INVERT = 14, TOOLS_AREA_COLOR_PROTECT = 15,
    TOOLS_AREA_COLORS = 16, TOOLS_AREA_COLORS_INVERT = 17, TOOLS_AREA_COLORS_PROTECT = 18
};

// Bits of the result word that most calls write through their last argument.
enum ToolsResultFlag : quint32 {
    TOOLS_RES_REPAINT = 0x2,      // something visible changed
    TOOLS_RES_PLANE = 0x4,        // the engine's plane changed (see "Keeping planes in step" in tools.h)
    TOOLS_RES_RESETPARAM = 0x20,  // the caller re-initialises the tool parameters
    TOOLS_RES_MENUS = 0x40        // what the edit menu offers may have changed
};

// Mouse flag word (Windows mouse-key convention).
enum ToolsMouseFlag : quint32 {
    TOOLS_MK_LBUTTON = 0x1,
    TOOLS_MK_RBUTTON = 0x2,
    TOOLS_MK_SHIFT = 0x4,
    TOOLS_MK_CONTROL = 0x8
};

// Drop actions of ToolDrawOnLButtonDown and of the drag handlers.
enum ToolsDropAction { TOOLS_DROP_COPY = 0x1, TOOLS_DROP_MOVE = 0x2 };

// Style bits of a palette index (the colour button's flag word).
enum ToolsColorStyle : quint32 {
    TOOLS_STYLE_TRANSPARENT = 0x1,  // never carried by copy, paste, import or drag
    TOOLS_STYLE_PROTECTED = 0x2     // never overwritten by any tool or operation
};

// Resize operations of ToolsResizeDocument and of the resize request.
enum ToolsResizeOperation {
    TOOLS_RESIZE_PLAIN = 1,        // new size; stretched, or cut/extended keeping the bottom-right corner
    TOOLS_RESIZE_INSERT_BLANK = 5, // insert count blank rows at row
    TOOLS_RESIZE_INSERT_COPY = 6,  // insert count copies of the clicked rank at row
    TOOLS_RESIZE_DELETE = 7        // delete count rows from row
};

// Key codes the engine understands besides printable characters (Qt::Key values).
enum ToolsKey {
    TOOLS_KEY_ESCAPE = 0x01000000,
    TOOLS_KEY_BACKSPACE = 0x01000003,
    TOOLS_KEY_RETURN = 0x01000004,
    TOOLS_KEY_DELETE = 0x01000007,
    TOOLS_KEY_LEFT = 0x01000012,
    TOOLS_KEY_UP = 0x01000013,
    TOOLS_KEY_RIGHT = 0x01000014,
    TOOLS_KEY_DOWN = 0x01000015,
    TOOLS_KEY_REPEAT = 0x10000     // added by the view when the key repeats
};

// The tool parameter block, one per main window, shared by every document.
// Plain data: callers write the members marked "caller", the engine the ones
// marked "engine". Colour indexes are palette indexes, -1 for none.
struct _TOOL_PARAMETERS
{
    qint32 idTool;                   // caller: ToolsId
    qint32 areaOperation;            // caller: _TOOLSDATA_AREAOPERATION
    qint32 mouseX, mouseY;           // caller: cursor in view pixels
    quint32 flags;                   // caller: ToolsMouseFlag bits
    qint32 keyPressed;               // caller: key (ToolsKey, or a character code)
    qint32 fillMode;                 // caller: shapes 0 not filled, 1 filled with foreground, 2 with background
    qint32 frgndColorIndex[4];       // caller; engine after a colour pick (left)
    qint32 bkgndColorIndex[4];       // caller; engine after a colour pick (right)
    qint32 bkgndDefaultColorIndex[4];// caller: what removed or blank cells become
    qint32 floodColorIndex[4];       // caller: border colour of the fill tool per plane, -1 none
    qint32 thickness;                // caller: pen and shape outline, 1..99
    qint32 penEnd;                   // caller: 0 round, 1 square
    quint8 enableDrawPolyLine;       // caller: pen draws straight segments between presses
    quint8 showControlPoints;        // engine: 1 while the selection's control points should be shown
    quint8 floodMode;                // caller: 0 flood colours not shown, 1 shown
    quint8 resetSectors;             // caller sets 1; the engine drops its cached display at the next call
    qint32 rotationState;            // engine: 1 while the area is being turned by the mouse
    qint32 rotationAngle;            // caller/engine: hundredths of a degree, counter-clockwise, 0..35999
    quint8 resizeRequest;            // engine: 1 when a key asks for a new document size; caller clears it
    quint8 resizeRequestStretch;     // engine: the request's stretch flag
    quint8 resizeDocStretch;         // caller: stretch option of the drawing-size commands
    quint8 reserved0;
    qint32 resizeWidth;              // engine: requested width
    qint32 resizeHeight;             // engine: requested height
    qint32 resizeRow;                // engine: requested row
    qint32 resizeCount;              // engine: requested count
    qint32 resizeOperation;          // caller presets 1 before each key; engine: requested ToolsResizeOperation
    qint32 textFontSize;             // caller: text height in cells
    quint8 textBold, textItalic, textUnderline, reserved1;
    quint32 machineHash;             // engine: hashes of the last ToolsInitParameters with flag 1
    quint32 configHash;
    qint32 lastTool;                 // engine
    qint32 lastAreaOperation;        // engine
    quint8 reserved2[34];
    quint8 feedbackKind[4];          // engine: shading kind (2, 3, 5, 6, 8, 9, 11, 12 or 0), a 32-bit value at byte 194
    quint16 textFaceName[64];        // caller: font family, UTF-16, zero-terminated
    quint8 reserved3[58];
};

static_assert(offsetof(_TOOL_PARAMETERS, feedbackKind) == 194, "the view reads the feedback kind at byte 194");
static_assert(sizeof(_TOOL_PARAMETERS) == 384, "parameter block layout changed");

inline qint32 ToolsFeedbackKind(const _TOOL_PARAMETERS *p)
{
    qint32 v = 0;
    std::memcpy(&v, p->feedbackKind, sizeof v);
    return v;
}

inline void ToolsSetFeedbackKind(_TOOL_PARAMETERS *p, qint32 v)
{
    std::memcpy(p->feedbackKind, &v, sizeof v);
}
