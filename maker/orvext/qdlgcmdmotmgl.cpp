/*
 * Shows a table with one row per feed and two spin boxes in each, and writes the quotas to the
 * strip command on accept. The constructor settles once whether writing is allowed and keeps the
 * answer in m_bViewOnly, which setQuota and accept both obey. The boxes are the only store of the
 * edited values; apply reads them back through quotaIni and quotaFin. The strip is not owned and
 * must stay alive until the dialog has ended.
 */
#include "qdlgcmdmotmgl.h"
#include "orvexteditmodes.h"

#include "qorvextmodal.h"

#include "qcommandmotmgl.h"
#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qmacparameter.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"

#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int kQuotaMax = 9999;

// The range is widened before the value is set, since a new QSpinBox ends at 99 and would cut a
// quota of 250.
QSpinBox *quotaBox(QWidget *parent, int value, bool readOnly)
{
    auto *spin = new QSpinBox(parent);
    spin->setRange(-kQuotaMax, kQuotaMax);
    spin->setValue(value);
    spin->setReadOnly(readOnly);
    spin->setEnabled(!readOnly);
    return spin;
}
} // namespace

// A missing document, machine, catalogue or device entry counts as view only. Otherwise the free
// bit of the mode picks which of the device's two edit flags decides.
bool orvextProtectedViewOnly(const QOrvandoDoc *doc, int stripType, int mode)
{
    const QOrvandoMachine *machine = doc ? doc->refMachine() : nullptr;
    const QMacCommand *catalogue = machine ? machine->refMacCommand() : nullptr;
    const QMacDeviceInfo *device = catalogue ? catalogue->refDeviceInfo(2, stripType) : nullptr;
    if (!device)
        return true;
    return !((mode & kModeFree) ? device->m_bEditProtectedFree : device->m_bEditProtected);
}

// Three things make the dialog view only: a protected project whose machine does not allow the
// edit, view mode with the free bit masked off, and a null strip. apply writes through m_pStrip
// without a check, so the null case must remain part of this test.
QDlgCmdMotMgl::QDlgCmdMotMgl(QOrvandoDoc *doc, QCommandMotMgl *strip, int step, int mode, bool protectedMode,
                             QWidget *parent)
    : QDialog(parent)
    , m_pDoc(doc)
    , m_pStrip(strip)
    , m_nStep(step)
    , m_nMode(mode)
    , m_bViewOnly((protectedMode && orvextProtectedViewOnly(doc, 0, mode)) || (mode & ~kModeFree) == kModeView || !strip)
{
    setObjectName(QString::fromLatin1(metaObject()->className()));
    setWindowTitle(tr("Motore Maglia - Step %1").arg(step + 1));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);

    // One feed is assumed when the machine or its parameters are missing, so the table still has a
    // row.
    m_nFeeds = 1;
    if (doc && doc->refMachine() && doc->refMachine()->refMacParameter())
        m_nFeeds = doc->refMachine()->refMacParameter()->countCadLav();

    auto *layout = new QVBoxLayout(this);
    if (protectedMode && m_bViewOnly) {
        auto *note = new QLabel(tr("Progetto protetto: quote in sola lettura"), this);
        note->setObjectName(QStringLiteral("labProtected"));
        layout->addWidget(note);
    }
    m_pTable = new QTableWidget(m_nFeeds, 2, this);
    m_pTable->setObjectName(QStringLiteral("tabQuote"));
    m_pTable->setHorizontalHeaderLabels({tr("Quota iniziale"), tr("Quota finale")});
    QStringList rows;
    for (int f = 0; f < m_nFeeds; ++f) {
        rows << tr("Caduta %1").arg(f + 1);
        m_pTable->setCellWidget(f, 0, quotaBox(m_pTable, strip ? strip->getQuotaIni(f) : 0, m_bViewOnly));
        m_pTable->setCellWidget(f, 1, quotaBox(m_pTable, strip ? strip->getQuotaFin(f) : 0, m_bViewOnly));
    }
    m_pTable->setVerticalHeaderLabels(rows);
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(m_pTable, 1);
    QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), m_bViewOnly ? QString() : tr("Annulla"));
    resize(360, 120 + 30 * m_nFeeds);
}

QDlgCmdMotMgl::~QDlgCmdMotMgl() = default;

bool QDlgCmdMotMgl::setQuota(int feed, int initial, int final)
{
    if (m_bViewOnly || feed < 0 || feed >= m_nFeeds)
        return false;
    // The cast holds because the constructor put a spin box into both columns of each row. The
    // feed is checked first, as cellWidget returns null outside the table.
    static_cast<QSpinBox *>(m_pTable->cellWidget(feed, 0))->setValue(initial);
    static_cast<QSpinBox *>(m_pTable->cellWidget(feed, 1))->setValue(final);
    return true;
}

int QDlgCmdMotMgl::quotaIni(int feed) const
{
    if (feed < 0 || feed >= m_nFeeds)
        return 0;
    return static_cast<QSpinBox *>(m_pTable->cellWidget(feed, 0))->value();
}

int QDlgCmdMotMgl::quotaFin(int feed) const
{
    if (feed < 0 || feed >= m_nFeeds)
        return 0;
    return static_cast<QSpinBox *>(m_pTable->cellWidget(feed, 1))->value();
}

void QDlgCmdMotMgl::apply()
{
    for (int f = 0; f < m_nFeeds; ++f) {
        const int ini = quotaIni(f);
        const int fin = quotaFin(f);
        // Two zeros mean that the feed has no quota, so its entry is removed. One zero is still a
        // quota: 0 and 50 are stored as they are.
        if (ini == 0 && fin == 0)
            m_pStrip->removeQuota(f);
        else
            m_pStrip->setQuota(f, ini, fin);
    }
    // The report of free-mode commands lists a strip only when it carries 2 here.
    m_pStrip->userFlag = (m_nMode & kModeFree) ? 2 : 1;
}

void QDlgCmdMotMgl::accept()
{
    if (!m_bViewOnly)
        apply();
    QDialog::accept();
}

int QDlgCmdMotMgl::exec()
{
    return QOrvExtTestHook<QDlgCmdMotMgl>::exec(this);
}

void QDlgCmdMotMgl::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgCmdMotMgl>::set(std::move(hook));
}
