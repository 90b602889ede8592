#pragma once
// Projects written to files and opened as a user opens them (unlike the
// shared fixture, which binds a new project to a window without a file):
// a main window on the demo machine it installs on its first start in the
// test's home (test-mode settings), every advisor answered with its default
// button, and projects of a chosen size written and opened through it as a
// user opens a file.

#include "core/qorvandoprompt.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomainwindow.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"
#include "winbitmap.h"

#include <QDir>
#include <QGraphicsScene>
#include <QScopedPointer>
#include <QStandardPaths>
#include <QString>

#include <functional>
#include <memory>

namespace mwtest {

class ProjectFileFixture
{
public:
    bool start(QString *error)
    {
        QStandardPaths::setTestModeEnabled(true);
        QOrvandoRegistry().setMachinePath(QString());
        QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &r) { return int(r.defaultButton); });
        window.reset(new QOrvandoMainWindow(&scene));
        if (!window->init(QStringList())) {
            *error = QStringLiteral("init failed");
            return false;
        }
        window->postInit();
        window->resize(1400, 1000);
        return true;
    }

    void stop()
    {
        window.reset();
        QOrvandoMessageBox::setTestHook(nullptr);
        QOrvandoPrompt::setTestHook(nullptr);
    }

    QString machinePath() const { return QOrvandoRegistry().getMachinePath(); }

    // Writes a new project of `rows` ranks on the stored machine's first
    // configuration to `path`; `paint` may change its cylinder plane (the
    // bitmap of the plane, with the machine's palette) before it is written.
    bool writeProject(const QString &path, int rows, const std::function<void(HBITMAP)> &paint = {})
    {
        std::unique_ptr<QProjectChildWindow> maker(new QProjectChildWindow(&scene, nullptr, window.data()));
        QOrvandoMachine *machine = maker->orvandoMachine();
        if (!machine->loadMachine() || !maker->orvandoDoc()->createProjectDoc(path, rows, machine))
            return false;
        QProjectImage *image = maker->projectImage();
        image->loadMacColor();
        if (!image->loadHBitmapPlanes())
            return false;
        if (paint) {
            HBITMAP plane = OrvCloneDib(image->hBitmapPlane(0));
            paint(plane);
            image->setHBitmapPlane(0, plane);
            ToolsSyncPlaneDIB(image->toolsDoc(), 0, plane);
            image->updateMatrixPixel(0);
        }
        maker->setCurrentFile(path, false);
        maker->setModified(true, QProjectChildWindow::eModNewProject);
        QDir().mkpath(QFileInfo(path).absolutePath());
        const bool written = maker->writeProject(path);
        maker->projectDoc()->deleteProjArch();
        return written;
    }

    QProjectChildWindow *open(const QString &path)
    {
        window->loadProject(QOrvandoCom::projectFilesExt(), path);
        return active();
    }

    QProjectChildWindow *active() const { return qobject_cast<QProjectChildWindow *>(window->activeChild()); }

    void closeAll()
    {
        while (QProjectChildWindow *child = active())
            if (!child->closeChild())
                break;
    }

    QGraphicsScene scene;
    QScopedPointer<QOrvandoMainWindow> window;
};

// The palette entry of the plane farthest from grey: a colour no paper,
// text or veil is mistaken for.
inline int vividEntry(HBITMAP plane)
{
    int best = 1, bestSpread = -1;
    for (int i = 1; i < 256; ++i) {
        const QRgb c = plane->colors[i];
        const int spread = qMax(qRed(c), qMax(qGreen(c), qBlue(c))) - qMin(qRed(c), qMin(qGreen(c), qBlue(c)));
        if (spread > bestSpread) {
            best = i;
            bestSpread = spread;
        }
    }
    return best;
}

inline void fillCells(HBITMAP plane, const QRect &cells, int entry)
{
    const QRect r = cells.intersected(QRect(0, 0, plane->width, plane->height));
    for (int y = r.top(); y <= r.bottom(); ++y) {
        uint8_t *row = OrvDibScanLine(plane, y);
        for (int x = r.left(); x <= r.right(); ++x)
            row[x] = uint8_t(entry);
    }
}

} // namespace mwtest
