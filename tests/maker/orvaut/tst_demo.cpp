// A fresh install of the demo machine opens every sample file it carries,
// and its projects come elaborated: commands, stitch and yarn-guide planes
// that agree with their drawing.
//
// When this fails after a change of a file format, of the demo machine or
// of the elaboration, make the samples again and commit them:
//   cmake --build <build> --target orvdoc_make_sample && <build>/bin/orvdoc_make_sample
#include <QtTest>

#include "qautengine.h"
#include "qcommand.h"
#include "qfreemodedoc.h"
#include "qorvandoaut.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"
#include "qprojectlinkdoc.h"

#include <memory>

namespace {
const char *const kHint = "; run orvdoc_make_sample and commit the new samples";

// Adds up the points of every command type: types holding 3 and 2 points give 5.
int countPoints(const QCommand &c)
{
    int n = 0;
    for (int type : c.listCommandPointsId())
        n += c.listCommandPoint(type).size();
    return n;
}
} // namespace

// The slots share one installed machine folder. initTestCase fills it before any other slot runs,
// then path() and machine() resolve against it, so each test builds its own machine object over
// the same files. A test that wrote into the folder would change what the later ones read.
class TstDemo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void projectsOpenElaborated_data();
    void projectsOpenElaborated();
    void freeModeDataOfTheSample();
    void manualCommandsFileOpens();
    void concatenationOpens();

private:
    QString path(const QString &kind, const QString &cfg, int gauge, int diameter, const QString &file) const;
    std::unique_ptr<QOrvandoMachine> machine(const QString &cfg, int gauge, int diameter, int needles);

    // Deletes the installation when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_folder;
};

void TstDemo::initTestCase()
{
    // Redirects the standard per-user locations to test ones. It has to come before the install
    // and the loads, so that whatever they look up there does not touch the user's real settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    m_folder = m_dir.filePath(QStringLiteral("machine"));
    QString error;
    QVERIFY2(QOrvandoMachine::installDemoMachine(m_folder, &error), qPrintable(error));
}

// Only composes the name: kind folder, then the configuration, gauge and diameter part, then the
// file. Nothing checks that it exists, which is why callers test isFile() to tell a missing sample
// from an unreadable one.
QString TstDemo::path(const QString &kind, const QString &cfg, int gauge, int diameter, const QString &file) const
{
    return QOrvandoCom::makeConfigGaugeDiamPath(m_folder + QLatin1Char('/') + kind, cfg, gauge, diameter)
           + QLatin1Char('/') + file;
}

// Selects the configuration and sizes first, then loads; the layout is read only if the machine
// itself loaded. Returns null when either step fails, so callers verify the pointer before use.
// The documents receive it as a raw pointer, so the machine must be declared before them and
// outlive them.
std::unique_ptr<QOrvandoMachine> TstDemo::machine(const QString &cfg, int gauge, int diameter, int needles)
{
    auto m = std::make_unique<QOrvandoMachine>();
    m->setMachinePath(m_folder);
    m->setNameCfg(cfg);
    m->m_nGauge = gauge;
    m->m_nDiameter = diameter;
    m->m_nNeedles = needles;
    if (!m->loadMachine() || !m->loadMachineLayout())
        return nullptr;
    return m;
}

// Each row picks a different configuration, gauge and diameter, so samples from two separate
// folders are opened. The column types must match the QFETCH types in the test, since Qt does not
// convert between them.
void TstDemo::projectsOpenElaborated_data()
{
    QTest::addColumn<QString>("cfg");
    QTest::addColumn<int>("gauge");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("needles");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rows");

    QTest::newRow("diamonds, 8 feeds") << "LIN7-8-4" << 28 << 13 << 1152 << "DEMO-Rombi.orv" << 200;
    QTest::newRow("stripes, 4 feeds") << "LIN7-4-2" << 24 << 11 << 864 << "DEMO-Righe.orv" << 96;
}

