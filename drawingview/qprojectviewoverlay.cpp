// The command overlays of the drawing view: command points and Vell
// commands in their cells, the bookmark of the selected point, the labelled
// bands of the command strip and of the SCS strip, the shading of the lines
// busy with commands and the ranges of the module associations.
//
// Everything is mirrored like the command plane: a command at (line,
// needle) stands in column width - needle - 1 and row rows - line - 1.

#include "qprojectview.h"
#include "qstripband.h"
#include "qstriplabelcache.h"

#include "core/qprojecthost.h"

#include "graphictools/qgraphictoolsshell.h"

#include "qcommand.h"
#include "qcommandalim.h"
#include "qcommanddevice.h"
#include "qcommandmotmgl.h"
#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qmodulemglassociation.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectscheme.h"
#include "qprojectscs.h"
#include "qprojectscszone.h"
#include "qwgtcmdpointinfo.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <vector>

// One band of a strip. layOutStrip fills the lines, the key and the order; the label callback
// fills the three lists later, for a band that is really painted. The lists run in parallel: index
// j in each belongs to the same label.
struct QProjectView::StripItem
{
    // The band covers firstLine up to but not including endLine, so its height is the plain
    // difference of the two.
    int firstLine = 0;
    int endLine = 0;
    int key = 0; // the step or the zone of the item's command
    int order = 0; // from the last band down: sets the shading
    QVector<int> startValues;
    QVector<int> endValues;
    QVector<QString> labels;
};

// What the bands of one strip have in common. The captions and the end marker show in three-line
// labels; otherwise the text is the name followed by the labels.
struct QProjectView::StripStyle
{
    QString startCaption;
    QString endCaption;
    QString name;
    QString endMarker;
    QColor fill;
    bool threeLines = false;
};

namespace {

// A catalogue whose devices carry filter entries has its command filter in
// force; the devices' filter flag alone (set by the machine description)
// hides nothing.
bool filterInForce(const QMacCommand *catalogue)
{
    // One device with filter entries is enough, so both passes stop at the first hit. The second
    // pass reaches the feeder devices by their pair of keys instead of by index.
    for (int i = 0; i < catalogue->countDeviceInfo(); ++i)
        if (const QMacDeviceInfo *d = catalogue->refDeviceInfo(i))
            if (d->hasFilterEntries())
                return true;
    for (const QPair<int, int> &kt : catalogue->listDeviceInfo(QMacDeviceInfo::eKindFeeder))
        if (const QMacDeviceInfo *d = catalogue->refDeviceInfo(kt.first, kt.second))
            if (d->hasFilterEntries())
                return true;
    return false;
}

// The value that the command's mode selects. Any other mode gives -1, which is also the state
// pictureOf falls back to.
int valueOfMode(const QCommandDevice *c)
{
    switch (c->mode) {
    case 1: return c->value1;
    case 2: return c->value2;
    case 3: return c->value3;
    default: return -1;
    }
}

// Tries the picture for the exact state, then the one for state -1, then the device's default. The
// result can still be null, so the caller has to check it.
QPixmap pictureOf(const QMacDeviceInfo *d, const QCommandDevice *c, int state)
{
    QPixmap pixmap = d->pixmap(c->userFlag, state);
    if (pixmap.isNull())
        pixmap = d->pixmap(c->userFlag, -1);
    if (pixmap.isNull())
        pixmap = d->pixmapDefault();
    return pixmap;
}

} // namespace

