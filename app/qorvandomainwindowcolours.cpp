// Main-window side of the colour bars: the colour maps of the machine
// configurations filled from the machine settings, shown in the four bars
// of the active project, and the colours picked in a plane.

#include "qorvandomainwindow.h"

#include "qchildwindow.h"

#include "graphictools/qdockcolor.h"
#include "graphictools/qdockcolorbutton.h"
#include "graphictools/qdockgrhtools.h"
#include "graphictools/qmapdockcolor.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qmachineinfo.h"
#include "qmacsetting.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

#include <QStatusBar>

namespace {

// Null when no machine is active. The callers below test for that before they use the settings.
QMacSetting *activeMacSetting(const QOrvandoMainWindow *window)
{
    QOrvandoMachine *machine = window->activeOrvandoMachine();
    return machine ? machine->refMacSetting() : nullptr;
}

} // namespace

// Shows one category of a configuration's entry in a bar. The cells are the entry's own buttons,
// not copies, so they are exchanged only when the bar holds another configuration. Switching
// between two projects of the same configuration leaves the cells in place and refreshes just the
// left and right colours.
void QOrvandoMainWindow::attachColorDock(QMapDockColor *entry, QDockColor *dock, int category)
{
    if (!entry || !dock)
        return;
    const bool adopt = dock->machineName() != entry->machineName() || dock->machineCfgName() != entry->machineCfgName();
    if (adopt) {
        dock->clearColors();
        dock->setMachineName(entry->machineName());
        dock->setMachineCfgName(entry->machineCfgName());
        for (int i = 0; i < entry->buttonCount(category); ++i) {
            QDockColorButton *button = entry->buttonAt(category, i);
            // The same button comes back here whenever the bar returns to its configuration.
            // Without the unique connection it would be connected again each time and handle one
            // blink signal several times.
            connect(this, &QOrvandoMainWindow::signalBlinkColor, button, &QDockColorButton::slotBlinkColor,
                    Qt::UniqueConnection);
            dock->addButton(button);
        }
    }
    // Set outside the exchange, because the selection kept in the entry can change while the
    // configuration stays the same.
    dock->setLeftColor(entry->leftRgb(category), entry->leftIndex(category));
    dock->setRightColor(entry->rightRgb(category), entry->rightIndex(category));
    if (adopt)
        dock->relayoutAndEnable();
}

// Builds the cells of one category from the user colours in the settings. The first cell really
// added also becomes the category's initial left and right colour.
void QOrvandoMainWindow::fillColorCategory(const QString &machineName, const QString &machineCfgName,
                                           const QMacSetting *settings, int category)
{
    if (!settings)
        return;
    bool first = true;
    QMapDockColor *entry = nullptr;
    for (int i = 0; i < settings->colorsCount(category); ++i) {
        if (!settings->isUserColor(category, i))
            continue;
        // Two numberings meet here: i is the position in the settings list, id the palette index.
        // With position 3 holding id 17, the RGB is asked for with 17, but the order, texts,
        // bitmaps and attributes with 3.
        const int id = settings->colorId(category, i);
        // The index is stored in eight bits, where 256 would turn into 0 and -1 into 255, cells of
        // other colours.
        if (id < 0 || id > 255)
            continue; // an entry without palette index has no cell
        const QRgb rgb = settings->colorRgb(category, id);
        QDockColorButton *button = m_mapDockColorsProject.addButton(category, machineName, machineCfgName,
                                                                     settings->colorOrder(category, i), quint8(id), rgb);
        if (!button)
            continue;
        // Looked up only after a cell was added: for a configuration being loaded for the first
        // time there is no entry before that.
        if (first) {
            first = false;
            entry = m_mapDockColorsProject.find(machineName, machineCfgName);
            if (entry) {
                entry->setLeftRgb(category, rgb);
                entry->setRightRgb(category, rgb);
                entry->setLeftIndex(category, quint8(id));
                entry->setRightIndex(category, quint8(id));
            }
            button->setStyleFlag(QDockColorButton::eLeftSelected | QDockColorButton::eRightSelected);
        }
        const QString text = settings->colorMsg(category, i);
        button->setToolTip(text);
        button->setStatusTip(text);
        button->setDescription(text);
        button->setImagePalette(settings->colorBmpPntPal(category, i));
        button->setImageDraw(settings->colorBmpPntDis(category, i));
        // Of the attributes in the settings, only the bits in kCopiedAttributes reach the button.
        button->setStyleFlag(QDockColorButton::eUserColor
                             | (settings->colorAttributes(category, i) & QDockColorButton::kCopiedAttributes));
    }
    // Still null when the category gave no cell. attachColorDock compares these names to decide
    // whether a bar must change its cells.
    if (entry) {
        entry->setMachineName(machineName);
        entry->setMachineCfgName(machineCfgName);
    }
}

void QOrvandoMainWindow::loadDockColors(const QString &machineName, const QString &machineCfgName,
                                        const QMacSetting *settings)
{
    // Once per machine configuration, as long as a project of it is open:
    // the four bars' categories and the stitch (5) and yarn-guide (6)
    // colours, which the colour switch and the colour dialogs look up in the
    // same entry. The module and stitch sets hold no entries of their own.
    if (!m_mapDockColorsProject.contains(machineName, machineCfgName))
        for (int category : {0, 1, 2, 3, 5, 6})
            fillColorCategory(machineName, machineCfgName, settings, category);
    // Counted on each call, also when the colours were already there: a second project of the same
    // configuration fills nothing and just adds its reference.
    m_mapDockColorsProject.addRef(machineName, machineCfgName);
}

