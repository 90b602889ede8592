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

// Feeds the bytes to a reader as they are, then with their checksums made
// right so they reach the record readers. A document that reads must read
// back equal from the bytes `again` writes for it.
template <typename Doc, typename Parse, typename Again>
void roundTrip(const uint8_t *data, size_t size, Parse parse, Again again)
{
    QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        Doc doc;
        parse(file, doc);
    }
    fixChecksums(file);
    Doc doc;
    if (!parse(file, doc))
        return;
    Doc back;
    check(parse(again(doc), back));
    check(back == doc);
}

} // namespace OrvDocFuzz