// Looks the picture up by its cache key and the zoom, so a changed picture or another zoom never
// meets an old entry. The result is a shared copy and stays valid when the table is emptied.
QPixmap QProjectView::scaledCommandPixmap(const QPixmap &pixmap)
{
    const int z = qMax(1, m_nZoom);
    const QPair<qint64, int> key(pixmap.cacheKey(), z);
    auto it = m_scaledCommandPixmaps.constFind(key);
    if (it != m_scaledCommandPixmaps.constEnd())
        return *it;
    // The table is emptied as a whole instead of aged entry by entry. The test comes before the
    // insert, so it can reach 513 entries.
    if (m_scaledCommandPixmaps.size() > 512)
        m_scaledCommandPixmaps.clear();
    // A picture that already has the cell's size is kept as it is. Others are stretched to the
    // square cell without regard to their proportions.
    const QPixmap scaled = pixmap.width() == z && pixmap.height() == z
                               ? pixmap
                               : pixmap.scaled(z, z, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return *m_scaledCommandPixmaps.insert(key, scaled);
}

// Keeps the last key list asked for, so that repeated paints don't build it again. Family 0 means
// steps, any other value strips. The reference points into the one kept list: a call with another
// family or type overwrites what an earlier caller still holds.
const QList<int> &QProjectView::stripKeys(const QCommand *commands, int family, int type)
{
    StripKeys &k = m_stripKeys;
    if (k.stamp != commands->stepKeysStamp() || k.family != family || k.type != type) {
        k.keys = family == 0 ? commands->listCommandStep(type) : commands->listCommandStrip(type);
        k.stamp = commands->stepKeysStamp();
        k.family = family;
        k.type = type;
    }
    return k.keys;
}

void QProjectView::drawCommandOverlays(QPainter *painter, const QRect &cells)
{
    if (!m_bCommandMode || !m_pProjectDoc)
        return;
    // Below this zoom the single cells are left out, while the strips and crosses further down are
    // drawn at every zoom.
    if (m_nZoom >= QOrvandoCom::m_nCmdPlaneMinZoomLevel) {
        if (m_nPlane == eProjViewPlaneVellSim)
            drawVellCommands(painter, cells);
        else
            drawCommandPoints(painter, cells);
    }
    drawCommandStrip(painter, cells);
    drawCrosses(painter, cells);
    drawScsStrip(painter, cells);
}

// Walks the flat table of marks over the painted cells. A cell with one visible command gets that
// command's picture, a cell with several gets the arrow, and a cell whose commands are all
// filtered out or have no picture stays empty.
void QProjectView::drawCommandPoints(QPainter *painter, const QRect &cells)
{
    QOrvandoMachine *machine = m_pOrvandoDoc ? m_pOrvandoDoc->refMachine() : nullptr;
    QMacCommand *catalogue = machine ? machine->refMacCommand() : nullptr;
    if (!catalogue || !m_pProjectDoc || m_mapCommandPoints.isEmpty())
        return;
    const QCommand *commands = m_pProjectDoc->refCommands();
    const int z = qMax(1, m_nZoom);
    const int width = m_pProjectDoc->getWidth();
    const int rowsShown = m_pProjectDoc->heightShowPlane();
    const int feeds = qMax(1, countCadLav());
    const bool filtered = filterInForce(catalogue);
    // Only the lines of the painted rows: the table is ordered by line.
    const int lineLow = rowsShown - (cells.bottom() + 1);
    // The cells are turned back into lines and needles, which swaps the ends. With 100 rows shown
    // and cells 10 to 19 painted, the lines run from 80 to 89.
    const int lineHigh = rowsShown - cells.top() - 1;
    const int needleLow = width - (cells.right() + 1);
    const int needleHigh = width - cells.left() - 1;
    // Each picture met in this paint, scaled to the zoom once. Copies
    // (shared, not deep): the kept pictures' table may grow meanwhile.
    QVector<QPixmap> tiles;
    // Maps a device with its command's flag and state to an index in tiles; -1 records that there
    // is no picture, so the search isn't repeated for the next cell.
    QHash<QPair<const QMacDeviceInfo *, qint64>, int> tileOf;
    auto tileFor = [&](const QPixmap &picture) {
        tiles.append(scaledCommandPixmap(picture));
        return int(tiles.size()) - 1;
    };
    // The marks come in (line, needle) order: each device's commands are
    // looked up in that order too, by a cursor of its own.
    std::vector<std::pair<const QMacDeviceInfo *, QCommand::PlaceCursor>> cursors;
    // A short linear search finds the device's cursor. The returned reference must be used at
    // once, because adding a cursor for another device can move the vector's elements.
    auto cursorOf = [&](const QMacDeviceInfo *d) -> QCommand::PlaceCursor & {
        for (auto &c : cursors)
            if (c.first == d)
                return c.second;
        cursors.emplace_back(d, d->kind() == QMacDeviceInfo::eKindFeeder ? commands->feederCursor(d->type())
                                                                            : commands->pointCursor(d->type()));
        return cursors.back().second;
    };
    int arrow = -1;
    const FlatMarks &flat = flatMarks();
    const int lineFrom = qMax(lineLow, flat.firstLine);
    // lineStart has one entry more than there are lines, so that the next entry always closes a
    // line. With firstLine 5 and four entries the last line is 7. An empty table ends before it
    // begins, and the loop doesn't run.
    const int lineTo = qMin(lineHigh, flat.firstLine + int(flat.lineStart.size()) - 2);
    for (int line = lineFrom; line <= lineTo; ++line) {
        // The marks of a line lie in needle order: the first painted one
        // is found by a search, the rest follow it.
        const FlatMarks::Mark *first = flat.marks.constData() + flat.lineStart.at(line - flat.firstLine);
        const FlatMarks::Mark *last = flat.marks.constData() + flat.lineStart.at(line - flat.firstLine + 1);
        first = std::lower_bound(first, last, needleLow,
                                 [](const FlatMarks::Mark &m, int needle) { return m.needle < needle; });
        for (const FlatMarks::Mark *mark = first; mark != last && mark->needle <= needleHigh; ++mark) {
            const int needle = mark->needle;
            // The tile to draw if it remains the cell's single visible command. The count stops at
            // two, as the arrow stands for any larger number.
            int only = -1;
            int counted = 0;
            for (int k = 0; k < mark->devices; ++k) {
                const QMacDeviceInfo *d = flat.devices.at(mark->firstDevice + k);
                const QCommandDevice *c = nullptr;
                // A device that is not a feeder needs both point flags; without them c stays null
                // and the device doesn't count for the cell.
                if (d->kind() == QMacDeviceInfo::eKindFeeder || (d->m_bPointFlag1 && d->m_bPointFlag2))
                    c = cursorOf(d).at(needle, line);
                if (!c)
                    continue;
                if (filtered && d->m_bFilter && !d->hasFilterActive((uint(c->value0) << 16) | uint(line % feeds)))
                    continue;
                const int state = valueOfMode(c);
                // The flag takes the upper 32 bits and the state the lower. The cast to quint32
                // matters for state -1: sign extension would otherwise overwrite the flag, and
                // different commands would share a tile.
                const QPair<const QMacDeviceInfo *, qint64> key(d, (qint64(c->userFlag) << 32) | quint32(state));
                auto found = tileOf.constFind(key);
                if (found == tileOf.constEnd()) {
                    const QPixmap pixmap = pictureOf(d, c, state);
                    found = tileOf.insert(key, pixmap.isNull() ? -1 : tileFor(pixmap));
                }
                // A command without a picture isn't counted, so it can't turn a cell with one
                // visible command into an arrow.
                if (*found < 0)
                    continue;
                if (++counted == 1)
                    only = *found;
                else
                    break;
            }
            if (counted == 0)
                continue;
            // The arrow is scaled when the first crowded cell needs it, and its index then serves
            // the rest of the paint.
            if (counted > 1 && arrow < 0)
                arrow = tileFor(m_pixArrowUp);
            painter->drawPixmap(QPoint((width - needle - 1) * z, (rowsShown - line - 1) * z),
                                tiles.at(counted == 1 ? only : arrow));
        }
    }
}

// Draws the commands that belong to the plane named by m_nVellSourcePlane. Every place gets the
// device's default picture, whatever the command's values are.
void QProjectView::drawVellCommands(QPainter *painter, const QRect &cells)
{
    if (!m_pProjectDoc)
        return;
    QMacDeviceInfo *d = nullptr;
    QList<QCommand::LineNeedle> list;
    const QCommand *commands = m_pProjectDoc->refCommands();
    // Device and list have to be chosen together: the type given to deviceInfo is the one whose
    // places are listed. A source plane not named here draws nothing.
    switch (m_nVellSourcePlane) {
    case eProjViewPlaneVellKnit:
        d = deviceInfo(1, 0);
        list = commands->listCommandVellKnit(0);
        break;
    case eProjViewPlaneVellMap:
        d = deviceInfo(6, 5);
        list = commands->listCommandVellAli(5);
        break;
    case eProjViewPlaneVellShape:
        d = deviceInfo(6, 8);
        list = commands->listCommandVellAli(8);
        break;
    default:
        return;
    }
    if (!d)
        return;
    const QPixmap pixmap = scaledCommandPixmap(d->pixmapDefault());
    const int z = qMax(1, m_nZoom);
    const int width = m_pProjectDoc->getWidth();
    const int rowsShown = m_pProjectDoc->heightShowPlane();
    const QRect shown(cells.left() * z, cells.top() * z, cells.width() * z, cells.height() * z);
    // The places are tested one by one against the painted pixels, so the list needs no particular
    // order. In each pair, first is the line and second the needle.
    for (const QCommand::LineNeedle &place : list) {
        const QRect cell((width - place.second - 1) * z, (rowsShown - place.first - 1) * z, z, z);
        if (cell.intersects(shown))
            painter->drawPixmap(cell.topLeft(), pixmap);
    }
}

// Marks the selected point, and with no selection or outside command mode also hides the point's
// info window. Its position is already in columns and rows, so it isn't mirrored again.
void QProjectView::drawCommandBookmark(QPainter *painter)
{
    if (!m_bCommandMode || m_nSelCmdType == -1) {
        if (m_pCmdPointInfo && m_pCmdPointInfo->isVisible())
            m_pCmdPointInfo->hide();
        return;
    }
    const int z = qMax(1, m_nZoom);
    const QBrush old = painter->brush();
    painter->setBrush(QBrush(QOrvandoCom::m_colorHighLightRows, Qt::Dense4Pattern));
    // The margin of 8 pixels is the same at every zoom, so the mark stays visible around tiny
    // cells: at zoom 10 it measures 26 pixels across.
    painter->drawEllipse(QRect(m_nSelCmdColumn * z, m_nSelCmdRow * z, z, z).adjusted(-8, -8, 8, 8));
    painter->setBrush(old);
}

// Picks the keys, the validity test and the label builder for the current device, then leaves the
// geometry to layOutStrip and the painting to drawStripLabels. Devices of another kind or type
// have no strip.
void QProjectView::drawCommandStrip(QPainter *painter, const QRect &cells)
{
    QMacDeviceInfo *d = currentCommandDevice();
    if (!d || !m_pProjectDoc)
        return;
    const QCommand *commands = m_pProjectDoc->refCommands();
    const int f = qMax(1, countCadLav());
    QList<StripItem> items;
    StripStyle style;
    style.fill = QColor::fromRgb(d->m_rgb);
    // The last band has no following command to end it, so it runs up to the top of the shown
    // plane.
    int end = m_pProjectDoc->heightShowPlane();
    // Every command counts for the shading; only the bands on the lines
    // shown are laid out, and only the labels of those painted are built.
    int count = 0;
    std::function<void(StripItem &)> label;
    if (d->kind() == QMacDeviceInfo::eKindStep) {
        if (d->type() != 0)
            return;
        QMacDeviceInfo *speed = deviceInfo(3, 0);
        const QString shortName = speed ? speed->nameShort() : d->nameShort();
        count = layOutStrip(stripKeys(commands, 0, 0), f, 0, end,
                            [commands](int step) { return commands->refCommandStep(0, step) != nullptr; }, items);
        // The step can be used without a null check, since layOutStrip puts into items just those
        // keys that passed the test above. The value serves as both start and end, so a value
        // below 1 blanks the label.
        label = [commands, shortName](StripItem &item) {
            const int value = commands->refCommandStep(0, item.key)->value3;
            item.labels << QLatin1Char(' ') + shortName + QLatin1Char(' ') + QString::number(value);
            item.startValues << value;
            item.endValues << value;
        };
    } else if (d->kind() == QMacDeviceInfo::eKindStrip) {
        const int type = d->type();
        const bool feeder = type == 1 || type == 5 || type == 6 || type == 8 || type == 9;
        if (type != 0 && !feeder)
            return;
        style.startCaption = tr("Inizio");
        style.endCaption = tr("Fine  ");
        // The name is padded to the longer caption, so the labels that follow begin at the same
        // character in all three lines.
        style.name = d->nameShort().leftJustified(qMax(style.startCaption.size(), style.endCaption.size()));
        style.endMarker = QOrvandoCom::cmdStripBlendEndVal();
        style.threeLines = true;
        count = layOutStrip(stripKeys(commands, 1, type), f, 0, end,
                            [commands, type](int step) {
                                return type == 0 ? commands->refCommandStrip(step) != nullptr
                                                 : commands->refCommandStrip(type, step) != nullptr;
                            },
                            items);
        if (type == 0) {
            // Per cylinder: its number, start and end.
            label = [commands](StripItem &item) {
                const QCommandMotMgl *c = commands->refCommandStrip(item.key);
                for (int e : c->listCadCyl()) {
                    item.labels << QStringLiteral(" CAD.%1").arg(e + 1);
                    item.startValues << c->getQuotaIni(e);
                    item.endValues << c->getQuotaFin(e);
                }
            };
        } else {
            // Per feeder in use: its number and feed, start and end.
            label = [commands, type](StripItem &item) {
                const QCommandAlim *c = commands->refCommandStrip(type, item.key);
                for (int feed : c->listCad())
                    for (int g : c->listAlim(feed)) {
                        if (!c->hasAlim(feed, g))
                            continue;
                        item.labels << QStringLiteral(" %1CAD.%2").arg(g + 1).arg(feed + 1);
                        if (c->isStatusWork(feed, g)) {
                            item.startValues << c->getValueIni(feed, g);
                            item.endValues << c->getValueFin(feed, g);
                        } else {
                            // Both 0 and -1 lie below 1, so drawStripLabels writes blanks for this
                            // feeder. It still takes its place, and the columns of the other
                            // feeders don't shift.
                            const int v = c->isStatusRelax(feed, g) ? 0 : -1;
                            item.startValues << v;
                            item.endValues << v;
                        }
                    }
            };
        }
    } else {
        return;
    }
    drawStripLabels(painter, items, count, style, label, cells);
}

// Draws one band per zone, with single-line labels. It needs the strip switched on, at least one
// drawing zone and the lowest bit of the flags set.
void QProjectView::drawScsStrip(QPainter *painter, const QRect &cells)
{
    if (!m_pModes || !m_pModes->isScsStripShown() || !m_pProjectDoc)
        return;
    QProjectScs *scs = m_pProjectDoc->refScs();
    if (!scs->hasZone(QProjectScs::ScsDraw) || !(scs->flags & 0x1))
        return;
    const int feeds = commandFeeds();
    QList<StripItem> items;
    const int count = layOutStrip(
        scs->listZone(QProjectScs::ScsEla), feeds, -1, m_pProjectDoc->projectElaLineIniSca(),
        [scs](int zone) { return scs->refZone(QProjectScs::ScsEla, zone) != nullptr; }, items);
    StripStyle style;
    style.fill = QOrvandoCom::m_colorStripSCS;
    drawStripLabels(
        painter, items, count, style,
        [scs](StripItem &item) {
            const QProjectScsZone *zone = scs->refZone(QProjectScs::ScsEla, item.key);
            item.labels << QStringLiteral(" %1 %2").arg(zone->getName(), scs->getValueRef(zone->refIndex));
            // In a single-line label these two values are not printed; they decide whether the
            // text shows, as a value below 1 blanks it.
            item.startValues << zone->secondValue;
            item.endValues << zone->refIndex;
        },
        cells);
}

QRect QProjectView::stripViewportRect() const
{
    return QRect(horizontalScrollBar()->value(), verticalScrollBar()->value(), viewport()->width(),
                 viewport()->height());
}

// Goes through the keys from the last to the first, so they must be in ascending order. With 4
// lines per key, keys 0, 2, 5 and end 40, the bands are 20 to 40, 8 to 20 and 0 to 8, with orders
// 0, 1 and 2, and the result is 3.
int QProjectView::layOutStrip(const QList<int> &keys, int linesPerKey, int keyOffset, int end,
                              const std::function<bool(int)> &valid, QList<StripItem> &items) const
{
    // The lines of the viewport, and a few more for the outlines that reach
    // past a band.
    const int z = qMax(1, m_nZoom);
    const int rowsShown = m_pProjectDoc ? m_pProjectDoc->heightShowPlane() : 0;
    const QRect visible = stripViewportRect();
    // With 100 rows, zoom 10 and pixels 200 to 399 in view, the visible lines are 60 to 79; the
    // margins widen the limits to 57 and 83.
    const int lineLow = rowsShown - 1 - visible.bottom() / z - 3;
    const int lineHigh = rowsShown - visible.top() / z + 3;
    // A band runs from its command's first line up to the next command's.
    int count = 0;
    for (int i = keys.size() - 1; i >= 0; --i) {
        const int firstLine = linesPerKey * (keys.at(i) + keyOffset);
        if (end > lineLow && firstLine < lineHigh) {
            // Skipping leaves end and count untouched, so the band of the next lower key reaches
            // up over these lines.
            if (!valid(keys.at(i)))
                continue;
            StripItem item;
            item.firstLine = firstLine;
            item.endLine = end;
            item.key = keys.at(i);
            item.order = count;
            items << item;
        }
        // This runs for bands out of view too: the next band needs its upper end, and the shading
        // must not change while scrolling.
        end = firstLine;
        ++count;
    }
    return count;
}

// Paints the bands that touch the exposed area and builds their labels just before use. The count
// is that of the whole strip, not the size of items, because the shading is divided by it.
void QProjectView::drawStripLabels(QPainter *painter, QList<StripItem> &items, int count, const StripStyle &style,
                                   const std::function<void(StripItem &)> &label, const QRect &cells)
{
    if (items.isEmpty() || count <= 0 || !m_pProjectDoc)
        return;
    const int z = qMax(1, m_nZoom);
    const QRect visible = stripViewportRect();
    // Gives the labels their horizontal place. It is set here only while null, so the labels are
    // laid out in the kept rectangle and not in the current viewport.
    if (m_rcStripLabels.isNull())
        m_rcStripLabels = visible;
    // Only what the paint exposes needs drawing (the bands' outline reaches
    // a pixel or two past the band).
    const QRect exposed = cells.isNull() ? visible
                                         : QRect(cells.left() * z, cells.top() * z, cells.width() * z,
                                                 cells.height() * z)
                                               .adjusted(-2, -2, 2, 2);
    painter->save();
    QFont font(QOrvandoCom::cmdStripBlendFont());
    const int pointSize = qMax(1, int(z * QOrvandoCom::m_nCmdStripFontFactor));
    font.setPointSize(pointSize);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    painter->setFont(font);
    QPen pen(m_pMainWindow ? m_pMainWindow->stripTextColor() : QColor(Qt::black));
    QPen wide = pen;
    wide.setWidth(pen.width() + 2);
    painter->setPen(pen);
    const int rowsShown = m_pProjectDoc->heightShowPlane();
    // Each band is one step more transparent than the one above it. With 4 bands and an opaque
    // colour the step is 63 and the alphas are 192, 129, 66 and 3. Above 255 bands the step is 0
    // and all bands look alike.
    const int alphaStep = 255 / count;
    for (StripItem &item : items) {
        QColor fill = style.fill;
        fill.setAlpha(qMax(0, style.fill.alpha() - (item.order + 1) * alphaStep));
        const QRect band(visible.left(), (rowsShown - item.endLine) * z, visible.width(),
                         (item.endLine - item.firstLine) * z);
        const QRect shown = band.intersected(visible);
        if (shown.isEmpty())
            continue;
        const QRect box(m_rcStripLabels.left(), band.top(), m_rcStripLabels.width(), band.height());
        // The label box can reach beyond the visible part of the band, so it is tested separately;
        // otherwise an exposed piece of text could be left out.
        if (!shown.adjusted(-2, -2, 2, 2).intersects(exposed) && !box.intersects(exposed))
            continue;
        if (label)
            label(item);
        QString labelLine = style.name, startLine = style.startCaption, endLine = style.endCaption;
        for (int j = 0; j < item.labels.size(); ++j) {
            const QString &text = item.labels.at(j);
            const int w = text.size();
            const int start = item.startValues.value(j), finish = item.endValues.value(j);
            // Blanks of the same length replace an unused label, so that the labels after it stay
            // above their own values.
            labelLine += (start < 1 || finish < 1) ? QString(w, QLatin1Char(' ')) : text;
            // The lines of the start and end values only show in three-line labels.
            if (!style.threeLines)
                continue;
            // The number is right-aligned in the width of its label: under " CAD.1", which has 6
            // characters, 12 becomes four blanks and the number.
            startLine += start < 1 ? QString(w, QLatin1Char(' ')) : QStringLiteral("%1").arg(start, w);
            endLine += finish < 1 ? QString(w, QLatin1Char(' ')) : QStringLiteral("%1").arg(finish, w);
        }
        // The end stands on top and the start below it, matching the band, whose later lines lie
        // higher on the screen.
        const QString text = style.threeLines ? QStringLiteral("%1 \n%2 \n%3  ")
                                                    .arg(endLine + style.endMarker, startLine + style.endMarker, labelLine)
                                              : labelLine;
        // The text width is estimated as one point size per character. At size 10 a line of 30
        // characters needs 320, so a box 300 wide is aligned right and the end of the text stays
        // in view.
        const Qt::Alignment horizontal
            = box.width() < pointSize * (labelLine.size() + 2) ? Qt::AlignRight : Qt::AlignHCenter;
        // Only the band is half transparent. The opacity goes back up before the text, which would
        // otherwise fade with it.
        painter->setOpacity(QOrvandoCom::m_nOpacityHalf);
        QStripBand::paint(painter, shown, fill, wide);
        painter->setOpacity(QOrvandoCom::m_nOpacityOne);
        m_stripLabels.drawText(painter, box, int((horizontal | Qt::AlignVCenter).toInt()), text);
    }
    painter->restore();
}

// Shades the protected zones on the cylinder plane. Their limits are display rows already, counted
// from the top and both included, so there is no mirroring: rows 5 to 7 at zoom 10 fill 30 pixels
// from 50 down.
void QProjectView::drawBusyLines(QPainter *painter)
{
    if (m_nPlane != eProjViewPlaneCyl || m_listBusyLines.isEmpty() || !m_pProjectDoc || !m_pProjectDoc->modeScsCtrlOrProtected())
        return;
    if (m_pModes && m_pModes->isBuildArtOpen())
        return;
    const int z = qMax(1, m_nZoom);
    const int width = m_pProjectDoc->getWidth();
    // Exactly the rows the rank tool refuses.
    for (const BusyZone &zone : busyZones()) {
        if (!zone.isProtected() || *zone.bottom < *zone.top)
            continue;
        painter->fillRect(QRect(0, *zone.top * z, width * z, (*zone.bottom - *zone.top + 1) * z),
                          QBrush(Qt::black, Qt::Dense3Pattern));
    }
}

// Hatches the rectangle of each step range and each needle range associated with a module. The
// entries of modules correspond by index to the step ranges; a missing entry becomes -1 for the
// lookup, and a range without an association is skipped.
void QProjectView::drawModuleAssociations(QPainter *painter)
{
    if (!m_pProjectDoc || !m_pProjectDoc->isFreeCmdMode() || m_nPlane == eProjViewPlaneStitch)
        return;
    const int f = qMax(1, countCadLav());
    const int w = m_pProjectDoc->getWidth();
    const int rowsShown = m_pProjectDoc->heightShowPlane();
    const int z = qMax(1, m_nZoom);
    QProjectFreeMode *freeMode = m_pProjectDoc->refFreeMode();
    QList<int> modules;
    QList<QRgb> colours;
    const QList<QPair<int, int>> ranges = freeMode->listStepsAssociationRanges(modules, colours);
    for (int i = 0; i < ranges.size(); ++i) {
        QModuleMglAssociation *association = freeMode->refModuleMglAssociation(modules.value(i, -1));
        if (!association)
            continue;
        const QPair<int, int> steps = ranges.at(i);
        for (const QPair<int, int> &needles : association->listRanges()) {
            // m and h bound the needles from m up to but not including h. A mode not handled below
            // leaves both at 0, which makes right smaller than left and draws nothing.
            int m = 0, h = 0;
            if (association->mode == QModuleMglAssociation::ModeDegrees) {
                // Degrees are scaled to the width in whole numbers: with 720 needles, 90 to 180
                // degrees give 180 and 360, which mirrored are columns 360 to 539.
                m = w * needles.first / 360;
                h = w * needles.second / 360;
            } else if (association->mode == QModuleMglAssociation::ModeNeedles) {
                // Needle ranges count from 1 and include both ends, so just the first needs the
                // shift: 1 to 10 gives 0 and 10, the last ten columns.
                m = needles.first - 1;
                h = needles.second;
            }
            const int left = w - h, right = w - m - 1;
            // Both steps are included. With 100 rows, 4 feeds and steps 2 to 3, the rows run from
            // 84 to 91, four for each step.
            const int top = rowsShown - f * (steps.second + 1), bottom = rowsShown - f * steps.first - 1;
            if (right < left || bottom < top)
                continue;
            painter->fillRect(QRect(left * z, top * z, (right - left + 1) * z, (bottom - top + 1) * z),
                              QBrush(Qt::black, Qt::BDiagPattern));
        }
    }
}
