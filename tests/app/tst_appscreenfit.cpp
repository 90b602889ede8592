// The main window and the dialogs it opens on the screens users have: on a
// 1366 x 768 laptop everything fits and every button is whole where a click
// finds it; where a screen has room the docks keep their sizes and places;
// the help buttons and warnings of the import dialog, the article-build
// dock and the machine-commands dock read whole in every language, and so
// do the dialogs, also those that open only inside others (the import's
// steps, the module dialogs) or from a command cell of free-command mode;
// a button without an icon is no wider than its form has it while its text
// fits.

#include "support/demowindow.h"
#include "support/eventloop.h"
#include "support/onscreen.h"
#include "support/scopedlanguage.h"
#include "support/virtualscreens.h"

#include "app/qorvandomainwindow.h"
#include "core/qorvandomdiarea.h"
#include "auxplanes/qschemeview.h"
#include "auxplanes/qscsview.h"
#include "auxplanes/qskelview.h"
#include "commands/qcommandpanel.h"
#include "commands/qcommandview.h"
#include "commands/qdockcommand.h"
#include "drawingview/qprojectview.h"
#include "graphictools/qdockgrhtools.h"
#include "graphictools/qdockinfogui.h"
#include "graphictools/qdockinfomgl.h"
#include "graphictools/qdockinfosim.h"
#include "graphictools/qdlgchangedocsize.h"
#include "graphictools/qdlggrhoptchangedim.h"
#include "import/qdlgimport.h"
#include "import/qdlgimportcolorsremap.h"
#include "import/qdlgimportoption.h"
#include "import/qdlgimportpreview.h"
#include "import/qdlgimportselarea.h"
#include "import/qdlgimportselcolor.h"
#include "projectsetup/qdlgnewproject.h"
#include "projectsetup/qdlgprojectbrowserconc.h"
#include "projectwindow/qchildtitle.h"
#include "projectwindow/qdockbuildart.h"
#include "projectwindow/qdockoverview.h"
#include "projectwindow/qmovecolumns.h"
#include "projectwindow/qprojectchildwindow.h"

#include "core/qorvandoprompt.h"

#include "qcommand.h"
#include "qdlgassociamgl.h"
#include "qdlgfreecolor.h"
#include "qdlgfreemodedocexport.h"
#include "qdlgguiassoc.h"
#include "qdlgmglscarico.h"
#include "qdlgmodrangegui.h"
#include "qdlgmodulebrowser.h"
#include "qdlgmodulemanage.h"
#include "qdlgmodulemglmanage.h"
#include "qdlgnewname.h"
#include "qdlgopzionimod.h"
#include "qdlgopzionipat.h"
#include "qdlgprojectbrowser.h"
#include "qdlgscsimport.h"
#include "qdlgsetupacc.h"
#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qmodulemanage.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qorvextmodal.h"
#include "qprojectdoc.h"
#include "qwgtcolorass.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QGroupBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <memory>
#include <vector>

using testsupport::DemoWindow;
using testsupport::VirtualScreens;

namespace {

enum State { eNoProject, eProject, eStitchLegend, eGuideLegend, eArticleBuild, eFreeMode };

const struct {
    const char *name;
    State state;
} kStates[] = {
    {"no project", eNoProject},          {"project with navigator", eProject},
    {"stitch legend", eStitchLegend},    {"yarn-guide legend", eGuideLegend},
    {"article build", eArticleBuild},    {"free-command mode", eFreeMode},
};

// A button of a dialog pressed as a user presses it; the dialog's result.
int press(QDialog &dialog, const char *button)
{
    if (auto *b = dialog.findChild<QAbstractButton *>(QString::fromLatin1(button)))
        b->click();
    return dialog.result();
}

// Whether w lies in the view of a scroll area inside `outer` (its place there
// moves with the scrolling).
bool insideScrollView(QWidget *w, QWidget *outer)
{
    for (QWidget *p = w->parentWidget(); p && p != outer; p = p->parentWidget())
        if (qobject_cast<QAbstractScrollArea *>(p))
            return true;
    return false;
}

} // namespace

class TstAppScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void cleanup();

    void windowFitsTheLaptop_data();
    void windowFitsTheLaptop();
    void docksKeepTheirSizesWithRoom_data();
    void docksKeepTheirSizesWithRoom();
    void textsWholeInEveryLanguage_data();
    void textsWholeInEveryLanguage();
    void dialogsFitTheScreen_data();
    void dialogsFitTheScreen();
    void buttonsWithoutIconKeepTheFormWidth();

private:
    QOrvandoMainWindow *main() const { return m_demo.window(); }
    QProjectChildWindow *active() const { return m_demo.active(); }
    // The main window's command of that source text, in the language the
    // window was built in.
    QAction *action(const char *source) const
    {
        if (QAction *a = main()->actionByText(QString::fromUtf8(source)))
            return a;
        return main()->actionByText(QCoreApplication::translate("QOrvandoMainWindow", source));
    }
    bool enter(State state);
    // As the demo window answers an advisor (recording it); and its hook
    // set again after a test set its own.
    int answer(const QOrvandoAdvisorRequest &r);
    void restoreAnswers();
    // Every button of the window that a user should find: the status bar,
    // the plane buttons, the buttons of every dock shown (those inside a
    // scroll area's view are reached by scrolling it).
    QList<QWidget *> wantedWhole() const;
    // The dialogs that open only inside other dialogs or from a cell,
    // reached as a user reaches them; each is given to `look`.
    using Look = std::function<void(QDialog *)>;
    void reachImportSteps(const Look &look);
    void reachModuleDialogs(const Look &look);
    void reachCommandCellDialogs(const Look &look);

    DemoWindow m_demo;
};

