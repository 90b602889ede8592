#pragma once
// The drawing-tool engine: free functions on an engine document id and a
// plane index. A document holds its own copy of the drawing planes 0..3 with
// their palettes, the tool state, the selection and floating area, the copy
// area, undo and redo per plane, colour styles and the view variables.
// Everything is called from the GUI thread.
//
// Coordinates: cells are (column, row), row 0 at the top. Mouse positions in
// the parameter block are view pixels; the cell under them is
// ((x + hScroll) / cellSize, (y + vScroll) / cellSize) with the view variables
// of the last ToolsInitViewVariables.
//
// Out parameters are pointers and may be null. Functions answering int use
// 0 for success and -1 for failure unless stated otherwise; an unknown
// document id is always a failure (null bitmap, -1, 0 counts).
//
// ---------------------------------------------------------------------------
// Bitmap ownership (holds for every function below)
//  - [new]      the answered bitmap is a new one; the caller owns it and frees
//               it once with DeleteObject (QProjectImage::setHBitmapPlane takes
//               it over; a caller that refuses it frees it).
//  - [borrowed] the answered bitmap stays the engine's; never freed by the
//               caller; valid until the next engine call on that document.
//  - [in place] the function changes the bitmap it is given and answers that
//               same handle; nothing to free.
//  - Any other bitmap handed in is only read and copied: the engine never
//    frees it and never keeps the handle (ToolsResizeDocument replaces the
//    entries of its array: it frees each old one and stores a [new] one).
//  - Buffers from ToolsAllocHBitmapBuffer and ToolsGetDIBitsPointer are freed
//    once with ToolsDeallocHBitmapBuffer.
//
// Keeping planes in step
//  The engine's planes are the authority while drawing. A call that changes a
//  plane and answers a bitmap hands the new plane over [new]. A call that
//  changes a plane without answering one (a shape finished on release, a line
//  fill, an undo of the line-fill history) sets TOOLS_RES_PLANE; the caller's
//  bitmap of that plane is brought up to date in place by the next
//  ToolDrawOnDrawTool, ToolsEndTool or ToolsSyncPlaneDIB that is given it.
//  QProjectImage::updateMatrixPixel should call ToolsSyncPlaneDIB first, and
//  setHBitmapPlane with a bitmap the engine did not answer should call
//  ToolsSyncPlaneDIB too, so that the engine adopts it.
// ---------------------------------------------------------------------------

#include "toolsdefs.h"
#include "winbitmap.h"

// ---- documents ------------------------------------------------------------

// New document of `planes` planes (1..7; planes 0..3 are drawn on) copied from
// planeBitmaps (entries may be null: such a plane is width x height of index 0
// with a grey palette). name: UTF-16 without terminator, may be null.
// histograms: null or planes x 256 counts, copied. The hashes tie the document
// to a machine configuration (flood colours, see ToolsInitParameters).
// Answers the id (> 0) or -1.
TOOLS_EXPORT int ToolsAllocNewDocument(int needles, int ranks, int planes, HBITMAP *planeBitmaps,
                                       const ushort *name, int nameLength, const quint32 *histograms,
                                       quint32 machineHash, quint32 configHash);
TOOLS_EXPORT void ToolsDeallocDocument(int doc);

// Resizes planes 0..3 (operation: ToolsResizeOperation; row and count for 5, 6
// and 7, rows counted from the top). New cells take the plane's background
// default index of the parameter block, else its background index (0 before
// any block was seen); fgIndexes is not read. Selection, floating area and
// pending tool drawing are dropped. planes: the caller's array of at least 4 bitmaps; each
// non-null entry 0..3 is freed and replaced by the resized plane [new].
// undoRedo: the planes were already brought to this size by an undo or redo:
// only the array is brought in step, nothing is recorded. endOfStep: false
// joins the next resize into the same undo step (a rank insert above and below
// the clicked rank is one step). temporary: not recorded in the undo history.
// Answers 0 on success; result gets 0x2 | 0x4 | 0x20 | 0x40.
TOOLS_EXPORT int ToolsResizeDocument(int doc, int width, int height, int row, int count, int operation,
                                     bool stretch, HBITMAP *planes, const int *fgIndexes, bool undoRedo,
                                     bool endOfStep, bool temporary, quint32 *result);
