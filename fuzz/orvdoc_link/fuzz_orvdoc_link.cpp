// Feeds arbitrary bytes to the concatenation file reader, as they are and
// with their checksums made right. A file that reads must write and read
// back to an equal document.

#include "orvdocfuzz.h"
#include "qorvdocfile.h"
#include "qorvdocwriter.h"
#include "qprojectlinkdoc.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QProjectLinkDoc doc;
        QOrvDocFile::parseLink(file, doc);
    }
    OrvDocFuzz::fixChecksums(file);
    QProjectLinkDoc doc;
    if (!QOrvDocFile::parseLink(file, doc))
        return 0;
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("again.ocn"));
    OrvDocFuzz::check(QOrvDocFile::saveLink(path, doc));
    QProjectLinkDoc back;
    OrvDocFuzz::check(QOrvDocFile::loadLink(path, back));
    OrvDocFuzz::check(back == doc);
    return 0;
}
