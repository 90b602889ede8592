// The elaboration's free-mode builds, the command edits it serves and the
// Vell elaborations.
#include <QtTest>

#include "orvautmessages.h"
#include "orvauttestdata.h"
#include "qcommand.h"
#include "qorvandoaut.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectelaboratevellali.h"
#include "qprojectelaboratevellknit.h"

#include <memory>

using namespace OrvAutTest;

// Runs the elaboration on small projects and compares the planes and command lists it leaves with
// expected values. One machine is shared by all tests, while init() puts a newly elaborated
// document on it, so edits made by one test or data row do not reach the next. The free-mode plane
// tests keep one order: record step and module associations, save the elaborated plane as
// startStitchCells, build, then read cells and information words. The command tests edit the
// command plane directly and look at what the elaboration keeps, refuses or adds. Row 0 of a plane
// is its top and holds the highest line.
class TstFreeMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void freeStitchPlaneFollowsTheAssociations_data();
    void freeStitchPlaneFollowsTheAssociations();
    void freeWordsOfATallProject();
    void applyKeepsWhatTheUserRemoved();
    void okChecksTheCommandPlane();
    void camChains_data();
    void camChains();
    void clampNeedles();
    void drumUse();
    void vellKnitPlane_data();
    void vellKnitPlane();
    void vellCommandsNeedTheirFeeder_data();
    void vellCommandsNeedTheirFeeder();

private:
    // Members are destroyed in reverse order: first the document, which was given a raw pointer to
    // the machine, then the machine, then the directory it was made in. Keep this order when
    // adding members.
    QTemporaryDir m_dir;
    std::unique_ptr<QOrvandoMachine> m_machine;
    std::unique_ptr<QOrvandoDoc> m_doc;
};

void TstFreeMode::initTestCase()
{
    // Set before the machine is made, so that whatever is looked up through QStandardPaths from
    // here on lies in the test locations and not in the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QString error;
    m_machine = demoMachine(m_dir, &error);
    QVERIFY2(m_machine, qPrintable(error));
}

void TstFreeMode::init()
{
    m_doc = std::make_unique<QOrvandoDoc>(m_machine.get());
    // 4 needles, 4 drawing lines on 2 feeds, one loading step: 3 steps.
    makeProject(*m_doc, {"0000", "0000", "0000", "0000"}, 2, 1, 0, 1);
    QOrvandoAut aut(m_doc.get());
    QVERIFY2(aut.projectElaborate(true), qPrintable(aut.lastError()));
}

void TstFreeMode::freeStitchPlaneFollowsTheAssociations_data()
{
    QTest::addColumn<bool>("freeCmdMode");
    // Free mode's work copy shows the free cells as its stitch plane.
    QTest::newRow("in free-command mode") << true;
    // A derivation rebuilds the free-mode data of a project in automatic
    // mode: its stitch plane stays its elaboration's.
    QTest::newRow("in automatic mode") << false;
}