TOOLS_EXPORT int ToolsGetDocSize(int doc, int plane, int *width, int *height);
// [borrowed] the plane of the last view variables (plane 0 before any).
TOOLS_EXPORT HBITMAP ToolsGetCurrentPlaneDIB(int doc);
// [borrowed] the engine's plane.
TOOLS_EXPORT HBITMAP ToolsGetPlaneDIB(int doc, int plane);
// Brings bmp (the caller's bitmap of the plane) in step: when the engine
// changed the plane since the caller last got it, bmp is overwritten in place
// (same size) or the answer is 1 (different size: take ToolsGetPlaneDIB);
// when bmp is a bitmap the engine has not seen for this plane, or the one it
// handed out but changed by the caller since (or a new one at a freed one's
// address), the engine adopts its pixels and palette and forgets the plane's
// undo. Answers 0 in step, 1 see above, -1 failure.
TOOLS_EXPORT int ToolsSyncPlaneDIB(int doc, int plane, HBITMAP bmp);
// A writable copy of bmp's pixels, top row first, rows padded to 4 bytes
// (stride out). Freed with ToolsDeallocHBitmapBuffer.
TOOLS_EXPORT uchar *ToolsGetDIBitsPointer(int doc, HBITMAP bmp, int *stride);
// Writes such pixels back into bmp [in place] and into the engine's plane (not
// an undo step). Answers 0, or -1 when bmp does not have the plane's size.
TOOLS_EXPORT int ToolsSaveHBitmapPlane(int doc, int plane, HBITMAP bmp, const uchar *topDownBits);
// Some rows only: row rows[i] (from the top) of bmp [in place] takes the
// bytes at bits + i * stride, and the engine's plane then shows bmp's
// pixels, as after ToolsSaveHBitmapPlane with bmp's whole picture (not an
// undo step). Answers 0, or -1 when bmp does not have the plane's size or a
// row is outside it.
TOOLS_EXPORT int ToolsSaveHBitmapRows(int doc, int plane, HBITMAP bmp, const int *rows, int count,
                                      const uchar *bits, int stride);

// ---- BMP buffers for painting ----------------------------------------------
// A complete 8-bit BMP file image of bmp: 14-byte file header, 40-byte info
// header (width at byte 18, height at byte 22), 256 x 4 colour table (B, G, R,
// 0) from byte 54, rows from byte 1078, bottom row first, padded to 4 bytes.
TOOLS_EXPORT uchar *ToolsAllocHBitmapBuffer(int doc, HBITMAP bmp, int *size);
// Rewrites the whole buffer from bmp; -1 when bmp does not fit the buffer.
TOOLS_EXPORT int ToolsRefreshHBitmap(int doc, HBITMAP bmp, uchar *buffer, int *size);
TOOLS_EXPORT void ToolsDeallocHBitmapBuffer(uchar *buffer);

// ---- bitmap helpers ----------------------------------------------------------
// [new] from 256 colours (0xAARRGGBB) and pixels with rows padded to 4 bytes,
// top row first unless bottomUp.
TOOLS_EXPORT HBITMAP ToolsCreateDib256(int width, int height, const quint32 *colours, const uchar *pixels,
                                       bool bottomUp);
TOOLS_EXPORT HBITMAP ToolsCloneDib(HBITMAP bmp);  // [new]
// First row in memory of bmp's palette indexes, with rows, bytes used per row
// (the width) and the distance between rows.
TOOLS_EXPORT uchar *ToolsGetObject(HBITMAP bmp, int *rows, int *bytesPerRow, int *rowStride);
// rgb[i] = colour of index i (0xRRGGBB), counts[i] = pixels of index i, for
// i < entries (at most 256). Answers the number of indexes used, -1 failure.
TOOLS_EXPORT int ToolGetHBmpHistogram(HBITMAP bmp, quint32 *rgb, quint32 *counts, int entries);
// [new] bmp with at most `colours` colours (1..256), indexes 0..colours-1;
// null on failure.
TOOLS_EXPORT HBITMAP ToolColorReduction(HBITMAP bmp, int colours);
// [new] The same for a true-colour picture, the one picture that crosses
// without an 8-bit bitmap: brought onto 256 colours first, close colours
// would merge before the reduction sees them. Alpha is not read. Null on
// failure and beyond 2^32 - 1 pixels; a caller bounds the size it keeps.
TOOLS_EXPORT HBITMAP ToolColorReduction(const QImage &picture, int colours);
// [in place] colour table replaced by rgb (256 entries).
TOOLS_EXPORT HBITMAP ToolChangeColorTable(HBITMAP bmp, const quint32 *rgb);
// [in place] the 4-connected area of the colour at (x, y) becomes the palette
// entry nearest to white.
TOOLS_EXPORT HBITMAP ToolDrawFillWhiteHBITMAP(HBITMAP bmp, int doc, int x, int y);

