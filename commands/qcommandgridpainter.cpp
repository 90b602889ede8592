#include "qcommandgridpainter.h"

#include "qcommanditemdelegate.h"

#include <QHashFunctions>
#include <QLine>
#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

namespace {

// Frames kept, one per row height: the present zoom and the one just left.
constexpr int kGridFrames = 2;

} // namespace

size_t qHash(const QCommandGridPainter::CellKey &key, size_t seed) noexcept
{
    return qHashMulti(seed, quintptr(key.device), key.code, key.icon, key.width, key.height, key.highlighted);
}


QCommandGridPainter::QCommandGridPainter(qint64 maxPictureBytes)
    : m_maxPictureBytes(qMax<qint64>(1, maxPictureBytes))
{
}

void QCommandGridPainter::setDelegate(const QCommandItemDelegate *delegate)
{
    if (delegate == m_pDelegate)
        return;
    m_pDelegate = delegate;
    m_pictures.clear();
    m_pictureBytes = 0;
    m_memo.clear();
    m_memo.resize(m_layout.columns.size() + 1);
    dropFrames();
}

void QCommandGridPainter::setLayout(const Layout &layout)
{
    if (layout == m_layout)
        return;
    // The pictures hold the look of the cells, not their places.
    const bool look = layout.smallIcons != m_layout.smallIcons || layout.grid != m_layout.grid
                      || layout.gridColour != m_layout.gridColour || !(layout.base == m_layout.base);
    if (look) {
        m_pictures.clear();
        m_pictureBytes = 0;
    }
    m_layout = layout;
    m_memo.clear();
    m_memo.resize(m_layout.columns.size() + 1);
    dropFrames();
}

bool QCommandGridPainter::picturesHold() const
{
    // A brush other than a plain colour depends on where it is painted.
    return m_pDelegate && m_layout.base.style() == Qt::SolidPattern;
}

QImage::Format QCommandGridPainter::frameFormat() const
{
    // Opaque pictures are copied as they are, without blending.
    return m_layout.base.isOpaque() ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
}

QImage QCommandGridPainter::makeCellPicture(const CellKey &key, bool *spills) const
{
    *spills = false;
    QImage image(key.width, key.height, frameFormat());
    image.fill(m_layout.base.color());
    QPainter p(&image);
    const int w = key.width, h = key.height;
    if (key.device) {
        // As the cell is painted in its row: the cell less its grid lines,
        // then the lines (the bottom one runs through every cell of a row).
        const QRect cell(0, 0, w - 1, h - 1);
        // An icon wider than the picture reaches into the next cell.
        *spills = m_pDelegate->iconWidth(key.device, key.code, cell) > w;
        m_pDelegate->paintCell(&p, cell, key.device, key.code, key.highlighted);
        if (m_layout.grid) {
            p.setPen(QColor(m_layout.gridColour));
            const QVector<QLine> lines{QLine(w - 1, 0, w - 1, h - 1), QLine(0, h - 1, w - 1, h - 1)};
            p.drawLines(lines);
        }
    } else if (m_layout.grid) {
        p.setPen(QColor(m_layout.gridColour));
        p.drawLine(0, h - 1, w - 1, h - 1);
    }
    return image;
}

const QCommandGridPainter::Picture &QCommandGridPainter::cellPicture(int shownColumn, quint32 code, bool highlighted,
                                                                    int height)
{
    QList<Memo> &memo = m_memo[shownColumn];
    for (const Memo &m : memo)
        if (m.code == code && m.height == height && m.highlighted == highlighted)
            return m.picture;
    Column column;
    if (shownColumn < m_layout.columns.size())
        column = m_layout.columns.at(shownColumn);
    else
        column.width = m_layout.columns.isEmpty() ? m_layout.right : m_layout.columns.constFirst().x;
    CellKey key;
    key.device = column.device;
    key.code = column.device ? code : 0;
    key.width = qMax(1, column.width);
    key.height = height;
    key.highlighted = column.device && highlighted;
    if (column.device)
        key.icon = m_pDelegate->iconOf(column.device, key.code).cacheKey();
    Memo m;
    m.code = code;
    m.height = height;
    m.highlighted = highlighted;
    auto it = m_pictures.constFind(key);
    if (it != m_pictures.constEnd()) {
        m.picture = *it;
    } else {
        bool spills = false;
        QImage image = makeCellPicture(key, &spills);
        if (!spills) {
            if (m_pictureBytes > m_maxPictureBytes) {
                // Pictures of earlier sizes go first; those of this
                // layout are still in the memos.
                m_pictures.clear();
                m_pictureBytes = 0;
            }
            m.picture.image = image;
            m.picture.bits = m.picture.image.constBits();
            m.picture.stride = m.picture.image.bytesPerLine();
            findSameLines(m.picture);
            m_pictures.insert(key, m.picture);
            m_pictureBytes += image.sizeInBytes();
        }
    }
    memo.append(m);
    return memo.constLast().picture;
}

