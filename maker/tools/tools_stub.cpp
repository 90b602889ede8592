// Placeholder bodies; replaced by the engine.
#include "tools.h"

// Answers -1 whatever is passed, so no positive document id is handed out here. The arguments are
// not read: planeBitmaps, name and histograms may be null and stay the caller's.
int ToolsAllocNewDocument(int needles, int ranks, int planes, HBITMAP *planeBitmaps, const ushort *name, int nameLength, const quint32 *histograms, quint32 machineHash, quint32 configHash)
{
    return -1;
}

void ToolsDeallocDocument(int doc)
{
    
}

// The entries of planes are neither freed nor replaced, so the caller still owns the bitmaps it
// put there. result is not written either: its bits mean something only if the caller set the
// variable before the call.
int ToolsResizeDocument(int doc, int width, int height, int row, int count, int operation, bool stretch, HBITMAP *planes, const int *fgIndexes, bool undoRedo, bool endOfStep, bool temporary, quint32 *result)
{
    return -1;
}

// width and height keep their old values on -1, so the answer has to be checked before they are
// used.
int ToolsGetDocSize(int doc, int plane, int *width, int *height)
{
    return -1;
}

HBITMAP ToolsGetCurrentPlaneDIB(int doc)
{
    return nullptr;
}

HBITMAP ToolsGetPlaneDIB(int doc, int plane)
{
    return nullptr;
}

// The answer is -1 and not 1, so a caller that tests for 1 does not go on to fetch a plane with
// ToolsGetPlaneDIB, which answers null here.
int ToolsSyncPlaneDIB(int doc, int plane, HBITMAP bmp)
{
    return -1;
}

// Null comes back with stride unwritten; test the pointer before computing a row address from
// stride.
uchar *ToolsGetDIBitsPointer(int doc, HBITMAP bmp, int *stride)
{
    return nullptr;
}

int ToolsSaveHBitmapPlane(int doc, int plane, HBITMAP bmp, const uchar *topDownBits)
{
    return -1;
}

uchar *ToolsAllocHBitmapBuffer(int doc, HBITMAP bmp, int *size)
{
    return nullptr;
}

int ToolsRefreshHBitmap(int doc, HBITMAP bmp, uchar *buffer, int *size)
{
    return -1;
}

// Ignores its argument, null included. Null is also what ToolsAllocHBitmapBuffer and
// ToolsGetDIBitsPointer answer in this file, so there is no buffer to free.
void ToolsDeallocHBitmapBuffer(uchar *buffer)
{
    
}

HBITMAP ToolsCreateDib256(int width, int height, const quint32 *colours, const uchar *pixels, bool bottomUp)
{
    return nullptr;
}

HBITMAP ToolsCloneDib(HBITMAP bmp)
{
    return nullptr;
}

uchar *ToolsGetObject(HBITMAP bmp, int *rows, int *bytesPerRow, int *rowStride)
{
    return nullptr;
}

int ToolGetHBmpHistogram(HBITMAP bmp, quint32 *rgb, quint32 *counts, int entries)
{
    return -1;
}

HBITMAP ToolColorReduction(HBITMAP bmp, int colours)
{
    return nullptr;
}

// On null, bmp is unchanged and still the caller's. Assigning the answer straight over the only
// copy of the handle would lose the bitmap, so keep the old handle until the answer is tested.
HBITMAP ToolChangeColorTable(HBITMAP bmp, const quint32 *rgb)
{
    return nullptr;
}

HBITMAP ToolDrawFillWhiteHBITMAP(HBITMAP bmp, int doc, int x, int y)
{
    return nullptr;
}

// Writes nothing to p: a block that was uninitialised before the call still is afterwards.
void ToolsDefaultParameters(_TOOL_PARAMETERS *p)
{
    
}

void ToolsInitParameters(_TOOL_PARAMETERS *p, quint32 machineHash, quint32 configHash, int flag)
{
    
}

void ToolsInitViewVariables(int doc, int plane, int cellSize, int hScroll, int vScroll, uchar gridShown)
{
    
}

void ToolsSetBlinkFlag(int doc, bool phase)
{
    
}

void ToolsSetTextVertically(int doc, bool vertical)
{
    
}

// The default arguments stand only in the declaration in tools.h, since C++ does not allow them to
// be repeated in this definition. None of the out parameters is written, so dragFlag and copyFlag
// keep what the caller put in.
HBITMAP ToolDrawOnLButtonDown(int doc, _TOOL_PARAMETERS *p, quint32 *result, int *dropActions, int *copyFlag, int *dragFlag, int *spare)
{
    return nullptr;
}

HBITMAP ToolDrawOnRButtonDown(int doc, _TOOL_PARAMETERS *p, quint32 *result)
{
    return nullptr;
}

int ToolDrawOnMouseMove(int doc, _TOOL_PARAMETERS *p, quint32 *result)
{
    return -1;
}

int ToolDrawOnLButtonUp(int doc, _TOOL_PARAMETERS *p, quint32 *result)
{
    return -1;
}