// ---- parameters and view ----------------------------------------------------
// Sane defaults: tool 1, area operation 1, thickness 1, round pen, no fill,
// foreground 1, background 0, background default and flood -1, text 10 cells.
TOOLS_EXPORT void ToolsDefaultParameters(_TOOL_PARAMETERS *p);
// Re-reads the block: clamps values, derives the feedback kind, ends the
// per-tool state of the block when the tool changed. With flag 1 the flood
// colours of the block are taken by every document of those hashes.
TOOLS_EXPORT void ToolsInitParameters(_TOOL_PARAMETERS *p, quint32 machineHash, quint32 configHash, int flag);
TOOLS_EXPORT void ToolsInitViewVariables(int doc, int plane, int cellSize, int hScroll, int vScroll,
                                         uchar gridShown);
TOOLS_EXPORT void ToolsSetBlinkFlag(int doc, bool phase);
// The phase last set by ToolsSetBlinkFlag (false for an unknown document):
// the selection outline moves with it.
TOOLS_EXPORT bool ToolsGetBlinkFlag(int doc);
TOOLS_EXPORT void ToolsSetTextVertically(int doc, bool vertical);

// ---- events (plane = the plane of the last view variables) ---------------
// Left press. [new] bitmap: the plane, when the press finished something that
// was pending (a shape, a floating area, a text). dropActions: TOOLS_DROP_*
// allowed when the press lies in the selection of a selection tool; dragFlag
// 1 then; copyFlag 1 when the floating area was made by this press (the
// source drops it after a drop elsewhere). With tool 33 the answer is the
// current selection as a [new] bitmap and nothing changes.
TOOLS_EXPORT HBITMAP ToolDrawOnLButtonDown(int doc, _TOOL_PARAMETERS *p, quint32 *result = nullptr,
                                           int *dropActions = nullptr, int *copyFlag = nullptr,
                                           int *dragFlag = nullptr, int *spare = nullptr);
TOOLS_EXPORT HBITMAP ToolDrawOnRButtonDown(int doc, _TOOL_PARAMETERS *p, quint32 *result = nullptr);  // [new]
TOOLS_EXPORT int ToolDrawOnMouseMove(int doc, _TOOL_PARAMETERS *p, quint32 *result = nullptr);
TOOLS_EXPORT int ToolDrawOnLButtonUp(int doc, _TOOL_PARAMETERS *p, quint32 *result = nullptr);
TOOLS_EXPORT int ToolDrawOnRButtonUp(int doc, _TOOL_PARAMETERS *p, quint32 *result = nullptr);
// [new] the plane with whatever was pending finished.
TOOLS_EXPORT HBITMAP ToolDrawOnLButtonDblClk(int doc, _TOOL_PARAMETERS *p, quint32 *result = nullptr);
TOOLS_EXPORT HBITMAP ToolDrawOnRButtonDblClk(int doc, _TOOL_PARAMETERS *p, quint32 *result = nullptr);
// Key in p->keyPressed. planes: the caller's plane bitmaps (at least 4, read
// only; a pending change is written into the entry of the current plane).
// [new] bitmap: the plane when the key finished something (Return).
TOOLS_EXPORT HBITMAP ToolDrawOnKeyDown(int doc, _TOOL_PARAMETERS *p, HBITMAP *planes, const int *fgIndexes,
                                       quint32 *result = nullptr);
