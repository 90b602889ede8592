#pragma once
// QLumbra: indexed images held as a set of 8-bit planes, each with its own
// palette, read and written as TPX drawing files, and the conversion of a
// TPX file's first plane into an 8-bit BMP file.

#include "QLumbraGlobal.h"
#include "QLumbraPalette.h"
#include "TpxError.h"

#include <QColor>
#include <QString>
#include <QVector>

namespace Lumbra {
class QDibMulPal;
}

class QLUMBRA_EXPORT QLumbra
{
public:
    QLumbra();
    ~QLumbra();
    // A copy owns planes of its own: changing or freeing one object never
    // touches the other.
    QLumbra(const QLumbra &other);
    QLumbra &operator=(const QLumbra &other);

    // Blank planes (all index 0) of this size. type 0: two planes, file type
    // 2; type -1: the source's plane count and file type; else this type and
    // this many planes. Plane i takes the source's palette i when there is one.
    bool create(int width, int height, QLumbra *source, int type, int planes);
    // Plane i takes the entries of (*palettes)[i] when given and not null.
    bool create(int width, int height, QVector<Lumbra::QPalette *> *palettes, int type, int planes);
    // Plane i takes the colours of *colors[i] from entry 0.
    bool create(int width, int height, QVector<QColor> **colors, int type, int planes);

    // Why the last create, read, save or saveTpxBmp failed, in the program's
    // language: what failed and where (plane, row, byte position). Empty
    // after one that succeeded.
    QString lastError() const;
    Lumbra::TpxError lastFailure() const { return m_error; }

    // Reads a TPX file of any type; false leaves the object with no plane.
    bool read(const QString &path);
    // Writes the planes as a TPX file of the object's file type, per-line
    // run-length coded; the file is replaced only once it is whole. With
    // clearAfter the planes are dropped afterwards.
    bool save(const QString &path, bool clearAfter);
    // Converts the first plane of a TPX file into an uncompressed 8-bit BMP
    // file with the TPX file's palette; does not touch the object's planes.
    bool saveTpxBmp(const QString &tpxPath, const QString &bmpPath);

    // Plane 0's width, height and bytes per row; 0 without planes.
    int getDimX() const;
    int getDimY() const;
    int getSizeLine() const;
    int getNumPlanes() const;
    int getTypeDis() const;

    // The bits of plane i, bottom row first, getSizeLine() bytes a row; null
    // when there is no plane i.
    uchar *lockPlane(int i);
    void unLockPlane(int i);
    Lumbra::QPalette *getPalette(int i);

private:
    void setPaletteList(const QVector<bool> &keep);

    Lumbra::QDibMulPal *m_planes;
    // The palette given to the writer for each plane; the entries point into
    // the object's own planes (or are null) and are not owned.
    QVector<Lumbra::QPalette *> m_palettes;
    int m_planeCount = 0;
    int m_fileType = 0;
    Lumbra::TpxError m_error;
};
