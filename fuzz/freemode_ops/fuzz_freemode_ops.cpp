// Sequences of free-command mode operations chosen by arbitrary bytes, on a
// small elaborated project (testsupport::FreeModeSequence): after each
// operation the free-command check and the links hold as before, what the
// operation promises holds place by place, and each time the committed
// data change the file read back holds them. A broken rule stops the run
// with the operations that led to it (or, with FREEMODE_OPS_FINDINGS set,
// keeps it and goes on). tests/commands/tst_freemodesequences plays the
// seeds kept in the repository, reading the file back at each sequence's
// end only.

#include "support/freemodesequence.h"

#include <QApplication>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

testsupport::FreeModeSequence &driver()
{
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Settings of their own: the driver stores its demo machine's folder
        // in them, and the jobs of a long run (or another program of the
        // same user) would otherwise read one another's.
        static QTemporaryDir home;
        if (home.isValid())
            qputenv("HOME", QFile::encodeName(home.path()));
        static int argc = 1;
        static char name[] = "freemode_ops_fuzzer";
        static char *argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    Q_UNUSED(app);
    // FREEMODE_OPS_STEPS, FREEMODE_OPS_NEEDLES: a smaller drawing than the
    // seeded table's (12 steps, 64 needles). Its commands wrap round the
    // cylinder and past the drawing's end after fewer operations, and the
    // corpus played on it found faults of the carry that runs on the
    // table's drawing did not.
    static testsupport::FreeModeSequence d(testsupport::FreeModeSequence::EveryOperation,
                                           qEnvironmentVariableIntValue("FREEMODE_OPS_STEPS") > 0
                                               ? qEnvironmentVariableIntValue("FREEMODE_OPS_STEPS")
                                               : 12,
                                           qEnvironmentVariableIntValue("FREEMODE_OPS_NEEDLES") > 0
                                               ? qEnvironmentVariableIntValue("FREEMODE_OPS_NEEDLES")
                                               : 64);
    return d;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QString error;
    if (!driver().ready(&error)) {
        std::fprintf(stderr, "freemode_ops: %s\n", qPrintable(error));
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString failure;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!driver().play(bytes, &failure)) {
        std::fprintf(stderr, "freemode_ops: %s\n", qPrintable(failure));
        // FREEMODE_OPS_FINDINGS=<folder>: a long run keeps each failing
        // sequence there and goes on, so that one fault does not end it.
        const QString keep = qEnvironmentVariable("FREEMODE_OPS_FINDINGS");
        if (keep.isEmpty())
            std::abort();
        QDir().mkpath(keep);
        QFile f(keep + QStringLiteral("/finding-")
                + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12)));
        if (f.open(QIODevice::WriteOnly)) {
            f.write(bytes);
            f.close();
        }
        QFile log(f.fileName() + QStringLiteral(".txt"));
        if (log.open(QIODevice::WriteOnly))
            log.write(failure.toUtf8());
    }
    return 0;
}
