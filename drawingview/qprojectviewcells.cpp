// The cell views of the derived planes at high zoom: the stitch plane shows
// the machine's picture of each cell's stitch (or its drum use, or a Blend
// colour), the yarn-guide plane one coloured line per moving yarn guide.
// Also here: the blinking of what the stitch and yarn-guide legends select,
// and the hatching of the colours ticked in the simulation legend.
//
// Each view paints only the visible block, composed off-screen at the size
// of the cell pictures and drawn once, scaled to the block.

#include "qprojectview.h"

#include "graphictools/qdockcolorbutton.h"
#include "graphictools/qdockinfogui.h"
#include "graphictools/qdockinfomgl.h"
#include "graphictools/qdockinfosim.h"
#include "graphictools/qmapdockcolor.h"
#include "graphictools/qmapdockcolors.h"
#include "core/qprojecthost.h"

#include "graphictools/qgraphictoolsshell.h"

#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qmachineinfo.h"
#include "qmacsetting.h"
#include "qorvandoaut.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "qprojectscheme.h"

#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

#include <cstring>

namespace {
// Walks from the document to its machine and on to the settings, and gives null as soon as a link
// is missing, so that callers test one pointer. The two stitch painters answer null by returning
// false; the blend colours simply come out empty.
const QMacSetting *settingOf(const QOrvandoDoc *doc)
{
    const QOrvandoMachine *machine = doc ? doc->refMachine() : nullptr;
    return machine ? machine->refMacSetting() : nullptr;
}

// Works on a 32-bit copy, so the picture it was given keeps its colours for the phase without
// inversion. InvertRgb leaves the alpha alone: 0xff102030 becomes 0xffefdfcf.
QImage invertedImage(const QImage &image)
{
    QImage copy = image.convertToFormat(QImage::Format_ARGB32);
    copy.invertPixels(QImage::InvertRgb);
    return copy;
}
} // namespace

// True means the view has been dealt with, even where nothing was painted (an empty block, for
// instance); false means no cell view was drawn and the caller has to show the plane another way.
// The plane pointers are fetched anew here, before a painter reads them, so the painters are to be
// reached through this method.
bool QProjectView::drawCellView(QPainter *painter)
{
    if (!m_pProjectDoc)
        return false;
    if (m_nPlane == eProjViewPlaneStitch) {
        // The plane may have been rebuilt by an elaboration since it was taken.
        m_pMglPlane = m_pProjectDoc->refMglPlane();
        if (!m_pMglPlane)
            return false;
        // From this zoom up the stitch pictures are used, even in blend mode. drawBlendCells
        // serves the smaller zooms, and without blend mode those return false.
        if (m_nZoom >= m_nStitchViewMinZoom)
            return drawStitchCells(painter);
        return m_bBlend && drawBlendCells(painter);
    }
    if (m_nPlane == eProjViewPlaneFinger) {
        m_pGuiMovPlane = m_pProjectDoc->refGuiMovPlane();
        // A yarn-guide cell is composed of 8 pixel rows, one per guide. Below zoom 8 some of these
        // rows would be lost when the cell is scaled to its square.
        return m_bGuiMovPlaneShown && m_pGuiMovPlane && m_nZoom >= 8 && drawGuiMovCells(painter);
    }
    return false;
}

// Turns the scroll position, in pixels, into a block of cells. The margin is for cells cut by the
// edges: at zoom 10, scrolled to 37 in a viewport 105 pixels wide, c0 is 3 and 105 / 10 + 2 gives
// 12 columns, 3 to 14; cell 14 holds the last visible pixel, 141.
QRect QProjectView::visibleCellBlock(int margin) const
{
    const int z = qMax(1, m_nZoom);
    const int width = drawingWidth();
    const int height = m_pProjectDoc ? m_pProjectDoc->heightShowPlane() : 0;
    const int c0 = qMax(0, horizontalScrollBar()->value() / z);
    const int r0 = qMax(0, verticalScrollBar()->value() / z);
    const int cols = qMin(viewport()->width() / z + margin, width - c0);
    const int rows = qMin(viewport()->height() / z + margin, height - r0);
    // A position past the drawing, or a plane without height, leaves a count of zero or less. The
    // empty rectangle tells the painters that there is nothing to paint.
    if (cols <= 0 || rows <= 0)
        return QRect();
    return QRect(c0, r0, cols, rows);
}

