/*
 * Builds a modal form that ends in one of three ways: the insert button, or one of two buttons
 * that pick an existing guide point from a combo. setGuiInfo stores the lists and refills the
 * combos in list order, so combo row i and list entry i are the same point, and selectGuide relies
 * on this to turn a row into a cell. The six values and the chosen cell stay in the dialog, where
 * the caller reads them after exec. Nothing here writes to the document.
 */
#include "qdlgcmdfreeguiinsert.h"

#include "qorvextmodal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The range has to be set before any value: QSpinBox clamps what setValue gives it, so 120 put
// into a box of 1 to 99 becomes 99.
QSpinBox *spin(QWidget *parent, const char *name, int minimum, int maximum)
{
    auto *s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(minimum, maximum);
    return s;
}
} // namespace

// The cell counts from 0 and the title from 1: cell (4, 9) reads Ago 5 Rango 10. Until setGuiInfo
// is called the combos are empty, and a click on a bring button does nothing.
QDlgCmdFreeGuiInsert::QDlgCmdFreeGuiInsert(QOrvandoDoc *doc, QPoint cell, QWidget *parent)
    : QDialog(parent)
    , m_pDoc(doc)
    , m_cell(cell)
{
    setObjectName(QStringLiteral("QDlgCmdFreeGuiInsert"));
    setWindowTitle(tr("Inserisci Guidafilo - Ago %1 Rango %2").arg(cell.x() + 1).arg(cell.y() + 1));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    m_pNumber = spin(this, "spnNumber", 1, 99);
    m_pValue = spin(this, "spnValue", -99999, 99999);
    m_pSide = spin(this, "spnSide", 0, 2);
    m_pClamp = spin(this, "spnClamp", 0, 99);
    m_pFeederType = spin(this, "spnFeederType", 0, 10);
    m_pFeederValue = spin(this, "spnFeederValue", 0, 64);
    form->addRow(tr("Guidafilo"), m_pNumber);
    form->addRow(tr("Valore"), m_pValue);
    form->addRow(tr("Lato"), m_pSide);
    form->addRow(tr("Pinza"), m_pClamp);
    form->addRow(tr("Tipo alimentatore"), m_pFeederType);
    form->addRow(tr("Alimentatore"), m_pFeederValue);
    layout->addLayout(form);

    auto *bringRow = new QFormLayout();
    m_pBefore = new QComboBox(this);
    m_pBefore->setObjectName(QStringLiteral("cmbBefore"));
    m_pAfter = new QComboBox(this);
    m_pAfter->setObjectName(QStringLiteral("cmbAfter"));
    auto *before = new QPushButton(tr("Porta qui"), this);
    before->setObjectName(QStringLiteral("btnBringBefore"));
    auto *after = new QPushButton(tr("Porta qui"), this);
    after->setObjectName(QStringLiteral("btnBringAfter"));
    auto *rowBefore = new QHBoxLayout();
    rowBefore->addWidget(m_pBefore, 1);
    rowBefore->addWidget(before);
    auto *rowAfter = new QHBoxLayout();
    rowAfter->addWidget(m_pAfter, 1);
    rowAfter->addWidget(after);
    bringRow->addRow(tr("Precedente"), rowBefore);
    bringRow->addRow(tr("Seguente"), rowAfter);
    layout->addLayout(bringRow);
    connect(before, &QPushButton::clicked, this, [this]() { bring(eResultBringBefore); });
    connect(after, &QPushButton::clicked, this, [this]() { bring(eResultBringAfter); });
    QOrvExtModal::addOkCancelRow(this, layout, tr("Inserisci"), tr("Annulla"));
}

QDlgCmdFreeGuiInsert::~QDlgCmdFreeGuiInsert() = default;

void QDlgCmdFreeGuiInsert::setGuiInfo(const GuideStates &before, const GuideValues &at, const GuideStates &after)
{
    m_before = before;
    // Kept only for the caller to read back; no widget shows these values.
    m_at = at;
    m_after = after;
    fillCombos();
}

void QDlgCmdFreeGuiInsert::fillCombos()
{
    auto fill = [this](QComboBox *combo, const GuideStates &states) {
        // Without the clear, a second setGuiInfo would append to the old rows and the row numbers
        // would no longer match the list.
        combo->clear();
        // The second pair of an entry is (line, needle), so the needle is read from its second
        // half: ((3, 250), (9, 4)) shows guide 3, value 250, Ago 5 Rango 10. The guide number goes
        // along as the row's data, which selectGuide searches.
        for (const auto &s : states)
            combo->addItem(tr("Guidafilo %1 (valore %2) - Ago %3 Rango %4")
                               .arg(s.first.first)
                               .arg(s.first.second)
                               .arg(s.second.second + 1)
                               .arg(s.second.first + 1),
                           s.first.first);
        combo->setEnabled(!states.isEmpty());
    };
    fill(m_pBefore, m_before);
    fill(m_pAfter, m_after);
}

void QDlgCmdFreeGuiInsert::getCmdInfo(int &number, int &value, int &side, int &clamp, int &feederType,
                                      int &feederValue) const
{
    number = m_pNumber->value();
    value = m_pValue->value();
    side = m_pSide->value();
    clamp = m_pClamp->value();
    feederType = m_pFeederType->value();
    feederValue = m_pFeederValue->value();
}

void QDlgCmdFreeGuiInsert::setCmdInfo(int number, int value, int side, int clamp, int feederType, int feederValue)
{
    // Each box clamps to its own range, so getCmdInfo can return another value than was set here:
    // a side of 5 comes back as 2.
    m_pNumber->setValue(number);
    m_pValue->setValue(value);
    m_pSide->setValue(side);
    m_pClamp->setValue(clamp);
    m_pFeederType->setValue(feederType);
    m_pFeederValue->setValue(feederValue);
}

bool QDlgCmdFreeGuiInsert::selectGuide(int result, int number)
{
    QComboBox *combo = result == eResultBringBefore ? m_pBefore : result == eResultBringAfter ? m_pAfter : nullptr;
    if (!combo)
        return false;
    // The search goes by guide number and stops at the first match, so a list has to hold a number
    // once for the row found to be the row meant.
    const int index = combo->findData(number);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    const GuideStates &states = result == eResultBringBefore ? m_before : m_after;
    // The list keeps (line, needle) but the point is (needle, line), hence the swap: (9, 4)
    // becomes QPoint(4, 9).
    m_selected = QPoint(states.at(index).second.second, states.at(index).second.first);
    return true;
}

void QDlgCmdFreeGuiInsert::bring(int result)
{
    QComboBox *combo = result == eResultBringBefore ? m_pBefore : m_pAfter;
    // The point is stored before done ends the dialog, so selectedPoint is already set when exec
    // returns. With an empty combo the dialog stays open.
    if (combo->currentIndex() < 0 || !selectGuide(result, combo->currentData().toInt()))
        return;
    done(result);
}

int QDlgCmdFreeGuiInsert::exec()
{
    return QOrvExtTestHook<QDlgCmdFreeGuiInsert>::exec(this);
}

void QDlgCmdFreeGuiInsert::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgCmdFreeGuiInsert>::set(std::move(hook));
}
