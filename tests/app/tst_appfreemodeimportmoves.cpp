// Free-command files imported through the main window, then commands moved
// or laid around the imported steps, the import undone, applied, confirmed,
// saved and read back: a command moved into the imported steps since stays
// where it was moved, on the drawing and in the file; a yarn guide laid since
// with the clamp set-up the import brought keeps it, so that deleting or
// moving the guide takes its clamps with it.

#include "freemodewindowfixture.h"

#include "support/commandlinks.h"
#include "support/eventloop.h"

#include "drawingview/qprojectview.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qcommand.h"
#include "qdlgcmddevice.h"
#include "qdlgcmddevicemppfree.h"
#include "qdlgcmdfreeguiinsert.h"
#include "qfreemodedoc.h"
#include "qorvandodoc.h"
#include "qorvandomainwindow.h"
#include "qorvdocfile.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectguisetup.h"

#include <QAction>
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int kMotor = 0;
constexpr int kGuide = 2;
constexpr int kClamp = 3;

QSet<QRgb> coloursOf(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

} // namespace

class TstAppFreeModeImportMoves : public QObject, protected FreeModeWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpOnce(); }
    void init() { setUp(); }
    void cleanup();
    void commandMovedIntoTheImportStays_data();
    void commandMovedIntoTheImportStays();
    void guideLaidSinceKeepsItsClamps_data();
    void guideLaidSinceKeepsItsClamps();
    void importedClampMovedOffTheLines();

private:
    // The cell of the command at `at` as the drawing shows it, centred.
    QImage cellShot(QProjectChildWindow *w, QPoint at) const;
};

void TstAppFreeModeImportMoves::cleanup()
{
    QDlgCmdDevice::setTestHook({});
    QDlgCmdDeviceMppFree::setTestHook({});
    QDlgCmdFreeGuiInsert::setTestHook({});
    tearDown();
}

QImage TstAppFreeModeImportMoves::cellShot(QProjectChildWindow *w, QPoint at) const
{
    QProjectView *v = w->projectView();
    testsupport::settle();
    const int z = v->zoom();
    const QPoint cell = v->cellOfCommand(at);
    v->horizontalScrollBar()->setValue(cell.x() * z - v->viewport()->width() / 2);
    v->verticalScrollBar()->setValue(cell.y() * z - v->viewport()->height() / 2);
    testsupport::settle();
    const QPoint corner(cell.x() * z - v->horizontalScrollBar()->value(), cell.y() * z - v->verticalScrollBar()->value());
    return v->viewport()->grab(QRect(corner, QSize(z, z))).toImage();
}

void TstAppFreeModeImportMoves::commandMovedIntoTheImportStays_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("laid"); // laid by the user first, else the elaboration's
    QTest::newRow("a stitch-motor point laid") << kMotor << true;
    QTest::newRow("a clamp point laid") << kClamp << true;
    QTest::newRow("a generated stitch-motor point") << kMotor << false;
}

// A command on step 23, steps 7 and 8 imported into 21 and 22, the command
// moved by two turns of the cylinder into step 21, the import undone: the
// command stays where it was moved, on the drawing and in the file read
// back, and nothing comes back where it stood (a generated one is not built
// there again: the user moved it).
void TstAppFreeModeImportMoves::commandMovedIntoTheImportStays()
{
    QFETCH(int, type);
    QFETCH(bool, laid);
    QProjectChildWindow *w = openInFreeMode();
    QVERIFY(w);
    QProjectDoc *work = w->workProjectDoc();
    const int f = work->projectFeeds();
    const int needles = work->projectNeedles();
    const QPoint from(laid ? 30 : 0, 22 * f);
    // Two turns of the cylinder down (the generated one three needles on
    // too, off the imported point at needle 0).
    const QPoint to(laid ? 30 : 3, 20 * f);
    auto edit = [needles, from, to](QDlgCmdDevice &d) {
        if (d.isMoveMode())
            d.setOffset(-2 * needles + to.x() - from.x());
        return 1;
    };
    QDlgCmdDevice::setTestHook(edit);
    QDlgCmdDeviceMppFree::setTestHook([edit](QDlgCmdDeviceMppFree &d) { return edit(d); });
    if (laid) {
        QVERIFY(!work->refCommands()->hasCommandPoint(type, from.x(), from.y()));
        QVERIFY(commandMenu(w, type, from.x(), from.y(), QStringLiteral("&Inserisci")));
        QVERIFY(applyAndConfirm(w));
    }
    const QCommandDevice *command = work->refCommands()->refCommandPoint(type, from);
    QVERIFY(command);
    QCOMPARE(command->userFlag, laid ? 2 : 0);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(exportAndImport(dir.path(), 7, 2, 21));
    QVERIFY(applyAndConfirm(w));
    QVERIFY(!work->refCommands()->hasCommandPoint(type, to.x(), to.y()));
    // The colours its mark brings to the cell it is moved to.
    const QSet<QRgb> empty = coloursOf(cellShot(w, to));
    QVERIFY(commandMenu(w, type, from.x(), from.y(), QStringLiteral("&Sposta")));
    QVERIFY(work->refCommands()->hasCommandPoint(type, to.x(), to.y()));
    QVERIFY(!work->refCommands()->hasCommandPoint(type, from.x(), from.y()));
    QVERIFY(applyAndConfirm(w));
    const QSet<QRgb> mark = coloursOf(cellShot(w, to)) - empty;
    QVERIFY(!mark.isEmpty());

    QAction *undo = act(QStringLiteral("Undo Importa comandi liberi"));
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QVERIFY(applyAndConfirm(w));
    QVERIFY(work->refCommands()->hasCommandPoint(type, to.x(), to.y()));
    QVERIFY(!work->refCommands()->hasCommandPoint(type, from.x(), from.y()));
    // The undo gives the drawing under it back: the mark's colours stay.
    const QSet<QRgb> after = coloursOf(cellShot(w, to));
    QVERIFY((after & mark) == mark);
    act(QStringLiteral("Salva"))->trigger();
    QVERIFY(!w->isModified());

    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, reread));
    const QCommand &saved = reread.refFreeMode()->freeCommands;
    QVERIFY(saved.hasCommandPoint(type, to.x(), to.y()));
    QCOMPARE(saved.refCommandPoint(type, to)->userFlag, 2);
    QVERIFY(!saved.hasCommandPoint(type, from.x(), from.y()));
    QCOMPARE(reread.refFreeMode()->movedGenerated.hasCommandPoint(type, from.x(), from.y()), !laid);
}

