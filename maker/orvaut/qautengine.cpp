// Rules of our elaboration
// ========================
//
// Size. A project of W needles, H drawing rows, F feeds (lines per step), C
// loading steps and S take-down steps has E = C*F + H + S*F elaborated
// lines, counted from 0 at the bottom: loading lines 0..C*F-1, drawing lines
// C*F..C*F+H-1 (drawing row r from the top is line C*F+H-1-r: one drawing
// row gives one elaborated line), take-down lines above. Line L is knitted
// on feed (L mod F)+1 and belongs to step L/F. H must be a multiple of F
// ("the feeds divide the drawing"), W must be the machine's needle count.
// Needle n is column W-1-n of the planes (needles count from the right).
//
// Colours. The colours used on the cylinder plane, in ascending palette
// index, get ranks 0, 1, 2 ... The colour of rank k on a line of feed f is
// knitted by the k-th yarn guide (ascending guide number) of that feed's
// yarn-guide set-up. A colour with no such guide cannot be served.
//
// Stitch plane (one code per cell, E rows of W, top row first). Drawing
// cells: the stitch named by the module associated with the colour (a
// module whose name, before any extension, is a stitch text of the
// machine), else by rank: 0 knit (0), 1..4 jacquard 1..4 (10..13), beyond
// fancy stitch (14). Loading cells 17, take-down cells 18.
//
// Drum use (per cell): knit 1, tuck 2, float 3, jacquard k and selection k
// give drum k, any other stitch 0. Drum k is shown as selection stitch
// 19+k.
//
// Yarn-guide plane (one 16-bit mask per cell, bit g-1 = guide g). Drawing
// cells: the guide of the cell's colour. Loading (take-down) cells: the
// guides of the loading (take-down) yarn-guide map of the line's feed, else
// the feed's first guide.
//
// Plane information, one word per elaborated line: bits 0-7 feed (from 1),
// bits 8-9 kind (0 loading, 1 drawing, 2 take-down), bits 10-15 colours on
// the line (at most 63), bits 16-31 the guides on the line.
//
// Automatic commands (user flag 0), with T = E/F steps, first drawing step
// D = C, first take-down step U = C + H/F:
//   steps   speed (kind 0): 30 on step 0 when there is a loading, 100 on D,
//           40 on U when there is a take-down; stop (kind 1) on step T-1.
//   strips  stitch motor (id 0) on step 0 (quota 300, with a loading), on D
//           (quota 250, the reference strip) and on U (quota 350, with a
//           take-down), every feed. Every feeder kind of the feeder set-up:
//           its feeders at work from D (their default values), relaxed on U.
//   socks   oil (sock 0) on.
//   points  a stitch-motor point (type 0) at needle 0 on the first line of
//           every step, its value the quota of the step; a yarn-guide point
//           (type 2) where a guide starts on a line (value 1, at the first
//           needle of its colour) or stops (value 0, needle 0) compared with
//           the line one step below on the same feed; when the guide has a
//           clamp, its open and close clamp points (type 3) 4 and 12 needles
//           further (wrapping onto the next step's line). A place holds one
//           point of a type: guides are taken in ascending number, each its
//           stop before its start, and the first to ask keeps the place.
//   feeders a guide with a feeder in the yarn-guide set-up gets a feeder
//           command of that feeder type where it starts.
// User commands (user flag 1 or 2) are kept as they are and win their
// place: no automatic command is put where one stands. A user command that
// falls outside the elaborated lines or steps is dropped and its device
// number listed among the lost commands. VellKnit and VellAli commands are
// left to their own elaborations.
//
// Free mode. The free stitch cells start from the stitch plane; a step whose
// association index has module associations takes, on the needle ranges of
// the association, the stitch each range's first module names. Information
// word of a free cell: stitch, association index << 8, bit 16 when the cell
// differs from the start cells. The free cells are the free-mode data's; they
// become the project's stitch plane only in free-command mode.
//
// Every call works on a copy of the project; the caller swaps it in only on
// success.
#include "qautengine.h"

#include "orvautmessages.h"
#include "orvblocks.h"
#include "qcommand.h"
#include "qcommandalim.h"
#include "qcommanddevice.h"
#include "qcommandmotmgl.h"
#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qmacstitches.h"
#include "qnamedplaces.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"
#include "qprojectguisetup.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstring>
#include <type_traits>

namespace {

const int kSpeedCarico = 30;
const int kSpeedDrawing = 100;
const int kSpeedScarico = 40;
const int kQuotaCarico = 300;
const int kQuotaDrawing = 250;
const int kQuotaScarico = 350;

bool fail(QAutEngine::Failure *why, int code, const QString &text)
{
    if (why) {
        why->code = code;
        why->text = text;
    }
    return false;
}

QProjectDoc &mut(const QProjectDoc &p) { return const_cast<QProjectDoc &>(p); }

// A plane-sized array the caller writes whole: not cleared first (a plane
// of words is tens of megabytes; Qt 6.4 has no resize for overwriting).
template <typename T>
QVector<T> unfilled(qsizetype n)
{
    static_assert(std::is_trivial_v<T>);
    QArrayDataPointer<T> d(QTypedArrayData<T>::allocate(n), 0);
    if (!d.data() && n > 0)
        return QVector<T>(n); // Qt's own failure
    d.size = n;
    return QVector<T>(std::move(d));
}

// Rows 0..rows-1 of a plane in blocks over the global thread pool, fn(from,
// to) for each block. Every row is made from its own inputs only, so the
// result is the one a single loop gives; small planes stay on this thread.
template <typename Fn>
void forRowBlocks(int rows, const Fn &fn)
{
    constexpr int kMinBlock = 16;
    constexpr int kBlocks = 32;
    const int block = qMax(kMinBlock, (rows + kBlocks - 1) / kBlocks);
    OrvForBlocks(0, rows, block, [&fn](qsizetype from, qsizetype to) { fn(int(from), int(to)); });
}

// A copy of a plane-sized array, not cleared first, copied in pages of 4 KB
// over the thread pool (most of a copy into fresh memory is
// the system's work of giving the pages, which threads share).
template <typename T, typename Source>
QVector<T> planeCopy(const Source &from)
{
    QVector<T> out = unfilled<T>(from.size());
    const qsizetype bytes = from.size() * qsizetype(sizeof(T));
    const char *in = reinterpret_cast<const char *>(from.constData());
    if (bytes == 0)
        return out;
    char *to = reinterpret_cast<char *>(out.data());
    constexpr qsizetype kPiece = 4096;
    forRowBlocks(int((bytes + kPiece - 1) / kPiece), [&](int first, int last) {
        const qsizetype begin = first * kPiece;
        const qsizetype end = qMin(bytes, last * kPiece);
        std::memcpy(to + begin, in + begin, size_t(end - begin));
    });
    return out;
}

// Cylinder palette index of every drawing cell, rows from the top.
QByteArray cylinder(const QProjectDoc &p) { return p.refMatrixPixel()->planeData(eProjViewPlaneCyl); }

QCommandDevice *newDevice(int cmdKind, int type, int needle, int line)
{
    auto *d = new QCommandDevice;
    d->cmdKind = cmdKind;
    d->type = type;
    d->needle = needle;
    d->line = line;
    d->userFlag = 0;
    return d;
}

} // namespace

