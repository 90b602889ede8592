#pragma once
// A main window with one project window on the demo machine, for the tests
// of the side columns: a new project of a given height whose scheme,
// skeleton and SCS zones the test lays out through the models' own
// operations (as the columns' edits do), or a demo project file opened as
// the user opens one.

#include "support/demomachine.h"

#include "auxplanes/qschemeview.h"
#include "auxplanes/qscsview.h"
#include "auxplanes/qsidecolumnframe.h"
#include "auxplanes/qskelview.h"
#include "drawingview/qprojectview.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qmacarticle.h"
#include "qmacparameter.h"
#include "qmacscs.h"
#include "qmacsetting.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

namespace sctest {

// What the advisors were asked, in order, and how they answer.
struct Advisors
{
    struct Call
    {
        QString advisor;
        int caseNo;
        QString text;
    };
    QList<Call> calls;
    int answer = QMessageBox::Yes;

    void install()
    {
        calls.clear();
        QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
            calls.append({r.advisor, r.caseNo, r.texts.value(0)});
            if (r.advisor.startsWith(QLatin1String("QDlg")))
                return int(QDialog::Rejected);
            return answer;
        });
    }
    QList<Call> of(const QString &advisor) const
    {
        QList<Call> out;
        for (const Call &c : calls)
            if (c.advisor == advisor)
                out << c;
        return out;
    }
};

// The menus' entries offered and the one chosen.
struct Menus
{
    QList<QVector<QSideColumnFrame::MenuRow>> offered;
    int answer = -1;

    void install()
    {
        offered.clear();
        QSideColumnFrame::setMenuHook([this](const QVector<QSideColumnFrame::MenuRow> &rows) {
            offered << rows;
            return answer;
        });
    }
    QList<int> lastData() const
    {
        QList<int> data;
        if (!offered.isEmpty())
            for (const auto &row : offered.last())
                data << row.data;
        return data;
    }
};

class Fixture
{
public:
    QGraphicsScene scene;
    QOrvandoMainWindow *main = nullptr;
    QProjectChildWindow *window = nullptr;

    ~Fixture() { close(); }

    void close()
    {
        delete main;
        main = nullptr;
        window = nullptr;
    }

    void showMain()
    {
        main->resize(1200, 900);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }

    void activate()
    {
        window->showMaximized();
        if (QApplication::activeWindow() != main) {
            main->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(main));
        }
        main->mdiArea()->setActiveSubWindow(window);
        QTRY_VERIFY(main->activeChild() == window);
    }

    // A new project of rows drawing rows in a shown main window, on the
    // machine's first configuration or the one named.
    void openNew(int rows, const QString &configuration = QString())
    {
        QString error;
        QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
        main = new QOrvandoMainWindow(&scene);
        main->postInit();
        // Shown before its project window comes, as the program does it.
        showMain();
        window = main->createMdiChild(&scene);
        if (!configuration.isEmpty())
            window->orvandoMachine()->setNameCfg(configuration);
        QVERIFY2(testsupport::openDemoProject(window, rows, &error), qPrintable(error));
        // The accessories a new project starts with.
        window->orvandoDoc()->initAccSetupDef();
        window->orvandoDoc()->initAliSetupDefValues();
        activate();
        window->setViewPlane(0, false);
    }

    // The demo machine's sample project, copied to folder and opened there.
    void openDemo(const QString &folder)
    {
        QString error;
        QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
        const QString source = QDir(testsupport::machinePath())
                                   .filePath(QStringLiteral("Projects/LIN7-8-4/28-GG/13-DIAM/DEMO-Rombi.orv"));
        const QString path = QDir(folder).filePath(QStringLiteral("Rombi.orv"));
        QFile::remove(path);
        QVERIFY2(QFile::copy(source, path), qPrintable(source));
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        main = new QOrvandoMainWindow(&scene);
        main->postInit();
        showMain();
        main->loadProject(QOrvandoCom::projectFilesExt(), path);
        window = qobject_cast<QProjectChildWindow *>(main->activeChild());
        QVERIFY(window);
        activate();
        window->setViewPlane(0, false);
    }

    QProjectDoc *project() const { return window->projectDoc(); }
    QProjectView *view() const { return window->projectView(); }
    QMacArticle *article() const { return window->orvandoMachine()->refMacParameter()->refArticle(); }
    QMacSetting *setting() const { return window->orvandoMachine()->refMacSetting(); }
    QVector<QRgb> scsColors() const { return window->orvandoMachine()->refMacParameter()->refScs()->colors; }

    void zoom(int cellSize)
    {
        window->setZoomLevel(cellSize);
        QCOMPARE(window->schemeView()->zoom(), float(cellSize));
    }
    void scroll(int value)
    {
        view()->verticalScrollBar()->setValue(value);
        QCOMPARE(view()->verticalScrollBar()->value(), value);
        QCOMPARE(window->skelView()->vScroll(), value);
    }
    // The column as the user sees it.
    static QImage grab(QGraphicsView *column) { return column->viewport()->grab().toImage(); }

    // A press on a column at view row y.
    static void press(QGraphicsView *column, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int y)
    {
        QWidget *port = column->viewport();
        const QPointF at(column->viewport()->width() / 2, y);
        QMouseEvent down(QEvent::MouseButtonPress, at, port->mapToGlobal(at), button, button, modifiers);
        QApplication::sendEvent(port, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, port->mapToGlobal(at), button, Qt::NoButton, modifiers);
        QApplication::sendEvent(port, &up);
    }
    static QString hover(QGraphicsView *column, int y, QLabel *label)
    {
        QWidget *port = column->viewport();
        const QPointF at(port->width() / 2, y);
        QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(port, &move);
        return label->isVisible() ? label->text() : QString();
    }
};

// View row of the middle of a cluster, at the column's zoom and scroll.
inline int clusterRow(const QSideColumnFrame &frame, int cluster, int count, int lpc)
{
    return int(((count - cluster) * lpc + lpc / 2) * frame.zoom()) - frame.vScroll();
}

} // namespace sctest