void TstAppFreeModeImportMoves::guideLaidSinceKeepsItsClamps_data()
{
    QTest::addColumn<bool>("moved"); // the guide laid since is moved after the undo, else deleted
    QTest::newRow("the guide deleted") << false;
    QTest::newRow("the guide moved") << true;
}

// A file of two steps whose yarn guide with clamps has a number the
// project's set-up has no entry for (a file of another project), imported
// into steps 21 and 22: the import adds the entry. A guide of that number
// laid since on another step takes its clamps from it. The import undone,
// the guide deleted or moved: its clamps go with it; no clamp of the file
// read back names an empty place.
void TstAppFreeModeImportMoves::guideLaidSinceKeepsItsClamps()
{
    QFETCH(bool, moved);
    QProjectChildWindow *w = openInFreeMode();
    QVERIFY(w);
    QProjectDoc *work = w->workProjectDoc();
    const int f = work->projectFeeds();
    QProjectGuiSetup *H = work->refProjectGuiSetup();

    // Two steps holding a guide with both its clamps, away from the steps
    // the test uses (21 and 22 imported into, 27 and 29 laid on).
    const QProjectFreeMode *P = w->projectDoc()->refFreeMode();
    int first = -1;
    for (const QCommand::LineNeedle &at : P->freeCommands.listCommandPoint(kGuide)) {
        const QCommandDevice *g = P->freeCommands.refCommandPoint(kGuide, at.second, at.first);
        const int step = at.first / f;
        auto inside = [&](int line) { return line >= step * f && line < (step + 2) * f; };
        if (P->guiSetup.hasGuiPinza(g->feed, g->number) && g->hasPointPinzaAp() && g->hasPointPinzaCh()
            && inside(g->getLinePzAp()) && inside(g->getLinePzCh()) && step >= 2 && step + 2 <= 18) {
            first = step + 1;
            break;
        }
    }
    QVERIFY2(first > 0, "the demo has a guide with its clamps on steps 3 to 19");

    // The file, its guide given a number the project does not know.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = exportSteps(dir.path(), first, 2);
    QVERIFY(!file.isEmpty());
    QFreeModeDoc doc;
    QVERIFY(QOrvDocFile::loadFreeMode(file, doc));
    QCommand *S = doc.refCommands();
    QProjectGuiSetup *G = doc.refProjectGuiSetup();
    QCommandDevice *guide = nullptr;
    for (const QCommand::LineNeedle &at : S->listCommandPoint(kGuide)) {
        QCommandDevice *g = S->refCommandPoint(kGuide, at.second, at.first);
        if (G->hasGuiPinza(g->feed, g->number) && g->hasPointPinzaAp() && g->hasPointPinzaCh()
            && S->hasCommandPoint(kClamp, g->getAgoPzAp(), g->getLinePzAp())
            && S->hasCommandPoint(kClamp, g->getAgoPzCh(), g->getLinePzCh())) {
            guide = g;
            break;
        }
    }
    QVERIFY(guide);
    const int feed = guide->feed;
    int number = 1;
    while (H->hasGuiSetup(feed, number) || G->hasGuiSetup(feed, number))
        ++number;
    int clamp = 1;
    while (H->listCadPinze(feed).contains(clamp) || G->listCadPinze(feed).contains(clamp))
        ++clamp;
    guide->number = guide->numberCopy = number;
    for (QPoint at : {QPoint(guide->getAgoPzAp(), guide->getLinePzAp()),
                      QPoint(guide->getAgoPzCh(), guide->getLinePzCh())}) {
        QCommandDevice *k = S->refCommandPoint(kClamp, at);
        k->number = clamp;
        k->linkedGuide = k->masterNumber = number;
    }
    G->addGuiPinza(feed, number, clamp);
    doc.compileHeader();
    QVERIFY(QOrvDocFile::saveFreeMode(file, doc, false));

    QVERIFY(importSteps(dir.path(), file, 21, 2));
    QCOMPARE(H->getGuiPinza(feed, number), clamp);
    QVERIFY(applyAndConfirm(w));

    // A place of the feed on a step without a guide there.
    auto freePlace = [work, f, feed](int step) {
        QPoint at(40, step * f + feed - 1);
        while (work->refCommands()->hasCommandPoint(kGuide, at.x(), at.y()))
            at.rx()++;
        return at;
    };
    // The guide laid on its feed, on step 27.
    const QPoint laid = freePlace(26);
    QDlgCmdFreeGuiInsert::setTestHook([number](QDlgCmdFreeGuiInsert &d) {
        d.setCmdInfo(number, 1, 0, 0, 0, 0);
        return int(QDlgCmdFreeGuiInsert::eResultInsert);
    });
    QVERIFY(commandMenu(w, kGuide, laid.x(), laid.y(), QStringLiteral("&Inserisci")));
    const QCommandDevice *placed = work->refCommands()->refCommandPoint(kGuide, laid);
    QVERIFY(placed && placed->hasPointPinzaAp() && placed->hasPointPinzaCh());
    const QPoint open(placed->getAgoPzAp(), placed->getLinePzAp());
    const QPoint close(placed->getAgoPzCh(), placed->getLinePzCh());
    QVERIFY(applyAndConfirm(w));

    act(QStringLiteral("Undo Importa comandi liberi"))->trigger();
    QVERIFY(applyAndConfirm(w));
    QCOMPARE(H->getGuiPinza(feed, number), clamp);
    if (moved) {
        // Brought to step 29 of its feed.
        const QPoint to = freePlace(28);
        QDlgCmdFreeGuiInsert::setTestHook([number](QDlgCmdFreeGuiInsert &d) {
            return d.selectGuide(QDlgCmdFreeGuiInsert::eResultBringBefore, number)
                       ? int(QDlgCmdFreeGuiInsert::eResultBringBefore)
                       : 0;
        });
        QVERIFY(commandMenu(w, kGuide, to.x(), to.y(), QStringLiteral("&Inserisci")));
        QVERIFY(work->refCommands()->hasCommandPoint(kGuide, to.x(), to.y()));
    } else {
        QVERIFY(commandMenu(w, kGuide, laid.x(), laid.y(), QStringLiteral("&Elimina")));
    }
    QVERIFY(!work->refCommands()->hasCommandPoint(kGuide, laid.x(), laid.y()));
    QVERIFY(applyAndConfirm(w));
    act(QStringLiteral("Salva"))->trigger();
    QVERIFY(!w->isModified());

    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, reread));
    const QCommand &saved = reread.refFreeMode()->freeCommands;
    QVERIFY(!saved.hasCommandPoint(kClamp, open.x(), open.y()));
    QVERIFY(!saved.hasCommandPoint(kClamp, close.x(), close.y()));
    const QStringList bad = testsupport::badLinks(saved, true);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
}

