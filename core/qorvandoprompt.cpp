/*
 * Puts questions to the user through Qt's dialogs, unless an answer can be had without them. A
 * request is filled in and passed to answered(); when that returns true, its QVariant is turned
 * into the caller's result, otherwise the real box, menu or chooser runs modally. The hook is one
 * for the whole process. Save names go round a loop of choosing, completing the suffix and asking
 * about an overwrite until a name or a cancel comes out.
 */
#include "qorvandoprompt.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>

namespace {
QOrvandoPrompt::Hook &hookRef()
{
    // Built on first use, so a hook can be set even while other static objects are still being
    // constructed.
    static QOrvandoPrompt::Hook hook;
    return hook;
}
} // namespace

void QOrvandoPrompt::setTestHook(Hook hook)
{
    hookRef() = std::move(hook);
}

bool QOrvandoPrompt::hasTestHook()
{
    return bool(hookRef());
}

bool QOrvandoPrompt::answered(const QOrvandoPromptRequest &request, QVariant *answer)
{
    // A copy is called, so a hook may replace or remove itself through setTestHook() without
    // destroying the function that is running.
    if (Hook hook = hookRef()) {
        *answer = hook(request);
        return true;
    }
    // Nobody can answer without widgets or on a screen nobody looks at (a
    // headless run): a modal chooser there would wait forever.
    const QString platform = QGuiApplication::platformName();
    // The cast is also null when there is no application object at all. The invalid QVariant means
    // "no answer", and the callers turn it into an empty path, the default button, -1 or Rejected.
    if (QStandardPaths::isTestModeEnabled() || !qobject_cast<QApplication *>(QCoreApplication::instance())
        || platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        *answer = QVariant();
        return true;
    }
    return false;
}

