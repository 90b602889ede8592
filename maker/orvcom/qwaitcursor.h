#pragma once
// The wait cursor for as long as a piece of work runs: set when the guard is
// made, taken back when it goes, however the function is left, or earlier by
// restore() (before a message, say), and then only once.

#include "orvcomglobal.h"

class ORVCOM_EXPORT QWaitCursor
{
public:
    QWaitCursor();
    ~QWaitCursor();
    QWaitCursor(const QWaitCursor &) = delete;
    QWaitCursor &operator=(const QWaitCursor &) = delete;

    void restore();

private:
    bool m_bOn = true;
};
