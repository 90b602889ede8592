#include "qfreecarrymap.h"

#include "qprojectcreatesize.h"

QFreeCarryMap::Stretch QFreeCarryMap::stretch(int oldLines, int newLines, int feeds, int loadingSteps)
{
    Stretch s;
    const int F = qMax(1, feeds);
    if (oldLines <= 0 || newLines <= 0 || oldLines == newLines)
        return s;
    s.feeds = F;
    s.loadingSteps = loadingSteps;
    s.oldSteps = oldLines / F;
    s.newSteps = newLines / F;
    // The line each new line shows, as the project's remap scales its
    // line-index column.
    const QVector<int> sources = QProjectCreateSize::scaledLineSources(oldLines, newLines);
    // A command alone in its kind at old step k: its index fills the lines
    // from its step's first on, and it lands on the first new step that
    // index wins. The steps after it win later: the search goes on from
    // there.
    s.to.fill(-1, s.oldSteps);
    QVector<int> window(F);
    int a = 0;
    for (int k = 0; k < s.oldSteps; ++k) {
        for (; a < s.newSteps; ++a) {
            for (int i = 0; i < F; ++i)
                window[i] = sources.value(a * F + i) >= k * F ? 1 : 0;
            if (QProjectCreateSize::stepWinner(window, 0, F) == 1)
                break;
        }
        if (a < s.newSteps)
            s.to[k] = a;
    }
    // Each old line holds its own step's index.
    s.from.fill(-1, s.newSteps);
    for (int b = 0; b < s.newSteps; ++b) {
        for (int i = 0; i < F; ++i)
            window[i] = qMin(sources.value(b * F + i) / F, qMax(0, s.oldSteps - 1)) + 1;
        s.from[b] = QProjectCreateSize::stepWinner(window, 0, F) - 1;
    }
    return s;
}

QFreeCarryMap QFreeCarryMap::sameSize(int needles)
{
    QFreeCarryMap m;
    m.m_kind = SameSize;
    m.m_oldNeedles = m.m_newNeedles = qMax(1, needles);
    return m;
}

QFreeCarryMap QFreeCarryMap::newSize(int oldNeedles, int newNeedles, const Stretch &stretch)
{
    QFreeCarryMap m;
    m.m_kind = NewSize;
    m.m_oldNeedles = qMax(1, oldNeedles);
    m.m_newNeedles = qMax(1, newNeedles);
    m.m_stretch = stretch;
    return m;
}

QFreeCarryMap QFreeCarryMap::resize(int needles, const QRankShift &shift)
{
    QFreeCarryMap m;
    m.m_kind = Resize;
    m.m_oldNeedles = m.m_newNeedles = qMax(1, needles);
    m.m_shift = shift;
    return m;
}

int QFreeCarryMap::needle(int n) const
{
    if (m_kind != NewSize)
        return n;
    // In 64 bits: a long cylinder times a long cylinder must not wrap.
    return int(qint64(n) * m_newNeedles / m_oldNeedles);
}

int QFreeCarryMap::line(int l) const
{
    if (m_kind == Resize)
        return m_shift.mapPast(l, QRankShift::Lines);
    if (m_stretch.isEmpty() || l < 0)
        return l;
    const int F = m_stretch.feeds;
    return step(l / F) * F + l % F;
}

int QFreeCarryMap::step(int s) const
{
    if (m_kind == Resize)
        return m_shift.mapPast(s, QRankShift::Steps);
    const Stretch &t = m_stretch;
    if (t.isEmpty() || s < t.loadingSteps)
        return s;
    // The take-down follows the drawing's end.
    if (s >= t.loadingSteps + t.oldSteps)
        return s + t.newSteps - t.oldSteps;
    const int to = t.to.value(s - t.loadingSteps, -1);
    return t.loadingSteps + (to >= 0 ? to : qMax(0, t.newSteps - 1));
}

bool QFreeCarryMap::lineDeleted(int l) const
{
    if (m_kind == Resize)
        return m_shift.deleted(l, QRankShift::Lines);
    return !m_stretch.isEmpty() && l >= 0 && stepDeleted(l / m_stretch.feeds);
}

bool QFreeCarryMap::stepDeleted(int s) const
{
    if (m_kind == Resize)
        return m_shift.deleted(s, QRankShift::Steps);
    const Stretch &t = m_stretch;
    return !t.isEmpty() && s >= t.loadingSteps && s < t.loadingSteps + t.oldSteps
           && t.to.value(s - t.loadingSteps, -1) < 0;
}

int QFreeCarryMap::lineChange() const
{
    if (m_kind == Resize)
        return m_shift.change(QRankShift::Lines);
    return m_stretch.isEmpty() ? 0 : (m_stretch.newSteps - m_stretch.oldSteps) * m_stretch.feeds;
}

int QFreeCarryMap::lostReason() const
{
    return m_kind == Resize ? QFreeCarryNote::RanksDeleted : QFreeCarryNote::PastTheDrawing;
}
