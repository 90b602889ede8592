/*
 * Answers stitch queries from a map keyed by code; an unknown code gives false, an empty text or
 * colour 0, and the lookup does not add it.
 */
#include "qmacstitches.h"

bool QMacStitches::isStitchSelectionLav(int code) const
{
    auto it = m_stitches.constFind(code);
    return it != m_stitches.constEnd() && it->selectionLav;
}

bool QMacStitches::isStitchImageAlways(int code) const
{
    auto it = m_stitches.constFind(code);
    return it != m_stitches.constEnd() && it->imageAlways;
}

QString QMacStitches::stitchText(int code) const
{
    return m_stitches.value(code).text;
}

QRgb QMacStitches::stitchColor(int code) const
{
    auto it = m_stitches.constFind(code);
    return it == m_stitches.constEnd() ? QRgb(0) : it->rgb;
}
