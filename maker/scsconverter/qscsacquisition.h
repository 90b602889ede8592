#pragma once
// An SCS acquisition as the machine records it, and its conversion into the
// ".dat" text that QProjectScs::import reads.
//
// The machine measures, at every step of the program, for every feed and
// every needle, the yarn taken (a 16-bit count). The acquisition also names
// the stitch ranges of the project's SCS zones, in zone order, as the machine
// got them with the program. The absorption of a range for a feed is the sum
// of its samples over the range's steps and all needles.
//
// Acquisition file, version 2.0 (what is written). All numbers little-endian.
//
//   offset  size  field
//   0       4     magic "OSAQ"
//   4       2     major version (2; 1 is still read, see below); a newer
//                 major is refused, naming both
//   6       2     minor version (0); a newer minor reads as x.0 does
//   8       4     project version (u32), copied into the ".dat" header
//   12      4     needles (1 .. 65536)
//   16      4     steps (1 .. 1000000)
//   20      4     feeds (1 .. 16)
//   24      ...   blocks, each: tag (4 ASCII bytes), length (u32), payload;
//                 a block of an unknown tag is skipped, each known one must
//                 appear once and be whole
//   size-4  4     CRC-32 (zlib's crc32) of every byte before it, except the
//                 samples of the first "SMPL" block of 8 bytes or more (its
//                 payload after the sample check); those have their own check
//
//   "RNGS": count (u32, at most 4096), then per stitch range: name length
//           (u8, 1 .. 64), name (printable ASCII, no blank), first step and
//           last step (i32, 1 <= first <= last <= steps), the two leading
//           values and the closing value (i32 each)
//   "SMPL": the sample check A and B (u32 each), then steps x feeds x needles
//           samples w(0), w(1), ... (u16), step by step, within a step feed
//           by feed, within a feed needle by needle; the length is exactly
//           8 + 2 x steps x feeds x needles.
//           A = sum of w(i), B = sum of (i + 1) x w(i), both modulo 2^32
//           (a Fletcher sum over 16-bit words). It detects any change of one
//           sample, two samples swapped less than 131072 places apart, a
//           run of samples zeroed or cut; like any Fletcher sum it misses
//           changes that cancel in both sums (rare by accident, not a
//           defence against a forger). It is computed by the conversion's
//           row sums in the same pass over the samples, for about a tenth
//           of the file's read; the fastest library checksum (ISA-L's
//           CRC-32) cost over half of it (the benchmark's rows).
//   The CRC-32's gap is found by the blocks' tags and lengths alone, as a
//   reader meets them, before any block is judged.
//
// Version 1.0 differs in two points only: the "SMPL" payload is the samples
// alone (length 2 x steps x feeds x needles, no sample check), and the CRC-32
// covers every byte before it.
//
// The whole file is at most kMaxBytes. A reader that refuses says why, in
// Italian (the converter's message to the program).
//
// ".dat" output, ASCII lines each ended by CR LF: "VERSIONE_SCS <version>",
// then per range "ZONA_SCS <name> <a> <b> " + 16 absorptions each followed by
// a blank (feeds the acquisition lacks give 0) + "<closing> ".

#include <QByteArray>
#include <QString>
#include <QVector>

class QScsAcquisition
{
public:
    static constexpr quint16 kMajor = 2;
    // The oldest major version still read.
    static constexpr quint16 kOldestMajor = 1;
    static constexpr quint16 kMinor = 0;
    static constexpr int kMaxNeedles = 65536;
    static constexpr int kMaxSteps = 1000000;
    static constexpr int kMaxFeeds = 16;
    static constexpr int kMaxRanges = 4096;
    static constexpr int kMaxNameBytes = 64;
    static constexpr qint64 kMaxBytes = qint64(512) << 20;
    // Feeds written into each ".dat" line.
    static constexpr int kDatFeeds = 16;

    struct Range
    {
        QByteArray name;
        qint32 firstStep = 1;
        qint32 lastStep = 1;
        qint32 value1 = 0;
        qint32 value2 = 0;
        qint32 valueEnd = 0;
    };

    quint32 projectVersion = 0;
    int needles = 0;
    int steps = 0;
    int feeds = 0;
    QVector<Range> ranges;
    // steps x feeds x needles, as in the file.
    QVector<quint16> samples;

    quint16 &sample(int step, int feed, int needle)
    {
        return samples[(qsizetype(step) * feeds + feed) * needles + needle];
    }

    // False with the reason when the bytes are no whole acquisition of a
    // version this reader knows; *this is then left as it was.
    bool fromBytes(const QByteArray &bytes, QString *error);
    // The file of version 2.0 (what the machine writes; tests build theirs
    // with it). Needs a consistent acquisition (samples sized to match).
    QByteArray toBytes() const;

    // The ".dat" text, or false with the reason.
    bool toDat(QByteArray *dat, QString *error) const;

    // Acquisition bytes to ".dat" bytes, without keeping the samples.
    static bool convert(const QByteArray &bytes, QByteArray *dat, QString *error);
    // Input file to ".dat" bytes: read (bounded), checked, converted.
    static bool convertFile(const QString &inputPath, QByteArray *dat, QString *error);
};
