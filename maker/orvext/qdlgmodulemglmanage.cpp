/*
 * Edits a copy of a stitch module in a table with one item per cell. Spin box changes go through
 * setGridSize(), which resizes the copy and rebuilds the table, while a click goes through
 * setStitch(), which changes one cell and its item. accept() saves the copy and only then assigns
 * it to the caller's module. exec() turns away modules that are invalid or too large before the
 * dialog is run, relying on fitsGrid(), which also guards the constructor and setGridSize().
 */
#include "qdlgmodulemglmanage.h"

#include "qprojectarchive.h"

#include "qorvandodoc.h"
#include "qorvandomessagebox.h"
#include "qorvextmodal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int kCellPixels = 18;
// Limits the spin boxes, setGridSize() and fitsGrid() alike; at the limit the table holds 256 x
// 256 = 65536 items.
constexpr int kMaxGridSide = 256;
} // namespace

QDlgModuleMglManage::QDlgModuleMglManage(QModuleDocM *module, QOrvandoDoc *doc, QOrvandoMachine *machine, int mode,
                                         bool readOnly, bool fromProject, bool copy, const QString &text,
                                         bool newModule, QWidget *parent)
    : QDialog(parent), m_pModule(module), m_pDoc(doc), m_bReadOnly(readOnly)
{
    Q_UNUSED(machine);
    Q_UNUSED(mode);
    Q_UNUSED(fromProject);
    Q_UNUSED(copy);
    Q_UNUSED(newModule);
    setObjectName(QStringLiteral("QDlgModuleMglManageClass"));
    setWindowTitle(
        tr("PAT maglia: %1").arg(module ? QProjectArchive::shownName(module->refDocInfo()->getName()) : QString()));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);
    if (module)
        m_edited = *module;

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    m_pWidth = new QSpinBox(this);
    m_pWidth->setObjectName(QStringLiteral("spinWidth"));
    m_pWidth->setRange(1, kMaxGridSide);
    m_pHeight = new QSpinBox(this);
    m_pHeight->setObjectName(QStringLiteral("spinHeight"));
    m_pHeight->setRange(1, kMaxGridSide);
    m_pStitch = new QComboBox(this);
    m_pStitch->setObjectName(QStringLiteral("cboStitch"));
    // The code travels as item data, and the click handler reads it back with currentData(), so
    // the shown text can be translated freely.
    for (int c = 0; c < eStitchCount; ++c)
        m_pStitch->addItem(stitchName(c), c);
    m_pDescription = new QLineEdit(m_edited.description(), this);
    m_pDescription->setObjectName(QStringLiteral("ediDescription"));
    form->addRow(tr("Aghi:"), m_pWidth);
    form->addRow(tr("Ranghi:"), m_pHeight);
    form->addRow(tr("Punto:"), m_pStitch);
    form->addRow(tr("Descrizione:"), m_pDescription);
    layout->addLayout(form);
    if (!text.isEmpty())
        form->insertRow(0, text, static_cast<QWidget *>(nullptr));

    m_pGrid = new QTableWidget(this);
    m_pGrid->setObjectName(QStringLiteral("tabGrid"));
    m_pGrid->horizontalHeader()->setDefaultSectionSize(kCellPixels);
    m_pGrid->verticalHeader()->setDefaultSectionSize(kCellPixels);
    m_pGrid->horizontalHeader()->setMinimumSectionSize(kCellPixels);
    m_pGrid->verticalHeader()->setMinimumSectionSize(kCellPixels);
    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pGrid->setSelectionMode(QAbstractItemView::NoSelection);
    m_pGrid->setMinimumSize(360, 260);
    layout->addWidget(m_pGrid, 1);
    QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), tr("Annulla"));

    // A module file may be up to 4096 a side, but a grid of one item a cell
    // takes gigabytes long before that: a larger module is not opened, and
    // exec() says so; its sizes are not put in the boxes either, which
    // would crop it to what they hold at the first change.
    if (fitsGrid()) {
        // An invalid module leaves the boxes at their minimum of 1.
        if (m_edited.isValid()) {
            m_pWidth->setValue(m_edited.getWidth());
            m_pHeight->setValue(m_edited.getHeight());
        }
        fillGrid();
    }
    // Connected only after the boxes are preset. Otherwise, loading a 24 x 16 module would call
    // setGridSize(24, 1) on the first setValue(), while the height box still held 1, and rows
    // would be lost.
    connect(m_pWidth, &QSpinBox::valueChanged, this, [this](int w) { setGridSize(w, m_pHeight->value()); });
    connect(m_pHeight, &QSpinBox::valueChanged, this, [this](int h) { setGridSize(m_pWidth->value(), h); });
    // The table reports row then column, but setStitch() takes x then y, hence the swap.
    connect(m_pGrid, &QTableWidget::cellClicked, this,
            [this](int row, int column) { setStitch(column, row, m_pStitch->currentData().toInt()); });
    // The stitch box stays enabled in read-only mode; it changes nothing by itself, and
    // setStitch() refuses the click.
    for (QWidget *w : {static_cast<QWidget *>(m_pWidth), static_cast<QWidget *>(m_pHeight),
                       static_cast<QWidget *>(m_pDescription)})
        w->setEnabled(!m_bReadOnly);
}

