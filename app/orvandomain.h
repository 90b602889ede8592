#pragma once
// The program's start-up sequence, shared by main() and the start-up tests.

#include <functional>

class QOrvandoMainWindow;

// Builds the application, the shared scene and the main window, runs the
// start-up steps and the event loop; returns the program's exit code.
// beforeLoop, when given, runs once the main window is shown, just before
// the event loop starts.
int orvandoMain(int argc, char *argv[], const std::function<void(QOrvandoMainWindow &)> &beforeLoop = {});