namespace {
// One colour per cell of the stitch plane: none in the take-down and loading
// lines, the cylinder colour of the drawing's stitch cells between them.
QVector<QRgb> blendColorsOf(QProjectDoc *p, const QMacSetting *setting)
{
    QVector<QRgb> colours;
    if (!p || !setting)
        return colours;
    const int needles = p->projectNeedles();
    const QVector<uchar> drawing = p->getPlaneDisMgl();
    // The entries follow the order of the plane: take-down lines, drawing, loading lines. With 100
    // needles, 2 take-down and 3 loading lines, entries 0 to 199 are 0, the drawing starts at
    // entry 200 and 300 zeros close the vector. The painters read 0 as no blend colour.
    colours.fill(0, qsizetype(needles) * p->getScaricoLines());
    colours.reserve(colours.size() + drawing.size() + qsizetype(needles) * p->getCaricoLines());
    for (uchar v : drawing)
        colours.append(setting->colorRgb(0, v));
    colours.append(QVector<QRgb>(qsizetype(p->getCaricoLines()) * needles, 0));
    return colours;
}
} // namespace

void QProjectView::setBlendMode(bool on)
{
    m_bBlend = on;
    // Emptied first, so that switching off leaves no colours behind. The refresh comes last
    // because the repaint reads them.
    m_vBlendColors.clear();
    if (on)
        m_vBlendColors = blendColorsOf(m_pProjectDoc, settingOf(m_pOrvandoDoc));
    refreshScene();
}

void QProjectView::followBlendColors()
{
    // Made for another state of the project (a resize, a new elaboration):
    // made again, and held to the stitch plane's size so that no cell reads
    // past its end.
    if (!m_bBlend || !m_pMglPlane || m_vBlendColors.size() == m_pMglPlane->size())
        return;
    m_vBlendColors = blendColorsOf(m_pProjectDoc, settingOf(m_pOrvandoDoc));
    // If fewer colours came back than the plane has cells, the added entries are 0, which means no
    // blend. Equal sizes also satisfy the test above at the next paint, so the colours are not
    // rebuilt each time.
    m_vBlendColors.resize(m_pMglPlane->size());
}

