/*
 * Shows one-button message boxes: both public calls differ only in icon and advisor string, and
 * show() builds a real box only when the hook has not answered.
 */
#include "qimportmessage.h"

#include "qorvandomessagebox.h"

#include <QIcon>

void QImportMessage::information(QWidget *parent, const QString &title, const QString &text)
{
    show(parent, QMessageBox::Information, QStringLiteral("QMessageBox::information"), title, text);
}

void QImportMessage::warning(QWidget *parent, const QString &title, const QString &text)
{
    show(parent, QMessageBox::Warning, QStringLiteral("QMessageBox::warning"), title, text);
}

void QImportMessage::show(QWidget *parent, QMessageBox::Icon icon, const QString &advisor, const QString &title,
                          const QString &text)
{
    QOrvandoAdvisorRequest request;
    request.advisor = advisor;
    request.title = title;
    request.message = text;
    request.icon = icon;
    // Not read afterwards: Ok is the only button, so there is no choice to report.
    int answer = 0;
    if (QOrvandoMessageBox::answerByHook(request, &answer))
        return;
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    // Blocks until the user closes the box, so it can live on the stack.
    box.exec();
}
