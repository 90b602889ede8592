// The elaboration of small projects: elaborated lines, stitch cells and
// commands per step; user commands kept; the same input gives the same
// output; a set-up it cannot serve fails with its message and changes
// nothing.
#include <QtTest>

#include "orvautmessages.h"
#include "orvauttestdata.h"
#include "qautengine.h"
#include "qcommand.h"
#include "qdlgprogressbarinfo.h"
#include "qmaccommand.h"
#include "qorvandoaut.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"

#include <array>
#include <memory>

using namespace OrvAutTest;

namespace {

// Step commands as "kind@step=value", strips as "M@step" / "A<id>@step".
QString stepSummary(const QCommand &c)
{
    QStringList out;
    for (int kind : c.listCommandStepsId())
        for (int step : c.listCommandStep(kind))
            out << QStringLiteral("%1@%2=%3").arg(kind).arg(step).arg(c.refCommandStep(kind, step)->value);
    for (int id : c.listCommandStripsId())
        for (int step : c.listCommandStrip(id))
            out << (id == 0 ? QStringLiteral("M@%1").arg(step) : QStringLiteral("A%1@%2").arg(id).arg(step));
    return out.join(QLatin1Char(' '));
}

// Yarn-guide points as "line/needle:guide+" (starts) or "-" (stops).
QString guideSummary(const QCommand &c)
{
    QStringList out;
    for (const auto &ln : c.listCommandPoint(2)) {
        const QCommandDevice *d = c.refCommandPoint(2, ln.second, ln.first);
        out << QStringLiteral("%1/%2:%3%4").arg(ln.first).arg(ln.second).arg(d->number).arg(d->value ? '+' : '-');
    }
    return out.join(QLatin1Char(' '));
}

} // namespace

class TstElaborate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void elaborate_data();
    void elaborate();
    void userCommandsKept();
    void sameInputSameOutput();
    void unserviceable_data();
    void unserviceable();
    void moduleRules();
    void feedersAtWork();
    void codifyPreparesTheProject();
    void codifyFailsWithoutChange();
    void planeCommandsNeedAnElaboration();
    void planeCommandsLeftGiveBackTheCommands();
    void planeCommandsAppliedAndSaved();
    void sizeDerivationElaborations();
    void derivationTakesChangesSincePlanesBuilt_data();
    void derivationTakesChangesSincePlanesBuilt();
    void tallPlanesRepeatTheSmallOnes();
    void tallPlaneFailsAtItsTopmostUnservedRow();
    void progressDialogKnowsEveryCode();
    void cylinderColoursOfEveryCell_data();
    void cylinderColoursOfEveryCell();
    void cylinderColoursFollowEdits();
    void planeInformationMadeOnceMatches_data();
    void planeInformationMadeOnceMatches();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QOrvandoMachine> m_machine;
    std::unique_ptr<QOrvandoDoc> m_doc;
};

void TstElaborate::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QString error;
    m_machine = demoMachine(m_dir, &error);
    QVERIFY2(m_machine, qPrintable(error));
}

void TstElaborate::init()
{
    m_doc = std::make_unique<QOrvandoDoc>(m_machine.get());
}

void TstElaborate::elaborate_data()
{
    QTest::addColumn<QStringList>("drawing");
    QTest::addColumn<int>("feeds");
    QTest::addColumn<int>("carico");
    QTest::addColumn<int>("scarico");
    QTest::addColumn<int>("guides");
    QTest::addColumn<QString>("module3"); // module of colour 3
    QTest::addColumn<int>("lines");
    QTest::addColumn<QStringList>("stitches");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("guidePoints");

    // One colour, no loading or take-down: knit everywhere, one guide per
    // feed starting on the first line of each feed.
    QTest::newRow("plain")
        << QStringList{"000", "000", "000", "000"} << 2 << 0 << 0 << 1 << QString() << 4
        << QStringList{"000", "000", "000", "000"}
        << QStringLiteral("0@0=100 1@1=1 M@0") << QStringLiteral("0/0:1+ 1/0:1+");
    // Two colours with a loading and a take-down step: loading and
    // take-down stitches around the drawing; the second colour is jacquard
    // 1 on the second guide, which starts where the colour first appears
    // (needles count from the right) and stops a step later.
    QTest::newRow("two colours, loading, take-down")
        << QStringList{"33", "00", "03", "00"} << 2 << 1 << 1 << 2 << QString() << 8
        << QStringList{"II", "II", "AA", "00", "0A", "00", "HH", "HH"}
        << QStringLiteral("0@0=30 0@1=100 0@3=40 1@3=1 M@0 M@1 M@3")
        << QStringLiteral("0/0:1+ 1/0:1+ 3/0:2+ 5/0:1- 7/0:1+");
    // A module named like a machine stitch gives that stitch.
    QTest::newRow("module names the stitch")
        << QStringList{"30", "03"} << 1 << 0 << 0 << 2 << QStringLiteral("Tuck.mgl") << 2
        << QStringList{"10", "01"} << QStringLiteral("0@0=100 1@1=1 M@0")
        << QStringLiteral("0/0:2+ 0/1:1+");
}