void TstAppScreenFit::initTestCase()
{
    QVERIFY2(VirtualScreens::screen(QStringLiteral("laptop")), "the offscreen platform took no screens");
    QVERIFY(m_demo.start());
    // Unlocking free-command mode asks first; leaving it asks whether to
    // keep and save (nothing was changed).
    for (int caseNo : {0, 2, 3, 4, 5})
        m_demo.answers.insert(QStringLiteral("execFreeCmdModeAdvisor:%1").arg(caseNo), QMessageBox::Yes);
}

int TstAppScreenFit::answer(const QOrvandoAdvisorRequest &r)
{
    m_demo.advisors << (r.advisor + QLatin1Char(':') + r.message + r.texts.join(QLatin1Char('|')));
    return m_demo.answers.value(r.advisor + QLatin1Char(':') + QString::number(r.caseNo), int(r.defaultButton));
}

void TstAppScreenFit::restoreAnswers()
{
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) { return answer(r); });
}

void TstAppScreenFit::cleanupTestCase()
{
    m_demo.stop();
}

bool TstAppScreenFit::enter(State state)
{
    if (state == eNoProject) {
        if (active()) {
            active()->setModified(false, 0);
            main()->closeProject();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return !active();
    }
    if (!m_demo.open()) {
        qWarning("the demo project does not open");
        return false;
    }
    QProjectChildWindow *w = active();
    switch (state) {
    case eProject:
        if (!main()->dockOverView()->isVisible())
            action("Vista Globale")->trigger();
        return main()->dockOverView()->isVisible() && main()->dockGrhTools()->isVisible();
    case eStitchLegend:
        w->titleStrip()->planeButton(5)->click();
        return main()->dockInfoMgl()->isVisible();
    case eGuideLegend:
        w->titleStrip()->planeButton(6)->click();
        return main()->dockInfoGui()->isVisible();
    case eArticleBuild:
        QMetaObject::invokeMethod(main(), "slotOpenBuildArt", Qt::DirectConnection);
        return w->isBuildArtOpen() && w->dockBuildArt()->isVisible();
    case eFreeMode:
        if (w->isFreeModeLocked())
            action("Modalità Comandi Liberi bloccati")->trigger();
        action("Passa in Modalità Comandi &Liberi")->trigger();
        return w->projectDoc()->isFreeCmdMode() && w->dockCommand()->isVisible();
    case eNoProject:
        break;
    }
    return false;
}

QList<QWidget *> TstAppScreenFit::wantedWhole() const
{
    QList<QWidget *> wanted{main()->statusBar()};
    if (QProjectChildWindow *w = active()) {
        for (int plane = 0; plane < 7; ++plane)
            wanted << w->titleStrip()->planeButton(plane);
        // The drawing's status line (the window's tab) and the columns at
        // the window's right edge, which go first when it is too wide.
        wanted << main()->mdiArea()->findChild<QTabBar *>();
        for (QWidget *column : {static_cast<QWidget *>(w->schemeView()), static_cast<QWidget *>(w->skelView()),
                                static_cast<QWidget *>(w->scsView()), static_cast<QWidget *>(w->moveColumns())})
            if (column->isVisible())
                wanted << column;
    }
    for (QDockWidget *dock : main()->findChildren<QDockWidget *>()) {
        if (!dock->isVisible())
            continue;
        for (QAbstractButton *b : dock->findChildren<QAbstractButton *>())
            if (b->isVisible() && !insideScrollView(b, dock))
                wanted << b;
        for (QAbstractScrollArea *area : dock->findChildren<QAbstractScrollArea *>())
            if (area->isVisible() && !insideScrollView(area, dock))
                wanted << area;
    }
    return wanted;
}

void TstAppScreenFit::cleanup()
{
    QProjectChildWindow *w = active();
    if (w && w->projectDoc()->isFreeCmdMode()) {
        w->setModified(false, 0);
        action("Passa in Modalità &Automatica")->trigger();
        QVERIFY(!w->projectDoc()->isFreeCmdMode());
    }
}

// ---- the laptop: the window within the screen, each button whole and where a click finds it

void TstAppScreenFit::windowFitsTheLaptop_data()
{
    QTest::addColumn<int>("state");
    for (const auto &s : kStates)
        QTest::newRow(s.name) << int(s.state);
}

void TstAppScreenFit::windowFitsTheLaptop()
{
    QFETCH(int, state);
    QScreen *laptop = VirtualScreens::screen(QStringLiteral("laptop"));
    QVERIFY(enter(State(state)));
    VirtualScreens::maximizeOn(main(), laptop);
    testsupport::settle();
    const QRect room = laptop->availableGeometry();
    QVERIFY2(room.contains(main()->frameGeometry()),
             qPrintable(QStringLiteral("the window is %1x%2 on a %3x%4 screen")
                            .arg(main()->frameGeometry().width()).arg(main()->frameGeometry().height())
                            .arg(room.width()).arg(room.height())));

    // The project window takes the width the MDI area gives it: the area
    // does not scroll it sideways.
    if (QProjectChildWindow *w = active()) {
        const QWidget *view = main()->mdiArea()->viewport();
        QVERIFY2(view->rect().contains(QRect(w->mapTo(view, QPoint(0, 0)), w->size())),
                 qPrintable(QStringLiteral("the project window is %1 wide in an area of %2")
                                .arg(w->width()).arg(view->width())));
        // Its tab, the drawing's status line, is whole in its bar: a long
        // path gives way inside it instead of running off the bar's end.
        const QTabBar *tabs = main()->mdiArea()->findChild<QTabBar *>();
        const QRect tab = tabs->tabRect(tabs->currentIndex());
        QVERIFY2(tabs->rect().contains(tab), qPrintable(QStringLiteral("the tab is %1 wide in a bar of %2")
                                                            .arg(tab.width()).arg(tabs->width())));
    }

    QStringList missing;
    // What a dock scrolls only up and down lies whole across its view:
    // nothing is cut at the view's right edge.
    for (QDockWidget *dock : main()->findChildren<QDockWidget *>()) {
        if (!dock->isVisible())
            continue;
        for (QScrollArea *area : dock->findChildren<QScrollArea *>())
            if (area->isVisible() && area->widget() && area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                && area->widget()->width() > area->viewport()->width())
                missing << QStringLiteral("%1 shows %2 of the %3 pixels of \"%4\"")
                               .arg(dock->objectName()).arg(area->viewport()->width())
                               .arg(area->widget()->width()).arg(area->widget()->objectName());
    }
    // The yarn-guide legend's module list keeps its own scroll bar at the
    // legend's right edge: brought into view, it is whole.
    QScrollBar *moduleBar = nullptr;
    if (state == eGuideLegend) {
        auto *modules = main()->dockInfoGui()->findChild<QScrollArea *>(QStringLiteral("scrollAreaModules"));
        auto *legend = main()->dockInfoGui()->findChild<QScrollArea *>(QStringLiteral("scrollAreaLegend"));
        QVERIFY(modules && legend);
        moduleBar = modules->verticalScrollBar();
        QVERIFY2(moduleBar->isVisible(), "the demo project's modules fit their list: no scroll bar to look for");
        legend->ensureWidgetVisible(moduleBar, 0, 0);
        // Brought into view up and down only: the user has no way to scroll
        // the legend sideways.
        legend->horizontalScrollBar()->setValue(legend->horizontalScrollBar()->minimum());
        testsupport::settle();
    }

    const QImage shot = main()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (moduleBar) {
        QString why;
        if (!testsupport::shownWhole(shot, moduleBar, &why))
            missing << QStringLiteral("the module list's scroll bar: ") + why;
    }
    for (QWidget *w : wantedWhole()) {
        QString why;
        if (!testsupport::shownWhole(shot, w, &why)) {
            missing << why;
            continue;
        }
        // A click at its centre reaches it, not a neighbour drawn over it.
        const QPoint centre = w->mapToGlobal(w->rect().center());
        if (qobject_cast<QAbstractButton *>(w) && QApplication::widgetAt(centre) != w)
            missing << QStringLiteral("a click on \"%1\" lands on %2").arg(w->objectName(),
                                                                        QApplication::widgetAt(centre)
                                                                            ? QApplication::widgetAt(centre)->objectName()
                                                                            : QStringLiteral("nothing"));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String("; "))));
}

