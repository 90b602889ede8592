/*
 * Lists yarn guides per feed, one selectable line for each feed and guide. Every setupInfo first
 * calls startFill, which empties the list and reads the feeds per step, and then adds lines
 * through addLine. The loading and take-down widgets share fillFromMap and differ in the list and
 * lookup they pass to it, while the colour widget scans the drawing against the guide movement
 * plane. The numbers are stored in the items, where lineOf and addGuiSelected read them back.
 */
#include "qwgtguimap.h"

#include "qmacparameter.h"
#include "qmacsetting.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"
#include "qprojectguimap.h"

#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {
// The numbers travel in item data because the visible text is translated and can't be parsed
// reliably.
constexpr int kFeedRole = Qt::UserRole;
constexpr int kGuideRole = Qt::UserRole + 1;
} // namespace

QWgtGuiMapBase::QWgtGuiMapBase(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName(QStringLiteral("labTitle"));
    layout->addWidget(m_pTitle);
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QStringLiteral("lstGuides"));
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_pList, 1);
}

QWgtGuiMapBase::~QWgtGuiMapBase() = default;

// Has to run before any addLine of a new fill, since it drops the old lines. Without a document,
// machine or parameters the feeds per step fall back to 1.
void QWgtGuiMapBase::startFill(QOrvandoDoc *doc, const QString &title)
{
    m_pList->clear();
    m_pTitle->setText(title);
    const QOrvandoMachine *machine = doc ? doc->refMachine() : nullptr;
    m_nFeedsPerStep = machine && machine->refMacParameter() ? machine->refMacParameter()->countCadLav() : 1;
}

void QWgtGuiMapBase::addLine(int feed, int guide)
{
    // Lines out of range are dropped silently. The limit of 16 matches the 16 bits of a movement
    // mask.
    if (guide < 1 || guide > 16 || feed < 1)
        return;
    auto *item = new QListWidgetItem(tr("Caduta %1  GF %2").arg(feed).arg(guide), m_pList);
    item->setData(kFeedRole, feed);
    item->setData(kGuideRole, guide);
}

int QWgtGuiMapBase::lineCount() const
{
    return m_pList->count();
}

int QWgtGuiMapBase::lineOf(int feed, int guide) const
{
    for (int i = 0; i < m_pList->count(); ++i) {
        const QListWidgetItem *item = m_pList->item(i);
        if (item->data(kFeedRole).toInt() == feed && item->data(kGuideRole).toInt() == guide)
            return i;
    }
    return -1;
}

// Appends in list order and does not clear the vectors, so a caller can collect from several
// widgets. Either pointer may be null.
void QWgtGuiMapBase::addGuiSelected(QVector<int> *first, QVector<int> *second) const
{
    for (int i = 0; i < m_pList->count(); ++i) {
        const QListWidgetItem *item = m_pList->item(i);
        if (!item->isSelected())
            continue;
        const int feed = item->data(kFeedRole).toInt();
        const int guide = item->data(kGuideRole).toInt();
        if (first)
            first->append(guide);
        // With 4 feeds per step, feed 7 and guide 3 give (6 % 4) << 16 | 3, that is 131075. qMax
        // keeps the modulo from dividing by zero.
        if (second)
            second->append((((feed - 1) % qMax(1, m_nFeedsPerStep)) << 16) | guide);
    }
}

// ---------------------------------------------------------------- loading and take-down

namespace {
// The member pointer selects the loading or the take-down lookup. Lines go out through a callback
// because addLine is protected and this free function can't call it.
void fillFromMap(QWgtGuiMapBase *w, const QList<int> &feeds, QCadGuiCfg *(QProjectGuiMap::*ref)(int),
                 QProjectGuiMap *map, const std::function<void(int, int)> &add)
{
    Q_UNUSED(w);
    for (int feed : feeds) {
        const QCadGuiCfg *cfg = (map->*ref)(feed);
        if (!cfg)
            continue;
        // A feed can give two lines, one per panel, even with the same guide in both, as nothing
        // here removes duplicates.
        for (int panel = 1; panel <= 2; ++panel)
            if (cfg->hasGuiPanel(panel))
                add(feed, cfg->getGuiPanel(panel));
    }
}
} // namespace

QWgtGuiMapCar::QWgtGuiMapCar(QWidget *parent)
    : QWgtGuiMapBase(parent)
{
}