void TstElaborate::elaborate()
{
    QFETCH(QStringList, drawing);
    QFETCH(int, feeds);
    QFETCH(int, carico);
    QFETCH(int, scarico);
    QFETCH(int, guides);
    QFETCH(QString, module3);
    makeProject(*m_doc, drawing, feeds, carico, scarico, guides);
    QProjectDoc *p = m_doc->refProjectDoc();
    if (!module3.isEmpty())
        p->refModuleAssociations()->setModuleAssoc(3, module3);

    QOrvandoAut aut(m_doc.get());
    QSignalSpy spy(&aut, &QOrvandoAut::signalElaboraMsg);
    QVERIFY2(aut.projectElaborate(true), qPrintable(aut.lastError()));
    QTEST(p->projectElaLines(), "lines");
    QTEST(stitchRows(*m_doc), "stitches");
    QTEST(stepSummary(*p->refCommands()), "steps");
    QTEST(guideSummary(*p->refCommands()), "guidePoints");
    // The yarn-guide plane and the plane information cover the same lines.
    QCOMPARE(p->refGuiMovPlane()->size(), p->refMglPlane()->size());
    QCOMPARE(p->refDataEla()->planeInfo.size(), p->projectElaLines());
    QVERIFY(p->refDataEla()->hasElaboraRecoverCmdNewProject());
    // Every step has its stitch-motor point; the oil sock is on.
    for (int step = 0; step < p->projectElaSteps(); ++step)
        QVERIFY(p->refCommands()->hasCommandPoint(0, 0, step * feeds));
    QVERIFY(p->refCommands()->refCommandSock(0));
    // Progress: start first, done last, no error.
    QVERIFY(!spy.isEmpty());
    QCOMPARE(spy.first().at(0).toInt(), int(OrvAutMsg::KindStart));
    QCOMPARE(spy.last().at(0).toInt(), int(OrvAutMsg::KindDone));
    for (const auto &msg : spy)
        QVERIFY(msg.at(0).toInt() != OrvAutMsg::KindError);
}

void TstElaborate::userCommandsKept()
{
    makeProject(*m_doc, {"00", "00", "00", "00"}, 2, 1, 1, 1);
    QProjectDoc *p = m_doc->refProjectDoc();
    QCommand *c = p->refCommands();
    // A user speed on the drawing step, a user guide point where the
    // elaboration would put its own, a free-mode cam, and a user point that
    // no longer fits the drawing.
    QCommandDevice *speed = c->addCommandStep(0, 1);
    speed->userFlag = 1;
    speed->value = 77;
    QCommandDevice *guide = c->addCommandPoint(2, 0, 2);
    guide->userFlag = 2;
    guide->number = 9;
    guide->value = 5;
    QCommandDevice *cam = c->addCommandPoint(1, 1, 3);
    cam->userFlag = 2;
    cam->change = 1;
    QCommandDevice *far = c->addCommandPoint(4, 0, 500);
    far->userFlag = 1;
    far->deviceNumber = 15;
    // A stale automatic command goes.
    c->addCommandPoint(5, 1, 1)->userFlag = 0;
    const QCommandDevice speedCopy = *speed;
    const QCommandDevice guideCopy = *guide;
    const QCommandDevice camCopy = *cam;

    QOrvandoAut aut(m_doc.get());
    for (int round = 0; round < 2; ++round) {
        QVERIFY2(aut.projectElaborate(round == 0), qPrintable(aut.lastError()));
        c = p->refCommands();
        QVERIFY(c->refCommandStep(0, 1));
        QCOMPARE(*c->refCommandStep(0, 1), speedCopy);
        QCOMPARE(*c->refCommandPoint(2, 0, 2), guideCopy);
        QCOMPARE(*c->refCommandPoint(1, 1, 3), camCopy);
        QVERIFY(!c->hasCommandPoint(5, 1, 1));
        QVERIFY(!c->hasCommandPoint(4, 0, 500));
        QCOMPARE(p->refDataEla()->lostCommands, QVector<int>{15});
        // The automatic speeds around the user's are still there.
        QCOMPARE(c->refCommandStep(0, 0)->value, 30);
        QCOMPARE(c->refCommandStep(0, 3)->value, 40);
        // Put the lost command back for the second round.
        c->addCommandPoint(4, 0, 500)->userFlag = 1;
        c->refCommandPoint(4, 0, 500)->deviceNumber = 15;
    }
}

void TstElaborate::sameInputSameOutput()
{
    makeProject(*m_doc, {"0120", "2100", "0012", "1200"}, 2, 1, 2, 3);
    QProjectDoc *p = m_doc->refProjectDoc();
    p->refProjectGuiSetup()->setGuiPinza(1, 2, 1);
    p->refProjectGuiSetup()->setGuiAlim(2, 3, 5, 1);
    p->refProjectSetup()->setAlimSetup(5, 1, 0x3);
    QOrvandoDoc twin(*m_doc);

    QOrvandoAut a(m_doc.get());
    QOrvandoAut b(&twin);
    QVERIFY2(a.projectElaborate(false), qPrintable(a.lastError()));
    QVERIFY2(b.projectElaborate(false), qPrintable(b.lastError()));
    QVERIFY(*m_doc->refProjectDoc() == *twin.refProjectDoc());
    QVERIFY(*p->refCommands() == *twin.refProjectDoc()->refCommands());
    // Elaborating an elaborated project changes nothing but the stamp.
    const QCommand before(*p->refCommands());
    const QVector<uchar> cells = *p->refMglPlane();
    QVERIFY(a.projectElaborate(false));
    QVERIFY(*p->refCommands() == before);
    QCOMPARE(*p->refMglPlane(), cells);
    // The clamp and the feeder of the set-up gave their commands.
    QVERIFY(!p->refCommands()->listCommandPoint(3).isEmpty());
    QVERIFY(!p->refCommands()->listCommandFeeder(5).isEmpty());
}

