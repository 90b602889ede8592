/*
 * Runs the base editor and marks the strip as a free-mode edit. Only apply is extended, so the
 * view-only test in the base accept guards these marks too.
 */
#include "qdlgcmdmotmglfree.h"

#include "qorvextmodal.h"

#include "qcommandmotmgl.h"

QDlgCmdMotMglFree::QDlgCmdMotMglFree(QOrvandoDoc *doc, QCommandMotMgl *strip, int step, int mode,
                                     bool protectedMode, QWidget *parent)
    : QDlgCmdMotMgl(doc, strip, step, mode, protectedMode, parent)
{
    setWindowTitle(tr("Motore Maglia (comandi liberi) - Step %1").arg(step + 1));
}

QDlgCmdMotMglFree::~QDlgCmdMotMglFree() = default;

void QDlgCmdMotMglFree::apply()
{
    QDlgCmdMotMgl::apply();
    // Set after the base apply, which may have written 1.
    m_pStrip->userFlag = 2;
    // Bit 0x2 of the mode gives 1, inserted; without it the edit counts as 3, modified.
    m_pStrip->change = (m_nMode & 0x2) ? 1 : 3;
}

int QDlgCmdMotMglFree::exec()
{
    return QOrvExtTestHook<QDlgCmdMotMglFree>::exec(this);
}

void QDlgCmdMotMglFree::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgCmdMotMglFree>::set(std::move(hook));
}