bool QAutEngine::elaboratedSize(const QProjectDoc &p, Size &size, Failure *why)
{
    size.width = p.getWidth();
    size.drawing = p.getHeight();
    size.feeds = p.projectFeeds();
    size.carico = p.getCaricoLines();
    size.scarico = p.getScaricoLines();
    if (size.width <= 0 || size.drawing <= 0)
        return fail(why, OrvAutMsg::ErrDrawingSize, tr("Il progetto non ha un disegno da elaborare"));
    if (p.projectNeedles() != size.width)
        return fail(why, OrvAutMsg::ErrDrawingSize,
                    tr("Il disegno è largo %1 aghi, la macchina ne ha %2").arg(size.width).arg(p.projectNeedles()));
    if (size.feeds <= 0 || size.drawing % size.feeds)
        return fail(why, OrvAutMsg::ErrFeedsDivide,
                    tr("Le %1 cadute non dividono i %2 ranghi del disegno").arg(size.feeds).arg(size.drawing));
    return true;
}

// Marks in used the bytes of cells [from, to); a run of 32 equal bytes, the
// usual case in a drawing, once.
static void markBytes(const uchar *cells, qsizetype from, qsizetype to, std::array<bool, 256> &used)
{
    constexpr quint64 kOnes = 0x0101010101010101ull;
    auto word = [](const uchar *at) {
        quint64 w;
        std::memcpy(&w, at, sizeof w);
        return w;
    };
    qsizetype i = from;
    for (; i + 32 <= to; i += 32) {
        const uchar *at = cells + i;
        const quint64 same = kOnes * at[0];
        if (((word(at) ^ same) | (word(at + 8) ^ same) | (word(at + 16) ^ same) | (word(at + 24) ^ same)) == 0) {
            used[at[0]] = true;
            continue;
        }
        for (int k = 0; k < 32; ++k)
            used[at[k]] = true;
    }
    for (; i < to; ++i)
        used[cells[i]] = true;
}

// Asked for several times by each plane build of a large drawing: in
// pieces over the thread pool.
QList<int> QAutEngine::cylinderColors(const QProjectDoc &p)
{
    const QByteArray cells = cylinder(p);
    const uchar *at = reinterpret_cast<const uchar *>(cells.constData());
    constexpr qsizetype kPiece = 64 * 1024;
    const int pieces = int((cells.size() + kPiece - 1) / kPiece);
    std::array<std::atomic<bool>, 256> seen{};
    forRowBlocks(pieces, [&](int first, int last) {
        std::array<bool, 256> used{};
        markBytes(at, first * kPiece, qMin(cells.size(), last * kPiece), used);
        for (int i = 0; i < 256; ++i)
            if (used[i])
                seen[i].store(true, std::memory_order_relaxed);
    });
    QList<int> out;
    for (int i = 0; i < 256; ++i)
        if (seen[i].load(std::memory_order_relaxed))
            out.append(i);
    return out;
}

int QAutEngine::stitchOfModule(const QOrvandoMachine *m, const QString &module)
{
    const QMacStitches *stitches = m ? m->refMacStitches() : nullptr;
    if (!stitches)
        return -1;
    QString name = module.trimmed();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    if (name.isEmpty())
        return -1;
    for (int code : stitches->listStitches())
        if (!stitches->isStitchSelectionLav(code) && stitches->stitchText(code).compare(name, Qt::CaseInsensitive) == 0)
            return code;
    return -1;
}

int QAutEngine::stitchOfColor(const QProjectDoc &p, const QOrvandoMachine *m, int color, int rank)
{
    const int named = stitchOfModule(m, mut(p).refModuleAssociations()->moduleAssoc(color));
    if (named >= 0)
        return named;
    if (rank <= 0)
        return StitchKnit;
    if (rank <= 4)
        return StitchJacquard1 + rank - 1;
    return StitchFancy;
}

int QAutEngine::guideOf(const QProjectDoc &p, int feed, int rank)
{
    QList<int> guides = mut(p).refProjectGuiSetup()->listGuiSetupGuis(feed);
    std::sort(guides.begin(), guides.end());
    return rank >= 0 && rank < guides.size() ? guides.at(rank) : 0;
}

uchar QAutEngine::drumOfStitch(int stitch)
{
    switch (stitch) {
    case StitchKnit: return 1;
    case StitchTuck:
    case StitchTuckDouble: return 2;
    case StitchFloat: return 3;
    default: break;
    }
    if (stitch >= StitchJacquard1 && stitch < StitchJacquard1 + 4)
        return uchar(stitch - StitchJacquard1 + 1);
    if (stitch >= StitchSelection1 && stitch < StitchSelection1 + 4)
        return uchar(stitch - StitchSelection1 + 1);
    return 0;
}

int QAutEngine::stitchOfDrum(int drum)
{
    return drum >= 1 && drum <= 4 ? StitchSelection1 + drum - 1 : StitchKnit;
}

QVector<uchar> QAutEngine::drumPlane(const QVector<uchar> &stitches)
{
    std::array<uchar, 256> table{};
    for (int s = 0; s < 256; ++s)
        table[s] = drumOfStitch(s);
    QVector<uchar> out = unfilled<uchar>(stitches.size());
    const uchar *in = stitches.constData();
    uchar *to = out.data();
    for (qsizetype i = 0; i < stitches.size(); ++i)
        to[i] = table[in[i]];
    return out;
}

QPair<int, int> QAutEngine::clampNeedles(int needle, int clamp)
{
    Q_UNUSED(clamp);
    return qMakePair(needle + 4, needle + 12);
}

bool QAutEngine::buildMglPlane(QProjectDoc &p, const QOrvandoMachine *m, Failure *why, bool withInfo)
{
    Size s;
    if (!elaboratedSize(p, s, why))
        return false;
    const QList<int> colors = cylinderColors(p);
    std::array<uchar, 256> stitchOf{};
    for (int k = 0; k < colors.size(); ++k)
        stitchOf[colors[k]] = uchar(qBound(0, stitchOfColor(p, m, colors[k], k), 255));

    const int W = s.width;
    const int E = s.lines();
    const QByteArray cyl = cylinder(p);
    QVector<uchar> cells = unfilled<uchar>(qsizetype(W) * E);
    uchar *out = cells.data();
    forRowBlocks(E, [&](int from, int to) {
        for (int r = from; r < to; ++r) {
            uchar *row = out + qsizetype(r) * W;
            if (r < s.scarico) {
                std::fill(row, row + W, uchar(StitchScarico));
            } else if (r >= s.scarico + s.drawing) {
                std::fill(row, row + W, uchar(StitchCarico));
            } else {
                const uchar *src = reinterpret_cast<const uchar *>(cyl.constData()) + qsizetype(r - s.scarico) * W;
                // A drawing repeats rows (a stretched one most of all): a
                // row like the one above it is a copy of its stitches.
                if (r > from && r - 1 >= s.scarico && std::memcmp(src, src - W, size_t(W)) == 0) {
                    std::memcpy(row, row - W, size_t(W));
                    continue;
                }
                for (int c = 0; c < W; ++c)
                    row[c] = stitchOf[src[c]];
            }
        }
    });
    QProjectDataEla *ela = p.refDataEla();
    ela->elaLines = E;
    ela->elaLineIniDis = s.carico;
    ela->elaLineIniSca = s.carico + s.drawing;
    ela->stitchData = cells;
    p.setMglPlane(cells, p.mglPlaneStamp() + 1);
    p.setPlaneDisMgl(planeCopy<uchar>(cyl));
    // A yarn-guide plane of another size no longer belongs to this one.
    if (p.refGuiMovPlane() && p.refGuiMovPlane()->size() != cells.size())
        p.setGuiMovPlane(QVector<ushort>());
    return !withInfo || buildPlaneInfo(p, why);
}

