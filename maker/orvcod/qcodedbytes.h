#pragma once
// Little-endian reading and writing of the coded formats' fields. The
// reader answers false, without moving, for a field that the bytes left
// cannot hold, so a caller never reads past its input.

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstring>

class QCodedBytesReader
{
public:
    QCodedBytesReader(const char *data, qsizetype size, qsizetype base = 0)
        : m_p(data), m_end(data + size), m_begin(data), m_base(base)
    {
    }
    qsizetype left() const { return m_end - m_p; }
    // Offset in the whole file (base + bytes read).
    qsizetype pos() const { return m_base + (m_p - m_begin); }
    const char *current() const { return m_p; }
    bool skip(qsizetype n)
    {
        if (n < 0 || left() < n)
            return false;
        m_p += n;
        return true;
    }
    bool u16(quint16 *v)
    {
        if (left() < 2)
            return false;
        *v = qFromLittleEndian<quint16>(m_p);
        m_p += 2;
        return true;
    }
    bool u32(quint32 *v)
    {
        if (left() < 4)
            return false;
        *v = qFromLittleEndian<quint32>(m_p);
        m_p += 4;
        return true;
    }
    bool i32(qint32 *v)
    {
        quint32 u = 0;
        if (!u32(&u))
            return false;
        *v = qint32(u);
        return true;
    }
    // A text of at most maxUnits UTF-16 units.
    bool text(QString *s, int maxUnits)
    {
        const char *at = m_p;
        quint16 n = 0;
        if (!u16(&n) || n > maxUnits || left() < 2 * qsizetype(n)) {
            m_p = at;
            return false;
        }
        QString t(n, Qt::Uninitialized);
        for (int i = 0; i < n; ++i) {
            t[i] = QChar(qFromLittleEndian<quint16>(m_p));
            m_p += 2;
        }
        *s = t;
        return true;
    }

private:
    const char *m_p;
    const char *m_end;
    const char *m_begin;
    qsizetype m_base;
};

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
