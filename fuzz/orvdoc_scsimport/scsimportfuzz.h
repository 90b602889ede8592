#pragma once
// The zones an acquisition is read into, as the program has them: those of
// the demo machine's elaborated demo project, read from its file.

#include "qorvandocom.h"
#include "qorvandomachine.h"
#include "qorvdocfile.h"
#include "qprojectdoc.h"
#include "qprojectscs.h"
#include "qprojectscszone.h"

#include <QByteArray>
#include <QTemporaryDir>

namespace ScsImportFuzz {

// The demo project's SCS data and the version its acquisitions carry.
inline bool demoZones(QProjectScs *scs, int *version)
{
    QTemporaryDir dir;
    const QString machine = dir.filePath(QStringLiteral("Machine"));
    if (!dir.isValid() || !QOrvandoMachine::installDemoMachine(machine))
        return false;
    const QString path = QOrvandoCom::makeConfigGaugeDiamPath(
                             machine + QLatin1Char('/') + QOrvandoCom::projectsDefFolder(), QStringLiteral("LIN7-8-4"),
                             28, 13)
                         + QStringLiteral("/DEMO-Rombi.orv");
    QProjectDoc doc;
    if (!QOrvDocFile::loadProject(path, doc))
        return false;
    *scs = *doc.refScs();
    *version = int(doc.projectRevision());
    return scs->hasZone(QProjectScs::ScsEla);
}

// The ".dat" text of the stitch ranges of the elaborated zones, as the
// converter writes it.
inline QByteArray datOf(QProjectScs &scs, int version)
{
    QByteArray text = "VERSIONE_SCS " + QByteArray::number(version) + "\r\n";
    for (int key : scs.listZone(QProjectScs::ScsEla)) {
        const QProjectScsZone *zone = scs.refZone(QProjectScs::ScsEla, key);
        for (int k = 0; zone && k < zone->countZoneMgl(); ++k) {
            const QProjectScsZoneMgl *range = zone->refZoneMgl(k);
            text += "ZONA_SCS " + range->name.toLatin1() + ' ' + QByteArray::number(range->value1) + ' '
                    + QByteArray::number(range->value2);
            for (int f = 0; f < 16; ++f)
                text += ' ' + QByteArray::number(range->getAssorbimento(f));
            text += ' ' + QByteArray::number(range->valueEnd) + " \r\n";
        }
    }
    return text;
}

} // namespace ScsImportFuzz
