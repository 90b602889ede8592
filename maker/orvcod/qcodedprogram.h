#pragma once
// The coded machine program (".cod"): what the machine knits, line by line.
//
// Format, version 1.0. All numbers little-endian; texts UTF-16LE units.
//
//   offset  size  field
//   0       4     magic "OCOD"
//   4       2     major version (1); a reader refuses a newer major
//   6       2     minor version (0); a newer minor is read as 1.0
//   8       4     flags: 0x1 free-command mode, 0x2 coded for the in-house tool
//   12      4     machine environment identifier
//   16      4     project revision
//   20      4     needles, 1 .. 65536
//   24      4     lines, 0 .. 1048576
//   28      4     feeds per step, 1 .. 1024
//   32      2+2n  program file name (n units, n <= 255): a plain file name
//   ..      2+2n  project title (n <= 255)
//   ..      2     plane count p (1 .. 8), then p plane ids (u16, 0 .. 15)
//   then `lines` line records, in order:
//           4     the line's index (0, 1, 2, ...)
//           per plane, in the order of the plane ids:
//             4   run count r (1 .. needles), then r runs of
//                 4 length (>= 1) and 2 value; the lengths add up to needles,
//                 needle 0 first
//           4     command count c (0 .. 65536), then c commands of 16 bytes:
//                 2 family, 2 type, 4 needle (-1: none), 4 value, 4 extra
//   end     4     magic "DOCO"
//           4     CRC-32 (IEEE) of every byte before it
//
// Planes: 0 cylinder (palette index of the drawing row knitted on the line,
// 0 on loading and take-down lines), 5 stitch codes, 6 yarn-guide masks.
// Command families: 1 point (type, needle, value, mode), 2 feeder (the
// same), 3 step command (kind, -1, value, second value) on the step's first
// line, 4 stitch-motor quota (0, feed, initial, final) on the step's first
// line, 5 feeder strip (strip id, feeder, initial value, feed), 6 VellKnit
// and 7 VellAli (type, needle, value, mode), 8 sock (id, -1, value, mode) on
// line 0.
//
// The reader checks every count and length against the bytes left before it
// reads, and the checksum before anything else; it never trusts a field.

#include "qorvandofilewriter.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QtGlobal>

struct QCodedCommand
{
    quint16 family = 0;
    quint16 type = 0;
    qint32 needle = -1;
    qint32 value = 0;
    qint32 extra = 0;
    bool operator==(const QCodedCommand &o) const
    {
        return family == o.family && type == o.type && needle == o.needle && value == o.value && extra == o.extra;
    }
};

struct QCodedRun
{
    quint32 length = 0;
    quint16 value = 0;
};

struct QCodedLine
{
    QVector<QVector<QCodedRun>> planes; // one run list per plane id
    QVector<QCodedCommand> commands;
};

class QCodedProgram
{
public:
    enum Flag { FlagFreeMode = 0x1, FlagCommon = 0x2 };
    enum Family {
        FamilyPoint = 1,
        FamilyFeeder = 2,
        FamilyStep = 3,
        FamilyMotor = 4,
        FamilyFeederStrip = 5,
        FamilyVellKnit = 6,
        FamilyVellAli = 7,
        FamilySock = 8
    };
    static constexpr quint16 kMajor = 1;
    static constexpr quint16 kMinor = 0;
    static constexpr int kMaxNeedles = 65536;
    static constexpr int kMaxLines = 1048576;
    static constexpr int kMaxCommands = 65536;

    quint32 flags = 0;
    qint32 envIdent = 0;
    quint32 revision = 0;
    int needles = 0;
    int feeds = 1;
    QString fileName;
    QString title;
    QVector<quint16> planeIds;
    QVector<QCodedLine> lines;

    // Run-length codes one line of a plane (needles cells).
    static QVector<QCodedRun> encodeRuns(const quint16 *cells, int needles);
    template <typename T>
    static QVector<QCodedRun> encodeRunsOf(const T *cells, int needles)
    {
        // Counted first: one allocation of the exact size, not one per doubling.
        int count = needles > 0 ? 1 : 0;
        for (int i = 1; i < needles; ++i)
            count += cells[i] != cells[i - 1];
        QVector<QCodedRun> runs;
        runs.reserve(count);
        int i = 0;
        while (i < needles) {
            const T v = cells[i];
            int j = i + 1;
            while (j < needles && cells[j] == v)
                ++j;
            runs.append({quint32(j - i), quint16(v)});
            i = j;
        }
        return runs;
    }
    // The cells of a plane (by its position in planeIds) on a line.
    QVector<quint16> cells(int line, int planeIndex) const;
    int planeIndex(quint16 planeId) const { return planeIds.indexOf(planeId); }

    QByteArray toBytes() const;
    // What a reader keeps of the lines: everything, or their commands alone
    // (the planes' runs are checked all the same, and left empty).
    enum Keep { KeepAll, KeepCommands };
    // Reads a whole file image; false with the reason (what, where).
    bool fromBytes(const QByteArray &bytes, QString *error, Keep keep = KeepAll);

    // Atomic: the file is replaced only once it is completely written;
    // false with the reason, naming the file. A working copy (a program
    // staged for the shell program, which reads it at once) is not synced to
    // the disk. Linked from OrvCodFile.
    bool save(const QString &path, QString *error,
              QOrvandoFileWriter::Sync sync = QOrvandoFileWriter::Durable) const;
    bool load(const QString &path, QString *error, Keep keep = KeepAll);

    static quint32 crc32(const char *data, qsizetype size);
    // A name that stays one file inside its folder. The shell program links
    // this format alone (Qt only), so the rule lives here, not in OrvCom.
    static bool isPlainFileName(const QString &name);
    // The program as OrvCod hands it to the shell program: in the machine's
    // code folder, named by the request's first text and this extension.
    static QString stagingExt() { return QStringLiteral(".cwk"); }
};
