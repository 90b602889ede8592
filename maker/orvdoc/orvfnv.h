#pragma once
// FNV-1a of 32 bits: the one hash our files and pictures carry (the machine
// tag that starts a document file, the machine hashes of a project image).
// Stable across builds and runs, which qHash (seeded) is not.
#include <QByteArrayView>
#include <QtGlobal>

inline quint32 orvFnv1a32(QByteArrayView bytes)
{
    quint32 h = 2166136261u;
    for (const char c : bytes) {
        h ^= uchar(c);
        h *= 16777619u;
    }
    return h;
}
