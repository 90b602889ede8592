#pragma once
// Name and memo of a document. The name is the file name with its
// extension (".orv" for a project).
#include "orvdocglobal.h"

#include <QString>

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QDocInfo
{
public:
    bool operator==(const QDocInfo &o) const { return m_name == o.m_name && m_memo == o.m_memo && m_height == o.m_height; }
    bool operator!=(const QDocInfo &o) const { return !(*this == o); }

    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString getMemo() const { return m_memo; }
    void setMemo(const QString &memo) { m_memo = memo; }
    // Drawing height recorded with the memo.
    int getHeight() const { return m_height; }
    void setHeight(int h) { m_height = h; }

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);

private:
    QString m_name;
    QString m_memo;
    int m_height = 0;
};