// Preview of the selection turned by p->rotationAngle; Return applies it.
TOOLS_EXPORT int ToolDrawOnRotate(int doc, _TOOL_PARAMETERS *p, quint32 *result = nullptr);
// [new] fills the area under the mouse position with the user pattern.
TOOLS_EXPORT HBITMAP ToolDrawOnFillWithPattern(int doc, _TOOL_PARAMETERS *p, quint32 *result, bool last);
// The bitmap to show for plane (the caller's bitmap of the current plane): the
// plane with the pending tool drawing, [borrowed]; or `plane` itself when
// nothing is pending. Brings `plane` in step first (see above).
TOOLS_EXPORT HBITMAP ToolDrawOnDrawTool(int doc, _TOOL_PARAMETERS *p, HBITMAP plane);
// [new] the plane with the pending pen strokes drawn; null when none.
TOOLS_EXPORT HBITMAP ToolsPenConfirm(int doc, int plane, quint32 *result = nullptr);
// Ends the current tool on the plane: pending strokes, a curve and a text are
// written into `current` [in place] (and the engine's plane; 0x4); a transform
// not applied is dropped. A floating area stays (see the two calls below).
// `current` may be null: the caller's bitmap then follows as said above.
TOOLS_EXPORT int ToolsEndTool(int doc, HBITMAP current, int plane, quint32 *result = nullptr);
TOOLS_EXPORT int ToolsEndRectArea(int doc, int plane, quint32 *result = nullptr);
TOOLS_EXPORT int ToolsEndFreeArea(int doc, quint32 *result = nullptr);
// Drops the floating area and any transform; the selection and the copy area stay.
TOOLS_EXPORT void ToolsResetCopyArea(int doc, _TOOL_PARAMETERS *p);
// Escape: drops the floating area, or else the transform, or else the selection.
TOOLS_EXPORT void ToolsEscapeCopyArea(int doc, _TOOL_PARAMETERS *p);
TOOLS_EXPORT int ToolsGetModifyAreaDstPlaneDibSize(int doc);
// Index under p's mouse position, -1 outside the plane.
TOOLS_EXPORT int ToolsGetPixelColor(int doc, int plane, const _TOOL_PARAMETERS *p, int *index);
// Flood (border) index per plane 0..3; -1 when none is set (unset planes 0).
TOOLS_EXPORT int ToolsGetFlooIndexPlanes(int doc, uchar indexes[4]);
TOOLS_EXPORT void ToolsRestoreColorAreaProfile(int doc, HBITMAP bmp);

// ---- painting feedback ---------------------------------------------------
// Viewport pixel of the centre of a cell (the caller adds the scroll values).
TOOLS_EXPORT int ToolsDocToView(int doc, int column, int row, int *x, int *y);
// 0 while the text tool shows a caret: its two end points in viewport pixels
// and the text angle in degrees.
TOOLS_EXPORT int ToolsGetCaret(int doc, int *x1, int *y1, int *x2, int *y2, int *angle);
TOOLS_EXPORT int ToolsGetCtrlPointBaseRect(int doc, int *top, int *left, int *bottom, int *right);
TOOLS_EXPORT int ToolsGetStartModifyArea(int doc, int *left, int *top, int *right, int *bottom);
TOOLS_EXPORT int ToolsGetSizeTraslate(int doc, int *dx, int *dy);
// Control-point sets: 1 rectangle (8 points clockwise from the top-left
// corner: corners and edge middles, inclusive cells), 2 free-hand (the
// outline), 3 ellipse (4 corners top-left, top-right, bottom-left,
// bottom-right; right and bottom exclusive), 4 circle (centre, top-left,
// bottom-right exclusive), 0 the current shape's own points.
TOOLS_EXPORT int ToolsGetControlPointsCount(int doc, int set);
TOOLS_EXPORT int ToolsGetControlPointsAt(int doc, int set, int i, int *x, int *y);
// Box of a circle (set 4 or the circle shape of set 0), right and bottom exclusive.
TOOLS_EXPORT int ToolsGetCircleBounds(int doc, int set, int *x1, int *y1, int *x2, int *y2);
// Index of the control point being dragged, -1 none.
TOOLS_EXPORT int ToolsGetCurrentControlPoint(int doc, int set);
// Moves the selection (not the pixels) so that the box of its cells on the
// plane, the bitmap tool 33 hands out, starts at cell (0, 0): the control
// points then address the cells of that bitmap, as ToolsImportArea takes
// them. dx, dy: the move. -1 without a selection.
TOOLS_EXPORT int ToolsSelectionToOrigin(int doc, int *dx, int *dy);

