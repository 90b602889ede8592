/*
 * Describes one variant of the colour attribute dialog as a table of traits; the behaviour itself
 * comes from the base class.
 */
#include "qdlggrhoptprotezione.h"

const QDlgColorAttribute::Traits &QDlgGrhOptProtezione::dialogTraits()
{
    // Built once, on the first call, and kept for the whole run, so the returned reference stays
    // valid. QT_TRANSLATE_NOOP only marks the texts for translation, under the base class's
    // context, and leaves them untranslated here.
    static const Traits traits{"QDlgGrhOptProtezione",
                               QT_TRANSLATE_NOOP("QDlgColorAttribute", "Proteggi"),
                               QT_TRANSLATE_NOOP("QDlgColorAttribute", "Colori disegno: attiva protezione"),
                               Qt::AlignCenter,
                               "twProtezione",
                               QSize(420, 360),
                               false,
                               QT_TRANSLATE_NOOP("QDlgColorAttribute", "Deseleziona\nTutti"),
                               QT_TRANSLATE_NOOP("QDlgColorAttribute", "Seleziona\nTutti"),
                               "MglProtect_n.png",
                               QT_TRANSLATE_NOOP("QDlgColorAttribute", "Colore %1 - Proteggi  "),
                               0x2,
                               eProjViewPlaneVellMap,
                               22,
                               true};
    return traits;
}

// dialogTraits() is static, so it can be called before the base class is constructed.
QDlgGrhOptProtezione::QDlgGrhOptProtezione(QGraphicToolsShell *mainWindow, QWidget *parent)
    : QDlgColorAttribute(dialogTraits(), mainWindow, parent)
{
    build();
}
