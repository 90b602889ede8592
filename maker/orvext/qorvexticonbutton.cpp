/*
 * Builds push buttons with a name, icon, text and Enter behaviour set in one place. The overloads
 * all end in the make that takes a text, and the place pair then adds a fixed geometry. The parent
 * widget owns the button returned.
 */
#include "qorvexticonbutton.h"

#include "qorvextmodal.h"

#include <QPushButton>

QPushButton *QOrvExtIconButton::make(QWidget *parent, const QString &name, const QString &file, QSize iconSize,
                                     const QString &text, Enter enter)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Without this test an empty name would become the bare resource folder's path, to be looked
    // up and cached as an icon.
    if (!file.isEmpty())
        button->setIcon(QOrvExtModal::resourceIcon(file.startsWith(QLatin1Char(':'))
                                                       ? file
                                                       : QStringLiteral(":/Orvando/Resources/") + file));
    if (iconSize.isValid())
        button->setIconSize(iconSize);
    // Inside a QDialog, Qt makes push buttons autoDefault, so only the refusal has to be set.
    if (enter == EnterNeverPresses)
        button->setAutoDefault(false);
    return button;
}

QPushButton *QOrvExtIconButton::make(QWidget *parent, const QString &name, const QString &file, QSize iconSize,
                                     Enter enter)
{
    // The explicit empty QString selects the overload with a text; without it this call would
    // recurse.
    return make(parent, name, file, iconSize, QString(), enter);
}

QPushButton *QOrvExtIconButton::place(QWidget *parent, const QString &name, const QRect &geometry,
                                      const QString &file, QSize iconSize, const QString &text, Enter enter)
{
    QPushButton *button = make(parent, name, file, iconSize, text, enter);
    button->setGeometry(geometry);
    return button;
}

QPushButton *QOrvExtIconButton::place(QWidget *parent, const QString &name, const QRect &geometry,
                                      const QString &file, QSize iconSize, Enter enter)
{
    return place(parent, name, geometry, file, iconSize, QString(), enter);
}
