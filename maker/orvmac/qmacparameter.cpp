/*
 * Owns one article and one SCS description per parameter object; copying duplicates the objects,
 * not the pointers, and assignment writes through the existing pointers, so those remain valid.
 */
#include "qmacparameter.h"

QMacParameter::QMacParameter() : m_pMacArticle(new QMacArticle), m_pMacScs(new QMacScs) {}

QMacParameter::~QMacParameter()
{
    delete m_pMacArticle;
    delete m_pMacScs;
}

QMacParameter::QMacParameter(const QMacParameter &o)
    : m_pMacArticle(new QMacArticle(*o.m_pMacArticle)), m_pMacScs(new QMacScs(*o.m_pMacScs)), m_nCadLav(o.m_nCadLav)
{
}

QMacParameter &QMacParameter::operator=(const QMacParameter &o)
{
    if (this != &o) {
        *m_pMacArticle = *o.m_pMacArticle;
        *m_pMacScs = *o.m_pMacScs;
        m_nCadLav = o.m_nCadLav;
    }
    return *this;
}
