// The program's start-up in test mode, for the tests that need a second
// process: settings and data stay in the test folders, advisors answer
// themselves (each says on stderr what it would have shown). Prints READY
// once the main window is up; with ORVANDO_TEST_START_CODE set, then
// presses that start-dialog button.

#include "orvandomain.h"
#include "qdlgopzionifile.h"
#include "qorvandomainwindow.h"
#include "qorvandomessagebox.h"

#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    const int code = qEnvironmentVariableIntValue("ORVANDO_TEST_START_CODE");
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &r) {
        std::fprintf(stderr, "ADVISOR %s: %s\n", qPrintable(r.advisor), qPrintable(r.message));
        std::fflush(stderr);
        return int(r.defaultButton);
    });
    return orvandoMain(argc, argv, [code](QOrvandoMainWindow &w) {
        std::printf("READY\n");
        std::fflush(stdout);
        if (!code)
            return;
        QTimer::singleShot(50, &w, [&w, code]() {
            if (QPushButton *b = w.startDialog()->buttonForCode(code))
                b->click();
            else
                w.slotDlgOpzioni(code);
        });
    });
}
