/*
 * Reads a saved project, rebuilds its stitch cells and counts where the two disagree. The saved
 * plane is held against an automatic build, the saved free-mode cells against a build made over
 * that one, and the coded program's cells against the automatic build again. A step that fails
 * ends the run with its reason in the error field.
 */
#include "support/stitchplanes.h"

#include "qcodedprogram.h"
#include "qorvandoaut.h"
#include "qorvandocod.h"
#include "qorvandodoc.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QStringList>

namespace testsupport {

namespace {
// Cells that differ; planes of other sizes differ whole.
int differing(const QVector<uchar> &a, const QVector<uchar> &b)
{
    // Sizes 0 and 120 give 120, so a missing plane counts as wholly different.
    if (a.size() != b.size())
        return int(qMax(a.size(), b.size()));
    int n = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        n += a[i] != b[i];
    return n;
}
} // namespace

QString StitchPlanes::faults() const
{
    if (!error.isEmpty())
        return error;
    QStringList out;
    if (planeDiffers)
        out << QStringLiteral("stitch plane: %1 of %2 cells differ from a fresh automatic build")
                   .arg(planeDiffers)
                   .arg(cells);
    // moduleCells stays out of the report: it compares two builds, not the file with a build.
    if (freeDiffers)
        out << QStringLiteral("free-mode stitch cells: %1 differ from free mode's build").arg(freeDiffers);
    if (codedDiffers)
        out << QStringLiteral("coded program: %1 stitch cells differ from a fresh automatic build").arg(codedDiffers);
    return out.join(QStringLiteral("; "));
}

StitchPlanes compareStitchPlanes(const QString &path, QOrvandoMachine *machine)
{
    StitchPlanes out;
    auto failed = [&out](const QString &why) {
        // The error must never be empty here, since faults() takes an empty one as a finished run.
        out.error = why.isEmpty() ? QStringLiteral("failed without a reason") : why;
        return out;
    };
    QOrvandoDoc saved(machine);
    QString why;
    if (!QOrvandoDoc::loadProjectFile(path, *saved.refProjectDoc(), &why))
        return failed(why);
    QProjectDoc *p = saved.refProjectDoc();
    if (!p->refMglPlane())
        return failed(QStringLiteral("no stitch plane saved"));
    // Copied before projectCodify() works on the same document further down.
    const QVector<uchar> savedPlane = *p->refMglPlane();
    const QVector<uchar> savedFree = p->refFreeMode()->stitchCells;
    out.cells = int(savedPlane.size());

    // A fresh automatic build of the drawing as saved.
    QOrvandoDoc fresh(machine);
    *fresh.refProjectDoc() = *p;
    QOrvandoAut freshAut(&fresh);
    if (!freshAut.buildMglPlane(true))
        return failed(freshAut.lastError());
    const QVector<uchar> automatic = *fresh.refProjectDoc()->refMglPlane();
    out.planeDiffers = differing(savedPlane, automatic);

    // Free mode's build over it, on free mode's work copy.
    QProjectDoc *work = fresh.refProjectDoc();
    work->setFreeCmdMode(true);
    work->refFreeMode()->startStitchCells = automatic;
    if (!freshAut.buildMglPlaneFreeMode())
        return failed(freshAut.lastError());
    out.freeDiffers = differing(savedFree, work->refFreeMode()->stitchCells);
    out.moduleCells = differing(work->refFreeMode()->stitchCells, automatic);

    // The codification of the project as saved: elaborated when it needs
    // to be, then coded.
    QOrvandoAut aut(&saved);
    // Must come before buildProgram(), which reads the same project through p.
    if (!aut.projectCodify(0))
        return failed(aut.lastError());
    QCodedProgram program;
    if (!QOrvandoCod::buildProgram(p, false, false, &program, &why))
        return failed(why);
    const int width = p->getWidth();
    const int stitch = program.planeIndex(5);
    // Lines times width must equal the plane's size, or the index below could run past its end:
    // 200 lines of 80 cells need 16000.
    if (stitch < 0 || qsizetype(program.lines.size()) * width != automatic.size())
        return failed(QStringLiteral("the coded program has no stitch plane of the project's size"));
    for (int line = 0; line < program.lines.size(); ++line) {
        const QVector<quint16> cells = program.cells(line, stitch);
        // A row that is too short yields 0xffff, which no uchar equals, so each absent cell counts
        // as different.
        for (int n = 0; n < width; ++n)
            out.codedDiffers += cells.value(n, 0xffff) != automatic.at(qsizetype(line) * width + n);
    }
    return out;
}

} // namespace testsupport
