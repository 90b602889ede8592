#include "qorvdocbudget.h"

#include "orvdoclimits.h"
#include "orvdocmachineio.h"
#include "orvdoctags.h"
#include "qfreemodedoc.h"
#include "qmachineinfo.h"
#include "qmatrixpixel.h"
#include "qorvdocwriter.h"
#include "qprojectarchive.h"
#include "qprojectdoc.h"
#include "qprojectlinkdoc.h"

namespace {
constexpr quint32 kMatrixTag = orvDocTag("MTRX");
constexpr quint32 kCellsTag = orvDocTag("CELL");
constexpr qint64 kMatrixPlanes = 4;

QList<QPair<quint32, qint64>> blocksOf(const QByteArray &body)
{
    QList<QPair<quint32, qint64>> blocks;
    QOrvDocReader r(body);
    while (r.ok() && !r.atEnd()) {
        const quint32 tag = r.u32();
        const quint32 len = r.u32();
        r.raw(qsizetype(len));
        if (r.ok())
            blocks.append({tag, qint64(len)});
    }
    return blocks;
}

template <typename Doc>
QList<QPair<quint32, qint64>> writtenBlocks()
{
    const Doc doc;
    QOrvDocWriter w;
    doc.write(w);
    return blocksOf(w.data());
}

// The blocks the writer puts before the one that shows the document's size
// (none in a free-command file, whose first block states it).
bool writtenBeforeDrawing(QOrvDocFile::Kind kind, quint32 tag)
{
    if (kind != QOrvDocFile::KindProject)
        return false;
    for (const auto &block : QOrvDocBudget::defaultBlocks(kind)) {
        if (block.first == kMatrixTag)
            return false;
        if (block.first == tag)
            return true;
    }
    return false;
}
} // namespace

const QList<QPair<quint32, qint64>> &QOrvDocBudget::defaultBlocks(QOrvDocFile::Kind kind)
{
    static const QList<QPair<quint32, qint64>> project = writtenBlocks<QProjectDoc>();
    static const QList<QPair<quint32, qint64>> freeMode = writtenBlocks<QFreeModeDoc>();
    static const QList<QPair<quint32, qint64>> link = writtenBlocks<QProjectLinkDoc>();
    return kind == QOrvDocFile::KindProject ? project : kind == QOrvDocFile::KindFreeMode ? freeMode : link;
}

QOrvDocBudget::QOrvDocBudget(QOrvDocFile::Kind kind, const QDocHeader &header)
    : m_kind(kind), m_needles(header.needles), m_ranks(header.ranks)
{
    constexpr qint64 kCellBytes = 48;
    constexpr qint64 kRoom = qint64(96) << 20;
    constexpr qint64 kArchiveRoom = qint64(32) << 20; // names and lengths of its entries
    // The headers of the blocks: the known ones and the newer ones kept.
    constexpr qint64 kBlockHeaders = qint64(8) * (QOrvDocReader::maxUnknownBlocks + 64);
    m_document = kRoom;
    if (kind == QOrvDocFile::KindLink) {
        m_shared = QOrvDocReader::maxUnknownBytes;
    } else {
        const qint64 needles = qMin<qint64>(header.needles, OrvDocLimits::maxNeedles);
        const qint64 ranks = qMin<qint64>(header.ranks, OrvDocLimits::maxLines);
        // No more cells than a drawing may hold: a project stating more can
        // show none of them, and its file is refused at its first block
        // (its drawing block was unpacked whole before the drawing refused
        // it, some 900 MiB for a header of 1152 x 200,000).
        m_drawingTooLarge = kind == QOrvDocFile::KindProject && needles * ranks > QMatrixPixel::maxCells();
        if (!m_drawingTooLarge)
            m_granted = needles * ranks * kCellBytes;
        m_shared = QProjectArchive::maxTotalBytes() + kArchiveRoom;
    }
    m_total = qMin(m_document + m_granted + m_shared + kBlockHeaders, QOrvDocFile::maxFileBytes());
    // What the writer writes for the blocks that do not come is set aside
    // in the allowance each draws on.
    for (const auto &block : defaultBlocks(kind)) {
        m_defaults.insert(block.first, block.second);
        if (kind != QOrvDocFile::KindLink && block.first == TagArchive)
            m_shared -= block.second;
        else
            m_document -= block.second;
    }
    m_before = m_document;
}

