#pragma once
// Undo and redo of one plane. A step keeps only what it touched: the bytes of
// a bounding rectangle (or, tighter, of the touched part of each of its rows),
// or one bit per cell for a one-colour fill, or the whole plane when its size
// changed. Undo and redo swap the kept state with
// the plane's, so a step costs its region once.

#include "winbitmap.h"

#include <QRect>
#include <cstdint>
#include <memory>
#include <vector>

class UndoStep
{
public:
    enum Tag { Normal = 0, FillLine = 1 };

    struct Part
    {
        enum Kind { Pixels, Spans, Bits, Plane } kind = Pixels;
        struct Span { int y, x1, x2; };
        QRect rect;
        std::vector<uint8_t> data;     // Pixels: rect bytes, row by row; Spans: the spans' bytes in order
        std::vector<Span> spans;       // Spans: cells x1..x2 of row y
        int wordsPerRow = 0;           // Bits: rows of the rect, words from column 0
        std::vector<uint64_t> bits;
        uint8_t before = 0, after = 0;
        HBITMAP plane = nullptr;       // Plane: the other state of the whole plane (owned)

        Part() = default;
        Part(const Part &) = delete;
        Part &operator=(const Part &) = delete;
        Part(Part &&other) noexcept;
        Part &operator=(Part &&other) noexcept;
        ~Part();
        size_t bytes() const;
    };

    // The current bytes of rect, to be kept before the plane changes there.
    static Part pixels(HBITMAP plane, const QRect &rect);
    static Part wholePlane(HBITMAP previous);  // takes over previous

    std::vector<Part> parts;
    int tag = Normal;
    int group = 0;     // resize steps of one resize share a group id

    void undo(HBITMAP &plane);
    void redo(HBITMAP &plane);
    size_t bytes() const;
};

class UndoStack
{
public:
    void push(UndoStep step);      // drops the redo steps
    // Adds the parts to the last step instead (several edits as one step).
    void appendToLast(UndoStep step);
    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    const UndoStep *top() const { return m_undo.empty() ? nullptr : &m_undo.back(); }
    const UndoStep *redoTop() const { return m_redo.empty() ? nullptr : &m_redo.back(); }
    bool containsGroup(int group) const;
    bool redoContainsGroup(int group) const;
    bool undo(HBITMAP &plane);
    bool redo(HBITMAP &plane);
    void clear();
    void clearRedo();
    size_t size() const { return m_undo.size(); }

    // Groups of the grouped steps dropped since the last call: on the undo
    // side (the cap, clear) and on the redo side (a new step, clearRedo).
    void takeDropped(std::vector<int> *undoSide, std::vector<int> *redoSide);
    // Drops the steps of these groups and every step beyond them: the older
    // ones on the undo side, the later ones on the redo side.
    void dropThrough(const std::vector<int> &undoSide, const std::vector<int> &redoSide);

private:
    void trim();
    std::vector<UndoStep> m_undo, m_redo;
    std::vector<int> m_droppedUndo, m_droppedRedo;
};