// ---- with room: the docks' own sizes and places

void TstAppScreenFit::docksKeepTheirSizesWithRoom_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("screen");
    QTest::newRow("graphic tools, desktop") << int(eProject) << "desktop";
    QTest::newRow("yarn-guide legend, desktop") << int(eGuideLegend) << "desktop";
    QTest::newRow("article build, desktop") << int(eArticleBuild) << "desktop";
    QTest::newRow("machine commands, tall screen") << int(eFreeMode) << "tall";
}

void TstAppScreenFit::docksKeepTheirSizesWithRoom()
{
    QFETCH(int, state);
    QFETCH(QString, screen);
    QVERIFY(enter(State(state)));
    QVERIFY(VirtualScreens::maximizeOn(main(), VirtualScreens::screen(screen)));
    testsupport::settle();
    switch (state) {
    case eProject: {
        QDockGrhTools *tools = main()->dockGrhTools();
        QCOMPARE(tools->height(), QDockGrhTools::kDockHeight);
        // The form's one column: the eyedropper under the seven other tools.
        QCOMPARE(tools->pickColorButton()->pos(), QPoint(40, 350));
        QCOMPARE(tools->groupButton(QDockGrhTools::eGroupProfiles)->pos(), QPoint(40, 300));
        break;
    }
    case eGuideLegend:
        QVERIFY2(main()->dockInfoGui()->height() >= 800, qPrintable(QString::number(main()->dockInfoGui()->height())));
        break;
    case eArticleBuild: {
        QDockBuildArt *dock = active()->dockBuildArt();
        QVERIFY(dock->findChild<QScrollArea *>(QStringLiteral("scaCilindro"))->height() >= 400);
        QCOMPARE(dock->button("butPianoMaglia")->size(), QSize(100, 40));
        QCOMPARE(dock->button("butScaricoMaglia")->size(), QSize(498, 30));
        QCOMPARE(dock->button("butExit")->size(), QSize(80, 36));
        break;
    }
    case eFreeMode: {
        QDockCommand *dock = active()->dockCommand();
        QCOMPARE(dock->width(), 200);
        QWidget *content = dock->widget();
        const auto placed = [content](QWidget *w) { return QRect(w->mapTo(content, QPoint(0, 0)), w->size()); };
        QCOMPARE(placed(dock->applyButton()), QRect(0, 855, 90, 36));
        QCOMPARE(placed(dock->okButton()), QRect(90, 855, 68, 36));
        QCOMPARE(placed(dock->exitButton()), QRect(160, 855, 36, 36));
        QCOMPARE(placed(dock->filterButton()), QRect(0, 810, 120, 36));
        break;
    }
    default:
        QFAIL("no row for this state");
    }
}

