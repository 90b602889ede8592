// Editing the machine commands from the drawing: the context menu of the
// command mode, the maker's command dialogs it opens, and the actions that
// insert, modify, remove, move, copy, cut and paste command points. In
// free-command mode every change goes through the project window's
// free-mode forwarders; the marks follow each change and the command views
// hear of it through the view's signals.

#include "qprojectview.h"

#include "core/qdrawingtoolstate.h"
#include "core/qfreecmdreportguard.h"
#include "core/qprojecthost.h"

#include "graphictools/qgraphictoolsshell.h"

#include "qcommand.h"
#include "qcommanddevice.h"
#include "qcommandmotmgl.h"
#include "qdlgcmddevice.h"
#include "qdlgcmddevicefeeder.h"
#include "qdlgcmddevicegui.h"
#include "qdlgcmddevicempp.h"
#include "qdlgcmdlinkedgui.h"
#include "qdlgcmdlinkedpinze.h"
#include "qdlgcmdmotmgl.h"
#include "qdlgcmdmotmglfree.h"
#include "qdlgfreecmdlistgui.h"
#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectguisetup.h"
#include "qprojectscheme.h"
#include "tools.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>

#include <iterator>
#include <memory>
#include <type_traits>

// Device kind and type of a choice-menu entry.
typedef QPair<int, int> PairIdentifyCmd;