void TstDemo::projectsOpenElaborated()
{
    QFETCH(QString, cfg);
    QFETCH(int, gauge);
    QFETCH(int, diameter);
    QFETCH(int, needles);
    QFETCH(QString, file);
    QFETCH(int, rows);
    std::unique_ptr<QOrvandoMachine> m = machine(cfg, gauge, diameter, needles);
    QVERIFY(m);
    const QString p = path(QOrvandoCom::projectsDefFolder(), cfg, gauge, diameter, file);
    QVERIFY2(QFileInfo(p).isFile(), qPrintable(p + QStringLiteral(": not installed")));
    QOrvandoDoc doc(m.get());
    QVERIFY2(doc.loadProject(p), qPrintable(doc.lastError() + QLatin1String(kHint)));
    QProjectDoc *project = doc.refProjectDoc();
    QCOMPARE(project->getSize(), QSize(needles, rows));
    QVERIFY(project->hasProjectCommandConfirmed());
    QVERIFY(project->hasProjectDataElaDev());
    // Confirmed commands carry the stamp manual commands are aligned with.
    QVERIFY(project->commandSetStamp() > 0);

    // Elaborated as this engine elaborates it now.
    QVERIFY2(QAutEngine::isConsistent(*project, m.get()), kHint);
    // Elaboration adds loading lines before the drawing and take-down lines after it. With 200
    // rows and, say, 4 lines of each, that makes 208 lines, and each plane must hold 1152 * 208 =
    // 239616 cells.
    const int lines = project->projectElaLines();
    QCOMPARE(lines, project->getCaricoLines() + rows + project->getScaricoLines());
    QCOMPARE(project->refMglPlane()->size(), qsizetype(needles) * lines);
    QCOMPARE(project->refGuiMovPlane()->size(), qsizetype(needles) * lines);

    // Commands on every step; user commands beside the automatic ones.
    const QCommand *c = project->refCommands();
    // Positions count feeds, not steps: with 8 feeds, step 3 begins at position 24.
    for (int step = 0; step < project->projectElaSteps(); ++step)
        QVERIFY2(c->hasCommandPoint(0, 0, step * project->projectFeeds()), qPrintable(QString::number(step)));
    // Strictly more points than steps, because the loop above already accounts for one per step.
    QVERIFY(countPoints(*c) > project->projectElaSteps());
    QVERIFY(!c->listCommandStepsId().isEmpty());
    QVERIFY(!c->listCommandStrip(0).isEmpty());
    // One command flagged as the user's, of any kind and at any step, is enough.
    bool user = false;
    for (int kind : c->listCommandStepsId())
        for (int step : c->listCommandStep(kind))
            user = user || c->refCommandStep(kind, step)->userFlag == 1;
    QVERIFY(user);

    // Elaborating it again changes nothing.
    const QCommand before(*c);
    QOrvandoAut aut(&doc);
    QVERIFY2(aut.projectElaborate(false), qPrintable(aut.lastError()));
    // The commands are fetched again instead of read through c, so the comparison also holds if
    // elaboration replaced the object.
    QVERIFY(*project->refCommands() == before);
}

// Checks that the diamonds sample has something in each of the optional data sets, so that code
// reading them has real content to work on. Mostly presence is tested, not exact values, which
// lets the sample's content change without breaking the test.
void TstDemo::freeModeDataOfTheSample()
{
    std::unique_ptr<QOrvandoMachine> m = machine(QStringLiteral("LIN7-8-4"), 28, 13, 1152);
    QVERIFY(m);
    QOrvandoDoc doc(m.get());
    QVERIFY2(doc.loadProject(path(QOrvandoCom::projectsDefFolder(), QStringLiteral("LIN7-8-4"), 28, 13,
                                  QStringLiteral("DEMO-Rombi.orv"))),
             qPrintable(doc.lastError() + QLatin1String(kHint)));
    QProjectDoc *project = doc.refProjectDoc();
    // Every feeder kind of the catalogue is mounted; Vell data and commands.
    for (int ident : {1, 5, 6, 8, 9})
        QVERIFY2(project->refProjectSetup()->hasAlimSetup(ident), qPrintable(QString::number(ident)));
    QVERIFY(!project->refDataVellKnit()->listVellKnit().isEmpty());
    QVERIFY(!project->refDataVellAli()->listVellMap().isEmpty());
    QVERIFY(!project->refDataVellAli()->listVellShp().isEmpty());
    QVERIFY(!project->refCommands()->listCommandVellKnit(0).isEmpty());
    QVERIFY(!project->refCommands()->listCommandVellAli(5).isEmpty());
    QVERIFY(!project->refCommands()->listCommandVellAli(8).isEmpty());
    QVERIFY(!project->refScheme()->listItems(QProjectScheme::SchemeDraw).isEmpty());
    QVERIFY(!project->refSkel()->listItems(QProjectSkel::SkelDraw).isEmpty());
    QVERIFY(project->refScs()->hasZone(QProjectScs::ScsDraw));

    const QProjectFreeMode *fm = project->refFreeMode();
    QVERIFY(fm->hasData);
    QVERIFY(!fm->listStepsAssociationRanges().isEmpty());
    QVERIFY(!fm->listModuleMglAssociationIndex().isEmpty());
    // The free commands must differ from the project's own; an untouched copy would show no manual
    // edit at all.
    QVERIFY(fm->freeCommands != *project->refCommands());
    QVERIFY(!fm->deletedGenerated.isEmpty());
    QVERIFY(!fm->modifiedGenerated.isEmpty());
    // Equal sizes are established first. Otherwise the inequality on the next line could pass
    // merely because the planes have different lengths, without a single edited cell.
    QCOMPARE(fm->stitchCells.size(), project->refMglPlane()->size());
    QVERIFY(fm->stitchCells != *project->refMglPlane());
    QCOMPARE(fm->freePlaneInfo.size(), fm->stitchCells.size());
    // Aligned with the confirmed commands: codifiable in free-command mode.
    QCOMPARE(fm->elaStamp, project->commandSetStamp());
}