void TstElaborate::unserviceable_data()
{
    QTest::addColumn<QStringList>("drawing");
    QTest::addColumn<int>("feeds");
    QTest::addColumn<int>("guides");
    QTest::addColumn<bool>("emptyCatalogue");
    QTest::addColumn<int>("code");

    QTest::newRow("colour without yarn guide") << QStringList{"01", "10"} << 2 << 1 << false << int(OrvAutMsg::ErrColorNoGuide);
    QTest::newRow("no yarn guide at all") << QStringList{"00", "00"} << 2 << 0 << false << int(OrvAutMsg::ErrColorNoGuide);
    QTest::newRow("feeds do not divide the drawing") << QStringList{"00", "00", "00"} << 2 << 1 << false << int(OrvAutMsg::ErrFeedsDivide);
    QTest::newRow("empty machine catalogue") << QStringList{"00", "00"} << 2 << 1 << true << int(OrvAutMsg::ErrNoCatalogue);
}

void TstElaborate::unserviceable()
{
    QFETCH(QStringList, drawing);
    QFETCH(int, feeds);
    QFETCH(int, guides);
    QFETCH(bool, emptyCatalogue);
    QFETCH(int, code);

    QTemporaryDir dir;
    QString error;
    std::unique_ptr<QOrvandoMachine> machine = demoMachine(dir, &error);
    QVERIFY2(machine, qPrintable(error));
    if (emptyCatalogue)
        machine->refMacCommand()->clear();
    QOrvandoDoc doc(machine.get());
    makeProject(doc, drawing, feeds, 1, 1, guides);
    QProjectDoc *p = doc.refProjectDoc();
    QCommandDevice *user = p->refCommands()->addCommandStep(3, 0);
    user->userFlag = 1;
    const QProjectDoc before(*p);

    QOrvandoAut aut(&doc);
    QSignalSpy spy(&aut, &QOrvandoAut::signalElaboraMsg);
    QVERIFY(!aut.projectElaborate(true));
    QVERIFY(*p == before);
    QVERIFY(!p->refMglPlane());
    QVERIFY(!spy.isEmpty());
    const QList<QVariant> last = spy.last();
    QCOMPARE(last.at(0).toInt(), int(OrvAutMsg::KindError));
    QCOMPARE(last.at(3).toInt(), code);
    QVERIFY(!last.at(4).toString().isEmpty());
    QCOMPARE(aut.lastError(), last.at(4).toString());
}

void TstElaborate::moduleRules()
{
    makeProject(*m_doc, {"012", "000"}, 1, 0, 0, 3);
    QProjectDoc *p = m_doc->refProjectDoc();
    QOrvandoAut aut(m_doc.get());
    QStringList faults;
    QVERIFY(!aut.verifyModuleRules(faults));
    QCOMPARE(faults.size(), 3);
    p->refModuleAssociations()->setModuleAssoc(0, QStringLiteral("Maglia"));
    p->refModuleAssociations()->setModuleAssoc(1, QStringLiteral("../Tuck"));
    p->refModuleAssociations()->setModuleAssoc(2, QStringLiteral("Rete"));
    faults.clear();
    QVERIFY(!aut.verifyModuleRules(faults));
    QCOMPARE(faults.size(), 1);
    QVERIFY(faults.first().contains(QStringLiteral("../Tuck")));
    p->refModuleAssociations()->setModuleAssoc(1, QStringLiteral("Tuck"));
    faults.clear();
    QVERIFY(aut.verifyModuleRules(faults));
    QVERIFY(faults.isEmpty());
    // The plane information follows the drawing: feed, kind and colours.
    QVERIFY(aut.buildMglPlanePatInfo());
    const QVector<unsigned int> info = p->refDataEla()->planeInfo;
    QCOMPARE(info.size(), 2);
    QCOMPARE(info[0] & 0xff, 1u);           // feed 1
    QCOMPARE((info[0] >> 8) & 0x3, 1u);     // a drawing line
    QCOMPARE((info[0] >> 10) & 0x3f, 1u);   // bottom row: one colour
    QCOMPARE((info[1] >> 10) & 0x3f, 3u);   // top row: three
}