namespace {
// The number of colours a row of cells holds: marked without a test per
// cell, counted after.
int rowColours(const uchar *cells, int width)
{
    std::array<uchar, 256> seen{};
    for (int c = 0; c < width; ++c)
        seen[cells[c]] = 1;
    int count = 0;
    for (uchar k : seen)
        count += k;
    return count;
}

// A line's plane information: its feed, kind, colours and yarn guides.
unsigned int planeInfoWord(int line, int feeds, unsigned int kind, int colours, unsigned int guides)
{
    return unsigned((line % feeds) + 1) | (kind << 8) | (unsigned(qMin(colours, 63)) << 10) | (guides << 16);
}
} // namespace

bool QAutEngine::buildPlaneInfo(QProjectDoc &p, Failure *why)
{
    Size s;
    if (!elaboratedSize(p, s, why))
        return false;
    const int W = s.width;
    const int E = s.lines();
    const QByteArray cyl = cylinder(p);
    const QVector<ushort> *gui = p.refGuiMovPlane();
    const bool hasGui = gui && gui->size() == qsizetype(W) * E;
    QVector<unsigned int> info(E);
    unsigned int *words = info.data();
    forRowBlocks(E, [&](int from, int to) {
    for (int L = from; L < to; ++L) {
        const int r = E - 1 - L;
        unsigned int kind = InfoKindDrawing;
        int count = 0;
        if (L < s.carico) {
            kind = InfoKindLoading;
        } else if (L >= s.carico + s.drawing) {
            kind = InfoKindScarico;
        } else {
            count = rowColours(reinterpret_cast<const uchar *>(cyl.constData()) + qsizetype(r - s.scarico) * W, W);
        }
        unsigned int mask = 0;
        if (hasGui) {
            const ushort *g = gui->constData() + qsizetype(r) * W;
            for (int c = 0; c < W; ++c)
                mask |= g[c];
        }
        words[L] = planeInfoWord(L, s.feeds, kind, count, mask);
    }
    });
    p.refDataEla()->planeInfo = info;
    return true;
}

bool QAutEngine::buildGuiPlane(QProjectDoc &p, Failure *why)
{
    Size s;
    if (!elaboratedSize(p, s, why))
        return false;
    const int W = s.width;
    const int E = s.lines();
    const int F = s.feeds;
    const QVector<uchar> *mgl = p.refMglPlane();
    if (!mgl || mgl->size() != qsizetype(W) * E)
        return fail(why, OrvAutMsg::ErrNotElaborated, tr("Manca il piano maglia del progetto"));

    const QList<int> colors = cylinderColors(p);
    // guide of (feed, rank), feeds from 1
    QVector<QVector<int>> guides(F + 1);
    for (int f = 1; f <= F; ++f) {
        guides[f].resize(colors.size());
        for (int k = 0; k < colors.size(); ++k)
            guides[f][k] = guideOf(p, f, k);
    }
    auto bit = [](int guide) -> ushort { return guide >= 1 && guide <= 16 ? ushort(1u << (guide - 1)) : ushort(0); };

    // Per feed and colour: the guide's mask, and whether no guide serves it.
    QVector<std::array<ushort, 256>> masks(F + 1);
    QVector<std::array<uchar, 256>> unserved(F + 1);
    for (int f = 1; f <= F; ++f) {
        masks[f].fill(0);
        unserved[f].fill(0);
        for (int k = 0; k < colors.size(); ++k) {
            masks[f][colors[k]] = bit(guides[f][k]);
            unserved[f][colors[k]] = guides[f][k] == 0;
        }
    }

    // The loading (take-down) mask of each feed: its yarn-guide map's
    // guides, else the feed's first guide.
    QProjectGuiMap *map = p.refGuiMap();
    QVector<std::array<ushort, 2>> outerMask(F + 1);
    for (int f = 1; f <= F; ++f)
        for (int side = 0; side < 2; ++side) {
            const QCadGuiCfg *cfg = side == 0 ? map->refCaricoCadGuiCfg(f) : map->refScaricoCadGuiCfg(f);
            ushort mask = 0;
            if (cfg)
                mask = bit(cfg->getGuiPanel(1)) | bit(cfg->getGuiPanel(2));
            if (!mask)
                mask = bit(guideOf(p, f, 0));
            outerMask[f][side] = mask;
        }
    const QByteArray cyl = cylinder(p);
    // Every row is written below (or the build fails at the first row, from
    // the top, that has a colour no guide serves).
    QVector<ushort> cells = unfilled<ushort>(qsizetype(W) * E);
    ushort *out = cells.data();
    // Read only below, from several threads.
    const QVector<std::array<ushort, 256>> &maskTables = masks;
    const QVector<std::array<uchar, 256>> &unservedTables = unserved;
    const QVector<std::array<ushort, 2>> &outerMasks = outerMask;
    // The plane information (what buildPlaneInfo makes of the new plane)
    // in the same pass: the row's guides and colours are at hand here, and
    // a second pass read the whole plane of words again.
    QVector<unsigned int> info(E);
    unsigned int *words = info.data();
    std::atomic<int> firstUnserved{E};
    forRowBlocks(E, [&](int from, int to) {
        for (int r = from; r < to && r < firstUnserved.load(std::memory_order_relaxed); ++r) {
            const int L = E - 1 - r;
            const int f = L % F + 1;
            ushort *row = out + qsizetype(r) * W;
            if (L < s.carico || L >= s.carico + s.drawing) {
                const ushort mask = outerMasks[f][L < s.carico ? 0 : 1];
                std::fill(row, row + W, mask);
                words[L] = planeInfoWord(L, F, L < s.carico ? InfoKindLoading : InfoKindScarico, 0, mask);
                continue;
            }
            const uchar *src = reinterpret_cast<const uchar *>(cyl.constData()) + qsizetype(r - s.scarico) * W;
            // A row like the one a step above (the same feed, made just
            // before in this block and served) is a copy of it.
            if (r - F >= from && r - F >= s.scarico && std::memcmp(src, src - qsizetype(F) * W, size_t(W)) == 0) {
                std::memcpy(row, row - qsizetype(F) * W, size_t(W) * sizeof(ushort));
                words[L] = words[L + F];
                continue;
            }
            const std::array<ushort, 256> &maskOf = maskTables[f];
            const std::array<uchar, 256> &noneOf = unservedTables[f];
            uchar none = 0;
            ushort guides = 0;
            for (int c = 0; c < W; ++c) {
                const uchar v = src[c];
                const ushort m = maskOf[v];
                row[c] = m;
                guides |= m;
                none |= noneOf[v];
            }
            words[L] = planeInfoWord(L, F, InfoKindDrawing, rowColours(src, W), guides);
            if (none) {
                int seen = firstUnserved.load(std::memory_order_relaxed);
                while (r < seen && !firstUnserved.compare_exchange_weak(seen, r, std::memory_order_relaxed)) {
                }
                return;
            }
        }
    });
    if (const int r = firstUnserved.load(); r < E) {
        const int L = E - 1 - r;
        const int f = L % F + 1;
        const uchar *src = reinterpret_cast<const uchar *>(cyl.constData()) + qsizetype(r - s.scarico) * W;
        const std::array<uchar, 256> &noneOf = unserved[f];
        {
            int c = 0;
            while (!noneOf[src[c]])
                ++c;
            return fail(why, OrvAutMsg::ErrColorNoGuide,
                        tr("Il colore %1 non ha un guidafilo sulla caduta %2 (rango %3)")
                            .arg(src[c]).arg(f).arg(L - s.carico + 1));
        }
    }
    p.setGuiMovPlane(cells);
    p.refDataEla()->planeInfo = info;
    return true;
}

