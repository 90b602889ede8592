#pragma once
// The yarn-guide set-up: for each feed (from 1) and set-up yarn guide, the
// clamp it uses (0 = none) and its feeder (type and number, 0 = none).
#include "orvdocglobal.h"

#include <QList>
#include <QMap>
#include <QPair>

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QProjectGuiSetup
{
public:
    bool operator==(const QProjectGuiSetup &o) const { return m_setup == o.m_setup; }
    bool operator!=(const QProjectGuiSetup &o) const { return !(*this == o); }

    void clear() { m_setup.clear(); }

    // Entries
    void addGuiSetup(int feed, int guide);
    void removeGuiSetup(int feed, int guide);
    bool hasGuiSetup(int feed, int guide) const;
    QList<int> listGuiSetupCads() const;
    QList<int> listGuiSetupGuis(int feed) const;

    // Clamps
    int getGuiPinza(int feed, int guide) const;
    bool hasGuiPinza(int feed, int guide) const { return getGuiPinza(feed, guide) != 0; }
    void setGuiPinza(int feed, int guide, int clamp);
    void clrGuiPinza(int feed, int guide) { setGuiPinza(feed, guide, 0); }
    void addGuiPinza(int feed, int guide, int clamp);  // makes the entry when missing
    QList<int> listCadPinze(int feed) const;           // clamps used on the feed

    // Feeders
    int getGuiAlimTipo(int feed, int guide) const;
    int getGuiAlim(int feed, int guide, int type) const;  // 0 when the type differs
    bool hasGuiAlim(int feed, int guide) const;
    void setGuiAlim(int feed, int guide, int type, int feeder);
    void clrGuiAlim(int feed, int guide) { setGuiAlim(feed, guide, 0, 0); }
    void addGuiAlim(int feed, int guide, int feeder, int type); // makes the entry when missing
    QList<int> listCadAliTipo(int type, int feed) const;    // feeders of the type on the feed
    QList<int> listCadGuiAliTipo(int feed, int type) const; // guides of the feed with a feeder of the type

    // Feeder kinds present (by feeder strip id)
    bool hasGuiAlimType(int type) const;
    bool hasGuiVScs() const { return hasGuiAlimType(1); }
    bool hasGuiVMap() const { return hasGuiAlimType(5); }
    bool hasGuiUltr() const { return hasGuiAlimType(6); }
    bool hasGuiVShp() const { return hasGuiAlimType(8); }
    bool hasGuiElan() const { return hasGuiAlimType(9); }

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);

private:
    struct Entry
    {
        int clamp = 0;
        int alimType = 0;
        int alim = 0;
        bool operator==(const Entry &o) const { return clamp == o.clamp && alimType == o.alimType && alim == o.alim; }
    };
    typedef QPair<int, int> Key; // (feed, guide)
    QMap<Key, Entry> m_setup;
};
