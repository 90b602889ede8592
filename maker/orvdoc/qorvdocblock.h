#pragma once
// A block of a newer version of a document file that this one does not know:
// kept as it was read, so that saving writes it back unchanged and a round
// trip through an older build loses nothing a newer one wrote.
#include "orvdocglobal.h"

#include <QByteArray>
#include <QList>

struct QOrvDocBlock
{
    quint32 tag = 0;
    QByteArray payload;
    bool operator==(const QOrvDocBlock &o) const { return tag == o.tag && payload == o.payload; }
};
using QOrvDocBlockList = QList<QOrvDocBlock>;
