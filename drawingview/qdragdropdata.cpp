/*
 * Turns the description of a dragged area into bytes and back. toBytes() and fromBytes() wrap the
 * stream operators, which handle the fields in one fixed order, so a change to one operator needs
 * the same change in the other. The reader gathers the fields in locals and assigns them only
 * after the last index has arrived. Failure travels in the stream's status, from readString()
 * through operator>> to fromBytes().
 */
#include "qdragdropdata.h"

#include "projviewplane.h"

#include <QIODevice>

namespace {
const char kMimeType[] = "Tavesi_S.p.A/Orvando/RuriDuruz";

void writeString(QDataStream &out, const QString &text)
{
    // QDataStream's own form, written by hand so that reader and writer
    // visibly agree on it whatever the stream version.
    const quint32 bytes = quint32(text.size()) * 2u;
    // The length counts bytes, not characters: "abc" goes out as 6 and then three 16-bit units. A
    // null string goes out as 0, like an empty one.
    out << bytes;
    for (QChar c : text)
        out << quint16(c.unicode());
}

// False (stream marked corrupt) for a length the format does not allow or
// that the bytes left cannot hold; nothing is allocated before the check.
bool readString(QDataStream &in, QString &text, int maxLength)
{
    quint32 bytes = 0;
    in >> bytes;
    if (in.status() != QDataStream::Ok)
        return false;
    // The mark of a null string. It has to be tested before the length check, which would refuse
    // it as odd and too long.
    if (bytes == 0xFFFFFFFFu) {
        text = QString();
        return true;
    }
    const QIODevice *device = in.device();
    // With a maxLength of 1024, lengths up to 2048 pass. An odd one would cut a UTF-16 unit in
    // half.
    if ((bytes & 1u) || bytes > quint32(maxLength) * 2u || (device && qint64(bytes) > device->bytesAvailable())) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    QString result(int(bytes / 2), Qt::Uninitialized);
    for (int i = 0; i < result.size(); ++i) {
        quint16 unit = 0;
        in >> unit;
        result[i] = QChar(unit);
    }
    if (in.status() != QDataStream::Ok)
        return false;
    text = result;
    return true;
}
} // namespace

QDragDropData::QDragDropData(QObject *parent)
    : QObject(parent)
    , m_strMimeType(QString::fromLatin1(kMimeType))
    , m_strMachineName(QLatin1String(""))
    , m_strConfigurationName(QLatin1String(""))
{
}

void QDragDropData::reset()
{
    // The MIME type is left alone, because operator>> compares the incoming one with it after this
    // reset.
    m_nDocId = -1;
    m_nPlane = -1;
    m_strMachineName = QLatin1String("");
    m_strConfigurationName = QLatin1String("");
    m_vPaletteIndexes.clear();
}

bool QDragDropData::matches(const QString &machineName, const QString &configurationName, int plane) const
{
    return m_strMachineName == machineName && m_strConfigurationName == configurationName && m_nPlane == plane;
}

QByteArray QDragDropData::toBytes() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << *this;
    return bytes;
}

bool QDragDropData::fromBytes(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in >> *this;
    // Nothing follows the last index: more bytes are no payload of ours.
    if (in.status() != QDataStream::Ok || !in.atEnd()) {
        // With bytes left over, operator>> has already filled in the fields, so they must be
        // cleared again here.
        reset();
        return false;
    }
    return true;
}

QDataStream &operator<<(QDataStream &out, const QDragDropData &data)
{
    out << qint32(QDragDropData::kObjectVersion);
    // Stays set on the caller's stream, so whatever is written to it afterwards uses this version
    // too.
    out.setVersion(QDataStream::Qt_4_6);
    writeString(out, data.m_strMimeType);
    out << qint32(data.m_nDocId) << qint32(data.m_nPlane);
    writeString(out, data.m_strMachineName);
    writeString(out, data.m_strConfigurationName);
    out << quint32(data.m_vPaletteIndexes.size());
    for (char index : data.m_vPaletteIndexes)
        out << qint8(index);
    return out;
}

QDataStream &operator>>(QDataStream &in, QDragDropData &data)
{
    data.reset();
    data.m_nVersionRead = 0;
    qint32 version = 0;
    in >> version;
    if (in.status() != QDataStream::Ok)
        return in;
    // Stored before the comparison, so versionRead() can still report a version that is refused.
    data.m_nVersionRead = version;
    if (version != QDragDropData::kObjectVersion) {
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }
    QString mime, machine, configuration;
    qint32 docId = -1, plane = -1;
    quint32 count = 0;
    if (!readString(in, mime, QDragDropData::kMaxNameLength))
        return in;
    in >> docId >> plane;
    if (in.status() != QDataStream::Ok || !readString(in, machine, QDragDropData::kMaxNameLength)
        || !readString(in, configuration, QDragDropData::kMaxNameLength))
        return in;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return in;
    const QIODevice *device = in.device();
    // A payload of another kind, a plane that cannot be drawn on or more
    // indexes than a palette has (or the bytes hold) is damaged.
    if (mime != data.m_strMimeType || !isDrawingPlane(plane) || count > quint32(QDragDropData::kMaxIndexes)
        || (device && qint64(count) > device->bytesAvailable())) {
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }
    QVector<char> indexes;
    // The count is at most kMaxIndexes here, so a damaged payload cannot ask for a large
    // allocation.
    indexes.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        qint8 index = 0;
        in >> index;
        // Indexes travel as signed bytes: 200 is sent as -56 and comes back as the same byte.
        indexes.append(char(index));
    }
    if (in.status() != QDataStream::Ok)
        return in;
    data.m_nDocId = docId;
    data.m_nPlane = plane;
    data.m_strMachineName = machine;
    data.m_strConfigurationName = configuration;
    data.m_vPaletteIndexes = indexes;
    return in;
}
