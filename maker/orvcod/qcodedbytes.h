#pragma once
// Little-endian writing of the coded formats' fields (OrvByteReader reads
// them).

#include <QByteArray>
#include <QString>
#include <QtEndian>

class QCodedBytesWriter
{
public:
    explicit QCodedBytesWriter(QByteArray *out) : m_out(out) {}
    void raw(const char *data, qsizetype n) { m_out->append(data, n); }
    void u16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        m_out->append(b, 2);
    }
    void u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        m_out->append(b, 4);
    }
    void i32(qint32 v) { u32(quint32(v)); }
    // At most maxUnits units are written: a longer text is cut.
    void text(const QString &s, int maxUnits)
    {
        const int n = qMin<int>(s.size(), maxUnits);
        u16(quint16(n));
        for (int i = 0; i < n; ++i)
            u16(s.at(i).unicode());
    }

private:
    QByteArray *m_out;
};
