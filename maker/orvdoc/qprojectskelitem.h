#pragma once
// One skeleton item over a range of clusters.
#include "orvdocglobal.h"

class ORVDOC_EXPORT QProjectSkelItem
{
public:
    enum Flags {
        FlagYarnHook = 0x1,      // a yarn-guide hook is used
        FlagPartialReturn = 0x2, // partial hook return with a delay
        FlagDoubleLoad = 0x4     // double hook load (clear: simple)
    };

    int id = 0;        // QProjectSkel::enProjectSkelId
    int flags = 0;
    int hook = 0;      // hook number
    int hookPos = 0;   // a QMacYarns::enYarnPos value
    int delay = 0;     // delay in turns

    bool operator==(const QProjectSkelItem &o) const
    {
        return id == o.id && flags == o.flags && hook == o.hook && hookPos == o.hookPos && delay == o.delay;
    }
    bool operator!=(const QProjectSkelItem &o) const { return !(*this == o); }
};
