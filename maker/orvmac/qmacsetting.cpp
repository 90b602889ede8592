/*
 * Answers colour queries for the palette planes from per-plane entry lists and draws stitch
 * pictures on demand. Most getters go through entry(), which checks plane and entry number and
 * returns null for a bad one, so each getter supplies its own neutral answer. Lookups by palette
 * index go through entryOfColorId() instead. Stitch pictures are cached from plane 5, so replacing
 * or clearing planes drops the cache.
 */
#include "qmacsetting.h"

#include <QGuiApplication>
#include <QPainter>

namespace {
bool validPlane(int plane)
{
    return plane >= 0 && plane < QMacSetting::ePlaneCount;
}
} // namespace

QMacSetting::QMacSetting() = default;
QMacSetting::~QMacSetting() = default;

QMacSetting::QMacSetting(const QMacSetting &o)
{
    *this = o;
}

QMacSetting &QMacSetting::operator=(const QMacSetting &o)
{
    if (this == &o)
        return *this;
    for (int p = 0; p < ePlaneCount; ++p) {
        m_planes[p] = o.m_planes[p];
        m_defaults[p] = o.m_defaults[p];
    }
    m_nSchemeMinItemLen = o.m_nSchemeMinItemLen;
    m_nSchemeMinDistance = o.m_nSchemeMinDistance;
    m_nSkelHookOffset = o.m_nSkelHookOffset;
    m_nSkelMinItemLen = o.m_nSkelMinItemLen;
    m_nSkelClearance = o.m_nSkelClearance;
    m_nSkelMinFreeAbove = o.m_nSkelMinFreeAbove;
    m_nSkelLowestStart = o.m_nSkelLowestStart;
    m_nMinBorderSteps = o.m_nMinBorderSteps;
    // The pictures are not copied: they are drawn again from the entries just taken over, and any
    // drawn from the old entries would be out of date.
    m_stitchImages.clear();
    return *this;
}

const QMacSetting::ColorEntry *QMacSetting::entry(int plane, int i) const
{
    if (!validPlane(plane) || i < 0 || i >= m_planes[plane].size())
        return nullptr;
    // Points into the plane's vector, so it must not be kept across a change of that plane.
    return &m_planes[plane][i];
}

int QMacSetting::colorsCount(int plane) const
{
    return validPlane(plane) ? int(m_planes[plane].size()) : 0;
}

bool QMacSetting::isUserColor(int plane, int i) const
{
    const ColorEntry *e = entry(plane, i);
    return e && e->user;
}

int QMacSetting::colorOrder(int plane, int i) const
{
    const ColorEntry *e = entry(plane, i);
    return e ? e->order : -1;
}

int QMacSetting::colorId(int plane, int i) const
{
    const ColorEntry *e = entry(plane, i);
    return e ? e->id : -1;
}

int QMacSetting::entryOfColorId(int plane, int index) const
{
    if (!validPlane(plane))
        return -1;
    const QVector<ColorEntry> &v = m_planes[plane];
    // Shortcut for ids that run 0, 1, 2, ...; any other numbering falls through to the search.
    // With ids 0, 2, 5, index 2 fails here (entry 2 has id 5) and the search returns entry 1.
    if (index >= 0 && index < v.size() && v[index].id == index)
        return index;
    for (int i = 0; i < v.size(); ++i)
        if (v[i].id == index)
            return i;
    return -1;
}

QRgb QMacSetting::colorRgb(int plane, int index) const
{
    const int i = entryOfColorId(plane, index);
    return i < 0 ? QRgb(0) : m_planes[plane][i].rgb;
}

QString QMacSetting::colorMsg(int plane, int i) const
{
    const ColorEntry *e = entry(plane, i);
    return e ? e->msg : QString();
}

quint32 QMacSetting::colorAttributes(int plane, int i) const
{
    const ColorEntry *e = entry(plane, i);
    return e ? e->attributes : 0;
}

QString QMacSetting::colorBmpPntPal(int plane, int i) const
{
    const ColorEntry *e = entry(plane, i);
    return e ? e->bmpPntPal : QString();
}

