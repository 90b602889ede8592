/*
 * Supplies the texts, sizes and style flag that make the shared colour attribute dialog the
 * transparency one.
 */
#include "qdlggrhopttrasparenza.h"

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. QT_TRANSLATE_NOOP only marks the texts: they must be translated later, in the
// QDlgColorAttribute context.
const QDlgColorAttribute::Traits &QDlgGrhOptTrasparenza::dialogTraits()
{
    static const Traits traits{"QDlgGrhOptTrasparenza",
                               QT_TRANSLATE_NOOP("QDlgColorAttribute", "Trasparenza"),
                               QT_TRANSLATE_NOOP("QDlgColorAttribute", "Colori disegno: attiva trasparenza"),
                               Qt::AlignHCenter | Qt::AlignTop,
                               "twTrasparenza",
                               QSize(420, 357),
                               false,
                               QT_TRANSLATE_NOOP("QDlgColorAttribute", "Deleseziona\nTutti"),
                               QT_TRANSLATE_NOOP("QDlgColorAttribute", "Seleziona\nTutti"),
                               "MglTrasp_n.png",
                               QT_TRANSLATE_NOOP("QDlgColorAttribute", "Colore %1 - Trasparente  "),
                               0x1,
                               eProjViewPlaneVellMap,
                               22,
                               true};
    return traits;
}

QDlgGrhOptTrasparenza::QDlgGrhOptTrasparenza(QGraphicToolsShell *mainWindow, QWidget *parent)
    : QDlgColorAttribute(dialogTraits(), mainWindow, parent)
{
    // Runs in the body, once the base class has been constructed with the traits.
    build();
}
