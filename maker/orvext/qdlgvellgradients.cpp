/*
 * Shows one editable gradient row per colour and hands the whole table to the subclass's store on
 * OK. The cells are the only copy of the edits: row and setRow translate between them and a Row,
 * and nothing is stored before accept. The constructor leaves the table without rows, as load
 * needs the subclass's virtual methods; the subclass constructor calls it.
 */
#include "qdlgvellgradients.h"

#include "qorvextmodal.h"
#include "qprojectimage.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The order must match the header labels in the constructor; ColCount stays last, as it gives the
// number of columns.
enum Column { ColColour, ColNeutral, ColHorizontal, ColStart, ColEnd, ColCount };
} // namespace

QDlgVellGradients::QDlgVellGradients(QOrvandoDoc *doc, QProjectImage *image, int plane, QWidget *parent)
    : QDialog(parent)
    , m_pDoc(doc)
    , m_pImage(image)
    , m_nPlane(plane)
{
    QOrvExtModal::setHouseFrame(this);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Sfumature di simulazione dei colori del piano"), this));
    m_pTable = new QTableWidget(0, ColCount, this);
    m_pTable->setObjectName(QStringLiteral("tableColours"));
    m_pTable->setHorizontalHeaderLabels({tr("Colore"), tr("Neutro"), tr("Orizzontale"), tr("Inizio"), tr("Fine")});
    m_pTable->verticalHeader()->hide();
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(m_pTable, 1);
    QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), tr("Annulla"));
    resize(460, 360);
}

QDlgVellGradients::~QDlgVellGradients() = default;

void QDlgVellGradients::load()
{
    // Colours with data are listed even if the image does not use them, and a colour found in both
    // gets one row: stored 2 and 5 with image colours 5 and 1 give rows 1, 2, 5.
    QList<int> colours = storedColours();
    if (m_pImage)
        for (int c : m_pImage->scanHBitmapPlaneColors(m_nPlane))
            if (!colours.contains(c))
                colours.append(c);
    std::sort(colours.begin(), colours.end());
    m_pTable->setRowCount(colours.size());
    for (int i = 0; i < colours.size(); ++i) {
        Row r;
        r.colour = colours.at(i);
        // For a colour without data the row keeps the defaults of Row: neutral, vertical, 0 to
        // 100.
        readStored(r.colour, r);
        auto *item = new QTableWidgetItem(QString::number(r.colour));
        // Enabled only, so the colour, which is the key of the row, can be neither edited nor
        // selected.
        item->setFlags(Qt::ItemIsEnabled);
        item->setData(Qt::UserRole, r.colour);
        m_pTable->setItem(i, ColColour, item);
        auto *neutral = new QCheckBox(m_pTable);
        auto *horizontal = new QCheckBox(m_pTable);
        auto *start = new QSpinBox(m_pTable);
        auto *end = new QSpinBox(m_pTable);
        // The ranges must be set before setRow fills in values: a new QSpinBox stops at 99 and
        // would cut the default end of 100. Stored values outside 0 to 100 are clamped.
        start->setRange(0, 100);
        end->setRange(0, 100);
        m_pTable->setCellWidget(i, ColNeutral, neutral);
        m_pTable->setCellWidget(i, ColHorizontal, horizontal);
        m_pTable->setCellWidget(i, ColStart, start);
        m_pTable->setCellWidget(i, ColEnd, end);
        // setRow searches from the top by colour and stops at this row, so its item and four
        // widgets must be in place first; the rows below have no item yet.
        setRow(r);
    }
}

int QDlgVellGradients::rowCount() const
{
    return m_pTable->rowCount();
}

// An index out of range gives a default Row, whose colour 0 looks like that of a real row for
// colour 0. The casts rely on load having put these widget types in each row.
QDlgVellGradients::Row QDlgVellGradients::row(int index) const
{
    Row r;
    if (index < 0 || index >= m_pTable->rowCount())
        return r;
    r.colour = m_pTable->item(index, ColColour)->data(Qt::UserRole).toInt();
    r.neutral = static_cast<QCheckBox *>(m_pTable->cellWidget(index, ColNeutral))->isChecked();
    r.horizontal = static_cast<QCheckBox *>(m_pTable->cellWidget(index, ColHorizontal))->isChecked();
    r.start = static_cast<QSpinBox *>(m_pTable->cellWidget(index, ColStart))->value();
    r.end = static_cast<QSpinBox *>(m_pTable->cellWidget(index, ColEnd))->value();
    return r;
}

bool QDlgVellGradients::setRow(const Row &r)
{
    for (int i = 0; i < m_pTable->rowCount(); ++i) {
        if (m_pTable->item(i, ColColour)->data(Qt::UserRole).toInt() != r.colour)
            continue;
        static_cast<QCheckBox *>(m_pTable->cellWidget(i, ColNeutral))->setChecked(r.neutral);
        static_cast<QCheckBox *>(m_pTable->cellWidget(i, ColHorizontal))->setChecked(r.horizontal);
        static_cast<QSpinBox *>(m_pTable->cellWidget(i, ColStart))->setValue(r.start);
        static_cast<QSpinBox *>(m_pTable->cellWidget(i, ColEnd))->setValue(r.end);
        return true;
    }
    return false;
}

void QDlgVellGradients::accept()
{
    QList<Row> rows;
    for (int i = 0; i < m_pTable->rowCount(); ++i)
        rows.append(row(i));
    // Stored before the dialog closes, so the data is up to date when exec returns to the caller.
    writeStored(rows);
    QDialog::accept();
}
