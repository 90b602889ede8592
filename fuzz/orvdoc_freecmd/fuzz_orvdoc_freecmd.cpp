// The free-command file reader on arbitrary bytes (see OrvDocFuzz::roundTrip).

#include "orvdocfuzz.h"
#include "qfreemodedoc.h"
#include "qorvdocfile.h"
#include "qorvdocwriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The write back stays in memory: the body comes from the document's own writer and the header
    // from the document just read, so roundTrip's comparison covers both halves of the file.
    OrvDocFuzz::roundTrip<QFreeModeDoc>(
        data, size, [](const QByteArray &f, QFreeModeDoc &d) { return QOrvDocFile::parseFreeMode(f, d); },
        [](const QFreeModeDoc &d) {
            QOrvDocWriter body;
            d.write(body);
            return QOrvDocFile::encode(QOrvDocFile::KindFreeMode, *d.refDocHeader(), body.data(), true);
        });
    return 0;
}
