#pragma once
// The application shell as the graphic tools and the folders above them see
// it: everything of QApplicationShell, and what the main window holds of
// this folder's own classes, which the shell below cannot name: the
// colour-map registry of the colour bars and the three legend docks. The
// main window implements it; a dock, dialog or view finds it on the main
// window it is given or parented to (dynamic_cast).

#include "core/qapplicationshell.h"

class QDockInfoGui;
class QDockInfoMgl;
class QDockInfoSim;
class QMapDockColors;

class QGraphicToolsShell : public QApplicationShell
{
public:
    ~QGraphicToolsShell() override;

    // The colour-map registry of the colour bars; never null.
    virtual QMapDockColors *mapDockColorsProject() = 0;
    // The legends of the simulation, stitch and yarn-guide planes.
    virtual QDockInfoSim *dockInfoSim() const = 0;
    virtual QDockInfoMgl *dockInfoMgl() const = 0;
    virtual QDockInfoGui *dockInfoGui() const = 0;

protected:
    QGraphicToolsShell() = default;
    QGraphicToolsShell(const QGraphicToolsShell &) = default;
    QGraphicToolsShell &operator=(const QGraphicToolsShell &) = default;
};
