#pragma once
// Paints the command grid's visible rows from pictures of single cells.
//
// A cell's picture (its background, its icon, its right and bottom grid
// lines) depends only on the device, the content code, the highlight, the
// cell's size and the grid's look, and a grid holds few of them: a column
// shows a handful of codes whatever the rows. So each picture is painted
// once (through the delegate, as the cell would be painted in its row) and
// the rows are put together by copying the pictures into a frame the size
// of the viewport, which the view draws in one call.
//
// The frame remembers which picture each of its cells holds, so a paint
// copies only the cells that differ from what the frame shows: after a
// scroll the columns that hold the same command on most steps, and the
// cells that happen to match, stay as they are; a repaint copies nothing.
// A frame is kept per row height, so a zoom step and back finds its frame.
// No two rows need to repeat for a scroll or a zoom to be cheap.

#include <QBrush>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRgb>
#include <QVector>

class QCommandItemDelegate;
class QMacDeviceInfo;
class QPainter;

class QCommandGridPainter
{
public:
    struct Column
    {
        int x = 0, width = 0;
        const QMacDeviceInfo *device = nullptr;
        int logical = 0; // the column's index in the grid (its content code's place)
        bool operator==(const Column &o) const
        {
            return x == o.x && width == o.width && device == o.device && logical == o.logical;
        }
    };
    // What the grid looks like apart from its rows: any change of it is a
    // new layout.
    struct Layout
    {
        int width = -1; // of the viewport
        int height = -1;
        int right = 0;      // where the last column ends
        int highlight = -2; // the highlighted column's logical index
        bool smallIcons = false, grid = false;
        QRgb gridColour = 0;
        QBrush base;
        QVector<Column> columns; // the shown ones, left to right
        bool operator==(const Layout &o) const
        {
            return width == o.width && height == o.height && right == o.right && highlight == o.highlight
                   && smallIcons == o.smallIcons && grid == o.grid && gridColour == o.gridColour && base == o.base
                   && columns == o.columns;
        }
    };
    // One visible row: where it stands, its content codes by logical column,
    // whether it is the selected step.
    struct Row
    {
        int top = 0, height = 0;
        const QVector<quint32> *content = nullptr;
        bool selected = false;
    };

    explicit QCommandGridPainter(qint64 maxPictureBytes = 16 * 1024 * 1024);

    // The delegate paints the cells' pictures; a new one (the grid's init)
    // drops every picture.
    void setDelegate(const QCommandItemDelegate *delegate);
    void setLayout(const Layout &layout);
    const Layout &layout() const { return m_layout; }
    // Paints `area` of the viewport: the rows given (those the area meets,
    // top to bottom), the base below them.
    void paint(QPainter *painter, const QRect &area, const QVector<Row> &rows);
    // Forgets every frame (what they show is no longer known).
    void dropFrames() { m_frames.clear(); }

    // For tests and benchmarks: the cell pictures kept, and the cells the
    // last paint copied.
    int pictureCount() const { return int(m_pictures.size()); }
    int copiedCells() const { return m_copiedCells; }

private:
    struct CellKey
    {
        const QMacDeviceInfo *device = nullptr; // null: a piece without a cell (the bottom line alone)
        quint32 code = 0;
        qint64 icon = 0; // the icon's cache key: a device made anew where an old one was has other icons
        int width = 0, height = 0;
        bool highlighted = false;
        bool operator==(const CellKey &o) const
        {
            return device == o.device && code == o.code && icon == o.icon && width == o.width && height == o.height
                   && highlighted == o.highlighted;
        }
    };
    friend size_t qHash(const CellKey &key, size_t seed) noexcept;
    struct Picture
    {
        QImage image; // null: no picture (the cell is painted in its row)
        const uchar *bits = nullptr;
        qsizetype stride = 0;
        // Per line, the first line of the picture with the same pixels: a
        // cell is mostly its background, above and below its icon.
        QVector<int> sameLines;
        const int *same = nullptr;
    };
    static void findSameLines(Picture &picture);
    // A row the frame shows: its place, whether it is selected, and its
    // codes by shown column (codes[first], codes[first + 1], ...). A cell's
    // picture follows from its column, code and highlight at the frame's
    // layout and row height, so equal codes mean equal pixels.
    struct Slot
    {
        int top = 0, height = 0;
        bool selected = false;
        int first = 0;
    };
    struct Frame
    {
        QImage image;
        QVector<Slot> shownRows; // by top
        QVector<quint32> codes;
        int baseFrom = -1; // the base is painted from this line down (-1: not known)
        quint64 lastUse = 0;
    };

    // The picture of a cell of a shown column at this layout (a column past
    // the last shown one: the piece left of the first column).
    const Picture &cellPicture(int shownColumn, quint32 code, bool highlighted, int height);
    QImage makeCellPicture(const CellKey &key, bool *spills) const;
    // Whether the cells can be painted from pictures at all.
    bool picturesHold() const;
    QImage::Format frameFormat() const;
    Frame &frameFor(int rowHeight);
    // Puts a row into the frame, copying only the cells that differ from
    // what the frame shows there (`shown`, null: nothing is known); appends
    // the row's codes to `codes`. False when the row was painted in place
    // (its look is not known by pictures).
    bool composeRow(QImage &frame, const Row &row, const Slot *shown, const quint32 *shownCodes,
                    QVector<quint32> &codes);
    // The row painted cell by cell into the frame (where pictures do not
    // hold, e.g. an icon wider than its cell).
    void paintRowInPlace(QImage &frame, const Row &row, int firstLine, int lastLine) const;

    const QCommandItemDelegate *m_pDelegate = nullptr;
    Layout m_layout;
    // The pictures of this look; they outlive zoom steps and layouts.
    QHash<CellKey, Picture> m_pictures;
    qint64 m_pictureBytes = 0;
    qint64 m_maxPictureBytes;
    // Per shown column (and one for the piece left of them), the pictures
    // of this layout already looked up.
    struct Memo
    {
        quint32 code = 0;
        int height = 0;
        bool highlighted = false;
        Picture picture;
    };
    QVector<QList<Memo>> m_memo;
    // The frame of the paint under way.
    uchar *m_frameBits = nullptr;
    qsizetype m_frameStride = 0;
    QRgb m_baseFill = 0;
    QHash<int, Frame> m_frames; // by row height
    QVector<Slot> m_scratchRows;
    QVector<quint32> m_scratchCodes;
    quint64 m_nUse = 0;
    int m_copiedCells = 0;
};
