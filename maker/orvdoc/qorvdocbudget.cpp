#include "qorvdocbudget.h"

#include "orvdoclimits.h"
#include "orvdocmachineio.h"
#include "orvdoctags.h"
#include "qmachineinfo.h"
#include "qprojectarchive.h"

namespace {
constexpr quint32 kMatrixTag = orvDocTag("MTRX");
constexpr qint64 kMatrixPlanes = 4;
} // namespace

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
        m_granted = needles * ranks * kCellBytes;
        m_shared = QProjectArchive::maxTotalBytes() + kArchiveRoom;
    }
    m_total = qMin(m_document + m_granted + m_shared + kBlockHeaders, QOrvDocFile::maxFileBytes());
}

void QOrvDocBudget::grant()
{
    m_document += m_granted;
    m_granted = 0;
}

QOrvDocReader::Cause QOrvDocBudget::judge(quint32 tag, qsizetype len, bool known)
{
    if (!known || (tag == TagArchive && m_kind != QOrvDocFile::KindLink)) {
        if (len > m_shared)
            return QOrvDocReader::CauseArchiveBound;
        m_shared -= len;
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
    }
    if (len > m_document)
        return QOrvDocReader::CauseDocumentBound;
    m_document -= len;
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
