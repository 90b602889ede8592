#pragma once
// The stitch legend dock: the stitch types used in the active project, each
// with its colour, picture and text. The stitches of the rows the user
// selects blink in the drawing (the drawing view asks selectedStitches).

#include <QColor>
#include <QDockWidget>
#include <QPixmap>
#include <QString>
#include <QVector>

class QOrvandoDoc;
class QProjectDoc;
class QTableWidget;

class QDockInfoMgl : public QDockWidget
{
    Q_OBJECT

public:
    explicit QDockInfoMgl(QWidget *parent = nullptr);
    ~QDockInfoMgl() override;

    void setupInfo(QOrvandoDoc *doc);
    // The stitch code of the row of every selected cell, in row then column
    // order; owned by the dock, valid until the next call.
    QVector<int> *selectedStitches();

    QTableWidget *table() const { return tbwPntMgl; }
    QOrvandoDoc *document() const { return m_pDoc; }
    // The stitch code of each row.
    const QVector<int> &rowCodes() const { return m_vRowCodes; }

private:
    void setupUi();
    void loadStitchResources();
    void fillTable();
    void clearTable();

    QWidget *widget = nullptr;
    QTableWidget *tbwPntMgl = nullptr;
    QOrvandoDoc *m_pDoc = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
    QVector<QPixmap> m_vPixmaps;
    QVector<QString> m_vTexts;
    QVector<int> m_vUsed;
    QVector<QColor> m_vColors;
    QVector<int> m_vRowCodes;
    QVector<int> m_vSelection;
};