void TstElaborate::feedersAtWork()
{
    makeProject(*m_doc, {"00", "00", "00", "00"}, 2, 1, 1, 1);
    QProjectDoc *p = m_doc->refProjectDoc();
    p->refProjectSetup()->setAlimSetup(9, 1, 0x1);
    p->refProjectSetup()->setAlimSetup(9, 2, 0x6);
    p->refProjectSetup()->setAlimDefValues(9, 2, 11, 12, 13);
    QOrvandoAut aut(m_doc.get());
    QVERIFY(aut.projectElaborate(true));
    // Steps: 0 loading, 1-2 drawing, 3 take-down.
    QVERIFY(!aut.hasAliAtWork(9, 0));
    QVERIFY(aut.hasAliAtWork(9, 1));
    QVERIFY(aut.hasAliAtWork(9, 2));
    QVERIFY(!aut.hasAliAtWork(9, 3));
    QVERIFY(!aut.hasAliAtWork(5, 1));
    QCOMPARE(aut.refAliAtWork(9, 1), (QVector<int>{0x1, 0x6}));
    QCOMPARE(aut.refAliAtExit(9, 1), (QVector<int>{0, 0}));
    QCOMPARE(aut.refAliAtExit(9, 2), (QVector<int>{0x1, 0x6}));
    QCOMPARE(p->refCommands()->refCommandStrip(9, 1)->getValueIni(1, 1), 11);
}

void TstElaborate::codifyPreparesTheProject()
{
    makeProject(*m_doc, {"01", "10"}, 2, 0, 0, 2);
    QProjectDoc *p = m_doc->refProjectDoc();
    QOrvandoAut aut(m_doc.get());
    QSignalSpy spy(&aut, &QOrvandoAut::signalCodifyMsg);
    QVERIFY2(aut.projectCodify(0), qPrintable(aut.lastError()));
    QVERIFY(QAutEngine::isConsistent(*p, m_machine.get()));
    QVERIFY(!p->getPlaneDisMgl().isEmpty());
    QCOMPARE(spy.first().at(0).toInt(), int(OrvAutMsg::CodifyStart));
    QCOMPARE(spy.last().at(0).toInt(), int(OrvAutMsg::CodifyDone));
    // A drawing changed since the elaboration is elaborated again.
    p->refMatrixPixel()->setPixelPaletteIndex(0, 0, 1, 0);
    QCOMPARE(stitchRows(*m_doc).value(0), QStringLiteral("0A"));
    QVERIFY(!QAutEngine::isConsistent(*p, m_machine.get()));
    QVERIFY(aut.projectCodify(0));
    QCOMPARE(stitchRows(*m_doc).value(0), QStringLiteral("AA"));
    // Free: needs free-mode data.
    QSignalSpy free(&aut, &QOrvandoAut::signalCodifyFreeMsg);
    QVERIFY(!aut.projectCodifyFree(0));
    QCOMPARE(free.last().at(0).toInt(), int(OrvAutMsg::CodifyFreeError));
    QCOMPARE(free.last().at(3).toInt(), int(OrvAutMsg::ErrFreeMode));
    p->setFreeCmdMode(true);
    QVERIFY(aut.projectCodifyFree(0));
    QCOMPARE(p->refFreeMode()->freePlaneInfo.size(), p->refMglPlane()->size());
}

void TstElaborate::codifyFailsWithoutChange()
{
    makeProject(*m_doc, {"01", "10"}, 2, 0, 0, 1);
    QProjectDoc *p = m_doc->refProjectDoc();
    const QProjectDoc before(*p);
    QOrvandoAut aut(m_doc.get());
    QSignalSpy spy(&aut, &QOrvandoAut::signalCodifyMsg);
    QVERIFY(!aut.projectCodify(0));
    QVERIFY(*p == before);
    QCOMPARE(spy.last().at(0).toInt(), int(OrvAutMsg::CodifyError));
    QCOMPARE(spy.last().at(3).toInt(), int(OrvAutMsg::ErrColorNoGuide));
}

// The command plane opens only on a project elaborated for its drawing as
// it is: never elaborated, or drawn on since, it fails with its reason and
// changes nothing.
void TstElaborate::planeCommandsNeedAnElaboration()
{
    makeProject(*m_doc, {"00", "00"}, 2, 0, 0, 1);
    QOrvandoAut aut(m_doc.get());
    QSignalSpy spy(&aut, &QOrvandoAut::signalElaboraMsg);
    const QProjectDoc before(*m_doc->refProjectDoc());
    QVERIFY(!aut.enterPlaneCommand());
    QVERIFY(!aut.applyPlaneCommands());
    QVERIFY(!aut.savePlaneCommand());
    QVERIFY(!aut.lastError().isEmpty());
    QCOMPARE(spy.size(), 3);
    for (const auto &msg : spy) {
        QCOMPARE(msg.at(0).toInt(), int(OrvAutMsg::KindError));
        QCOMPARE(msg.at(3).toInt(), int(OrvAutMsg::ErrNotElaborated));
    }
    QVERIFY(*m_doc->refProjectDoc() == before);

    QVERIFY2(aut.projectElaborate(true), qPrintable(aut.lastError()));
    QVERIFY(aut.enterPlaneCommand());
    QVERIFY(aut.closePlaneCommand());
    // A cell drawn over after the elaboration: the plane is out of date.
    m_doc->refProjectDoc()->refMatrixPixel()->setPixelPaletteIndex(0, 0, 3, eProjViewPlaneCyl);
    QVERIFY(!aut.enterPlaneCommand());
    QVERIFY(!aut.isPlaneCommandOpen());
}

