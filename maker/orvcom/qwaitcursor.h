#pragma once
// The wait cursor for as long as a piece of work runs: set when the guard is
// made, taken back when it goes, however the function is left. A message
// shown midway goes without it: release() before the box, hold() after it.
// The guard takes back only the cursor it set, never one a caller had set.

#include "orvcomglobal.h"

class ORVCOM_EXPORT QWaitCursor
{
public:
    QWaitCursor();
    ~QWaitCursor();
    QWaitCursor(const QWaitCursor &) = delete;
    QWaitCursor &operator=(const QWaitCursor &) = delete;

    // Takes the wait cursor back now; nothing when it is already back.
    void release();
    // Sets it again after a release; nothing while it is shown.
    void hold();

private:
    bool m_bOn = false;
};
