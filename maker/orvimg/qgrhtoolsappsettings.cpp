/*
 * Keeps one engine parameter block, starts it from the engine's defaults and guards the writes
 * that index into its arrays. The setters here only change the block, which takes effect once a
 * caller passes toolParam() to an engine call; vertical text and blinking go straight to the
 * engine for the document given.
 */
#include "qgrhtoolsappsettings.h"

#include "tools.h"

#include <cstring>

QGrhToolsAppSettings::QGrhToolsAppSettings(QObject *parent) : QObject(parent)
{
    // Zeroed first, so a field that ToolsDefaultParameters leaves alone reads as 0 and not as
    // leftover memory.
    std::memset(&m_params, 0, sizeof m_params);
    ToolsDefaultParameters(&m_params);
}

void QGrhToolsAppSettings::setTP_frgndColorIndex(int index, int plane)
{
    if (plane >= 0 && plane < 4)
        m_params.frgndColorIndex[plane] = index;
}

void QGrhToolsAppSettings::setTP_bkgndColorIndex(int index, int plane)
{
    if (plane >= 0 && plane < 4)
        m_params.bkgndColorIndex[plane] = index;
}

void QGrhToolsAppSettings::setTP_bkgndDefaultColorIndex(int index, int plane)
{
    if (plane >= 0 && plane < 4)
        m_params.bkgndDefaultColorIndex[plane] = index;
}

void QGrhToolsAppSettings::setTP_floodColorIndex(int index, int plane)
{
    if (plane >= 0 && plane < 4)
        m_params.floodColorIndex[plane] = index;
}

int QGrhToolsAppSettings::frgndColorIndex(int plane) const
{
    // An out-of-range plane answers -1 and never reads past the four entries.
    return plane >= 0 && plane < 4 ? m_params.frgndColorIndex[plane] : -1;
}

void QGrhToolsAppSettings::setTP_textFaceName(const QString &face)
{
    // Clearing the whole array drops the tail of a longer earlier name and leaves a zero after the
    // new one: a 70-unit name is cut to 63.
    std::memset(m_params.textFaceName, 0, sizeof m_params.textFaceName);
    const int n = qMin<int>(face.size(), 63);
    for (int i = 0; i < n; ++i)
        m_params.textFaceName[i] = face.at(i).unicode();
}

QString QGrhToolsAppSettings::textFaceName() const
{
    int n = 0;
    // The bound of 64 ends the scan even when a block written back by setToolParameters() holds a
    // name without a zero.
    while (n < 64 && m_params.textFaceName[n])
        ++n;
    return QString(reinterpret_cast<const QChar *>(m_params.textFaceName), n);
}

void QGrhToolsAppSettings::setTextVertically(int engineDoc, bool vertical)
{
    ToolsSetTextVertically(engineDoc, vertical);
}

void QGrhToolsAppSettings::setBlinkFlag(int engineDoc, bool phase)
{
    ToolsSetBlinkFlag(engineDoc, phase);
}