// Leaving without confirming gives back the commands the plane found, also
// after an Apply.
void TstElaborate::planeCommandsLeftGiveBackTheCommands()
{
    makeProject(*m_doc, {"00", "00", "00", "00"}, 2, 1, 1, 1);
    QOrvandoAut aut(m_doc.get());
    QVERIFY2(aut.projectElaborate(true), qPrintable(aut.lastError()));
    QProjectDoc *p = m_doc->refProjectDoc();
    const QCommand found = *p->refCommands();
    QVERIFY(aut.enterPlaneCommand());
    QVERIFY(aut.isPlaneCommandOpen());
    QCommandDevice *speed = p->refCommands()->addCommandStep(0, 1);
    speed->userFlag = 1;
    speed->value = 55;
    QVERIFY2(aut.applyPlaneCommands(), qPrintable(aut.lastError()));
    QCOMPARE(p->refCommands()->refCommandStep(0, 1)->value, 55);
    QVERIFY(aut.closePlaneCommand());
    QVERIFY(!aut.isPlaneCommandOpen());
    QVERIFY(*p->refCommands() == found);
    // Closing again has nothing more to give back.
    QVERIFY(aut.closePlaneCommand());
    QVERIFY(*p->refCommands() == found);
}

// Saving confirms the plane with its automatic commands brought in line
// with the user's, an edit not yet applied included; a later close keeps it.
void TstElaborate::planeCommandsAppliedAndSaved()
{
    makeProject(*m_doc, {"00", "00", "00", "00"}, 2, 1, 1, 1);
    QOrvandoAut aut(m_doc.get());
    QVERIFY2(aut.projectElaborate(true), qPrintable(aut.lastError()));
    QProjectDoc *p = m_doc->refProjectDoc();
    QVERIFY(aut.enterPlaneCommand());
    QCommandDevice *speed = p->refCommands()->addCommandStep(0, 1);
    speed->userFlag = 1;
    speed->value = 66;
    // A stale automatic command the apply must drop.
    p->refCommands()->addCommandPoint(5, 1, 1)->userFlag = 0;
    QVERIFY2(aut.savePlaneCommand(), qPrintable(aut.lastError()));
    QVERIFY(!aut.isPlaneCommandOpen());
    QCOMPARE(p->refCommands()->refCommandStep(0, 1)->value, 66);
    QVERIFY(!p->refCommands()->hasCommandPoint(5, 1, 1));
    QCOMPARE(p->refCommands()->refCommandStep(0, 0)->value, 30);
    QVERIFY(aut.closePlaneCommand());
    QCOMPARE(p->refCommands()->refCommandStep(0, 1)->value, 66);
}

// The derivation hands the elaboration the user commands it placed (new
// size, resize) or the shifted automatic commands (ranks inserted or
// deleted): those stay where the derivation put them, the rest is rebuilt.
void TstElaborate::sizeDerivationElaborations()
{
    makeProject(*m_doc, {"00", "00", "00", "00"}, 2, 1, 1, 1);
    QProjectDoc *p = m_doc->refProjectDoc();
    QOrvandoAut aut(m_doc.get());
    QVERIFY2(aut.projectElaborate(true), qPrintable(aut.lastError()));
    const QCommand elaborated = *p->refCommands();

    // New size / resize: a user speed where the elaboration puts its own.
    QCommand user;
    QCommandDevice *speed = user.addCommandStep(0, 1);
    speed->userFlag = 1;
    speed->value = 77;
    for (const bool resize : {false, true}) {
        QVERIFY(resize ? aut.projectElaborateOnResize(&user) : aut.projectElaborateOnCreateSize(&user));
        const QCommand &c = *p->refCommands();
        QCOMPARE(c.refCommandStep(0, 1)->value, 77);
        QCOMPARE(c.refCommandStep(0, 0)->value, 30);
        QCOMPARE(c.listCommandStrip(0), elaborated.listCommandStrip(0));
        QCOMPARE(c.listCommandPoint(0), elaborated.listCommandPoint(0));
    }

    // Ranks: the automatic commands given stay as given, the strips where
    // they stood; a place the shift left empty gets its automatic point.
    QCommand shifted = QAutEngine::automaticOnly(elaborated);
    shifted.clearCommandPoint(0, 0, 2);
    QCommandDevice *moved = shifted.addCommandPoint(2, 1, 3);
    moved->value = 9;
    const QList<int> strips = p->refCommands()->listCommandStrip(0);
    QVERIFY(aut.projectElaborateOnInsDel(&shifted));
    QCommand &c = *p->refCommands();
    QCOMPARE(c.refCommandPoint(2, 1, 3)->value, 9);
    QVERIFY(c.hasCommandPoint(0, 0, 2));
    QCOMPARE(c.listCommandStrip(0), strips);
    // The stitch-motor points take the quota of the strip they fall under.
    c.refCommandStrip(strips.first())->setQuota(0, 123, 123);
    QVERIFY(aut.updateCmdMotorOnInsDel());
    QCOMPARE(c.refCommandPoint(0, 0, 0)->value, 123);
    QCOMPARE(c.refCommandPoint(0, 0, 0)->getOption(QCommandDevice::OptMotMglStep), strips.first());

    // A project the elaboration cannot serve is left as it was.
    p->refProjectGuiSetup()->clear();
    const QProjectDoc unserviceable(*p);
    QVERIFY(!aut.projectElaborateOnCreateSize(&user));
    QVERIFY(*p == unserviceable);
}

