// Carries a free mode of about 2,000 edited points and feeders (inserted,
// moved and changed in place, with their records) and 200 deleted generated
// points from a 1152 x 8000 project to its new size of 1344 needles, against
// reading the project's file (QOrvandoDoc::loadProjectFile) in the same run.
// The regenerated commands (20,000 points) are made once, outside the timing,
// as the size derivation leaves them. Prints the best of the runs and the
// ratio (carry / read).
#include "auxplanes/qprojectcreatesizefreecmd.h"

#include "qcommand.h"
#include "qcommanddevice.h"
#include "qorvandodoc.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace {
// The two widths give a scale of 1344 / 1152 = 7 / 6, which the needle scaling further down relies
// on.
constexpr int kWidth = 1152;
constexpr int kNewWidth = 1344;
constexpr int kHeight = 8000;
constexpr int kGenerated = 20000;
constexpr int kEdits = 2000;

// Returns the shortest run in milliseconds, or -1 as soon as one run fails, dropping the times
// already taken. The clock is read after fn returns, so objects built and destroyed inside fn are
// part of the measured time.
double bestOf(int runs, const std::function<bool()> &fn)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        if (!fn())
            return -1;
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

QCommandDevice *device(int kind, int type, int needle, int line, int number)
{
    auto *d = new QCommandDevice;
    d->cmdKind = kind;
    d->type = type;
    d->needle = needle;
    d->line = line;
    d->deviceNumber = number;
    return d;
}