QString QOrvandoPrompt::choosePath(QWidget *parent, QOrvandoPromptRequest::eKind kind, const QString &caption,
                                   const QString &startPath, const QString &filter)
{
    QOrvandoPromptRequest r;
    r.kind = kind;
    r.title = caption;
    r.folder = startPath;
    r.filter = filter;
    QVariant a;
    // Without a hook this is settled before the chooser is built, because a widget cannot be
    // created without a QApplication. With a hook the chooser has to exist first, as the hook
    // receives it in the request.
    if (!hasTestHook() && answered(r, &a))
        return QString();
    // A child of the window that asks, on the heap: a window closed while
    // its chooser is open takes the chooser along, and what it was answered
    // then goes nowhere.
    const QPointer<QFileDialog> dialog = new QFileDialog(parent, caption, startPath, filter);
    switch (kind) {
    case QOrvandoPromptRequest::eSaveFile: dialog->setAcceptMode(QFileDialog::AcceptSave); break;
    case QOrvandoPromptRequest::eOpenFile: dialog->setFileMode(QFileDialog::ExistingFile); break;
    // Folder requests land here. A save chooser keeps Qt's default file mode, which accepts a name
    // that does not exist yet.
    default:
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    r.dialog = dialog;
    QString chosen;
    // Without a hook this is false, as the check above has already passed, and the chooser runs.
    // exec() spins an event loop in which the parent may be destroyed, so the pointer is tested
    // again before the selection is read.
    if (answered(r, &a))
        chosen = a.toString();
    else if (dialog->exec() == QDialog::Accepted && dialog)
        chosen = dialog->selectedFiles().value(0);
    if (!dialog)
        return QString();
    // Left alone, the chooser would stay a child of parent until the parent goes, one more for
    // each question asked.
    delete dialog;
    return chosen;
}

QString QOrvandoPrompt::withSuffix(const QString &path, const QString &suffix, eSuffixRule rule)
{
    // An empty path is a cancel and has to stay empty: completed to ".bmp" it would look like a
    // chosen file.
    if (path.isEmpty() || suffix.isEmpty() || QFileInfo(path).fileName().isEmpty())
        return path;
    // With ".bmp", "foto.v2" stays as it is under eSuffixWhenNone and becomes "foto.v2.bmp" under
    // the other rule, which leaves "FOTO.BMP" alone.
    const bool add = rule == eSuffixWhenNone ? QFileInfo(path).suffix().isEmpty()
                                             : !path.endsWith(suffix, Qt::CaseInsensitive);
    return add ? path + suffix : path;
}

QString QOrvandoPrompt::getSaveFileName(QWidget *parent, const QString &caption, const QString &startPath,
                                        const QString &filter, const QString &suffix, eSuffixRule rule)
{
    QString start = startPath;
    // A cancelled chooser ends the loop through the empty name. A hook that answers "No" below
    // must give another path or an empty one on the next round, or the loop goes on.
    for (;;) {
        const QString chosen = choosePath(parent, QOrvandoPromptRequest::eSaveFile, caption, start, filter);
        const QString completed = withSuffix(chosen, suffix, rule);
        // The chooser asked about the name as typed, which may not exist
        // while the completed one does: that one is asked about here, or it
        // would be replaced without a word. A link there is asked about too,
        // dangling or not (the chooser asks only about a name that leads to
        // a file): the write replaces it.
        const QFileInfo at(completed);
        const bool taken = at.exists() || at.isSymLink();
        // Typing "foto" when "foto.bmp" exists makes the two names differ, so the question below
        // is asked; typing "foto.bmp" leaves them equal and the chooser's own question is enough.
        const bool askedByChooser = completed == chosen && at.exists();
        if (completed.isEmpty() || !taken || askedByChooser)
            return completed;
        const int answer = question(
            parent, QMessageBox::Warning, caption,
            QCoreApplication::translate("QOrvandoPrompt", "Il file %1 esiste già: sostituirlo ?")
                .arg(QDir::toNativeSeparators(completed)),
            {{QCoreApplication::translate("QOrvandoPrompt", "Sì"), QMessageBox::YesRole},
             {QCoreApplication::translate("QOrvandoPrompt", "No"), QMessageBox::NoRole}},
            1);
        // Index 0 is "Sì"; anything else, -1 included, reopens the chooser on the completed name.
        if (answer == 0)
            return completed;
        start = completed;
    }
}

QString QOrvandoPrompt::getOpenFileName(QWidget *parent, const QString &caption, const QString &startPath,
                                        const QString &filter)
{
    return choosePath(parent, QOrvandoPromptRequest::eOpenFile, caption, startPath, filter);
}

QString QOrvandoPrompt::getExistingDirectory(QWidget *parent, const QString &caption, const QString &startPath)
{
    return choosePath(parent, QOrvandoPromptRequest::eFolder, caption, startPath, QString());
}

int QOrvandoPrompt::question(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                             const QList<QPair<QString, QMessageBox::ButtonRole>> &buttons, int defaultIndex,
                             const QString &windowIcon)
{
    QOrvandoPromptRequest r;
    r.kind = QOrvandoPromptRequest::eQuestion;
    r.title = title;
    r.text = text;
    r.icon = icon;
    for (const auto &b : buttons)
        r.choices << b.first;
    QVariant a;
    if (answered(r, &a))
        return a.isValid() ? a.toInt() : defaultIndex;

    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    if (!windowIcon.isEmpty())
        box.setWindowIcon(QIcon(windowIcon));
    QList<QAbstractButton *> added;
    for (const auto &b : buttons)
        added << box.addButton(b.first, b.second);
    // An index outside the list, such as -1, leaves the choice of default button to Qt.
    if (defaultIndex >= 0 && defaultIndex < added.size())
        box.setDefaultButton(qobject_cast<QPushButton *>(added.at(defaultIndex)));
    box.exec();
    // The index follows the caller's order, not the platform's button layout. Escape counts as the
    // button Qt detects for it, so a box with a single NoRole button and no reject button reports
    // that one.
    return added.indexOf(box.clickedButton());
}

void QOrvandoPrompt::message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QOrvandoPromptRequest r;
    r.kind = QOrvandoPromptRequest::eMessage;
    r.title = title;
    r.text = text;
    r.icon = icon;
    QVariant a;
    if (answered(r, &a))
        return;
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

int QOrvandoPrompt::popupMenu(QMenu *menu, const QPoint &at)
{
    if (!menu)
        return -1;
    QOrvandoPromptRequest r;
    r.kind = QOrvandoPromptRequest::eMenu;
    r.title = menu->title();
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions)
        r.choices << action->text();
    QVariant a;
    if (answered(r, &a)) {
        // Separators are actions too and take up an index: in "A, separator, B" the entry B is 2.
        // A number outside the list counts as dismissed, so callers can use the result as an
        // index.
        const int i = a.isValid() ? a.toInt() : -1;
        return (i >= 0 && i < actions.size()) ? i : -1;
    }
    QAction *chosen = menu->exec(at);
    // An action picked in a submenu is not among the menu's own actions and gives -1 as well.
    return chosen ? int(actions.indexOf(chosen)) : -1;
}

int QOrvandoPrompt::execDialog(QDialog *dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    QOrvandoPromptRequest r;
    r.kind = QOrvandoPromptRequest::eDialog;
    r.title = dialog->windowTitle();
    r.dialog = dialog;
    QVariant a;
    if (answered(r, &a)) {
        bool number = false;
        const int result = a.toInt(&number);
        // setResult() only stores the number and emits neither accepted() nor finished(), so
        // callers must go by the returned value.
        dialog->setResult(number ? result : int(QDialog::Rejected));
        return dialog->result();
    }
    return dialog->exec();
}