QVector<int> QAutEngine::feederWork(const QCommand &c, int type, int step, int feeds)
{
    QVector<int> out(qMax(0, feeds), 0);
    int at = -1;
    for (int s : c.listCommandStrip(type)) {
        if (s > step)
            break;
        at = s;
    }
    const QCommandAlim *a = at >= 0 ? c.refCommandStrip(type, at) : nullptr;
    if (!a)
        return out;
    for (int f = 0; f < feeds; ++f)
        for (int b : a->listAlim(f))
            if (b >= 0 && b < 31 && a->isStatusWork(f, b))
                out[f] |= 1 << b;
    return out;
}

bool QAutEngine::buildCommands(QProjectDoc &p, const QOrvandoMachine *m, Failure *why, const QCommand *skip)
{
    if (!m || !m->refMacCommand() || m->refMacCommand()->countDeviceInfo() == 0)
        return fail(why, OrvAutMsg::ErrNoCatalogue, tr("Il catalogo dei comandi della macchina è vuoto"));
    Size s;
    if (!elaboratedSize(p, s, why))
        return false;
    const int W = s.width;
    const int E = s.lines();
    const int F = s.feeds;
    const int T = s.steps();
    const int D = s.firstDrawingStep();
    const int U = s.firstScaricoStep();
    const QVector<ushort> *gui = p.refGuiMovPlane();
    if (!p.refMglPlane() || p.refMglPlane()->size() != qsizetype(W) * E || !gui || gui->size() != qsizetype(W) * E)
        return fail(why, OrvAutMsg::ErrNotElaborated, tr("Mancano il piano maglia o il piano guidafili del progetto"));

    const QCommand &old = *p.refCommands();
    QProjectDataEla *ela = p.refDataEla();
    ela->lostCommands.clear();
    ela->recoverFlags &= ~uint(QProjectDataEla::RecoverCmdStepLost | QProjectDataEla::RecoverCmdStripLost);
    QCommand out;

    // ---- the user commands, as they are
    auto placeIn = [&](int needle, int line) { return needle >= 0 && needle < W && line >= 0 && line < E; };
    auto lost = [&](int device) { ela->lostCommands.append(device); };
    for (int type : old.listCommandPointsId())
        for (const auto &ln : old.listCommandPoint(type)) {
            const QCommandDevice *d = old.refCommandPoint(type, ln.second, ln.first);
            if (!d || d->userFlag == 0)
                continue;
            if (placeIn(ln.second, ln.first))
                out.insertCommandPoint(type, ln.second, ln.first, new QCommandDevice(*d));
            else
                lost(d->deviceNumber);
        }
    for (int type : old.listCommandFeedersId())
        for (const auto &ln : old.listCommandFeeder(type)) {
            const QCommandDevice *d = old.refCommandFeeder(type, ln.second, ln.first);
            if (!d || d->userFlag == 0)
                continue;
            if (placeIn(ln.second, ln.first))
                out.insertCommandFeeder(type, ln.second, ln.first, new QCommandDevice(*d));
            else
                lost(d->deviceNumber);
        }
    for (int kind : old.listCommandStepsId())
        for (int step : old.listCommandStep(kind)) {
            const QCommandDevice *d = old.refCommandStep(kind, step);
            if (!d || d->userFlag == 0)
                continue;
            if (step < T) {
                out.insertCommandStep(kind, step, new QCommandDevice(*d));
            } else {
                lost(d->deviceNumber);
                ela->recoverFlags |= QProjectDataEla::RecoverCmdStepLost;
            }
        }
    for (int id : old.listCommandStripsId())
        for (int step : old.listCommandStrip(id)) {
            if (id == 0) {
                const QCommandMotMgl *d = old.refCommandStrip(step);
                if (!d || d->userFlag == 0)
                    continue;
                if (step < T) {
                    out.insertCommandStrip(step, new QCommandMotMgl(*d));
                } else {
                    lost(0);
                    ela->recoverFlags |= QProjectDataEla::RecoverCmdStripLost;
                }
            } else {
                const QCommandAlim *d = old.refCommandStrip(id, step);
                if (!d || d->userFlag == 0)
                    continue;
                if (step < T) {
                    out.insertCommandStrip(id, step, new QCommandAlim(*d));
                } else {
                    lost(id);
                    ela->recoverFlags |= QProjectDataEla::RecoverCmdStripLost;
                }
            }
        }
    for (int id : old.listCommandSocksId()) {
        const QCommandDevice *d = old.refCommandSock(id);
        if (d && d->userFlag != 0)
            out.insertCommandSock(id, new QCommandDevice(*d));
    }
    out.copyCommandVellKnit(&old);
    out.copyCommandVellAli(&old);

    // ---- the automatic commands, where no user command stands
    auto freePoint = [&](int type, int needle, int line) {
        return placeIn(needle, line) && !out.hasCommandPoint(type, needle, line)
               && !(skip && skip->hasCommandPoint(type, needle, line));
    };
    auto freeFeeder = [&](int type, int needle, int line) {
        return placeIn(needle, line) && !out.hasCommandFeeder(type, needle, line)
               && !(skip && skip->hasCommandFeeder(type, needle, line));
    };
    auto addStep = [&](int kind, int step, int value) {
        if (step < 0 || step >= T || out.hasCommandStep(kind, step) || (skip && skip->hasCommandStep(kind, step)))
            return;
        QCommandDevice *d = newDevice(QCommandDevice::KindStep, kind, 0, step);
        d->deviceType = kind;
        d->value = value;
        out.insertCommandStep(kind, step, d);
    };
    auto addMotor = [&](int step, int quota, uint flags) {
        if (step < 0 || step >= T || out.hasCommandStrip(step) || (skip && skip->hasCommandStrip(step)))
            return;
        auto *mm = new QCommandMotMgl;
        mm->flags = flags;
        for (int f = 0; f < F; ++f) {
            mm->setQuota(f, quota, quota);
            mm->setOffsetCarCyl(f, 0);
        }
        out.insertCommandStrip(step, mm);
    };
    auto quotaAt = [&](int step) { return step < D ? kQuotaCarico : step < U ? kQuotaDrawing : kQuotaScarico; };

    if (s.carico > 0)
        addStep(0, 0, kSpeedCarico);
    addStep(0, D, kSpeedDrawing);
    if (s.scarico > 0)
        addStep(0, U, kSpeedScarico);
    addStep(1, T - 1, 1);

    if (s.carico > 0)
        addMotor(0, kQuotaCarico, 0);
    addMotor(D, kQuotaDrawing, QCommandMotMgl::FlagReference);
    if (s.scarico > 0)
        addMotor(U, kQuotaScarico, 0);

    QProjectSetup *setup = p.refProjectSetup();
    for (int ident : setup->listAlimIdents()) {
        if (ident <= 0 || ident > 10)
            continue;
        QVector<uint> masks(F);
        bool any = false;
        for (int f = 0; f < F; ++f) {
            masks[f] = setup->getAlimSetup(ident, f + 1);
            any = any || masks[f];
        }
        if (!any)
            continue;
        for (int phase = 0; phase < 2; ++phase) {
            const int step = phase == 0 ? D : U;
            if (step >= T || out.hasCommandStrip(ident, step) || (skip && skip->hasCommandStrip(ident, step)))
                continue;
            auto *a = new QCommandAlim;
            for (int f = 0; f < F; ++f)
                for (int b = 0; b < 32; ++b)
                    if (masks[f] & (1u << b)) {
                        const QVector<int> v = setup->getAlimDefValues(ident, b + 1);
                        a->addAlim(f, b, v.value(0), v.value(1), v.value(2));
                        if (phase == 0)
                            a->setStatusWork(f, b);
                        else
                            a->setStatusRelax(f, b);
                    }
            out.insertCommandStrip(ident, step, a);
        }
    }

    if (!out.refCommandSock(0) && !(skip && skip->refCommandSock(0))) {
        QCommandDevice *oil = newDevice(QCommandDevice::KindSock, 0, 0, 0);
        oil->side = 1;
        oil->value = 1;
        out.insertCommandSock(0, oil);
    }

    for (int step = 0; step < T; ++step) {
        const int line = step * F;
        if (!freePoint(0, 0, line))
            continue;
        QCommandDevice *d = newDevice(QCommandDevice::KindPoint, 0, 0, line);
        d->pointKind = 3;
        d->value = quotaAt(step);
        d->side = 1;
        d->setOption(QCommandDevice::OptMotMglStep, step < D ? 0 : step < U ? D : U);
        out.insertCommandPoint(0, 0, line, d);
    }

    QProjectGuiSetup *guiSetup = p.refProjectGuiSetup();
    const ushort *g = gui->constData();
    auto rowMask = [&](int L) {
        ushort mask = 0;
        const ushort *row = g + qsizetype(E - 1 - L) * W;
        for (int c = 0; c < W; ++c)
            mask |= row[c];
        return mask;
    };
    QVector<ushort> masks(E);
    for (int L = 0; L < E; ++L)
        masks[L] = rowMask(L);
    for (int L = 0; L < E; ++L) {
        const int f = L % F + 1;
        const ushort cur = masks[L];
        const ushort prev = L >= F ? masks[L - F] : 0;
        const ushort starts = cur & ~prev;
        const ushort stops = prev & ~cur;
        const ushort *row = g + qsizetype(E - 1 - L) * W;
        for (int b = 0; b < 16; ++b) {
            const int guide = b + 1;
            if (stops & (1u << b) && freePoint(2, 0, L)) {
                QCommandDevice *d = newDevice(QCommandDevice::KindPoint, 2, 0, L);
                d->pointKind = 2;
                d->number = guide;
                d->value = 0;
                d->feed = f;
                d->guideKind = 2;
                out.insertCommandPoint(2, 0, L, d);
            }
            if (!(starts & (1u << b)))
                continue;
            int needle = 0;
            for (int n = 0; n < W; ++n)
                if (row[W - 1 - n] & (1u << b)) {
                    needle = n;
                    break;
                }
            if (!freePoint(2, needle, L))
                continue;
            QCommandDevice *d = newDevice(QCommandDevice::KindPoint, 2, needle, L);
            d->pointKind = 2;
            d->number = guide;
            d->value = 1;
            d->feed = f;
            d->guideKind = 2;
            out.insertCommandPoint(2, needle, L, d);
            const int clamp = guiSetup->getGuiPinza(f, guide);
            if (clamp) {
                const QPair<int, int> at = clampNeedles(needle, clamp);
                for (int side = 1; side >= 0; --side) {
                    int n = side ? at.first : at.second;
                    int line = L;
                    while (n >= W) {
                        n -= W;
                        line += F;
                    }
                    if (!freePoint(3, n, line))
                        continue;
                    QCommandDevice *c = newDevice(QCommandDevice::KindPoint, 3, n, line);
                    c->pointKind = 1;
                    c->number = clamp;
                    c->side = side;
                    c->linkedGuide = guide;
                    c->linkNeedle = needle;
                    c->linkLine = L;
                    c->masterNumber = guide;
                    c->masterNeedle = needle;
                    c->masterLine = L;
                    out.insertCommandPoint(3, n, line, c);
                    if (side)
                        d->setPointPzAp(n, line);
                    else
                        d->setPointPzCh(n, line);
                }
            }
            const int feederType = guiSetup->getGuiAlimTipo(f, guide);
            if (feederType > 0 && freeFeeder(feederType, needle, L)) {
                QCommandDevice *a = newDevice(QCommandDevice::KindFeeder, feederType, needle, L);
                a->number = guiSetup->getGuiAlim(f, guide, feederType);
                a->value = 1;
                a->guide = guide;
                a->guideFeed = f;
                a->masterNumber = guide;
                a->masterNeedle = needle;
                a->masterLine = L;
                out.insertCommandFeeder(feederType, needle, L, a);
                d->setPointAliExi(needle, L);
            }
        }
    }

    *p.refCommands() = std::move(out);
    return true;
}

