/*
 * Makes, copies, loads and saves 8-bit planes by handing the work to a plane set it owns, and
 * keeps beside it the plane count, the file type, the last error and a list of palette pointers
 * for the writer. The create overloads copy their input palettes first, then have the plane set
 * build new planes, then rebuild the pointer list. That list borrows palettes from the current
 * planes, so it has to be rebuilt or emptied when they are replaced or freed. The BMP conversion
 * goes from file to file and changes only the error.
 */
#include "QLumbra.h"

#include "QDibMulPal.h"
#include "TpxBmp.h"
#include "TpxFormat.h"

#include <memory>
#include <vector>

using Lumbra::QDibMulPal;

namespace {

// Private copies of the palettes that new planes take their entries from:
// the given ones may belong to planes that creating the new ones frees.
struct PaletteCopies
{
    std::vector<std::unique_ptr<Lumbra::QPalette>> owned;
    QVector<Lumbra::QPalette *> list;

    // Appends one slot per call, null included, so that slot i stays plane i's. The raw pointers
    // in list survive growth of owned, because the vector moves the unique_ptr and not the palette
    // it holds.
    void add(const Lumbra::QPalette *source)
    {
        if (!source) {
            list.append(nullptr);
            return;
        }
        owned.push_back(std::make_unique<Lumbra::QPalette>());
        owned.back()->copyEntries(*source);
        list.append(owned.back().get());
    }
};

// Why making planes of this size failed.
Lumbra::TpxError createError(int width, int height)
{
    // The size is tested first; a failure with a positive width and height is put down to memory.
    return Lumbra::TpxError(width <= 0 || height <= 0 ? Lumbra::TpxError::BadSize : Lumbra::TpxError::OutOfMemory);
}

} // namespace

QLumbra::QLumbra()
    : m_planes(new QDibMulPal)
{
}

QLumbra::~QLumbra()
{
    delete m_planes;
}

// The assignment copies into m_planes, so the empty set has to exist before it runs.
QLumbra::QLumbra(const QLumbra &other)
    : m_planes(new QDibMulPal)
{
    *this = other;
}

QLumbra &QLumbra::operator=(const QLumbra &other)
{
    if (&other == this)
        return *this;
    m_planes->copyFrom(*other.m_planes);
    m_planeCount = other.m_planeCount;
    m_fileType = other.m_fileType;
    m_error = other.m_error;
    // Entry i of a palette list is plane i's own palette or null: the copy's
    // points at its own planes where the other's is set.
    QVector<bool> keep;
    for (const Lumbra::QPalette *p : other.m_palettes)
        keep.append(p != nullptr);
    setPaletteList(keep);
    return *this;
}

// Rebuilds the list with m_planeCount slots from the current planes, so both have to be set before
// the call. Slots past the end of keep become null: three planes with keep {true, false} give
// palette 0, null, null.
void QLumbra::setPaletteList(const QVector<bool> &keep)
{
    m_palettes.clear();
    for (int i = 0; i < m_planeCount; ++i)
        m_palettes.append(i < keep.size() && keep.at(i) ? m_planes->palette(i) : nullptr);
}

bool QLumbra::create(int width, int height, QLumbra *source, int type, int planes)
{
    if (type == 0) {
        m_planeCount = 2;
        m_fileType = 2;
    } else if (type == -1) {
        if (!source) {
            m_planes->clear();
            m_palettes.clear();
            m_planeCount = 0;
            m_error = Lumbra::TpxError(Lumbra::TpxError::BadFileType);
            return false;
        }
        m_planeCount = source->m_planeCount;
        m_fileType = source->m_fileType;
    } else {
        m_planeCount = planes;
        m_fileType = type;
    }
    // The copies have to be complete before createPlanes, which clears the old planes first:
    // source may be this very object.
    PaletteCopies copies;
    QVector<bool> keep;
    for (int i = 0; i < m_planeCount; ++i) {
        const Lumbra::QPalette *p = source ? source->m_planes->palette(i) : nullptr;
        copies.add(p);
        keep.append(p != nullptr);
    }
    m_planes->setType(m_fileType);
    const bool ok = m_planes->createPlanes(width, height, {}, copies.list, nullptr, m_planeCount);
    // Plane i carries the source's entries; without a source palette the
    // writer falls back to plane 0's palette.
    setPaletteList(keep);
    m_error = ok ? Lumbra::TpxError() : createError(width, height);
    return ok;
}

