#pragma once
// The house frame of the maker's dialogs, and how their modal runs can be
// answered by a test (or any caller that must not block).
//
// Frame: a title bar with the title only (no close or context-help button)
// and the program's icon; the dialog is left through its own buttons.
//
// run() asks, in this order: the dialog's own hook (it may fill the dialog's
// fields and returns the result), then the advisors' hook of OrvCom with the
// dialog's class name as the request (answer 1 accepts, anything else
// rejects; in test mode without a hook the dialog is rejected); only then is
// the dialog shown modally. An accepting answer counts as the dialog's OK:
// its accept() checks and applies what it shows, and the dialog's result is
// returned (a hook that pressed OK itself is not accepted twice).

#include "orvextglobal.h"

#include <QDialog>
#include <QIcon>
#include <QString>

#include <functional>

class QBoxLayout;
class QKeyEvent;
class QPushButton;

class ORVEXT_EXPORT QOrvExtModal
{
public:
    static int run(QDialog *dialog, const QString &className, const std::function<int()> &ownHook);

    static void setHouseFrame(QDialog *dialog);

    // A window given a size of its own (resize) is made no larger than the
    // free area of the screen it opens on, its frame guessed as its
    // parent's until it has one of its own; its least size still wins.
    // Once shown and framed, any window passed here keeps its frame inside
    // that area (QOrvExtFrameFit). run() does this before showing.
    static void fitToScreen(QWidget *window);

    // An icon of the program's resources (":/..."), read once: a dialog
    // that builds a dozen of them otherwise reads and decodes every file
    // again each time it opens. Kept until the application object goes.
    static QIcon resourceIcon(const QString &path);

    // Appends a right-aligned row to layout: OK ("m_btnOk", connected to the
    // dialog's accept()) and, unless cancelText is empty, a cancel button
    // ("m_btnCancel", connected to reject()). Returns the OK button.
    static QPushButton *addOkCancelRow(QDialog *dialog, QBoxLayout *layout, const QString &okText,
                                       const QString &cancelText);

    // The width at which a push button shows its icon and text whole, with
    // the style's frame and margins but not its least width for a text
    // button: a form's size is the least a button takes, and it grows to
    // this where a translation needs more.
    static int widthForContents(const QPushButton *button);

    // For a dialog left only through its buttons: Escape, Enter and Return
    // are taken (true) so that they neither close it nor press a button.
    static bool takeEndKey(QKeyEvent *event);
};

// One test hook per dialog class: while set, the dialog's exec() asks it
// instead of showing anything (see QOrvExtModal::run).
template <class Dialog>
class QOrvExtTestHook
{
public:
    using Hook = std::function<int(Dialog &)>;

    static void set(Hook hook) { ref() = std::move(hook); }

    static int exec(Dialog *dialog)
    {
        const Hook hook = ref();
        std::function<int()> own;
        if (hook)
            own = [dialog, hook]() { return hook(*dialog); };
        return QOrvExtModal::run(dialog, QString::fromLatin1(Dialog::staticMetaObject.className()), own);
    }

private:
    static Hook &ref()
    {
        static Hook hook;
        return hook;
    }
};