// Opens a manual commands file on its own, against a newly created project instead of the sample
// it accompanies.
void TstDemo::manualCommandsFileOpens()
{
    std::unique_ptr<QOrvandoMachine> m = machine(QStringLiteral("LIN7-8-4"), 28, 13, 1152);
    QVERIFY(m);
    QOrvandoDoc doc(m.get());
    QVERIFY(doc.createProjectDoc(QStringLiteral("x.orv"), 200));
    const QString p = path(QOrvandoCom::repositoryDefFolder(), QStringLiteral("LIN7-8-4"), 28, 13,
                           QStringLiteral("DEMO-Comandi") + QOrvandoCom::freeModeFilesExt());
    QVERIFY2(QFileInfo(p).isFile(), qPrintable(p + QStringLiteral(": not installed")));
    // The loader hands over a raw pointer that this unique_ptr owns and deletes; null means
    // failure, with the reason in the document's lastError().
    std::unique_ptr<QFreeModeDoc> ofm(doc.loadFreeModeDoc(p));
    QVERIFY2(ofm, qPrintable(doc.lastError() + QLatin1String(kHint)));
    // Without this check a file of height 0 with no cells would satisfy the size comparison below,
    // as 1152 * 0 = 0.
    QVERIFY(ofm->getHeight() > 0);
    QCOMPARE(ofm->stitchCells.size(), qsizetype(1152) * ofm->getHeight());
    QVERIFY(!ofm->refCommands()->isEmpty());
    QVERIFY(!ofm->listModuleMglAssociationIndex().isEmpty());
}

// Needs neither a machine nor a document: the loader is static and fills a link object owned by
// the test.
void TstDemo::concatenationOpens()
{
    const QString p = path(QOrvandoCom::projectLinkDefFolder(), QStringLiteral("LIN7-8-4"), 28, 13,
                           QStringLiteral("DEMO-Catena") + QOrvandoCom::concatenateFilesExt());
    QVERIFY2(QFileInfo(p).isFile(), qPrintable(p + QStringLiteral(": not installed")));
    QProjectLinkDoc link;
    QVERIFY2(QOrvandoDoc::loadProjectLink(p, &link), kHint);
    QCOMPARE(link.getMachineName(), QOrvandoMachine::demoMachineName());
    QCOMPARE(link.getNameCfg(), QStringLiteral("LIN7-8-4"));
    QCOMPARE(link.countProjects(), 2);
    // Indexes start at 0, so this fixes which project comes first in the chain; the second is
    // covered only by the count.
    QCOMPARE(link.projectName(0), QStringLiteral("DEMO-Rombi.orv"));
}

// Runs on a core application without a GUI, so the test needs no display.
QTEST_GUILESS_MAIN(TstDemo)
#include "tst_demo.moc"
