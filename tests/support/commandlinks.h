#pragma once
// The places the commands of a set name (a cam's partner, the next hook of
// a chain, the yarn guide of a clamp, motor point or feeder, a guide's
// clamps, feeder exits and motor points) where they stand themselves, where
// nothing of the kind named stands, or where a guide's clamp or feeder exit
// belongs to another guide: one line each, empty when every link holds.

#include <QStringList>

class QCommand;

namespace testsupport {

// freeEditsOnly: only the commands entered or changed in free mode name.
QStringList badLinks(const QCommand &c, bool freeEditsOnly = false);

} // namespace testsupport
