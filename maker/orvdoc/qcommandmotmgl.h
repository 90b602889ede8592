#pragma once
// The stitch-motor strip command of a step (strip id 0): per feed an initial
// and a final quota and a cylinder offset.

#include "orvdocglobal.h"

#include <QList>
#include <QMap>

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QCommandMotMgl
{
public:
    enum Flags {
        FlagNoDeleteFree1 = 0x1,   // 0x1 or 0x2: not deleted in free mode
        FlagReference = 0x2,       // the reference stitch-motor command
        FlagNoMenuOutsideFree = 0x200
    };

    QCommandMotMgl() = default;

    bool operator==(const QCommandMotMgl &o) const;
    bool operator!=(const QCommandMotMgl &o) const { return !(*this == o); }

    int userFlag = 0; // origin: 0 elaboration, 1 user, 2 free mode
    int change = 0;   // free-mode mark
    uint flags = 0;

    // Feeds that carry cylinder quotas.
    QList<int> listCadCyl() const { return m_quota.keys(); }
    bool hasQuota(int feed) const { return m_quota.contains(feed); }
    int getQuotaIni(int feed) const { return m_quota.value(feed).first; }
    int getQuotaFin(int feed) const { return m_quota.value(feed).second; }
    void setQuota(int feed, int ini, int fin) { m_quota.insert(feed, qMakePair(ini, fin)); }
    void removeQuota(int feed) { m_quota.remove(feed); }
    int getOffsetCarCyl(int index) const { return m_offset.value(index, 0); }
    void setOffsetCarCyl(int index, int value) { m_offset.insert(index, value); }

    int getCmdOption(int id) const { return m_options.value(id, 0); }
    bool hasCmdOption(int id) const { return m_options.contains(id); }
    void setCmdOption(int id, int value) { m_options.insert(id, value); }
    void removeCmdOption(int id) { m_options.remove(id); }

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);

private:
    QMap<int, QPair<int, int>> m_quota;
    QMap<int, int> m_offset;
    QMap<int, int> m_options;
};