// ---- texts: whole in every language

void TstAppScreenFit::textsWholeInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Italian") << 0;
    QTest::newRow("Spanish") << 2;
    QTest::newRow("English") << 4;
    QTest::newRow("Chinese") << 7;
}

void TstAppScreenFit::textsWholeInEveryLanguage()
{
    QFETCH(int, language);
    testsupport::ScopedLanguage chosen(language);
    // The window and what it makes at start built in the language.
    m_demo.stop();
    QVERIFY(m_demo.start());
    VirtualScreens::maximizeOn(main(), VirtualScreens::screen(QStringLiteral("desktop")));
    QStringList found;
    QStringList looked;
    const auto look = [&](QWidget *window) {
        found << testsupport::misfits(window);
        looked << QLatin1String(window->metaObject()->className());
    };

    // Every dock in every state: the project window and its docks are
    // built in the language.
    for (const auto &s : kStates) {
        QVERIFY2(enter(s.state), s.name);
        testsupport::settle();
        for (QDockWidget *dock : main()->findChildren<QDockWidget *>())
            if (dock->isVisible())
                look(dock);
        cleanup();
    }
    // The simulation legend, which no state above shows (the demo project
    // has no simulation plane to show): filled as the window fills it.
    QVERIFY(m_demo.open());
    main()->dockInfoSim()->setupInfo(active()->orvandoDoc()->refProjectDoc(), active()->projectImage(), 0);
    main()->dockInfoSim()->show();
    testsupport::settle();
    QVERIFY(main()->dockInfoSim()->isVisible());
    look(main()->dockInfoSim());
    cleanup();

    // Every dialog the main window's commands open on the project: one run
    // modally is looked at when it asks whether anybody answers for it
    // (then it is answered as any advisor is), one shown beside the window
    // once the command is done.
    QVERIFY(m_demo.open());
    QList<QPointer<QWidget>> seen;
    // The top-level dialogs now (looking at one may delete another).
    const auto dialogs = []() {
        QList<QPointer<QDialog>> list;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(w))
                list << d;
        return list;
    };
    const auto lookOnce = [&](QDialog *dialog) {
        if (seen.contains(dialog))
            return;
        seen << dialog;
        QPointer<QDialog> d(dialog);
        const bool wasVisible = d->isVisible();
        d->show();
        if (!QTest::qWaitForWindowExposed(d))
            found << QStringLiteral("%1 was not shown").arg(QLatin1String(d->metaObject()->className()));
        testsupport::settle();
        if (!d)
            return;
        look(d);
        if (!wasVisible)
            d->hide();
    };
    QOrvandoMessageBox::setTestHook([&](const QOrvandoAdvisorRequest &r) {
        for (const QPointer<QDialog> &d : dialogs())
            if (d && !d->isVisible() && d->inherits(qPrintable(r.advisor)))
                lookOnce(d);
        return answer(r);
    });
    // A modal window nobody answers for would wait for ever: it is closed
    // and named.
    QStringList waited;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&]() {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && !seen.contains(modal)) {
            waited << QLatin1String(modal->metaObject()->className());
            modal->close();
        }
    });
    watch.start(2000);
    // Not those that end the program, close the project or save it.
    QList<QAction *> leaveAlone;
    for (const char *text : {"Esci", "Chiudi progetto", "Chiudi", "Chiudi &Tutto", "Salva", "Apri Ultimo Progetto",
                             "Nuovo Progetto", "Passa in Modalità Comandi &Liberi"})
        leaveAlone << action(text);
    QStringList commands;
    // After each command: the dialogs it left shown beside the window are
    // looked at and put away.
    const auto lookAround = [&]() {
        testsupport::settle();
        for (const QPointer<QDialog> &d : dialogs())
            if (d && d->isVisible())
                lookOnce(d);
        for (const QPointer<QDialog> &d : dialogs())
            if (d && d->isVisible() && !d->isModal())
                d->hide();
    };
    QList<QPointer<QAction>> actions;
    for (QAction *a : main()->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
        actions << a;
    QList<QAction *> triggered;
    // Then again with an area selected, for the area commands.
    for (bool selected : {false, true}) {
        if (selected)
            m_demo.selectRect(QPoint(2, 2), QPoint(40, 30));
        for (const QPointer<QAction> &a : std::as_const(actions)) {
            if (!a || !a->isEnabled() || a->text().isEmpty() || a->isSeparator() || a->menu()
                || leaveAlone.contains(a) || triggered.contains(a) || !active())
                continue;
            triggered << a;
            commands << a->text();
            a->trigger();
            lookAround();
        }
    }
    // The buttons of the docks that open dialogs of their own.
    for (State state : {eArticleBuild, eFreeMode}) {
        QVERIFY(m_demo.open());
        QVERIFY(enter(state));
        testsupport::settle();
        QDockWidget *dock = state == eArticleBuild ? static_cast<QDockWidget *>(active()->dockBuildArt())
                                                   : static_cast<QDockWidget *>(active()->dockCommand());
        QList<QPointer<QPushButton>> buttons;
        for (QPushButton *b : dock->findChildren<QPushButton *>())
            buttons << b;
        for (const QPointer<QPushButton> &b : std::as_const(buttons)) {
            if (!b || !b->isVisible() || !b->isEnabled() || !dock->isVisible())
                continue;
            commands << (b->text().isEmpty() ? b->objectName() : b->text());
            b->click();
            lookAround();
        }
        cleanup();
    }
    // The dialogs the main window keeps ready for its commands, also those
    // no command above opened.
    for (const QPointer<QDialog> &d : dialogs())
        if (d && !d->isVisible()) {
            lookOnce(d);
            if (d)
                d->hide();
        }
    // The dialogs that only other dialogs open (the project's set-up, the
    // module and free-mode commands, the import's steps), made as those do
    // on the open project.
    QVERIFY(m_demo.open());
    QOrvandoDoc *doc = active()->orvandoDoc();
    int mode = 0, ranksUp = 1, ranksDown = 1;
    const std::vector<std::function<QDialog *()>> makers = {
        [&]() { return new QDlgAssociaMgl(doc, main()); },
        [&]() { return new QDlgChangeDocSize(doc, false, main()); },
        [&]() { return new QDlgGrhOptChangeDim(&mode, &ranksUp, &ranksDown, 8, false, 10, 10, main()); },
        [&]() { return new QDlgMglScarico(doc, false, main()); },
        [&]() { return new QDlgModRangeGui(doc, main()); },
        [&]() { return new QDlgSetupAcc(doc, false, true, main()); },
        [&]() { return new QDlgGuiAssoc(doc, false, false, main()); },
        [&]() { return new QDlgFreeColor(QList<int>(), main()); },
        [&]() { return new QDlgFreeModeDocExport(doc, 10, main()); },
        [&]() { return new QDlgImportOption(100, 80, 1152, 200, main()); },
        [&]() { return new QDlgNewName(QStringLiteral("DEMO"), QStringLiteral("DEMO-Rombi"), main()); },
        [&]() { return new QDlgOpzioniMod(true, main()); },
        [&]() { return new QDlgOpzioniPat(main(), 0); },
        [&]() { return new QDlgScsImport(main()); },
    };
    for (const auto &make : makers) {
        std::unique_ptr<QDialog> dialog(make());
        lookOnce(dialog.get());
    }
    reachImportSteps(lookOnce);
    reachModuleDialogs(lookOnce);
    reachCommandCellDialogs(lookOnce);
    watch.stop();
    restoreAnswers();
    qInfo("commands: %s", qPrintable(commands.join(QLatin1String(", "))));
    qInfo("looked at: %s", qPrintable(looked.join(QLatin1String(", "))));
    QVERIFY2(waited.isEmpty(), qPrintable(QStringLiteral("waiting for an answer: ") + waited.join(QLatin1String(", "))));
    for (const QString &f : std::as_const(found))
        qWarning("%s", qPrintable(f));
    QVERIFY2(found.isEmpty(), "texts cut or widgets overlapping (listed above)");
}