namespace {

// The values index m_pCommandActions, which createCommandActions fills from a table in this same
// order. A new action needs its place in both; the static_assert there compares the table with the
// array by count, not by order.
enum eCommandAction {
    eActModify,
    eActCut,
    eActInsert,
    eActCopy,
    eActPaste,
    eActDelete,
    eActMove,
    eActCancel,
    eActGfList,
    eActFeederModify,
    eActFeederDelete,
    eActFeederMove
};

// The static inside the function makes one hook that all views share, created at its first use.
QProjectView::MenuHook &cmdEditMenuHook()
{
    static QProjectView::MenuHook hook;
    return hook;
}

// Some command types stand only on given feeds of a step: the line a menu
// or an insert works on.
int adjustedLine(int type, int line, int feeds, bool insert)
{
    // The place of the line within its step, 0 to feeds - 1. The examples below take 8 feeds.
    const int p = line % feeds;
    switch (type) {
    case QMacDeviceInfo::eTypeAlzaCollettore:
        return p % 2 == 0 ? line + 1 : line;
    case QMacDeviceInfo::eTypePremistoffa:
    case QMacDeviceInfo::eTypeSoffioColtelli:
        return line - p;
    case QMacDeviceInfo::eTypeAspirazioneBocche:
    case QMacDeviceInfo::eTypeSoffioBocchette:
        return (p == 0 || p == 1 || p == 4 || p == 5) ? line - p : line + 2 - p;
    case QMacDeviceInfo::eTypeSoffioUncini:
        return insert ? (p == 4 ? line : line + 4 - p) : line;
    default:
        return line;
    }
}

// Devices whose menu works on the adjusted line: for these it opens on that
// line, for the two of opensOnHalfFeeds as far the other way.
bool opensOnFirstFeeds(int type)
{
    return type == QMacDeviceInfo::eTypeAlzaCollettore || type == QMacDeviceInfo::eTypePremistoffa
           || type == QMacDeviceInfo::eTypeSoffioColtelli;
}

bool opensOnHalfFeeds(int type)
{
    return type == QMacDeviceInfo::eTypeAspirazioneBocche || type == QMacDeviceInfo::eTypeSoffioBocchette;
}

// A warning with a title, answerable like the maker's advisors.
void showTitledWarning(QWidget *parent, const QString &title, const QString &text)
{
    QOrvandoAdvisorRequest request;
    request.advisor = QStringLiteral("QMessageBox::warning");
    request.title = title;
    request.message = text;
    request.icon = QMessageBox::Warning;
    int answer = 0;
    // The hook is asked first, and the box appears only if it gives no answer. The answer itself
    // is not used, since the warning offers no choice.
    if (!QOrvandoMessageBox::answerByHook(request, &answer))
        QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

// The device chosen for the commands (the project window sets it with the
// highlighted device column).
int chosenDevice(const QProjectDoc *project)
{
    // A negative value stands for no device, and the callers test for that rather than for exactly
    // -1.
    return project ? project->currentCommandDevice : -1;
}

} // namespace

// Replaces the hook for all views at once. An empty hook brings the real menus back.
void QProjectView::setMenuHook(MenuHook hook)
{
    cmdEditMenuHook() = std::move(hook);
}

// Both ways end alike: the chosen action has been triggered when this returns, and a null means
// that none was chosen. QMenu::exec triggers the action by itself; with a hook it has to be done
// here, or the slot would not run.
QAction *QProjectView::execMenu(QMenu &menu, QPoint globalPos)
{
    if (cmdEditMenuHook()) {
        QAction *chosen = cmdEditMenuHook()(menu);
        if (chosen)
            chosen->trigger();
        return chosen;
    }
    return menu.exec(globalPos);
}

// ---------------------------------------------------------------- actions

void QProjectView::createCommandActions()
{
    // Runs at each context menu, so the first action serves as the sign that the set exists. The
    // actions belong to the view and are shared by the menus, which merely list them.
    if (m_pCommandActions[0])
        return;
    qRegisterMetaType<PairIdentifyCmd>("PairIdentifyCmd");
    // The entries of the command menus, in the order of eCommandAction: an
    // action's data is its place here.
    struct MenuEntry
    {
        const char *text;
        const char *shortcut;
        const char *tip;
        void (QProjectView::*slot)();
    };
    // QT_TR_NOOP only marks the texts for translation. The table is static, so the translating is
    // done by tr() when the actions are made.
    static const MenuEntry menuEntries[] = {
        {QT_TR_NOOP("&Modifica"), "", "", &QProjectView::slotActionCmdModify},
        {QT_TR_NOOP("&Taglia"), QT_TR_NOOP("Ctrl+X"), QT_TR_NOOP("Taglia il comando Taglia"),
         &QProjectView::slotActionCmdCut},
        {QT_TR_NOOP("&Inserisci"), QT_TR_NOOP("Ctrl+N"), QT_TR_NOOP("Inserisci il comando Inserisci"),
         &QProjectView::slotActionCmdInsert},
        {QT_TR_NOOP("&Copia"), QT_TR_NOOP("Ctrl+C"), QT_TR_NOOP("Copia il comando Copia"),
         &QProjectView::slotActionCmdCopy},
        {QT_TR_NOOP("I&ncolla"), QT_TR_NOOP("Ctrl+V"), QT_TR_NOOP("Incolla il comando Incolla"),
         &QProjectView::slotActionCmdPaste},
        {QT_TR_NOOP("&Elimina"), QT_TR_NOOP("Ctrl+E"), QT_TR_NOOP("Elimina il comando Elimina"),
         &QProjectView::slotActionCmdRemove},
        {QT_TR_NOOP("&Sposta"), QT_TR_NOOP("Ctrl+M"), QT_TR_NOOP("Sposta il comando Sposta"),
         &QProjectView::slotActionCmdMove},
        {QT_TR_NOOP("&Annulla"), "", "", &QProjectView::slotActionCmdCancel},
        {QT_TR_NOOP("Guidafili Caduta"), "", "", &QProjectView::slot_actCmdGfList},
        {QT_TR_NOOP("&Modifica"), "", "", &QProjectView::slotActionFeederModify},
        {QT_TR_NOOP("&Elimina"), QT_TR_NOOP("Ctrl+E"), QT_TR_NOOP("Elimina il comando Elimina"),
         &QProjectView::slotActionFeederRemove},
        {QT_TR_NOOP("&Sposta"), QT_TR_NOOP("Ctrl+M"), QT_TR_NOOP("Sposta il comando Sposta"),
         &QProjectView::slotActionFeederMove},
    };
    // Without this, an entry too many would be written past the array, and one too few would leave
    // a null action for a menu to add.
    static_assert(std::size(menuEntries) == std::extent_v<decltype(m_pCommandActions)>, "an action per entry");
    for (int i = 0; i < int(std::size(menuEntries)); ++i) {
        const MenuEntry &entry = menuEntries[i];
        auto *action = new QAction(tr(entry.text), this);
        action->setShortcut(QKeySequence(*entry.shortcut ? tr(entry.shortcut) : QString()));
        action->setStatusTip(*entry.tip ? tr(entry.tip) : QString());
        action->setData(i);
        connect(action, &QAction::triggered, this, entry.slot);
        m_pCommandActions[i] = action;
    }
}

// Null when the document, machine or command catalogue is missing or no device is chosen; the
// slots below return at once on null.
QMacDeviceInfo *QProjectView::currentCommandDevice() const
{
    QOrvandoMachine *machine = m_pOrvandoDoc ? m_pOrvandoDoc->refMachine() : nullptr;
    QMacCommand *catalogue = machine ? machine->refMacCommand() : nullptr;
    if (!catalogue || chosenDevice(m_pProjectDoc) < 0)
        return nullptr;
    return catalogue->refDeviceInfo(chosenDevice(m_pProjectDoc));
}

bool QProjectView::isFreeCommandMode() const
{
    return m_pProjectDoc && m_pProjectDoc->isFreeCmdMode();
}

// Picks the device's picture by the command's state and falls back in two steps: the same mark
// without a state, then the device's default. The state comes from the field that pointKind points
// to; without a command, or with another pointKind, it is -1.
QPixmap QProjectView::commandMenuPixmap(QMacDeviceInfo *device, QCommandDevice *command) const
{
    if (!device)
        return QPixmap();
    int state = -1;
    if (command) {
        switch (command->pointKind) {
        case 1: state = command->side; break;
        case 2: state = command->value; break;
        case 3: state = command->secondValue; break;
        default: break;
        }
    }
    const int mark = command ? command->userFlag : 0;
    QPixmap pixmap = device->pixmap(mark, state);
    if (pixmap.isNull())
        pixmap = device->pixmap(mark, -1);
    if (pixmap.isNull())
        pixmap = device->pixmapDefault();
    return pixmap;
}

// ---------------------------------------------------------------- the context menu

void QProjectView::contextMenuEvent(QContextMenuEvent *event)
{
    // Ignoring the event lets Qt offer it to the parent widget; from here on the view keeps it.
    if (!m_pProjectDoc) {
        event->ignore();
        return;
    }
    event->accept();
    const int z = qMax(1, m_nZoom);
    const int x = horizontalScrollBar()->value() + event->pos().x();
    const int y = verticalScrollBar()->value() + event->pos().y();
    // A negative position is kept as -1, because integer division would round a small negative
    // value to cell 0.
    const int column = x >= 0 ? x / z : -1;
    const int row = y >= 0 ? y / z : -1;
    const int needle = m_pProjectDoc->getWidth() - column - 1;
    const int line = m_pProjectDoc->heightShowPlane() - row - 1;
    // Beyond the drawing (a negative needle or line) there is no command.
    if (needle < 0 || (m_bCommandMode && (line < 0 || column < 0 || row < 0)))
        return;
    // The slots take no arguments and read the cell from here, so it must be set before a menu
    // opens.
    m_ptMenuCell = QPoint(needle, line);
    createCommandActions();

    // Free mode comes first: its menu also opens when the command mode is off.
    if (isFreeCommandMode()) {
        showFreeModeContextMenu(event, m_ptMenuCell);
        return;
    }
    if (!m_bCommandMode) {
        // While this reports a current control point, no edit menu opens.
        if (m_pProjectImage && ToolsGetCurrentControlPoint(engineDocument(), 0) != -1)
            return;
        if (!m_pMainWindow)
            return;
        QMenu menu(this);
        // While a measuring cross is on, the right button places the blue
        // cross: no edit entry may act on the drawing under it.
        const bool measuring = m_pTools && (m_pTools->isRedCrossShown() || m_pTools->isBlueCrossShown());
        if (m_pMainWindow->fillEditContextMenu(&menu) && !measuring)
            execMenu(menu, event->globalPos());
        return;
    }
    // Null also covers the cases already handled inside, such as the choice among several
    // commands. On return m_ptMenuCell may hold the adjusted line, while line here is still the
    // clicked one.
    QMacDeviceInfo *d = commandMenuDevice(event, m_ptMenuCell, false);
    if (!d)
        return;
    const int t = d->type();
    const int f = qMax(1, countCadLav());
    const int p = line % f;
    const int adjusted = adjustedLine(t, line, f, false);
    QMenu menu(this);
    QPoint at = event->globalPos();
    const int k = adjusted - line;
    if (opensOnFirstFeeds(t))
        at.ry() -= k * z;
    else if (opensOnHalfFeeds(t))
        at.ry() += k * z;

    QCommand *commands = m_pProjectDoc->refCommands();
    if (commands->hasCommandPoint(t, needle, adjusted)) {
        QCommandDevice *c = commands->refCommandPoint(t, needle, adjusted);
        if (!c)
            return;
        menu.addAction(m_pCommandActions[eActModify]);
        menu.addAction(m_pCommandActions[eActCancel]);
        // Delete is offered just for commands with a user origin; a userFlag of 0 leaves Modify
        // and Cancel.
        if (c->userFlag != 0)
            menu.addAction(m_pCommandActions[eActDelete]);
    } else if (d->m_bInsert && t != 0 && (t != 4 || p == 1 || p == 5)) {
        // Reached on a free place, when the device allows inserting and is not type 0. Type 4 can
        // be inserted only on places 1 and 5 of a step.
        menu.addAction(m_pCommandActions[eActInsert]);
    }
    // A command can be pasted only for the device type it was copied from; slotActionCmdPaste
    // tests the same again.
    if (m_pProjectDoc->commandClipboard() && m_pProjectDoc->commandClipboardType() == t)
        menu.addAction(m_pCommandActions[eActPaste]);
    execMenu(menu, at);
}

// Returns the device for which the caller has to build a menu. Null means there is nothing left to
// do: no device was chosen and the commands at the cell were offered instead, or the device takes
// no point menu here.
QMacDeviceInfo *QProjectView::commandMenuDevice(QContextMenuEvent *event, QPoint cell, bool freeMode)
{
    if (chosenDevice(m_pProjectDoc) < 0) {
        execCommandChoice(event, cell, freeMode);
        return nullptr;
    }
    QMacDeviceInfo *d = currentCommandDevice();
    if (!d)
        return nullptr;
    if (d->kind() != QMacDeviceInfo::eKindPoint) {
        QMenu menu(this);
        execMenu(menu, event->globalPos());
        return nullptr;
    }
    const int t = d->type();
    // In the loading lines this type gets no menu. The clicked line is tested, before the
    // adjustment.
    if (t == QMacDeviceInfo::eTypePremistoffa && m_pProjectDoc->isLineInCarico(cell.y()))
        return nullptr;
    // The slots will then act on the line where such a command stands. The cell came by value, so
    // the caller still has the clicked line and works out its own adjusted one.
    if (opensOnFirstFeeds(t) || opensOnHalfFeeds(t))
        m_ptMenuCell.setY(adjustedLine(t, cell.y(), qMax(1, countCadLav()), false));
    return d;
}

void QProjectView::execCommandChoice(QContextMenuEvent *event, QPoint cell, bool freeMode)
{
    const int needle = cell.x(), line = cell.y();
    // The key takes the line first, while the cell keeps the needle in x and the line in y.
    auto it = m_mapCommandPoints.constFind(MarkKey(line, needle));
    if (it == m_mapCommandPoints.constEnd() || it->isEmpty())
        return;
    QCommand *commands = m_pProjectDoc->refCommands();
    // Shared by the single mark and the menu. It looks the command up again by type and place when
    // it opens, so it holds no pointer from before the menu ran.
    auto open = [&](int kind, int type) {
        if (kind == QMacDeviceInfo::eKindPoint) {
            QCommandDevice *c = commands->refCommandPoint(type, needle, line);
            // A mark whose command is gone opens nothing.
            if (!c)
                return;
            // Free mode shows the command through its forwarders, outside it the dialogs open
            // directly. Both only view here: changing a command needs a chosen device.
            if (freeMode && m_pFreeModeEdits)
                m_pFreeModeEdits->viewCommandPointFreeMode(type, cell);
            else if (!freeMode)
                openCommandDialog(type, c, cell, QOrvandoCom::eEditView);
        } else if (kind == QMacDeviceInfo::eKindFeeder) {
            QCommandDevice *c = commands->refCommandFeeder(type, needle, line);
            if (!c)
                return;
            if (freeMode) {
                if (type != 0 && m_pFreeModeEdits)
                    m_pFreeModeEdits->viewCommandFeederFreeMode(type, cell);
            } else {
                QDlgCmdDeviceFeeder dlg(m_pOrvandoDoc, type, cell, c, QOrvandoCom::eEditView, nullptr);
                dlg.exec();
            }
        }
    };
    // One mark needs no question and opens straight away.
    if (it->size() == 1) {
        open(it->first()->kind(), it->first()->type());
        return;
    }
    QMenu menu(this);
    for (QMacDeviceInfo *d : *it) {
        QCommandDevice *c = nullptr;
        if (d->kind() == QMacDeviceInfo::eKindPoint) {
            c = commands->refCommandPoint(d->type(), needle, line);
            // Marks without a command, or of a device not present, get no entry.
            if (!c || !d->m_bPresent)
                continue;
        } else if (d->kind() == QMacDeviceInfo::eKindFeeder) {
            c = commands->refCommandFeeder(d->type(), needle, line);
            if (!c)
                continue;
        } else {
            continue;
        }
        QAction *entry = menu.addAction(QIcon(commandMenuPixmap(d, c)), d->commandName());
        // The kind and type travel in the entry's data, as these entries have no slot; they are
        // read back after the menu closes, while it still exists.
        entry->setData(QVariant::fromValue(PairIdentifyCmd(d->kind(), d->type())));
    }
    const QList<QAction *> entries = menu.actions();
    QAction *chosen = nullptr;
    // Counted after the filter: if two marks leave one usable entry, it opens without a menu, and
    // if none is left nothing happens.
    if (entries.size() == 1)
        chosen = entries.first();
    else if (entries.size() > 1)
        chosen = execMenu(menu, event->globalPos());
    if (!chosen)
        return;
    const PairIdentifyCmd id = chosen->data().value<PairIdentifyCmd>();
    open(id.first, id.second);
}

void QProjectView::showFreeModeContextMenu(QContextMenuEvent *event, QPoint cell)
{
    // While the guard holds these modes, no free-mode menu opens and so no edit can start from it.
    if (QFreeCmdReportGuard::holds(m_pModes))
        return;
    QMacDeviceInfo *d = commandMenuDevice(event, cell, true);
    if (!d)
        return;
    const int t = d->type();
    const int f = qMax(1, countCadLav());
    const int needle = cell.x(), line = cell.y();
    const int p = line % f;
    const int adjusted = adjustedLine(t, line, f, false);
    QMenu menu(this);
    QCommand *commands = m_pProjectDoc->refCommands();
    if (QCommandDevice *c = commands->refCommandPoint(t, needle, adjusted)) {
        switch (t) {
        case 0:
            menu.addAction(m_pCommandActions[eActCancel]);
            // Modify is left out for the two absolute quotas and for a relative guide quota on
            // side 0. Cancel, Delete and Move stay.
            if (!(c->isQuotaAbsCarMglUnc() || c->isQuotaAbsCarUnc() || (c->isQuotaRelGuiMov() && c->side == 0)))
                menu.addAction(m_pCommandActions[eActModify]);
            menu.addAction(m_pCommandActions[eActDelete]);
            menu.addAction(m_pCommandActions[eActMove]);
            break;
        case 1:
            menu.addAction(m_pCommandActions[eActCancel]);
            menu.addAction(m_pCommandActions[eActDelete]);
            break;
        case 2:
            menu.addAction(m_pCommandActions[eActCancel]);
            menu.addAction(m_pCommandActions[eActModify]);
            menu.addAction(m_pCommandActions[eActGfList]);
            menu.addAction(m_pCommandActions[eActDelete]);
            break;
        case 3:
            // A command with a linked guide gets no entries here, so it cannot be changed or moved
            // apart from that guide through this menu.
            if (c->linkedGuide == 0) {
                menu.addAction(m_pCommandActions[eActCancel]);
                menu.addAction(m_pCommandActions[eActModify]);
                menu.addAction(m_pCommandActions[eActDelete]);
                menu.addAction(m_pCommandActions[eActMove]);
            }
            break;
        default:
            menu.addAction(m_pCommandActions[eActCancel]);
            menu.addAction(m_pCommandActions[eActModify]);
            menu.addAction(m_pCommandActions[eActDelete]);
            break;
        }
    } else {
        if (t == 4 && p != 1 && p != 5)
            return;
        if (t == 1) {
            QProjectScheme *scheme = m_pProjectDoc->refScheme();
            const int lineHeight = qMax(1, scheme->linesPerCluster);
            if (scheme->clusterFeedsOrg(3, adjusted / lineHeight + 1) == 4) {
                showTitledWarning(this, tr("Inserimento camme"),
                                  tr("In una zona a 4 cadute non è possibile inserire camme"));
                return;
            }
        }
        menu.addAction(m_pCommandActions[eActInsert]);
    }
    execMenu(menu, event->globalPos());
}

// ---------------------------------------------------------------- dialogs

bool QProjectView::openCommandDialog(int type, QCommandDevice *command, QPoint cell, int mode)
{
    // The tests below run from the special dialogs to the general one, and the first match
    // decides, so their order matters: a linked guide, for example, must be caught before the
    // plain guide dialog. The result is true only if a dialog was accepted, which callers take as
    // a change.
    if (!m_pOrvandoDoc || !m_pProjectDoc)
        return false;
    QCommand *commands = m_pProjectDoc->refCommands();
    // A missing command counts as having neither origin nor links, so the tests below need no null
    // check.
    const int origin = command ? command->userFlag : 0;
    const int linkA = command ? command->linkA : 0;
    const int linkB = command ? command->linkB : 0;
    const bool protectedMode = m_pProjectDoc->modeScsCtrlOrProtected();
    if (mode == QOrvandoCom::eEditModify && type == 0 && origin == 0 && linkA == 0) {
        // The stitch-motor strip the point belongs to.
        QCommandDevice *point = commands->refCommandPoint(0, cell);
        if (!point || !(point->isQuotaAbsCarMglUnc() || point->isQuotaAbsCarUnc()))
            return false;
        // The point carries the number of its step, and the whole strip of that step is edited
        // rather than the single point.
        const int step = point->getOption(QCommandDevice::OptMotMglStep);
        QCommandMotMgl *strip = commands->refCommandStrip(step);
        if (!strip)
            return false;
        if (isFreeCommandMode()) {
            QDlgCmdMotMglFree dlg(m_pOrvandoDoc, strip, step, 0x1004, protectedMode);
            return dlg.exec() != 0;
        }
        QDlgCmdMotMgl dlg(m_pOrvandoDoc, strip, step, QOrvandoCom::eEditModify, protectedMode);
        return dlg.exec() != 0;
    }
    // The first link set and the second 0 selects the dialog for linked commands, whatever the
    // type. Inserting skips it, since a new command has no links yet.
    if (mode != QOrvandoCom::eEditInsert && linkA != 0 && linkB == 0) {
        QDlgCmdLinkedGui dlg(m_pOrvandoDoc, type, cell, mode);
        return dlg.exec() != 0;
    }
    if (mode != QOrvandoCom::eEditInsert && type == 3 && origin == 0) {
        QDlgCmdLinkedPinze dlg(m_pOrvandoDoc, 3, cell, 0, linkA, mode);
        return dlg.exec() != 0;
    }
    if (type == 2) {
        QDlgCmdDeviceGui dlg(m_pOrvandoDoc, cell, command, mode);
        return dlg.exec() != 0;
    }
    if (type == 0) {
        // A type 0 point without an origin has no dialog of its own. False reads like a cancelled
        // dialog, so the caller reports no change.
        if (origin == 0)
            return false;
        QDlgCmdDeviceMpp dlg(m_pOrvandoDoc, cell, command, mode);
        return dlg.exec() != 0;
    }
    QDlgCmdDevice dlg(m_pOrvandoDoc, type, cell, command, mode);
    return dlg.exec() != 0;
}

// ---------------------------------------------------------------- the action slots

void QProjectView::commandsChanged()
{
    // Callers update the marks first, so that the listeners and the repaint find them in step with
    // the commands.
    emit signal_updateCommandPoint();
    emit signalCommandsModified();
    refreshScene();
}

void QProjectView::takeFreeModeChanges(const QCmdChangePointList &removed, const QCmdChangePointList &added)
{
    // Announces a change only if followChangeMarks reports one.
    if (followChangeMarks(-1, removed, added))
        commandsChanged();
}

// Replaces what stands at the place: an old command of the same type goes first, with its mark, so
// that one mark is left per command. The callers release their pointer into this call and must not
// delete it afterwards.
void QProjectView::placeCommandPoint(QMacDeviceInfo *d, QPoint place, QCommandDevice *command)
{
    QCommand *commands = m_pProjectDoc->refCommands();
    if (commands->hasCommandPoint(d->type(), place.x(), place.y())) {
        commands->clearCommandPoint(d->type(), place.x(), place.y());
        removeCommandMark(place, d);
    }
    commands->insertCommandPoint(d->type(), place.x(), place.y(), command);
    addCommandMark(place, d);
}

void QProjectView::slotActionCmdModify()
{
    QMacDeviceInfo *d = currentCommandDevice();
    if (!d)
        return;
    const int t = d->type();
    const QPoint cell = m_ptMenuCell;
    if (isFreeCommandMode()) {
        // Here the returned list serves just to tell whether something changed; an empty one
        // leaves views and drawing alone.
        if (m_pFreeModeEdits && !m_pFreeModeEdits->modifyCommandPointFreeMode(t, cell).isEmpty()) {
            emit signalCommandsModified();
            refreshScene();
        }
        return;
    }
    QCommandDevice *c = m_pProjectDoc->refCommands()->refCommandPoint(t, cell);
    if (c && openCommandDialog(t, c, cell, QOrvandoCom::eEditModify)) {
        // The grid shows the command's state too.
        commandsChanged();
    }
}

void QProjectView::slotActionCmdInsert()
{
    QMacDeviceInfo *d = currentCommandDevice();
    if (!d)
        return;
    const int t = d->type();
    const int f = qMax(1, countCadLav());
    const int needle = m_ptMenuCell.x();
    const int line = adjustedLine(t, m_ptMenuCell.y(), f, true);
    const int p = line % f;
    if (t == 16) {
        QProjectGuiSetup *setup = m_pProjectDoc->refProjectGuiSetup();
        // The place in the step counts from 0 and the feed passed here from 1. The insert stops
        // only if both lists are empty; one guide in either is enough.
        if (setup->listCadGuiAliTipo(p + 1, 5).isEmpty() && setup->listCadGuiAliTipo(p + 1, 6).isEmpty()) {
            QOrvandoMessageBox(tr("Attenzione:\n Nessun VellMap abbinato ai GF della caduta!")).execWarningClose();
            return;
        }
    }
    const QPoint place(needle, line);
    if (isFreeCommandMode()) {
        if (!m_pFreeModeEdits)
            return;
        QCmdChangePointList removed;
        // Inserting a guide can also take commands away, so this call fills removed. For the other
        // types it stays empty.
        const QCmdChangePointList added = t == 2 ? m_pFreeModeEdits->insertGuiFreeFreeMode(t, place, removed)
                                                 : m_pFreeModeEdits->insertCommandPointFreeMode(t, place);
        takeFreeModeChanges(removed, added);
        return;
    }
    // Held by the smart pointer while the dialog is open, so that a cancelled insert frees it on
    // return.
    auto command = std::make_unique<QCommandDevice>();
    command->cmdKind = QCommandDevice::KindPoint;
    command->type = t;
    command->pointKind = d->m_nPointKind;
    // The reference place starts equal to the real one.
    command->line = command->refLine = line;
    command->needle = command->refNeedle = needle;
    bool accepted = false;
    if (t == 2) {
        QDlgCmdDeviceGui dlg(m_pOrvandoDoc, place, command.get(), QOrvandoCom::eEditInsert);
        accepted = dlg.exec() != 0;
    } else if (t == 0) {
        // A new command has no origin yet: the stitch-motor points are the
        // elaboration's, none is inserted by hand.
        if (command->userFlag == 0)
            return;
        QDlgCmdDeviceMpp dlg(m_pOrvandoDoc, place, command.get(), QOrvandoCom::eEditInsert);
        accepted = dlg.exec() != 0;
    } else {
        QDlgCmdDevice dlg(m_pOrvandoDoc, t, place, command.get(), QOrvandoCom::eEditInsert);
        accepted = dlg.exec() != 0;
    }
    if (!accepted)
        return;
    // Ownership passes on only after the dialog was accepted.
    placeCommandPoint(d, place, command.release());
    commandsChanged();
}

void QProjectView::slotActionCmdRemove()
{
    QMacDeviceInfo *d = currentCommandDevice();
    if (!d)
        return;
    const int t = d->type();
    const QPoint cell = m_ptMenuCell;
    if (isFreeCommandMode()) {
        if (!m_pFreeModeEdits)
            return;
        // The forwarder returns what it really deleted, which may be more than the one command;
        // the marks follow that list.
        takeFreeModeChanges(m_pFreeModeEdits->deleteCommandPointFreeMode(t, cell), {});
        return;
    }
    QCommand *commands = m_pProjectDoc->refCommands();
    if (!commands->hasCommandPoint(t, cell.x(), cell.y()))
        return;
    commands->clearCommandPoint(t, cell.x(), cell.y());
    removeCommandMark(cell, d);
    // The selection is kept as type, needle and line. If it named this command, -1 clears it, so
    // that it does not point to an empty place.
    if (m_nSelCmdType == t && m_nSelCmdNeedle == cell.x() && m_nSelCmdLine == cell.y())
        m_nSelCmdType = -1;
    commandsChanged();
}

void QProjectView::slotActionCmdMove()
{
    // Moving is free mode's: outside it a command is deleted and inserted.
    QMacDeviceInfo *d = currentCommandDevice();
    if (!d || !isFreeCommandMode() || !m_pFreeModeEdits)
        return;
    QCmdChangePointList removed;
    // A move comes back as two lists, the old places through removed and the new ones as the
    // result. The call must finish before both are handed on.
    const QCmdChangePointList added = m_pFreeModeEdits->moveCommandPointFreeMode(d->type(), m_ptMenuCell, removed);
    takeFreeModeChanges(removed, added);
}

void QProjectView::slotActionCmdCopy()
{
    QMacDeviceInfo *d = currentCommandDevice();
    if (!d)
        return;
    // With no command at the cell, the clipboard keeps what it had.
    if (QCommandDevice *c = m_pProjectDoc->refCommands()->refCommandPoint(d->type(), m_ptMenuCell))
        m_pProjectDoc->setCommandClipboard(d->type(), c);
}

void QProjectView::slotActionCmdCut()
{
    QMacDeviceInfo *d = currentCommandDevice();
    if (!d)
        return;
    const int t = d->type();
    const QPoint cell = m_ptMenuCell;
    QCommandDevice *c = m_pProjectDoc->refCommands()->refCommandPoint(t, cell);
    if (!c)
        return;
    // Handed to the clipboard first, while the command still exists; both ways of deleting come
    // after.
    m_pProjectDoc->setCommandClipboard(t, c);
    // Free mode is asked here too: cleared directly, a generated command
    // would be missing from free mode's record of deletions (the next build
    // of the free commands brings it back, the report does not list it), and
    // the commands linked to it would stay behind.
    if (isFreeCommandMode()) {
        if (!m_pFreeModeEdits)
            return;
        takeFreeModeChanges(m_pFreeModeEdits->deleteCommandPointFreeMode(t, cell), {});
        return;
    }
    m_pProjectDoc->refCommands()->clearCommandPoint(t, cell.x(), cell.y());
    removeCommandMark(cell, d);
    commandsChanged();
}

void QProjectView::slotActionCmdPaste()
{
    QMacDeviceInfo *d = currentCommandDevice();
    if (!d || !m_pProjectDoc->commandClipboard())
        return;
    const int t = d->type();
    // The copy is made only for a paste that happens.
    if (t != m_pProjectDoc->commandClipboardType())
        return;
    const bool freeMode = isFreeCommandMode();
    const int f = qMax(1, countCadLav());
    const int needle = m_ptMenuCell.x();
    int line = m_ptMenuCell.y();
    if (freeMode && (t == QMacDeviceInfo::eTypePremistoffa || t == QMacDeviceInfo::eTypeSoffioColtelli))
        line -= line % f;
    // A copy is placed and the clipboard keeps its own, so the same command can be pasted again.
    auto c = std::make_unique<QCommandDevice>(*m_pProjectDoc->commandClipboard());
    // Whatever the original was, the pasted command gets a user origin. Outside free mode, a value
    // other than 0 is what makes the context menu offer Delete.
    c->userFlag = freeMode ? 2 : 1;
    c->line = line;
    c->needle = needle;
    const QPoint place(needle, line);
    QCommand *commands = m_pProjectDoc->refCommands();
    if (t == 2) {
        // The clamps and the exit feeder the copied guide names belong to
        // the original guide: the copy starts without them.
        c->clearPointPzAp();
        c->clearPointPzCh();
        c->clearPointAliExi();
    }
    QCommandDevice *pasted = c.release();
    // The pointer is still used below, after the document's commands have taken it over.
    placeCommandPoint(d, place, pasted);
    // A pasted type 3 command with a link is entered in its guide, at the new place: side 1 goes
    // through setPointPzAp, side 0 through setPointPzCh. Both link coordinates must be set, as -1
    // means none.
    if (t == 3 && pasted->linkLine != -1 && pasted->linkNeedle != -1) {
        // The guide is changed where it stands; a missing guide is left alone.
        if (QCommandDevice *guide = commands->refCommandPoint(2, pasted->linkNeedle, pasted->linkLine)) {
            if (pasted->side == 1)
                guide->setPointPzAp(needle, line);
            else if (pasted->side == 0)
                guide->setPointPzCh(needle, line);
        }
    }
    // Sent after the guide is updated, so that the listeners see both ends of the link.
    commandsChanged();
}

void QProjectView::slot_actCmdGfList()
{
    QMacDeviceInfo *d = currentCommandDevice();
    if (!d || d->type() != 2 || !m_pFreeCmdListGui)
        return;
    // Filled for the clicked guide before it is shown. show() does not wait, so the list stays
    // open beside the drawing.
    m_pFreeCmdListGui->init(m_pOrvandoDoc, m_ptMenuCell);
    m_pFreeCmdListGui->show();
}

void QProjectView::slotActionFeederModify()
{
    QMacDeviceInfo *d = currentCommandDevice();
    // The feeder slots act in free mode alone; outside it they do nothing.
    if (!d || !isFreeCommandMode() || !m_pFreeModeEdits)
        return;
    if (!m_pFreeModeEdits->modifyCommandFeederFreeMode(d->type(), m_ptMenuCell).isEmpty()) {
        emit signalCommandsModified();
        refreshScene();
    }
}

void QProjectView::slotActionFeederRemove()
{
    QMacDeviceInfo *d = currentCommandDevice();
    if (!d || !isFreeCommandMode() || !m_pFreeModeEdits)
        return;
    // A removal adds nothing, so the second list is empty and the marks are only taken away.
    takeFreeModeChanges(m_pFreeModeEdits->deleteCommandFeederFreeMode(d->type(), m_ptMenuCell), {});
}

void QProjectView::slotActionFeederMove()
{
    QMacDeviceInfo *d = currentCommandDevice();
    if (!d || !isFreeCommandMode() || !m_pFreeModeEdits)
        return;
    QCmdChangePointList removed;
    // Works like the move of a point: removed is filled by the call, and the marks then follow
    // both lists.
    const QCmdChangePointList added = m_pFreeModeEdits->moveCommandFeederFreeMode(d->type(), m_ptMenuCell, removed);
    takeFreeModeChanges(removed, added);
}
