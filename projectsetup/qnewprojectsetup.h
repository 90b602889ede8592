#pragma once
// The document of a new project built in its project window, and the
// accessory set-up run on it: what the project set-up dialog's "Setup
// accessori" does the first time. The main window's createProjectDoc hands
// on to it.

class QProjectHost;
class QWidget;

class QNewProjectSetup
{
public:
    // Builds the document from the window's file and machine, its planes
    // and archive, and runs the accessory set-up; true once that is
    // accepted. False when given up (the window then stays, and this may be
    // called again) or when the machine or the plane bitmaps cannot be
    // loaded (the window is then taken out of its MDI area and closed).
    // mainWindow, the parent of the messages and of the set-up, may be null.
    static bool createProjectDoc(QWidget *mainWindow, QProjectHost *window);
};
