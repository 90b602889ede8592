#pragma once
// The questions the shell and the project windows ask directly (file and
// folder choosers, message boxes with their own buttons, popup menus), in
// one place so a test can answer them: with a hook set, in test mode
// (QStandardPaths::isTestModeEnabled) or on a headless platform (offscreen,
// minimal), nothing is shown and nothing blocks.
//
// Answers: a file or folder chooser returns the chosen path (empty =
// cancelled, or its parent closed while it was open); a question returns the index of the button pressed in the
// order given (-1 = closed without a button); a menu returns the index of
// the chosen entry (-1 = dismissed); a message returns nothing; a dialog
// (one of Qt's own, such as the print dialogs) returns its result (an
// answer that is no number rejects it). A hook answering a dialog gets the
// dialog itself and may fill it in first.

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QDialog;
class QMenu;
class QPoint;
class QWidget;

struct QOrvandoPromptRequest
{
    enum eKind { eSaveFile, eOpenFile, eFolder, eQuestion, eMessage, eMenu, eDialog };
    eKind kind = eMessage;
    QString title;       // caption or box title
    QString text;        // box text
    QString folder;      // start path of a chooser
    QString filter;      // file filter of a chooser
    QStringList choices; // button texts of a question, entry texts of a menu
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QDialog *dialog = nullptr; // the dialog of an eDialog request, the chooser of a file or folder request
};

class QOrvandoPrompt
{
public:
    using Hook = std::function<QVariant(const QOrvandoPromptRequest &)>;

    // How a save chooser completes the name chosen with its suffix: added
    // when the file name has no suffix at all ("modulo" -> "modulo.bmp",
    // "modulo.v2" kept), or whenever the name does not end with it (case
    // aside: "Estate" and "Estate.v2" -> ".ocn" added).
    enum eSuffixRule { eSuffixWhenNone, eSuffixUnlessPresent };
    // With a suffix, the name chosen comes back completed by it; a completed
    // name that is another file than the one the chooser asked about (its
    // own overwrite question is about the name typed), or a link, dangling
    // or not, that the chooser did not ask about (it asks only about a name
    // that leads to a file), is asked about here: "No" brings the chooser
    // back, nothing chosen.
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &startPath,
                                   const QString &filter, const QString &suffix = QString(),
                                   eSuffixRule rule = eSuffixWhenNone);
    // The name as a save chooser with that suffix and rule completes it.
    static QString withSuffix(const QString &path, const QString &suffix, eSuffixRule rule);
    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &startPath,
                                   const QString &filter);
    static QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &startPath);

    // A box with buttons of the given roles, in this order; returns the
    // index of the one pressed (the default answer in test mode without a
    // hook is defaultIndex).
    static int question(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                        const QList<QPair<QString, QMessageBox::ButtonRole>> &buttons, int defaultIndex,
                        const QString &windowIcon = QString());
    // A box with the Ok button only.
    static void message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text);

    // Runs the menu at the point; the index of the chosen action among the
    // menu's actions, -1 when dismissed.
    static int popupMenu(QMenu *menu, const QPoint &at);

    // Runs a modal dialog; its result (QDialog::Accepted or Rejected).
    static int execDialog(QDialog *dialog);

    static void setTestHook(Hook hook); // an empty function removes it
    static bool hasTestHook();

private:
    // True when answered without showing anything.
    static bool answered(const QOrvandoPromptRequest &request, QVariant *answer);
    // A file or folder chooser, a child of parent: the hook's answer (the
    // hook gets the chooser), or the user's; empty when parent was closed
    // meanwhile.
    static QString choosePath(QWidget *parent, QOrvandoPromptRequest::eKind kind, const QString &caption,
                              const QString &startPath, const QString &filter);
};