void QCommandGridPainter::findSameLines(Picture &picture)
{
    const int height = picture.image.height();
    const size_t bytes = size_t(picture.image.width()) * sizeof(QRgb);
    picture.sameLines.resize(height);
    int *same = picture.sameLines.data();
    // The lines that differ from every line above them; a cell has few.
    QVarLengthArray<int, 16> distinct;
    for (int y = 0; y < height; ++y) {
        const uchar *line = picture.bits + y * picture.stride;
        same[y] = y;
        for (int d : distinct)
            if (std::memcmp(picture.bits + d * picture.stride, line, bytes) == 0) {
                same[y] = d;
                break;
            }
        if (same[y] == y)
            distinct.append(y);
    }
    picture.same = picture.sameLines.constData();
}

QCommandGridPainter::Frame &QCommandGridPainter::frameFor(int rowHeight)
{
    auto it = m_frames.find(rowHeight);
    if (it == m_frames.end()) {
        if (m_frames.size() >= kGridFrames) {
            auto oldest = m_frames.begin();
            for (auto f = m_frames.begin(); f != m_frames.end(); ++f)
                if (f->lastUse < oldest->lastUse)
                    oldest = f;
            m_frames.erase(oldest);
        }
        it = m_frames.insert(rowHeight, Frame());
    }
    Frame &frame = *it;
    frame.lastUse = ++m_nUse;
    const QSize size(m_layout.width, m_layout.height);
    if (frame.image.size() != size || frame.image.format() != frameFormat()) {
        frame.image = QImage(size, frameFormat());
        frame.shownRows.clear();
        frame.baseFrom = -1;
    }
    return frame;
}

void QCommandGridPainter::paintRowInPlace(QImage &frame, const Row &row, int firstLine, int lastLine) const
{
    QPainter painter(&frame);
    painter.setClipRect(QRect(0, firstLine, m_layout.width, lastLine - firstLine + 1));
    painter.translate(0, row.top);
    const int height = row.height;
    painter.fillRect(QRect(0, 0, m_layout.width, height), m_layout.base);
    QVector<QLine> lines;
    lines.reserve(m_layout.columns.size() + 1);
    for (const Column &column : m_layout.columns) {
        if (column.x + column.width <= 0 || column.x > m_layout.width - 1 || !column.device)
            continue;
        const QRect cell(column.x, 0, column.width - 1, height - 1);
        m_pDelegate->paintCell(&painter, cell, column.device, row.content->value(column.logical),
                               row.selected || column.logical == m_layout.highlight);
        lines.append(QLine(column.x + column.width - 1, 0, column.x + column.width - 1, height - 1));
    }
    if (m_layout.grid) {
        lines.append(QLine(0, height - 1, m_layout.right - 1, height - 1));
        painter.setPen(QColor(m_layout.gridColour));
        painter.drawLines(lines);
    }
}

