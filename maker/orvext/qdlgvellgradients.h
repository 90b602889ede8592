#pragma once
// The table both Vell colour-data dialogs show: one row per colour of the
// plane (and per colour that already has data), with its simulation
// gradient: neutral, horizontal (else vertical), start and end (0-100).
// OK writes the rows back through the dialog's own store.

#include "orvextglobal.h"

#include <QDialog>
#include <QList>

#include <functional>

class QOrvandoDoc;
class QProjectImage;
class QTableWidget;

class ORVEXT_EXPORT QDlgVellGradients : public QDialog
{
    Q_OBJECT

public:
    struct Row
    {
        int colour = 0;
        bool neutral = true;
        bool horizontal = false;
        int start = 0;
        int end = 100;
    };

    QDlgVellGradients(QOrvandoDoc *doc, QProjectImage *image, int plane, QWidget *parent);
    ~QDlgVellGradients() override;

    int rowCount() const;
    Row row(int index) const;
    // false when the colour has no row.
    bool setRow(const Row &row);

public slots:
    void accept() override;

protected:
    // Fills the table from the colours of the plane and the stored data.
    void load();
    virtual bool readStored(int colour, Row &row) const = 0;
    virtual QList<int> storedColours() const = 0;
    virtual void writeStored(const QList<Row> &rows) = 0;

    QOrvandoDoc *m_pDoc = nullptr;
    QProjectImage *m_pImage = nullptr;
    int m_nPlane = 0;

private:
    QTableWidget *m_pTable = nullptr;
};
