#pragma once
// A project window that only remembers its file name, for the tests of the
// main window and the MDI area.

#include "support/stubchildwindow.h"

#include "qchildwindow.h"

#include <QFileInfo>
#include <QList>
#include <QTimerEvent>

class FakeChildWindow : public StubChildWindow<QChildWindow>
{
    Q_OBJECT

public:
    explicit FakeChildWindow(const QString &file, QWidget *parent = nullptr)
        : StubChildWindow(parent)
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
    bool loadFile(const QString &f) override { m_file = f; return true; }
    bool isModified() const override { return false; }
    void setModified(bool, int) override {}
    void setChildMode(bool m) override { storeChildMode(m); }

protected:
    void timerEvent(QTimerEvent *event) override
    {
        tickIds << event->timerId();
        StubChildWindow::timerEvent(event);
    }

private:
    QString m_file;
};