bool QCommandGridPainter::composeRow(QImage &frame, const Row &row, const Slot *shown, const quint32 *shownCodes,
                                     QVector<quint32> &codes)
{
    const int width = m_layout.width;
    const int firstLine = qMax(0, row.top);
    const int lastLine = qMin(m_layout.height - 1, row.top + row.height - 1);
    const int columns = int(m_layout.columns.size());
    if (lastLine < firstLine)
        return false;
    if (!picturesHold()) {
        paintRowInPlace(frame, row, firstLine, lastLine);
        m_copiedCells += columns;
        return false;
    }
    // The row's codes by shown column, and those that differ from what the
    // frame shows (all of them when the selection changed: every cell's
    // background did).
    const qsizetype first = codes.size();
    codes.resize(first + columns);
    quint32 *now = codes.data() + first;
    const quint32 *content = row.content->constData();
    const qsizetype contentSize = row.content->size();
    for (int k = 0; k < columns; ++k) {
        const int logical = m_layout.columns.at(k).logical;
        now[k] = logical < contentSize ? content[logical] : 0;
    }
    const bool known = shown && shown->selected == row.selected;
    if (known && std::equal(now, now + columns, shownCodes))
        return true;
    struct Piece
    {
        int x, count;
        const uchar *bits;
        qsizetype stride;
        const int *same;
    };
    QVarLengthArray<Piece, 64> pieces;
    bool inPlace = false;
    auto add = [&](int x, int w, const Picture &picture) {
        if (picture.image.isNull())
            inPlace = true;
        const int x0 = qMax(0, x), x1 = qMin(width, x + w);
        if (x1 > x0)
            pieces.append({x0, x1 - x0, picture.bits + size_t(x0 - x) * sizeof(QRgb), picture.stride, picture.same});
    };
    // Left of the first column, the bottom line alone.
    const int left = m_layout.columns.isEmpty() ? m_layout.right : m_layout.columns.constFirst().x;
    if (!shown && left > 0 && m_layout.grid)
        add(0, left, cellPicture(columns, 0, false, row.height));
    // From the first cell that differs to the last: the lines of a run of
    // cells are written one after the other, which costs far less than
    // the same cells scattered.
    int from = 0, to = columns - 1;
    if (known) {
        while (from < columns && now[from] == shownCodes[from])
            ++from;
        while (to > from && now[to] == shownCodes[to])
            --to;
    }
    for (int k = from; !inPlace && k <= to; ++k) {
        const Column &column = m_layout.columns.at(k);
        if (column.x + column.width <= 0 || column.x > width - 1)
            continue;
        const bool highlighted = row.selected || column.logical == m_layout.highlight;
        add(column.x, column.width, cellPicture(k, now[k], highlighted, row.height));
    }
    if (inPlace) {
        codes.resize(first);
        paintRowInPlace(frame, row, firstLine, lastLine);
        m_copiedCells += columns;
        return false;
    }
    m_copiedCells += int(pieces.size());
    // Beyond the columns (and, without the grid's line, left of them): the
    // base, where nothing is known.
    int lead = 0, covered = width;
    if (!shown) {
        lead = m_layout.grid ? 0 : qBound(0, left, width);
        covered = qBound(0, left, width);
        for (const Column &column : m_layout.columns)
            covered = qMax(covered, qMin(width, column.x + column.width));
    }
    // The pieces as runs of adjacent ones: a line equal to one above it in
    // every piece is copied from the frame's line in a call per run.
    struct Run
    {
        int x, count;
    };
    QVarLengthArray<Run, 4> runs;
    for (const Piece &p : pieces) {
        if (!runs.isEmpty() && runs.last().x + runs.last().count == p.x)
            runs.last().count += p.count;
        else
            runs.append({p.x, p.count});
    }
    uchar *bits = m_frameBits;
    const qsizetype stride = m_frameStride;
    for (int y = firstLine; y <= lastLine; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(bits + y * stride);
        const int local = y - row.top;
        // The line above that equals this one in every piece, if any: the
        // latest first line among the pieces' own, when it is composed
        // already and matches in every piece.
        int earlier = 0;
        for (const Piece &p : pieces)
            earlier = qMax(earlier, p.same[local]);
        bool copied = false;
        if (earlier < local && row.top + earlier >= firstLine) {
            copied = true;
            for (const Piece &p : pieces)
                if (p.same[earlier] != p.same[local]) {
                    copied = false;
                    break;
                }
            if (copied) {
                const QRgb *from = reinterpret_cast<const QRgb *>(bits + (row.top + earlier) * stride);
                for (const Run &r : runs)
                    std::memcpy(line + r.x, from + r.x, size_t(r.count) * sizeof(QRgb));
            }
        }
        // The pictures' lines are read in place: a call per piece and line
        // costs as much as its copy.
        if (!copied)
            for (const Piece &p : pieces)
                std::memcpy(line + p.x, p.bits + local * p.stride, size_t(p.count) * sizeof(QRgb));
        if (lead > 0)
            std::fill(line, line + lead, m_baseFill);
        if (covered < width)
            std::fill(line + covered, line + width, m_baseFill);
    }
    return true;
}

void QCommandGridPainter::paint(QPainter *painter, const QRect &area, const QVector<Row> &rows)
{
    const QRect shown = area & QRect(0, 0, m_layout.width, m_layout.height);
    if (shown.isEmpty())
        return;
    m_copiedCells = 0;
    Frame &frame = frameFor(rows.isEmpty() ? 0 : rows.constFirst().height);
    m_frameBits = frame.image.bits();
    m_frameStride = frame.image.bytesPerLine();
    const QRgb base = m_layout.base.color().rgba();
    m_baseFill = frameFormat() == QImage::Format_RGB32 ? base : qPremultiply(base);
    // The rows the frame shows, matched by place with those to paint (both
    // run top to bottom).
    QVector<Slot> &shownRows = m_scratchRows;
    QVector<quint32> &codes = m_scratchCodes;
    shownRows.clear();
    codes.clear();
    int old = 0;
    int below = shown.top();
    int composedTo = 0;
    for (const Row &row : rows) {
        if (row.height <= 0)
            continue;
        while (old < frame.shownRows.size() && frame.shownRows.at(old).top < row.top)
            ++old;
        const Slot *known = old < frame.shownRows.size() && frame.shownRows.at(old).top == row.top
                                    && frame.shownRows.at(old).height == row.height
                                ? &frame.shownRows.at(old)
                                : nullptr;
        Slot slot;
        slot.top = row.top;
        slot.height = row.height;
        slot.selected = row.selected;
        slot.first = int(codes.size());
        if (composeRow(frame.image, row, known, known ? frame.codes.constData() + known->first : nullptr, codes))
            shownRows.append(slot);
        below = qMax(below, qMin(m_layout.height, row.top + row.height));
        composedTo = qMax(composedTo, row.top + row.height);
    }
    // The rows composed in full stand for what they show. Rows that end
    // within the area are the grid's last: below them lies the base.
    frame.shownRows.swap(shownRows);
    frame.codes.swap(codes);
    if (frame.baseFrom >= 0 && composedTo > frame.baseFrom)
        frame.baseFrom = -1;
    if (below <= shown.bottom() && frame.baseFrom != below) {
        QPainter p(&frame.image);
        p.fillRect(QRect(0, below, m_layout.width, m_layout.height - below), m_layout.base);
        frame.baseFrom = below;
    }
    painter->drawImage(shown.topLeft(), frame.image, shown);
}