// Returns false, with nothing painted, when an object it needs or a picture size is missing. Past
// that point it returns true even where it gives up without drawing.
bool QProjectView::drawStitchCells(QPainter *painter)
{
    const QMacSetting *setting = settingOf(m_pOrvandoDoc);
    QOrvandoMachine *machine = m_pOrvandoDoc ? m_pOrvandoDoc->refMachine() : nullptr;
    const QVector<uchar> *mgl = m_pMglPlane;
    if (!setting || !machine || !mgl || !m_pProjectImage)
        return false;
    followBlendColors();

    // Cell picture size: that of the first user colour of the stitch palette.
    int cw = 0, ch = 0;
    if (m_bStitchViewSpecial) {
        // The special pictures are square and made for the zoom. Those of the other branch have a
        // size that does not depend on it, and the last drawImage scales them to the cells.
        cw = ch = machine->stitchSpecialViewSize(m_nZoom);
    } else {
        const int palette = m_pProjectImage->getPalettePlane(5);
        // A negative palette counts as having no colours: the loop does not run, the size stays 0
        // and the method returns false below.
        const int n = palette < 0 ? 0 : setting->colorsCount(palette);
        for (int i = 0; i < n; ++i) {
            if (setting->isUserColor(palette, i)) {
                cw = setting->widthStitchPointImage(i);
                ch = setting->heightStitchPointImage(i);
                break;
            }
        }
    }
    if (cw <= 0 || ch <= 0)
        return false; // no picture size: the plane picture stands in
    const QRect block = visibleCellBlock(2);
    if (block.isEmpty())
        return true;
    const int width = drawingWidth();
    // Caps the off-screen image at 2^28 pixels, which is 1 GiB at 4 bytes each. The cast on the
    // first factor makes the whole product 64-bit. A block of 200 x 100 cells with pictures of 32
    // x 32 needs 20,480,000 pixels and passes.
    if (qint64(block.width()) * cw * block.height() * ch > (qint64(1) << 28))
        return true;
    QImage off(block.width() * cw, block.height() * ch, QImage::Format_ARGB32);
    if (off.isNull())
        return true;
    off.fill(Qt::white);

    QVector<int> blinking;
    // Filled only in the lit phase. In the other phase the list stays empty, no stitch is found in
    // it, and that alternation is the blinking.
    if (m_bBlinkOn && m_bBlinkPhase && m_pMainWindow && m_pMainWindow->dockInfoMgl())
        blinking = *m_pMainWindow->dockInfoMgl()->selectedStitches();

    const QVector<uchar> *drums = nullptr;
    QOrvandoAut *aut = nullptr;
    if (m_bDrums && m_pDocuments) {
        aut = m_pDocuments->buildArtAut();
        drums = aut ? aut->refPlaneDrumUse() : nullptr;
    }
    // Drum use needs its plane, and the plane can only come from a non-null aut. This is why aut
    // is used below without another test.
    const bool useDrums = m_bDrums && drums;
    const QProjectDoc *p = m_pProjectDoc;
    const int elaLines = p->projectElaLines();
    const int feeds = qMax(1, p->projectFeeds());

    QPainter op(&off);
    for (int r = 0; r < block.height(); ++r) {
        const int row = block.top() + r;
        bool slave = false;
        if (!m_bDrums && p->hasFeedsVariable()) {
            int line = elaLines - row - 1;
            if (line < elaLines - 2 * feeds) {
                if (line < p->projectElaLineIniDis())
                    line = p->projectElaLineIniDis() + line % feeds;
                else if (line >= p->projectElaLineIniSca())
                    line = line % feeds + p->projectElaLineIniSca() - feeds;
            }
            slave = m_pProjectDoc->refScheme()->isLineFeedSlave(3, line);
        }
        for (int c = 0; c < block.width(); ++c) {
            const qsizetype index = qsizetype(row) * width + block.left() + c;
            if (index >= mgl->size())
                break;
            const int stitch = mgl->at(index);
            if (slave && machine->isStitchImageAlways(stitch))
                slave = false;
            const QPoint at(c * cw, r * ch);
            const bool blink = blinking.contains(stitch);
            // Here -1 marks a cell without a drum entry: drum use is off, or the drum plane is
            // shorter than the stitch plane.
            const int drum = useDrums && index < drums->size() ? drums->at(index) : -1;
            if (m_bStitchViewSpecial) {
                const int value = useDrums ? aut->stitchPlaneDrumUseAt(drum) : stitch;
                // The recolouring below reads the scan lines as QRgb, which fits only a 32-bit
                // layout.
                QImage cell = machine->pixmapStitchMglPntSpecial(cw, value).toImage().convertToFormat(
                    QImage::Format_ARGB32);
                // Inverted before the blend: white pixels turn black, so in the lit phase the
                // blend colour lands on those that were white.
                if (blink)
                    cell.invertPixels(QImage::InvertRgb);
                const QRgb blend = m_bBlend && index < m_vBlendColors.size() ? m_vBlendColors.at(index) : 0;
                if (blend) {
                    for (int y = 0; y < cell.height(); ++y) {
                        auto *line = reinterpret_cast<QRgb *>(cell.scanLine(y));
                        // Opaque black is the part of the picture that takes the blend colour; the
                        // other pixels stay. A blend of 0x00c04020 is written as 0xffc04020.
                        for (int x = 0; x < cell.width(); ++x)
                            if (line[x] == 0xff000000u)
                                line[x] = 0xff000000u | blend;
                    }
                }
                op.drawImage(at, cell);
                continue;
            }
            const int colour = setting->getStitchColorFromStitchMgl(stitch);
            if (colour == -1)
                break;
            if (slave) {
                op.fillRect(QRect(at, QSize(cw, ch)), QColor::fromRgb(setting->colorRgb(5, colour)));
                continue;
            }
            const QPixmap *picture = setting->refStitchPointImage(colour);
            if (!picture)
                return true; // a stitch without its picture: nothing of the view is drawn
            if (useDrums) {
                // The drum picture replaces the stitch's own only if the machine has one;
                // otherwise the stitch picture stays.
                if (const QPixmap *drumPicture = machine->pixmapStitchMglPnt(aut->stitchPlaneDrumUseAt(drum)))
                    picture = drumPicture;
            }
            const QImage cell = blink ? invertedImage(picture->toImage()) : picture->toImage();
            // The picture is stretched to the common cell size, so one of another size still fills
            // its cell exactly.
            op.drawImage(QRect(at, QSize(cw, ch)), cell);
        }
    }
    op.end();
    const int z = m_nZoom;
    // The target is in zoomed drawing pixels with no scroll offset taken off, so the painter has
    // to come already moved by the scroll position.
    painter->drawImage(QRect(block.left() * z, block.top() * z, block.width() * z, block.height() * z), off);
    return true;
}

