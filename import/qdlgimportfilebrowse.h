#pragma once
// The import of a picture file (BMP, JPEG, DIS, TPX, PAT): a file dialog that
// is never shown and only carries the import chain and its results. The
// caller asks for the path itself and calls importFile; after 1 it reads the
// results (see QImportChain).

#include "qimportchain.h"

#include <QFileDialog>

class QKeyEvent;

class QDlgImportFileBrowse : public QFileDialog, public QImportChain
{
    Q_OBJECT

public:
    QDlgImportFileBrowse(QOrvandoDoc *doc, int sourceKind, QWidget *parent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags());
    ~QDlgImportFileBrowse() override;

    // The chain for the path: 0 Exit, 1 accepted, 2 Back (run it again).
    int importFile(const QString &path);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