// The same associations are built in both modes. What differs is which plane the document shows
// afterwards: the free cells in free-command mode, the unchanged automatic cells otherwise. The
// automatic rows are read before the build so that the second case has something to be compared
// with.
void TstFreeMode::freeStitchPlaneFollowsTheAssociations()
{
    QFETCH(bool, freeCmdMode);
    QProjectDoc *p = m_doc->refProjectDoc();
    p->setFreeCmdMode(freeCmdMode);
    const QStringList automatic = stitchRows(*m_doc);
    QCOMPARE(automatic, (QStringList{"0000", "0000", "0000", "0000", "HHHH", "HHHH"}));
    QProjectFreeMode *fm = p->refFreeMode();
    // One association entry per step has to exist before a range can be set. The range 2..2 then
    // gives step 2 alone the association 1, and the other steps stay at 0.
    fm->initStepsAssociation(p->projectElaSteps());
    fm->setStepRangeAssociation(2, 2, 1, qRgb(1, 2, 3));
    // Needles 2..3 (from the right) of step 2 in tuck.
    fm->addModuleMglAssociation(1)->addModuleAssoc(2, 3, QStringLiteral("Tuck, Maglia"));
    // Taken before the build, because the changed bit of each information word comes from
    // comparing the new cells with these. Taken afterwards in free-command mode, it would already
    // hold the tucks and no cell would count as changed.
    fm->startStitchCells = *p->refMglPlane();
    QOrvandoAut aut(m_doc.get());
    QVERIFY2(aut.buildMglPlaneFreeMode(), qPrintable(aut.lastError()));
    // Rows from the top: step 2 = lines 4, 5 = rows 1, 0.
    const QStringList free{"0110", "0110", "0000", "0000", "HHHH", "HHHH"};
    QCOMPARE(stitchRows(*m_doc), freeCmdMode ? free : automatic);
    // The free-mode data holds the free cells either way.
    QCOMPARE(fm->stitchCells.at(1), uchar(1));
    // In automatic mode the two must differ: the free cells carry the tucks of step 2 while the
    // plane shown still has "0000" there.
    QCOMPARE(fm->stitchCells == *p->refMglPlane(), freeCmdMode);
    // The elaboration's own cells are untouched either way.
    QCOMPARE(p->refDataEla()->stitchData, fm->startStitchCells);
    // Information words: stitch, association index, changed bit.
    QCOMPARE(fm->freePlaneInfo.size(), 24);
    QCOMPARE(fm->freePlaneInfo[1], 1u | (1u << 8) | 0x10000u);
    QCOMPARE(fm->freePlaneInfo[0], 0u | (1u << 8));
    QCOMPARE(fm->freePlaneInfo[8], 0u);
    QVector<unsigned int> other;
    // The information words can also be made on their own into a caller's vector, and must then
    // equal those the full build stored.
    QVERIFY(aut.buildMglPlaneInfoFreeMode(other));
    QCOMPARE(other, fm->freePlaneInfo);
    // The drum use follows the cells shown.
    QVERIFY(aut.buildDrumPlaneUse());
    // Cell 1 is a tuck in free-command mode and gives drum value 2; in automatic mode it is still
    // knit and gives 1. The drum plane has to be rebuilt first, since it was made for the earlier
    // cells.
    QCOMPARE(aut.refPlaneDrumUse()->at(1), uchar(freeCmdMode ? 2 : 1));
}

// A tall project's words are made in blocks of rows on several threads:
// each word still holds its own cell, the association of its own step and
// whether the cell changed, across every block boundary.
void TstFreeMode::freeWordsOfATallProject()
{
    // The pattern repeats every 3 rows while a step takes 2, so neighbouring steps differ and a
    // word taken from the wrong row is likely to show. Some cells in the associated ranges are
    // already 1, so not every cell there changes.
    QStringList rows;
    for (int r = 0; r < 300; ++r)
        rows << (r % 3 ? QStringLiteral("00110011") : QStringLiteral("01010101"));
    makeProject(*m_doc, rows, 2, 1, 1, 2);
    QOrvandoAut elaboration(m_doc.get());
    QVERIFY2(elaboration.projectElaborate(true), qPrintable(elaboration.lastError()));
    QProjectDoc *p = m_doc->refProjectDoc();
    QProjectFreeMode *fm = p->refFreeMode();
    fm->initStepsAssociation(p->projectElaSteps());
    fm->setStepRangeAssociation(10, 30, 1, qRgb(1, 2, 3));
    fm->setStepRangeAssociation(100, 140, 2, qRgb(4, 5, 6));
    fm->addModuleMglAssociation(1)->addModuleAssoc(2, 3, QStringLiteral("Tuck"));
    fm->addModuleMglAssociation(2)->addModuleAssoc(5, 8, QStringLiteral("Tuck"));
    fm->startStitchCells = *p->refMglPlane();
    QOrvandoAut aut(m_doc.get());
    QVERIFY2(aut.buildMglPlaneFreeMode(), qPrintable(aut.lastError()));

    const int W = p->getWidth();
    const int E = p->refDataEla()->elaLines;
    const QList<int> steps = fm->listStepsAssociation();
    QCOMPARE(fm->freePlaneInfo.size(), qsizetype(W) * E);
    int changed = 0;
    for (int r = 0; r < E; ++r) {
        // Rows run from the top and steps from the bottom, two lines to a step: the last two rows,
        // E - 1 and E - 2, give step 0, and row E - 3 gives step 1.
        const int step = (E - 1 - r) / 2;
        for (int c = 0; c < W; ++c) {
            const qsizetype i = qsizetype(r) * W + c;
            const bool differs = fm->stitchCells[i] != fm->startStitchCells[i];
            changed += differs;
            // The expected word is put together from its parts, independently of the build: the
            // stitch in the low byte, the association of the row's step from bit 8, and bit 16
            // when the cell differs from its start.
            const unsigned int word = fm->stitchCells[i] | (unsigned(steps.value(step)) << 8) | (differs ? 0x10000u : 0u);
            QVERIFY2(fm->freePlaneInfo[i] == word, qPrintable(QStringLiteral("row %1 needle %2").arg(r).arg(c)));
        }
    }
    // Without at least one changed cell the loop would pass even if the build had ignored the
    // associations.
    QVERIFY(changed > 0);
    QVector<unsigned int> plain;
    QVERIFY(aut.buildMglPlaneInfoFreeMode(plain));
    QCOMPARE(plain, fm->freePlaneInfo);
}