// Fills plain squares in an image already at zoom size, so the picture is drawn at the end without
// scaling.
bool QProjectView::drawBlendCells(QPainter *painter)
{
    const QMacSetting *setting = settingOf(m_pOrvandoDoc);
    const QVector<uchar> *mgl = m_pMglPlane;
    if (!setting || !mgl)
        return false;
    followBlendColors();
    const QRect block = visibleCellBlock(0);
    if (block.isEmpty())
        return true;
    const int z = qMax(1, m_nZoom);
    const int width = drawingWidth();
    QImage off(block.width() * z, block.height() * z, QImage::Format_ARGB32);
    if (off.isNull())
        return true;
    off.fill(Qt::white);
    QPainter op(&off);
    for (int r = 0; r < block.height(); ++r) {
        for (int c = 0; c < block.width(); ++c) {
            const qsizetype index = qsizetype(block.top() + r) * width + block.left() + c;
            if (index >= mgl->size())
                break;
            const QRect square(c * z, r * z, z, z);
            const int colour = setting->getStitchColorFromStitchMgl(mgl->at(index));
            op.fillRect(square, QColor::fromRgb(setting->colorRgb(5, colour)));
            const QRgb blend = index < m_vBlendColors.size() ? m_vBlendColors.at(index) : 0;
            // The dense pattern leaves gaps, through which the stitch colour filled just before
            // stays visible.
            if (blend)
                op.fillRect(square, QBrush(QColor::fromRgb(blend), Qt::Dense3Pattern));
        }
    }
    op.end();
    painter->drawImage(QPoint(block.left() * z, block.top() * z), off);
    return true;
}

bool QProjectView::drawGuiMovCells(QPainter *painter)
{
    const QVector<ushort> *gui = m_pGuiMovPlane;
    QOrvandoMachine *machine = m_pOrvandoDoc ? m_pOrvandoDoc->refMachine() : nullptr;
    const QMacDeviceInfo *guides = machine && machine->refMacCommand() ? machine->refMacCommand()->refDeviceInfo(1, 2)
                                                                        : nullptr;
    if (!gui || !guides)
        return false;
    const QRect block = visibleCellBlock(2);
    if (block.isEmpty())
        return true;
    const int z = qMax(1, m_nZoom);
    QPixmap off(block.width() * z, block.height() * z);
    if (off.isNull())
        return true;
    off.fill(Qt::white);
    // Eight background shades, each 8 darker than the one before, and the
    // colours of the eight guides' lines, built once per paint.
    QImage shades[8];
    QRgb shade = guides->imageSimGetColor(0);
    for (int i = 0; i < 8; ++i) {
        shades[i] = QImage(8, 8, QImage::Format_ARGB32);
        shades[i].fill(QColor::fromRgb(qRgba(qRed(shade), qGreen(shade), qBlue(shade), 255)));
        // With 0xf0f0f0 as colour 0, the shades run from 0xf0 down to 0xb8 per channel. They
        // repeat every 8 rows.
        shade = qRgb((qRed(shade) - 8) & 0xff, (qGreen(shade) - 8) & 0xff, (qBlue(shade) - 8) & 0xff);
    }
    QRgb lines[8];
    // Indexed by pixel row from the top, while the guides count from the bottom: row 7 takes
    // colour 1, row 0 takes colour 8. Colour 0 is the background's.
    for (int y = 0; y < 8; ++y)
        lines[y] = 0xff000000u | guides->imageSimGetColor(8 - y);
    const int width = drawingWidth();
    QPainter op(&off);
    for (int r = 0; r < block.height(); ++r) {
        const int row = block.top() + r;
        const QImage &background = shades[row % 8];
        for (int c = 0; c < block.width(); ++c) {
            const qsizetype index = qsizetype(row) * width + block.left() + c;
            if (index >= gui->size())
                break;
            // The copy shares its pixels with the shade until scanLine() below detaches it, so the
            // shade itself is not drawn on and a cell without guides costs no pixel copy.
            QImage cell = background;
            const ushort mask = gui->at(index);
            for (int m = 0; m < 8; ++m) {
                if (!(mask & (1u << m)))
                    continue;
                // Bit m is drawn on row 7 - m: a mask of 0x05 draws guide colour 1 on row 7 and
                // colour 3 on row 5.
                auto *line = reinterpret_cast<QRgb *>(cell.scanLine(7 - m));
                for (int x = 0; x < 8; ++x)
                    line[x] = lines[7 - m];
            }
            op.drawImage(QRect(c * z, r * z, z, z), cell);
        }
    }
    op.end();
    painter->drawPixmap(QPoint(block.left() * z, block.top() * z), off);
    return true;
}

