// The project file reader on arbitrary bytes (see OrvDocFuzz::roundTrip);
// the sizes derived from a project read must not overflow either.

#include "orvdocfuzz.h"
#include "qorvdocfile.h"
#include "qorvdocwriter.h"
#include "qprojectdoc.h"

namespace {
// roundTrip calls this for the raw bytes, for the resealed bytes and for the rewritten file, so
// the derived sizes are computed on every document that reads, not only on the first.
bool parse(const QByteArray &file, QProjectDoc &d)
{
    if (!QOrvDocFile::parseProject(file, d))
        return false;
    // Storing into a volatile keeps the compiler from dropping the calls below as unused; without
    // it an overflow inside them could go unseen.
    volatile qint64 sink = 0;
    sink = sink + d.projectElaLines() + d.projectElaSteps() + d.projectElaLineIniSca() + d.getCaricoLines()
           + d.getScaricoLines();
    QProjectScheme *scheme = d.refScheme();
    for (int mode : {int(QProjectScheme::SchemeDraw), int(QProjectScheme::SchemeEla)}) {
        sink = sink + scheme->lines(mode) + scheme->clusters(mode);
        for (const QProjectScheme::Range &r : scheme->listItems(mode))
            sink = sink + scheme->itemLines(r).second;
    }
    sink = sink + d.refSkel()->clusters(QProjectSkel::SkelEla) + d.refScs()->clusters(QProjectScs::ScsEla);
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        // The archive browser's read of the fields and the thumbnail alone.
        QDocHeader h;
        qsizetype need = 0;
        const QByteArray head = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
        if (QOrvDocFile::parseProjectThumbnail(head, h, &need)) {
            const QImage t = h.thumbnail();
            OrvDocFuzz::check(t.width() <= QDocHeader::thumbnailBox().width()
                              && t.height() <= QDocHeader::thumbnailBox().height());
        } else {
            // A refusal leaves need at 0 or names a length beyond the bytes given. A caller that
            // fetches up to need and tries again therefore moves forward on each attempt.
            OrvDocFuzz::check(need == 0 || need > head.size());
        }
    }
    OrvDocFuzz::roundTrip<QProjectDoc>(data, size, parse, [](const QProjectDoc &d) {
        QOrvDocWriter body;
        d.write(body);
        return QOrvDocFile::encode(QOrvDocFile::KindProject, *d.refDocHeader(), body.data(), false);
    });
    return 0;
}
