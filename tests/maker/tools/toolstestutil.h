/*
 * Turns planes into rows of text and back, and wraps one engine document so that a test reads as a
 * list of mouse and key actions. A mouse or key action writes its input into the parameter block P
 * and calls the engine; a bitmap returned by a press, a key or an undo goes to store(), which puts
 * it into planes[] and deletes the one it replaces. Content can be read three ways: rows() brings
 * the caller's plane in step first, engineRows() reads the engine's own plane, and shown()
 * includes an area that is still floating.
 */
#pragma once
// A small engine document driven as the drawing view drives it: one cell per
// pixel, no scrolling, the parameter block, and the caller's own plane
// bitmaps that take over what the engine hands back.
// Planes are compared as text rows: '.' index 0, '#' index 1, '2'..'9' the
// indexes 2..9, 'a'..'z' the indexes 10..35.

#include "tools.h"

#include <QPoint>
#include <QStringList>
#include <QTest>

// Inverse of charIndex for 0 to 35: 12 gives 'a' + 2, which is 'c'. Indexes from 36 on share '?',
// so two of them look the same in a comparison.
inline char cellChar(int v)
{
    if (v == 0)
        return '.';
    if (v == 1)
        return '#';
    if (v < 10)
        return char('0' + v);
    if (v < 36)
        return char('a' + v - 10);
    return '?';
}

// Undoes cellChar: 'c' gives 99 - 97 + 10 = 12. A character outside the alphabet, '0' and '1'
// included, counts as index 0.
inline int charIndex(QChar c)
{
    const char ch = c.toLatin1();
    if (ch == '.')
        return 0;
    if (ch == '#')
        return 1;
    if (ch >= '2' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'z')
        return ch - 'a' + 10;
    return 0;
}

inline QStringList dibRows(HBITMAP b)
{
    QStringList out;
    // A null bitmap gives an empty list, so the comparison fails instead of the test crashing.
    if (!b)
        return out;
    for (int y = 0; y < b->height; ++y) {
        QString r;
        const uint8_t *row = OrvDibConstScanLine(b, y);
        for (int x = 0; x < b->width; ++x)
            r += QLatin1Char(cellChar(row[x]));
        out << r;
    }
    return out;
}

inline QStringList blank(int w, int h)
{
    return QStringList(QList<QString>(h, QString(w, QLatin1Char('.'))));
}

struct Engine
{
    int doc = -1;
    // Plane the helpers act on when their plane argument is left at -1.
    int current = 0;
    _TOOL_PARAMETERS P;
    // Owned by this struct; slots from planeCount on stay null, which the destructor allows for.
    HBITMAP planes[4] = {};
    quint32 res = 0;
    int dropActions = 0, copyFlag = 0, dragFlag = 0;

