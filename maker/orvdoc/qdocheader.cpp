/*
 * Builds, saves and loads a document header so that its fields and thumbnail can be read and
 * checked without the preview. setPreview limits the picture and derives the thumbnail from it;
 * write then puts fields, thumbnail, checksum and preview in that order. Both public loading
 * methods go through the same private helpers and report failure through the reader's state.
 */
#include "qdocheader.h"

#include "qorvdocfile.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"

bool QDocHeader::operator==(const QDocHeader &o) const
{
    // The thumbnail is left out: it derives from the preview and is null after reading an older
    // file.
    return docName == o.docName && machineName == o.machineName && nameCfg == o.nameCfg && gauge == o.gauge
           && diameter == o.diameter && needles == o.needles && ranks == o.ranks && feeds == o.feeds
           && m_preview == o.m_preview;
}

void QDocHeader::setPreview(const QImage &preview)
{
    QImage p = preview;
    // Proportions are kept, so 1024 x 256 becomes 512 x 128; smaller pictures are not enlarged.
    if (p.width() > previewMaxSide() || p.height() > previewMaxSide())
        p = p.scaled(previewMaxSide(), previewMaxSide(), Qt::KeepAspectRatio, Qt::FastTransformation);
    m_preview = p.isNull() ? QImage() : p.convertToFormat(QImage::Format_ARGB32);
    m_thumbnail = thumbnailOf(m_preview);
}

QImage QDocHeader::thumbnailOf(const QImage &preview)
{
    if (preview.isNull())
        return {};
    // Smooth scaling works on premultiplied pixels: converted first, the
    // scaling does not convert a copy of its own.
    return preview.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(thumbnailBox(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage QDocHeader::thumbnail() const
{
    return m_thumbnail.isNull() ? thumbnailOf(m_preview) : m_thumbnail;
}

void QDocHeader::write(QOrvDocWriter &w) const
{
    // The fields and the thumbnail first, with a checksum of their own: the
    // archive browser reads and checks them without the preview.
    QOrvDocWriter head;
    head.string(docName);
    head.string(machineName);
    head.string(nameCfg);
    head.u32(gauge);
    head.u32(diameter);
    head.u32(needles);
    head.u32(ranks);
    head.u32(feeds);
    head.image(thumbnail());
    w.raw(head.data());
    w.u32(QOrvDocFile::crc32(head.data().constData(), head.data().size()));
    w.image(m_preview);
}

bool QDocHeader::readFields(QOrvDocReader &r)
{
    docName = r.string(4096);
    machineName = r.string(4096);
    nameCfg = r.string(4096);
    gauge = r.u32();
    diameter = r.u32();
    needles = r.u32();
    ranks = r.u32();
    feeds = r.u32();
    return r.ok();
}

bool QDocHeader::readThumbnail(QOrvDocReader &r)
{
    const qsizetype start = r.pos();
    if (!readFields(r))
        return false;
    const QSize box = thumbnailBox();
    m_thumbnail = r.image(qMax(box.width(), box.height()));
    // image gets a single limit, 120, the larger side of the box; a picture 116 wide would fit
    // that but not the box width of 112.
    if (m_thumbnail.width() > box.width() || m_thumbnail.height() > box.height())
        r.fail(QOrvDocReader::CauseValue);
    // Taken before the checksum word is read, so it spans just the fields and thumbnail, the bytes
    // that write summed.
    const QByteArrayView checked = r.readSince(start);
    const quint32 crc = r.u32();
    if (r.ok() && crc != QOrvDocFile::crc32(checked.data(), checked.size()))
        r.fail(QOrvDocReader::CauseValue);
    if (!r.ok())
        m_thumbnail = QImage();
    return r.ok();
}

bool QDocHeader::readToThumbnail(QOrvDocReader &r)
{
    // The preview is not read on this path, so an old one must not stay beside the new fields.
    m_preview = QImage();
    return readThumbnail(r);
}

bool QDocHeader::read(QOrvDocReader &r, int formatMajor)
{
    if (formatMajor >= 3) {
        if (!readThumbnail(r))
            return false;
    } else {
        // Formats before 3 store no thumbnail; while it is null, thumbnail() makes one from the
        // preview.
        m_thumbnail = QImage();
        if (!readFields(r))
            return false;
    }
    m_preview = r.image(previewMaxSide());
    return r.ok();
}