// The size derivation builds the planes, then elaborates: what changed in
// between (or nothing) is in the result, as in a fresh build of a copy.
void TstElaborate::derivationTakesChangesSincePlanesBuilt_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("nothing") << "";
    QTest::newRow("a drawing cell, in place") << "cell";
    QTest::newRow("the yarn-guide set-up") << "guides";
    QTest::newRow("a colour's module") << "module";
}

void TstElaborate::derivationTakesChangesSincePlanesBuilt()
{
    QFETCH(QString, change);
    makeProject(*m_doc, {"0120", "2100", "0012", "1200"}, 2, 1, 2, 3);
    QProjectDoc *p = m_doc->refProjectDoc();
    QOrvandoAut aut(m_doc.get());
    QVERIFY(aut.buildMglPlane(true) && aut.buildGuiPlane(true));
    if (change == QLatin1String("cell"))
        p->refMatrixPixel()->setPixelPaletteIndex(0, 3, 2, eProjViewPlaneCyl);
    else if (change == QLatin1String("guides"))
        p->refProjectGuiSetup()->addGuiSetup(1, 4);
    else if (change == QLatin1String("module"))
        p->refModuleAssociations()->setModuleAssoc(2, QStringLiteral("Rib"));
    QOrvandoDoc plainDoc(*m_doc);
    QOrvandoAut plain(&plainDoc);

    // The copy has the build from before the change too.
    QCommand user;
    user.addCommandStep(0, 1)->userFlag = 1;
    QVERIFY(aut.projectElaborateOnCreateSize(&user));
    QVERIFY(plain.projectElaborateOnCreateSize(&user));
    QVERIFY(*p == *plainDoc.refProjectDoc());
    QCOMPARE(*aut.refPlaneDrumUse(), *plain.refPlaneDrumUse());
}

// Every message number OrvAut sends has its own text in the progress dialog.
// A tall project's planes are built in blocks of rows on several threads:
// a drawing that repeats a small one must give, row for row, the small
// one's planes (built in one go) and its plane information.
void TstElaborate::tallPlanesRepeatTheSmallOnes()
{
    const QStringList pattern{"0120", "2100", "0012", "1200"};
    const int repeats = 100;
    const int feeds = 2, carico = 1, scarico = 2;
    QStringList tallRows;
    for (int i = 0; i < repeats; ++i)
        tallRows += pattern;
    QOrvandoDoc smallDoc(m_machine.get());
    makeProject(smallDoc, pattern, feeds, carico, scarico, 3);
    makeProject(*m_doc, tallRows, feeds, carico, scarico, 3);
    for (QOrvandoDoc *doc : {&smallDoc, m_doc.get()}) {
        QOrvandoAut aut(doc);
        QVERIFY2(aut.buildMglPlane(true) && aut.buildGuiPlane(true), qPrintable(aut.lastError()));
    }
    QProjectDoc *small = smallDoc.refProjectDoc();
    QProjectDoc *tall = m_doc->refProjectDoc();
    const int W = pattern[0].size();
    const int top = scarico * feeds;
    const int smallE = small->refDataEla()->planeInfo.size();
    const int tallE = tall->refDataEla()->planeInfo.size();
    QCOMPARE(tallE, smallE + (repeats - 1) * pattern.size());
    QCOMPARE(tall->refMglPlane()->size(), qsizetype(tallE) * W);
    // Rows from the top: take-down, drawing, loading.
    auto smallRow = [&](int r) {
        if (r < top + pattern.size() * repeats)
            return r < top ? r : top + (r - top) % int(pattern.size());
        return r - (repeats - 1) * int(pattern.size());
    };
    for (int r = 0; r < tallE; ++r) {
        const int s = smallRow(r);
        QVERIFY2(std::equal(tall->refMglPlane()->cbegin() + qsizetype(r) * W,
                            tall->refMglPlane()->cbegin() + qsizetype(r + 1) * W,
                            small->refMglPlane()->cbegin() + qsizetype(s) * W),
                 qPrintable(QStringLiteral("stitch row %1").arg(r)));
        QVERIFY2(std::equal(tall->refGuiMovPlane()->cbegin() + qsizetype(r) * W,
                            tall->refGuiMovPlane()->cbegin() + qsizetype(r + 1) * W,
                            small->refGuiMovPlane()->cbegin() + qsizetype(s) * W),
                 qPrintable(QStringLiteral("yarn-guide row %1").arg(r)));
        QCOMPARE(tall->refDataEla()->planeInfo.at(tallE - 1 - r), small->refDataEla()->planeInfo.at(smallE - 1 - s));
    }
}

// Colours no yarn guide serves, near the top and far below: the build names
// the one nearest the top, as a single pass from the top would.
void TstElaborate::tallPlaneFailsAtItsTopmostUnservedRow()
{
    auto failure = [this](const QList<int> &unservedRows) {
        QStringList rows(400, QStringLiteral("0000"));
        for (int r : unservedRows)
            rows[r] = QStringLiteral("0010");
        makeProject(*m_doc, rows, 2, 1, 1, 1);
        QOrvandoAut aut(m_doc.get());
        if (!aut.buildMglPlane(true) || aut.buildGuiPlane(true))
            return QString();
        return aut.lastError();
    };
    const QString both = failure({7, 350});
    QVERIFY(!both.isEmpty());
    QCOMPARE(both, failure({7}));
    QVERIFY(both != failure({350}));
}