QDlgModuleMglManage::~QDlgModuleMglManage() = default;

QString QDlgModuleMglManage::stitchName(int code)
{
    // Codes outside the three known ones are shown as their number here and in grey by
    // stitchColor(), so a cell holding one can still be displayed.
    switch (code) {
    case eKnit: return tr("Maglia");
    case eTuck: return tr("Ritenuta");
    case eFloat: return tr("Flottante");
    default: return QString::number(code);
    }
}

QColor QDlgModuleMglManage::stitchColor(int code)
{
    switch (code) {
    case eKnit: return QColor(255, 255, 255);
    case eTuck: return QColor(60, 120, 220);
    case eFloat: return QColor(230, 150, 40);
    default: return QColor(160, 160, 160);
    }
}

bool QDlgModuleMglManage::fitsGrid() const
{
    // An invalid module counts as fitting, so that a dialog made without a module still opens;
    // exec() checks the validity of a given module separately.
    return !m_edited.isValid() || (m_edited.getWidth() <= kMaxGridSide && m_edited.getHeight() <= kMaxGridSide);
}

void QDlgModuleMglManage::setGridSize(int width, int height)
{
    if (m_bReadOnly || !fitsGrid() || width < 1 || height < 1)
        return;
    // Sizes above the limit are cut, so 300 x 20 becomes 256 x 20.
    m_edited.setSize(qMin(width, kMaxGridSide), qMin(height, kMaxGridSide));
    // The blockers matter when a caller changes both sides. Going from 8 x 8 to 12 x 20, setting
    // the width box would otherwise signal setGridSize(12, 8) and cut the new height back to 8.
    const QSignalBlocker bw(m_pWidth), bh(m_pHeight);
    m_pWidth->setValue(m_edited.getWidth());
    m_pHeight->setValue(m_edited.getHeight());
    fillGrid();
}

void QDlgModuleMglManage::setStitch(int x, int y, int code)
{
    if (m_bReadOnly || !m_edited.isValid() || code < 0 || code >= eStitchCount)
        return;
    // The check above keeps the code between 0 and 2, so the narrowing cast loses nothing.
    m_edited.setCell(x, y, quint8(code));
    // Only the touched item is updated, in the same way as fillGrid() sets it up, which spares a
    // rebuild of the whole table. Keep the two in step.
    if (QTableWidgetItem *item = m_pGrid->item(y, x)) {
        item->setText(QString::number(code));
        item->setBackground(stitchColor(code));
        item->setToolTip(stitchName(code));
    }
}

void QDlgModuleMglManage::fillGrid()
{
    const int w = m_edited.getWidth(), h = m_edited.getHeight();
    // Deletes the old items as well as emptying the table, so pointers to items do not survive a
    // resize.
    m_pGrid->clear();
    m_pGrid->setColumnCount(w);
    m_pGrid->setRowCount(h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int code = m_edited.cell(x, y);
            auto *item = new QTableWidgetItem(QString::number(code));
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(stitchColor(code));
            item->setToolTip(stitchName(code));
            // The table takes ownership of the item.
            m_pGrid->setItem(y, x, item);
        }
}

void QDlgModuleMglManage::accept()
{
    // With no module to fill, or in read-only mode, OK just closes and nothing is written.
    if (!m_pModule || m_bReadOnly) {
        QDialog::accept();
        return;
    }
    if (m_edited.isValid())
        m_edited.setDescription(m_pDescription->text().trimmed());
    const QString path = m_edited.getPathFileName();
    // Saving needs both a path and a document; if either is absent, the edit reaches the caller's
    // module in memory only. After a failure that module is untouched, while m_edited keeps the
    // edits for another try.
    if (!path.isEmpty() && m_pDoc && !m_pDoc->saveModuleM(path, &m_edited)) {
        QOrvandoMessageBox(tr("Il modulo %1 non è stato salvato: %2").arg(path, m_pDoc->lastError()), this)
            .execWarningOk();
        return;
    }
    *m_pModule = m_edited;
    QDialog::accept();
}

int QDlgModuleMglManage::exec()
{
    // Must come before the size check, because fitsGrid() lets an invalid module through.
    if (m_pModule && !m_pModule->isValid()) {
        QOrvandoMessageBox(tr("Il modulo %1 non si può aprire: %2")
                               .arg(QProjectArchive::shownName(m_pModule->refDocInfo()->getName()),
                                    m_pModule->parseError()),
                           parentWidget())
            .execWarningOk();
        // Keeps result() in agreement with the returned value, since the dialog never ran to set
        // it.
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    if (!fitsGrid()) {
        QOrvandoMessageBox(tr("Il modulo %1 misura %2 x %3: l'editor apre moduli fino a %4 x %4")
                               .arg(QProjectArchive::shownName(m_edited.refDocInfo()->getName()))
                               .arg(m_edited.getWidth())
                               .arg(m_edited.getHeight())
                               .arg(kMaxGridSide),
                           parentWidget())
            .execWarningOk();
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    // A refused module never gets this far, so a test hook is not called for one.
    return QOrvExtTestHook<QDlgModuleMglManage>::exec(this);
}

void QDlgModuleMglManage::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgModuleMglManage>::set(std::move(hook));
}
