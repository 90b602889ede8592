#pragma once
// Machine parameters: feeds per step and the article and SCS descriptions.

#include "orvmacglobal.h"
#include "qmacarticle.h"
#include "qmacscs.h"

class ORVMAC_EXPORT QMacParameter
{
public:
    QMacParameter();
    ~QMacParameter();
    QMacParameter(const QMacParameter &o);
    QMacParameter &operator=(const QMacParameter &o);

    // Feeds (lines) per machine step; never below 1.
    int countCadLav() const { return m_nCadLav < 1 ? 1 : m_nCadLav; }
    void setCountCadLav(int feeds) { m_nCadLav = feeds; }

    QMacArticle *refArticle() const { return m_pMacArticle; }
    QMacScs *refScs() const { return m_pMacScs; }

    // Read directly; owned, never null.
    QMacArticle *m_pMacArticle = nullptr;
    QMacScs *m_pMacScs = nullptr;

private:
    int m_nCadLav = 8;
};
