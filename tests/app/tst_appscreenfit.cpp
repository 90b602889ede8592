// scratch
#include "support/demowindow.h"

#include "app/qorvandomainwindow.h"
#include "projectwindow/qchildtitle.h"
#include "projectwindow/qprojectchildwindow.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

using testsupport::DemoWindow;

class TstAppScreenFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void measure();
    void cleanupTestCase();

private:
    void dump(const char *state);
    DemoWindow m_demo;
};

void TstAppScreenFit::initTestCase()
{
    QVERIFY(m_demo.start());
}

void TstAppScreenFit::cleanupTestCase()
{
    m_demo.stop();
}

void TstAppScreenFit::dump(const char *state)
{
    QOrvandoMainWindow *w = m_demo.window();
    QApplication::processEvents();
    qInfo("=== %s: main min %dx%d hint %dx%d size %dx%d", state, w->minimumSizeHint().width(),
          w->minimumSizeHint().height(), w->minimumSize().width(), w->minimumSize().height(), w->width(), w->height());
    qInfo("menubar %d, statusbar min %d", w->menuBar()->minimumSizeHint().height(), w->statusBar()->minimumSizeHint().height());
    for (QToolBar *t : w->findChildren<QToolBar *>())
        if (t->isVisible())
            qInfo("toolbar %s area %d geo %d,%d %dx%d", qPrintable(t->objectName()), int(w->toolBarArea(t)), t->x(), t->y(), t->width(), t->height());
    for (QDockWidget *d : w->findChildren<QDockWidget *>())
        if (d->isVisible())
            qInfo("dock %s [%s] area %d min %dx%d minHint %dx%d hint %dx%d geo %d,%d %dx%d", qPrintable(d->objectName()),
                  qPrintable(d->windowTitle()), int(w->dockWidgetArea(d)), d->minimumSize().width(), d->minimumSize().height(),
                  d->minimumSizeHint().width(), d->minimumSizeHint().height(), d->sizeHint().width(), d->sizeHint().height(),
                  d->x(), d->y(), d->width(), d->height());
    if (auto *c = m_demo.active())
        qInfo("child min %dx%d title %d", c->minimumSizeHint().width(), c->minimumSizeHint().height(),
              c->titleStrip()->minimumSizeHint().height());
}

void TstAppScreenFit::measure()
{
    QOrvandoMainWindow *w = m_demo.window();
    for (QScreen *s : QGuiApplication::screens())
        qInfo("screen %s %d,%d %dx%d", qPrintable(s->name()), s->availableGeometry().x(), s->availableGeometry().y(), s->availableGeometry().width(), s->availableGeometry().height());
    w->showMaximized();
    QTest::qWait(50);
    qInfo("maximized geo %d,%d %dx%d frame %d,%d %dx%d", w->x(), w->y(), w->width(), w->height(), w->frameGeometry().x(), w->frameGeometry().y(), w->frameGeometry().width(), w->frameGeometry().height());
    dump("no project");
    QVERIFY(m_demo.open());
    dump("project");
    w->actionByText(QStringLiteral("Vista Globale"))->trigger();
    dump("project+overview");
    m_demo.active()->titleStrip()->planeButton(5)->click();
    dump("plane 5");
    m_demo.active()->titleStrip()->planeButton(6)->click();
    dump("plane 6");
    m_demo.active()->titleStrip()->planeButton(4)->click();
    dump("plane 4");
    m_demo.active()->titleStrip()->planeButton(0)->click();
    QMetaObject::invokeMethod(w, "slotOpenBuildArt", Qt::DirectConnection);
    dump("build art");
    QVERIFY(m_demo.open());
    m_demo.answers.insert(QStringLiteral("execFreeCmdModeAdvisor:0"), QMessageBox::Yes);
    w->actionByText(QStringLiteral("Modalità Comandi Liberi bloccati"))->trigger();
    w->actionByText(QStringLiteral("Passa in Modalità Comandi &Liberi"))->trigger();
    dump("free mode");
    auto *c = m_demo.active();
    for (QWidget *k : c->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (k->isVisible())
            qInfo("child part %s %s minHint %dx%d min %dx%d geo %d,%d %dx%d", k->metaObject()->className(), qPrintable(k->objectName()), k->minimumSizeHint().width(), k->minimumSizeHint().height(), k->minimumWidth(), k->minimumHeight(), k->x(), k->y(), k->width(), k->height());
}

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile f(config);
    f.open(QIODevice::WriteOnly);
    f.write(R"({"screens": [
        {"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "desktop", "x": 1366, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    QApplication app(argc, argv);
    TstAppScreenFit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_appscreenfit.moc"
