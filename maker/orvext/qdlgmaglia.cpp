/*
 * Paints a stitch plane as a picture, one colour per stitch code, with a legend of the codes that
 * occur. The constructor does all the work: it builds a colour table for the 256 possible codes,
 * paints the cells into m_image while noting the codes met, and then builds the widgets from both.
 * The image stays at one pixel per cell and only the copy on screen is enlarged.
 */
#include "qdlgmaglia.h"

#include "qorvextmodal.h"

#include "qmacstitches.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <array>

namespace {
// Cells are drawn this many pixels wide and high so that a stitch is seen.
constexpr int kMagliaCellPixels = 3;
constexpr QRgb kMagliaEmptyCell = 0xffffffff;
// A code the catalogue does not know still differs from its neighbours.
QRgb magliaFallbackColor(int code)
{
    // Hues lie 47 degrees apart from one code to the next: code 1 gives 47, code 2 gives 94, and
    // code 8 wraps from 376 to 16.
    return QColor::fromHsv((code * 47) % 360, 160, 220).rgb();
}
} // namespace

QDlgMaglia::QDlgMaglia(QOrvandoDoc *doc, QSize size, const QVector<uchar> &cells, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QDlgMagliaClass"));
    setWindowTitle(tr("Piano maglia"));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);

    const QMacStitches *stitches = doc && doc->refMachine() ? doc->refMachine()->refMacStitches() : nullptr;
    const int W = qMax(0, size.width());
    const int H = qMax(0, size.height());
    std::array<QRgb, 256> colorOf{};
    for (int c = 0; c < 256; ++c) {
        // A colour of 0 counts as unknown and takes the fallback. Any other gets its alpha byte
        // set, so the entry is opaque.
        const QRgb rgb = stitches ? stitches->stitchColor(c) : 0;
        colorOf[c] = rgb ? (rgb | 0xff000000) : magliaFallbackColor(c);
    }
    std::array<bool, 256> used{};
    // At least 1 x 1, since a QImage without width or height is null and could not be filled or
    // scaled.
    m_image = QImage(qMax(1, W), qMax(1, H), QImage::Format_RGB32);
    m_image.fill(kMagliaEmptyCell);
    // All or nothing: a 200 x 300 plane needs 60000 cells, and with one fewer no cell is painted
    // and the notice below appears. The product is taken in qsizetype so that large sizes do not
    // overflow int.
    const bool complete = cells.size() >= qsizetype(W) * H;
    if (complete) {
        for (int y = 0; y < H; ++y) {
            auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(y));
            // The cells are packed without padding, so row y starts at y * W.
            const uchar *src = cells.constData() + qsizetype(y) * W;
            for (int x = 0; x < W; ++x) {
                line[x] = colorOf[src[x]];
                used[src[x]] = true;
            }
        }
    }
    // Walking the codes in order is what makes m_used ascending and free of duplicates.
    for (int c = 0; c < 256; ++c)
        if (used[c])
            m_used.append(c);

    auto *layout = new QVBoxLayout(this);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scaPlane"));
    auto *picture = new QLabel(scroll);
    picture->setObjectName(QStringLiteral("labPlane"));
    // The default scaling does not smooth, so each cell becomes a sharp 3 x 3 block.
    picture->setPixmap(QPixmap::fromImage(m_image.scaled(m_image.size() * kMagliaCellPixels)));
    scroll->setWidget(picture);
    layout->addWidget(scroll, 1);
    if (!complete) {
        auto *missing = new QLabel(tr("Il piano maglia non è ancora elaborato."), this);
        missing->setObjectName(QStringLiteral("labMissing"));
        layout->addWidget(missing);
    }
    auto *legend = new QHBoxLayout();
    for (int c : m_used) {
        auto *swatch = new QLabel(this);
        QPixmap chip(14, 14);
        chip.fill(QColor::fromRgb(colorOf[c]));
        swatch->setPixmap(chip);
        legend->addWidget(swatch);
        legend->addWidget(new QLabel(stitches && stitches->hasStitch(c) ? stitches->stitchText(c) : QString::number(c), this));
    }
    legend->addStretch(1);
    layout->addLayout(legend);
    QOrvExtModal::addOkCancelRow(this, layout, tr("Chiudi"), QString());
    // The margins leave room for the frame, legend and button: 200 x 100 cells ask for 640 x 420.
    // Larger planes stop at 1100 x 800 and are scrolled.
    resize(qBound(320, W * kMagliaCellPixels + 40, 1100), qBound(240, H * kMagliaCellPixels + 120, 800));
}

QDlgMaglia::~QDlgMaglia() = default;

int QDlgMaglia::exec()
{
    return QOrvExtTestHook<QDlgMaglia>::exec(this);
}

void QDlgMaglia::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgMaglia>::set(std::move(hook));
}
