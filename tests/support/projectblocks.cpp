/*
 * Writes the project's body, copies it block by block into a second body with the chosen tag
 * swapped or dropped, and encodes that under the project's own header.
 */
#include "projectblocks.h"

#include "qorvdocfile.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"
#include "qprojectdoc.h"

namespace testsupport {

QByteArray projectFileWithBlock(const QProjectDoc &doc, quint32 tag, const std::optional<QByteArray> &payload)
{
    QOrvDocWriter whole;
    doc.write(whole);
    QOrvDocWriter body;
    const auto put = [&body](quint32 t, const QByteArray &bytes) {
        body.writeBlock(t, [&bytes](QOrvDocWriter &b) { b.raw(bytes.constData(), bytes.size()); });
    };
    bool placed = false;
    QOrvDocReader blocks(whole.data());
    while (blocks.ok() && !blocks.atEnd()) {
        const quint32 t = blocks.u32();
        const QByteArray bytes = blocks.bytes(0x7fffffff);
        if (t != tag) {
            // With no payload a matching block meets neither branch and is dropped.
            put(t, bytes);
        } else if (payload) {
            put(t, *payload);
            placed = true;
        }
    }
    if (payload && !placed)
        put(tag, *payload);
    // A failed read leaves the copy cut short, so the caller gets an empty array.
    if (!blocks.ok())
        return QByteArray();
    return QOrvDocFile::encode(QOrvDocFile::KindProject, *doc.refDocHeader(), body.data(), true);
}

} // namespace testsupport
