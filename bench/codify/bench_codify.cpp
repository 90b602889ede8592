// Codification of a 1152 x 8000 project with commands on every line: the
// program built in process (OrvCod), staged as the editor stages it (a
// working copy), then placed by the shell program's codify operation (read
// back and checked, device drawing, synced and moved into place for the hard
// disk, a second name for the USB drive). Reference: writing the same number
// of bytes once with QSaveFile. Prints both times and the ratio.

#include "muvorashell.h"
#include "qcodedprogram.h"
#include "qcommand.h"
#include "qmachineinfo.h"
#include "qorvandocod.h"
#include "qprojectdoc.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

// Makes one synthetic project and one request, then runs three rounds that each build, stage and
// place the program under a single timer before timing the plain write. The project and the
// request's texts are shared by the rounds, while the program and its revision are new in each.
// Any failed step of the codification ends the run with 1, so the printed means cover complete
// rounds.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int needles = 1152, rows = 8000;
    QMachineInfo info;
    info.m_nNeedles = needles;
    info.m_nFeeds = 8;
    QProjectDoc project;
    if (!project.initProject(info, rows, QStringLiteral("Bench.orv"))) {
        std::fprintf(stderr, "cannot make the project\n");
        return 1;
    }
    // Row by row, a block pattern 12 needles wide and 10 rows high with values 1 to 4: needle 30
    // of row 25 gives (2 + 2) % 4 + 1 = 1.
    QByteArray cyl(qsizetype(needles) * rows, '\0');
    for (int r = 0; r < rows; ++r)
        for (int n = 0; n < needles; ++n)
            cyl[qsizetype(r) * needles + n] = char(((n / 12 + r / 10) % 4) + 1);
    project.refMatrixPixel()->setPlaneData(0, cyl);
    const int lines = project.projectElaLines();
    QVector<uchar> mgl(qsizetype(needles) * lines);
    // Runs of 7 equal bytes cycling through 0, 1, 2; 1152 leaves 4 over 7, so the runs shift from
    // line to line.
    for (qsizetype i = 0; i < mgl.size(); ++i)
        mgl[i] = uchar((i / 7) % 3);
    project.setMglPlane(mgl, 1);
    for (int l = 0; l < lines; ++l)
        project.refCommands()->addCommandPoint(1 + l % 5, (l * 37) % needles, l)->value = l % 100;

    QTemporaryDir dir;
    // The closing slash matters: file names are appended to this string directly.
    const QString code = dir.filePath(QStringLiteral("Code/"));
    QDir().mkpath(code + QStringLiteral("Cod"));
    MuvoraBlock::Request request;
    request.opCode = MuvoraBlock::OpCodify;
    request.envIdent = 0x4C4E37;
    request.texts = QStringList(MuvoraBlock::kTextSlots, QString());
    // The same name is used for the save below, so the request and the staged file agree.
    request.texts[0] = QOrvandoCod::stagingName(&project);
    request.texts[1] = code;
    request.texts[3] = QStringLiteral("Cod/");
    request.texts[4] = QStringLiteral("Dis/");
    request.texts[6] = QStringLiteral("D3P/");
    request.texts[12] = QStringLiteral(".cod");

    const int rounds = 3;
    qint64 ours = 0, reference = 0, bytes = 0, build = 0, stage = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer t;
        t.start();
        QCodedProgram program;
        QString error;
        const bool built = QOrvandoCod::buildProgram(&project, false, false, &program, &error);
        build += t.nsecsElapsed();
        const qint64 beforeStage = t.nsecsElapsed();
        // The save is tried only after a successful build; either failure leaves through the same
        // message.
        if (!built || !program.save(code + request.texts[0] + QCodedProgram::stagingExt(), &error,
                                   QOrvandoFileWriter::WorkingCopy)) {
            std::fprintf(stderr, "codification failed: %s\n", qPrintable(error));
            return 1;
        }
        stage += t.nsecsElapsed() - beforeStage;
        // Known only once the program is built, hence set in each round.
        request.revision = qint32(program.revision);
        if (MuvoraShell::run(request, dir.path(), [](const QString &) {}) != MuvoraBlock::StatusDone) {
            std::fprintf(stderr, "the shell operation failed\n");
            return 1;
        }
        // Still counting from the start of the round, so this total includes build and stage.
        ours += t.nsecsElapsed();
        bytes = QFileInfo(code + QStringLiteral("Cod/Bench.cod")).size();

        const QByteArray same(bytes, 'x');
        // Restarted after the buffer is filled, which keeps that out of the reference.
        t.restart();
        QSaveFile f(dir.filePath(QStringLiteral("reference.bin")));
        f.open(QIODevice::WriteOnly);
        f.write(same);
        // The commit belongs to the timed work: without it QSaveFile would leave no file under the
        // final name.
        f.commit();
        reference += t.nsecsElapsed();
    }
    std::printf("codify 1152 x 8000 (%d lines, %lld bytes): %.1f ms; writing the same bytes: %.1f ms; ratio %.1f\n",
                lines, static_cast<long long>(bytes), ours / 1e6 / rounds, reference / 1e6 / rounds,
                double(ours) / double(reference));
    // The last figure is the remainder: totals of 900, 500 and 100 ms would leave 300, or 100 per
    // round.
    std::printf("  of which: building %.1f ms, staging %.1f ms, the shell program's writing %.1f ms\n",
                build / 1e6 / rounds, stage / 1e6 / rounds, (ours - build - stage) / 1e6 / rounds);
    return 0;
}
