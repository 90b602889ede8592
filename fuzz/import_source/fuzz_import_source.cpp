// Damaged pictures at the import's file entry: the first byte picks the
// file's extension (bmp, jpg, tpx, dis, pat), the rest is the file. A file
// the import takes must give an indexed picture of an allowed size with a
// full colour table, and an engine document of that size; a refused one
// must say why and give no picture.

#include "import/importlimits.h"
#include "import/qimportsource.h"

#include "tools.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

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

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The toolkit's image readers are plugins: they want an application.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const char *const kinds[] = {"bmp", "jpg", "tpx", "dis", "pat"};
    const QString path = folder().filePath(QStringLiteral("source.") + QString::fromLatin1(kinds[data[0] % 5]));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1)) == qint64(size - 1));
    }
    QImportSource source;
    if (!source.load(path)) {
        check(source.image().isNull());
        check(!source.errorString().isEmpty());
        return 0;
    }
    const QImage &image = source.image();
    check(image.format() == QImage::Format_Indexed8);
    check(ImportLimits::sizeAllowed(image.width(), image.height()));
    check(image.colorCount() == 256);
    quint32 histogram[256] = {};
    const int doc = QImportSource::makeEngineDocument(image, histogram, 0, 0);
    check(doc > 0);
    int w = 0, h = 0;
    check(ToolsGetDocSize(doc, 0, &w, &h) == 0 && w == image.width() && h == image.height());
    ToolsDeallocDocument(doc);
    return 0;
}
