// Plays every input of the operation fuzz target's corpus the way the target
// plays it (testsupport::FreeModeSequence, the file read back after every
// change), each followed by the empty input: the reference, what a sequence
// costs before its first operation (the window, the project loaded, free-
// command mode entered and its OK). Taking turns, the two see the same heap:
// played one after the other, whichever went first was a fifth faster under
// the sanitizers. Prints the inputs a second of each and their ratio. Meant
// for the sanitizer tree the target runs in (-DORVANDO_BENCH=ON in
// build-asan); a failing input ends it.
// Usage: freemodeops_bench [corpus folder] [passes]
#include "support/freemodesequence.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Plays `bytes` and adds its time to *seconds; false on a failure.
bool timed(testsupport::FreeModeSequence &d, const QByteArray &bytes, double *seconds)
{
    QElapsedTimer t;
    t.start();
    QString failure;
    const bool ok = d.play(bytes, &failure);
    *seconds += t.nsecsElapsed() / 1e9;
    if (!ok)
        std::fprintf(stderr, "freemodeops_bench: %s\n", qPrintable(failure));
    return ok;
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
    QStringList names;
    for (const QString &name : corpus.entryList(QDir::Files, QDir::Name)) {
        QFile f(corpus.filePath(name));
        if (f.open(QIODevice::ReadOnly)) {
            inputs << f.readAll();
            names << name;
        }
    }
    // The empty input too: libFuzzer plays it first.
    inputs.prepend(QByteArray());
    names.prepend(QStringLiteral("(empty)"));
    // FREEMODEOPS_EACH set: each input's time too, to find the slow ones.
    const bool each = qEnvironmentVariableIsSet("FREEMODEOPS_EACH");
    std::printf("freemode_ops corpus: %lld inputs (with the empty one), %d pass(es)\n", qlonglong(inputs.size()), passes);
    testsupport::FreeModeSequence driver;
    QString error;
    if (!driver.ready(&error)) {
        std::fprintf(stderr, "freemodeops_bench: %s\n", qPrintable(error));
        return 1;
    }
    double corpusSeconds = 0, emptySeconds = 0;
    for (int pass = 0; pass < passes; ++pass)
        for (int i = 0; i < inputs.size(); ++i) {
            const double was = corpusSeconds;
            if (!timed(driver, inputs.at(i), &corpusSeconds) || !timed(driver, QByteArray(), &emptySeconds))
                return 1;
            if (each)
                std::printf("%8.3f s  %s (%lld bytes)\n", corpusSeconds - was, qPrintable(names.at(i)),
                            qlonglong(inputs.at(i).size()));
        }
    const double played = double(inputs.size()) * passes;
    const double empty = played / emptySeconds;
    const double rate = played / corpusSeconds;
    std::printf("the empty input (reference): %.3f inputs/s (%.3f s each)\n", empty, emptySeconds / played);
    std::printf("the corpus:                  %.3f inputs/s\n", rate);
    std::printf("ratio (corpus / empty input): %.2f\n", rate / empty);
    return 0;
}
