#pragma once
// The stitch cells a saved project holds, against what its drawing gives:
// read from its file, as a user reopens it.

#include <QString>

class QOrvandoMachine;

namespace testsupport {

struct StitchPlanes
{
    QString error;           // the file could not be read, elaborated or coded
    int cells = 0;           // cells of the stitch plane
    int planeDiffers = 0;    // stitch-plane cells other than a fresh automatic build's
    int freeDiffers = 0;     // free-mode stitch cells other than free mode's own build
    int moduleCells = 0;     // cells where free mode's build differs from the automatic one
    int codedDiffers = 0;    // cells of the coded program's stitch plane other than the fresh build's
    // Everything that differs, as one line (empty when the planes agree).
    QString faults() const;
};

// The project of `path` on `machine` (of its size): its stitch plane
// against a fresh automatic build of its drawing; its free-mode stitch
// cells against the build free mode makes from its step and module
// associations over that plane; and the stitch plane of the program the
// codification makes of it (elaborated first, as the project window does)
// against the fresh build.
StitchPlanes compareStitchPlanes(const QString &path, QOrvandoMachine *machine);

} // namespace testsupport
