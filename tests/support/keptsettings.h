#pragma once
// The program's settings (QOrvandoRegistry's two stores) kept as they are
// now and put back later: a main window writes them as it works (its
// placement and dock state, folders, recent files) and the next one starts
// from them, so a test that wants each case to start alike puts them back
// before each.

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

namespace testsupport {

class KeptSettings
{
public:
    // Keeps the settings as they are now.
    KeptSettings();
    // The settings as they were kept; false when they cannot be written.
    bool putBack() const;

private:
    QList<QMap<QString, QVariant>> m_kept;
};

} // namespace testsupport
