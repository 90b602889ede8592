#pragma once
// The information boxes of the import dialogs, asked through the maker's
// advisor hook first, so that a test answers them and nothing modal blocks
// (see QOrvandoMessageBox::answerByHook).

#include <QMessageBox>
#include <QString>

class QWidget;

class QImportMessage
{
public:
    static void information(QWidget *parent, const QString &title, const QString &text);
    static void warning(QWidget *parent, const QString &title, const QString &text);

private:
    static void show(QWidget *parent, QMessageBox::Icon icon, const QString &advisor, const QString &title,
                     const QString &text);
};
