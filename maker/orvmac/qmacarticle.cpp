/*
 * Finds catalogue entries by id and returns pointers into the maps, or null for an unknown id;
 * clear() ends those pointers.
 */
#include "qmacarticle.h"

QMacArticleSchemeItem *QMacArticle::refArticleSchemeItem(int id)
{
    // find() detaches a map shared with a copy, so edits stay in this catalogue.
    auto it = m_scheme.find(id);
    return it == m_scheme.end() ? nullptr : &it.value();
}

const QMacArticleSchemeItem *QMacArticle::refArticleSchemeItem(int id) const
{
    auto it = m_scheme.constFind(id);
    return it == m_scheme.constEnd() ? nullptr : &it.value();
}

QMacArticleItem *QMacArticle::refArticleSkelItem(int id)
{
    auto it = m_skel.find(id);
    return it == m_skel.end() ? nullptr : &it.value();
}

const QMacArticleItem *QMacArticle::refArticleSkelItem(int id) const
{
    auto it = m_skel.constFind(id);
    return it == m_skel.constEnd() ? nullptr : &it.value();
}

void QMacArticle::clear()
{
    m_scheme.clear();
    m_skel.clear();
}
