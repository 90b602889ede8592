// A manual-commands file on arbitrary bytes through the import of free-command
// mode: read, checked against a project, imported into its first steps
// (every feed, then feeds 1 and 3), and the import undone, which must give
// the project back unchanged.
//
// The project: machine "RX4-LIN7", configuration "LIN7-8-4", gauge 28,
// diameter 13, 96 needles, 8 feeds, 32 drawing rows (the seeds are made for
// it; FREEMODE_IMPORT_SEED=<file> writes one from a filled project).

#include "orvdocfuzz.h"

#include "commands/qprojectfreemodemanager.h"

#include "qfreemodedoc.h"
#include "qorvandodoc.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

struct Target
{
    QOrvandoDoc work{nullptr};
    QTemporaryDir archive;
    QProjectFreeModeManager manager{nullptr, nullptr};

    Target()
    {
        QMachineInfo info;
        info.setMachineName(QStringLiteral("RX4-LIN7"));
        info.setNameCfg(QStringLiteral("LIN7-8-4"));
        info.setGauge(28);
        info.setDiameter(13);
        info.setNeedles(96);
        info.setFeeds(8);
        QProjectDoc *p = work.refProjectDoc();
        OrvDocFuzz::check(p->initProject(info, 32, QStringLiteral("fuzz")));
        p->setProjArchDir(archive.path());
        const int cells = p->projectElaLines() * p->projectNeedles();
        p->refFreeMode()->stitchCells.fill(1, cells);
        p->refFreeMode()->freePlaneInfo.fill(2, cells);
        p->refFreeMode()->initStepsAssociation(p->projectElaSteps());
        p->refFreeMode()->setStepRangeAssociation(0, 1, 3, 0xff00ff);
        p->refCommands()->addCommandPoint(2, 4, 1)->line = 1;
        manager.setFilesDocs(&work, p);
    }
};

Target &target()
{
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QStandardPaths::setTestModeEnabled(true); // every question gets its default answer
        static int argc = 1;
        static char name[] = "freemode_import_fuzzer";
        static char *argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    Q_UNUSED(app);
    static Target t;
    return t;
}

void importAndUndo(QFreeModeDoc &doc, const QList<int> &feeds)
{
    Target &t = target();
    QProjectDoc *p = t.work.refProjectDoc();
    const QCommand commands = *p->refCommands();
    const QProjectFreeMode free = *p->refFreeMode();
    const int steps = doc.getHeight() / p->projectFeeds();
    QFreeModeDoc copy = doc; // the import alters the file's document
    if (!t.manager.importLoadedDoc(&copy, 1, qMax(1, qMin(steps, p->projectElaSteps())), feeds))
        return;
    OrvDocFuzz::check(t.manager.restoreSnapshot());
    OrvDocFuzz::check(*p->refCommands() == commands);
    OrvDocFuzz::check(*p->refFreeMode() == free);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    target();
    const QByteArray seed = qgetenv("FREEMODE_IMPORT_SEED");
    if (!seed.isEmpty()) {
        Target &t = target();
        QProjectDoc *p = t.work.refProjectDoc();
        QCommand &free = p->refFreeMode()->freeCommands;
        free.addCommandPoint(2, 5, 5)->line = 5;
        free.addCommandPoint(3, 7, 6)->line = 6;
        free.addCommandFeeder(1, 9, 4)->line = 4;
        free.addCommandStep(2, 1)->value = 3;
        free.addCommandStrip(1);
        QFreeModeDoc *doc = t.work.createFreeModeDoc(QString::fromLocal8Bit(seed), 8 * 3);
        doc->compileHeader();
        t.manager.fillFreeModeDoc(doc, 1, 3);
        OrvDocFuzz::check(t.work.saveFreeModeDoc(QString::fromLocal8Bit(seed), doc));
        delete doc;
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    target();
    QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1)
            OrvDocFuzz::fixChecksums(file);
        QFreeModeDoc doc;
        if (!QOrvDocFile::parseFreeMode(file, doc, QStringLiteral("RX4-LIN7")))
            continue;
        importAndUndo(doc, {});
        importAndUndo(doc, {1, 3});
    }
    return 0;
}
