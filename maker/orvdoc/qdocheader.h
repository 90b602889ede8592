#pragma once
// The header of a project or free-command file: what a browser shows without
// loading the whole document (names, sizes and a preview picture).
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
    void setPreview(const QImage &preview);

    QString docName;
    QString machineName;
    QString nameCfg;
    uint gauge = 0;
    uint diameter = 0;
    uint needles = 0;
    uint ranks = 0;
    uint feeds = 0;

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);

    // The largest side a stored preview keeps (larger ones are scaled down).
    static int previewMaxSide() { return 512; }

private:
    QImage m_preview;
};
