// Plays every input of the operation fuzz target's corpus the way the target
// plays it (testsupport::FreeModeSequence, the file read back after every
// change), once with each sequence's project read from the fixture's file
// (the reference: how the target opened each input before) and once with
// the fixture read once and each sequence's window handed a copy. Prints the
// inputs a second of each and their ratio. Meant for the sanitizer tree the
// target runs in (-DORVANDO_BENCH=ON in build-asan); a failing input ends it.
// Usage: freemodeops_bench [corpus folder] [passes]
#include "support/freemodesequence.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// Inputs a second over `passes` passes of the corpus; negative on a failure.
double inputsPerSecond(testsupport::FreeModeSequence::Opening opening, const QList<QByteArray> &inputs, int passes)
{
    testsupport::FreeModeSequence driver(testsupport::FreeModeSequence::EveryOperation, opening);
    QString error;
    if (!driver.ready(&error)) {
        std::fprintf(stderr, "freemodeops_bench: %s\n", qPrintable(error));
        return -1;
    }
    QElapsedTimer t;
    t.start();
    for (int pass = 0; pass < passes; ++pass)
        for (const QByteArray &bytes : inputs) {
            QString failure;
            if (!driver.play(bytes, &failure)) {
                std::fprintf(stderr, "freemodeops_bench: %s\n", qPrintable(failure));
                return -1;
            }
        }
    return inputs.size() * passes / (t.nsecsElapsed() / 1e9);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings of their own, as the fuzz target has.
    QTemporaryDir home;
    if (home.isValid())
        qputenv("HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QDir corpus(args.value(1, QStringLiteral(ORVANDO_FREEMODE_OPS_CORPUS)));
    const int passes = qMax(1, args.value(2, QStringLiteral("1")).toInt());
    QList<QByteArray> inputs;
    for (const QString &name : corpus.entryList(QDir::Files, QDir::Name)) {
        QFile f(corpus.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            inputs << f.readAll();
    }
    // The empty input too: libFuzzer plays it first.
    inputs.prepend(QByteArray());
    std::printf("freemode_ops corpus: %lld inputs (with the empty one), %d pass(es)\n", qlonglong(inputs.size()), passes);
    const double reference = inputsPerSecond(testsupport::FreeModeSequence::FixtureReadEachTime, inputs, passes);
    if (reference < 0)
        return 1;
    std::printf("fixture read for each input (reference): %.3f inputs/s\n", reference);
    const double once = inputsPerSecond(testsupport::FreeModeSequence::FixtureReadOnce, inputs, passes);
    if (once < 0)
        return 1;
    std::printf("fixture read once:                       %.3f inputs/s\n", once);
    std::printf("ratio (read once / reference): %.2f\n", once / reference);
    return 0;
}
