/*
 * Runs the import chain on a path handed in by the caller and closes the dialog with 1 once the
 * chain has accepted a picture.
 */
#include "qdlgimportfilebrowse.h"

#include "qorvextmodal.h"

#include <QKeyEvent>

QDlgImportFileBrowse::QDlgImportFileBrowse(QOrvandoDoc *doc, int kind, QWidget *parent, Qt::WindowFlags flags)
    : QFileDialog(parent, flags)
    , QImportChain(doc, kind)
{
    QOrvExtModal::setHouseFrame(this);
}

QDlgImportFileBrowse::~QDlgImportFileBrowse() = default;

int QDlgImportFileBrowse::importFile(const QString &path)
{
    const int result = runChain(path, true, true, parentWidget());
    if (result == eChainAccepted && hBitmap)
        done(1);
    return result;
}

void QDlgImportFileBrowse::keyPressEvent(QKeyEvent *event)
{
    // Escape is swallowed here, so QFileDialog never gets to reject the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QFileDialog::keyPressEvent(event);
}
