#include "orvandomain.h"
#include "qorvandomainwindow.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>

// "--report-ready": print READY on stdout once the main window is up (for
// scripts and tests that start the program and must know when it is).
// "--smoke": the same, then end with 0 (checks an installed program starts).
int main(int argc, char *argv[])
{
    bool ready = false;
    bool smoke = false;
    for (int i = 1; i < argc; ++i) {
        ready = ready || std::strcmp(argv[i], "--report-ready") == 0;
        smoke = smoke || std::strcmp(argv[i], "--smoke") == 0;
    }
    if (!ready && !smoke)
        return orvandoMain(argc, argv);
    return orvandoMain(argc, argv, [smoke](QOrvandoMainWindow &) {
        std::printf("READY\n");
        std::fflush(stdout);
        if (smoke)
            QTimer::singleShot(0, QCoreApplication::instance(), []() { QCoreApplication::exit(0); });
    });
}
