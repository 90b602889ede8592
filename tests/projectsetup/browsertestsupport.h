#pragma once
// The archive and concatenation dialog under test: the demo machine with its
// archives as the stored roots, every question answered by a hook that
// records it, and the gestures of a user on the dialog's trees.

#include "support/demomachine.h"

#include "qorvandomachine.h"
#include "qorvandoregistry.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/qorvandoprompt.h"
#include "projectsetup/qarchivetreemodel.h"
#include "projectsetup/qdlgprojectbrowserconc.h"
#include "qdlgnewname.h"
#include "qorvandocom.h"
#include "qorvandomessagebox.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <memory>
#include <utility>

namespace browsertest {

// What the dialog told the user, and the answers it gets.
struct Questions
{
    QStringList warnings;  // execWarningOk texts
    QStringList asked;     // execWarning texts (Yes / No questions)
    QStringList infos;     // information boxes
    QStringList errors;    // error boxes
    QStringList advisors;  // numbered advisors, "name:case"
    QStringList names;     // names the name dialog answers, in turn; empty: cancelled
    QStringList titles;    // the name dialog's titles
    QStringList presets;   // what its field held when it opened
    QStringList saveAs;    // paths the save dialog answers, in turn
    QStringList folders;   // folders the folder chooser answers, in turn; empty: cancelled
    QStringList chooserTitles; // the folder chooser's titles
    int answer = QMessageBox::Yes;
    // Run once while the next Yes / No question, or the next name dialog,
    // is open: what another process does while the user reads it.
    std::function<void()> whileAsked;
    std::function<void()> whileNamed;

    void clear() { *this = Questions(); }
};

inline Questions &questions()
{
    static Questions q;
    return q;
}

inline void installHooks()
{
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &r) {
        Questions &q = questions();
        if (r.advisor == QLatin1String("execWarningOk"))
            q.warnings << r.message;
        else if (r.advisor == QLatin1String("execWarning")) {
            q.asked << r.message;
            if (const std::function<void()> meanwhile = std::exchange(q.whileAsked, nullptr))
                meanwhile();
            return q.answer;
        } else if (r.advisor == QLatin1String("ShowInfoMessage"))
            q.infos << r.message;
        else
            q.advisors << QStringLiteral("%1:%2").arg(r.advisor).arg(r.caseNo);
        return int(r.defaultButton);
    });
    QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &r) -> QVariant {
        Questions &q = questions();
        if (r.kind == QOrvandoPromptRequest::eMessage && r.icon == QMessageBox::Critical)
            q.errors << r.text;
        if (r.kind == QOrvandoPromptRequest::eSaveFile)
            return q.saveAs.isEmpty() ? QString() : q.saveAs.takeFirst();
        if (r.kind == QOrvandoPromptRequest::eFolder) {
            q.chooserTitles << r.title;
            return q.folders.isEmpty() ? QString() : q.folders.takeFirst();
        }
        return QVariant();
    });
    QDlgNewName::setTestHook([](QDlgNewName &dlg) {
        Questions &q = questions();
        q.titles << dlg.windowTitle();
        q.presets << dlg.nameEdit()->text();
        if (const std::function<void()> meanwhile = std::exchange(q.whileNamed, nullptr))
            meanwhile();
        if (q.names.isEmpty())
            return int(QDialog::Rejected);
        dlg.nameEdit()->setText(q.names.takeFirst());
        return int(QDialog::Accepted);
    });
}

inline void removeHooks()
{
    QOrvandoMessageBox::setTestHook({});
    QOrvandoPrompt::setTestHook({});
    QDlgNewName::setTestHook({});
}

inline QString machine()
{
    return testsupport::machinePath();
}

// The demo machine, its project and concatenation archives as the stored
// roots (each the one entry of its list).
inline bool setUp(QString *error)
{
    if (!testsupport::setUpDemoMachine(error))
        return false;
    QOrvandoRegistry settings;
    const QString links = machine() + QLatin1Char('/') + QOrvandoCom::projectLinkDefFolder();
    settings.setProjectLinkPathList({links});
    settings.setProjectLinkPath(links);
    installHooks();
    return true;
}

inline QString demoFolder()
{
    return QOrvandoCom::makeConfigGaugeDiamPath(machine() + QStringLiteral("/Projects"), QStringLiteral("LIN7-8-4"),
                                                28, 13);
}

inline QString demoProject()
{
    return demoFolder() + QStringLiteral("/DEMO-Rombi.orv");
}

inline QString otherProject()
{
    return QOrvandoCom::makeConfigGaugeDiamPath(machine() + QStringLiteral("/Projects"), QStringLiteral("LIN7-4-2"),
                                                24, 11)
           + QStringLiteral("/DEMO-Righe.orv");
}

// A dialog set up and shown, as the main window opens it.
inline std::unique_ptr<QDlgProjectBrowserConc> open(QWidget *parent = nullptr)
{
    auto dlg = std::make_unique<QDlgProjectBrowserConc>(parent);
    dlg->initDialog();
    dlg->show();
    return dlg;
}

// The item of path shown in tree (its folders opened), or an invalid index.
inline QModelIndex shown(QTreeView *tree, QArchiveTreeModel *model, const QString &path)
{
    const QModelIndex index = model->index(path);
    if (!index.isValid())
        return index;
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        tree->expand(p);
    bool ok = QTest::qWaitFor([&]() {
        tree->scrollTo(index);
        const QRect r = tree->visualRect(index);
        return r.isValid() && tree->viewport()->rect().contains(r.center());
    }, 5000);
    return ok ? index : QModelIndex();
}

inline bool click(QTreeView *tree, QArchiveTreeModel *model, const QString &path, bool twice = false)
{
    const QModelIndex index = shown(tree, model, path);
    if (!index.isValid())
        return false;
    const QPoint at = tree->visualRect(index).center();
    // A double click is a click, then the second press that the system
    // turns into a double click.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    return true;
}

inline bool clickProject(QDlgProjectBrowserConc *dlg, const QString &path, bool twice = false)
{
    return click(dlg->form().trwBrowseProj, dlg->projectsModel(), path, twice);
}

inline bool clickLink(QDlgProjectBrowserConc *dlg, const QString &path, bool twice = false)
{
    return click(dlg->form().trwBrowseConc, dlg->linkModel(), path, twice);
}

} // namespace browsertest
