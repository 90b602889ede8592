#pragma once
// The maker's advisors: numbered message boxes whose texts live here, in
// Italian through tr(). Callers pass an advisor case and arguments and test
// the QMessageBox::StandardButton they get back (Yes 0x4000, No 0x10000,
// Abort 0x40000, Ignore 0x100000, Apply 0x2000000, Ok 0x400, Close 0x200000).
//
// Tests answer advisors through one static hook: when it is set, every
// advisor (and every maker dialog that asks answerByHook) hands it the
// request and returns its answer without showing anything. With no hook, a
// process in QStandardPaths test mode, or one without a screen anybody
// looks at (no QApplication, or the offscreen or minimal platform), gets the
// default button and nothing is shown either, so no modal box can block a
// test.

#include "orvcomwidgetsglobal.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

struct ORVCOMWIDGETS_EXPORT QOrvandoAdvisorRequest
{
    QString advisor;   // the call: "execScsAdvisor", "execWarningClose", a dialog's class name...
    int caseNo = -1;   // advisor case, -1 when the call has none
    QStringList texts; // the text arguments as passed
    int number = 0;    // the int argument, 0 when the call has none
    QString title;     // what the box would show
    QString message;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
};

class ORVCOMWIDGETS_EXPORT QOrvandoMessageBox
{
    Q_DECLARE_TR_FUNCTIONS(QOrvandoMessageBox)

public:
    // Kinds of execIllegalNameAdvisor.
    enum enIllegalNameAdvisor {
        eNameTooLong = 1,        // number = the maximum length
        eNameInvalidChars = 2,   // text = the invalid characters
        eNameInvalidChar = 3,    // text = the invalid characters (one box per offending one)
        eNameIllegalLanguage = 4,
        eNameNoExtension = 5
    };
    // Cases of execMachineFilesAdvisor.
    enum enMachineFilesAdvisor {
        eMachineNotLoaded = 5,
        eMachineFilesNotVerified = 6
    };

    using AdvisorHook = std::function<int(const QOrvandoAdvisorRequest &)>;

    explicit QOrvandoMessageBox(QWidget *parent = nullptr);
    explicit QOrvandoMessageBox(const QString &text, QWidget *parent = nullptr);
    ~QOrvandoMessageBox();

    void setText(const QString &text);
    QString text() const;

    // ---- warnings built on the text given at construction
    QMessageBox::StandardButton execWarningClose(); // Close
    QMessageBox::StandardButton execWarningOk();    // Ok
    QMessageBox::StandardButton execWarning();      // Yes / No, default No

    // ---- plain messages
    static void ShowInfoMessage(const QString &text, QWidget *parent = nullptr);
    static void ShowErrorMessage(const QString &className, const QString &function, const QString &text,
                                 QWidget *parent = nullptr);
    // Stream errors: class, object version expected, version read, function, text.
    static void ShowErrorMessage(const QString &className, int versionExpected, int versionRead,
                                 const QString &function, const QString &text, QWidget *parent = nullptr);

    // ---- numbered advisors
    static QMessageBox::StandardButton execApplAdvisor(int caseNo, const QString &text, int number);
    static QMessageBox::StandardButton execMachineFilesAdvisor(int caseNo, const QString &text1 = QString(),
                                                               const QString &text2 = QString(),
                                                               const QString &text3 = QString());
    static QMessageBox::StandardButton execFreeCmdModeAdvisor(int caseNo, const QString &text1, const QString &text2);
    static QMessageBox::StandardButton execScsAdvisor(int caseNo, const QString &text);
    static QMessageBox::StandardButton execIllegalNameAdvisor(int kind, const QString &text, int number);
    static QMessageBox::StandardButton execCreateSizeAdvisor(int caseNo, const QString &text, int number);
    static QMessageBox::StandardButton execModified();
    static QMessageBox::StandardButton execModuleRulesAdvisor(const QStringList &brokenRules);
    static QMessageBox::StandardButton execProjectElabAdvisor(int caseNo, const QString &text1, const QString &text2);
    static QMessageBox::StandardButton execModifyProjAdvisor(int caseNo, const QString &text, int flags);
    static QMessageBox::StandardButton execCommandPlaneAdvisor(int caseNo, const QString &text);
    static QMessageBox::StandardButton execProjectSchemeAdvisor(int caseNo, const QString &text);
    static QMessageBox::StandardButton execProjectSkelAdvisor(int caseNo, const QString &text);
    static QMessageBox::StandardButton execProjectDocAdvisor(int caseNo, const QString &text, int number);

    // ---- test hook
    static void setTestHook(AdvisorHook hook); // an empty function removes it
    static bool hasTestHook();
    // For the maker's modal dialogs: true when the request was answered
    // without showing anything (hook set, or test mode), with the answer.
    static bool answerByHook(const QOrvandoAdvisorRequest &request, int *answer);

private:
    static QMessageBox::StandardButton run(QOrvandoAdvisorRequest request, QWidget *parent);
    // A warning built on the text given at construction.
    QMessageBox::StandardButton warning(const QString &advisor, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton);

    QString m_text;
    QWidget *m_parent = nullptr;
};
