#include "qorvextmodal.h"

#include "qorvandomessagebox.h"

#include <QDialog>

int QOrvExtModal::run(QDialog *dialog, const QString &className, const std::function<int()> &ownHook)
{
    if (ownHook) {
        const int r = ownHook();
        dialog->setResult(r);
        return r;
    }
    QOrvandoAdvisorRequest request;
    request.advisor = className;
    request.title = dialog->windowTitle();
    request.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    request.defaultButton = QMessageBox::Cancel;
    int answer = 0;
    if (QOrvandoMessageBox::answerByHook(request, &answer)) {
        const int r = answer == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        dialog->setResult(r);
        return r;
    }
    // The caller's exec() override is bypassed here so the dialog runs once.
    return dialog->QDialog::exec();
}