void TstFreeMode::applyKeepsWhatTheUserRemoved()
{
    QProjectDoc *p = m_doc->refProjectDoc();
    QCommand *c = p->refCommands();
    QProjectFreeMode *fm = p->refFreeMode();
    // The user deleted the stitch-motor point of step 1 and changed the
    // speed of step 0.
    QVERIFY(c->hasCommandPoint(0, 0, 2));
    // The copy has to be made before the point is cleared, as it reads the live device. Recording
    // it in deletedGenerated is what tells the later apply that the point's absence is the user's
    // wish.
    fm->deletedGenerated.insertCommandPoint(0, 0, 2, new QCommandDevice(*c->refCommandPoint(0, 0, 2)));
    c->clearCommandPoint(0, 0, 2);
    fm->modifiedGenerated.insertCommandStep(0, 0, new QCommandDevice(*c->refCommandStep(0, 0)));
    c->clearCommandStep(0, 0);
    QOrvandoAut aut(m_doc.get());
    QVERIFY2(aut.applyPlaneCommandsFreeMode(), qPrintable(aut.lastError()));
    QVERIFY(!p->refCommands()->hasCommandPoint(0, 0, 2));
    QVERIFY(!p->refCommands()->hasCommandStep(0, 0));
    QVERIFY(p->refCommands()->hasCommandPoint(0, 0, 4));
    QVERIFY(fm->autoCommands.hasCommandPoint(0, 0, 4));
    QVERIFY(!fm->autoCommands.hasCommandPoint(0, 0, 2));
    QVERIFY(fm->autoCommands.hasCommandStep(0, 1));
    QVERIFY(!fm->autoCommands.hasCommandStep(0, 0));
}

void TstFreeMode::okChecksTheCommandPlane()
{
    QProjectDoc *p = m_doc->refProjectDoc();
    QOrvandoAut aut(m_doc.get());
    QSignalSpy spy(&aut, &QOrvandoAut::signalElaboraMsg);
    // The check is refused outside free-command mode. The signal carries the message kind as
    // argument 0, its code as argument 3 and its text as argument 4.
    QVERIFY(!aut.okPlaneCommandsFreeMode());
    QCOMPARE(spy.last().at(3).toInt(), int(OrvAutMsg::ErrFreeMode));
    p->setFreeCmdMode(true);
    QVERIFY2(aut.okPlaneCommandsFreeMode(), qPrintable(aut.lastError()));
    // A yarn guide whose clamp point went missing, and a step past the end.
    QCommandDevice *guide = p->refCommands()->addCommandPoint(2, 1, 3);
    guide->number = 4;
    guide->setPointPzAp(2, 3);
    p->refCommands()->addCommandStep(1, 9);
    const QCommand before(*p->refCommands());
    QVERIFY(!aut.okPlaneCommandsFreeMode());
    QCOMPARE(spy.last().at(0).toInt(), int(OrvAutMsg::KindError));
    const QString text = spy.last().at(4).toString();
    // One line break means two lines of text, one for each fault: the check goes on after the
    // first fault and reports both in a single message.
    QCOMPARE(text.count(QLatin1Char('\n')), 1);
    QVERIFY(*p->refCommands() == before);
    // Its own opening clamp: it names the guide as its master.
    QCommandDevice *clamp = p->refCommands()->addCommandPoint(3, 2, 3);
    clamp->side = 1;
    clamp->masterNeedle = 1;
    clamp->masterLine = 3;
    clamp->masterNumber = guide->number;
    p->refCommands()->clearCommandStep(1, 9);
    QVERIFY2(aut.okPlaneCommandsFreeMode(), qPrintable(aut.lastError()));
}

