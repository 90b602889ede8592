#include "qprojectfreemode.h"

#include "orvdoctags.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"

namespace {
// Block tags inside the free-mode record; each part is length-checked.
enum : quint32 {
    TagFreeCommands = orvDocTag("FDMC"),
    TagFreeScs = orvDocTag("FSCS"),
};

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
    return QStepAssociations::operator==(o) && hasData == o.hasData && matrixPixel == o.matrixPixel
           && freeCommands == o.freeCommands && autoCommands == o.autoCommands && startCommands == o.startCommands
           && movedGenerated == o.movedGenerated && deletedGenerated == o.deletedGenerated
           && modifiedGenerated == o.modifiedGenerated && stitchCells == o.stitchCells
           && startStitchCells == o.startStitchCells && planeInfo == o.planeInfo && freePlaneInfo == o.freePlaneInfo
           && savedPlaneInfo == o.savedPlaneInfo && savedFreePlaneInfo == o.savedFreePlaneInfo && scs == o.scs
           && buildStamp == o.buildStamp && elaStamp == o.elaStamp && flags == o.flags && carico == o.carico
           && scarico == o.scarico && guiSetup == o.guiSetup && saveCounter == o.saveCounter && m_memo == o.m_memo;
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
    writeAssociations(w);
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
    return r.ok();
}
