#pragma once
// The stitch plane of the article under construction, one cell per needle
// and elaborated line (the top row is the last line), each in its stitch's
// colour, with the stitches it uses listed below. It only shows: the result
// of exec() means nothing.

#include "orvextglobal.h"

#include <QDialog>
#include <QImage>
#include <QSize>
#include <QVector>

#include <functional>

class QLabel;
class QOrvandoDoc;

class ORVEXT_EXPORT QDlgMaglia : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgMaglia &)>;

    // size: needles x elaborated lines; cells: one stitch code per cell, row
    // by row from the top. Cells that do not fill the size are shown empty.
    QDlgMaglia(QOrvandoDoc *doc, QSize size, const QVector<uchar> &cells, QWidget *parent = nullptr);
    ~QDlgMaglia() override;

    // The plane as shown, one pixel per cell.
    QImage planeImage() const { return m_image; }
    // Stitch codes the plane uses, ascending.
    QList<int> stitchesUsed() const { return m_used; }

    int exec() override;
    static void setTestHook(TestHook hook);

private:
    QImage m_image;
    QList<int> m_used;
};
