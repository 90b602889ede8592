/*
 * Stores an SCS zone with its stitch ranges and moves both to and from the document stream. A zone
 * writes its own fields, then the number of ranges, then lets each range write itself; reading
 * follows the same order, so the two sides must change together, along with the minRecordBytes
 * figures. Single fields are not checked on reading: the reader is asked once at the end through
 * ok().
 */
#include "qprojectscszone.h"

#include "qorvdocreader.h"
#include "qorvdocwriter.h"

bool QProjectScsZoneMgl::operator==(const QProjectScsZoneMgl &o) const
{
    return firstStep == o.firstStep && lastStep == o.lastStep && value1 == o.value1 && value2 == o.value2
           && valueEnd == o.valueEnd && name == o.name && m_abs == o.m_abs;
}

void QProjectScsZoneMgl::setAssorbimento(int feed, int value)
{
    if (feed < 0 || feed > 4096)
        return;
    // Growing fills the gap with -1, the mark for no absorption: setting feed 2 on an empty list
    // gives -1, -1, value.
    if (feed >= m_abs.size())
        m_abs.resize(feed + 1, -1);
    m_abs[feed] = value;
}

void QProjectScsZoneMgl::write(QOrvDocWriter &w) const
{
    w.i32(firstStep);
    w.i32(lastStep);
    w.i32(value1);
    w.i32(value2);
    w.i32(valueEnd);
    w.string(name);
    w.intVector(m_abs);
}

bool QProjectScsZoneMgl::read(QOrvDocReader &r)
{
    firstStep = r.i32();
    lastStep = r.i32();
    value1 = r.i32();
    value2 = r.i32();
    valueEnd = r.i32();
    name = r.string(4096);
    m_abs = r.intVector(4096);
    return r.ok();
}

bool QProjectScsZone::operator==(const QProjectScsZone &o) const
{
    return feedsEnabled == o.feedsEnabled && name == o.name && secondValue == o.secondValue
           && refIndex == o.refIndex && m_mgl == o.m_mgl;
}

QProjectScsZoneMgl *QProjectScsZone::refZoneMgl(int k)
{
    return k >= 0 && k < m_mgl.size() ? &m_mgl[k] : nullptr;
}

const QProjectScsZoneMgl *QProjectScsZone::refZoneMgl(int k) const
{
    return k >= 0 && k < m_mgl.size() ? &m_mgl[k] : nullptr;
}

QProjectScsZoneMgl *QProjectScsZone::addZoneMgl()
{
    // The pointer aims into the list, so a later add or clear can leave it dangling.
    m_mgl.append(QProjectScsZoneMgl());
    return &m_mgl.last();
}

void QProjectScsZone::write(QOrvDocWriter &w) const
{
    w.intVector(feedsEnabled);
    w.string(name);
    w.i32(secondValue);
    w.i32(refIndex);
    w.u32(quint32(m_mgl.size()));
    for (const QProjectScsZoneMgl &m : m_mgl)
        m.write(w);
}

bool QProjectScsZone::read(QOrvDocReader &r)
{
    feedsEnabled = r.intVector(4096);
    name = r.string(4096);
    secondValue = r.i32();
    refIndex = r.i32();
    m_mgl.clear();
    const quint32 n = r.count(QProjectScsZoneMgl::minRecordBytes(), 1u << 20);
    // Testing ok() here stops a failed stream from adding empty ranges up to n.
    for (quint32 i = 0; i < n && r.ok(); ++i)
        addZoneMgl()->read(r);
    return r.ok();
}
