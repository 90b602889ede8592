#pragma once
// A stitch module document. Its file is the maker's module format, which
// this library only carries: the bytes are kept as read and written back
// unchanged (loadModuleDocM / saveModuleM of QOrvandoDoc).
#include "orvdocglobal.h"

#include <QByteArray>
#include <QString>

#include "qdocinfo.h"

class ORVDOC_EXPORT QModuleDocM
{
public:
    bool operator==(const QModuleDocM &o) const { return m_data == o.m_data && m_docInfo == o.m_docInfo; }
    bool operator!=(const QModuleDocM &o) const { return !(*this == o); }

    QDocInfo *refDocInfo() { return &m_docInfo; }
    const QDocInfo *refDocInfo() const { return &m_docInfo; }
    const QByteArray &data() const { return m_data; }
    void setData(const QByteArray &data) { m_data = data; }

    // Largest module file accepted.
    static qint64 maxBytes() { return qint64(64) * 1024 * 1024; }

private:
    QDocInfo m_docInfo;
    QByteArray m_data;
};
