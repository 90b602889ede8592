#pragma once
// A project window that only remembers its file name, for the tests of the
// main window and the MDI area.

#include "qchildwindow.h"

#include <QFileInfo>
#include <QList>
#include <QTimerEvent>

class FakeChildWindow : public QChildWindow
{
    Q_OBJECT

public:
    explicit FakeChildWindow(const QString &file, QWidget *parent = nullptr)
        : QChildWindow(parent)
        , m_file(file)
    {
    }

    // Every timer tick the window received, by timer id (not only the
    // blink timer's current id, which reads -1 once it is stopped).
    QList<int> tickIds;
    bool hasView = false;

    QString currentFile() const override { return m_file; }
    int currentPlane() const override { return hasView ? plane() : -1; }
    void setPlane(int p) override { storePlane(p); }
    int viewPlane() const override { return plane(); }
    QString userFriendlyCurrentFile() const override { return QFileInfo(m_file).fileName(); }
    void markModified() override {}
    bool save() override { return true; }
    bool saveAs() override { return true; }
    bool print() override { return true; }
    bool printPreview() override { return true; }
    bool closeChild() override { return close(); }
    bool importDrawing() override { return true; }
    bool spareCheck1() override { return true; }
    bool editMemo() override { return true; }
    bool showReport() override { return true; }
    bool spareCheck2() override { return true; }
    void setBlinkState(bool, bool) override {}
    bool zoomIn() override { return true; }
    bool zoomOut() override { return true; }
    bool setZoomLevel(int) override { return true; }
    bool loadFile(const QString &f) override { m_file = f; return true; }
    bool isModified() const override { return false; }
    void setModified(bool, int) override {}
    void refreshViews() override {}
    void restoreScroll(qint64) override {}
    void focusView() override {}
    void setChildMode(bool m) override { storeChildMode(m); }
    void updateSwitchColor() override {}
    void setRulersRange(int, int, int) override {}
    int doAreaOperation(int, bool) override { return 0; }
    bool canLeaveGraphicTool() override { return true; }
    int viewGeometry(QRect &, int &, int &, int &vScroll) override { return vScroll; }
    QProjectView *projectView() const override { return nullptr; }
    bool codify(int) override { return true; }
    bool codifyCommon() override { return true; }
    void exportDisDevices() override {}
    bool showDebugInfo() override { return true; }
    bool writeProject(const QString &) override { return true; }
    bool maybeSave() override { return true; }

protected:
    void timerEvent(QTimerEvent *event) override
    {
        tickIds << event->timerId();
        QChildWindow::timerEvent(event);
    }

private:
    QString m_file;
};