void TstElaborate::progressDialogKnowsEveryCode()
{
    const QList<int> codes = {
        OrvAutMsg::ElaStart, OrvAutMsg::ElaMglPlane, OrvAutMsg::ElaGuiPlane, OrvAutMsg::ElaCommands,
        OrvAutMsg::ElaDone, OrvAutMsg::ElaModuleRules, OrvAutMsg::ElaVellKnit, OrvAutMsg::ElaVellAli,
        OrvAutMsg::CodPrepStart, OrvAutMsg::CodPrepDone, OrvAutMsg::ElaFreeMode, OrvAutMsg::ElaFreeCommands,
        OrvAutMsg::ErrNoProject, OrvAutMsg::ErrNoCatalogue, OrvAutMsg::ErrColorNoGuide, OrvAutMsg::ErrFeedsDivide,
        OrvAutMsg::ErrNotAvailable, OrvAutMsg::ErrDrawingSize, OrvAutMsg::ErrNoMachine, OrvAutMsg::ErrColorNoModule,
        OrvAutMsg::ErrNoFeeder, OrvAutMsg::ErrNotElaborated, OrvAutMsg::ErrInconsistent, OrvAutMsg::ErrFreeMode};
    QSet<QString> texts;
    for (int code : codes) {
        const QString text = QDlgProgressBarInfo::messageText(code);
        QVERIFY2(text != QDlgProgressBarInfo::messageText(9999).replace(QStringLiteral("9999"), QString::number(code)),
                 qPrintable(QString::number(code)));
        texts.insert(text);
    }
    QCOMPARE(texts.size(), codes.size());
}

QTEST_GUILESS_MAIN(TstElaborate)
// Plane cells made of runs and breaks where the scan passes over runs: at a
// block's start and end, in the plane's short tail, 0 and 255. The colours
// are looked for in pieces over threads: a colour of one cell anywhere
// (first, last, inside a run, on a piece's edge) is found all the same, and
// nothing else.
void TstElaborate::cylinderColoursOfEveryCell_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<qsizetype>("odd"); // where one cell of colour 7 goes, -1 none
    for (int width : {1, 31, 32, 33, 1152}) {
        const QByteArray w = QByteArray::number(width);
        QTest::newRow("one index, " + w) << width << 9 << QStringLiteral("one") << qsizetype(-1);
        QTest::newRow("a break at a block's edges, " + w) << width << 9 << QStringLiteral("edges") << qsizetype(-1);
        QTest::newRow("a last cell alone, " + w) << width << 9 << QStringLiteral("last") << qsizetype(-1);
        QTest::newRow("alternating, " + w) << width << 9 << QStringLiteral("alternate") << qsizetype(-1);
        QTest::newRow("0 and 255, " + w) << width << 9 << QStringLiteral("extremes") << qsizetype(-1);
    }
    QTest::newRow("a plane of one cell") << 1 << 1 << QStringLiteral("last") << qsizetype(-1);
    // Planes large enough to be scanned in pieces over the thread pool.
    for (const char *pattern : {"one", "edges", "last", "alternate", "extremes"})
        QTest::addRow("large, %s", pattern) << 1152 << 2000 << QString::fromLatin1(pattern) << qsizetype(-1);
    QTest::newRow("empty drawing") << 0 << 0 << "plain" << qsizetype(-1);
    QTest::newRow("small, one colour") << 24 << 16 << "plain" << qsizetype(-1);
    QTest::newRow("small, odd cell last") << 24 << 16 << "plain" << qsizetype(24 * 16 - 1);
    QTest::newRow("large, odd cell first") << 1344 << 2000 << "plain" << qsizetype(0);
    QTest::newRow("large, odd cell last") << 1344 << 2000 << "plain" << qsizetype(1344 * 2000 - 1);
    QTest::newRow("large, odd cell inside a run") << 1344 << 2000 << "plain" << qsizetype(1344 * 1000 + 17);
    QTest::newRow("large, odd cell before a piece's edge") << 1344 << 2000 << "plain" << qsizetype(65536 * 9 - 1);
    QTest::newRow("large, odd cell on a piece's edge") << 1344 << 2000 << "plain" << qsizetype(65536 * 9);
    QTest::newRow("large, odd width, stripes") << 1001 << 1500 << "stripes" << qsizetype(-1);
    QTest::newRow("large, every byte") << 1152 << 1000 << "random" << qsizetype(-1);
}

