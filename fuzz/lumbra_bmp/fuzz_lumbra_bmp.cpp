// Feeds arbitrary bytes as a TPX file to the BMP conversion. A BMP that is
// written must be as long as its header says and agree with the in-memory
// conversion and with the one between devices; a failure says why.

#include "QLumbra.h"
#include "TpxBmp.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString tpx = folder().filePath(QStringLiteral("input.tpx"));
    static const QString bmp = folder().filePath(QStringLiteral("output.bmp"));
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile file(tpx);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    }
    QFile::remove(bmp);
    QByteArray expected;
    Lumbra::TpxError failure;
    const bool converts = Lumbra::tpxToBmp(bytes, expected, &failure);
    check(failure.isError() != converts);
    QLumbra converter;
    check(converter.saveTpxBmp(tpx, bmp) == converts);
    check(converter.lastFailure().cause() == failure.cause());
    QBuffer source(const_cast<QByteArray *>(&bytes));
    QByteArray streamed;
    QBuffer sink(&streamed);
    check(source.open(QIODevice::ReadOnly) && sink.open(QIODevice::WriteOnly));
    check(Lumbra::tpxToBmp(source, sink) == converts);
    if (!converts) {
        check(!QFile::exists(bmp));
        return 0;
    }
    check(streamed == expected);
    QFile out(bmp);
    check(out.open(QIODevice::ReadOnly));
    const QByteArray written = out.readAll();
    check(written == expected);
    check(written.size() >= 1078 + 4);
    const uchar *b = reinterpret_cast<const uchar *>(written.constData());
    const qint64 width = qFromLittleEndian<qint32>(b + 18);
    const qint64 height = qFromLittleEndian<qint32>(b + 22);
    check(width > 0 && height > 0);
    check(qFromLittleEndian<quint32>(b + 2) == quint32(written.size()));
    check(written.size() == 1078 + ((width + 3) & ~3) * height);
    return 0;
}