int ToolDrawOnRButtonUp(int doc, _TOOL_PARAMETERS *p, quint32 *result)
{
    return -1;
}

HBITMAP ToolDrawOnLButtonDblClk(int doc, _TOOL_PARAMETERS *p, quint32 *result)
{
    return nullptr;
}

HBITMAP ToolDrawOnRButtonDblClk(int doc, _TOOL_PARAMETERS *p, quint32 *result)
{
    return nullptr;
}

HBITMAP ToolDrawOnKeyDown(int doc, _TOOL_PARAMETERS *p, HBITMAP *planes, const int *fgIndexes, quint32 *result)
{
    return nullptr;
}

int ToolDrawOnRotate(int doc, _TOOL_PARAMETERS *p, quint32 *result)
{
    return -1;
}

HBITMAP ToolDrawOnFillWithPattern(int doc, _TOOL_PARAMETERS *p, quint32 *result, bool last)
{
    return nullptr;
}

// Answers null and not the bitmap passed as plane, so painting code has to fall back on its own
// bitmap.
HBITMAP ToolDrawOnDrawTool(int doc, _TOOL_PARAMETERS *p, HBITMAP plane)
{
    return nullptr;
}

HBITMAP ToolsPenConfirm(int doc, int plane, quint32 *result)
{
    return nullptr;
}

int ToolsEndTool(int doc, HBITMAP current, int plane, quint32 *result)
{
    return -1;
}

int ToolsEndRectArea(int doc, int plane, quint32 *result)
{
    return -1;
}

int ToolsEndFreeArea(int doc, quint32 *result)
{
    return -1;
}

void ToolsResetCopyArea(int doc, _TOOL_PARAMETERS *p)
{
    
}

void ToolsEscapeCopyArea(int doc, _TOOL_PARAMETERS *p)
{
    
}

int ToolsGetModifyAreaDstPlaneDibSize(int doc)
{
    return -1;
}

int ToolsGetPixelColor(int doc, int plane, const _TOOL_PARAMETERS *p, int *index)
{
    return -1;
}

// indexes[4] as a parameter is a plain pointer: the compiler does not enforce the four entries,
// and sizeof would give the size of a pointer. The entries are left as they were.
int ToolsGetFlooIndexPlanes(int doc, uchar indexes[4])
{
    return -1;
}

void ToolsRestoreColorAreaProfile(int doc, HBITMAP bmp)
{
    
}

int ToolsDocToView(int doc, int column, int row, int *x, int *y)
{
    return -1;
}

int ToolsGetCaret(int doc, int *x1, int *y1, int *x2, int *y2, int *angle)
{
    return -1;
}

// The order here is top, left, bottom, right, while ToolsGetStartModifyArea takes left, top,
// right, bottom. They are int pointers in both, so the compiler does not notice a mix-up.
int ToolsGetCtrlPointBaseRect(int doc, int *top, int *left, int *bottom, int *right)
{
    return -1;
}

int ToolsGetStartModifyArea(int doc, int *left, int *top, int *right, int *bottom)
{
    return -1;
}

int ToolsGetSizeTraslate(int doc, int *dx, int *dy)
{
    return -1;
}

// With an int index, a loop running while i < count makes no pass for -1. Converted to unsigned,
// -1 becomes a huge count.
int ToolsGetControlPointsCount(int doc, int set)
{
    return -1;
}

int ToolsGetControlPointsAt(int doc, int set, int i, int *x, int *y)
{
    return -1;
}

int ToolsGetCircleBounds(int doc, int set, int *x1, int *y1, int *x2, int *y2)
{
    return -1;
}

int ToolsGetCurrentControlPoint(int doc, int set)
{
    return -1;
}

// key comes before doc here, as in ToolsPasteArea and ToolsRemoveArea, but after it in
// ToolsWORKINGAREA_OnMirrorPath. Both are int, so swapped arguments still compile.
int ToolsCopyArea(int key, int doc, quint32 *result)
{
    return -1;
}

int ToolsPasteArea(int key, int doc, int column, int row, quint32 *result)
{
    return -1;
}

int ToolsGetCopyAreaSrcPlane(int doc, int *plane)
{
    return -1;
}

int ToolsEnablePasteArea(int doc, int plane)
{
    return -1;
}

HBITMAP ToolsRemoveArea(int key, int doc, int plane, quint32 *result)
{
    return nullptr;
}

int ToolsImportArea(HBITMAP bmp, int doc, int count, int type, const int *xy)
{
    return -1;
}

void ToolsId_PixmapToClipboard(HBITMAP bmp, int doc)
{
    
}

int ToolsWORKINGAREA_OnMirrorPath(int doc, int key, int direction, quint32 *result)
{
    return -1;
}

int ToolsWORKINGAREA_OnAreaRotate(int doc, bool flag, quint32 *result)
{
    return -1;
}

int ToolsWORKINGAREA_OnHorzRoll(int doc, bool flag, quint32 *result)
{
    return -1;
}

