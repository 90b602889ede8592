#pragma once
// The free-command data of a project: the commands as the user edited them
// in free-command mode, the generated commands they replaced, the stitch
// plane and plane information of free mode, its own SCS zones, set-ups and
// counters, and the step and module associations (QStepAssociations).
//
// Every part is a plain member, read and assigned whole by the callers.
// Equivalent names: the "stitch information words" are freePlaneInfo, the
// "start information words" savedFreePlaneInfo, the "alignment stamp" is
// elaStamp, the free-mode "version" or revision is saveCounter.
#include "orvdocglobal.h"

#include <QString>
#include <QVector>

#include "qcommand.h"
#include "qmatrixpixel.h"
#include "qmglcaricodoc.h"
#include "qmglscaricodoc.h"
#include "qprojectguisetup.h"
#include "qprojectscs.h"
#include "qstepassociations.h"

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QProjectFreeMode : public QStepAssociations
{
public:
    enum Flags { FlagReinit = 0x8 };   // free mode must be initialised afresh

    // A free-mode edit that could not follow a new size, a new line count or
    // inserted or deleted ranks, or that the save found past the drawing:
    // its family (1 point, 6 feeder, 3 step, 2 strip, 4 sock, 5 a step's
    // module association, its index as the type), type, old place (needle
    // and line; for steps and strips the step in `line`, needle -1),
    // free-mode mark and the reason.
    struct CarryNote
    {
        enum Reason {
            NoRecord = 1,     // the generated command it replaced was not recorded
            NotRegenerated,   // no regenerated counterpart near its new place
            DeviceDropped,    // its device does not serve the new diameter
            RanksDeleted,     // it stood on deleted ranks
            UnknownMark,      // a free-mode mark the carry does not know
            LinkedToDeletedRanks, // a command linked with it stood on, or named a place on, deleted ranks
            PastTheDrawing,       // the drawing's new line count leaves no step for it
            StepTaken,            // another edit of its kind came to the same new step
            StepDropped           // a step association the new line count leaves on no step (family 5)
        };
        int family = 0;
        int type = 0;
        int needle = -1;
        int line = 0;
        int change = 0;
        int reason = 0;
        bool operator==(const CarryNote &o) const
        {
            return family == o.family && type == o.type && needle == o.needle && line == o.line
                   && change == o.change && reason == o.reason;
        }
    };

    QProjectFreeMode() = default;
    bool operator==(const QProjectFreeMode &o) const;
    bool operator!=(const QProjectFreeMode &o) const { return !(*this == o); }

    // Back to the state of a project that never entered free mode.
    void clearFreeMode();

    bool scsIsModeControl() const { return scs.isModeControl(); }
    QString memo() const { return m_memo; }
    void setMemo(const QString &memo) { m_memo = memo; }

    bool hasData = false;
    QMatrixPixel matrixPixel;
    QCommand freeCommands;      // as edited in free mode
    QCommand autoCommands;      // as the last elaboration made them
    QCommand startCommands;     // the project's commands when free mode began
    QCommand movedGenerated;    // generated counterparts of moved commands
    QCommand deletedGenerated;  // generated commands the user deleted
    QCommand modifiedGenerated; // generated counterparts of commands changed in place
    QVector<uchar> stitchCells;       // needles x lines, top line first
    QVector<uchar> startStitchCells;
    QVector<unsigned int> planeInfo;
    QVector<unsigned int> freePlaneInfo;       // stitch information words
    QVector<unsigned int> savedPlaneInfo;
    QVector<unsigned int> savedFreePlaneInfo;  // start information words
    QProjectScs scs;
    int buildStamp = 0;   // stitch-plane build stamp when free mode began
    int elaStamp = 0;     // elaboration stamp it was derived for; 0 = no manual plane
    quint32 flags = 0;
    QMglCaricoDoc carico;
    QMglScaricoDoc scarico;
    QProjectGuiSetup guiSetup;
    int saveCounter = 0;
    // What the last carry could not take along (shown by the free-command report).
    QList<CarryNote> carryNotes;

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);

private:
    QString m_memo;
};
