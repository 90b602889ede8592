/*
 * Looks up the loading and take-down guide entries by feed and stores the two maps one after the
 * other, loading first, in a layout that write and read share.
 */
#include "qprojectguimap.h"

#include "qorvdocreader.h"
#include "qorvdocwriter.h"

namespace {
void writeMap(QOrvDocWriter &w, const QMap<int, QCadGuiCfg> &m)
{
    w.u32(quint32(m.size()));
    for (auto it = m.cbegin(); it != m.cend(); ++it) {
        w.i32(it.key());
        w.i32(it->getGuiPanel(1));
        w.i32(it->getGuiPanel(2));
    }
}

QMap<int, QCadGuiCfg> readMap(QOrvDocReader &r)
{
    QMap<int, QCadGuiCfg> m;
    // 12 bytes per entry: the feed and two panel values, 4 bytes each.
    const quint32 n = r.count(12, 1u << 16);
    for (quint32 i = 0; i < n && r.ok(); ++i) {
        const int feed = r.i32();
        QCadGuiCfg cfg;
        cfg.setGuiPanel(1, r.i32());
        cfg.setGuiPanel(2, r.i32());
        m.insert(feed, cfg);
    }
    // A map that breaks off midway is dropped whole.
    return r.ok() ? m : QMap<int, QCadGuiCfg>();
}
} // namespace

QCadGuiCfg *QProjectGuiMap::refCaricoCadGuiCfg(int feed)
{
    auto it = m_carico.find(feed);
    // Points into the map itself, so edits take effect directly and clearing the map invalidates
    // it.
    return it == m_carico.end() ? nullptr : &it.value();
}

QCadGuiCfg *QProjectGuiMap::refScaricoCadGuiCfg(int feed)
{
    auto it = m_scarico.find(feed);
    return it == m_scarico.end() ? nullptr : &it.value();
}

void QProjectGuiMap::write(QOrvDocWriter &w) const
{
    writeMap(w, m_carico);
    writeMap(w, m_scarico);
}

bool QProjectGuiMap::read(QOrvDocReader &r)
{
    m_carico = readMap(r);
    m_scarico = readMap(r);
    return r.ok();
}