// Reads the buttons of the main window's active project, for this view's plane. Without an active
// project, on a derived plane or without a button set, nothing blinks.
QVector<int> QProjectView::colourBarBlinkEntries() const
{
    QVector<int> entries;
    const QProjectDoc *active = m_pMainWindow ? m_pMainWindow->activeProjectDoc() : nullptr;
    if (!active || !isDrawingPlane(m_nPlane))
        return entries;
    const QMachineInfo *info = active->refMachineInfo();
    const QMapDockColor *set =
        m_pMainWindow->mapDockColorsProject()->find(info->getMachineName(), info->nameCfgNoDescription());
    if (!set)
        return entries;
    for (int i = 0; i < set->buttonCount(m_nPlane); ++i) {
        const QDockColorButton *button = set->buttonAt(m_nPlane, i);
        // The palette index the button stands for, which need not be its
        // position plus one.
        if (button && (button->styleFlags() & QDockColorButton::eBlink) && button->isBlinkOn())
            entries.append(button->indexColor());
    }
    return entries;
}

// Gives back either the bitmap passed in or m_blinkBitmap, which stays the view's: the caller must
// not delete it, and a later call may overwrite or replace it. The source is left untouched; the
// blink is made by inverting entries of the copy's colour table.
HBITMAP QProjectView::withLegendBlink(HBITMAP bitmap)
{
    if (!bitmap || !m_bBlinkOn || !m_bBlinkPhase || !m_pMainWindow)
        return bitmap;
    const QMacSetting *setting = settingOf(m_pOrvandoDoc);
    QVector<int> entries;
    bool feedColouring = false;
    if (isDrawingPlane(m_nPlane)) {
        entries = colourBarBlinkEntries();
    } else if (m_nPlane == eProjViewPlaneStitch && m_pMainWindow->dockInfoMgl() && setting) {
        for (int stitch : *m_pMainWindow->dockInfoMgl()->selectedStitches()) {
            const int colour = setting->getStitchColorFromStitchMgl(stitch);
            // A stitch without a colour has no entry to blink.
            if (colour >= 0 && colour < 256)
                entries.append(colour);
        }
    } else if (m_nPlane == eProjViewPlaneFinger && m_pMainWindow->dockInfoGui()) {
        const int feeds = countCadLav();
        for (int item : *m_pMainWindow->dockInfoGui()->updateGuiSelected()) {
            // An item packs the feed above the low 16 bits: 0x00020005 is feed 2, colour 5, and
            // gives entry 32 x 2 + 5 = 69.
            const int feed = item >> 16, colour = item & 0xffff;
            // Only entries that the feed colouring made: feed within the
            // feeds, the entry within the table.
            const int entry = 32 * feed + colour;
            if (feed >= 0 && feed < feeds && colour >= 1 && colour <= 32 && entry < 256)
                entries.append(entry);
        }
        feedColouring = true;
    }
    if (entries.isEmpty())
        return bitmap;
    // The copy is kept between calls and made again only when the size changes.
    if (!m_blinkBitmap || m_blinkBitmap->width != bitmap->width || m_blinkBitmap->height != bitmap->height) {
        DeleteObject(m_blinkBitmap);
        m_blinkBitmap = OrvCreateDib(bitmap->width, bitmap->height, bitmap->colors);
        if (!m_blinkBitmap)
            return bitmap;
    }
    // The whole table is taken from the source each time; otherwise the entries inverted by the
    // last call would be inverted back.
    std::memcpy(m_blinkBitmap->colors, bitmap->colors, sizeof(bitmap->colors));
    std::memcpy(OrvDibBits(m_blinkBitmap), bitmap->bits, size_t(bitmap->height) * size_t(bitmap->stride));
    if (feedColouring) {
        // Each feed of a step gets its own 32 entries: the k-th row of every
        // step (from the bottom) adds 32 x k to its guide colours 1 to 32.
        const int feeds = countCadLav();
        uint8_t *bits = OrvDibBits(m_blinkBitmap);
        for (int y = 0; y < bitmap->height; ++y) {
            // Getting here needs at least one entry, and an entry needs a feed below feeds, so
            // feeds is at least 1 and the modulo has no zero divisor.
            const int k = y % feeds;
            if (k == 0)
                continue;
            uint8_t *row = bits + size_t(y) * size_t(m_blinkBitmap->stride);
            // A pixel is one byte, so a sum of 256 or more is not written: on row k = 7 colour 31
            // becomes 255, and colour 32 keeps its own entry.
            for (int x = 0; x < bitmap->width; ++x)
                if (row[x] >= 1 && row[x] <= 32 && row[x] + 32 * k < 256)
                    row[x] = uint8_t(row[x] + 32 * k);
        }
        // The new entries start with the colours they were split from, so the picture looks the
        // same until one is inverted: entry 69 first equals entry 5.
        for (int n = 1; n < feeds; ++n)
            for (int e = 1; e <= 32 && e + 32 * n < 256; ++e)
                m_blinkBitmap->colors[e + 32 * n] = bitmap->colors[e];
    }
    // Inverts the three colour bytes and clears the top one: 0x00ff8000 becomes 0x00007fff.
    for (int entry : entries)
        m_blinkBitmap->colors[entry] = ~m_blinkBitmap->colors[entry] & 0x00ffffffu;
    return m_blinkBitmap;
}