void TstFreeMode::camChains_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("line");
    QTest::addColumn<QList<int>>("lines"); // lines of the cams placed, needle 1

    QTest::newRow("plain cam and its partner") << 2 << 0 << QList<int>{0, 2};
    QTest::newRow("hook 7: two cams") << 7 << 0 << QList<int>{0, 2};
    QTest::newRow("hook 8: three cams") << 8 << 0 << QList<int>{0, 2, 4};
    QTest::newRow("hook 9 stops at the last line") << 9 << 2 << QList<int>{2, 4};
}

void TstFreeMode::camChains()
{
    QFETCH(int, number);
    QFETCH(int, line);
    QFETCH(QList<int>, lines);
    QProjectDoc *p = m_doc->refProjectDoc();
    QOrvandoAut aut(m_doc.get());
    auto *cam = new QCommandDevice;
    cam->number = number;
    cam->value = 1;
    cam->needle = 1;
    // Numbers from 7 up go through the hook function, which takes the needle from the device; the
    // others go through the plain point function, which is given the needle as an argument.
    const QOrvandoAut::ChangeList changes = number >= 7 ? aut.elaborateCommandCammeUncini(0, line, cam)
                                                        : aut.elaborateCommandPointFree(0, line, 1, cam);
    QCOMPARE(changes.size(), lines.size());
    const QCommand *c = p->refCommands();
    for (int i = 0; i < lines.size(); ++i) {
        // The list of changes is compared by index, so it must name the cams in ascending line
        // order, each with its needle and line.
        QCOMPARE(changes[i], QOrvandoAut::ChangeEntry(qMakePair(1, 1), QPoint(1, lines[i])));
        const QCommandDevice *d = c->refCommandPoint(1, 1, lines[i]);
        QVERIFY(d);
        QCOMPARE(d->userFlag, 2);
        QCOMPARE(d->change, 1);
        QCOMPARE(d->number, number);
    }
    // The chain links: first has no link back; each next points on.
    const QCommandDevice *first = c->refCommandPoint(1, 1, lines.first());
    QCOMPARE(first->nextLine, lines.value(1));
    if (number >= 7)
        QCOMPARE(first->linkLine, number == 7 ? lines[1] : -1);
    const QCommandDevice *last = c->refCommandPoint(1, 1, lines.last());
    QCOMPARE(last->linkLine, lines.value(lines.size() - 2));
    // The partner of a plain cam does not copy its value: the cam was given 1 and the partner
    // carries 2.
    if (number < 7)
        QCOMPARE(last->value, 2);
}

void TstFreeMode::clampNeedles()
{
    QOrvandoAut aut(m_doc.get());
    QCommandDevice guide;
    QCOMPARE(aut.getPointPinza(&guide, 1, QPoint(3, 2)), qMakePair(7, 15));
    // (-1, -1) stands for no clamp needles. It is returned for side 0 and also for a null guide,
    // which must not be dereferenced.
    QCOMPARE(aut.getPointPinza(&guide, 0, QPoint(3, 2)), qMakePair(-1, -1));
    QCOMPARE(aut.getPointPinza(nullptr, 1, QPoint(3, 2)), qMakePair(-1, -1));
}

void TstFreeMode::drumUse()
{
    QOrvandoAut aut(m_doc.get());
    QVector<uchar> *drums = aut.refPlaneDrumUse();
    QVERIFY(drums);
    QCOMPARE(drums->size(), m_doc->refProjectDoc()->refMglPlane()->size());
    QCOMPARE(drums->first(), uchar(1));  // knit
    QCOMPARE(drums->last(), uchar(0));   // loading
    QCOMPARE(aut.stitchPlaneDrumUseAt(1), 20);
    QCOMPARE(aut.stitchPlaneDrumUseAt(4), 23);
    QCOMPARE(aut.stitchPlaneDrumUseAt(0), 0);
}

void TstFreeMode::vellKnitPlane_data()
{
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QVector<int>>("plane"); // 4 x 2, rows from the top

    QTest::newRow("neutral") << uint(QDataVellKnitGradient::Neutral) << QVector<int>{-1, 20, 20, -1, -1, 20, 20, -1};
    // Two needles and two rows make the direction visible. Horizontal goes from start 20 on the
    // left needle to end 80 on the right one; vertical starts at the bottom, so the top row has
    // 80. Neutral uses the start value throughout, and needles without the colour hold -1.
    QTest::newRow("horizontal") << uint(QDataVellKnitGradient::Horizontal) << QVector<int>{-1, 20, 80, -1, -1, 20, 80, -1};
    QTest::newRow("vertical") << 0u << QVector<int>{-1, 80, 80, -1, -1, 20, 20, -1};
}

