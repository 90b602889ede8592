// Speed of the picture import, each row against a reference measured in the
// same run, as a ratio (ours / reference; below 1 is faster):
//  - a 2048 x 1536 JPEG photograph imported (read, brought onto the fixed
//    colour table, reduced to 16 colours) against ImageMagick's
//    `convert photo.jpg -remap palette.png out.bmp` onto the demo machine's
//    user colours; goal at most 0.1. The row is skipped, with a message,
//    when `convert` is missing (scripts/bench.sh installs imagemagick).
//    ImageMagick's time is its whole process; a second line compares with
//    its remapping alone (the same command without -remap taken off).
//  - the same photograph as a module (a true-colour PNG read and reduced to
//    16 colours in true colour) against `convert photo.png -colors 16
//    out.bmp`, for information.
//  - the 2048 x 1536 result floated over a drawing of that size
//    (ToolsImportArea) against a memcpy of its bytes, for information: a
//    few milliseconds, which no user feels.

#include "import/qimportsource.h"

#include "qmacsetting.h"
#include "qorvandomachine.h"
#include "qorvandoregistry.h"
#include "tools.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRadialGradient>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int kWidth = 2048;
constexpr int kHeight = 1536;

double bestOf(int runs, const std::function<void()> &work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

void report(const char *what, double ours, double reference, double goal)
{
    std::printf("%-58s ours %9.3f ms  reference %9.3f ms  ratio %.3f (goal <= %.1f)\n", what, ours, reference,
                ours / reference, goal);
}

// A photograph-like picture: gradients, a sun, a hill, fine noise.
QImage photo()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(40, 90, 200));
    sky.setColorAt(1, QColor(210, 225, 250));
    p.fillRect(image.rect(), sky);
    QRadialGradient sun(kWidth * 0.72, kHeight * 0.22, kHeight * 0.25);
    sun.setColorAt(0, QColor(255, 250, 210));
    sun.setColorAt(1, QColor(255, 150, 40, 0));
    p.fillRect(image.rect(), sun);
    QLinearGradient hill(0, kHeight * 0.55, 0, kHeight);
    hill.setColorAt(0, QColor(70, 160, 60));
    hill.setColorAt(1, QColor(15, 55, 20));
    p.setBrush(hill);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(-kWidth * 0.3, kHeight * 0.5, kWidth * 1.6, kHeight));
    p.end();
    quint32 seed = 2024;
    for (int y = 0; y < kHeight; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int n = int(seed >> 27) - 16;
            const QRgb c = row[x];
            row[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
        }
    }
    return image;
}

// The real ImageMagick, when there is one.
QString convertProgram()
{
    for (const QString &candidate : {QStringLiteral("/usr/bin/convert"), QStringLiteral("/usr/bin/convert-im6.q16")})
        if (QFile::exists(candidate))
            return candidate;
    return QStandardPaths::findExecutable(QStringLiteral("convert"));
}

