#pragma once
// The plane set of an image and its TPX file operations.

#include "QLumbraGlobal.h"
#include "TpxError.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

namespace Lumbra {

class QPalette;
class QPlane;

class QLUMBRA_EXPORT QDibMulPal : public QObject
{
    Q_OBJECT
public:
    // File types: what the type word of a TPX file says.
    enum FileType { SinglePlane = 1, TwoPlanes = 2, PlaneList = 3, WidePlaneList = 4 };

    QDibMulPal();
    ~QDibMulPal() override;

    void clear();
    // Clears, then makes count planes of this size: plane i is filled with
    // fills[i] (0 when missing), its palette takes the entries of palettes[i]
    // when given and not null, and its value list is valueLists[i] when given.
    // A plane that cannot be made ends it with false; the planes made stay.
    bool createPlanes(int width, int height, const QVector<int> &fills, const QVector<QPalette *> &palettes,
                      const QVector<QVector<int>> *valueLists, int count);
    // Clears, then copies every plane of other: buffer, palette, value list.
    // False when a copy cannot be allocated (the set is then empty).
    bool copyFrom(const QDibMulPal &other);

    int planeCount() const { return int(m_planes.size()); }
    QPlane *plane(int i) const;
    int width() const;
    int height() const;
    int stride() const;
    uchar *bits(int i) const;
    QPalette *palette(int i) const;
    int type() const { return m_type; }
    void setType(int type) { m_type = qint16(type); }

    // Reads a TPX file; type 0 detects it from the header, 1 to 4 force a
    // reader. On false the set is empty.
    bool readFile(const QString &path, int type = 0);
    bool readData(const QByteArray &data, int type = 0);
    // Writes the planes as a TPX file of this type (1 to 4) and compression
    // (0 to 2), replacing the file only once it is complete. Palette i of the
    // file is palettes[i] when given and not null, else plane 0's palette.
    bool saveFile(const QString &path, const QVector<QPalette *> &palettes, int count, int type,
                  int compression) const;
    // The same file as bytes; false when the planes cannot be written so.
    bool writeData(QByteArray &out, const QString &path, const QVector<QPalette *> &palettes, int count,
                   int type, int compression) const;
    // Why the last readFile, readData, saveFile or writeData failed; no
    // error after one that succeeded.
    TpxError lastError() const { return m_error; }

private:
    bool writeSinglePlane(QByteArray &out, const QString &path, const QPalette *source, int compression) const;
    bool writeTwoPlanes(QByteArray &out, const QString &path, const QPalette *source, int compression) const;
    bool writePlaneList(QByteArray &out, const QString &path, const QVector<QPalette *> &palettes, int count,
                        int compression, bool wide) const;
    static bool writePlaneData(QByteArray &out, const uchar *bits, int width, int height, int stride,
                               int compression);

    bool readSinglePlane(const uchar *data, qint64 size);
    bool readTwoPlanes(const uchar *data, qint64 size);
    bool readPlaneList(const uchar *data, qint64 size, bool wide);
    // Makes a plane with the header palette and reads its coded data at pos;
    // pos moves past the data. planeBytes adds up the planes read so far.
    bool readPlaneData(const uchar *data, qint64 size, qint64 &pos, qint64 &planeBytes, int width, int height,
                       int compression, const uchar *palette768, int planeIndex, qint64 headerPos);
    bool fail(const TpxError &error) const
    {
        m_error = error;
        return false;
    }
    QPlane *addPlane(int width, int height, const uchar *palette768);

    QVector<QPlane *> m_planes;
    qint16 m_type = -1;
    mutable TpxError m_error;
};

} // namespace Lumbra
