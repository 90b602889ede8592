#pragma once
// The machine's command catalogue.
//
// The devices are kept in column order: first the strip devices (kind 2,
// getEnumCmdStripCount() of them), then the 29 device columns (kinds 1, 3
// and 4). countDeviceInfo() == getEnumCmdStripCount() + 29: the command grid
// has one column per device, the header panels one more (their column 0
// holds the buttons). refDeviceInfo(int) takes the column index; devices
// keep their id (QMacDeviceInfo::m_nId) when columns are swapped, and
// refDeviceInfoById finds them by it. Feeder commands (kind 6) are not
// columns: refDeviceInfo(6, type) and listDeviceInfo(6) reach them.

#include "orvmacglobal.h"
#include "qmacdeviceinfo.h"

#include <QList>
#include <QPair>
#include <QVector>

class ORVMAC_EXPORT QMacCommand
{
public:
    enum { eDeviceColumns = 29 };

    QMacCommand();
    ~QMacCommand();
    QMacCommand(const QMacCommand &o);
    QMacCommand &operator=(const QMacCommand &o);

    int getEnumCmdStripCount() const;
    int countDeviceInfo() const { return m_columns.size(); }
    QMacDeviceInfo *refDeviceInfo(int index) const;         // by column; null out of range
    QMacDeviceInfo *refDeviceInfo(int kind, int type) const; // null when none
    QMacDeviceInfo *refDeviceInfoById(int id) const;
    int indexOfDeviceInfo(int kind, int type) const;        // column, -1 when none
    QList<QPair<int, int>> listDeviceInfo(int kind) const;  // (kind, type) pairs
    QList<QPair<int, int>> listDeviceInfo() const;          // every device, columns then feeders
    bool swapDeviceInfo(int i, int j);                      // false when an index is out of range or not movable

    void clear();
    void setDevices(const QVector<QMacDeviceInfo> &columns, const QVector<QMacDeviceInfo> &feeders);

private:
    QVector<QMacDeviceInfo *> m_columns;
    QVector<QMacDeviceInfo *> m_feeders;
};
