#pragma once
// The header of a project or free-command file: what a browser shows without
// loading the whole document (names, sizes, a preview picture and the
// thumbnail the archive browser shows).
#include "orvdocglobal.h"

#include <QImage>
#include <QString>

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QDocHeader
{
public:
    bool operator==(const QDocHeader &o) const;
    bool operator!=(const QDocHeader &o) const { return !(*this == o); }

    QString getDocName() const { return docName; }
    QString getMachineName() const { return machineName; }
    QString getNameCfg() const { return nameCfg; }
    const QImage &refPreview() const { return m_preview; }
    // Also makes the thumbnail, so the two always agree.
    void setPreview(const QImage &preview);
    // The preview scaled into the thumbnail box: the one stored in the file,
    // or, for a header read from an older file that has none, scaled now
    // from its preview (the same pixels either way).
    QImage thumbnail() const;

    QString docName;
    QString machineName;
    QString nameCfg;
    uint gauge = 0;
    uint diameter = 0;
    uint needles = 0;
    uint ranks = 0;
    uint feeds = 0;

    void write(QOrvDocWriter &w) const;
    // The record as the given format major version lays it out (from 3 on
    // with the thumbnail and its checksum before the preview).
    bool read(QOrvDocReader &r, int formatMajor);
    // Major 3 on: only the fields and the thumbnail, checked by their own
    // checksum; the preview after them is not read.
    bool readToThumbnail(QOrvDocReader &r);

    // The largest side a stored preview keeps (larger ones are scaled down).
    static int previewMaxSide() { return 512; }
    // The box a thumbnail fits in, its proportions kept (the archive
    // browser's picture cell).
    static QSize thumbnailBox() { return QSize(112, 120); }
    // The thumbnail of a preview: scaled smoothly on premultiplied pixels.
    static QImage thumbnailOf(const QImage &preview);

private:
    bool readFields(QOrvDocReader &r);
    bool readThumbnail(QOrvDocReader &r);

    QImage m_preview;
    QImage m_thumbnail; // null when read from a file that has none
};