// Two steps holding a guide with its clamps imported over themselves, the
// imported closing clamp moved by whole turns onto the step after them,
// the import undone: the guide comes back as it was with its own clamps,
// the clamp moved stays where the user put it and names the guide no more,
// and the undo says so. Apply and OK take it, and the file read back has
// no link that does not hold.
void TstAppFreeModeImportMoves::importedClampMovedOffTheLines()
{
    QProjectChildWindow *w = openInFreeMode();
    QVERIFY(w);
    QProjectDoc *work = w->workProjectDoc();
    const int f = work->projectFeeds();
    const int needles = work->projectNeedles();
    const QCommand *D = work->refCommands();
    // A guide with both clamps in its step or the next, the place whole
    // turns above its closing clamp, on the step after those two, free.
    const QProjectFreeMode *P = w->projectDoc()->refFreeMode();
    QPoint guide(-1, -1);
    int first = -1; // from 0
    for (const QCommand::LineNeedle &at : P->freeCommands.listCommandPoint(kGuide)) {
        const QCommandDevice *g = P->freeCommands.refCommandPoint(kGuide, at.second, at.first);
        const int step = at.first / f;
        auto inside = [&](int line) { return line >= step * f && line < (step + 2) * f; };
        if (P->guiSetup.hasGuiPinza(g->feed, g->number) && g->hasPointPinzaAp() && g->hasPointPinzaCh()
            && inside(g->getLinePzAp()) && inside(g->getLinePzCh()) && step >= 2 && step + 3 < work->projectElaSteps()
            && D->hasCommandPoint(kClamp, g->getAgoPzCh(), g->getLinePzCh())
            && !D->hasCommandPoint(kClamp, g->getAgoPzCh(), g->getLinePzCh() % f + (step + 2) * f)) {
            guide = QPoint(at.second, at.first);
            first = step;
            break;
        }
    }
    QVERIFY2(first >= 0, "the demo has such a guide");
    const QCommandDevice g0 = *D->refCommandPoint(kGuide, guide);
    const QPoint close(g0.getAgoPzCh(), g0.getLinePzCh());
    const QPoint open(g0.getAgoPzAp(), g0.getLinePzAp());
    const QPoint to(close.x(), close.y() % f + (first + 2) * f);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(exportAndImport(dir.path(), first + 1, 2, first + 1));
    QVERIFY(applyAndConfirm(w));
    const QCommandDevice *imported = D->refCommandPoint(kClamp, close);
    QVERIFY(imported);
    QCOMPARE(imported->getOption(QCommandDevice::OptImported), 1);
    QCOMPARE(QPoint(imported->masterNeedle, imported->masterLine), guide);
    const int turns = (to.y() - close.y()) / f;
    QDlgCmdDevice::setTestHook([turns, needles](QDlgCmdDevice &d) {
        if (d.isMoveMode())
            d.setOffset(turns * needles);
        return 1;
    });
    // A guide's clamp has no menu on the drawing: moved through the
    // free-mode edit of the project window.
    QCmdChangePointList removed;
    QCOMPARE(w->moveCommandPointFreeMode(kClamp, close, removed).size(), 1);
    QVERIFY(D->hasCommandPoint(kClamp, to.x(), to.y()));
    QCOMPARE(QPoint(D->refCommandPoint(kGuide, guide)->getAgoPzCh(), D->refCommandPoint(kGuide, guide)->getLinePzCh()),
             to);

    m_advisors.clear();
    act(QStringLiteral("Undo Importa comandi liberi"))->trigger();
    QVERIFY(!w->canUndoFreeCmdImport());
    QStringList said;
    for (const QOrvandoAdvisorRequest &r : std::as_const(m_advisors))
        if (r.advisor == QLatin1String("execWarningOk"))
            said << r.message;
    const QString cleared = QStringLiteral("Il comando punto 3 (ago %1, rango %2) non nomina più come %3 l'ago %4, "
                                           "rango %5: il comando lì non lo nomina.");
    for (const char *field : {"guidafilo master", "collegamento"})
        QVERIFY2(said.join(QLatin1Char('\n'))
                     .contains(cleared.arg(to.x() + 1)
                                   .arg(to.y() + 1)
                                   .arg(QLatin1String(field))
                                   .arg(guide.x() + 1)
                                   .arg(guide.y() + 1)),
                 qPrintable(said.join(QLatin1Char('\n'))));
    QVERIFY(applyAndConfirm(w));
    act(QStringLiteral("Salva"))->trigger();
    QVERIFY(!w->isModified());

    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, reread));
    const QCommand &saved = reread.refFreeMode()->freeCommands;
    const QCommandDevice *g = saved.refCommandPoint(kGuide, guide);
    QVERIFY(g);
    QCOMPARE(QPoint(g->getAgoPzAp(), g->getLinePzAp()), open);
    QCOMPARE(QPoint(g->getAgoPzCh(), g->getLinePzCh()), close);
    for (const QPoint &at : {open, close}) {
        const QCommandDevice *k = saved.refCommandPoint(kClamp, at);
        QVERIFY(k);
        QCOMPARE(QPoint(k->masterNeedle, k->masterLine), guide);
    }
    const QCommandDevice *left = saved.refCommandPoint(kClamp, to);
    QVERIFY(left);
    QCOMPARE(QPoint(left->masterNeedle, left->masterLine), QPoint(-1, -1));
    QCOMPARE(QPoint(left->linkNeedle, left->linkLine), QPoint(-1, -1));
    const QStringList bad = testsupport::badLinks(saved, true);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstAppFreeModeImportMoves)
#include "tst_appfreemodeimportmoves.moc"