void QOrvandoMainWindow::refreshColorBars(const QString &machineName, const QString &machineCfgName)
{
    QMapDockColor *entry = m_mapDockColorsProject.find(machineName, machineCfgName);
    if (!entry) {
        // A project whose colours were never loaded: load them now from its
        // machine, so that its bars are never left empty.
        if (QMacSetting *settings = activeMacSetting(this)) {
            loadDockColors(machineName, machineCfgName, settings);
            entry = m_mapDockColorsProject.find(machineName, machineCfgName);
        }
    }
    // Reached when there is no active machine to load from, or when loading produced no entry.
    if (!entry) {
        statusBar()->showMessage(tr("Aggiornamento barra colori fallito !!").toUpper(), 2000);
        return;
    }
    QProjectImage *image = activeProjectImage();
    // The plane number serves as the colour category too. Without an image the bars are still
    // filled; only the styles are not passed to the tools.
    for (int plane = eProjViewPlaneCyl; plane <= eProjViewPlaneVellShape; ++plane) {
        QDockColor *dock = dockColor(plane);
        attachColorDock(entry, dock, plane);
        if (dock && image)
            dock->pushStylesToTools(image->toolsDoc(), plane);
    }
    slot_showFloodColor();
}

// Button 1 picks the left colour, any other value the right one. The choice goes to the bar, to
// the entry shared by projects of this configuration, and to the window's own record for the
// plane.
void QOrvandoMainWindow::showPickedColour(int plane, int button, int index)
{
    QProjectDoc *doc = activeProjectDoc();
    QMacSetting *settings = activeMacSetting(this);
    QDockColor *dock = dockColor(plane);
    if (doc && settings && dock) {
        const QMachineInfo *info = doc->refMachineInfo();
        QMapDockColor *entry = m_mapDockColorsProject.find(info->getMachineName(), info->nameCfgNoDescription());
        const QRgb rgb = settings->colorRgb(plane, index);
        const bool left = button == 1;
        if (left)
            dock->setLeftColor(rgb, quint8(index));
        else
            dock->setRightColor(rgb, quint8(index));
        if (entry) {
            // Read before the entry is overwritten, since the selection mark has to leave the old
            // cell: picking 9 while 4 was selected moves the mark from cell 4 to cell 9.
            const quint8 previous = left ? entry->leftIndex(plane) : entry->rightIndex(plane);
            if (left) {
                entry->setLeftRgb(plane, rgb);
                entry->setLeftIndex(plane, quint8(index));
            } else {
                entry->setRightRgb(plane, rgb);
                entry->setRightIndex(plane, quint8(index));
            }
            dock->moveStyleFlag(previous, quint8(index),
                                left ? QDockColorButton::eLeftSelected : QDockColorButton::eRightSelected);
        }
        if (auto *child = qobject_cast<QProjectChildWindow *>(activeChild()))
            (left ? child->m_ucColorLeft : child->m_ucColorRight)[plane] = quint8(index);
    }
}

void QOrvandoMainWindow::slot_showFloodColor()
{
    QProjectImage *image = activeProjectImage();
    QMacSetting *settings = activeMacSetting(this);
    if (!activeChild() || !image || !settings)
        return;
    // Mode 0 clears the flood colour in the bars, mode 1 shows one for each plane. In any other
    // mode the bars keep what they show.
    const int mode = grhToolsAppSettings()->toolParam()->floodMode;
    if (mode == 0) {
        for (int plane = eProjViewPlaneCyl; plane <= eProjViewPlaneVellShape; ++plane)
            if (QDockColor *dock = dockColor(plane))
                dock->setFloodColor(Qt::transparent);
        return;
    }
    if (mode != 1 || image->toolsDoc() < 0)
        return;
    // Addressed by the plane number itself, so the planes of the loop below must stay within 0 to
    // 3.
    uchar indexes[4] = {0, 0, 0, 0};
    if (ToolsGetFlooIndexPlanes(image->toolsDoc(), indexes) == -1)
        return;
    for (int plane = eProjViewPlaneCyl; plane <= eProjViewPlaneVellShape; ++plane)
        if (QDockColor *dock = dockColor(plane))
            dock->setFloodColor(QColor::fromRgb(settings->colorRgb(plane, indexes[plane])));
}

void QOrvandoMainWindow::updateColourBarsState(bool projectActive, bool ranksAllowed, bool restricted, int plane)
{
    // Plane -1 tells the tools dock that no project is active.
    if (m_pDockGrhTools)
        m_pDockGrhTools->updateToolsState(projectActive, ranksAllowed, restricted, projectActive ? plane : -1);
    QProjectDoc *doc = activeProjectDoc();
    // With no project open this is false, so the bars leave protected mode.
    const bool protectedMode = doc && doc->modeScsCtrlOrProtected();
    for (int p = 0; p < 4; ++p)
        if (QDockColor *dock = dockColor(p); dock && dock->isProtectedMode() != protectedMode)
            dock->setProtectedMode(protectedMode);
}

// Both names must match, so a bar already showing another configuration keeps its cells.
void QOrvandoMainWindow::slot_cleanDockColorsProject(QString machineName, QString machineCfgName)
{
    // The colour map and its cells go as soon as this returns: every bar
    // showing them lets go now.
    for (int plane = eProjViewPlaneCyl; plane <= eProjViewPlaneVellShape; ++plane)
        if (QDockColor *dock = dockColor(plane))
            if (dock->machineName() == machineName && dock->machineCfgName() == machineCfgName)
                dock->clearColors();
}
