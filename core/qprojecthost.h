#pragma once
// A whole project window as the folders below it see it: the project-window
// interface and the four parts its views ask for one by one (documents;
// plane, modes and highlights; the hooks of the views beside them; the
// free-mode edits), where it sits, and the colour it remembers per colour
// bar. The project window implements it. The MDI area lists project
// windows as hosts, and what handles a whole window (the colour bars, the
// set-up of a new project, the managers a window owns) takes one.
//
// A view takes the QChildWindow it belongs to and finds on it only the parts
// it uses, so that a test gives it a small fake implementing just those.

#include "qchildwindow.h"
#include "qfreemodeedits.h"
#include "qprojectdocuments.h"
#include "qprojectmodes.h"
#include "qsideviewhooks.h"

#include <QString>

#include <memory>

class QDrawingToolState;
class QLockHandle;
class QMainWindow;
class QWaitCursor;

class QProjectHost : public QChildWindow,
                     public QProjectDocuments,
                     public QProjectModes,
                     public QSideViewHooks,
                     public QFreeModeEdits
{
    Q_OBJECT

public:
    explicit QProjectHost(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QProjectHost() override;

    // The project's archive folder could not be prepared: says why; the
    // project goes on with the archive packed in it.
    static void warnArchiveFolder(QWidget *parent, const QString &why);

    // ---- the steps an opened and a new project share, in this order; a
    // message goes over parent without the wait cursor, which comes back
    // after it when the work goes on.
    // The window's machine loaded; false, its advisor shown, when it cannot be.
    bool loadMachine(QWaitCursor &wait);
    // The machine's colours and the plane bitmaps; false when the bitmaps
    // cannot be made.
    bool loadPlanes(QWidget *parent, QWaitCursor &wait);
    // The archive folder of the project at path prepared, its lock held; a
    // failure is only told, the archive then stays packed in the project.
    void prepareArchive(const QString &path, QWidget *parent, QWaitCursor &wait);
    // Why the project's archive folder cannot be used now (never made, or
    // gone since), for the commands that work in it; empty when it can.
    QString archiveFolderUnavailable() const;
    // The colour buttons of the project's machine configuration filled in
    // the main window, and the window's reference on them taken (its child
    // mode); the window gives the reference back as it closes.
    void holdColourButtons();

    // ---- where the window is: its main window and the tool state
    virtual QMainWindow *mainWindowWidget() const = 0;
    virtual QDrawingToolState *toolState() const = 0;

    // The colour last chosen in each colour bar (types 0 to 3): left and
    // right palette index, 0 while none was chosen.
    uchar m_ucColorLeft[4] = {0, 0, 0, 0};
    uchar m_ucColorRight[4] = {0, 0, 0, 0};

protected:
    // Lets go of the archive folder's lock (the folder is gone with the
    // window), or takes one for the folder the project has now.
    void releaseArchiveLock();
    bool holdArchiveLock();

    // The advisory lock beside the project's archive folder, held while
    // the folder lives (QProjectDoc::lockArchFolder); moves with the folder.
    std::unique_ptr<QLockHandle> m_pArchiveLock;
    // Why the folder could not be made at the open; empty when it was.
    QString m_strArchiveFolderError;
};
