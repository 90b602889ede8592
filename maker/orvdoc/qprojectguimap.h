#pragma once
// The yarn-guide map of the loading and take-down: per feed, the guides on
// its panels.
#include "orvdocglobal.h"

#include <QList>
#include <QMap>

#include "qcadguicfg.h"

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QProjectGuiMap
{
public:
    bool operator==(const QProjectGuiMap &o) const { return m_carico == o.m_carico && m_scarico == o.m_scarico; }
    bool operator!=(const QProjectGuiMap &o) const { return !(*this == o); }

    void clearGuiCarico() { m_carico.clear(); }
    void clearGuiScarico() { m_scarico.clear(); }
    QList<int> listCaricoCads() const { return m_carico.keys(); }
    QList<int> listScaricoCads() const { return m_scarico.keys(); }
    // Null when the feed has no entry.
    QCadGuiCfg *refCaricoCadGuiCfg(int feed);
    QCadGuiCfg *refScaricoCadGuiCfg(int feed);
    // Made when missing.
    QCadGuiCfg *addCaricoCadGuiCfg(int feed) { return &m_carico[feed]; }
    QCadGuiCfg *addScaricoCadGuiCfg(int feed) { return &m_scarico[feed]; }

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);

private:
    QMap<int, QCadGuiCfg> m_carico;
    QMap<int, QCadGuiCfg> m_scarico;
};