// ---- the dialogs inside others, as a user reaches them

void TstAppScreenFit::reachImportSteps(const Look &look)
{
    QVERIFY(m_demo.open());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A photograph to import from a file, and the demo project itself as
    // the project to import from.
    const QString file = dir.filePath(QStringLiteral("foto.bmp"));
    QImage photo(60, 40, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(4 * x, 6 * y, 255 - 2 * x));
    QVERIFY(photo.save(file));
    const QString project = active()->currentFile();
    QOrvandoPrompt::setTestHook([file](const QOrvandoPromptRequest &r) {
        return r.kind == QOrvandoPromptRequest::eOpenFile ? QVariant(file) : QVariant();
    });

    // The source: a project, then the file twice (size options, then an
    // area), then Exit.
    QList<const char *> sources{"butImportProj", "butImportFile", "butImportFile", "butExit"};
    QOrvExtTestHook<QDlgImport>::set([&](QDlgImport &d) {
        look(&d);
        return press(d, sources.isEmpty() ? "butExit" : sources.takeFirst());
    });
    QDlgProjectBrowser::setTestHook([&](QDlgProjectBrowser &b) {
        look(&b);
        return b.selectProject(project) ? 1 : 0;
    });
    QList<const char *> previews{"butPattern", "butPattern", "butArea"};
    QOrvExtTestHook<QDlgImportPreview>::set([&](QDlgImportPreview &p) {
        look(&p);
        return press(p, previews.isEmpty() ? "butExit" : previews.takeFirst());
    });
    QOrvExtTestHook<QDlgImportOption>::set([&](QDlgImportOption &o) {
        look(&o);
        return press(o, "butOk");
    });
    QOrvExtTestHook<QDlgImportSelArea>::set([&](QDlgImportSelArea &a) {
        look(&a);
        return press(a, "butExit");
    });
    // Reduced, so that its rows are shown; one row asks the colour picker.
    int remaps = 0;
    QOrvExtTestHook<QDlgImportColorsRemap>::set([&](QDlgImportColorsRemap &r) {
        ++remaps;
        press(r, "butReduce");
        look(&r);
        if (!r.rows().isEmpty())
            QTest::mouseClick(r.rows().first(), Qt::LeftButton);
        return press(r, "butExit");
    });
    int pickers = 0;
    QOrvExtTestHook<QDlgImportSelColor>::set([&](QDlgImportSelColor &c) {
        ++pickers;
        look(&c);
        return c.result();
    });
    active()->importDrawing();
    QCOMPARE(remaps, 2);
    QCOMPARE(pickers, 2);
    // "Importa piano cilindro" on the VellKnit plane: the same dialog, for
    // choosing a plane.
    active()->titleStrip()->planeButton(1)->click();
    testsupport::settle();
    QOrvExtTestHook<QDlgImportColorsRemap>::set([&](QDlgImportColorsRemap &r) {
        ++remaps;
        look(&r);
        return press(r, "butExit");
    });
    QAction *importPlane = action("Importa piano cilindro");
    QVERIFY(importPlane && importPlane->isEnabled());
    importPlane->trigger();
    QCOMPARE(remaps, 3);
    QOrvExtTestHook<QDlgImport>::set(nullptr);
    QDlgProjectBrowser::setTestHook(nullptr);
    QOrvExtTestHook<QDlgImportPreview>::set(nullptr);
    QOrvExtTestHook<QDlgImportOption>::set(nullptr);
    QOrvExtTestHook<QDlgImportSelArea>::set(nullptr);
    QOrvExtTestHook<QDlgImportColorsRemap>::set(nullptr);
    QOrvExtTestHook<QDlgImportSelColor>::set(nullptr);
    QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &) { return QVariant(); });
    QVERIFY(sources.isEmpty());
    QVERIFY(previews.isEmpty());
}

