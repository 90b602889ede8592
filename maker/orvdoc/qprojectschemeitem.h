#pragma once
// One scheme item: the article scheme item id that organises its clusters
// and the option flag chosen with it.
#include "orvdocglobal.h"

class ORVDOC_EXPORT QProjectSchemeItem
{
public:
    int id = 0;
    bool option = false;

    bool operator==(const QProjectSchemeItem &o) const { return id == o.id && option == o.option; }
    bool operator!=(const QProjectSchemeItem &o) const { return !(*this == o); }
};
