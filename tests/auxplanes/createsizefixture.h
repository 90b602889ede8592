#pragma once
// The demo project in the main window as the size-derivation tests take
// it: opened afresh for each test, the save-name prompt answered, made a
// protected copy of its own, its free-mode data started afresh and
// confirmed.

#include "support/demowindow.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QProjectChildWindow;
class QProjectDoc;

class CreateSizeFixture
{
protected:
    // What initTestCase, cleanupTestCase and init do; init opens the demo
    // unless `open` is false (the rules need no project).
    bool setUpOnce();
    void tearDownOnce();
    bool setUp(bool open);

    QProjectChildWindow *child() const;
    QProjectDoc *project() const;
    QString demoFile() const;
    // The save-name prompt answers with `path` (empty: cancelled).
    void answerSaveWith(const QString &path);
    // Marks the demo project protected and saves it as a copy of its own, the
    // way the user makes a protected project to work on.
    QString protectedCopy();
    // The project's free-mode data started afresh in free-command mode (on
    // the project's own commands) and confirmed: the steps' associations and
    // no edit, or one step command of `stepKind` added, and a cam pair at
    // needle 40 on lines 176 and 184 when `camPair`.
    bool freshFreeMode(int stepKind = -1, bool camPair = false);

    testsupport::DemoWindow m_demo;
    QTemporaryDir m_out;
    QStringList m_saveTitles;
    QStringList m_messages;
};
