// Not a test: a harness to see, under Xvfb, the free-mode edits of the
// machine's demo project after a new size. The main window opens the demo
// project, its drawing is stretched to 1.5 times the needles and elaborated
// again as the size derivation does, the free-mode data is carried, and
// free-command mode is entered with its report open. One edit is made
// uncarriable first (its record dropped), so that the report shows such a
// row too.

#include "app/qorvandomainwindow.h"
#include "auxplanes/qprojectcreatesizefreecmd.h"
#include "commands/qprojectfreemodemanager.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qdlgfreecmdreport.h"
#include "qorvandoaut.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectimage.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsScene>
#include <QStandardPaths>
#include <QTimer>

namespace {
// The drawing stretched to `needles` columns, as the derivation resizes it.
bool stretch(QProjectDoc *p, int needles)
{
    QMatrixPixel *m = p->refMatrixPixel();
    const int N0 = m->columns();
    const int rows = m->rows();
    QByteArray planes[QMatrixPixel::PlaneCount];
    for (int pl = 0; pl < QMatrixPixel::PlaneCount; ++pl) {
        const QByteArray old = m->planeData(pl);
        if (old.isEmpty())
            continue;
        planes[pl] = QByteArray(qsizetype(needles) * rows, 0);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < needles; ++c)
                planes[pl][qsizetype(r) * needles + c] = old[qsizetype(r) * N0 + qint64(c) * N0 / needles];
    }
    p->refMachineInfo()->setNeedles(needles);
    if (!m->resizeMatrixPixel(needles, rows))
        return false;
    for (int pl = 0; pl < QMatrixPixel::PlaneCount; ++pl)
        if (!planes[pl].isEmpty())
            m->setPlaneData(pl, planes[pl]);
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &r) {
        return r.caseNo == 0 ? int(QMessageBox::Yes) : int(r.defaultButton);
    });
    QGraphicsScene scene;
    QOrvandoMainWindow window(&scene);
    if (!window.init(QStringList()))
        return 1;
    window.postInit();
    window.showMaximized();
    const QString project = QOrvandoCom::makeConfigGaugeDiamPath(QOrvandoRegistry().getMachinePath() + QLatin1Char('/')
                                                                     + QOrvandoCom::projectsDefFolder(),
                                                                 QStringLiteral("LIN7-8-4"), 28, 13)
                            + QStringLiteral("/DEMO-Rombi.orv");
    window.loadProject(QOrvandoCom::projectFilesExt(), project);
    auto *child = qobject_cast<QProjectChildWindow *>(window.activeChild());
    if (!child)
        return 2;
    QProjectDoc *p = child->projectDoc();
    const int N0 = p->projectNeedles();
    const int N1 = N0 * 3 / 2;
    QProjectFreeMode source(*p->refFreeMode());
    // The sample's changed stitch-motor point loses its record.
    const int motorLine = (p->getCaricoSize() + 3) * p->projectFeeds();
    source.modifiedGenerated.clearCommandPoint(0, 0, motorLine);
    const QProjectDoc sourceProject(*p);
    if (!stretch(p, N1))
        return 3;
    p->refFreeMode()->clearFreeMode();
    QOrvandoAut aut(child->orvandoDoc());
    if (!aut.projectElaborate(false))
        return 4;
    QProjectCreateSizeFreeCmd carry;
    carry.init(child->orvandoDoc(), &aut, const_cast<QProjectDoc *>(&sourceProject), p->refScs(), &source);
    const int d = p->refMachineInfo()->getDiameter();
    carry.setSizeParams(d, N0, p->getHeight(), d, p->getHeight());
    carry.runCreateSize();
    child->projectImage()->loadHBitmapPlanes();
    child->refreshViews();
    child->setModified(false, 0);
    window.updateMenus(true);

    QTimer::singleShot(500, [&]() {
        window.actionByText(QStringLiteral("Modalità Comandi Liberi bloccati"))->trigger();
        window.actionByText(QStringLiteral("Passa in Modalità Comandi &Liberi"))->trigger();
        QOrvandoMessageBox::setTestHook({});
        QProjectFreeModeManager *m = child->freeModeManager();
        if (!m)
            return;
        if (!m->m_pDlgReport)
            m->m_pDlgReport = new QDlgFreeCmdReport();
        QProjectDoc *work = child->workProjectDoc() ? child->workProjectDoc() : p;
        m->m_pDlgReport->setCommandsInfo(p, work, child->orvandoMachine(), 1);
        const QRect g = child->geometry();
        m->m_pDlgReport->setGeometry(g.translated(80, 180).adjusted(0, 0, -g.width() / 3, -g.height() / 2));
        m->m_pDlgReport->show();
    });
    return app.exec();
}
