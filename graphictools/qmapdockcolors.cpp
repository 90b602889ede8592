/*
 * Maps a machine and configuration to one set of colour cells and deletes the set when its last
 * user lets go. findOrCreate() and addButton() do not count as use: a new set starts at 0
 * references, and each user pairs addRef() with release().
 */
#include "qmapdockcolors.h"

#include "qmapdockcolor.h"

QMapDockColors::QMapDockColors(QObject *parent)
    : QObject(parent)
{
}

QMapDockColors::~QMapDockColors()
{
    qDeleteAll(m_map);
    m_map.clear();
}

QString QMapDockColors::key(const QString &machineName, const QString &machineCfgName)
{
    QString machine = machineName;
    machine.replace(QLatin1Char('_'), QLatin1String("__"));
    // Both names go through one arg() call, so a "%2" inside the machine name is not taken for a
    // placeholder.
    return QStringLiteral("%1_%2").arg(machine, machineCfgName);
}

bool QMapDockColors::contains(const QString &machineName, const QString &machineCfgName) const
{
    return m_map.contains(key(machineName, machineCfgName));
}

QMapDockColor *QMapDockColors::find(const QString &machineName, const QString &machineCfgName) const
{
    return m_map.value(key(machineName, machineCfgName), nullptr);
}

QMapDockColor *QMapDockColors::findOrCreate(const QString &machineName, const QString &machineCfgName)
{
    const QString k = key(machineName, machineCfgName);
    QMapDockColor *map = m_map.value(k, nullptr);
    if (!map) {
        map = new QMapDockColor;
        m_map.insert(k, map);
    }
    return map;
}

QDockColorButton *QMapDockColors::addButton(int category, const QString &machineName, const QString &machineCfgName,
                                            int order, quint8 index, QRgb rgb)
{
    return findOrCreate(machineName, machineCfgName)->addButton(category, order, index, rgb);
}

void QMapDockColors::addRef(const QString &machineName, const QString &machineCfgName)
{
    if (QMapDockColor *map = find(machineName, machineCfgName))
        map->incRef();
}

void QMapDockColors::release(const QString &machineName, const QString &machineCfgName)
{
    const QString k = key(machineName, machineCfgName);
    QMapDockColor *map = m_map.value(k, nullptr);
    if (!map)
        return;
    map->decRef();
    if (map->refCount() > 0)
        return;
    // Emitted while the set is still registered and alive, so a directly connected slot can still
    // find it and drop its cell pointers before the delete.
    emit signal_cleanDockColorsProject(machineName, machineCfgName);
    m_map.remove(k);
    delete map;
}
