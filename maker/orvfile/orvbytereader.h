#pragma once
// Little-endian fields read from bytes in memory, for the binary formats
// (the coded program and concatenation, the SCS acquisition). Every call
// answers false, without moving, for a field the bytes left cannot hold, so
// a caller never reads past its input.

#include <QString>
#include <QtEndian>

#include <cstring>

class OrvByteReader
{
public:
    // base: the offset of data in the whole file, for pos().
    OrvByteReader(const char *data, qsizetype size, qsizetype base = 0)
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
    // The next n bytes in place (null when fewer are left).
    const char *take(qsizetype n)
    {
        const char *at = m_p;
        return skip(n) ? at : nullptr;
    }
    bool u8(quint8 *v)
    {
        if (left() < 1)
            return false;
        *v = quint8(*m_p++);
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
    // A text of at most maxUnits UTF-16 units, its count (u16) first.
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
