/*
 * Compares, renames and serialises the elaboration results; a field added to the class has to be
 * added to the comparison, to write and to read alike.
 */
#include "qprojectdataela.h"

#include "orvdoclimits.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"

#include <QFileInfo>

bool QProjectDataEla::operator==(const QProjectDataEla &o) const
{
    return elaLines == o.elaLines && elaLineIniDis == o.elaLineIniDis && elaLineIniSca == o.elaLineIniSca
           && planeInfo == o.planeInfo && elaStamp == o.elaStamp && recoverFlags == o.recoverFlags
           && lostCommands == o.lostCommands && stitchData == o.stitchData && disDevNames == o.disDevNames
           && disDevStored == o.disDevStored;
}

void QProjectDataEla::replaceDisDevName(const QString &name)
{
    const QString base = QFileInfo(name).completeBaseName();
    // Only the last suffix of each entry survives, so with the name "maglia.v2.prj" an entry
    // "old.1.dis" becomes "maglia.v2.dis".
    for (QString &n : disDevNames) {
        const QString suffix = QFileInfo(n).suffix();
        n = suffix.isEmpty() ? base : base + QLatin1Char('.') + suffix;
    }
}

void QProjectDataEla::write(QOrvDocWriter &w) const
{
    // Values go out with no field names, so read must take them in this same order and with the
    // same types.
    w.i32(elaLines);
    w.i32(elaLineIniDis);
    w.i32(elaLineIniSca);
    w.uintVector(planeInfo);
    w.i32(elaStamp);
    w.u32(recoverFlags);
    w.intVector(lostCommands);
    w.byteVector(stitchData);
    w.stringList(disDevNames);
    w.i32(disDevStored);
}

bool QProjectDataEla::read(QOrvDocReader &r)
{
    elaLines = r.intIn(0, OrvDocLimits::maxLines);
    elaLineIniDis = r.intIn(0, OrvDocLimits::maxLines);
    elaLineIniSca = r.intIn(0, OrvDocLimits::maxLines);
    planeInfo = r.uintVector();
    elaStamp = r.i32();
    recoverFlags = r.u32();
    lostCommands = r.intVector(1u << 20);
    stitchData = r.byteVector();
    disDevNames = r.stringList(1u << 16);
    disDevStored = r.i32();
    // Checked once, after the members are assigned: on false the object may already hold part of
    // the new values.
    return r.ok();
}
