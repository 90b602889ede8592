// Plays every input of the operation fuzz target's corpus the way the target
// plays it (testsupport::FreeModeSequence, the file read back after every
// change), once with each sequence's project read from the fixture's file
// (the reference: how the target opened each input before) and once with
// the fixture read once and each sequence's window handed a copy. Each
// opening plays in a process of its own, the two taking turns, each first
// in every other round: played one after the other in one process,
// whichever went first was a fifth faster, the sanitizers' heap being
// fresher, and the copies are handed out by a hook the whole process sees.
// Prints the inputs a second of each, their ratio, and what the empty input
// costs (the window, free-command mode entered and its OK). Meant for the
// sanitizer tree the target runs in (-DORVANDO_BENCH=ON in build-asan); a
// failing input ends it.
// Usage: freemodeops_bench [corpus folder] [rounds]
#include "support/freemodesequence.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using Sequence = testsupport::FreeModeSequence;

const QString kOne = QStringLiteral("--one");
constexpr int kEmptyPlays = 10;

// Plays `bytes` and adds its time to *seconds; false on a failure.
bool timed(Sequence &d, const QByteArray &bytes, double *seconds)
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

// The child: plays every input with one opening, then the empty input
// kEmptyPlays times; prints the seconds of each on one line.
int playOne(Sequence::Opening opening, const QList<QByteArray> &inputs)
{
    Sequence d(Sequence::EveryOperation, opening);
    QString error;
    if (!d.ready(&error)) {
        std::fprintf(stderr, "freemodeops_bench: %s\n", qPrintable(error));
        return 1;
    }
    double corpusSeconds = 0, emptySeconds = 0;
    for (const QByteArray &bytes : inputs)
        if (!timed(d, bytes, &corpusSeconds))
            return 1;
    for (int k = 0; k < kEmptyPlays; ++k)
        if (!timed(d, QByteArray(), &emptySeconds))
            return 1;
    std::printf("%.6f %.6f\n", corpusSeconds, emptySeconds);
    return 0;
}

// Runs this program as the child for `opening`; false when it fails.
bool playInChild(const QString &corpus, Sequence::Opening opening, double *corpusSeconds, double *emptySeconds)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {kOne, opening == Sequence::FixtureReadOnce ? QStringLiteral("once") : QStringLiteral("each"), corpus});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return false;
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    bool ok1 = false, ok2 = false;
    *corpusSeconds += figures.value(0).toDouble(&ok1);
    *emptySeconds += figures.value(1).toDouble(&ok2);
    return ok1 && ok2;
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
    const bool child = args.value(1) == kOne;
    const QString corpus = args.value(child ? 3 : 1, QStringLiteral(ORVANDO_FREEMODE_OPS_CORPUS));
    QList<QByteArray> inputs;
    const QDir folder(corpus);
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile f(folder.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            inputs << f.readAll();
    }
    // The empty input too: libFuzzer plays it first.
    inputs.prepend(QByteArray());
    if (child)
        return playOne(args.value(2) == QLatin1String("once") ? Sequence::FixtureReadOnce : Sequence::FixtureReadEachTime,
                       inputs);

    const int rounds = qMax(1, args.value(2, QStringLiteral("2")).toInt());
    std::printf("freemode_ops corpus: %lld inputs (with the empty one), %d round(s) of each opening\n",
                qlonglong(inputs.size()), rounds);
    double eachSeconds = 0, onceSeconds = 0, eachEmpty = 0, onceEmpty = 0;
    for (int round = 0; round < rounds; ++round) {
        const bool referenceFirst = round % 2 == 0;
        for (int k = 0; k < 2; ++k) {
            const bool reference = (k == 0) == referenceFirst;
            if (!playInChild(corpus, reference ? Sequence::FixtureReadEachTime : Sequence::FixtureReadOnce,
                             reference ? &eachSeconds : &onceSeconds, reference ? &eachEmpty : &onceEmpty)) {
                std::fprintf(stderr, "freemodeops_bench: a round failed\n");
                return 1;
            }
        }
    }
    const double played = double(inputs.size()) * rounds;
    const double reference = played / eachSeconds;
    const double once = played / onceSeconds;
    std::printf("fixture read for each input (reference): %.3f inputs/s\n", reference);
    std::printf("fixture read once:                       %.3f inputs/s\n", once);
    std::printf("ratio (read once / reference): %.2f\n", once / reference);
    std::printf("the empty input alone: %.3f s read for each input, %.3f s read once\n",
                eachEmpty / (kEmptyPlays * rounds), onceEmpty / (kEmptyPlays * rounds));
    return 0;
}
