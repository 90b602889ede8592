#pragma once
// The modeless list of the free-mode yarn-guide commands around a cell of
// the drawing. The drawing view keeps one, created with itself as parent,
// and hands it the document and the cell before showing it.

#include "orvextglobal.h"

#include <QDialog>
#include <QPoint>

class QOrvandoDoc;

class ORVEXT_EXPORT QDlgFreeCmdListGui : public QDialog
{
    Q_OBJECT

public:
    explicit QDlgFreeCmdListGui(QWidget *parent = nullptr);
    ~QDlgFreeCmdListGui() override;

    // The document and the cell (needle, line) whose commands are listed.
    void init(QOrvandoDoc *doc, const QPoint &cell);
    QOrvandoDoc *document() const { return m_pDoc; }
    QPoint cell() const { return m_ptCell; }

private:
    QOrvandoDoc *m_pDoc = nullptr;
    QPoint m_ptCell;
};