bool QLumbra::create(int width, int height, QVector<Lumbra::QPalette *> *palettes, int type, int planes)
{
    m_planeCount = planes;
    m_fileType = type;
    PaletteCopies copies;
    for (int i = 0; i < planes; ++i)
        copies.add(palettes && i < palettes->size() ? palettes->at(i) : nullptr);
    m_planes->setType(type);
    const bool ok = m_planes->createPlanes(width, height, {}, copies.list, nullptr, planes);
    // Unlike the overload with a source, this lists a plane's own palette even where no input
    // palette was given. qMax keeps a negative plane count from becoming a negative vector size.
    setPaletteList(QVector<bool>(qMax(planes, 0), true));
    m_error = ok ? Lumbra::TpxError() : createError(width, height);
    return ok;
}

// When colors is not null it has to point to at least planes pointers, since its length cannot be
// checked here. A null pointer among them gives that plane no entries.
bool QLumbra::create(int width, int height, QVector<QColor> **colors, int type, int planes)
{
    m_planeCount = planes;
    m_fileType = type;
    PaletteCopies copies;
    for (int i = 0; i < planes; ++i) {
        if (colors && colors[i]) {
            Lumbra::QPalette p;
            p.setColors(0, *colors[i]);
            copies.add(&p);
        } else {
            copies.add(nullptr);
        }
    }
    m_planes->setType(type);
    const bool ok = m_planes->createPlanes(width, height, {}, copies.list, nullptr, planes);
    setPaletteList(QVector<bool>(qMax(planes, 0), true));
    m_error = ok ? Lumbra::TpxError() : createError(width, height);
    return ok;
}

bool QLumbra::read(const QString &path)
{
    // Emptied before the read, because the entries point into planes that the read replaces; after
    // a failure the list stays empty.
    m_palettes.clear();
    if (!m_planes->readFile(path, 0)) {
        m_error = m_planes->lastError();
        m_planeCount = 0;
        m_fileType = 0;
        return false;
    }
    m_error = Lumbra::TpxError();
    m_planeCount = m_planes->planeCount();
    m_fileType = m_planes->type();
    setPaletteList(QVector<bool>(m_planeCount, true));
    return true;
}

bool QLumbra::save(const QString &path, bool clearAfter)
{
    const bool ok = m_planes->saveFile(path, m_palettes, m_planeCount, m_fileType, Lumbra::Tpx::LineRle);
    m_error = ok ? Lumbra::TpxError() : m_planes->lastError();
    // Runs after a failed save too, once the error has been taken over.
    if (clearAfter) {
        m_planes->clear();
        // The list pointed into the planes just freed.
        m_palettes.fill(nullptr);
    }
    return ok;
}

bool QLumbra::saveTpxBmp(const QString &tpxPath, const QString &bmpPath)
{
    // Reset first because the converter writes the error only when it fails.
    m_error = Lumbra::TpxError();
    return Lumbra::convertTpxToBmp(tpxPath, bmpPath, &m_error);
}

QString QLumbra::lastError() const
{
    return m_error.text();
}

int QLumbra::getDimX() const
{
    return m_planes->width();
}

int QLumbra::getDimY() const
{
    return m_planes->height();
}

int QLumbra::getSizeLine() const
{
    return m_planes->stride();
}

// The recorded count, not a count of the planes now held: it stays as it was after a save with
// clearAfter.
int QLumbra::getNumPlanes() const
{
    return m_planeCount;
}

int QLumbra::getTypeDis() const
{
    return m_fileType;
}

uchar *QLumbra::lockPlane(int i)
{
    return m_planes->bits(i);
}

// Nothing to release: lockPlane hands out a plain pointer and records no lock.
void QLumbra::unLockPlane(int)
{
}

Lumbra::QPalette *QLumbra::getPalette(int i)
{
    return m_planes->palette(i);
}