bool QAutEngine::elaborate(QProjectDoc &p, const QOrvandoMachine *m, bool firstElab, Failure *why)
{
    if (!m)
        return fail(why, OrvAutMsg::ErrNoMachine, tr("Nessuna macchina per l'elaborazione"));
    if (!m->refMacCommand() || m->refMacCommand()->countDeviceInfo() == 0)
        return fail(why, OrvAutMsg::ErrNoCatalogue, tr("Il catalogo dei comandi della macchina è vuoto"));
    if (!buildMglPlane(p, m, why) || !buildGuiPlane(p, why))
        return false;
    if (!buildCommands(p, m, why))
        return false;
    QProjectDataEla *ela = p.refDataEla();
    if (firstElab)
        ela->recoverFlags |= QProjectDataEla::RecoverCmdNewProject;
    const int c = p.getCaricoSize();
    const int s = p.getScaricoSize();
    p.refScheme()->buildSchemeEla(c, s);
    p.refSkel()->buildSkelEla(p.refScheme(), c, s);
    p.refScs()->buildScsEla(p.refScheme(), c, s);
    return true;
}

QStringList QAutEngine::moduleRuleFaults(QProjectDoc &p)
{
    QStringList faults;
    const QModuleAssociations *assoc = p.refModuleAssociations();
    static const QRegularExpression badName(QStringLiteral("[/\\\\:]|\\.\\."));
    for (int color : cylinderColors(p)) {
        const QString module = assoc->moduleAssoc(color);
        if (module.trimmed().isEmpty())
            faults << tr("Il colore %1 non ha un modulo maglia associato").arg(color);
        else if (module.contains(badName))
            faults << tr("Il modulo \"%1\" del colore %2 ha un nome non valido").arg(module).arg(color);
    }
    QProjectFreeMode *fm = p.refFreeMode();
    if (fm->hasData || p.isFreeCmdMode()) {
        const int W = p.getWidth();
        QList<int> indexes = fm->listStepsAssociation();
        std::sort(indexes.begin(), indexes.end());
        indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
        for (int index : indexes) {
            if (index == 0)
                continue;
            const QModuleMglAssociation *a = fm->refModuleMglAssociation(index);
            if (!a) {
                faults << tr("L'associazione %1 dei passi non ha moduli").arg(index);
                continue;
            }
            const int limit = a->mode == QModuleMglAssociation::ModeDegrees ? 360 : W;
            for (const auto &range : a->listRanges())
                if (range.first < 1 || range.second > limit || range.first > range.second)
                    faults << tr("L'associazione %1 ha l'intervallo %2-%3 fuori dal cilindro")
                                  .arg(index).arg(range.first).arg(range.second);
        }
    }
    return faults;
}

