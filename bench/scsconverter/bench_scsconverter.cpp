// The SCS converter on an acquisition of 200 needles x 1,000 steps on 8
// feeds (3.2 MB of samples) with 40 stitch ranges: read the file, check it,
// sum the ranges, make the ".dat" text (what the program does before its
// write). Reference: reading the same file into memory. Prints both times
// and the ratio (median of the rounds), and beside them the processor time
// of each (median, the calling thread's: all the work is on it), which
// leaves out the time spent waiting for a processor on a loaded machine.
//
// For information, in rounds of their own after those: the conversion of the
// same acquisition in format 1.0 (CRC-32 of every byte) beside 2.0 (the
// samples checked in the sums' pass), and the converter's reads with each
// library checksum candidate (ISA-L's CRC-32 and Adler-32, xxHash's XXH3 as
// built and as dispatched to the processor's vectors) on each 32 KiB: what a
// library's own pass over the samples would add. The format's sample check
// is hand-written because the fastest of them costs several times what it
// adds to the sums.
//
// Then, for information, the program as the SCS manager runs it: a whole run
// on the same file, and a run that stops at its arguments (the start-up of a
// process that loads Qt), median of a few runs each.

#include "qscsacquisition.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>
#include <xxhash.h>
#define XXH_DISPATCH_DISABLE_REPLACE
#include <xxh_x86dispatch.h>

#include <algorithm>
#include <functional>
#include <ctime>
#include <cstdio>
#include <vector>

