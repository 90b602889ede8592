/*
 * Lists the stitch codes found in the project's stitch plane as table rows and translates selected
 * cells back into codes. setupInfo first loads colour, picture, text and a used flag into vectors
 * indexed by stitch code, then fillTable makes a row for each used code. m_vRowCodes links the two
 * sides: entry r is the code shown in row r, and selectedStitches reads it to turn cells into
 * codes. The vectors and the table must therefore be refilled together, in that order.
 */
#include "qdockinfomgl.h"

#include "qmacsetting.h"
#include "qmacstitches.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

QDockInfoMgl::QDockInfoMgl(QWidget *parent)
    : QDockWidget(parent)
{
    setupUi();
}

QDockInfoMgl::~QDockInfoMgl()
{
    // The table is a child widget and still exists while this body runs; Qt deletes it afterwards.
    clearTable();
}

void QDockInfoMgl::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QDockInfoMgl"));
    resize(423, 978);
    setMinimumSize(422, 42);
    setMaximumWidth(423);
    widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    tbwPntMgl = new QTableWidget(widget);
    tbwPntMgl->setObjectName(QStringLiteral("tbwPntMgl"));
    tbwPntMgl->setFixedWidth(422);
    tbwPntMgl->setMaximumHeight(948);
    // The table scrolls itself: it follows a dock shorter than its own height.
    auto *column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(tbwPntMgl, 0, Qt::AlignTop);
    tbwPntMgl->setFont(QFont(QStringLiteral("MS Shell Dlg 2"), 8));
    tbwPntMgl->setIconSize(QSize(25, 25));
    setWidget(widget);
}

void QDockInfoMgl::setupInfo(QOrvandoDoc *doc)
{
    m_pDoc = doc;
    m_pProjectDoc = doc ? doc->refProjectDoc() : nullptr;
    loadStitchResources();
    fillTable();
}

// All four vectors get n entries, even when n is 0, so any index that fits one fits the others.
// Without a setting they end up empty and the table gets no rows.
void QDockInfoMgl::loadStitchResources()
{
    const QOrvandoMachine *machine = m_pDoc ? m_pDoc->refMachine() : nullptr;
    const QMacSetting *setting = machine ? machine->refMacSetting() : nullptr;
    const int n = setting ? setting->colorsCount(5) : 0;
    m_vColors = QVector<QColor>(n);
    m_vPixmaps = QVector<QPixmap>(n);
    m_vTexts = QVector<QString>(n);
    m_vUsed = QVector<int>(n, 0);
    if (!setting)
        return;
    for (int i = 0; i < n; ++i) {
        if (setting->colorId(5, i) == -1)
            continue;
        // The position i in the setting and the stitch code can differ; the vectors are filled by
        // code because the plane stores codes.
        const int code = setting->codeIdAssoc(5, i);
        // A code outside the tables has no entry.
        if (code < 0 || code >= n)
            continue;
        m_vColors[code] = QColor::fromRgb(machine->stitchColorMglPnt(code));
        if (const QPixmap *picture = machine->pixmapStitchMglPnt(code))
            m_vPixmaps[code] = *picture;
        m_vTexts[code] = machine->stitchTextMglPnt(code);
    }
    const QVector<uchar> *plane = m_pProjectDoc ? m_pProjectDoc->refMglPlane() : nullptr;
    // A setting was found above, which means that machine is not null here.
    const QMacStitches *stitches = machine->refMacStitches();
    if (!plane || !stitches)
        return;
    // One look-up per code, not per cell.
    bool seen[256] = {};
    // A code is one byte, so 256 flags cover each possible value and the index needs no check.
    for (uchar code : *plane)
        seen[code] = true;
    // The plane can hold codes of n or more, which have no entry in the vectors; the second limit
    // leaves them out. With n = 100, code 120 gets no row.
    for (int code = 0; code < 256 && code < n; ++code)
        if (seen[code] && !stitches->isStitchSelectionLav(code))
            m_vUsed[code] = 1;
}

void QDockInfoMgl::clearTable()
{
    // takeItem gives the item up to the caller, so it is deleted here. An empty cell gives null,
    // which delete accepts.
    for (int r = 0; r < tbwPntMgl->rowCount(); ++r)
        for (int c = 0; c < tbwPntMgl->columnCount(); ++c)
            delete tbwPntMgl->takeItem(r, c);
    tbwPntMgl->setRowCount(0);
    tbwPntMgl->setColumnCount(0);
}

void QDockInfoMgl::fillTable()
{
    m_vRowCodes.clear();
    // Turns the flags into a list of codes in ascending order: flags 0, 1, 0, 1 give the codes 1
    // and 3, shown in rows 0 and 1.
    for (int c = 0; c < m_vUsed.size(); ++c)
        if (m_vUsed[c])
            m_vRowCodes.append(c);
    clearTable();
    tbwPntMgl->horizontalHeader()->hide();
    tbwPntMgl->verticalHeader()->hide();
    // clearTable left no rows or columns, so both counts must be set before the items are placed.
    tbwPntMgl->setRowCount(m_vRowCodes.size());
    tbwPntMgl->setColumnCount(3);
    tbwPntMgl->setColumnWidth(0, 27);
    tbwPntMgl->setColumnWidth(1, 27);
    // The text column takes what is left of the fixed width: 422 - 27 - 27 - 24 = 344.
    tbwPntMgl->setColumnWidth(2, tbwPntMgl->width() - 27 - 27 - 24);
    for (int r = 0; r < m_vRowCodes.size(); ++r) {
        const int code = m_vRowCodes[r];
        tbwPntMgl->setRowHeight(r, 27);
        auto *colour = new QTableWidgetItem();
        // Only editing is switched off. The cells must stay selectable, since selectedStitches
        // works from the selection.
        colour->setFlags(colour->flags() & ~Qt::ItemIsEditable);
        colour->setBackground(QBrush(m_vColors[code]));
        tbwPntMgl->setItem(r, 0, colour);
        auto *picture = new QTableWidgetItem();
        picture->setFlags(picture->flags() & ~Qt::ItemIsEditable);
        picture->setIcon(QIcon(m_vPixmaps[code]));
        tbwPntMgl->setItem(r, 1, picture);
        auto *text = new QTableWidgetItem(m_vTexts[code]);
        text->setFlags(text->flags() & ~Qt::ItemIsEditable);
        tbwPntMgl->setItem(r, 2, text);
    }
}

// A code is added once per selected cell, not once per row: a row of code 7 with its three cells
// selected gives 7, 7, 7. Callers must accept repeats.
QVector<int> *QDockInfoMgl::selectedStitches()
{
    m_vSelection.clear();
    for (int r = 0; r < tbwPntMgl->rowCount() && r < m_vRowCodes.size(); ++r)
        for (int c = 0; c < tbwPntMgl->columnCount(); ++c)
            if (const QTableWidgetItem *item = tbwPntMgl->item(r, c); item && item->isSelected())
                m_vSelection.append(m_vRowCodes[r]);
    return &m_vSelection;
}
