/*
 * Supplies the fixed traits that turn the shared colour dialog into its blink variant, and counts
 * during OK how many listed colours are left checked.
 */
#include "qdlgblinking.h"

#include "graphictools/qdockcolorbutton.h"

const QDlgColorAttribute::Traits &QDlgBlinking::dialogTraits()
{
    // Filled by position, so the order here must follow the Traits declaration; the two null texts
    // leave out the all-on and all-off buttons.
    static const Traits traits{"QDlgBlinking",
                               QT_TRANSLATE_NOOP("QDlgColorAttribute", "Blinking"),
                               QT_TRANSLATE_NOOP("QDlgColorAttribute", "Colori disegno: attiva blinking"),
                               Qt::AlignCenter,
                               "twBlinking",
                               QSize(340, 360),
                               true,
                               nullptr,
                               nullptr,
                               "MglBlink_n.png",
                               QT_TRANSLATE_NOOP("QDlgColorAttribute", "Colore %1 - Blink  "),
                               0x200,
                               eProjViewPlaneVellShape,
                               0,
                               false};
    return traits;
}

QDlgBlinking::QDlgBlinking(QGraphicToolsShell *mainWindow, QWidget *parent)
    : QDlgColorAttribute(dialogTraits(), mainWindow, parent)
{
    build();
}

void QDlgBlinking::writeFlag(QDockColorButton *button, bool checked)
{
    // OK counts afresh: the count is what this OK leaves blinking.
    if (button == nullptr)
        return;
    QDlgColorAttribute::writeFlag(button, checked);
    // Counts the checked state, not a change: a colour that was already blinking and stays checked
    // adds one too.
    if (checked)
        ++m_nBlinkColorCount;
}
