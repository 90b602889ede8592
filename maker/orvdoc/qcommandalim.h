#pragma once
// A feeder strip command (strip ids 1..10): per feed, the feeders it drives,
// each at work or relaxed with three values (initial, final, third).

#include "orvdocglobal.h"

#include <QList>
#include <QMap>

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QCommandAlim
{
public:
    QCommandAlim() = default;

    bool operator==(const QCommandAlim &o) const;
    bool operator!=(const QCommandAlim &o) const { return !(*this == o); }

    int userFlag = 0; // origin: 0 elaboration, 1 user, 2 free mode
    int change = 0;   // free-mode mark: 1 inserted, 2 moved, 3 modified
    uint flags = 0;

    QList<int> listCad() const { return m_feeds.keys(); }
    QList<int> listAlim(int feed) const { return m_feeds.value(feed).keys(); }
    bool hasAlim(int feed, int feeder) const;
    // Adds (or replaces) a feeder of the feed, relaxed, with its three values.
    void addAlim(int feed, int feeder, int v1, int v2, int v3);
    void removeAlim(int feed, int feeder);
    bool isStatusWork(int feed, int feeder) const;
    bool isStatusRelax(int feed, int feeder) const;
    void setStatusWork(int feed, int feeder);
    void setStatusRelax(int feed, int feeder);
    int getValueIni(int feed, int feeder) const { return value(feed, feeder, 0); }
    int getValueFin(int feed, int feeder) const { return value(feed, feeder, 1); }
    int getValue3(int feed, int feeder) const { return value(feed, feeder, 2); }
    void setValues(int feed, int feeder, int v1, int v2, int v3);
    bool isAlimAllRelax() const;
    bool hasAlimAtWork() const;

    int getCmdOption(int id) const { return m_options.value(id, 0); }
    bool hasCmdOption(int id) const { return m_options.contains(id); }
    void setCmdOption(int id, int value) { m_options.insert(id, value); }
    void removeCmdOption(int id) { m_options.remove(id); }

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);

private:
    struct Feeder
    {
        bool work = false;
        int v[3] = {0, 0, 0};
        bool operator==(const Feeder &o) const
        {
            return work == o.work && v[0] == o.v[0] && v[1] == o.v[1] && v[2] == o.v[2];
        }
    };
    int value(int feed, int feeder, int i) const;

    QMap<int, QMap<int, Feeder>> m_feeds;
    QMap<int, int> m_options;
};
