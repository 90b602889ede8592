#pragma once
// The main window started as the program starts (the demo machine installed
// on the first start) with the machine's demo project open, driven as a user
// does: the mouse on the drawing view, the main window's commands. Advisors
// and prompts answer with their default button.

#include <QEvent>
#include <QGraphicsScene>
#include <QImage>
#include <QMap>
#include <QPoint>
#include <QScopedPointer>
#include <QString>
#include <QStringList>

class QOrvandoMainWindow;
class QProjectChildWindow;
class QProjectView;

namespace testsupport {

class DemoWindow
{
public:
    static constexpr int kZoom = 4;

    DemoWindow();
    ~DemoWindow();

    // Every advisor the window shows is recorded here.
    QStringList advisors;
    // Answers given instead of the default button, by advisor and case
    // ("execFreeCmdModeAdvisor:0"); kept until cleared.
    QMap<QString, int> answers;

    bool start();
    void stop();

    // Opens the demo project afresh (the previous one is closed unsaved).
    bool open();

    QOrvandoMainWindow *window() const { return m_window.data(); }
    // The machine's demo project, the file open() opens.
    QString file() const { return m_file; }
    QProjectChildWindow *active() const;
    QProjectView *view() const;
    int doc() const;

    QImage plane(int p = 0) const;

    // A mouse event on the cell c of the drawing view.
    void mouse(QEvent::Type type, QPoint c, Qt::MouseButton button, Qt::MouseButtons buttons);

    // The dock's palette tool, as a click on its button picks it.
    void pickTool(int paletteId);

    // A sub-tool of a dock group, picked with the mouse in the group's popup
    // bar as a user does (the dock then remembers it as the group's choice).
    bool pickSubTool(int group, int subTool);

    // A rectangle selected with the mouse from one cell to another.
    void selectRect(QPoint from, QPoint to);

    // A save other than the project's, through its dialog up to the file
    // chooser: "module" (a selection saved as a module), "concatenation"
    // (one of the demo project), else the steps exported in free mode.
    // False when the dialog could not be reached.
    bool saveOther(const QString &kind);

private:
    QGraphicsScene m_scene;
    QScopedPointer<QOrvandoMainWindow> m_window;
    QString m_file;
};

} // namespace testsupport