void TstAppScreenFit::reachModuleDialogs(const Look &look)
{
    QVERIFY(m_demo.open());
    const QString archive = active()->projectDoc()->getProjArchDir();
    QVERIFY(QDir().mkpath(archive));
    QImage module(24, 16, QImage::Format_RGB32);
    module.fill(qRgb(200, 40, 40));
    QVERIFY(module.save(archive + QStringLiteral("/modulo.bmp")));

    // "Gestione moduli": the module opened and imported as a picture (the
    // size options and the colour reduction of a module).
    QDlgOpzioniMod::setTestHook([&](QDlgOpzioniMod &d) {
        look(&d);
        d.buttonForCode(QDlgOpzioniMod::eOpen)->click();
        return d.result();
    });
    QDlgModuleBrowser::setTestHook([&](QDlgModuleBrowser &b) {
        b.selectFile(QStringLiteral("modulo.bmp"));
        look(&b);
        return press(b, "m_pbImportImage");
    });
    QOrvExtTestHook<QDlgImportOption>::set([&](QDlgImportOption &o) {
        look(&o);
        return press(o, "butOk");
    });
    int remaps = 0;
    QOrvExtTestHook<QDlgImportColorsRemap>::set([&](QDlgImportColorsRemap &r) {
        ++remaps;
        press(r, "butReduce");
        look(&r);
        return press(r, "butExit");
    });
    action("Gestione moduli")->trigger();
    QCOMPARE(remaps, 1);

    // "Gestione PAT maglia" and "Gestione pat": a new pattern named and
    // edited; then the stitch pattern opened from the browser.
    int edited = 0;
    QDlgOpzioniPat::setTestHook([&](QDlgOpzioniPat &d) {
        look(&d);
        d.buttonForCode(QDlgOpzioniPat::eNew)->click();
        return d.result();
    });
    QDlgNewName::setTestHook([&](QDlgNewName &d) {
        look(&d);
        d.nameEdit()->setText(QStringLiteral("prova"));
        return press(d, "m_btnOk");
    });
    QDlgModuleMglManage::setTestHook([&](QDlgModuleMglManage &e) {
        ++edited;
        look(&e);
        return press(e, "m_btnOk");
    });
    QOrvExtTestHook<QDlgModuleManage>::set([&](QDlgModuleManage &e) {
        ++edited;
        look(&e);
        return press(e, "m_btnOk");
    });
    QMetaObject::invokeMethod(main(), "slotManagePatM");
    QMetaObject::invokeMethod(main(), "slotManagePatC");
    QDlgOpzioniPat::setTestHook([&](QDlgOpzioniPat &d) {
        d.buttonForCode(QDlgOpzioniPat::eOpen)->click();
        return d.result();
    });
    QDlgModuleBrowser::setTestHook([&](QDlgModuleBrowser &b) {
        b.selectFile(QStringLiteral("prova.mmg"));
        look(&b);
        return press(b, "m_pbOpen");
    });
    QMetaObject::invokeMethod(main(), "slotManagePatM");
    QCOMPARE(edited, 3);

    QDlgOpzioniMod::setTestHook(nullptr);
    QDlgOpzioniPat::setTestHook(nullptr);
    QDlgModuleBrowser::setTestHook(nullptr);
    QDlgNewName::setTestHook(nullptr);
    QDlgModuleMglManage::setTestHook(nullptr);
    QOrvExtTestHook<QDlgModuleManage>::set(nullptr);
    QOrvExtTestHook<QDlgImportOption>::set(nullptr);
    QOrvExtTestHook<QDlgImportColorsRemap>::set(nullptr);
    active()->setModified(false, 0);
    QDir(archive).removeRecursively();
}

