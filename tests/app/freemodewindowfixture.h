#pragma once
// The main window with copies of the demo project for the free-command tests:
// a fresh main window for each test, the advisors answered from a table and
// recorded, the project opened, free-command mode entered, commands laid,
// applied and confirmed, and the ways a user closes a project, through the
// actions and their dialogs.

#include "qorvandomessagebox.h"

#include <QGraphicsScene>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QDlgVellGradients;
class QMacDeviceInfo;
class QOrvandoMainWindow;
class QProjectChildWindow;
class QProjectDoc;

namespace testsupport {
class KeptSettings;
class ProjectsReadOnce;
}

class FreeModeWindowFixture
{
protected:
    FreeModeWindowFixture();
    ~FreeModeWindowFixture();
    // What initTestCase, init and cleanup do.
    void setUpOnce();
    void setUp();
    void tearDown();

    // Rows of checkCloseAsksOnce for the ways named, in every state the
    // command dock may hold.
    static void addCloseRows(const QStringList &ways);
    // Every way of closing a project in free-command mode asks what "Chiudi
    // progetto" asks, each question once: refused while the report is open,
    // whether to keep the changes, and what the command dock would lose. A
    // No keeps the window as it was; agreeing to everything closes it, the
    // file holding what was confirmed.
    void checkCloseAsksOnce();

    QProjectChildWindow *active() const;
    QAction *act(const QString &text) const;
    // A new main window, shown; the one before is gone first (with its
    // single-instance lock and its projects' locks), as at a new start.
    bool startMainWindow();
    // Opens a fresh copy of the demo project, confirmed and clean.
    QProjectChildWindow *openDemo();
    // Unlocks and enters free-command mode through the actions.
    bool enterFreeMode(QProjectChildWindow *w);
    // The command dock's OK, which entering leaves pending, clicked as the
    // user confirms the entry.
    bool confirmEntry(QProjectChildWindow *w);
    // openDemo(), enterFreeMode() and confirmEntry(): the project in
    // free-command mode, its entry confirmed. Null, the step warned, when
    // one fails.
    QProjectChildWindow *openInFreeMode();
    int asked(int caseNo) const;
    // Advisors recorded and answered from m_answers, else with their default.
    void answerAdvisors();
    // A LIN command point laid on the drawing through its context menu, as
    // a user lays one; its device, needle and line in the out-parameters.
    bool layCommand(QProjectChildWindow *w, QMacDeviceInfo **device, int *needle, int *line);
    // The entry `text` of the drawing's context menu on the command of
    // point type `type` at (needle, line), as a user picks it there with
    // that device chosen; false when the menu has no such entry.
    bool commandMenu(QProjectChildWindow *w, int type, int needle, int line, const QString &text);
    // The command dock's Apply and then its OK, as the user confirms.
    bool applyAndConfirm(QProjectChildWindow *w);
    // The copy renamed to a protected name: its save asks for another one.
    bool giveTheCopyAProtectedName();
    // Closes the free-command project `w` the way named (the close button,
    // "Chiudi", "Chiudi tutto", "Esci"); "Esci, another in front" first
    // opens another project, which stands in front of `w` at the exit.
    bool closeBy(const QString &way, QProjectChildWindow *w);
    // Steps exportFirst.. (from 1) of the committed free-mode data exported
    // into a file of `folder` and imported into steps importFirst.., through
    // the actions and their dialogs.
    bool exportAndImport(const QString &folder, int exportFirst, int count, int importFirst);
    // Its two halves: the file written ("passi.ofm" in `folder`, empty when
    // it is not), and a file of `folder` imported.
    QString exportSteps(const QString &folder, int first, int count);
    bool importSteps(const QString &folder, const QString &file, int first, int count);
    // Every action of the main window by its text: enabled or not.
    QMap<QString, bool> enabledActions() const;
    // The actions whose enabling is not what it was in `before`, each with
    // what it was.
    QStringList changedActions(const QMap<QString, bool> &before) const;
    // The copy's bytes on the disk; empty when it cannot be read.
    QByteArray copyBytes() const;
    // The copy's archive carries the module that steps 7 to 9 are associated
    // with (the demo's has none), so that an export of steps 7 and 8 takes it.
    bool giveTheCopyItsModule();
    // The files directly in `folder`, each with its bytes.
    static QMap<QString, QByteArray> folderFiles(const QString &folder);
    // The files of doc's archive, each with its bytes.
    static QMap<QString, QByteArray> archiveFiles(QProjectDoc &doc);
    // The first colour of a Vell colour-data dialog given a horizontal
    // gradient from 20 to 70, as a user sets one (not yet accepted).
    static void changeFirstVellRow(QDlgVellGradients &d);

    QGraphicsScene m_scene;
    // The program's settings after setUpOnce(), put back for each case.
    std::unique_ptr<testsupport::KeptSettings> m_settings;
    // The demonstration project read once for the program.
    std::unique_ptr<testsupport::ProjectsReadOnce> m_reads;
    std::unique_ptr<QOrvandoMainWindow> m_window;
    QString m_demo;
    QString m_copy;
    QString m_second; // another copy, for a second project window
    QList<QOrvandoAdvisorRequest> m_advisors;
    QMap<int, int> m_answers; // free-command advisor case -> answer
};
