#pragma once
// The description of a dragged area that travels with a drag between drawing
// views, also of two running instances of the program. The pixels stay with
// the drawing-tool engine; this only says where the area comes from and which
// palette indexes it holds, so a target can refuse what it may not take.
//
// Byte format (QDataStream, big-endian):
//   qint32  object version, 1
//   QString MIME type          (quint32 byte length or 0xFFFFFFFF, UTF-16BE)
//   qint32  engine document id of the source
//   qint32  plane (0..3)
//   QString machine name
//   QString configuration name
//   quint32 n, then n x qint8 palette indexes (distinct)
// The writer sets stream version Qt_4_6 after the object version.
//
// The bytes come from outside (another process may write them): the reader
// checks every length against what is left and against the format's limits,
// and a payload it refuses keeps its initial values.

#include <QDataStream>
#include <QObject>
#include <QString>
#include <QVector>

class QDragDropData : public QObject
{
    Q_OBJECT

public:
    static constexpr qint32 kObjectVersion = 1;
    // Longest name accepted, in UTF-16 code units.
    static constexpr int kMaxNameLength = 1024;
    // A palette index is one byte: at most 256 distinct ones.
    static constexpr int kMaxIndexes = 256;

    explicit QDragDropData(QObject *parent = nullptr);

    QString mimeType() const { return m_strMimeType; }
    int docId() const { return m_nDocId; }
    void setDocId(int id) { m_nDocId = id; }
    int plane() const { return m_nPlane; }
    void setPlane(int plane) { m_nPlane = plane; }
    QString machineName() const { return m_strMachineName; }
    void setMachineName(const QString &name) { m_strMachineName = name; }
    QString configurationName() const { return m_strConfigurationName; }
    void setConfigurationName(const QString &name) { m_strConfigurationName = name; }
    QVector<char> paletteIndexes() const { return m_vPaletteIndexes; }
    void setPaletteIndexes(const QVector<char> &indexes) { m_vPaletteIndexes = indexes; }

    bool matches(const QString &machineName, const QString &configurationName, int plane) const;

    // The payload as bytes, and read back from bytes; fromBytes answers
    // false (and leaves the payload as constructed) for anything but one
    // whole, well-formed payload.
    QByteArray toBytes() const;
    bool fromBytes(const QByteArray &bytes);
    // The object version the last read found (0 before a read or when the
    // bytes ended before it).
    qint32 versionRead() const { return m_nVersionRead; }

    friend QDataStream &operator<<(QDataStream &out, const QDragDropData &data);
    friend QDataStream &operator>>(QDataStream &in, QDragDropData &data);

private:
    void reset();

    QString m_strMimeType;
    int m_nDocId = -1;
    int m_nPlane = -1;
    QString m_strMachineName;
    QString m_strConfigurationName;
    QVector<char> m_vPaletteIndexes;
    qint32 m_nVersionRead = 0;
};