namespace {

qint64 threadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

qint64 median(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QScsAcquisition a;
    a.projectVersion = 3;
    a.needles = 200;
    a.steps = 1000;
    a.feeds = 8;
    for (int r = 0; r < 40; ++r)
        a.ranges.append({"Zona" + QByteArray::number(r), r * 25 + 1, r * 25 + 25, r, -r, 1});
    a.samples.resize(qsizetype(a.steps) * a.feeds * a.needles);
    for (qsizetype i = 0; i < a.samples.size(); ++i)
        a.samples[i] = quint16((i * 2654435761u) >> 20);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Bench.scs"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(a.toBytes()) <= 0) {
            std::fprintf(stderr, "cannot write the acquisition\n");
            return 1;
        }
    }
    // Many short rounds: each is a fraction of a millisecond, and the
    // median of a few is at the mercy of the machine's other work.
    const int rounds = 201;
    std::vector<qint64> ours, reference, oursCpu, referenceCpu, pieces, oldFormat, newFormat;
    qint64 fileBytes = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer t;
        qint64 cpu = threadCpuNs();
        t.start();
        {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            const QByteArray bytes = f.readAll();
            fileBytes = bytes.size();
        }
        reference.push_back(t.nsecsElapsed());
        referenceCpu.push_back(threadCpuNs() - cpu);

        cpu = threadCpuNs();
        t.restart();
        {
            QByteArray dat;
            QString error;
            if (!QScsAcquisition::convertFile(path, &dat, &error)) {
                std::fprintf(stderr, "conversion failed: %s\n", qPrintable(error));
                return 1;
            }
        }
        ours.push_back(t.nsecsElapsed());
        oursCpu.push_back(threadCpuNs() - cpu);

        // For information: the converter's reads alone (256 KiB at a time,
        // no checksum, no sums), the part of its time no computing saves.
        t.restart();
        {
            QFile f(path);
            f.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
            QByteArray buffer(qint64(1) << 18, Qt::Uninitialized);
            while (f.read(buffer.data(), buffer.size()) > 0) {
            }
        }
        pieces.push_back(t.nsecsElapsed());
    }
    // The rows for information in rounds of their own, after, and all they
    // need made after too: the rows above are measured as they always were
    // (with a second file and the candidates' set-up made before them, the
    // reference's read measured slower than the earlier bench's).
    //
    // The same acquisition in version 1.0 (no sample check, the CRC-32 over
    // every byte), for the figure of the format change.
    const QString oldPath = dir.filePath(QStringLiteral("Bench-v1.scs"));
    {
        QByteArray bytes = a.toBytes();
        bytes[4] = 1;
        const qsizetype smpl = bytes.indexOf("SMPL");
        qToLittleEndian(qFromLittleEndian<quint32>(bytes.constData() + smpl + 4) - 8, bytes.data() + smpl + 4);
        bytes.remove(smpl + 8, 8);
        qToLittleEndian(crc32_gzip_refl(0, reinterpret_cast<const uchar *>(bytes.constData()), quint64(bytes.size() - 4)),
                        bytes.data() + bytes.size() - 4);
        QFile f(oldPath);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) <= 0) {
            std::fprintf(stderr, "cannot write the acquisition\n");
            return 1;
        }
    }
    // Checksum candidates for the format, each as begin / update / end.
    struct Candidate
    {
        const char *name;
        std::function<void()> begin;
        std::function<void(const uchar *, size_t)> update;
        std::function<quint64()> end;
    };
    quint32 crc = 0;
    quint32 adler = 1;
    XXH3_state_t *xxh = XXH3_createState();
    std::vector<Candidate> candidates = {
        {"ISA-L crc32 (zlib's)", [&] { crc = 0; },
         [&](const uchar *p, size_t n) { crc = crc32_gzip_refl(crc, p, n); }, [&] { return quint64(crc); }},
        {"ISA-L adler32", [&] { adler = 1; }, [&](const uchar *p, size_t n) { adler = isal_adler32(adler, p, n); },
         [&] { return quint64(adler); }},
        {"xxHash XXH3 64-bit", [&] { XXH3_64bits_reset(xxh); },
         [&](const uchar *p, size_t n) { XXH3_64bits_update(xxh, p, n); }, [&] { return quint64(XXH3_64bits_digest(xxh)); }},
        {"xxHash XXH3 64-bit dispatched", [&] { XXH3_64bits_reset(xxh); },
         [&](const uchar *p, size_t n) { XXH3_64bits_update_dispatch(xxh, p, n); },
         [&] { return quint64(XXH3_64bits_digest(xxh)); }},
    };
    std::vector<std::vector<qint64>> candidateTimes(candidates.size());
    quint64 sink = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer t;
        t.restart();
        {
            QByteArray dat;
            QString error;
            if (!QScsAcquisition::convertFile(oldPath, &dat, &error)) {
                std::fprintf(stderr, "conversion of version 1.0 failed: %s\n", qPrintable(error));
                return 1;
            }
        }
        oldFormat.push_back(t.nsecsElapsed());
        t.restart();
        {
            QByteArray dat;
            QString error;
            QScsAcquisition::convertFile(path, &dat, &error);
        }
        newFormat.push_back(t.nsecsElapsed());

        // For information: the same reads with a checksum candidate on each
        // 32 KiB as it arrives (the converter's piece size).
        for (size_t c = 0; c < candidates.size(); ++c) {
            t.restart();
            quint64 state = 0;
            {
                QFile f(path);
                f.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
                QByteArray buffer(qint64(1) << 18, Qt::Uninitialized);
                qint64 got = 0;
                candidates[c].begin();
                while ((got = f.read(buffer.data(), buffer.size())) > 0) {
                    for (qint64 at = 0; at < got; at += qint64(1) << 15)
                        candidates[c].update(reinterpret_cast<const uchar *>(buffer.constData()) + at,
                                             size_t(qMin<qint64>(got - at, qint64(1) << 15)));
                }
                state = candidates[c].end();
            }
            candidateTimes[c].push_back(t.nsecsElapsed());
            sink ^= state;
        }
    }
    const qint64 o = median(ours), r = median(reference);
    const qint64 oc = median(oursCpu), rc = median(referenceCpu);
    std::printf("SCS converter 200 needles x 1000 steps x 8 feeds (%lld bytes): %.3f ms; reading the file: %.3f ms; "
                "ratio %.2f (goal at most 2); processor time %.3f ms against %.3f ms, ratio %.2f\n",
                static_cast<long long>(fileBytes), o / 1e6, r / 1e6, double(o) / double(r), oc / 1e6, rc / 1e6,
                double(oc) / double(rc));
    std::printf("for information, in rounds of their own: the conversion %.3f ms; the same acquisition in version 1.0 "
                "(CRC-32 of every byte, no sample check) %.3f ms\n",
                median(newFormat) / 1e6, median(oldFormat) / 1e6);
    std::printf("for information: its reads alone, 256 KiB at a time, %.3f ms (ratio %.2f)\n", median(pieces) / 1e6,
                double(median(pieces)) / double(r));
    for (size_t c = 0; c < candidates.size(); ++c) {
        const qint64 m = median(candidateTimes[c]);
        std::printf("for information: those reads with %s on each 32 KiB, %.3f ms (ratio %.2f; the checksum about %.0f us)\n",
                    candidates[c].name, m / 1e6, double(m) / double(r), (m - median(pieces)) / 1e3);
    }
    XXH3_freeState(xxh);
    if (sink == 42)
        std::printf(" \n");

    auto runMs = [](const QStringList &args) {
        std::vector<qint64> times;
        for (int round = 0; round < 9; ++round) {
            QElapsedTimer t;
            t.start();
            QProcess p;
            p.start(QStringLiteral(SCS_CONVERTER), args);
            p.waitForFinished(60000);
            times.push_back(t.nsecsElapsed());
        }
        std::sort(times.begin(), times.end());
        return times[times.size() / 2] / 1e6;
    };
    const double whole = runMs({path, dir.filePath(QStringLiteral("Bench.dat")), QStringLiteral("1")});
    const double startUp = runMs({});
    std::printf("the program as a process: a whole conversion %.1f ms, start-up alone (no arguments) %.1f ms\n", whole,
                startUp);
    return 0;
}
