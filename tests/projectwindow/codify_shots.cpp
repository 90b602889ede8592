// A harness to see codification as a user does (screenshots under Xvfb):
// the main window on the demo machine with the demo project open and an
// "&Operazioni" menu carrying the codification commands. The Browse dialog
// answers CODIFY_HDD or CODIFY_USB; CODIFY_USB also stands for the one
// removable drive of the system. With CODIFY_SHOTS set to a folder, the
// harness runs the four commands itself and saves a picture of the window
// (progress dialog included) after each, then ends.

#include "core/qimuvoshell.h"
#include "app/qorvandomainwindow.h"
#include "qdlgprogressbarinfo.h"
#include "qorvandomessagebox.h"
#include "projectwindow/qprojectchildwindow.h"
#include "qorvandocom.h"
#include "qorvandoregistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

#include <cstdio>

namespace {

// Runs the event loop in slices of at most 50 ms until done() holds or msecs have passed. done()
// is asked first, so a condition already met returns without handling an event. The caller isn't
// told which of the two ended the wait.
void waitFor(const std::function<bool()> &done, int msecs)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < msecs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The condition never holds, so this lasts the full time, with timers and repaints still served,
// which a plain sleep would stop.
void wait(int msecs)
{
    waitFor([] { return false; }, msecs);
}

// The main window with the progress dialog drawn where it stands.
void shoot(QOrvandoMainWindow &w, QWidget *dialog, const QString &path)
{
    // grab() renders the window and its child widgets only; a dialog is a window of its own and
    // has to be painted in afterwards.
    QPixmap picture = w.grab();
    if (dialog && dialog->isVisible()) {
        // The painter lives only in this block, so it has let go of the picture before the save
        // below.
        QPainter p(&picture);
        // Through screen coordinates into the window's own: with the window at (100, 50) and the
        // dialog at (400, 300), the dialog is drawn at (300, 250).
        const QPoint at = w.mapFromGlobal(dialog->mapToGlobal(QPoint(0, 0)));
        const QPixmap d = dialog->grab();
        // One pixel larger on each side, so a 200x100 dialog gets a 202x102 backing that shows as
        // a thin frame.
        p.fillRect(QRect(at - QPoint(1, 1), d.size() + QSize(2, 2)), Qt::darkGray);
        p.drawPixmap(at, d);
    }
    picture.save(path);
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A default-constructed QSettings finds its store by these two names, so they are set before
    // the main window exists.
    QApplication::setOrganizationName(QStringLiteral("Tavesi S.p.A."));
    QApplication::setApplicationName(QStringLiteral("Orvando"));
    QGraphicsScene scene;
    QOrvandoMainWindow w(&scene);
    if (!w.init(QStringList()))
        return 1;
    w.postInit();
    w.resize(1400, 900);
    w.show();

    const QString hdd = qEnvironmentVariable("CODIFY_HDD");
    const QString usb = qEnvironmentVariable("CODIFY_USB");
    // The USB folder is the answer only when the dialog starts there; any other start gets the
    // hard disk folder.
    QProjectChildWindow::setFolderChooser([=](const QString &start) { return start == usb ? usb : hdd; });
    if (!usb.isEmpty()) {
        const QString sys = QDir::temp().filePath(QStringLiteral("codify-shots-sys"));
        QDir().mkpath(sys + QStringLiteral("/sdz"));
        QFile flag(sys + QStringLiteral("/sdz/removable"));
        if (flag.open(QIODevice::WriteOnly))
            flag.write("1\n");
        flag.close();
        QProjectChildWindow::setUsbVolumes({{usb, QStringLiteral("/dev/sdz1"), QStringLiteral("vfat")}}, sys);
    }

    QMenu *menu = w.menuBar()->addMenu(QObject::tr("&Operazioni"));
    menu->addAction(QObject::tr("Codifica per &Hdd"), &w, &QOrvandoMainWindow::slotCodifyHdd);
    menu->addAction(QObject::tr("Codifica per &M/c"), &w, &QOrvandoMainWindow::slotCodifyMac);
    menu->addAction(QObject::tr("Codifica per &Usb"), &w, &QOrvandoMainWindow::slotCodifyUsb);
    menu->addAction(QObject::tr("Connessione con M/c"), &w, &QOrvandoMainWindow::slotSendingMac);

    const QString project = QOrvandoCom::makeConfigGaugeDiamPath(QOrvandoRegistry::machinePath() + QLatin1Char('/')
                                                                     + QOrvandoCom::projectsDefFolder(),
                                                                 QStringLiteral("LIN7-8-4"), 28, 13)
                            + QStringLiteral("/DEMO-Rombi.orv");
    w.loadProject(QOrvandoCom::projectFilesExt(), project);

    const QString shots = qEnvironmentVariable("CODIFY_SHOTS");
    // Left before the message hook is set, so in interactive use the message boxes wait for the
    // user.
    if (shots.isEmpty())
        return app.exec();
    // Nobody is there to answer in the automatic run: each message is printed and gets its default
    // button.
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &r) {
        std::printf("%s: %s\n", qPrintable(r.title), qPrintable(r.message));
        return int(r.defaultButton);
    });
    wait(1500);
    auto *child = qobject_cast<QProjectChildWindow *>(w.activeChild());
    if (!child)
        return 2;
    QWidget *progress = child->progressDialog();
    shoot(w, nullptr, shots + QStringLiteral("/00-demo-project.png"));
    const struct
    {
        void (QOrvandoMainWindow::*slot)();
        const char *name;
    } steps[] = {{&QOrvandoMainWindow::slotCodifyHdd, "01-codifica-hdd"},
                 {&QOrvandoMainWindow::slotCodifyUsb, "02-codifica-usb"},
                 {&QOrvandoMainWindow::slotCodifyMac, "03-codifica-mac"},
                 {&QOrvandoMainWindow::slotSendingMac, "04-connessione-mac"}};
    for (const auto &step : steps) {
        (w.*step.slot)();
        wait(300);
        // Taken about 300 ms after the slot returns; a command that is quicker than that already
        // shows its end here. The first step gives 01-codifica-hdd-running.png, then
        // 01-codifica-hdd.png.
        shoot(w, progress, shots + QLatin1Char('/') + QLatin1String(step.name) + QStringLiteral("-running.png"));
        // Both the project window and the shell must be idle before the next command starts; after
        // 60 seconds the run goes on regardless.
        waitFor([&] { return !child->isCodifying() && !w.muvoShell()->isBusy(); }, 60000);
        wait(300);
        shoot(w, progress, shots + QLatin1Char('/') + QLatin1String(step.name) + QStringLiteral(".png"));
    }
    return 0;
}