// Only the needle count varies between the old and the new size; gauge, diameter and feeds stay
// equal, so the width is the one thing that changes.
QMachineInfo machineInfo(int needles)
{
    QMachineInfo info;
    info.setMachineName(QStringLiteral("RX4-LIN7"));
    info.m_strNameCfg = QStringLiteral("LIN7-8-4");
    info.m_nGauge = 28;
    info.m_nDiameter = 13;
    info.m_nNeedles = needles;
    info.m_nFeeds = 8;
    return info;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Has to outlive the timed reads at the end of main, because the folder and the saved project
    // in it are removed when this object is destroyed.
    QTemporaryDir dir;
    // The fixed seed gives the same drawing and command places on every run, so results can be
    // compared. Adding or reordering draws changes all the data that follows.
    std::mt19937 random(42);

    // The project at the old size with its generated commands, saved: the
    // reference reads it back.
    QProjectDoc old;
    if (!old.initProject(machineInfo(kWidth), kHeight, QStringLiteral("grande.orv")))
        return 1;
    QMatrixPixel *m = old.refMatrixPixel();
    QByteArray plane(qsizetype(kWidth) * kHeight, 0);
    for (char &c : plane)
        c = char(random() % 8);
    m->setPlaneData(0, plane);
    // Every fifth command is a feeder of type 1, which makes 4,000. The other 16,000 are points,
    // half of type 0 (even i) and half of type 3 (odd i).
    for (int i = 0; i < kGenerated; ++i) {
        const int type = i % 2 ? 3 : 0;
        const int line = int(random() % kHeight);
        const int needle = int(random() % kWidth);
        if (i % 5 == 0)
            old.refCommands()->insertCommandFeeder(1, needle, line, device(6, 1, needle, line, 1));
        else
            old.refCommands()->insertCommandPoint(type, needle, line, device(1, type, needle, line, 1));
    }
    old.compileHeader();
    const QString path = dir.filePath(QStringLiteral("grande.orv"));
    QString error;
    if (!QOrvandoDoc::saveProjectFile(path, old, &error)) {
        std::printf("save failed: %s\n", qPrintable(error));
        return 1;
    }

    // The free mode the user made at the old size.
    QProjectFreeMode source;
    source.hasData = true;
    source.freeCommands = *old.refCommands();
    int edits = 0;
    // Visits every third listed place and edits it. The list is taken from the old project
    // beforehand, so inserting and clearing in source does not disturb the walk.
    auto editPoints = [&](bool feeder) {
        const int type = feeder ? 1 : 3;
        const QList<QCommand::LineNeedle> places =
            feeder ? old.refCommands()->listCommandFeeder(type) : old.refCommands()->listCommandPoint(type);
        for (int i = 0; i < places.size() && edits < kEdits; i += 3, ++edits) {
            // A LineNeedle holds the line first and the needle second, while the ref, insert and
            // clear calls take the needle before the line.
            const int line = places[i].first;
            const int needle = places[i].second;
            QCommandDevice *d = feeder ? source.freeCommands.refCommandFeeder(type, needle, line)
                                       : source.freeCommands.refCommandPoint(type, needle, line);
            // Cycles through the edits: with edits at 0, 1, 2 this gives 1 (insert), 2 (move), 3
            // (change in place), then 1 again.
            const int change = 1 + edits % 3;
            // The edit is prepared on a copy, so *d still holds the generated state when it is
            // recorded below.
            QCommandDevice copy(*d);
            copy.userFlag = 2;
            copy.change = change;
            QCommand &record = change == 2 ? source.movedGenerated : source.modifiedGenerated;
            if (change == 1) {
                // Wraps at the right edge: needle 1150 becomes 1157 % 1152 = 5.
                copy.needle = (needle + 7) % kWidth;
                if (feeder)
                    source.freeCommands.insertCommandFeeder(type, copy.needle, line, new QCommandDevice(copy));
                else
                    source.freeCommands.insertCommandPoint(type, copy.needle, line, new QCommandDevice(copy));
                // An inserted command replaces no generated one, so neither record gets an entry.
                // The loop header still counts the edit.
                continue;
            }
            if (feeder)
                record.insertCommandFeeder(type, needle, line, new QCommandDevice(*d));
            else
                record.insertCommandPoint(type, needle, line, new QCommandDevice(*d));
            // A move keeps its old place in formerNeedle and formerLine, clears that place and
            // inserts the copy two needles on. Nothing reads d after the clear. A change in place
            // only writes the copy back over *d.
            if (change == 2) {
                copy.formerNeedle = needle;
                copy.formerLine = line;
                copy.needle = (needle + 2) % kWidth;
                if (feeder) {
                    source.freeCommands.clearCommandFeeder(type, needle, line);
                    source.freeCommands.insertCommandFeeder(type, copy.needle, line, new QCommandDevice(copy));
                } else {
                    source.freeCommands.clearCommandPoint(type, needle, line);
                    source.freeCommands.insertCommandPoint(type, copy.needle, line, new QCommandDevice(copy));
                }
            } else {
                *d = copy;
            }
        }
    };
    editPoints(false);
    editPoints(true);
    const QList<QCommand::LineNeedle> zeros = old.refCommands()->listCommandPoint(0);
    // Type 0 is left alone by the edits above, so these points are still as generated. Steps of 7
    // spread the picks: i = 199 gives index 1393, well inside the roughly 8,000 points drawn. The
    // size check also keeps an empty list away from the modulo.
    for (int i = 0; i < 200 && i < zeros.size(); ++i) {
        const auto &p = zeros[i * 7 % zeros.size()];
        if (QCommandDevice *d = source.freeCommands.refCommandPoint(0, p.second, p.first)) {
            // The record is copied from the point before the point is cleared.
            source.deletedGenerated.insertCommandPoint(0, p.second, p.first, new QCommandDevice(*d));
            source.freeCommands.clearCommandPoint(0, p.second, p.first);
        }
    }

    // The project at the new size as the derivation leaves it: the drawing
    // widened, the generated commands at their scaled needles.
    QOrvandoDoc doc(nullptr);
    // The whole project is assigned first; the new machine info, width and commands then replace
    // what came with it.
    QProjectDoc *p = doc.refProjectDoc();
    *p = old;
    *p->refMachineInfo() = machineInfo(kNewWidth);
    p->refMatrixPixel()->resizeMatrixPixel(kNewWidth, kHeight);
    QCommand regenerated;
    for (bool feeder : {false, true})
        for (int type : feeder ? old.refCommands()->listCommandFeedersId() : old.refCommands()->listCommandPointsId())
            for (const auto &at : feeder ? old.refCommands()->listCommandFeeder(type)
                                         : old.refCommands()->listCommandPoint(type)) {
                // Rounds down: needle 6 goes to 7, and the last needle, 1151, to 1342, inside the
                // new width. As the scale is above 1, two different needles on a line never land
                // on the same one.
                const int n = int(qint64(at.second) * kNewWidth / kWidth);
                auto *d = new QCommandDevice(feeder ? *old.refCommands()->refCommandFeeder(type, at.second, at.first)
                                                    : *old.refCommands()->refCommandPoint(type, at.second, at.first));
                // The device stores its own needle, which must match the needle it is inserted
                // under. The line stays, since the height does not change.
                d->needle = n;
                if (feeder)
                    regenerated.insertCommandFeeder(type, n, at.first, d);
                else
                    regenerated.insertCommandPoint(type, n, at.first, d);
            }
    *p->refCommands() = regenerated;

    // Declared outside the lambda so that the last run's count is still there for the printout.
    int notCarried = 0;
    const double carry = bestOf(5, [&] {
        QProjectCreateSizeFreeCmd c;
        c.init(&doc, nullptr, &old, old.refScs(), &source);
        c.setSizeParams(13, kWidth, kHeight, 13, kHeight);
        c.setResizeParams(0, 0, 0, 0, 0);
        c.runCreateSize();
        notCarried = int(c.notCarried().size());
        // A run that carries none of the edits counts as failed, which turns the carry time into
        // -1.
        return notCarried < edits;
    });
    const double read = bestOf(5, [&] {
        QProjectDoc back;
        return QOrvandoDoc::loadProjectFile(path, back);
    });
    std::printf("free-mode carry, %d edits, %d x %d -> %d needles: carry %8.2f ms  read %8.2f ms  ratio %.2f"
                "  (not carried: %d)\n",
                edits, kWidth, kHeight, kNewWidth, carry, read, carry / read, notCarried);
    // The line above is printed even after a failure, with -1 as the time; the exit code is what
    // tells a script.
    return carry < 0 || read < 0 ? 1 : 0;
}
