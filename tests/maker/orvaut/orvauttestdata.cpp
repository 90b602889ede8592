/*
 * Builds small machine and project fixtures for elaboration tests and turns the result back into
 * text. demoMachine installs and loads a machine; makeProject takes the machine already attached
 * to the document and fills a new project from rows of digits. Once the caller has elaborated that
 * project, stitchRows reads its stitch plane so it can be compared with expected strings.
 */
#include "orvauttestdata.h"

#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"

#include <QTemporaryDir>

namespace OrvAutTest {

std::unique_ptr<QOrvandoMachine> demoMachine(const QTemporaryDir &dir, QString *error)
{
    const QString folder = dir.path() + QStringLiteral("/machine");
    if (!QOrvandoMachine::installDemoMachine(folder, error))
        return nullptr;
    auto machine = std::make_unique<QOrvandoMachine>();
    machine->setMachinePath(folder);
    machine->setNameCfg(QStringLiteral("LIN7-8-4"));
    if (!machine->loadMachine()) {
        if (error)
            *error = machine->lastError();
        return nullptr;
    }
    return machine;
}

void makeProject(QOrvandoDoc &doc, const QStringList &rows, int feeds, int carico, int scarico, int guides)
{
    QOrvandoMachine *m = doc.refMachine();
    // The first row sets the width, and an empty list gives 0. Every other row must be at least as
    // long, because the loop below indexes each one up to this width.
    const int width = rows.value(0).size();
    m->m_nNeedles = width;
    m->m_nFeeds = feeds;
    doc.createProjectDoc(QStringLiteral("fixture.orv"), rows.size());
    QProjectDoc *p = doc.refProjectDoc();
    p->refMachineInfo()->m_nNeedles = width;
    p->refMachineInfo()->m_nFeeds = feeds;
    QMatrixPixel *matrix = p->refMatrixPixel();
    matrix->resizeMatrixPixel(width, rows.size());
    // Subtracting '0' turns a digit into its palette index: '3' is 51 - 48 = 3.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < width; ++c)
            matrix->setPixelPaletteIndex(r, c, uchar(rows[r].at(c).unicode() - '0'), eProjViewPlaneCyl);
    p->refCaricoDoc()->setCarico(carico);
    p->refScaricoDoc()->setScarico(scarico);
    p->refProjectSetup()->clear();
    p->refProjectGuiSetup()->clear();
    for (int f = 1; f <= feeds; ++f)
        for (int g = 1; g <= guides; ++g)
            p->refProjectGuiSetup()->addGuiSetup(f, g);
}

QStringList stitchRows(QOrvandoDoc &doc)
{
    QProjectDoc *p = doc.refProjectDoc();
    const QVector<uchar> *cells = p->refMglPlane();
    QStringList out;
    const int w = p->getWidth();
    if (!cells || w <= 0)
        return out;
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The plane is one flat array, so each stride of w cells is a line; its size must be a
    // multiple of w.
    for (qsizetype i = 0; i < cells->size(); i += w) {
        QString row;
        for (int c = 0; c < w; ++c) {
            const uchar v = cells->at(i + c);
            // Value 10 prints as 'A' and 35 as 'Z'; from 36 up there is no digit left and '?'
            // stands in.
            row += QLatin1Char(v < 36 ? digits[v] : '?');
        }
        out << row;
    }
    return out;
}

} // namespace OrvAutTest