// The free-mode words of `cells` (the free stitch cells of a project of
// size s, or its stitch plane), against the cells free mode started from.
static QVector<unsigned int> freeWords(const QAutEngine::Size &s, const QVector<uchar> &cells,
                                       const QProjectFreeMode &fm)
{
    const int W = s.width;
    const int E = s.lines();
    const qsizetype n = qsizetype(W) * E;
    const QVector<uchar> &start = fm.startStitchCells;
    const uchar *from = start.size() == n ? start.constData() : nullptr;
    const uchar *in = cells.constData();
    const QList<int> assoc = fm.listStepsAssociation();
    QVector<unsigned int> out = unfilled<unsigned int>(n);
    unsigned int *to = out.data();
    forRowBlocks(E, [&](int first, int last) {
        for (int r = first; r < last; ++r) {
            const int step = (E - 1 - r) / s.feeds;
            const unsigned int a = unsigned(qBound(0, assoc.value(step, 0), 255)) << 8;
            const qsizetype base = qsizetype(r) * W;
            const uchar *row = in + base;
            unsigned int *words = to + base;
            // Two plain loops the compiler vectorises.
            if (from) {
                const uchar *was = from + base;
                for (int c = 0; c < W; ++c)
                    words[c] = unsigned(row[c]) | a | (unsigned(was[c] != row[c]) << 16);
            } else {
                for (int c = 0; c < W; ++c)
                    words[c] = unsigned(row[c]) | a;
            }
        }
    });
    return out;
}

bool QAutEngine::buildFreePlaneInfo(QProjectDoc &p, QVector<unsigned int> &info, Failure *why)
{
    Size s;
    if (!elaboratedSize(p, s, why))
        return false;
    const qsizetype n = qsizetype(s.width) * s.lines();
    QProjectFreeMode *fm = p.refFreeMode();
    const QVector<uchar> *cells = fm->stitchCells.size() == n ? &fm->stitchCells : p.refMglPlane();
    if (!cells || cells->size() != n)
        return fail(why, OrvAutMsg::ErrNotElaborated, tr("Manca il piano maglia del progetto"));
    info = freeWords(s, *cells, *fm);
    return true;
}

bool QAutEngine::buildFreeMglPlane(QProjectDoc &p, const QOrvandoMachine *m, Failure *why)
{
    Size s;
    if (!elaboratedSize(p, s, why))
        return false;
    const int W = s.width;
    const int E = s.lines();
    const int F = s.feeds;
    const qsizetype n = qsizetype(W) * E;
    QProjectFreeMode *fm = p.refFreeMode();
    QVector<uchar> cells;
    if (fm->startStitchCells.size() == n)
        cells = fm->startStitchCells;
    else if (p.refMglPlane() && p.refMglPlane()->size() == n)
        cells = *p.refMglPlane();
    else
        return fail(why, OrvAutMsg::ErrNotElaborated, tr("Manca il piano maglia del progetto"));

    const QList<int> assoc = fm->listStepsAssociation();
    for (int step = 0; step < assoc.size() && step * F < E; ++step) {
        const int index = assoc.at(step);
        const QModuleMglAssociation *a = index ? fm->refModuleMglAssociation(index) : nullptr;
        if (!a)
            continue;
        for (const auto &range : a->listRanges()) {
            const QString text = a->modulesAssociated(range);
            const QString first = text.split(QRegularExpression(QStringLiteral("[,;+]")), Qt::SkipEmptyParts).value(0);
            const int stitch = stitchOfModule(m, first);
            if (stitch < 0)
                continue;
            int lo = range.first;
            int hi = range.second;
            if (a->mode == QModuleMglAssociation::ModeDegrees) {
                lo = int(qint64(lo) * W / 360);
                hi = int(qint64(hi) * W / 360);
            }
            lo = qBound(1, lo, W);
            hi = qBound(1, hi, W);
            // The cells are shared with the start cells or the stitch plane
            // until the first write: copied over the thread pool.
            if (!cells.isDetached())
                cells = planeCopy<uchar>(cells);
            for (int L = step * F; L < qMin(E, step * F + F); ++L) {
                uchar *row = cells.data() + qsizetype(E - 1 - L) * W;
                for (int needle = lo - 1; needle <= hi - 1; ++needle)
                    row[W - 1 - needle] = uchar(stitch);
            }
        }
    }
    // Nothing of p changes before here: a failure leaves it as it was.
    fm->freePlaneInfo = freeWords(s, cells, *fm);
    fm->stitchCells = cells;
    // Free mode's work copy shows its cells as the stitch plane. Any other
    // project (a derivation rebuilds the free-mode data of the live one)
    // keeps the stitch plane of its own elaboration, which the automatic
    // mode shows and codifies: the two stay apart, as free mode keeps them.
    if (p.isFreeCmdMode())
        p.setMglPlane(cells, p.mglPlaneStamp());
    return true;
}

QCommand QAutEngine::automaticOnly(const QCommand &c)
{
    QCommand out;
    for (int type : c.listCommandPointsId())
        for (const auto &ln : c.listCommandPoint(type))
            if (const QCommandDevice *d = c.refCommandPoint(type, ln.second, ln.first); d && d->userFlag == 0)
                out.insertCommandPoint(type, ln.second, ln.first, new QCommandDevice(*d));
    for (int type : c.listCommandFeedersId())
        for (const auto &ln : c.listCommandFeeder(type))
            if (const QCommandDevice *d = c.refCommandFeeder(type, ln.second, ln.first); d && d->userFlag == 0)
                out.insertCommandFeeder(type, ln.second, ln.first, new QCommandDevice(*d));
    for (int kind : c.listCommandStepsId())
        for (int step : c.listCommandStep(kind))
            if (const QCommandDevice *d = c.refCommandStep(kind, step); d && d->userFlag == 0)
                out.insertCommandStep(kind, step, new QCommandDevice(*d));
    for (int id : c.listCommandStripsId())
        for (int step : c.listCommandStrip(id)) {
            if (id == 0) {
                if (const QCommandMotMgl *m = c.refCommandStrip(step); m && m->userFlag == 0)
                    out.insertCommandStrip(step, new QCommandMotMgl(*m));
            } else if (const QCommandAlim *a = c.refCommandStrip(id, step); a && a->userFlag == 0) {
                out.insertCommandStrip(id, step, new QCommandAlim(*a));
            }
        }
    for (int id : c.listCommandSocksId())
        if (const QCommandDevice *d = c.refCommandSock(id); d && d->userFlag == 0)
            out.insertCommandSock(id, new QCommandDevice(*d));
    return out;
}

namespace {
constexpr int kClampPoint = 3;

// The kind of command a place must hold, as a fault text says it.
QString kindText(const QNamedPlaces::Place &n)
{
    if (n.feeder)
        return n.type == QNamedPlaces::AnyFeeder ? QAutEngine::tr("un alimentatore")
                                                 : QAutEngine::tr("un alimentatore %1").arg(n.type);
    switch (n.type) {
    case 0:
        return QAutEngine::tr("un punto motore");
    case 2:
        return QAutEngine::tr("un guidafilo");
    case 3:
        return QAutEngine::tr("una pinza");
    }
    return QAutEngine::tr("un comando punto %1").arg(n.type);
}
} // namespace

