#include "qdocheader.h"

#include "qorvdocreader.h"
#include "qorvdocwriter.h"

bool QDocHeader::operator==(const QDocHeader &o) const
{
    return docName == o.docName && machineName == o.machineName && nameCfg == o.nameCfg && gauge == o.gauge
           && diameter == o.diameter && needles == o.needles && ranks == o.ranks && feeds == o.feeds
           && m_preview == o.m_preview;
}

void QDocHeader::setPreview(const QImage &preview)
{
    QImage p = preview;
    if (p.width() > previewMaxSide() || p.height() > previewMaxSide())
        p = p.scaled(previewMaxSide(), previewMaxSide(), Qt::KeepAspectRatio, Qt::FastTransformation);
    m_preview = p.isNull() ? QImage() : p.convertToFormat(QImage::Format_ARGB32);
}

void QDocHeader::write(QOrvDocWriter &w) const
{
    w.string(docName);
    w.string(machineName);
    w.string(nameCfg);
    w.u32(gauge);
    w.u32(diameter);
    w.u32(needles);
    w.u32(ranks);
    w.u32(feeds);
    w.image(m_preview);
}

bool QDocHeader::read(QOrvDocReader &r)
{
    docName = r.string(4096);
    machineName = r.string(4096);
    nameCfg = r.string(4096);
    gauge = r.u32();
    diameter = r.u32();
    needles = r.u32();
    ranks = r.u32();
    feeds = r.u32();
    m_preview = r.image(previewMaxSide());
    return r.ok();
}
