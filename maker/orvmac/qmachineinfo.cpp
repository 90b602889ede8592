/*
 * Looks up a machine record's integer tables by key, compares records, and converts them to and
 * from a little-endian binary stream. Writer and reader share one layout: version byte, two
 * length-prefixed texts, four 32-bit numbers, a flag byte, then a counted list of tables, each as
 * key, length and values. Any change to that order must be made on both sides with a new
 * streamVersion, because the reader rejects every other version. Both sides apply the same limits,
 * so the writer cuts what the reader would refuse.
 */
#include "qmachineinfo.h"

namespace {
// Bounds on what a stream may claim; far above any real machine.
const qint32 kMaxTableEntries = 1024;
const qint32 kMaxLabels = 4096;
const qint32 kMaxStreamText = 4096;

bool readText(QDataStream &in, QString &out)
{
    qint32 n = 0;
    in >> n;
    if (in.status() != QDataStream::Ok)
        return false;
    // Checked before reserve, so a corrupt length cannot cause a huge allocation; -1 and 4097 both
    // mark the stream corrupt.
    if (n < 0 || n > kMaxStreamText) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    QString s;
    s.reserve(n);
    for (qint32 i = 0; i < n; ++i) {
        quint16 c = 0;
        in >> c;
        if (in.status() != QDataStream::Ok)
            return false;
        s.append(QChar(c));
    }
    out = s;
    return true;
}

void writeText(QDataStream &out, const QString &s)
{
    // The limit counts UTF-16 units, not bytes: a text of 5000 units goes out as length 4096
    // followed by 8192 bytes.
    const QString t = s.left(kMaxStreamText);
    out << qint32(t.size());
    for (const QChar c : t)
        out << quint16(c.unicode());
}
} // namespace

QMachineInfo::QMachineInfo() = default;

QVector<int> *QMachineInfo::getCadConfig(int n)
{
    // The pointer leads into the hash itself, so edits through it change this object, and it must
    // not be kept across inserts or removals. A missing key gives null and adds no entry.
    auto it = m_hashCadConfig.find(n);
    return it == m_hashCadConfig.end() ? nullptr : &it.value();
}

const QVector<int> *QMachineInfo::getCadConfig(int n) const
{
    auto it = m_hashCadConfig.constFind(n);
    return it == m_hashCadConfig.constEnd() ? nullptr : &it.value();
}

bool QMachineInfo::operator==(const QMachineInfo &o) const
{
    return m_strMachineName == o.m_strMachineName && m_strNameCfg == o.m_strNameCfg && m_nGauge == o.m_nGauge
           && m_nDiameter == o.m_nDiameter && m_nNeedles == o.m_nNeedles && m_nFeeds == o.m_nFeeds
           && m_bCaduteVariabili == o.m_bCaduteVariabili && m_hashCadConfig == o.m_hashCadConfig;
}

QDataStream &operator<<(QDataStream &out, const QMachineInfo &info)
{
    const QDataStream::ByteOrder order = out.byteOrder();
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint8(QMachineInfo::streamVersion);
    writeText(out, info.m_strMachineName);
    writeText(out, info.m_strNameCfg);
    out << qint32(info.m_nGauge) << qint32(info.m_nDiameter) << qint32(info.m_nNeedles) << qint32(info.m_nFeeds)
        << quint8(info.m_bCaduteVariabili ? 1 : 0);
    // Keys in ascending order, so equal values give equal bytes.
    QList<int> keys = info.m_hashCadConfig.keys();
    std::sort(keys.begin(), keys.end());
    // Cutting after the sort drops the highest keys: of 1030 tables, the last six are not written.
    if (keys.size() > kMaxTableEntries)
        keys = keys.mid(0, kMaxTableEntries);
    out << qint32(keys.size());
    for (int k : keys) {
        const QVector<int> &v = info.m_hashCadConfig[k];
        const qint32 n = qint32(qMin<qsizetype>(v.size(), kMaxLabels));
        out << qint32(k) << n;
        for (qint32 i = 0; i < n; ++i)
            out << qint32(v[i]);
    }
    out.setByteOrder(order);
    return out;
}

QDataStream &operator>>(QDataStream &in, QMachineInfo &info)
{
    const QDataStream::ByteOrder order = in.byteOrder();
    in.setByteOrder(QDataStream::LittleEndian);
    QMachineInfo r;
    quint8 version = 0;
    in >> version;
    // Each return goes through here, so the caller's byte order is restored even on failure, and
    // info is replaced only after a complete read.
    auto done = [&](bool ok) -> QDataStream & {
        in.setByteOrder(order);
        if (ok)
            info = r;
        return in;
    };
    if (in.status() != QDataStream::Ok)
        return done(false);
    if (version != QMachineInfo::streamVersion) {
        in.setStatus(QDataStream::ReadCorruptData);
        return done(false);
    }
    if (!readText(in, r.m_strMachineName) || !readText(in, r.m_strNameCfg))
        return done(false);
    qint32 g = 0, d = 0, n = 0, f = 0;
    quint8 var = 0;
    in >> g >> d >> n >> f >> var;
    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return done(false);
    if (count < 0 || count > kMaxTableEntries || var > 1) {
        in.setStatus(QDataStream::ReadCorruptData);
        return done(false);
    }
    r.m_nGauge = g;
    r.m_nDiameter = d;
    r.m_nNeedles = n;
    r.m_nFeeds = f;
    r.m_bCaduteVariabili = var != 0;
    for (qint32 i = 0; i < count; ++i) {
        qint32 key = 0, len = 0;
        in >> key >> len;
        if (in.status() != QDataStream::Ok)
            return done(false);
        if (len < 0 || len > kMaxLabels) {
            in.setStatus(QDataStream::ReadCorruptData);
            return done(false);
        }
        QVector<int> v;
        v.reserve(len);
        for (qint32 j = 0; j < len; ++j) {
            qint32 x = 0;
            in >> x;
            if (in.status() != QDataStream::Ok)
                return done(false);
            v.append(x);
        }
        // A repeated key replaces the earlier table, so the hash can end up with fewer entries
        // than count.
        r.m_hashCadConfig.insert(key, v);
    }
    return done(true);
}