    Engine(int w, int h, int planeCount = 4)
    {
        QRgb table[256];
        // Red equals the index, so no two entries match: index 5 is (5, 250, 35). The colour
        // matching in the import tests relies on this.
        for (int i = 0; i < 256; ++i)
            table[i] = qRgb(i, 255 - i, (i * 7) & 255);
        table[0] = qRgb(255, 255, 255);
        for (int p = 0; p < planeCount && p < 4; ++p)
            planes[p] = OrvCreateDib(w, h, table);
        doc = ToolsAllocNewDocument(w, h, planeCount, planes, nullptr, 0, nullptr, 0, 0);
        ToolsDefaultParameters(&P);
        ToolsInitParameters(&P, 0, 0, 0);
        view(0);
    }
    ~Engine()
    {
        ToolsDeallocDocument(doc);
        for (HBITMAP b : planes)
            if (b)
                DeleteObject(b);
    }
    // A copy would delete the same bitmaps and release the same document twice.
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    void view(int plane)
    {
        current = plane;
        ToolsInitViewVariables(doc, plane, 1, 0, 0, 0);
    }
    void tool(int id, int area = -1)
    {
        P.idTool = id;
        if (area >= 0)
            P.areaOperation = area;
        ToolsInitParameters(&P, 0, 0, 0);
    }
    void colours(int fg, int bg)
    {
        P.frgndColorIndex[current] = fg;
        P.bkgndColorIndex[current] = bg;
    }
    void at(QPoint c)
    {
        P.mouseX = c.x();
        P.mouseY = c.y();
    }
    // The caller takes a returned plane over, as QProjectImage::setHBitmapPlane does.
    void store(HBITMAP b, int plane = -1)
    {
        if (!b)
            return;
        const int p = plane < 0 ? current : plane;
        // The old bitmap is deleted here, so b must not be the one already in the slot.
        if (planes[p])
            DeleteObject(planes[p]);
        planes[p] = b;
    }
    // The result already belongs to planes[]: callers may test it but must not delete it. The
    // outputs are cleared first so that what a test reads stems from this press.
    HBITMAP press(QPoint c, bool right = false, quint32 flags = 0)
    {
        at(c);
        P.flags = (right ? TOOLS_MK_RBUTTON : TOOLS_MK_LBUTTON) | flags;
        res = 0;
        dropActions = copyFlag = dragFlag = 0;
        int spare = -1;
        HBITMAP b = right ? ToolDrawOnRButtonDown(doc, &P, &res)
                          : ToolDrawOnLButtonDown(doc, &P, &res, &dropActions, &copyFlag, &dragFlag, &spare);
        store(b);
        return b;
    }
    // Does not clear res first, unlike press and release, so flags of the press may still be in
    // it.
    void move(QPoint c, bool right = false, quint32 flags = 0)
    {
        at(c);
        P.flags = (right ? TOOLS_MK_RBUTTON : TOOLS_MK_LBUTTON) | flags;
        ToolDrawOnMouseMove(doc, &P, &res);
    }
    void release(QPoint c, bool right = false)
    {
        at(c);
        res = 0;
        if (right)
            ToolDrawOnRButtonUp(doc, &P, &res);
        else
            ToolDrawOnLButtonUp(doc, &P, &res);
    }
    void drag(QPoint a, QPoint b, bool right = false, quint32 flags = 0)
    {
        press(a, right, flags);
        // Passes through the halfway cell, rounded toward zero: (1, 1) to (4, 3) goes by (2, 2).
        move(QPoint((a.x() + b.x()) / 2, (a.y() + b.y()) / 2), right, flags);
        move(b, right, flags);
        release(b, right);
    }
    void click(QPoint c, bool right = false)
    {
        press(c, right);
        release(c, right);
    }
    HBITMAP key(int k)
    {
        P.keyPressed = k;
        res = 0;
        HBITMAP b = ToolDrawOnKeyDown(doc, &P, planes, P.frgndColorIndex, &res);
        store(b);
        return b;
    }
    HBITMAP doubleClick(QPoint c)
    {
        at(c);
        res = 0;
        HBITMAP b = ToolDrawOnLButtonDblClk(doc, &P, &res);
        store(b);
        return b;
    }
    void endTool(int plane = -1)
    {
        const int p = plane < 0 ? current : plane;
        res = 0;
        ToolsEndTool(doc, planes[p], p, &res);
    }
    void escape()
    {
        endTool();
        ToolsEscapeCopyArea(doc, &P);
    }
    HBITMAP confirmPen()
    {
        res = 0;
        HBITMAP b = ToolsPenConfirm(doc, current, &res);
        store(b);
        return b;
    }
    bool undo(int plane = -1)
    {
        const int p = plane < 0 ? current : plane;
        HBITMAP b = ToolsUndoEngine_Undo(doc, p, &res);
        store(b, p);
        return b != nullptr;
    }
    bool redo(int plane = -1)
    {
        const int p = plane < 0 ? current : plane;
        HBITMAP b = ToolsUndoEngine_Redo(doc, p, &res);
        store(b, p);
        return b != nullptr;
    }
    // Content as the caller holds it after bringing its bitmap in step.
    QStringList rows(int plane = -1)
    {
        const int p = plane < 0 ? current : plane;
        // On 1 the engine's plane is cloned, as planes[] needs a bitmap of its own that store()
        // may delete later.
        if (ToolsSyncPlaneDIB(doc, p, planes[p]) == 1)
            store(OrvCloneDib(ToolsGetPlaneDIB(doc, p)), p);
        return dibRows(planes[p]);
    }
    QStringList engineRows(int plane = -1)
    {
        return dibRows(ToolsGetPlaneDIB(doc, plane < 0 ? current : plane));
    }
    // What the view would show.
    QStringList shown()
    {
        return dibRows(ToolDrawOnDrawTool(doc, &P, planes[current]));
    }
    void setRows(const QStringList &rowsIn, int plane = -1)
    {
        const int p = plane < 0 ? current : plane;
        // The edit starts from a clone, so cells not covered by the given rows keep their index.
        HBITMAP b = OrvCloneDib(planes[p]);
        for (int y = 0; y < rowsIn.size() && y < b->height; ++y)
            for (int x = 0; x < rowsIn[y].size() && x < b->width; ++x)
                OrvDibScanLine(b, y)[x] = uint8_t(charIndex(rowsIn[y][x]));
        store(b, p);
        QCOMPARE(ToolsSyncPlaneDIB(doc, p, planes[p]), 0);
    }
    void protect(int index, int plane = -1)
    {
        ToolsUpdateColorStyle(doc, plane < 0 ? current : plane, uchar(index), 0, TOOLS_STYLE_PROTECTED);
    }
    void transparent(int index, int plane = -1)
    {
        ToolsUpdateColorStyle(doc, plane < 0 ? current : plane, uchar(index), 0, TOOLS_STYLE_TRANSPARENT);
    }
    void selectRect(QPoint a, QPoint b)
    {
        tool(ToolsId_SelectRect, TOOLS_AREA_RECT);
        drag(a, b);
    }
};
