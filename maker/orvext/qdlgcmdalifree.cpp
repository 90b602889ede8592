/*
 * Runs the strip table editor on free commands and marks the copies the user touched. The
 * constructor snapshots the copies; on OK the inherited accept runs first, then the copies are
 * compared with their snapshots.
 */
#include "qdlgcmdalifree.h"
#include "orvexteditmodes.h"

#include "qorvextmodal.h"

#include "qcommandalim.h"

namespace {

QList<QVector<int>> emptyVectors(int n)
{
    return QList<QVector<int>>(n, QVector<int>());
}
} // namespace

QDlgCmdAliFree::QDlgCmdAliFree(QOrvandoDoc *doc, int type, int targetIndex, const QList<int> &steps,
                               const QList<QCommandAlim *> &editable, int mode, bool scsControl, QWidget *parent)
    : QDlgCmdAli(doc, type, targetIndex, steps, editable, emptyVectors(int(editable.size())),
                 emptyVectors(int(editable.size())), mode, scsControl, parent)
    , m_nTarget(targetIndex)
    , m_nModeFree(mode)
    , m_editable(editable)
{
    setObjectName(QStringLiteral("QDlgCmdAliFree"));
    setWindowTitle(tr("Alimentatori (comandi liberi) - Tipo %1").arg(type));
    // Snapshots are held by value, and a null copy gets a default entry so that indexes stay
    // aligned with m_editable.
    for (const QCommandAlim *strip : editable)
        m_before.append(strip ? *strip : QCommandAlim());
}

QDlgCmdAliFree::~QDlgCmdAliFree() = default;

void QDlgCmdAliFree::accept()
{
    QDlgCmdAli::accept();
    // The base accept can refuse a bad row, so marks are set only once the dialog is really
    // accepted.
    if (result() != QDialog::Accepted || isViewOnly())
        return;
    for (int i = 0; i < m_editable.size(); ++i) {
        QCommandAlim *strip = m_editable.at(i);
        // An inserted target is marked even if unchanged: in mode 0x1002 with target 0, copy 0
        // gets change 1, while another edited copy gets 3.
        const bool inserted = i == m_nTarget && (m_nModeFree & kModeInsert);
        if (!strip || (!inserted && *strip == m_before.at(i)))
            continue;
        strip->userFlag = 2;
        strip->change = inserted ? 1 : 3;
    }
}

int QDlgCmdAliFree::exec()
{
    return QOrvExtTestHook<QDlgCmdAliFree>::exec(this);
}

void QDlgCmdAliFree::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgCmdAliFree>::set(std::move(hook));
}