int ToolsWORKINGAREA_OnVertRoll(int doc, bool flag, quint32 *result)
{
    return -1;
}

int ToolsWORKINGAREA_OnFullRoll(int doc, bool flag, quint32 *result)
{
    return -1;
}

int ToolsWORKINGAREA_OnDragTrace(int doc, bool flag, quint32 *result)
{
    return -1;
}

int ToolsWORKINGAREA_OnDragFill(int doc, bool flag, quint32 *result)
{
    return -1;
}

int ToolsWORKINGAREA_OnAreaStretch(int doc, bool flag, quint32 *result)
{
    return -1;
}

int ToolsWORKINGAREA_OnSavePattern(int doc, bool flag, quint32 *result)
{
    return -1;
}

int ToolsWORKINGAREA_OnSelectFullWidth(int doc, _TOOL_PARAMETERS *p, quint32 *result)
{
    return -1;
}

int ToolsWORKINGAREA_OnSelectFullHeight(int doc, _TOOL_PARAMETERS *p, quint32 *result)
{
    return -1;
}

void ToolsWORKINGAREA_Clear(int doc)
{
    
}

int ToolsWORKINGAREA_PtInArea(int doc, const _TOOL_PARAMETERS *p)
{
    return -1;
}

HBITMAP ToolsWORKINGAREA_GetPlaneDib(int doc, int plane)
{
    return nullptr;
}

int ToolsWORKINGAREA_GetPlaneDibSize(int doc)
{
    return -1;
}

int ToolsWORKINGAREA_GetModifyAreaSrcPlaneDibSize(int doc)
{
    return -1;
}

int ToolsWORKINGAREA_HasBeenMoved(int doc)
{
    return -1;
}

int ToolsWORKINGAREA_GetAreaMode(int doc)
{
    return -1;
}

bool ToolsWORKINGAREA_HasSavedUserPattern(int doc)
{
    return false;
}

// Null also stands for an empty history, so the answer alone does not tell a failure from nothing
// to undo.
HBITMAP ToolsUndoEngine_Undo(int doc, int plane, quint32 *result)
{
    return nullptr;
}

HBITMAP ToolsUndoEngine_Redo(int doc, int plane, quint32 *result)
{
    return nullptr;
}

// Compare the answer with 1: -1 is non-zero too, and a bare truth test would take it for a stroke
// taken back.
int ToolsPenUndo(int doc, int plane, quint32 *result)
{
    return -1;
}

int ToolsPenRedo(int doc, int plane, quint32 *result)
{
    return -1;
}

int ToolsFillLineUndo(int doc, int plane, quint32 *result)
{
    return -1;
}

int ToolsFillLineRedo(int doc, int plane, quint32 *result)
{
    return -1;
}

// -1 counts as true in a bare test; compare with a number before enabling a command.
int ToolsDrawCanUndo(int doc, int plane)
{
    return -1;
}

int ToolsDrawCanRedo(int doc, int plane)
{
    return -1;
}

void ToolsResetUndo(int doc)
{
    
}

void ToolsDenialRedo(int doc)
{
    
}

void ToolsEnableDragOn(int doc, int on)
{
    
}

int ToolsOnDragEnter(int doc, _TOOL_PARAMETERS *p, quint32 *result, int *actions)
{
    return -1;
}

int ToolsOnDragOver(int doc, _TOOL_PARAMETERS *p, quint32 *result, int *actions)
{
    return -1;
}

int ToolsOnDragLeave(int doc, quint32 *result)
{
    return -1;
}

// -1 is the refusal, and p is left unchanged.
int ToolsOnDrop(int doc, _TOOL_PARAMETERS *p, quint32 *result)
{
    return -1;
}

int ToolsUpdateColorStyle(int doc, int plane, uchar index, quint32 removedBits, quint32 addedBits)
{
    return -1;
}

// The unsigned answer has no room for -1, so 0 is used, which looks the same as a colour without
// style bits.
quint32 ToolsGetColorStyle(int doc, int plane, uchar index)
{
    return 0;
}

int ToolsUpdateColorDescription(int doc, int plane, uchar index, const ushort *utf16, int length)
{
    return -1;
}

int ToolsUpdateColorPosition(int doc, int plane, uchar index, int order, int row, int column, int cellSize)
{
    return -1;
}

int ToolsUpdateColorBar(int doc, int plane)
{
    return -1;
}

int ToolsUpdateHistogram(int doc, const quint32 *histograms)
{
    return -1;
}

// result is passed by value here and in ToolsSwitchColorApply, unlike the pointers elsewhere, so
// nothing can come back through it.
int ToolsSwitchColor(int doc, int plane, uchar fromIndex, uchar toIndex, quint32 result)
{
    return -1;
}

// Check for -1 before narrowing to uchar: -1 would become 255, which looks like a palette index.
int ToolsSwitchColorFind(int doc, int plane, uchar index)
{
    return -1;
}

HBITMAP ToolsSwitchColorApply(int doc, int plane, quint32 result)
{
    return nullptr;
}
