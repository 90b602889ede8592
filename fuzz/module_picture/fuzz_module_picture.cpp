// A cylinder module's picture (a ".bmp" in the project's archive folder,
// written by anyone) on any bytes, as the module commands take it: read as
// the module document reads it and as a paste or a zone replacement loads
// it, then handed to the drawing engine as those hand it: the fill pattern
// of a zone, and the floating area of a paste. A picture that reads must
// leave the drawing its size; one that does not read reaches no engine.
// A few bytes can declare a picture of millions of cells, which the readers
// allocate and the hand-over and the engine fill again: only pictures that
// declare up to kEngineCells are loaded a second time and reach the engine,
// so inputs are spent on the readers and the engine rather than on memory.
// A module far larger than its drawing is covered by tst_toolsarea's
// moduleFarLargerThanItsDrawing.

#include "qmoduledocc.h"
#include "tools.h"

#include <QFile>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kNeedles = 16;
constexpr int kRanks = 12;
// 128 x 128: many times the drawing, so crops and tiling are reached.
constexpr qint64 kEngineCells = 128 * 128;

void check(bool ok)
{
    if (!ok)
        std::abort();
}

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A drawing of four planes, as a project's engine document holds them.
struct Drawing
{
    int doc = -1;
    HBITMAP planes[4] = {};
    _TOOL_PARAMETERS params;

    Drawing()
    {
        QRgb table[256];
        for (int i = 0; i < 256; ++i)
            table[i] = qRgb(i, 255 - i, (i * 7) & 255);
        for (HBITMAP &p : planes)
            p = OrvCreateDib(kNeedles, kRanks, table);
        doc = ToolsAllocNewDocument(kNeedles, kRanks, 4, planes, nullptr, 0, nullptr, 0, 0);
        check(doc > 0);
        ToolsDefaultParameters(&params);
        ToolsInitParameters(&params, 0, 0, 0);
        ToolsInitViewVariables(doc, 0, 1, 0, 0, 0);
    }
    ~Drawing()
    {
        ToolsDeallocDocument(doc);
        for (HBITMAP p : planes)
            DeleteObject(p);
    }
    void checkSize() const
    {
        int w = 0, h = 0;
        check(ToolsGetDocSize(doc, 0, &w, &h) == 0 && w == kNeedles && h == kRanks);
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The toolkit's image readers are plugins: they want an application.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = folder().filePath(QStringLiteral("module.bmp"));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }
    // The module document's own read (the module editor).
    QModuleDocC module;
    if (module.load(path))
        check(!module.image().isNull() && module.getWidth() > 0 && module.getHeight() > 0);
    else
        check(module.image().isNull());

    // The paste and the zone replacement load the picture themselves. The
    // size a header declares decides before anything is allocated; a format
    // that declares none is measured once read.
    const auto small = [](QSize s) { return qint64(s.width()) * s.height() <= kEngineCells; };
    const QSize declared = QImageReader(path).size();
    if (declared.isValid() && !small(declared))
        return 0;
    QImage picture;
    if (!picture.load(path) || !small(picture.size()))
        return 0;
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8);
    if (indexed.isNull())
        return 0;
    HBITMAP bmp = OrvDibFromImage(indexed);
    check(bmp && bmp->width == indexed.width() && bmp->height == indexed.height());
    Drawing drawing;
    // A zone filled with the module as pattern.
    ToolsId_PixmapToClipboard(bmp, drawing.doc);
    drawing.params.areaOperation = 0;
    drawing.params.mouseX = kNeedles / 2;
    drawing.params.mouseY = kRanks / 2;
    drawing.params.flags = TOOLS_MK_LBUTTON;
    quint32 result = 0;
    if (HBITMAP filled = ToolDrawOnFillWithPattern(drawing.doc, &drawing.params, &result, true)) {
        check(filled->width == kNeedles && filled->height == kRanks);
        DeleteObject(filled);
    }
    drawing.checkSize();
    // The module pasted as the floating area, then dropped.
    if (ToolsImportArea(bmp, drawing.doc, 0, 0, nullptr) == 0)
        ToolsEscapeCopyArea(drawing.doc, &drawing.params);
    drawing.checkSize();
    DeleteObject(bmp);
    return 0;
}
