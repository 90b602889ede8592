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
    return QStringLiteral("%1_%2").arg(machineName, machineCfgName);
}