void QProjectView::drawSimHatching(QPainter *painter, const QRect &cells)
{
    if (m_nPlane != eProjViewPlaneVellSim || !m_pMainWindow || !m_pMainWindow->dockInfoSim() || !m_pProjectImage)
        return;
    const QList<int> checked = m_pMainWindow->dockInfoSim()->checkedColors();
    HBITMAP source = m_pProjectImage->hBitmapPlane(m_nVellSourcePlane);
    if (checked.isEmpty() || !source)
        return;
    // One flag per possible pixel value, so the scan below needs a single lookup per cell. Ids
    // outside 0 to 255 are dropped, as no pixel can hold them.
    bool hatch[256] = {};
    for (int id : checked)
        if (id >= 0 && id < 256)
            hatch[id] = true;
    const int z = qMax(1, m_nZoom);
    const QBrush brush(Qt::black, Qt::BDiagPattern);
    // Held to the bitmap, because the rows are read directly from its bits. An empty intersection
    // runs no loop.
    const QRect r = cells.intersected(QRect(0, 0, source->width, source->height));
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // The bitmap keeps its bottom row first, so the drawing's row 0 is the last one stored.
        const uint8_t *row = source->bits + size_t(source->height - 1 - y) * size_t(source->stride);
        int x = r.left();
        while (x <= r.right()) {
            if (!hatch[row[x]]) {
                ++x;
                continue;
            }
            const int start = x;
            // Neighbouring hatched cells are joined into one rectangle: cells 3 to 6 at zoom 10
            // become a fill from x = 30, 40 wide.
            while (x <= r.right() && hatch[row[x]])
                ++x;
            painter->fillRect(QRect(start * z, y * z, (x - start) * z, z), brush);
        }
    }
}