QString QMacSetting::colorBmpPntDis(int plane, int i) const
{
    const ColorEntry *e = entry(plane, i);
    return e ? e->bmpPntDis : QString();
}

int QMacSetting::getPlaneColorDefault(int plane) const
{
    return validPlane(plane) ? m_defaults[plane] : 0;
}

QVector<QRgb> QMacSetting::palettePlane(int plane) const
{
    QVector<QRgb> pal(256, qRgb(0, 0, 0));
    // Set before the entries are applied, so an entry can override it. Ids outside 0..255 are
    // skipped, and the later of two entries with the same id wins.
    pal[eEmptyIndex] = qRgb(255, 255, 255);
    if (validPlane(plane))
        for (const ColorEntry &e : m_planes[plane])
            if (e.id >= 0 && e.id < 256)
                pal[e.id] = e.rgb;
    return pal;
}

int QMacSetting::codeIdAssoc(int plane, int i) const
{
    const ColorEntry *e = entry(plane, i);
    return e ? e->code : -1;
}

int QMacSetting::getStitchColorFromStitchMgl(int stitch) const
{
    // The test for a non-negative code keeps a request for -1 from matching entries that have no
    // stitch code. The result is the entry's palette index, not its position.
    for (const ColorEntry &e : m_planes[5])
        if (e.code == stitch && e.code >= 0)
            return e.id;
    return -1;
}

int QMacSetting::widthStitchPointImage(int i) const
{
    const ColorEntry *e = entry(5, i);
    return e ? e->imageWidth : 0;
}

int QMacSetting::heightStitchPointImage(int i) const
{
    const ColorEntry *e = entry(5, i);
    return e ? e->imageHeight : 0;
}

const QPixmap *QMacSetting::refStitchPointImage(int stitchColor) const
{
    const int i = entryOfColorId(5, stitchColor);
    // A QPixmap needs a running QGuiApplication, so a console program gets null here instead of a
    // picture.
    if (i < 0 || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return nullptr;
    // Keyed by palette index, the same value the caller passes; each picture is drawn once and
    // then reused.
    auto it = m_stitchImages.find(stitchColor);
    if (it == m_stitchImages.end()) {
        const ColorEntry &e = m_planes[5][i];
        // Missing sizes (0) become 1 pixel and large ones stop at 256, so the pixmap is never
        // empty.
        const int w = qBound(1, e.imageWidth, 256);
        const int h = qBound(1, e.imageHeight, 256);
        QPixmap pm(w, h);
        pm.fill(QColor::fromRgb(e.rgb));
        QPainter p(&pm);
        // A small loop shape: the stitch as the knitter sees it.
        const QColor ink = qGray(e.rgb) < 128 ? Qt::white : Qt::black;
        p.setPen(QPen(ink, 1));
        p.drawEllipse(QRectF(w * 0.2, h * 0.1, w * 0.6, h * 0.55));
        p.drawLine(QPointF(w * 0.3, h * 0.6), QPointF(w * 0.2, h * 0.95));
        p.drawLine(QPointF(w * 0.7, h * 0.6), QPointF(w * 0.8, h * 0.95));
        // Painting ends before the pixmap is copied into the cache, as the painter must not be
        // active on it then.
        p.end();
        it = m_stitchImages.emplace(stitchColor, pm).first;
    }
    return &it->second;
}

void QMacSetting::clear()
{
    for (int p = 0; p < ePlaneCount; ++p) {
        m_planes[p].clear();
        m_defaults[p] = 0;
    }
    m_stitchImages.clear();
}

void QMacSetting::setPlaneColors(int plane, const QVector<ColorEntry> &entries, int defaultIndex)
{
    if (!validPlane(plane))
        return;
    m_planes[plane] = entries;
    m_defaults[plane] = defaultIndex;
    // Pictures depend on the colours and sizes of plane 5; pointers handed out by
    // refStitchPointImage() end here, whichever plane is set.
    m_stitchImages.clear();
}

const QVector<QMacSetting::ColorEntry> &QMacSetting::planeColors(int plane) const
{
    // A shared empty list lets the function return a reference for a bad plane too.
    static const QVector<ColorEntry> none;
    return validPlane(plane) ? m_planes[plane] : none;
}
