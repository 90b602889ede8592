#pragma once
// While the free-command report is shown, the command edits of the views
// and panels wait: the user is told so, the report stepping out of the way
// of the advisor and coming back after it.

class QProjectModes;

class QFreeCmdReportGuard
{
public:
    // True, after telling the user, when the window shows its free-command
    // report: the caller then leaves the edit undone. False (nothing shown)
    // otherwise and for no window.
    static bool holds(const QProjectModes *modes);
};