void TstElaborate::cylinderColoursOfEveryCell()
{
    QFETCH(int, width);
    QFETCH(int, rows);
    QFETCH(QString, pattern);
    QFETCH(qsizetype, odd);
    QProjectDoc p;
    // A new document has no drawing yet: the empty case is that one.
    if (width > 0)
        QVERIFY(p.resizeMatrixPixel(width, rows));
    const bool plain = pattern == QLatin1String("plain");
    QByteArray cells(qsizetype(width) * rows, char(plain ? 3 : 5));
    quint32 seed = 99;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (pattern == QLatin1String("stripes"))
            cells[i] = char(i % width < 40 ? 1 : i % width < 900 ? 2 : 200);
        else if (pattern == QLatin1String("random"))
            cells[i] = char((seed = seed * 1103515245u + 12345u) >> 24);
        if (pattern == QLatin1String("edges") && (i % 32 == 0 || i % 32 == 31))
            cells[i] = char(9 + i % 3);
        else if (pattern == QLatin1String("last") && i == cells.size() - 1)
            cells[i] = char(200);
        else if (pattern == QLatin1String("alternate"))
            cells[i] = char(i % 2 ? 3 : 4);
        else if (pattern == QLatin1String("extremes"))
            cells[i] = char((i / 40) % 2 ? 255 : 0);
    }
    if (odd >= 0)
        cells[odd] = char(7);
    if (width > 0)
        QVERIFY(p.refMatrixPixel()->setPlaneData(eProjViewPlaneCyl, cells));
    QCOMPARE(p.refMatrixPixel()->planeData(eProjViewPlaneCyl).size(), cells.size());
    std::array<bool, 256> used{};
    for (char c : cells)
        used[uchar(c)] = true;
    QList<int> want;
    for (int i = 0; i < 256; ++i)
        if (used[i])
            want << i;
    QCOMPARE(QAutEngine::cylinderColors(p), want);
}

// The colours come from the plane as it is now: an edit in place, a plane
// set anew, another project sharing the old plane each get their own.
void TstElaborate::cylinderColoursFollowEdits()
{
    QProjectDoc p;
    QVERIFY(p.resizeMatrixPixel(64, 40));
    p.refMatrixPixel()->fillPlane(0, 2);
    QCOMPARE(QAutEngine::cylinderColors(p), QList<int>{2});
    const QProjectDoc copy(p);
    QCOMPARE(QAutEngine::cylinderColors(copy), QList<int>{2});
    p.refMatrixPixel()->setPixelPaletteIndex(39, 63, 7, 0);
    QCOMPARE(QAutEngine::cylinderColors(p), (QList<int>{2, 7}));
    p.refMatrixPixel()->setPixelPaletteIndex(0, 0, 4, 0);
    QCOMPARE(QAutEngine::cylinderColors(p), (QList<int>{2, 4, 7}));
    QCOMPARE(QAutEngine::cylinderColors(copy), QList<int>{2});
    QByteArray other(64 * 40, char(1));
    QVERIFY(p.refMatrixPixel()->setPlaneData(0, other));
    QCOMPARE(QAutEngine::cylinderColors(p), QList<int>{1});
    other[5] = char(3);
    QCOMPARE(QAutEngine::cylinderColors(p), QList<int>{1});
    QVERIFY(p.refMatrixPixel()->setPlaneData(0, other));
    QCOMPARE(QAutEngine::cylinderColors(p), (QList<int>{1, 3}));
    QProjectDoc empty;
    QVERIFY(QAutEngine::cylinderColors(empty).isEmpty());
}

void TstElaborate::planeInformationMadeOnceMatches_data()
{
    QTest::addColumn<QStringList>("drawing");
    QTest::addColumn<QString>("before"); // the planes the project holds before the builds
    QTest::newRow("no planes before") << QStringList{"0120", "2100", "0012", "1200"} << QString();
    QTest::newRow("planes of another drawing")
        << QStringList{"0120", "2100", "0012", "1200"} << QStringLiteral("other");
    QTest::newRow("stale plane information") << QStringList{"01", "21", "00", "12"} << QStringLiteral("stale");
    // Rows that repeat the row above or the one a step above are made as
    // copies of those.
    QTest::newRow("rows repeated")
        << QStringList{"0120", "2100", "0120", "2100", "0012", "0012", "1200", "1200"} << QString();
}

// The stitch plane built without the plane information, the yarn-guide
// plane next: the same project as both builds making it.
void TstElaborate::planeInformationMadeOnceMatches()
{
    QFETCH(QStringList, drawing);
    QFETCH(QString, before);
    makeProject(*m_doc, drawing, 2, 1, 2, 3);
    QProjectDoc *p = m_doc->refProjectDoc();
    if (!before.isEmpty()) {
        QOrvandoAut first(m_doc.get());
        QVERIFY(first.buildMglPlane(true) && first.buildGuiPlane(true));
        if (before == QLatin1String("other"))
            p->refMatrixPixel()->setPixelPaletteIndex(1, 1, 0, eProjViewPlaneCyl);
        else
            p->refDataEla()->planeInfo.fill(0xabcdu);
    }
    QOrvandoDoc plainDoc(*m_doc);
    QOrvandoAut plain(&plainDoc);
    QOrvandoAut once(m_doc.get());
    QVERIFY(plain.buildMglPlane(true) && plain.buildGuiPlane(true));
    QVERIFY(once.buildMglPlane(true, false) && once.buildGuiPlane(true));
    QVERIFY(!p->refDataEla()->planeInfo.isEmpty());
    QCOMPARE(p->refDataEla()->planeInfo, plainDoc.refProjectDoc()->refDataEla()->planeInfo);
    QVERIFY(*p == *plainDoc.refProjectDoc());
    // The yarn-guide build makes the information in its own pass: what the
    // information's own build makes of the same planes.
    QProjectDoc again(*p);
    again.refDataEla()->planeInfo.fill(0xabcdu);
    QVERIFY(QAutEngine::buildPlaneInfo(again, nullptr));
    QCOMPARE(again.refDataEla()->planeInfo, p->refDataEla()->planeInfo);
}

#include "tst_elaborate.moc"
