#pragma once
// A VellMap / VellShape simulation gradient: flag word (bit 2 neutral, bit 0
// horizontal, else vertical), start and end.
#include "orvdocglobal.h"

class QObject;

class ORVDOC_EXPORT QDataVellAliGradient
{
public:
    enum Flags { Horizontal = 0x1, Neutral = 0x4 };

    explicit QDataVellAliGradient(QObject *parent = nullptr) { Q_UNUSED(parent); }
    bool operator==(const QDataVellAliGradient &o) const { return flags == o.flags && start == o.start && end == o.end; }
    bool operator!=(const QDataVellAliGradient &o) const { return !(*this == o); }

    uint flags = Neutral;
    int start = 0;
    int end = 100;
};