void TstFreeMode::vellKnitPlane()
{
    QFETCH(uint, flags);
    m_doc.reset(new QOrvandoDoc(m_machine.get()));
    makeProject(*m_doc, {"0000", "0000"}, 2, 0, 0, 1);
    QProjectDoc *p = m_doc->refProjectDoc();
    for (int r = 0; r < 2; ++r)
        for (int c = 1; c <= 2; ++c)
            p->refMatrixPixel()->setPixelPaletteIndex(r, c, 3, eProjViewPlaneVellKnit);
    QDataVellKnitGradient *g = p->refDataVellKnit()->addVellKnit(3);
    g->flags = flags;
    g->start = 20;
    g->end = 80;
    QProjectElaborateVellKnit sim(m_doc.get(), 1);
    // The gradient was added after the project was made, so its colour is passed on here before
    // the plane is built from it.
    sim.updateVellKnitColors({3});
    QTEST(sim.buildVellKnitPlaneXcent(), "plane");
    // Mode 1 writes no command.
    QVERIFY(sim.buildCommandsVellKnit());
    QVERIFY(p->refCommands()->listCommandVellKnit(0).isEmpty());
}

void TstFreeMode::vellCommandsNeedTheirFeeder_data()
{
    QTest::addColumn<int>("plane");
    QTest::addColumn<int>("feeder");

    QTest::newRow("VellKnit") << int(eProjViewPlaneVellKnit) << int(QProjectSetup::AlimVScs);
    QTest::newRow("VellMap") << int(eProjViewPlaneVellMap) << int(QProjectSetup::AlimVMap);
    QTest::newRow("VellShape") << int(eProjViewPlaneVellShape) << int(QProjectSetup::AlimVShp);
}

void TstFreeMode::vellCommandsNeedTheirFeeder()
{
    QFETCH(int, plane);
    QFETCH(int, feeder);
    QProjectDoc *p = m_doc->refProjectDoc();
    // A run of colour 2 on needles 1..2 of the top drawing row (line 5).
    p->refMatrixPixel()->setPixelPaletteIndex(0, 1, 2, plane);
    p->refMatrixPixel()->setPixelPaletteIndex(0, 2, 2, plane);
    const QCommand before(*p->refCommands());
    // Each call uses a new elaborator, so nothing carries over between builds except the document.
    // The error text is copied out before the elaborator goes out of scope. The ali kinds are 5
    // for the map plane and 8 for the shape plane.
    auto build = [&](QString *error) {
        if (plane == eProjViewPlaneVellKnit) {
            QProjectElaborateVellKnit e(m_doc.get(), 2);
            const bool ok = e.buildCommandsVellKnit();
            *error = e.lastError();
            return ok;
        }
        QProjectElaborateVellAli e(m_doc.get(), 2);
        const bool ok = e.buildCommandsVellAli(plane == eProjViewPlaneVellMap ? 5 : 8);
        *error = e.lastError();
        return ok;
    };
    QString error;
    QVERIFY(!build(&error));
    QVERIFY(!error.isEmpty());
    // A refused build must leave the command plane as it was, without a partly placed command.
    QVERIFY(*p->refCommands() == before);

    p->refProjectSetup()->setAlimSetup(feeder, 1, 0x1);
    QVERIFY2(build(&error), qPrintable(error));
    const QList<QCommand::LineNeedle> placed = plane == eProjViewPlaneVellKnit
                                                   ? p->refCommands()->listCommandVellKnit(0)
                                                   : p->refCommands()->listCommandVellAli(plane == eProjViewPlaneVellMap ? 5 : 8);
    // The run covers needles 1 and 2 but gives a single command, placed at its first needle. The
    // pair is line first, then needle.
    QCOMPARE(placed, (QList<QCommand::LineNeedle>{qMakePair(5, 1)}));
    // Built again: the same single command, not a second one.
    QVERIFY(build(&error));
    QCOMPARE(plane == eProjViewPlaneVellKnit ? p->refCommands()->listCommandVellKnit(0).size()
                                             : p->refCommands()->listCommandVellAli(plane == eProjViewPlaneVellMap ? 5 : 8).size(),
             1);
}

QTEST_GUILESS_MAIN(TstFreeMode)
#include "tst_freemode.moc"
