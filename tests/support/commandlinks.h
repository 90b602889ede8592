#pragma once
// The places the commands of a set name (a cam's partner, the next hook of
// a chain, the yarn guide of a clamp, motor point or feeder, a guide's
// clamps, feeder exits and motor points) where they stand themselves, where
// nothing of the kind named stands, or where a guide's clamp or feeder exit
// belongs to another guide: one line each, empty when every link holds.

#include <QPoint>
#include <QStringList>

class QCommand;

namespace testsupport {

// freeEditsOnly: only the commands entered or changed in free mode name.
QStringList badLinks(const QCommand &c, bool freeEditsOnly = false);

// The first yarn guide the elaboration laid on or past `fromLine` with a
// closing clamp, and (whole) an opening clamp and a feeder exit too;
// (-1, -1) where there is none.
QPoint firstGeneratedGuide(const QCommand &c, int fromLine, bool whole);

} // namespace testsupport
