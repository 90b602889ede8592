#pragma once
// Helpers shared by the document-file fuzzers.
#include "qorvdocfile.h"

#include <QByteArray>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>

namespace OrvDocFuzz {

inline void check(bool ok)
{
    if (!ok)
        std::abort();
}

// Rewrites the header and file checksums to match the bytes, where the
// frame leaves room for them.
inline void fixChecksums(QByteArray &file)
{
    if (file.size() >= 20) {
        const quint32 hlen = qFromLittleEndian<quint32>(file.constData() + 12);
        if (qint64(hlen) + 20 <= file.size()) {
            const qsizetype at = 16 + qsizetype(hlen);
            qToLittleEndian<quint32>(QOrvDocFile::crc32(file.constData(), at), file.data() + at);
        }
    }
    if (file.size() >= 4)
        qToLittleEndian<quint32>(QOrvDocFile::crc32(file.constData(), file.size() - 4), file.data() + file.size() - 4);
}

} // namespace OrvDocFuzz
