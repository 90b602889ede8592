// The concatenation file reader on arbitrary bytes (see OrvDocFuzz::roundTrip);
// the document read is written back through saveLink. One that names more
// projects than it keeps is refused by saveLink, and has no round trip.

#include "orvdocfuzz.h"
#include "qorvdocfile.h"
#include "qprojectlinkdoc.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
QString againPath()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("again.ocn"));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    OrvDocFuzz::roundTrip<QProjectLinkDoc>(
        data, size,
        [](const QByteArray &f, QProjectLinkDoc &d) {
            if (!QOrvDocFile::parseLink(f, d))
                return false;
            OrvDocFuzz::check(d.projectsInFile() >= d.countProjects()
                              && d.countProjects() <= QProjectLinkDoc::maxProjects());
            if (d.projectsInFile() == d.countProjects())
                return true;
            QFile::remove(againPath());
            OrvDocFuzz::check(!QOrvDocFile::saveLink(againPath(), d) && !QFile::exists(againPath()));
            return false;
        },
        [](const QProjectLinkDoc &d) {
            const QString path = againPath();
            OrvDocFuzz::check(QOrvDocFile::saveLink(path, d));
            QFile f(path);
            OrvDocFuzz::check(f.open(QIODevice::ReadOnly));
            return f.readAll();
        });
    return 0;
}
