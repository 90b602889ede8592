// The elaboration of a 1152 x 8000 project (eight feeds, five colours, a
// loading and a take-down) against reading the same project's file (the
// reference: what opening the project costs). Prints each time and the
// ratio (ours / reference; below 1 is faster).
#include "qorvandoaut.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// Gives the median wall time of the runs in milliseconds, so one slow run does not shift the
// figure. The first run of f that returns false ends the measurement with -1 instead of a time. At
// least one run is needed, as the median is read from the list.
double timeIt(int runs, const std::function<bool()> &f)
{
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!f()) {
            std::fprintf(stderr, "run failed\n");
            return -1;
        }
        t.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    // With 5 runs this is index 2, the third smallest.
    return t[t.size() / 2];
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Qt's test mode points the standard paths at test locations, away from the user's own
    // settings and data.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    QString error;
    const QString folder = dir.filePath(QStringLiteral("machine"));
    if (!QOrvandoMachine::installDemoMachine(folder, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QOrvandoMachine machine;
    machine.setMachinePath(folder);
    machine.setNameCfg(QStringLiteral("LIN7-8-4"));
    if (!machine.loadMachine() || !machine.loadMachineLayout()) {
        std::fprintf(stderr, "%s\n", qPrintable(machine.lastError()));
        return 1;
    }
    const int rows = 8000;
    QOrvandoDoc doc(&machine);
    if (!doc.createProjectDoc(dir.filePath(QStringLiteral("big.orv")), rows))
        return 1;
    QProjectDoc *p = doc.refProjectDoc();
    const int w = p->getWidth();
    const uchar colours[] = {0, 5, 6, 8, 9};
    QByteArray cells(qsizetype(w) * rows, '\0');
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < w; ++c)
            cells[qsizetype(r) * w + c] = char(colours[((r / 16) + (c / 24) + (r * c) % 7) % 5]);
    p->refMatrixPixel()->setPlaneData(eProjViewPlaneCyl, cells);
    p->refCaricoDoc()->setCarico(2);
    p->refScaricoDoc()->setScarico(3);
    for (int f = 1; f <= p->projectFeeds(); ++f)
        for (int g = 1; g <= 5; ++g)
            p->refProjectGuiSetup()->addGuiSetup(f, g);
    p->refProjectGuiSetup()->setGuiPinza(1, 2, 1);
    p->refProjectSetup()->setAlimSetup(9, 1, 0x1);

    const QString path = dir.filePath(QStringLiteral("big.orv"));
    QOrvandoAut aut(&doc);
    // One untimed elaboration comes first, and the save runs only if it succeeds. The save must
    // precede the timing because the reference reads this file.
    if (!aut.projectElaborate(true) || !doc.saveProject(path)) {
        std::fprintf(stderr, "set-up failed: %s\n", qPrintable(aut.lastError() + doc.lastError()));
        return 1;
    }
    const double ours = timeIt(5, [&] { return aut.projectElaborate(false); });
    // Each run builds and destroys its own document, so both costs count in the reference; the
    // machine is already loaded and shared, so its loading does not.
    const double reference = timeIt(5, [&] {
        QOrvandoDoc reader(&machine);
        return reader.loadProject(path);
    });
    std::printf("%-46s ours %8.2f ms  reference %8.2f ms  ratio %.2f\n",
                "elaborate 1152 x 8000 vs read its file", ours, reference, ours / reference);
    return 0;
}