// ---- area operations ------------------------------------------------------
// key: the parameter block's area operation. Copy: the floating area, or else
// the selection, into the copy area; a selection is also lifted as floating
// area (moving it leaves the background behind). -1 with neither.
TOOLS_EXPORT int ToolsCopyArea(int key, int doc, quint32 *result = nullptr);
// The copy area as floating area with its top-left cell at (column, row).
TOOLS_EXPORT int ToolsPasteArea(int key, int doc, int column, int row, quint32 *result = nullptr);
TOOLS_EXPORT int ToolsGetCopyAreaSrcPlane(int doc, int *plane);
TOOLS_EXPORT int ToolsEnablePasteArea(int doc, int plane);
// [new] the plane with the selection set to the background default index.
TOOLS_EXPORT HBITMAP ToolsRemoveArea(int key, int doc, int plane, quint32 *result = nullptr);
// bmp (read only; the caller still frees it) as floating area at the top-left
// cell of the current plane, colours mapped onto the plane's palette by RGB.
// type 1..4 with count points (x, y pairs in bmp's cells) cuts the shape
// (rectangle, polygon, ellipse, circle as in the control-point sets).
TOOLS_EXPORT int ToolsImportArea(HBITMAP bmp, int doc, int count, int type, const int *xy);
// map[i]: the index of the plane palette `to` that ToolsImportArea gives
// the cells of colour i of a bitmap whose colour table is `from` (256
// colours each).
TOOLS_EXPORT void ToolsImportColorMap(const quint32 *from, const quint32 *to, uchar *map);
// bmp (read only) becomes the user pattern: the engine keeps one, which
// ToolDrawOnFillWithPattern and the user-pattern fill tool (32) fill with.
TOOLS_EXPORT void ToolsId_PixmapToClipboard(HBITMAP bmp, int doc);
// Mirror the selection or floating area: direction 0 left-right, 1 top-bottom.
TOOLS_EXPORT int ToolsWORKINGAREA_OnMirrorPath(int doc, int key, int direction, quint32 *result = nullptr);
// Transforms driven by the mouse while on (flag true); Return or a double
// click applies, Escape drops, flag false ends the mode.
TOOLS_EXPORT int ToolsWORKINGAREA_OnAreaRotate(int doc, bool flag, quint32 *result = nullptr);
TOOLS_EXPORT int ToolsWORKINGAREA_OnHorzRoll(int doc, bool flag, quint32 *result = nullptr);
TOOLS_EXPORT int ToolsWORKINGAREA_OnVertRoll(int doc, bool flag, quint32 *result = nullptr);
TOOLS_EXPORT int ToolsWORKINGAREA_OnFullRoll(int doc, bool flag, quint32 *result = nullptr);
TOOLS_EXPORT int ToolsWORKINGAREA_OnDragTrace(int doc, bool flag, quint32 *result = nullptr);
TOOLS_EXPORT int ToolsWORKINGAREA_OnDragFill(int doc, bool flag, quint32 *result = nullptr);
TOOLS_EXPORT int ToolsWORKINGAREA_OnAreaStretch(int doc, bool flag, quint32 *result = nullptr);
// flag true: the selection's pixels become the user pattern.
TOOLS_EXPORT int ToolsWORKINGAREA_OnSavePattern(int doc, bool flag, quint32 *result = nullptr);
TOOLS_EXPORT int ToolsWORKINGAREA_OnSelectFullWidth(int doc, _TOOL_PARAMETERS *p, quint32 *result = nullptr);
TOOLS_EXPORT int ToolsWORKINGAREA_OnSelectFullHeight(int doc, _TOOL_PARAMETERS *p, quint32 *result = nullptr);
// Drops the floating area (the plane keeps its pixels).
TOOLS_EXPORT void ToolsWORKINGAREA_Clear(int doc);
TOOLS_EXPORT int ToolsWORKINGAREA_PtInArea(int doc, const _TOOL_PARAMETERS *p);
// [borrowed] the floating area's pixels (its bounding box), null when none.
TOOLS_EXPORT HBITMAP ToolsWORKINGAREA_GetPlaneDib(int doc, int plane);
// Bytes of the floating area's pixels, 0 when none.
TOOLS_EXPORT int ToolsWORKINGAREA_GetPlaneDibSize(int doc);
// Bytes of the source of a transform in progress, 0 when none.
TOOLS_EXPORT int ToolsWORKINGAREA_GetModifyAreaSrcPlaneDibSize(int doc);
TOOLS_EXPORT int ToolsWORKINGAREA_HasBeenMoved(int doc);
// The area operation of a selection made from a colour (13 or 16), else 0.
TOOLS_EXPORT int ToolsWORKINGAREA_GetAreaMode(int doc);
TOOLS_EXPORT bool ToolsWORKINGAREA_HasSavedUserPattern(int doc);

