#pragma once
// Test-mode settings, the demo machine and demo projects, as the program
// makes them: the machine is installed once per process in a temporary
// folder and becomes the stored machine, as on a first start.

#include <QString>

class QGraphicsScene;
class QMainWindow;
class QProjectChildWindow;
class QTemporaryDir;

namespace testsupport {

// Test-mode settings and folders (under the test's own home).
void isolate();

// A folder that passes for a machine: it holds a machine description only.
bool makeMachineFolder(const QString &root);

// A file of one byte, its folders made first.
bool writeFile(const QString &path);

// The temporary folder of this process that holds the demo machine.
QTemporaryDir &machineDir();
// The demo machine's folder, inside machineDir().
QString machinePath();
// The projects folder of the stored settings.
QString projectsPath();

// Test mode, the demo machine installed and stored with its name and its
// projects folder. False, with the reason, when it cannot be installed.
bool setUpDemoMachine(QString *error = nullptr);

// Loads the machine into the window, builds a new project of `rows` drawing
// rows on it (0: the default height), its plane bitmaps, and binds
// the window's views to it.
bool openDemoProject(QProjectChildWindow *window, int rows = 0, QString *error = nullptr);

// Every yarn guide of the window's project set-up given clamp 1 and an
// Ultrafeeder exit, the project elaborated again: its generated guides
// carry clamps and feeder exits. False when the elaboration fails.
bool clampsAndFeedersOnEveryGuide(QProjectChildWindow *window);

// A project window made the central widget of `host` and connected to it
// as the main window connects the ones it makes; empty until a project is
// loaded into it.
QProjectChildWindow *hostedProjectWindow(QMainWindow *host, QGraphicsScene *scene);

} // namespace testsupport