void QOrvDocBudget::grant()
{
    m_document += m_granted;
    m_granted = 0;
}

qint64 QOrvDocBudget::beyondDefault(quint32 tag, qsizetype len) const
{
    return qMax<qint64>(0, qint64(len) - m_defaults.value(tag));
}

qint64 QOrvDocBudget::missingBytes() const
{
    qint64 bytes = 0;
    for (auto it = m_defaults.cbegin(); it != m_defaults.cend(); ++it)
        if (!m_seen.contains(it.key()))
            bytes += 8 + it.value();
    return bytes;
}

QOrvDocReader::Cause QOrvDocBudget::judge(quint32 tag, qsizetype len, bool known)
{
    if (m_drawingTooLarge)
        return QOrvDocReader::CauseDrawingCells;
    if (known && !m_seen.contains(tag))
        m_seen.append(tag);
    if (!known || (tag == TagArchive && m_kind != QOrvDocFile::KindLink)) {
        const qint64 draws = known ? beyondDefault(tag, len) : qint64(len);
        if (draws > m_shared)
            return QOrvDocReader::CauseArchiveBound;
        m_shared -= draws;
        return QOrvDocReader::CauseNone;
    }
    if (m_kind == QOrvDocFile::KindProject && tag == kMatrixTag) {
        // Rows and columns, then the planes: exactly the header's cells,
        // else the drawing is not the one the header declares. Its planes
        // are the document's own content: what the header's cells may hold
        // is granted with them (their rows and columns checked next).
        if (m_needles > OrvDocLimits::maxNeedles || m_ranks > OrvDocLimits::maxLines
            || qint64(len) != 8 + kMatrixPlanes * qint64(m_needles) * qint64(m_ranks))
            return QOrvDocReader::CauseHeaderSize;
        grant();
    } else if (m_kind == QOrvDocFile::KindFreeMode && tag == kCellsTag) {
        // Its two counts, a byte a cell, an information word a cell or
        // none: judged by its length before a byte of it is unpacked, as
        // the drawing of a project is.
        const qint64 cells = qint64(m_needles) * qint64(m_ranks);
        if (m_needles > OrvDocLimits::maxNeedles || m_ranks > OrvDocLimits::maxLines
            || (qint64(len) != 8 + cells && qint64(len) != 8 + 5 * cells))
            return QOrvDocReader::CauseHeaderSize;
    }
    const qint64 draws = beyondDefault(tag, len);
    // Written before the drawing, a block never draws on its cells, wherever
    // it comes: else a file that reads would not read again once written.
    if (writtenBeforeDrawing(m_kind, tag)) {
        if (draws > m_before)
            return QOrvDocReader::CauseDocumentBound;
        m_before -= draws;
    }
    if (draws > m_document)
        return QOrvDocReader::CauseDocumentBound;
    m_document -= draws;
    return QOrvDocReader::CauseNone;
}

QOrvDocReader::Cause QOrvDocBudget::check(quint32 tag, QOrvDocReader &payload)
{
    // A payload the document cannot read is left to its own reader, which
    // says where; it proves nothing meanwhile.
    if (m_kind == QOrvDocFile::KindProject && tag == kMatrixTag) {
        const qint32 rows = payload.i32();
        const qint32 columns = payload.i32();
        if (payload.ok() && (quint32(rows) != m_ranks || quint32(columns) != m_needles))
            return QOrvDocReader::CauseHeaderSize;
    } else if (m_kind == QOrvDocFile::KindFreeMode && tag == TagMachine) {
        QMachineInfo info;
        orvDocReadMachineInfo(payload, info);
        const int lines = payload.intIn(0, OrvDocLimits::maxLines);
        if (!payload.ok())
            return QOrvDocReader::CauseNone;
        if (quint32(info.m_nNeedles) != m_needles || quint32(lines) != m_ranks)
            return QOrvDocReader::CauseHeaderSize;
        grant();
    }
    return QOrvDocReader::CauseNone;
}
