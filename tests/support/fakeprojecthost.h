#pragma once
// A project window for a side column on its own, without a main window: the
// machine and the document of a new demo project, made as the program makes
// them, and a record of what the column asked of its window. It implements
// the parts of a project window the side columns use (documents, modes and
// highlights, the side views' hooks), not the free-mode edits; the shown
// plane, the command mode and the rest of the window's state are plain
// fields a test sets.

#include "support/demomachine.h"
#include "support/stubchildwindow.h"

#include "core/qchildwindow.h"
#include "core/qprojectdocuments.h"
#include "core/qprojectmodes.h"
#include "core/qsideviewhooks.h"

#include "qorvandodoc.h"
#include "qorvandomachine.h"

#include <QDir>
#include <QPair>
#include <QRect>
#include <QString>

class FakeProjectHost : public StubChildWindow<QChildWindow>,
                        public QProjectDocuments,
                        public QProjectModes,
                        public QSideViewHooks
{
public:
    FakeProjectHost()
        : m_machine(new QOrvandoMachine())
        , m_doc(new QOrvandoDoc(m_machine))
    {
    }
    ~FakeProjectHost() override
    {
        // The views are children: they go before the documents they show.
        qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
        delete m_doc;
        delete m_machine;
    }

    // A new project of rows drawing rows on the demo machine.
    bool open(int rows, QString *error)
    {
        if (!testsupport::setUpDemoMachine(error))
            return false;
        if (!m_machine->loadMachine()) {
            *error = m_machine->lastError();
            return false;
        }
        if (!m_doc->createProjectDoc(QDir(testsupport::machinePath()).filePath(QStringLiteral("demo.orv")), rows,
                                     m_machine)) {
            *error = QStringLiteral("createProjectDoc failed");
            return false;
        }
        return true;
    }

    int plane = 0;
    bool commandMode = false;
    // The kinds of every setModified(true, ...) since the last clear.
    int modifiedKinds = 0;

    // ---- the project-window interface
    QString currentFile() const override { return QString(); }
    int currentPlane() const override { return plane; }
    void setPlane(int p) override { plane = p; }
    int viewPlane() const override { return plane; }
    QString userFriendlyCurrentFile() const override { return QString(); }
    bool loadFile(const QString &) override { return true; }
    bool isModified() const override { return m_modified; }
    void setModified(bool modified, int kinds) override
    {
        m_modified = modified;
        modifiedKinds = modified ? modifiedKinds | kinds : 0;
    }
    void setChildMode(bool) override {}

    // ---- documents
    QOrvandoMachine *orvandoMachine() const override { return m_machine; }
    QOrvandoDoc *orvandoDoc() const override { return m_doc; }
    QProjectDoc *projectDoc() const override { return m_doc->refProjectDoc(); }
    QProjectImage *projectImage() const override { return nullptr; }
    QOrvandoDoc *workDoc() const override { return nullptr; }
    QProjectDoc *sourceProjectDoc() const override { return nullptr; }
    void snapshotSourceDoc() override {}
    QOrvandoAut *buildArtAut() const override { return nullptr; }
    QOrvandoDoc *buildArtWorkDoc() const override { return nullptr; }
    void setModifiedFlag(bool) override {}
    bool hasUnsavedDrawing() const override { return m_modified; }
    void setCurrentFile(const QString &, bool) override {}
    QString uniqueProjectName(QString &name, int &) override { return name; }
    void scsFeedsCheck(const QVector<int> &) override {}
    bool changeDimensions(int, int, int, int, int) override { return false; }

    // ---- modes and highlights
    void setViewPlane(int, bool) override {}
    bool isCommandMode() const override { return commandMode; }
    bool isBuildArtOpen() const override { return false; }
    bool isScsStripShown() const override { return false; }
    void setScsStripShown(bool) override {}
    void showScsIfEnabled() override {}
    bool isFreeCmdReportVisible() const override { return false; }
    QWidget *freeCmdReportDialog() const override { return nullptr; }
    int highlightedRow() const override { return -1; }
    int highlightedColumn() const override { return -1; }
    void toggleHighlightRow(int) override {}
    void toggleHighlightColumn(int) override {}
    QPair<int, int> schemeHighlight() const override { return m_scheme; }
    QPair<int, int> skelHighlight() const override { return m_skel; }
    void setSchemeHighlight(int first, int last) override { m_scheme = {first, last}; }
    void setSkelHighlight(int first, int last) override { m_skel = {first, last}; }

    // ---- the views beside: none but the column under test
    void slotEnterGraphicTool() override {}
    void repaintProjectView() override {}
    void confirmPen() override {}
    void updateSideViews() override { ++sideViewUpdates; }
    void setRulersCursor(const QRulerCursorRecord &, int) override {}
    void resizeSchemeView(int, int, bool, bool) override {}
    int schemeViewUndo(int) override { return 0; }
    int schemeViewRedo(int) override { return 0; }
    int skelViewUndo(int) override { return 0; }
    int skelViewRedo(int) override { return 0; }
    void resizeScsView(int, int, bool, bool) override {}
    int scsViewUndo(int) override { return 0; }
    int scsViewRedo(int) override { return 0; }
    void viewCommandFreeMode(bool) override {}
    void showCommandPanels() override {}

    // How often a column asked the window to refresh the side views.
    int sideViewUpdates = 0;

private:
    QOrvandoMachine *m_machine;
    QOrvandoDoc *m_doc;
    bool m_modified = false;
    QPair<int, int> m_scheme{-1, -1};
    QPair<int, int> m_skel{-1, -1};
};
