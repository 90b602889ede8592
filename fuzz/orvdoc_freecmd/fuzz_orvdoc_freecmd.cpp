// Feeds arbitrary bytes to the free-command file reader, as they are and
// with their checksums made right. A file that reads must write and read
// back to an equal document.

#include "orvdocfuzz.h"
#include "qfreemodedoc.h"
#include "qorvdocfile.h"
#include "qorvdocwriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFreeModeDoc doc;
        QOrvDocFile::parseFreeMode(file, doc);
    }
    OrvDocFuzz::fixChecksums(file);
    QFreeModeDoc doc;
    if (!QOrvDocFile::parseFreeMode(file, doc))
        return 0;
    QOrvDocWriter body;
    doc.write(body);
    const QByteArray again = QOrvDocFile::encode(QOrvDocFile::KindFreeMode, *doc.refDocHeader(), body.data(), true);
    QFreeModeDoc back;
    OrvDocFuzz::check(QOrvDocFile::parseFreeMode(again, back));
    OrvDocFuzz::check(back == doc);
    return 0;
}
