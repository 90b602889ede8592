#pragma once
// A second process's side of a drag, for the drag tests: a drawing of 4 by 2
// cells whose two first cells (palette indexes 60 and 61) are lifted as an
// area by a press, a move and a release, then pressed again, so that the
// engine offers them to other processes as a drag.

#include "winbitmap.h"

namespace testsupport {

class OfferedArea
{
public:
    // The lifted cells' palette indexes, left to right.
    static constexpr int kFirstIndex = 60;
    static constexpr int kSecondIndex = 61;

    // `palette`: the drawing's 256 colours.
    explicit OfferedArea(const QRgb *palette);
    // Takes the drag back and frees the drawing.
    ~OfferedArea();

    OfferedArea(const OfferedArea &) = delete;
    OfferedArea &operator=(const OfferedArea &) = delete;

    // Whether the engine took the second press as the start of a drag.
    bool isOffered() const { return m_offered; }
    int doc() const { return m_doc; }

    // Returns once the standard input is closed: the test ends the drag so.
    static void waitForInputEnd();

private:
    HBITMAP m_plane = nullptr;
    int m_doc = 0;
    bool m_offered = false;
};

} // namespace testsupport
