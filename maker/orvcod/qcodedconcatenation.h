#pragma once
// The coded concatenation (".ccn"): the coded programs of up to five
// projects that the machine knits one after the other, each for its
// programmed number of pieces, with the general and the bag piece counters.
// Each program is the whole coded program of its project (qcodedprogram.h),
// so the file is all the machine needs.
//
// Format, version 1.0. All numbers little-endian; a text is a u16 count n
// of UTF-16LE units, then the n units.
//
//   offset  size  field
//   0       4     magic "OCCN"
//   4       2     major version (1); a reader refuses a newer major
//   6       2     minor version (0); a newer minor is read as 1.0
//   8       4     flags: none defined yet (a reader refuses unknown ones)
//   12      4     machine environment identifier
//   16      4     gauge, 0 .. 1000
//   20      4     diameter, 0 .. 1000
//   24      2+2n  file name (n <= 255): a plain file name
//   ..      2+2n  concatenation name (n <= 255)
//   ..      2+2n  machine name (n <= 255)
//   ..      2+2n  configuration name (n <= 255)
//   ..      4     counter flags: 0x1 counters locked on the machine, 0x2 the
//                 general counter takes the machine's values, 0x4 the bag
//                 counter takes the machine's values, 0x8 article change
//   ..      4     general counter: programmed pieces (signed)
//   ..      2+2n  general counter: operation (n <= 64)
//   ..      4     bag counter: programmed pieces (signed)
//   ..      2+2n  bag counter: operation (n <= 64)
//   ..      4     bag number (signed)
//   ..      2     program count p, 1 .. 5
//   then the p programs, in knitting order:
//           2+2n  article name (1 <= n <= 255)
//           4     kind, as the concatenation file holds it (signed)
//           4     programmed pieces, 0 .. 1000000
//           4     program flags: 0x1 Mgl, 0x2 Ali (others refused)
//           4     length L, then L bytes: the coded program, which carries
//                 its own magic, version and checksum
//   end     4     magic "NCCO"
//           4     CRC-32 (IEEE, zlib's) of every byte before it
//
// The reader checks the magic, the version, the trailer and the checksum
// before anything else, then every count and length against the bytes left
// before it reads them; each program is read by the coded program's own
// reader. It never trusts a field.

#include "qcodedprogram.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QVector>
#include <QtGlobal>

struct QCodedConcatenationEntry
{
    QString article;
    qint32 kind = 1;
    qint32 pieces = 0;
    quint32 flags = 0;
    QCodedProgram program;
};

class QCodedConcatenation
{
    Q_DECLARE_TR_FUNCTIONS(QCodedConcatenation)

public:
    enum CounterFlag { CounterLocked = 0x1, CounterGenMachine = 0x2, CounterBagMachine = 0x4, CounterArticleChange = 0x8 };
    enum ProgramFlag { ProgramMgl = 0x1, ProgramAli = 0x2 };
    static constexpr quint16 kMajor = 1;
    static constexpr quint16 kMinor = 0;
    static constexpr int kMaxPrograms = 5;
    static constexpr int kMaxPieces = 1000000;
    static constexpr int kMaxGauge = 1000;

    qint32 envIdent = 0;
    quint32 gauge = 0;
    quint32 diameter = 0;
    QString fileName;
    QString name;
    QString machineName;
    QString cfgName;
    quint32 counterFlags = 0;
    qint32 genProgrammed = 0;
    QString genOperation;
    qint32 bagProgrammed = 0;
    QString bagOperation;
    qint32 bagNumber = 0;
    QVector<QCodedConcatenationEntry> programs;

    QByteArray toBytes() const;
    // Reads a whole file image; false with the reason (what, where).
    bool fromBytes(const QByteArray &bytes, QString *error);

    // Atomic and durable: the file is replaced only once it is completely
    // written; false with the reason, naming the file. Linked from OrvCodFile.
    bool save(const QString &path, QString *error) const;
    bool load(const QString &path, QString *error);

    static quint32 crc32(const char *data, qsizetype size);
};
