#pragma once
// Edit modes of the command editors, as QOrvandoCom::enEditCmdMode (OrvExt
// does not reach OrvCom's enum by name to stay usable by the tools).
// Internal to the library.

constexpr int kModeView = 0x1;
constexpr int kModeInsert = 0x2;
constexpr int kModeMove = 0x10;
constexpr int kModeFree = 0x1000;

class QOrvandoDoc;

// Whether a strip dialog opened on a protected project (or one in SCS
// control) only shows its command: so it does unless the machine lets the
// strip device be edited when protected, in free-command mode when the mode
// has kModeFree. The command views offer their menus by the same flags.
bool orvextProtectedViewOnly(const QOrvandoDoc *doc, int stripType, int mode);
