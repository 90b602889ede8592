#pragma once
// The machine's stitch catalogue (stitch codes are bytes).

#include "orvmacglobal.h"

#include <QMap>
#include <QRgb>
#include <QString>

class ORVMAC_EXPORT QMacStitches
{
public:
    struct Stitch
    {
        int code = 0;
        QString text;
        QRgb rgb = 0xff000000;
        bool selectionLav = false; // a stitch-selection code, not a stitch
        bool imageAlways = false;  // its picture ends the slave-feed treatment
    };

    bool isStitchSelectionLav(int code) const;
    bool isStitchImageAlways(int code) const;
    bool hasStitch(int code) const { return m_stitches.contains(code); }
    QString stitchText(int code) const;
    QRgb stitchColor(int code) const; // 0 for an unknown code
    QList<int> listStitches() const { return m_stitches.keys(); }

    void clear() { m_stitches.clear(); }
    void addStitch(const Stitch &s) { m_stitches.insert(s.code, s); }

private:
    QMap<int, Stitch> m_stitches;
};
