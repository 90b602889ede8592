#pragma once
// One row of cells stretched (or shrunk) to another width by the nearest
// cell below: cell x of `to` takes source cell x * from / to. A plane's
// stretch runs the same pair of widths over thousands of rows, so the plan
// is made once.

#include <cstdint>
#include <vector>

class RowStretch
{
public:
    RowStretch(int from, int to);

    int from() const { return m_from; }
    int to() const { return m_to; }
    // The source cell of cell x.
    int sourceCell(int x) const { return m_xs[size_t(x)]; }

    // dst[0 .. to) from src[0 .. from); nothing else is read or written.
    void apply(const uint8_t *src, uint8_t *dst) const;
    // The same, one cell at a time (what the fast path must equal).
    void applyPlain(const uint8_t *src, uint8_t *dst) const;
    // Whether apply() uses the processor's byte shuffles.
    static bool wide();

private:
    int m_from = 0;
    int m_to = 0;
    std::vector<int> m_xs;
    // Cells in pieces of 16: the piece's 32 source cells start at
    // m_pieceBase[k] and m_pieceMask holds its 16 picks among them (the
    // shuffle masks of the first and of the second 16); a piece whose picks
    // span more than 32 cells has base -1 and is done cell by cell.
    std::vector<int> m_pieceBase;
    std::vector<uint8_t> m_pieceMask;
};
