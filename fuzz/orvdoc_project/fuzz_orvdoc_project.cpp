// Feeds arbitrary bytes to the project file reader: once as they are, once
// with the two checksums made right so the bytes reach the record readers.
// A file that reads must write and read back to an equal project.

#include "orvdocfuzz.h"
#include "qorvdocfile.h"
#include "qorvdocwriter.h"
#include "qprojectdoc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QProjectDoc doc;
        QOrvDocFile::parseProject(file, doc);
    }
    OrvDocFuzz::fixChecksums(file);
    QProjectDoc doc;
    if (!QOrvDocFile::parseProject(file, doc))
        return 0;
    QOrvDocWriter body;
    doc.write(body);
    const QByteArray again = QOrvDocFile::encode(QOrvDocFile::KindProject, *doc.refDocHeader(), body.data(), false);
    QProjectDoc back;
    OrvDocFuzz::check(QOrvDocFile::parseProject(again, back));
    OrvDocFuzz::check(back == doc);
    return 0;
}
