#pragma once
// The push buttons of our forms that show an icon of the program's
// resources: named (the tests and the help find them by name), the icon
// drawn at the size the form gives it, each icon file read once
// (QOrvExtModal::resourceIcon). The form keeps its own sizes, texts and
// places; this only builds the button the same way everywhere.

#include "orvextglobal.h"

#include <QRect>
#include <QSize>
#include <QString>

class QPushButton;
class QWidget;

class ORVEXT_EXPORT QOrvExtIconButton
{
public:
    // Whether Enter may press the button as the dialog's default button
    // (QPushButton::autoDefault): forms whose Enter means something else,
    // or nothing, say never.
    enum Enter { EnterMayPress, EnterNeverPresses };

    // A push button of parent named name, with text, showing the icon file
    // of the program's resources (":/Orvando/Resources/<file>", or file
    // itself when it is a whole resource path starting with ':'; none when
    // file is empty) at iconSize (left to the style when not valid).
    static QPushButton *make(QWidget *parent, const QString &name, const QString &file, QSize iconSize,
                             const QString &text = QString(), Enter enter = EnterMayPress);
    static QPushButton *make(QWidget *parent, const QString &name, const QString &file, QSize iconSize,
                             Enter enter);
    // The same, placed at geometry: for forms laid out by hand.
    static QPushButton *place(QWidget *parent, const QString &name, const QRect &geometry, const QString &file,
                              QSize iconSize, const QString &text = QString(), Enter enter = EnterMayPress);
    static QPushButton *place(QWidget *parent, const QString &name, const QRect &geometry, const QString &file,
                              QSize iconSize, Enter enter);
};
