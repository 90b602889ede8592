/*
 * Runs the demo project for the tests without a user, by answering prompts and command dialogs
 * through test hooks. The save prompt's hook records what it was asked in the fixture's lists, and
 * the length of the title list decides its next answer. setUpOnce() has to succeed first, setUp()
 * goes before each test, and tearDownOnce() comes last, because the hook holds a pointer to the
 * fixture.
 */
#include "createsizefixture.h"

#include "commands/qprojectfreemodemanager.h"
#include "core/qorvandoprompt.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qdlgcmddevicecamfree.h"
#include "qdlgcmddevicestep.h"
#include "qdlgfreecmdreport.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QTest>

bool CreateSizeFixture::setUpOnce()
{
    return m_demo.start() && m_out.isValid();
}

void CreateSizeFixture::tearDownOnce()
{
    QOrvandoPrompt::setTestHook({});
    m_demo.stop();
}

bool CreateSizeFixture::setUp(bool open)
{
    // With open false nothing is loaded and the result is true.
    const bool opened = !open || m_demo.open();
    m_saveTitles.clear();
    answerSaveWith(QString());
    return opened;
}

QProjectChildWindow *CreateSizeFixture::child() const
{
    return m_demo.active();
}

QProjectDoc *CreateSizeFixture::project() const
{
    return child()->projectDoc();
}

QString CreateSizeFixture::demoFile() const
{
    return child()->projectDoc()->getPathFileName();
}

void CreateSizeFixture::answerSaveWith(const QString &path)
{
    // Emptying the titles also re-arms the hook, which gives the path only while the list holds
    // one entry.
    m_saveTitles.clear();
    m_messages.clear();
    // A name the window refuses is asked again: the second time, cancelled.
    QOrvandoPrompt::setTestHook([this, path](const QOrvandoPromptRequest &r) {
        if (r.kind == QOrvandoPromptRequest::eMessage)
            m_messages << r.text;
        if (r.kind == QOrvandoPromptRequest::eSaveFile) {
            m_saveTitles << r.title;
            return QVariant(m_saveTitles.size() == 1 ? path : QString());
        }
        return QVariant();
    });
}

QString CreateSizeFixture::protectedCopy()
{
    // The data row's tag keeps the copies of different rows apart.
    const QString copy = m_out.filePath(QStringLiteral("protected-%1.orv").arg(QTest::currentDataTag()));
    project()->setProtectedMode(true);
    answerSaveWith(copy);
    if (!child()->saveAs())
        return QString();
    // Later save prompts are cancelled again, and the lists lose what this save recorded.
    answerSaveWith(QString());
    return copy;
}

bool CreateSizeFixture::freshFreeMode(int stepKind, bool camPair)
{
    QProjectChildWindow *w = child();
    w->snapshotFreeModeDoc();
    if (!w->enterFreeMode(true, true))
        return false;
    if (QDlgFreeCmdReport *report = w->freeModeManager()->m_pDlgReport)
        report->reject();
    // The command dialogs taken as they open.
    QDlgCmdDeviceStep::setTestHook([](QDlgCmdDeviceStep &) { return 1; });
    QDlgCmdDeviceCamFree::setTestHook([](QDlgCmdDeviceCamFree &) { return 1; });
    // A negative stepKind skips the insertion and counts as success.
    bool added = stepKind < 0 || !w->insertCommandStepFreeMode(stepKind, project()->getCaricoSize() + 14).isEmpty();
    if (camPair)
        added = added && w->insertCommandPointFreeMode(1, QPoint(40, 176)).size() == 2;
    QDlgCmdDeviceStep::setTestHook({});
    QDlgCmdDeviceCamFree::setTestHook({});
    // Commits only if every insertion worked, but free mode is left either way.
    const bool ok = added && w->commitFreeMode();
    w->exitFreeMode();
    return ok && project()->refFreeMode()->hasData;
}
