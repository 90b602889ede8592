#pragma once
// What a document file's body may hold for what its header declares, never
// more than QOrvDocFile::maxFileBytes() in all: what a file stating more
// would cost is not known to be content. Two allowances, each judged block
// by block from the block's header before its payload is unpacked, so a
// refused file costs what came before its first block out of bounds:
// - the document's: a fixed room for what every document carries (machine
//   values, commands, set-ups, the loading and take-down lines beside the
//   drawing; a concatenation's rows) and, once the document has shown it
//   is of the size its header declares, its cells (needles x ranks), each
//   with at most 48 bytes over every plane and plane word it carries
//   (drawing, stitch, yarn-guide and colour planes, elaborated and
//   free-mode cells: about 35 for an elaborated line, and the
//   demonstration projects carry up to 38 with their commands). A header
//   alone proves nothing: a few bytes may state the largest drawing. A
//   project shows its size with its drawing block, which holds exactly the
//   header's needles x ranks cells (every project the program writes does).
//   A project header stating more cells than a drawing may hold
//   (QMatrixPixel::maxCells) is granted none, and its first block is
//   refused: no drawing block can show it.
//   A free-command file writes its cells after its commands: only its
//   first block (MINF), whose needles and lines must equal the header's,
//   stands for them, a statement where a drawing block is content; its
//   cells block (CELL) then holds exactly the header's cells (a byte each,
//   and an information word each or none). A block stating another size
//   than the header is damaged.
//   Every known block but the archive draws on this allowance;
// - the archive's: the most an archive carries (its files and modules)
//   and the names and lengths of its entries, shared with the blocks of a
//   newer version the file keeps (the archive counts them exactly, entry
//   by entry, QProjectArchive::read). A concatenation has no archive: its
//   newer blocks have their own bound (QOrvDocReader).
// The two never lend to each other: the fixed room of one is no room for
// the other's blocks, whatever the header declares.
//
// Whatever reads is what the writer writes back, and that reads again:
// - the writer writes every known block, one that a file lacked at its
//   default: what the default blocks take is set aside from the start, and
//   each block draws only the bytes by which it passes its default;
// - the writer writes the blocks in one order, the drawing (MTRX) after
//   MINF, DINF and WRDS: those three never draw on the drawing's cells,
//   wherever they come; any other block that comes before the drawing
//   draws on the fixed room alone, so that no order of the blocks lets in
//   more than the writer's order does.
#include "orvdocglobal.h"

#include "qdocheader.h"
#include "qorvdocfile.h"
#include "qorvdocreader.h"

#include <QHash>
#include <QList>

class ORVDOC_EXPORT QOrvDocBudget
{
public:
    QOrvDocBudget(QOrvDocFile::Kind kind, const QDocHeader &header);

    // The most the whole body may state.
    qint64 total() const { return m_total; }

    // A block of `len` bytes, coming next: CauseNone when it stays within
    // its allowance, which it then draws on (QOrvDocReader::BlockJudge).
    QOrvDocReader::Cause judge(quint32 tag, qsizetype len, bool known);
    // The start of that block's payload, before its record is read:
    // CauseNone unless it states another size than the header
    // (QOrvDocReader::BlockCheck).
    QOrvDocReader::Cause check(quint32 tag, QOrvDocReader &payload);

    // What the writer adds to the body for the known blocks that did not
    // come (each at its default, with its block header).
    qint64 missingBytes() const;

    // The blocks the writer writes for a document of this kind with
    // nothing in it, in its order: tag and payload length.
    static const QList<QPair<quint32, qint64>> &defaultBlocks(QOrvDocFile::Kind kind);

private:
    // The header's cells join the document's allowance (once).
    void grant();
    // The bytes a known block draws beyond its default.
    qint64 beyondDefault(quint32 tag, qsizetype len) const;

    QOrvDocFile::Kind m_kind;
    // The size the header declares.
    quint32 m_needles = 0;
    quint32 m_ranks = 0;
    qint64 m_document = 0; // what is left of the document's allowance
    qint64 m_before = 0;   // of it, what the blocks before the drawing may take
    qint64 m_granted = 0;  // what the header's cells add, once shown
    bool m_drawingTooLarge = false; // a project header stating more cells than a drawing may hold
    qint64 m_shared = 0;   // what is left of the archive's
    qint64 m_total = 0;
    QHash<quint32, qint64> m_defaults; // default payload length by known tag
    QList<quint32> m_seen;             // the known blocks that came
};