void TstAppScreenFit::reachCommandCellDialogs(const Look &)
{
    // Their dialogs run modally and are looked at when they ask whether
    // anybody answers for them; they are left with Cancel.
    QVERIFY(m_demo.open());
    QVERIFY(enter(eFreeMode));
    testsupport::settle();
    QProjectChildWindow *w = active();
    QProjectDoc *work = w->workProjectDoc();
    QMacCommand *catalogue = w->workDoc()->refMachine()->refMacCommand();
    QStringList opened;

    // The step grid: a right click on a cell of each column offers to
    // insert or change the command there.
    QCommandView *grid = w->commandView();
    QCommandView::setMenuHook([](const QList<int> &entries) {
        for (int wanted : {int(QCommandView::eMenuInsert), int(QCommandView::eMenuModify)})
            if (entries.contains(wanted))
                return wanted;
        return int(QCommandView::eMenuCancel);
    });
    const int row = grid->rowCount() / 2;
    for (int column = 0; column < grid->columnCount(); ++column) {
        if (grid->isColumnHidden(column))
            continue;
        const QModelIndex cell = grid->model()->index(row, column);
        grid->scrollTo(cell);
        const QRect rect = grid->visualRect(cell);
        if (!grid->viewport()->rect().contains(rect.center()))
            continue;
        QTest::mousePress(grid->viewport(), Qt::RightButton, {}, rect.center());
        QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, rect.center());
        opened << QStringLiteral("grid %1").arg(column);
    }
    QCommandView::setMenuHook({});

    // The drawing: a right click on a command's cell, first with no device
    // chosen (the command is shown), then with its device chosen in the
    // header panel (the command changed or moved, and a new one inserted on
    // an empty cell).
    QProjectView *view = w->projectView();
    QString wanted;
    QProjectView::setMenuHook([&wanted](QMenu &menu) -> QAction * {
        for (QAction *a : menu.actions())
            if (a->text() == wanted || (wanted.isEmpty() && !a->isSeparator()))
                return a;
        return nullptr;
    });
    const auto rightClick = [view](QPoint needleLine) {
        const int z = view->zoom();
        const QPoint cell = view->cellOfCommand(needleLine);
        view->horizontalScrollBar()->setValue(cell.x() * z - view->viewport()->width() / 2);
        view->verticalScrollBar()->setValue(cell.y() * z - view->viewport()->height() / 2);
        const QPoint pos(cell.x() * z + z / 2 - view->horizontalScrollBar()->value(),
                         cell.y() * z + z / 2 - view->verticalScrollBar()->value());
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, view->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(view->viewport(), &event);
    };
    QCommandPanel *panel = w->commandPanel(0);
    const auto choose = [panel](int column) {
        const QModelIndex header = panel->model()->index(0, column + 1);
        panel->scrollTo(header);
        QTest::mouseClick(panel->viewport(), Qt::LeftButton, {}, panel->visualRect(header).center());
    };
    QCommand *commands = work->refCommands();
    for (const QPair<int, int> &device : catalogue->listDeviceInfo()) {
        const int kind = device.first, type = device.second;
        if (kind != QMacDeviceInfo::eKindPoint && kind != QMacDeviceInfo::eKindFeeder)
            continue;
        const QList<QCommand::LineNeedle> placed =
            kind == QMacDeviceInfo::eKindPoint ? commands->listCommandPoint(type) : commands->listCommandFeeder(type);
        QMacDeviceInfo *info = catalogue->refDeviceInfo(kind, type);
        if (!placed.isEmpty()) {
            // Several commands on one cell offer a choice: this one's.
            wanted = info->commandName();
            rightClick(QPoint(placed.first().second, placed.first().first));
            opened << QStringLiteral("shown %1/%2").arg(kind).arg(type);
        }
        const int column = catalogue->indexOfDeviceInfo(kind, type);
        if (kind != QMacDeviceInfo::eKindPoint || column < 0 || panel->isColumnHidden(column + 1))
            continue;
        choose(column);
        if (work->currentCommandDevice != column)
            continue;
        const QString insert = QCoreApplication::translate("QProjectView", "&Inserisci");
        for (const char *entry : {"&Modifica", "&Sposta", "Guidafili Caduta"}) {
            if (placed.isEmpty())
                break;
            wanted = QCoreApplication::translate("QProjectView", entry);
            rightClick(QPoint(placed.first().second, placed.first().first));
        }
        const int line = work->getCaricoLines() + 17;
        for (int needle = 20; needle < 40; ++needle)
            if (!commands->hasCommandPoint(type, needle, line)) {
                wanted = insert;
                rightClick(QPoint(needle, line));
                opened << QStringLiteral("insert %1").arg(type);
                break;
            }
        choose(column);
    }
    QProjectView::setMenuHook({});
    qInfo("command cells: %s", qPrintable(opened.join(QLatin1String(", "))));
    cleanup();
}

// ---- dialogs opened from the main window

void TstAppScreenFit::dialogsFitTheScreen_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("screen");
    for (const char *screen : {"laptop", "desktop", "tall"}) {
        QTest::addRow("concatenation, %s", screen) << "concatenation" << screen;
        QTest::addRow("new project, %s", screen) << "new project" << screen;
    }
}

