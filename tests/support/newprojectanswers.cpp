/*
 * Stores a last-used configuration, then installs a hook in each of the two dialogs that answers
 * it in the user's place. The stored settings stay after the object is gone; only the hooks are
 * removed.
 */
#include "newprojectanswers.h"

#include "projectsetup/qdlgnewproject.h"

#include "qdlgsetupacc.h"
#include "qorvandoregistry.h"

#include <QPushButton>

namespace testsupport {

NewProjectAnswers::NewProjectAnswers()
{
    QOrvandoRegistry settings;
    settings.setLastCfg(QStringLiteral("LIN7-8-4"));
    settings.setLastGauge(QStringLiteral("28"));
    settings.setLastDiametro(QStringLiteral("13"));
    settings.setLastNeedles(QStringLiteral("1152"));
    QDlgSetupAcc::setTestHook([](QDlgSetupAcc &) { return int(QDialog::Accepted); });
    QDlgNewProject::setTestHook([](QDlgNewProject &d) {
        // The set-up dialog this opens is answered by the hook installed above.
        d.findChild<QPushButton *>(QStringLiteral("m_btnSetupAcc"))->click();
        d.findChild<QPushButton *>(QStringLiteral("m_btnOk"))->click();
        return d.result();
    });
}

// The hooks are static, so the first of two overlapping objects to go would clear them for both.
NewProjectAnswers::~NewProjectAnswers()
{
    QDlgSetupAcc::setTestHook(nullptr);
    QDlgNewProject::setTestHook(nullptr);
}

} // namespace testsupport
