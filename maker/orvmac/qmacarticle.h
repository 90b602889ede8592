/*
 * Keeps two separate maps keyed by the items' own ids, so id lists come out ascending and adding
 * an id again replaces the earlier item. Callers list the ids, then fetch a pointer for each.
 */
#pragma once
// The machine's article catalogue: scheme items and skeleton items by id.

#include "orvmacglobal.h"
#include "qmacarticleitem.h"
#include "qmacarticleschemeitem.h"

#include <QList>
#include <QMap>

class ORVMAC_EXPORT QMacArticle
{
public:
    // Skeleton item ids.
    enum enArtItems {
        eArtNone = 0,
        eArtElastic = 1,
        eArtBody = 2,
        eArtWeltHook = 3,
        eArtWelt = 4,
        eArtToe = 5,
        eArtHeel = 6,
        eArtBorder = 7,
        eArtLeg = 8
    };

    QList<int> listArticleSchemeItems() const { return m_scheme.keys(); }
    QMacArticleSchemeItem *refArticleSchemeItem(int id);
    const QMacArticleSchemeItem *refArticleSchemeItem(int id) const;
    QList<int> listArticleSkelItems() const { return m_skel.keys(); }
    QMacArticleItem *refArticleSkelItem(int id);
    const QMacArticleItem *refArticleSkelItem(int id) const;

    void clear();
    // The key is taken from item.id at this moment; changing id through the returned pointer later
    // does not move the entry.
    void addSchemeItem(const QMacArticleSchemeItem &item) { m_scheme.insert(item.id, item); }
    void addSkelItem(const QMacArticleItem &item) { m_skel.insert(item.id, item); }

private:
    QMap<int, QMacArticleSchemeItem> m_scheme;
    QMap<int, QMacArticleItem> m_skel;
};