void TstAppScreenFit::dialogsFitTheScreen()
{
    QFETCH(QString, dialog);
    QFETCH(QString, screen);
    QScreen *on = VirtualScreens::screen(screen);
    QVERIFY(VirtualScreens::maximizeOn(main(), on));
    std::unique_ptr<QDialog> shown;
    if (dialog == QLatin1String("concatenation")) {
        auto *browser = new QDlgProjectBrowserConc(main());
        browser->initDialog();
        shown.reset(browser);
    } else {
        QVERIFY(m_demo.open());
        shown = std::make_unique<QDlgNewProject>(QDlgNewProject::eModeProperties, active(), main());
    }
    // As the main window runs it.
    QOrvExtModal::fitToScreen(shown.get());
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    testsupport::settle();
    const QRect room = on->availableGeometry();
    QVERIFY2(room.contains(shown->frameGeometry()),
             qPrintable(QStringLiteral("%1x%2 at %3,%4").arg(shown->frameGeometry().width())
                            .arg(shown->frameGeometry().height()).arg(shown->frameGeometry().x())
                            .arg(shown->frameGeometry().y())));
    auto *browser = qobject_cast<QDlgProjectBrowserConc *>(shown.get());
    if (!browser)
        return;
    QScrollArea *scroll = browser->form().scrollAreaForm;
    const QDlgProjectBrowserConcForm &form = browser->form();
    const QList<QPushButton *> buttonRow{form.butHelp,      form.butFolder,    form.butRename,   form.butCancel,
                                         form.butCodifyHdd, form.butCodifyMac, form.butCodifyUsb, form.butSaveConc,
                                         form.butConcClr,   form.butNewConc,   form.butExit};
    // The form's own size, nothing to scroll, the buttons in their row
    // under the trees: left to right from x 4, 5 pixels apart.
    const auto inTheirRow = [&]() {
        QCOMPARE(browser->size(), QSize(1775, 825));
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        int x = 4;
        for (QPushButton *b : buttonRow) {
            QCOMPARE(QRect(b->mapTo(browser, QPoint(0, 0)), QSize(1, b->height())), QRect(x, 780, 1, 36));
            x += b->width() + 5;
        }
    };
    // Smaller, the rows above scroll; the buttons stay whole under them,
    // however far the form is scrolled either way.
    const auto pinned = [&]() {
        QStringList hidden;
        for (bool right : {false, true})
            for (bool down : {false, true}) {
                scroll->horizontalScrollBar()->setValue(right ? scroll->horizontalScrollBar()->maximum() : 0);
                scroll->verticalScrollBar()->setValue(down ? scroll->verticalScrollBar()->maximum() : 0);
                testsupport::settle();
                const QImage shot = browser->grab().toImage().convertToFormat(QImage::Format_ARGB32);
                for (QPushButton *b : buttonRow) {
                    QString why;
                    if (!testsupport::shownWhole(shot, b, &why))
                        hidden << QStringLiteral("%1 (scrolled %2, %3)").arg(why, right ? "right" : "left",
                                                                             down ? "down" : "up");
                }
            }
        scroll->horizontalScrollBar()->setValue(0);
        scroll->verticalScrollBar()->setValue(0);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1String("; "))));
    };
    if (room.width() >= 1775 + 4 && room.height() >= 825 + 4) {
        inTheirRow();
        if (QTest::currentTestFailed())
            return;
        // Made smaller and given its size back, as a user may.
        browser->resize(1200, 700);
        testsupport::settle();
        pinned();
        if (QTest::currentTestFailed())
            return;
        browser->resize(1775, 825);
        testsupport::settle();
        inTheirRow();
    } else {
        pinned();
    }
    if (QTest::currentTestFailed())
        return;
    // Every field, button and view of the scrolling rows can be brought
    // whole into the dialog.
    QStringList unreachable;
    const QWidget *view = scroll->viewport();
    for (QWidget *w : scroll->widget()->findChildren<QWidget *>()) {
        if (!w->isVisible() || !(qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
                                 || qobject_cast<QAbstractButton *>(w) || qobject_cast<QTreeView *>(w)
                                 || qobject_cast<QStackedWidget *>(w)))
            continue;
        if (w->parentWidget() && qobject_cast<QAbstractScrollArea *>(w->parentWidget()->parentWidget())
            && w->parentWidget()->parentWidget() != scroll)
            continue; // a scroll bar or cell of a view inside the form
        const QPoint centre = w->mapTo(scroll->widget(), w->rect().center());
        scroll->ensureVisible(centre.x(), centre.y(), w->width() / 2 + 1, w->height() / 2 + 1);
        const QRect place(w->mapTo(view, QPoint(0, 0)), w->size());
        if (!view->rect().contains(place) || !testsupport::unclipped(w, view))
            unreachable << QStringLiteral("%1 at %2,%3 in %4x%5").arg(w->objectName()).arg(place.x()).arg(place.y())
                               .arg(view->width()).arg(view->height());
    }
    QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(QLatin1String(", "))));
}

// The concatenation browser's folder buttons have no icon: while their
// texts fit they are painted as wide as the form has them, 68 pixels, with
// no room kept for an icon, and their texts whole.
void TstAppScreenFit::buttonsWithoutIconKeepTheFormWidth()
{
    QVERIFY(VirtualScreens::maximizeOn(main(), VirtualScreens::screen(QStringLiteral("desktop"))));
    QDlgProjectBrowserConc browser(main());
    browser.initDialog();
    QOrvExtModal::fitToScreen(&browser);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    testsupport::settle();
    const QImage shot = browser.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QDlgProjectBrowserConcForm &form = browser.form();
    for (QPushButton *b : {form.butFolder, form.butRename, form.butCancel}) {
        QVERIFY(b->icon().isNull());
        QString why;
        QVERIFY2(testsupport::shownWhole(shot, b, &why), qPrintable(why));
        QVERIFY2(testsupport::textWhole(b, &why), qPrintable(why));
        // The columns the button paints.
        QImage own(b->size(), QImage::Format_ARGB32);
        own.fill(Qt::transparent);
        b->render(&own, QPoint(), QRegion(), QWidget::DrawChildren);
        int left = own.width();
        int right = -1;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x)
                if (qAlpha(own.pixel(x, y)) == 255) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
        QVERIFY2(right - left + 1 == 68, qPrintable(QStringLiteral("\"%1\" is painted %2 pixels wide")
                                                           .arg(b->text()).arg(right - left + 1)));
    }
}

int main(int argc, char **argv)
{
    testsupport::VirtualScreens screens;
    QApplication app(argc, argv);
    TstAppScreenFit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appscreenfit.moc"
