/*
 * Draws a device's small pictures on demand and gives range-checked access to its colours, combo
 * lists and sliders. The public picture methods check their arguments, then share one cache. The
 * cache key leaves out m_rgb and m_strShort, so set both before the first picture is requested.
 */
#include "qmacdeviceinfo.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>

namespace {
const int kPictureSize = 32;
}

QMacDeviceInfo::QMacDeviceInfo() = default;

QPixmap QMacDeviceInfo::drawPicture(int mark, int state, bool idle) const
{
    // The null picture is not cached, so a call made once the application exists still draws.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QPixmap();
    // Adding 1 maps state -1 to 0: mark 1 with state 3 gives 0x10004, and the default picture
    // gives 0.
    const int key = (idle ? 0x40000000 : 0) | ((mark & 0xff) << 16) | ((state + 1) & 0xffff);
    auto it = m_pictures.constFind(key);
    if (it != m_pictures.constEnd())
        return it.value();

    QPixmap pm(kPictureSize, kPictureSize);
    QColor fill = QColor::fromRgb(m_rgb);
    if (idle)
        fill = fill.lighter(170);
    pm.fill(fill);
    QPainter p(&pm);
    static const QColor frames[] = {QColor(90, 90, 90), QColor(0, 90, 220), QColor(230, 120, 0)};
    p.setPen(QPen(frames[qBound(0, mark, 2)], 2));
    p.drawRect(1, 1, kPictureSize - 2, kPictureSize - 2);
    // Dark fills, with a grey value below 128, get white text.
    const QColor ink = qGray(fill.rgb()) < 128 ? Qt::white : Qt::black;
    p.setPen(ink);
    QFont f = p.font();
    f.setPixelSize(9);
    p.setFont(f);
    p.drawText(QRect(2, 2, kPictureSize - 4, kPictureSize / 2), Qt::AlignCenter, m_strShort.left(4));
    if (state >= 0)
        p.drawText(QRect(2, kPictureSize / 2, kPictureSize - 4, kPictureSize / 2 - 2), Qt::AlignCenter,
                   QString::number(state));
    p.end();
    m_pictures.insert(key, pm);
    return pm;
}

QPixmap QMacDeviceInfo::pixmap(int mark, int state) const
{
    // With 4 states, -1 to 3 are accepted.
    if (m_nStates <= 0 || mark < 0 || mark > 2 || state < -1 || state >= m_nStates)
        return QPixmap();
    return drawPicture(mark, state, false);
}

QPixmap QMacDeviceInfo::pixmapDefault() const
{
    return m_nStates <= 0 ? QPixmap() : drawPicture(0, -1, false);
}

QPixmap QMacDeviceInfo::pixmapColor() const
{
    if (m_nStates <= 0 || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QPixmap();
    // Bit 29 is set by no key of drawPicture(), so the plain colour square cannot collide with its
    // pictures.
    const int key = 0x20000000;
    auto it = m_pictures.constFind(key);
    if (it != m_pictures.constEnd())
        return it.value();
    QPixmap pm(kPictureSize, kPictureSize);
    pm.fill(QColor::fromRgb(m_rgb));
    m_pictures.insert(key, pm);
    return pm;
}

QPixmap QMacDeviceInfo::pixmapIdle() const
{
    if (m_nStates <= 0 || m_nKind != eKindStrip || m_nType == 0)
        return QPixmap();
    return drawPicture(0, -1, true);
}

QRgb QMacDeviceInfo::imageSimGetColor(int n) const
{
    // Any n outside the list falls back to the device's own colour.
    if (n >= 0 && n < m_simColors.size())
        return m_simColors[n];
    return m_rgb;
}

QVector<int> QMacDeviceInfo::getComboDataValues(int set) const
{
    return (set == 0 || set == 1) ? m_comboValues[set] : QVector<int>();
}

QStringList QMacDeviceInfo::getComboDataStrings(int set) const
{
    return (set == 0 || set == 1) ? m_comboStrings[set] : QStringList();
}

bool QMacDeviceInfo::getSliderData(int set, int &minimum, int &maximum, int &value, int &step) const
{
    // An unset slider is an empty list and also ends here, leaving the caller's four variables
    // untouched.
    if (set < 0 || set > 1 || m_slider[set].size() != 4)
        return false;
    minimum = m_slider[set][0];
    maximum = m_slider[set][1];
    value = m_slider[set][2];
    step = m_slider[set][3];
    return true;
}
