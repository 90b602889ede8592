/*
 * Owns the machine's devices as heap objects in two lists, filled with copies by setDevices() and
 * freed by clear(). Pointers handed out remain owned here and dangle after clear(), setDevices()
 * or an assignment to the object. Index lookups see the columns only, while lookups by id search
 * both lists.
 */
#include "qmaccommand.h"

QMacCommand::QMacCommand() = default;

QMacCommand::~QMacCommand()
{
    clear();
}

// The new lists are empty, so the clear() inside the assignment has nothing to delete.
QMacCommand::QMacCommand(const QMacCommand &o)
{
    *this = o;
}

QMacCommand &QMacCommand::operator=(const QMacCommand &o)
{
    // Without this test clear() would delete the very devices about to be copied.
    if (this == &o)
        return *this;
    clear();
    for (const QMacDeviceInfo *d : o.m_columns)
        m_columns.append(new QMacDeviceInfo(*d));
    for (const QMacDeviceInfo *d : o.m_feeders)
        m_feeders.append(new QMacDeviceInfo(*d));
    return *this;
}

void QMacCommand::clear()
{
    // qDeleteAll() frees the objects but leaves the pointers in the list, hence the clear() calls
    // afterwards.
    qDeleteAll(m_columns);
    qDeleteAll(m_feeders);
    m_columns.clear();
    m_feeders.clear();
}

void QMacCommand::setDevices(const QVector<QMacDeviceInfo> &columns, const QVector<QMacDeviceInfo> &feeders)
{
    clear();
    for (const QMacDeviceInfo &d : columns)
        m_columns.append(new QMacDeviceInfo(d));
    for (const QMacDeviceInfo &d : feeders)
        m_feeders.append(new QMacDeviceInfo(d));
}

int QMacCommand::getEnumCmdStripCount() const
{
    int n = 0;
    for (const QMacDeviceInfo *d : m_columns)
        if (d->m_nKind == QMacDeviceInfo::eKindStrip)
            ++n;
    return n;
}

QMacDeviceInfo *QMacCommand::refDeviceInfo(int index) const
{
    return (index >= 0 && index < m_columns.size()) ? m_columns[index] : nullptr;
}

QMacDeviceInfo *QMacCommand::refDeviceInfo(int kind, int type) const
{
    // The kind selects the single list searched: 6 means the feeders, any other value the columns.
    const QVector<QMacDeviceInfo *> &list = kind == QMacDeviceInfo::eKindFeeder ? m_feeders : m_columns;
    for (QMacDeviceInfo *d : list)
        if (d->m_nKind == kind && d->m_nType == type)
            return d;
    return nullptr;
}

QMacDeviceInfo *QMacCommand::refDeviceInfoById(int id) const
{
    for (QMacDeviceInfo *d : m_columns)
        if (d->m_nId == id)
            return d;
    for (QMacDeviceInfo *d : m_feeders)
        if (d->m_nId == id)
            return d;
    return nullptr;
}

int QMacCommand::indexOfDeviceInfo(int kind, int type) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i]->m_nKind == kind && m_columns[i]->m_nType == type)
            return i;
    return -1;
}

QList<QPair<int, int>> QMacCommand::listDeviceInfo(int kind) const
{
    QList<QPair<int, int>> out;
    const QVector<QMacDeviceInfo *> &list = kind == QMacDeviceInfo::eKindFeeder ? m_feeders : m_columns;
    for (const QMacDeviceInfo *d : list)
        if (d->m_nKind == kind)
            out.append(qMakePair(d->m_nKind, d->m_nType));
    return out;
}

QList<QPair<int, int>> QMacCommand::listDeviceInfo() const
{
    QList<QPair<int, int>> out;
    for (const QMacDeviceInfo *d : m_columns)
        out.append(qMakePair(d->m_nKind, d->m_nType));
    for (const QMacDeviceInfo *d : m_feeders)
        out.append(qMakePair(d->m_nKind, d->m_nType));
    return out;
}

bool QMacCommand::swapDeviceInfo(int i, int j)
{
    if (i < 0 || j < 0 || i >= m_columns.size() || j >= m_columns.size())
        return false;
    // A valid index swapped with itself succeeds even if that column is not movable.
    if (i == j)
        return true;
    if (!m_columns[i]->m_bMovable || !m_columns[j]->m_bMovable)
        return false;
    // Only the pointers change places, so pointers held by callers stay valid while the column
    // indexes change.
    std::swap(m_columns[i], m_columns[j]);
    return true;
}
