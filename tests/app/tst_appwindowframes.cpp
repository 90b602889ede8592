// The main window's dialogs as a user meets them on a laptop: a 1366 x 768
// screen run by a window manager, which frames every window (an X server of
// the test's own with openbox). Opened by the main window's command and run
// as the program runs it, with nothing answering for it, a dialog keeps its
// frame inside the screen's free area and shows its buttons whole without
// scrolling. The program starts as a user's does (no test mode), in a home
// of its own.

#include "support/onscreen.h"
#include "support/scopedlanguage.h"
#include "support/windowmanagedscreen.h"

#include "app/qorvandomainwindow.h"
#include "projectsetup/qdlgprojectbrowserconc.h"

#include "qorvandocom.h"
#include "qorvandoregistry.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <memory>

namespace {

// Longer than any framing takes; the dialog is closed then whatever it shows.
constexpr int kGiveUpMs = 60000;
// A frame that has not moved for this long is the window manager's last word.
constexpr int kSettledMs = 500;

QString rectText(const QRect &r)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class TstAppWindowFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void concatenationFitsTheScreen_data();
    void concatenationFitsTheScreen();

private:
    QGraphicsScene m_scene;
    std::unique_ptr<QOrvandoMainWindow> m_window;
};

void TstAppWindowFrames::initTestCase()
{
    // As after a first start in Italian, with the demo machine.
    QOrvandoRegistry().setLanguage(0);
    m_window = std::make_unique<QOrvandoMainWindow>(&m_scene);
    QVERIFY(m_window->init(QStringList()));
    m_window->postInit();
    m_window->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kGiveUpMs));
    // The window manager has framed it (slow on a loaded machine).
    QVERIFY2(QTest::qWaitFor([this]() { return !m_window->windowHandle()->frameMargins().isNull(); }, kGiveUpMs),
             "the main window got no frame: no window manager runs");
    // The machine's demo project open, as the command wants a project.
    m_window->loadProject(QOrvandoCom::projectFilesExt(),
                          QOrvandoCom::makeConfigGaugeDiamPath(QOrvandoRegistry().getMachinePath() + QLatin1Char('/')
                                                                   + QOrvandoCom::projectsDefFolder(),
                                                               QStringLiteral("LIN7-8-4"), 28, 13)
                              + QStringLiteral("/DEMO-Rombi.orv"));
    QVERIFY(m_window->activeChild());
    m_window->updateMenus(true);
    QVERIFY(m_window->actionByText(QStringLiteral("Concatena progetti"))->isEnabled());
}

void TstAppWindowFrames::cleanupTestCase()
{
    m_window.reset();
}

void TstAppWindowFrames::concatenationFitsTheScreen_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Italian") << 0;
    QTest::newRow("English") << 4;
}

void TstAppWindowFrames::concatenationFitsTheScreen()
{
    QFETCH(int, language);
    testsupport::ScopedLanguage chosen(language);

    // While the dialog runs: once framed and still, see what it shows,
    // then close it.
    bool seen = false;
    QRect frame, room;
    QStringList hidden;
    QElapsedTimer clock;
    clock.start();
    QRect lastFrame;
    qint64 stillSince = 0;
    QTimer look;
    look.setInterval(50);
    connect(&look, &QTimer::timeout, this, [&]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (clock.elapsed() > kGiveUpMs) {
            look.stop();
            if (modal)
                modal->close();
            return;
        }
        auto *dialog = qobject_cast<QDlgProjectBrowserConc *>(modal);
        if (!dialog || !dialog->isVisible() || !dialog->windowHandle()
            || dialog->windowHandle()->frameMargins().isNull())
            return;
        if (dialog->frameGeometry() != lastFrame) {
            lastFrame = dialog->frameGeometry();
            stillSince = clock.elapsed();
            return;
        }
        if (clock.elapsed() - stillSince < kSettledMs)
            return;
        look.stop();
        seen = true;
        frame = dialog->frameGeometry();
        room = dialog->screen()->availableGeometry();
        const QDlgProjectBrowserConcForm &form = dialog->form();
        const QImage shot = dialog->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        for (QPushButton *b : {form.butHelp, form.butFolder, form.butRename, form.butCancel, form.butCodifyHdd,
                               form.butCodifyMac, form.butCodifyUsb, form.butSaveConc, form.butConcClr,
                               form.butNewConc, form.butExit}) {
            QString why;
            if (!testsupport::shownWhole(shot, b, &why))
                hidden << why;
            else if (!room.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
                hidden << QStringLiteral("%1 lies off the screen at %2").arg(b->objectName(),
                                                                         rectText(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())));
        }
        // And what it shows reads whole, as drawn on this platform.
        hidden << testsupport::misfits(dialog);
        dialog->reject();
    });
    look.start();
    m_window->actionByText(QStringLiteral("Concatena progetti"))->trigger();
    look.stop();

    QVERIFY2(seen, "the dialog was not shown framed and still within the time given");
    QVERIFY2(room.contains(frame),
             qPrintable(QStringLiteral("its frame is %1 on a free area of %2").arg(rectText(frame), rectText(room))));
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1String("; "))));
}

int main(int argc, char **argv)
{
    testsupport::WindowManagedScreen screen;
    QString error;
    if (!screen.start(QSize(1366, 768), &error)) {
        std::fprintf(stderr, "FAIL: no screen with a window manager: %s\n", qPrintable(error));
        return 1;
    }
    QApplication app(argc, argv);
    TstAppWindowFrames test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appwindowframes.moc"