void QWgtGuiMapCar::setupInfo(QOrvandoDoc *doc, QProjectGuiMap *map)
{
    // Runs even without a map, so the lines of an earlier project do not stay visible.
    startFill(doc, tr("Guidafili del carico"));
    if (map)
        fillFromMap(this, map->listCaricoCads(), &QProjectGuiMap::refCaricoCadGuiCfg, map,
                    [this](int feed, int guide) { addLine(feed, guide); });
}

QWgtGuiMapSca::QWgtGuiMapSca(QWidget *parent)
    : QWgtGuiMapBase(parent)
{
}

void QWgtGuiMapSca::setupInfo(QOrvandoDoc *doc, QProjectGuiMap *map)
{
    startFill(doc, tr("Guidafili dello scarico"));
    if (map)
        fillFromMap(this, map->listScaricoCads(), &QProjectGuiMap::refScaricoCadGuiCfg, map,
                    [this](int feed, int guide) { addLine(feed, guide); });
}

// ---------------------------------------------------------------- one drawing colour

QWgtGuiMapMod::QWgtGuiMapMod(QWidget *parent)
    : QWgtGuiMapBase(parent)
{
}

// Finds the guides that move in at least one cell of the colour and lists each feed and guide
// once. Title and colour strip are set before the data checks, so a colour without usable data
// still shows its heading over an empty list.
void QWgtGuiMapMod::setupInfo(QOrvandoDoc *doc, int colour, const QString &module, QProjectGuiMap *)
{
    m_nColour = colour;
    const QString title = module.isEmpty() ? tr("Colore %1").arg(colour) : tr("Colore %1 - %2").arg(colour).arg(module);
    startFill(doc, title);
    QProjectDoc *project = doc ? doc->refProjectDoc() : nullptr;
    const QOrvandoMachine *machine = doc ? doc->refMachine() : nullptr;
    if (machine && machine->refMacSetting()) {
        setToolTip(title);
        m_pTitle->setStyleSheet(QStringLiteral("border-left: 12px solid %1; padding-left: 4px;")
                                    .arg(QColor::fromRgb(machine->refMacSetting()->colorRgb(0, colour)).name()));
    }
    const QVector<ushort> *gui = project ? project->refGuiMovPlane() : nullptr;
    if (!project || !gui)
        return;
    // The drawing's rows stand below the take-down lines in the elaborated
    // plane (rows from the top); lines count from the bottom.
    const QByteArray drawing = project->refMatrixPixel()->planeData(0);
    const int width = project->getWidth();
    const int height = project->getHeight();
    const int elaLines = project->projectElaLines();
    const int feeds = qMax(1, m_nFeedsPerStep);
    const int firstRow = project->getScaricoLines();
    // Makes every drawing access below valid. The product is taken in qsizetype so that large
    // drawings do not overflow int.
    if (width <= 0 || drawing.size() < qsizetype(width) * height)
        return;
    QSet<int> seen;
    QVector<QPair<int, int>> lines;
    for (int r = 0; r < height; ++r) {
        const int row = firstRow + r;
        const qsizetype base = qsizetype(row) * width;
        // A movement plane that ends early stops the scan; the guides found up to there are still
        // listed.
        if (base + width > gui->size())
            break;
        // Counts from the bottom and wraps at the step: with 100 elaborated lines and 4 feeds, row
        // 99 is feed 1 and row 94 is feed 5 % 4 + 1 = 2.
        const int feed = (elaLines - row - 1) % feeds + 1;
        for (int c = 0; c < width; ++c) {
            // The cast matters where char is signed: index 200 would otherwise read as -56 and
            // never match.
            if (uchar(drawing.at(qsizetype(r) * width + c)) != colour)
                continue;
            const ushort mask = gui->at(base + c);
            for (int m = 0; m < 16; ++m) {
                if (!(mask & (1u << m)))
                    continue;
                // The guide is at most 16, below the factor 32, so no two pairs share a key: feed
                // 3 with guide 5 gives 101.
                const int key = feed * 32 + m + 1;
                if (!seen.contains(key)) {
                    seen.insert(key);
                    lines.append(qMakePair(feed, m + 1));
                }
            }
        }
    }
    // The scan meets the pairs from the top row down; sorting puts them in order of feed, then
    // guide.
    std::sort(lines.begin(), lines.end());
    for (const auto &l : lines)
        addLine(l.first, l.second);
}
