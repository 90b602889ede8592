// Writes the sample project carried by the demo machine:
//   orvdoc_make_sample [demo machine folder]
// The folder defaults to maker/orvmac/demo of the source tree this tool was
// built from. The project is made on a fresh copy of the demo machine, so it
// always matches the description shipped with it; run the tool again (and
// commit the file) whenever the project format or the demo machine changes.
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandoregistry.h"
#include "qmacsetting.h"
#include "qprojectdoc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

const char *const kCfg = "LIN7-8-4";
const char *const kFile = "DEMO-Rombi.orv"; // "DEMO": the editor never overwrites it
const int kRows = 200;

// Cylinder colours of the demo machine (plain user colours, no attributes).
enum : uchar { kBand = 6, kStripe = 5, kFill = 9, kEdge = 8 };
const int kDiamond = 48; // side of a diamond's cell, needles and rows

int fail(const QString &why)
{
    std::fprintf(stderr, "orvdoc_make_sample: %s\n", qPrintable(why));
    return 1;
}

// Bands at both ends, a thin stripe inside each, and between them three rows
// of diamonds, every other row shifted by half a diamond. Rows from the top.
uchar motif(int row, int col, int rows, uchar background)
{
    const int fromEdge = qMin(row, rows - 1 - row);
    if (fromEdge < 10)
        return kBand;
    if (fromEdge >= 14 && fromEdge < 18)
        return kStripe;
    const int top = (rows - 3 * kDiamond) / 2;
    if (row < top || row >= top + 3 * kDiamond)
        return background;
    const int band = (row - top) / kDiamond;
    const int shift = (band % 2) ? kDiamond / 2 : 0;
    // Distances from the cell centre, doubled so the centre sits between pixels.
    const int u = qAbs(2 * ((col + shift) % kDiamond) - (kDiamond - 1));
    const int v = qAbs(2 * ((row - top) % kDiamond) - (kDiamond - 1));
    const int d = u + v;
    if (d < 2 * 16)
        return kFill;
    if (d < 2 * 20)
        return kEdge;
    return background;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 2)
        return fail(QStringLiteral("usage: orvdoc_make_sample [demo machine folder]"));
#ifdef ORVDOC_DEMO_SOURCE
    QString demo = QStringLiteral(ORVDOC_DEMO_SOURCE);
#else
    QString demo;
#endif
    if (argc == 2)
        demo = QString::fromLocal8Bit(argv[1]);
    if (demo.isEmpty() || !QFileInfo(demo + QStringLiteral("/Data/machine.json")).isFile())
        return fail(QStringLiteral("%1: no demo machine folder").arg(demo));

    QTemporaryDir tmp;
    if (!tmp.isValid())
        return fail(QStringLiteral("no temporary folder"));
    // Installing registers the machine in the settings: keep that away from
    // the user's own (effective where settings are files).
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tmp.filePath(QStringLiteral("settings")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp.filePath(QStringLiteral("settings")));
    const QString registered = QOrvandoRegistry::machineList().value(QOrvandoMachine::demoMachineName());

    const QString folder = tmp.filePath(QStringLiteral("machine"));
    QString error;
    const bool installed = QOrvandoMachine::installDemoMachine(folder, &error);
    if (!registered.isEmpty())
        QOrvandoRegistry::registerMachine(QOrvandoMachine::demoMachineName(), registered);
    if (!installed)
        return fail(error);

    QOrvandoMachine machine;
    machine.setMachinePath(folder);
    machine.setNameCfg(QString::fromLatin1(kCfg));
    if (!machine.loadMachine() || !machine.loadMachineLayout())
        return fail(machine.lastError());
    const QMacSetting *setting = machine.refMacSetting();
    for (uchar c : {kBand, kStripe, kFill, kEdge}) {
        const int entry = setting->entryOfColorId(QProjectDoc::PlaneCyl, c);
        if (entry < 0 || !setting->isUserColor(QProjectDoc::PlaneCyl, entry)
            || setting->colorAttributes(QProjectDoc::PlaneCyl, entry) != 0)
            return fail(QStringLiteral("cylinder colour %1 is no plain user colour of the demo machine").arg(c));
    }

    const QString dir = QOrvandoCom::makeConfigGaugeDiamPath(demo + QLatin1Char('/') + QOrvandoCom::projectsDefFolder(),
                                                             machine.getNameCfg(), machine.m_nGauge,
                                                             machine.m_nDiameter);
    const QString path = dir + QLatin1Char('/') + QString::fromLatin1(kFile);

    QOrvandoDoc doc(&machine);
    if (!doc.createProjectDoc(path, kRows))
        return fail(QStringLiteral("the project cannot be created"));
    doc.initAccSetupDef();
    doc.initAliSetupDefValues();
    QProjectDoc *project = doc.refProjectDoc();
    QMatrixPixel *matrix = project->refMatrixPixel();
    const uchar background = uchar(qBound(0, setting->getPlaneColorDefault(QProjectDoc::PlaneCyl), 255));
    const int rows = matrix->rows();
    const int cols = matrix->columns();
    QByteArray cells(qsizetype(rows) * cols, '\0');
    unsigned int histogram[256] = {};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const uchar v = motif(r, c, rows, background);
            cells[qsizetype(r) * cols + c] = char(v);
            ++histogram[v];
        }
    if (!matrix->setPlaneData(QProjectDoc::PlaneCyl, cells))
        return fail(QStringLiteral("the cylinder plane cannot be set"));
    project->updateMapPatCol(histogram);

    project->refDocInfo()->setMemo(
        QStringLiteral("Progetto di esempio della macchina dimostrativa %1, configurazione %2 "
                       "(finezza %3, diametro %4\", %5 aghi, %6 ranghi).\n"
                       "Sul cilindro: bordi e righe in alto e in basso, al centro tre file di rombi sfalsati.\n"
                       "Il file è protetto: per modificarlo salvarne una copia con un altro nome.")
            .arg(machine.getName(), machine.getNameCfg())
            .arg(machine.m_nGauge)
            .arg(machine.m_nDiameter)
            .arg(cols)
            .arg(rows));
    project->refDocInfo()->setHeight(rows);
    project->compileHeader();
    QImage preview(reinterpret_cast<const uchar *>(cells.constData()), cols, rows, cols, QImage::Format_Indexed8);
    preview.setColorTable(setting->palettePlane(QProjectDoc::PlaneCyl));
    project->setPreview(preview.convertToFormat(QImage::Format_RGB32));
    project->incProjectRevision(); // as the editor's first save of a new project

    if (!QDir().mkpath(dir))
        return fail(QStringLiteral("%1: cannot be created").arg(dir));
    glbSaveCompress = true;
    if (!doc.saveProject(path))
        return fail(doc.lastError());
    std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
    return EXIT_SUCCESS;
}