QList<QAutEngine::FreeFault> QAutEngine::freeCommandFaultList(const QCommand &c, const Size &s,
                                                             const QProjectGuiSetup *setup)
{
    QList<FreeFault> faults;
    const int W = s.width;
    const int E = s.lines();
    const int T = s.steps();
    auto add = [&faults](QString key, QString text) { faults.append({std::move(key), std::move(text)}); };
    for (bool feeder : {false, true})
        for (int type : feeder ? c.listCommandFeedersId() : c.listCommandPointsId())
            for (const auto &ln : feeder ? c.listCommandFeeder(type) : c.listCommandPoint(type)) {
                const QString self = QStringLiteral("%1%2@%3,%4")
                                         .arg(feeder ? QLatin1Char('F') : QLatin1Char('P'))
                                         .arg(type)
                                         .arg(ln.second)
                                         .arg(ln.first);
                if (ln.first < 0 || ln.first >= E || ln.second < 0 || ln.second >= W) {
                    add(QStringLiteral("outside:") + self,
                        (feeder ? tr("Comando alimentatore %1 fuori dal disegno (ago %2, rango %3)")
                                : tr("Comando punto %1 fuori dal disegno (ago %2, rango %3)"))
                            .arg(type)
                            .arg(ln.second)
                            .arg(ln.first + 1));
                    continue;
                }
                const QCommandDevice *d = feeder ? c.refCommandFeeder(type, ln.second, ln.first)
                                                 : c.refCommandPoint(type, ln.second, ln.first);
                if (!d)
                    continue;
                const QPoint at(ln.second, ln.first);
                auto keyOf = [&self](const char *what, int field, int needle, int line) {
                    return QStringLiteral("%1:%2:%3@%4,%5")
                        .arg(QLatin1String(what), self)
                        .arg(field)
                        .arg(needle)
                        .arg(line);
                };
                // Every place the command names holds a command of the kind
                // its field names: a guide's clamps only were checked, and
                // feeder exits, a clamp's guide or a cam's partner that named
                // an empty place were written and codified.
                const QList<QNamedPlaces::Place> namedPlaces = QNamedPlaces::of(*d, feeder, type, setup);
                for (const QNamedPlaces::Place &n : namedPlaces) {
                    const QPoint named(n.needle, n.line);
                    // A fault of the field: the command, its place, the field
                    // and the place it names.
                    auto namesText = [&](const QString &text) {
                        return text.arg(type)
                            .arg(ln.second)
                            .arg(ln.first + 1)
                            .arg(QNamedPlaces::fieldName(n.field))
                            .arg(n.needle)
                            .arg(n.line + 1);
                    };
                    // A command named by itself: what the field should name
                    // is not named at all.
                    const bool ownKind = n.feeder == feeder && (n.type == type || n.type == QNamedPlaces::AnyFeeder);
                    if (ownKind && named == at) {
                        add(keyOf("self", n.field, n.needle, n.line),
                            tr("Il comando punto %1 (ago %2, rango %3) nomina se stesso come %4")
                                .arg(type)
                                .arg(ln.second)
                                .arg(ln.first + 1)
                                .arg(QNamedPlaces::fieldName(n.field)));
                        continue;
                    }
                    if (QNamedPlaces::standsIn(c, n)) {
                        // A guide's clamps and feeder exits are its own: the
                        // command there names it as its master. Named by
                        // another guide too, a move or a delete of that guide
                        // takes it from its owner.
                        if (QNamedPlaces::isOwned(n.field) && !QNamedPlaces::ownedBy(c, n, at))
                            add(keyOf("owner", n.field, n.needle, n.line),
                                namesText(tr("Il comando punto %1 (ago %2, rango %3) nomina come %4 l'ago %5, "
                                             "rango %6, dove c'è %7 di un altro guidafilo"))
                                    .arg(kindText(n)));
                        // A clamp opens or closes by its side: named for the
                        // other, the machine opens the yarn where it closes it.
                        // A manual-slave copy naming the clamp its main
                        // field names has that field's fault, already found:
                        // an import (or a lay) that copies the field into
                        // it adds no fault of its own.
                        const int side = QNamedPlaces::clampSide(n.field);
                        const QNamedPlaces::Field mainField = n.field == QNamedPlaces::SlaveClampOpen ? QNamedPlaces::ClampOpen
                                                              : n.field == QNamedPlaces::SlaveClampClose ? QNamedPlaces::ClampClose
                                                                                                         : n.field;
                        const bool echo = mainField != n.field
                                          && std::any_of(namedPlaces.cbegin(), namedPlaces.cend(),
                                                         [&](const QNamedPlaces::Place &m) {
                                                             return m.field == mainField && m.needle == n.needle
                                                                    && m.line == n.line;
                                                         });
                        if (side >= 0 && !echo) {
                            const QCommandDevice *k = c.refCommandPoint(n.type, n.needle, n.line);
                            if (k && k->side != side)
                                add(keyOf("side", n.field, n.needle, n.line),
                                    namesText(side ? tr("Il comando punto %1 (ago %2, rango %3) nomina come %4 l'ago "
                                                        "%5, rango %6, dove c'è una pinza in chiusura")
                                                   : tr("Il comando punto %1 (ago %2, rango %3) nomina come %4 l'ago "
                                                        "%5, rango %6, dove c'è una pinza in apertura")));
                        }
                        // A clamp or feeder exit whose guide does not name it
                        // back: the guide's edits do not take it along.
                        if (n.field == QNamedPlaces::Master && (feeder || type == kClampPoint)
                            && !QNamedPlaces::namedBack(c, *d, feeder, type, at, setup))
                            add(keyOf("unnamed", n.field, n.needle, n.line),
                                namesText(feeder ? tr("Il comando alimentatore %1 (ago %2, rango %3) nomina come %4 "
                                                      "l'ago %5, rango %6, dove il guidafilo non lo nomina")
                                                 : tr("Il comando punto %1 (ago %2, rango %3) nomina come %4 l'ago "
                                                      "%5, rango %6, dove il guidafilo non lo nomina")));
                        continue;
                    }
                    const QString key = keyOf("empty", n.field, n.needle, n.line);
                    // A guide's clamps keep the texts users know.
                    if (!feeder && type == 2 && n.field == QNamedPlaces::ClampOpen)
                        add(key, tr("Manca la pinza in apertura del guidafilo %1 (ago %2, rango %3)")
                                     .arg(d->number)
                                     .arg(ln.second)
                                     .arg(ln.first + 1));
                    else if (!feeder && type == 2 && n.field == QNamedPlaces::ClampClose)
                        add(key, tr("Manca la pinza in chiusura del guidafilo %1 (ago %2, rango %3)")
                                     .arg(d->number)
                                     .arg(ln.second)
                                     .arg(ln.first + 1));
                    else
                        add(key, namesText(feeder ? tr("Il comando alimentatore %1 (ago %2, rango %3) nomina come "
                                                       "%4 l'ago %5, rango %6, dove non c'è %7")
                                                  : tr("Il comando punto %1 (ago %2, rango %3) nomina come %4 "
                                                       "l'ago %5, rango %6, dove non c'è %7"))
                                     .arg(kindText(n)));
                }
            }
    for (int kind : c.listCommandStepsId())
        for (int step : c.listCommandStep(kind))
            if (step < 0 || step >= T)
                add(QStringLiteral("step:%1@%2").arg(kind).arg(step),
                    tr("Comando di passo %1 oltre l'ultimo passo (%2)").arg(kind).arg(step + 1));
    for (int id : c.listCommandStripsId())
        for (int step : c.listCommandStrip(id))
            if (step < 0 || step >= T)
                add(QStringLiteral("strip:%1@%2").arg(id).arg(step),
                    tr("Comando di striscia %1 oltre l'ultimo passo (%2)").arg(id).arg(step + 1));
    return faults;
}

