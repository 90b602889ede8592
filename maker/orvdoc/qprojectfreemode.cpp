/*
 * Compares, clears, saves and restores the free-command data as one record. Most of the record is
 * positional: write puts the parts down one after another and read takes them back in the same
 * order, so a part added, dropped or moved in one must change in the other, and in the comparison.
 * The command sets, the SCS zones and the carry notes travel in tagged blocks. Success is judged
 * once, from the reader's state at the end of read, so after a false result the members may hold a
 * mixture of old and new values.
 */
#include "qprojectfreemode.h"

#include "orvdoctags.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"

namespace {
// Block tags inside the free-mode record; each part is length-checked.
enum : quint32 {
    // All six command sets share this tag, so only their position in the record tells them apart.
    TagFreeCommands = orvDocTag("FDMC"),
    TagFreeScs = orvDocTag("FSCS"),
    TagCarryNotes = orvDocTag("FCNT"),
};
constexpr quint32 kMaxCarryNotes = 1u << 20;

void writeCommand(QOrvDocWriter &w, const QCommand &c)
{
    w.writeBlock(TagFreeCommands, [&c](QOrvDocWriter &b) { c.write(b); });
}

void readCommand(QOrvDocReader &r, QCommand &c)
{
    r.readBlock(TagFreeCommands, [&c](QOrvDocReader &b) { c.read(b); });
}
} // namespace

bool QProjectFreeMode::operator==(const QProjectFreeMode &o) const
{
    // The base comparison covers the step and module associations; stamps, memo, save counter and
    // carry notes count as well, so a difference in bookkeeping alone makes two objects unequal.
    return QStepAssociations::operator==(o) && hasData == o.hasData && matrixPixel == o.matrixPixel
           && freeCommands == o.freeCommands && autoCommands == o.autoCommands && startCommands == o.startCommands
           && movedGenerated == o.movedGenerated && deletedGenerated == o.deletedGenerated
           && modifiedGenerated == o.modifiedGenerated && stitchCells == o.stitchCells
           && startStitchCells == o.startStitchCells && planeInfo == o.planeInfo && freePlaneInfo == o.freePlaneInfo
           && savedPlaneInfo == o.savedPlaneInfo && savedFreePlaneInfo == o.savedFreePlaneInfo && scs == o.scs
           && buildStamp == o.buildStamp && elaStamp == o.elaStamp && flags == o.flags && carico == o.carico
           && scarico == o.scarico && guiSetup == o.guiSetup && saveCounter == o.saveCounter && m_memo == o.m_memo
           && carryNotes == o.carryNotes;
}

void QProjectFreeMode::clearFreeMode()
{
    *this = QProjectFreeMode();
}

void QProjectFreeMode::write(QOrvDocWriter &w) const
{
    w.boolean(hasData);
    matrixPixel.write(w);
    writeCommand(w, freeCommands);
    writeCommand(w, autoCommands);
    writeCommand(w, startCommands);
    writeCommand(w, movedGenerated);
    writeCommand(w, deletedGenerated);
    writeCommand(w, modifiedGenerated);
    w.byteVector(stitchCells);
    w.byteVector(startStitchCells);
    w.uintVector(planeInfo);
    w.uintVector(freePlaneInfo);
    w.uintVector(savedPlaneInfo);
    w.uintVector(savedFreePlaneInfo);
    w.writeBlock(TagFreeScs, [this](QOrvDocWriter &b) { scs.write(b); });
    w.i32(buildStamp);
    w.i32(elaStamp);
    w.u32(flags);
    carico.write(w);
    scarico.write(w);
    guiSetup.write(w);
    w.i32(saveCounter);
    w.string(m_memo);
    // Must stay directly before the carry notes: read takes whatever follows the associations to
    // be that block.
    writeAssociations(w);
    // Optional and last, so that data written before it existed reads alike.
    if (!carryNotes.isEmpty())
        w.writeBlock(TagCarryNotes, [this](QOrvDocWriter &b) {
            // The count comes first, then six 32-bit values per note, in the order read assigns
            // them; two notes give 2 followed by twelve integers.
            b.u32(quint32(carryNotes.size()));
            for (const CarryNote &n : carryNotes)
                for (int v : {n.family, n.type, n.needle, n.line, n.change, n.reason})
                    b.i32(v);
        });
}

bool QProjectFreeMode::read(QOrvDocReader &r)
{
    hasData = r.boolean();
    matrixPixel.read(r);
    readCommand(r, freeCommands);
    readCommand(r, autoCommands);
    readCommand(r, startCommands);
    readCommand(r, movedGenerated);
    readCommand(r, deletedGenerated);
    readCommand(r, modifiedGenerated);
    stitchCells = r.byteVector();
    startStitchCells = r.byteVector();
    planeInfo = r.uintVector();
    freePlaneInfo = r.uintVector();
    savedPlaneInfo = r.uintVector();
    savedFreePlaneInfo = r.uintVector();
    r.readBlock(TagFreeScs, [this](QOrvDocReader &b) { scs.read(b); });
    buildStamp = r.i32();
    elaStamp = r.i32();
    flags = r.u32();
    carico.read(r);
    scarico.read(r);
    guiSetup.read(r);
    saveCounter = r.i32();
    m_memo = r.string(1u << 20);
    readAssociations(r);
    // Data without the optional block would otherwise leave the notes of an earlier use in this
    // object.
    carryNotes.clear();
    if (r.ok() && !r.atEnd())
        r.readBlock(TagCarryNotes, [this](QOrvDocReader &b) {
            // 24 is the size of one note, six values of 4 bytes each.
            const quint32 n = b.count(24, kMaxCarryNotes);
            for (quint32 i = 0; i < n && b.ok(); ++i) {
                CarryNote c;
                c.family = b.i32();
                c.type = b.i32();
                c.needle = b.i32();
                c.line = b.i32();
                c.change = b.i32();
                // Reasons are stored by number, 1 to 9 here. A new one belongs at the end of the
                // enum, with this upper bound moved to it; inserting one in between would change
                // the meaning of notes already saved.
                c.reason = b.intIn(CarryNote::NoRecord, CarryNote::StepDropped);
                carryNotes << c;
            }
            if (!b.ok())
                carryNotes.clear();
        });
    return r.ok();
}
