/*
 * Copies each settings store into a map and writes the maps back on request, but only if something
 * differs. A map is tied to its application by its position in the list alone, so both loops must
 * walk kApplications in the same order.
 */
#include "keptsettings.h"

#include <QSettings>

namespace testsupport {

namespace {
const char *const kOrganization = "Tavesi S.p.A.";
const char *const kApplications[] = {"Orvando", "OrvandoEnv"};

QList<QMap<QString, QVariant>> settingsNow()
{
    QList<QMap<QString, QVariant>> out;
    for (const char *app : kApplications) {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(kOrganization), QLatin1String(app));
        QMap<QString, QVariant> values;
        for (const QString &key : s.allKeys())
            values.insert(key, s.value(key));
        out << values;
    }
    return out;
}
} // namespace

KeptSettings::KeptSettings()
    : m_kept(settingsNow())
{
}

bool KeptSettings::putBack() const
{
    if (settingsNow() == m_kept)
        return true;
    int i = 0;
    for (const char *app : kApplications) {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(kOrganization), QLatin1String(app));
        // Drops the keys added since, which setValue() alone would leave behind.
        s.clear();
        const QMap<QString, QVariant> &values = m_kept.value(i++);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            s.setValue(it.key(), it.value());
        // A write error shows in status() only once the pending changes have been written out.
        s.sync();
        if (s.status() != QSettings::NoError)
            return false;
    }
    return settingsNow() == m_kept;
}

} // namespace testsupport