// ---- undo and redo (per document and plane) ----------------------------------
// [new] the plane after undoing one step; may have another size (then the
// other planes follow with their own calls: each goes back to the same size).
// A floating area, transform, curve or text in progress is dropped first.
// Null when there is nothing to undo. result: 0x2 | 0x40 (the caller stores
// the plane itself).
TOOLS_EXPORT HBITMAP ToolsUndoEngine_Undo(int doc, int plane, quint32 *result = nullptr);
TOOLS_EXPORT HBITMAP ToolsUndoEngine_Redo(int doc, int plane, quint32 *result = nullptr);
// Pending pen strokes: 1 when one was taken back (redone), 0 when none, -1 failure.
TOOLS_EXPORT int ToolsPenUndo(int doc, int plane, quint32 *result = nullptr);
TOOLS_EXPORT int ToolsPenRedo(int doc, int plane, quint32 *result = nullptr);
// Line-fill history: 1 when one was undone (redone), 0 when none, -1 failure.
TOOLS_EXPORT int ToolsFillLineUndo(int doc, int plane, quint32 *result = nullptr);
TOOLS_EXPORT int ToolsFillLineRedo(int doc, int plane, quint32 *result = nullptr);
TOOLS_EXPORT int ToolsDrawCanUndo(int doc, int plane);
TOOLS_EXPORT int ToolsDrawCanRedo(int doc, int plane);
TOOLS_EXPORT void ToolsResetUndo(int doc);
TOOLS_EXPORT void ToolsDenialRedo(int doc);

// ---- drag and drop of the floating area ---------------------------------------
// on 1: the document's floating area is being dragged (also offered to other
// processes of this user through a small file of the engine's own).
TOOLS_EXPORT void ToolsEnableDragOn(int doc, int on);
// 0 when the engine takes part; actions TOOLS_DROP_* allowed.
TOOLS_EXPORT int ToolsOnDragEnter(int doc, _TOOL_PARAMETERS *p, quint32 *result, int *actions);
TOOLS_EXPORT int ToolsOnDragOver(int doc, _TOOL_PARAMETERS *p, quint32 *result, int *actions);
TOOLS_EXPORT int ToolsOnDragLeave(int doc, quint32 *result);
// -1 refused; otherwise the dragged area is this document's floating area at
// the mouse position (commit it as any floating area).
TOOLS_EXPORT int ToolsOnDrop(int doc, _TOOL_PARAMETERS *p, quint32 *result);
// The picture of the document's dragged area in the drag-file layout, to send
// along with a drag to another process: answers its byte count (0 without a
// drag of this document) and copies at most `size` bytes into `buffer`.
TOOLS_EXPORT int ToolsGetDragPicture(int doc, char *buffer, int size);
// A picture that came along with a drag from another process, taken in place
// of the drag file for the enter, over and drop calls that follow; it must be
// of `document` and `plane` (the drag's own description). Null bytes forget
// it. Answers -1 (and forgets) for bytes that are no such picture.
TOOLS_EXPORT int ToolsOfferDragPicture(const char *bytes, int size, int document, int plane);

// ---- colours -----------------------------------------------------------------
// style = (style & ~removed) | added; see ToolsColorStyle.
TOOLS_EXPORT int ToolsUpdateColorStyle(int doc, int plane, uchar index, quint32 removedBits, quint32 addedBits);
TOOLS_EXPORT quint32 ToolsGetColorStyle(int doc, int plane, uchar index);
TOOLS_EXPORT int ToolsUpdateColorDescription(int doc, int plane, uchar index, const ushort *utf16, int length);
TOOLS_EXPORT int ToolsUpdateColorPosition(int doc, int plane, uchar index, int order, int row, int column,
                                          int cellSize);
TOOLS_EXPORT int ToolsUpdateColorBar(int doc, int plane);
// histograms: 7 x 256 counts (planes 0..6), copied.
TOOLS_EXPORT int ToolsUpdateHistogram(int doc, const quint32 *histograms);
// Records from -> to for the plane; -1 when `from` is protected or an index is 255.
TOOLS_EXPORT int ToolsSwitchColor(int doc, int plane, uchar fromIndex, uchar toIndex, quint32 result);
// The recorded target of index, the index itself when none.
TOOLS_EXPORT int ToolsSwitchColorFind(int doc, int plane, uchar index);
// [new] the plane with every recorded association applied (inside the
// selection for the invert operations, outside for the protect ones, else
// everywhere); the associations are then forgotten. Null when none applies.
TOOLS_EXPORT HBITMAP ToolsSwitchColorApply(int doc, int plane, quint32 result);
