#pragma once
// Edit modes of the command editors, as QOrvandoCom::enEditCmdMode (OrvExt
// does not reach OrvCom's enum by name to stay usable by the tools).
// Internal to the library.

constexpr int kModeView = 0x1;
constexpr int kModeInsert = 0x2;
constexpr int kModeMove = 0x10;
constexpr int kModeFree = 0x1000;
