#pragma once
// Helpers shared by the coded-program fuzzers: a program's checksum covers
// every byte before it, so nearly every mutation of a sealed input fails
// there and never reaches the records behind it. The mutator seals what it
// made, as the machine side only ever sees sealed files.

#include "qcodedconcatenation.h"
#include "qcodedprogram.h"

#include <QByteArray>
#include <QtEndian>

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

namespace OrvCodFuzz {

// Writes the checksum of bytes [0, size - 4) into their last 4 bytes.
inline void seal(uint8_t *data, size_t size)
{
    if (size < 8)
        return;
    const quint32 crc = QCodedProgram::crc32(reinterpret_cast<const char *>(data), qsizetype(size - 4));
    qToLittleEndian<quint32>(crc, data + size - 4);
}

// Calls `each` with the start and length of every program held in a
// concatenation: its "OCOD" magic inside the file's body, its length just
// before it.
template <typename Each>
void forEachProgram(uint8_t *data, size_t size, Each each)
{
    if (size < 16)
        return;
    const size_t body = size - 8;
    for (size_t at = 4; at + 4 <= body; ++at) {
        if (std::memcmp(data + at, "OCOD", 4) != 0)
            continue;
        const size_t length = qFromLittleEndian<quint32>(data + at - 4);
        if (length >= 16 && length <= body - at) {
            each(data + at, length);
            at += length - 1;
        }
    }
}

// Seals each program of a concatenation, then the file itself.
inline void sealConcatenation(uint8_t *data, size_t size)
{
    forEachProgram(data, size, seal);
    seal(data, size);
}

// A file of another minor version reads, and is written back with this
// version's minor: the bytes the writer gives back for a program read.
inline QByteArray programAsWritten(QByteArray bytes)
{
    auto *data = reinterpret_cast<uint8_t *>(bytes.data());
    if (bytes.size() >= 8)
        qToLittleEndian<quint16>(QCodedProgram::kMinor, data + 6);
    seal(data, size_t(bytes.size()));
    return bytes;
}

// The same for a concatenation and the programs it holds.
inline QByteArray concatenationAsWritten(QByteArray bytes)
{
    auto *data = reinterpret_cast<uint8_t *>(bytes.data());
    forEachProgram(data, size_t(bytes.size()), [](uint8_t *program, size_t length) {
        qToLittleEndian<quint16>(QCodedProgram::kMinor, program + 6);
        seal(program, length);
    });
    if (bytes.size() >= 8)
        qToLittleEndian<quint16>(QCodedConcatenation::kMinor, data + 6);
    seal(data, size_t(bytes.size()));
    return bytes;
}

} // namespace OrvCodFuzz