double runConvert(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    QString reason;
    if (!QOrvandoMachine::installDemoMachine(dir.filePath(QStringLiteral("machine")), &reason)) {
        std::printf("no demo machine: %s\n", qPrintable(reason));
        return 1;
    }
    QOrvandoRegistry().setMachinePath(dir.filePath(QStringLiteral("machine")));
    QOrvandoMachine machine;
    if (!machine.loadMachine()) {
        std::printf("the demo machine does not load\n");
        return 1;
    }
    const QMacSetting *setting = machine.refMacSetting();

    const QString photoPath = dir.filePath(QStringLiteral("photo.jpg"));
    if (!photo().save(photoPath, "JPG", 90))
        return 1;
    // The machine's user colours, one pixel each.
    QVector<QRgb> users;
    for (int i = 0; i < setting->colorsCount(0); ++i)
        if (setting->isUserColor(0, i))
            users << setting->colorRgb(0, i);
    QImage palette(int(users.size()), 1, QImage::Format_RGB32);
    for (int i = 0; i < users.size(); ++i)
        palette.setPixel(i, 0, users[i]);
    const QString palettePath = dir.filePath(QStringLiteral("palette.png"));
    palette.save(palettePath, "PNG");

    HBITMAP result = nullptr;
    auto importPhoto = [&]() {
        QImportSource source;
        if (!source.load(photoPath))
            std::abort();
        HBITMAP bmp = OrvDibFromImage(source.image());
        HBITMAP reduced = ToolColorReduction(bmp, 16);
        DeleteObject(bmp);
        if (!reduced)
            std::abort();
        DeleteObject(result);
        result = reduced;
    };
    const double cold = bestOf(1, importPhoto);
    const double ours = bestOf(5, importPhoto);
    std::printf("import of a %d x %d JPEG photograph: first %.1f ms (the colour table fills), then %.1f ms\n", kWidth,
                kHeight, cold, ours);

    const QString convert = convertProgram();
    if (convert.isEmpty()) {
        std::printf("%-58s skipped: ImageMagick's convert is not installed\n", "photograph imported vs convert -remap");
    } else {
        const QString out = dir.filePath(QStringLiteral("out.bmp"));
        double remap = 1e300, plain = 1e300;
        for (int i = 0; i < 3; ++i) {
            const double r = runConvert(convert, {photoPath, QStringLiteral("-remap"), palettePath, out});
            const double p = runConvert(convert, {photoPath, out});
            if (r < 0 || p < 0) {
                remap = -1;
                break;
            }
            remap = std::min(remap, r);
            plain = std::min(plain, p);
        }
        if (remap < 0) {
            std::printf("%-58s skipped: %s did not run\n", "photograph imported vs convert -remap", qPrintable(convert));
        } else {
            report("photograph imported vs convert -remap", ours, remap, 0.1);
            if (remap > plain)
                std::printf("%-58s ours %9.3f ms  remapping alone %9.3f ms  ratio %.3f\n",
                            "  (its remapping alone: with minus without -remap)", ours, remap - plain,
                            ours / (remap - plain));
        }
    }

    // A module of that photograph: read, and reduced in true colour.
    const QString modulePath = dir.filePath(QStringLiteral("module.png"));
    if (!photo().save(modulePath, "PNG"))
        return 1;
    const double module = bestOf(3, [&]() {
        HBITMAP reduced = ToolColorReduction(QImage(modulePath), 16);
        if (!reduced)
            std::abort();
        DeleteObject(reduced);
    });
    if (convert.isEmpty()) {
        std::printf("%-58s ours %9.3f ms  (convert is not installed)\n", "module photograph reduced in true colour", module);
    } else {
        const double colors = runConvert(convert, {modulePath, QStringLiteral("-colors"), QStringLiteral("16"),
                                                   dir.filePath(QStringLiteral("module.bmp"))});
        if (colors < 0)
            std::printf("%-58s ours %9.3f ms  (convert did not run)\n", "module photograph reduced in true colour",
                        module);
        else
            std::printf("%-58s ours %9.3f ms  reference %9.3f ms  ratio %.3f (for information)\n",
                        "module photograph reduced vs convert -colors 16", module, colors, module / colors);
    }

    // The result floated over a drawing of the same size.
    HBITMAP plane = OrvCreateDib(kWidth, kHeight, setting->palettePlane(0).constData());
    const int doc = ToolsAllocNewDocument(kWidth, kHeight, 1, &plane, nullptr, 0, nullptr, 0, 0);
    DeleteObject(plane);
    if (doc <= 0 || !result)
        return 1;
    // The result's colours are machine colours, at other indexes.
    quint32 table[256] = {};
    for (int i = 0; i < 16; ++i)
        table[i] = users[(i * 7) % users.size()];
    ToolChangeColorTable(result, table);
    std::vector<uint8_t> from(size_t(kWidth) * kHeight, 7), to(size_t(kWidth) * kHeight);
    const double paste = bestOf(100, [&]() {
        if (ToolsImportArea(result, doc, 0, 0, nullptr) != 0)
            std::abort();
        ToolsWORKINGAREA_Clear(doc);
    });
    const double copy = bestOf(100, [&]() {
        std::memcpy(to.data(), from.data(), from.size());
        if (to[size_t(kWidth) * 5] != 7)
            std::abort();
    });
    std::printf("%-58s ours %9.3f ms  reference %9.3f ms  ratio %.3f (for information)\n",
                "result floated over the drawing vs memcpy", paste, copy, paste / copy);
    ToolsDeallocDocument(doc);
    DeleteObject(result);
    return 0;
}