QList<QAutEngine::FreeFault> QAutEngine::freeCommandFaultList(QProjectDoc &p)
{
    if (!p.isFreeCmdMode())
        return {{QStringLiteral("mode"), tr("Il progetto non è in modo comandi liberi")}};
    Size s;
    Failure why;
    if (!elaboratedSize(p, s, &why))
        return {{QStringLiteral("size"), why.text}};
    return freeCommandFaultList(*p.refCommands(), s, p.refProjectGuiSetup());
}

QStringList QAutEngine::freeCommandFaults(QProjectDoc &p)
{
    QStringList texts;
    for (const FreeFault &f : freeCommandFaultList(p))
        texts << f.text;
    return texts;
}

QStringList QAutEngine::faultKeys(const QList<FreeFault> &faults)
{
    QStringList keys;
    keys.reserve(faults.size());
    for (const FreeFault &f : faults)
        keys << f.key;
    return keys;
}

bool QAutEngine::isConsistent(const QProjectDoc &p, const QOrvandoMachine *m)
{
    Size s;
    if (!elaboratedSize(p, s, nullptr))
        return false;
    const QProjectDataEla *ela = mut(p).refDataEla();
    const qsizetype n = qsizetype(s.width) * s.lines();
    const QVector<uchar> *mgl = mut(p).refMglPlane();
    const QVector<ushort> *gui = mut(p).refGuiMovPlane();
    if (ela->elaLines != s.lines() || ela->elaLineIniDis != s.carico || ela->elaLineIniSca != s.carico + s.drawing
        || !mgl || mgl->size() != n || !gui || gui->size() != n || ela->stitchData.size() != n
        || ela->planeInfo.size() != s.lines())
        return false;
    QProjectDoc fresh(p);
    if (!buildMglPlane(fresh, m, nullptr) || !buildGuiPlane(fresh, nullptr))
        return false;
    return fresh.refDataEla()->stitchData == ela->stitchData && *fresh.refGuiMovPlane() == *gui;
}

QVector<int> QAutEngine::vellPlane(const QByteArray &cells, int width, int height, const VellGradients &grads)
{
    QVector<int> out(qsizetype(width) * height, -1);
    if (cells.size() != out.size())
        return out;
    std::array<int, 256> minC, maxC, minR, maxR;
    minC.fill(INT_MAX);
    minR.fill(INT_MAX);
    maxC.fill(-1);
    maxR.fill(-1);
    const uchar *src = reinterpret_cast<const uchar *>(cells.constData());
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const uchar v = src[qsizetype(r) * width + c];
            minC[v] = qMin(minC[v], c);
            maxC[v] = qMax(maxC[v], c);
            minR[v] = qMin(minR[v], r);
            maxR[v] = qMax(maxR[v], r);
        }
    std::array<const VellGradient *, 256> g{};
    for (auto it = grads.cbegin(); it != grads.cend(); ++it)
        if (it.key() >= 0 && it.key() < 256)
            g[it.key()] = &it.value();
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const qsizetype i = qsizetype(r) * width + c;
            const uchar v = src[i];
            const VellGradient *gr = g[v];
            if (!gr)
                continue;
            int value = gr->start;
            if (!gr->neutral) {
                // Horizontal from the left edge of the colour, vertical from
                // its bottom row.
                const int span = gr->horizontal ? maxC[v] - minC[v] : maxR[v] - minR[v];
                const int at = gr->horizontal ? c - minC[v] : maxR[v] - r;
                value = span > 0 ? gr->start + int(qint64(gr->end - gr->start) * at / span) : gr->start;
            }
            out[i] = qBound(0, value, 100);
        }
    return out;
}

bool QAutEngine::vellCommands(QProjectDoc &p, const QOrvandoMachine *m, int family, int type, int ident, int plane,
                              const VellGradients &grads, Failure *why)
{
    const int W = p.getWidth();
    const int H = p.getHeight();
    if (W <= 0 || H <= 0)
        return fail(why, OrvAutMsg::ErrDrawingSize, tr("Il progetto non ha un disegno da elaborare"));
    const QByteArray cells = p.refMatrixPixel()->planeData(plane);
    const QVector<int> values = vellPlane(cells, W, H, grads);
    bool drawn = false;
    for (int v : values)
        if (v >= 0) {
            drawn = true;
            break;
        }
    if (drawn && !p.refProjectSetup()->hasAlimSetup(ident)) {
        const QMacDeviceInfo *dev = m && m->refMacCommand() ? m->refMacCommand()->refDeviceInfo(6, ident) : nullptr;
        const QString planeName = plane == eProjViewPlaneVellKnit ? QStringLiteral("VellKnit")
                                  : plane == eProjViewPlaneVellMap ? QStringLiteral("VellMap")
                                                                   : QStringLiteral("VellShape");
        return fail(why, OrvAutMsg::ErrNoFeeder,
                    tr("Il piano %1 ha colori ma nessun alimentatore %2 è montato")
                        .arg(planeName, dev ? dev->nameDevice() : QString::number(ident)));
    }
    QCommand *c = p.refCommands();
    auto list = [&]() { return family == 0 ? c->listCommandVellKnit(type) : c->listCommandVellAli(type); };
    auto ref = [&](int n, int l) { return family == 0 ? c->refCommandVellKnit(type, n, l) : c->refCommandVellAli(type, n, l); };
    for (const auto &ln : list()) {
        const QCommandDevice *d = ref(ln.second, ln.first);
        if (d && d->userFlag == 0) {
            if (family == 0)
                c->clearCommandVellKnit(type, ln.second, ln.first);
            else
                c->clearCommandVellAli(type, ln.second, ln.first);
        }
    }
    const int C = p.getCaricoLines();
    const uchar *src = reinterpret_cast<const uchar *>(cells.constData());
    for (int r = 0; r < H; ++r) {
        const int L = C + H - 1 - r;
        int n = 0;
        while (n < W) {
            const qsizetype i = qsizetype(r) * W + (W - 1 - n);
            const uchar colour = src[i];
            int run = 1;
            while (n + run < W && src[qsizetype(r) * W + (W - 1 - n - run)] == colour)
                ++run;
            if (values[i] >= 0 && !ref(n, L)) {
                auto *d = new QCommandDevice;
                d->cmdKind = QCommandDevice::KindPoint;
                d->type = type;
                d->number = colour;
                d->value = values[i];
                d->value1 = run;
                d->needle = n;
                d->line = L;
                if (family == 0)
                    c->insertCommandVellKnit(type, n, L, d);
                else
                    c->insertCommandVellAli(type, n, L, d);
            }
            n += run;
        }
    }
    return true;
}
