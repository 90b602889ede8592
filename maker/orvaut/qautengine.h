#pragma once
// The computing core of the elaboration, with no signals and no state of its
// own: every function works on the project it is given (the caller's copy)
// and says why it failed through Failure. The rules are those written at the
// top of qautengine.cpp.
#include "orvautglobal.h"
#include "qfreefault.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

class QCommand;
class QCommandDevice;
class QOrvandoMachine;
class QProjectDoc;
class QProjectGuiSetup;

class ORVAUT_EXPORT QAutEngine
{
    Q_DECLARE_TR_FUNCTIONS(QAutEngine)

public:
    struct Failure
    {
        int code = 0;
        QString text;
    };

    // Elaborated size of a project: loading, drawing and take-down lines.
    struct Size
    {
        int width = 0;     // needles (columns)
        int feeds = 0;     // lines per step
        int carico = 0;    // loading lines
        int drawing = 0;   // drawing lines
        int scarico = 0;   // take-down lines
        int lines() const { return carico + drawing + scarico; }
        int steps() const { return feeds > 0 ? lines() / feeds : 0; }
        int firstDrawingStep() const { return feeds > 0 ? carico / feeds : 0; }
        int firstScaricoStep() const { return feeds > 0 ? (carico + drawing) / feeds : 0; }
    };

    // Stitch codes the rules use.
    enum {
        StitchKnit = 0, StitchTuck = 1, StitchFloat = 2, StitchTuckDouble = 9,
        StitchJacquard1 = 10, StitchFancy = 14, StitchCarico = 17, StitchScarico = 18,
        StitchSelection1 = 20
    };
    // Plane-information word of an elaborated line.
    enum { InfoKindLoading = 0, InfoKindDrawing = 1, InfoKindScarico = 2 };

    // The size of the project as elaborated now; fails for a project the
    // rules cannot serve (no drawing, feeds that do not divide it).
    static bool elaboratedSize(const QProjectDoc &p, Size &size, Failure *why);

    // Colours used on the cylinder, ascending palette index.
    static QList<int> cylinderColors(const QProjectDoc &p);
    // Stitch of a cylinder colour (module named like a stitch, else by rank).
    static int stitchOfColor(const QProjectDoc &p, const QOrvandoMachine *m, int color, int rank);
    // Yarn guide of the colour of rank `rank` on feed `feed` (from 1); 0 none.
    static int guideOf(const QProjectDoc &p, int feed, int rank);

    // Stitch plane, drum use and the elaborated size into p, and the plane
    // information unless `withInfo` is false (a yarn-guide plane's build
    // follows, which makes it).
    static bool buildMglPlane(QProjectDoc &p, const QOrvandoMachine *m, Failure *why, bool withInfo = true);
    // Plane information from the drawing alone (guide masks 0).
    static bool buildPlaneInfo(QProjectDoc &p, Failure *why);
    // Yarn-guide movement plane and the guide masks of the plane information.
    static bool buildGuiPlane(QProjectDoc &p, Failure *why);
    // Automatic commands of every step around p's user commands. `skip`:
    // places (with their family) the automatic commands must leave free.
    static bool buildCommands(QProjectDoc &p, const QOrvandoMachine *m, Failure *why,
                              const QCommand *skip = nullptr);
    // The whole elaboration of p.
    static bool elaborate(QProjectDoc &p, const QOrvandoMachine *m, bool firstElab, Failure *why);

    // Module rules; one text per broken rule.
    static QStringList moduleRuleFaults(QProjectDoc &p);
    // Stitch code a module text names, -1 when none.
    static int stitchOfModule(const QOrvandoMachine *m, const QString &module);

    // Drum use of a stitch code and the stitch that shows a drum-use value.
    static uchar drumOfStitch(int stitch);
    static int stitchOfDrum(int drum);
    static QVector<uchar> drumPlane(const QVector<uchar> &stitches);

    // Clamp points of a guide at pos: needles (open, close), unwrapped.
    static QPair<int, int> clampNeedles(int needle, int clamp);

    // Feeder masks of strip type `type` per feed at a step, from commands.
    static QVector<int> feederWork(const QCommand &c, int type, int step, int feeds);

    // Free mode: stitch information words of the cells, and the cells after
    // the module associations of the steps.
    static bool buildFreePlaneInfo(QProjectDoc &p, QVector<unsigned int> &info, Failure *why);
    // Into p's free-mode data, and p's stitch plane when p is in free-command
    // mode (p changes only when it succeeds).
    static bool buildFreeMglPlane(QProjectDoc &p, const QOrvandoMachine *m, Failure *why);
    // The commands of c the elaboration made (user flag 0), every family.
    static QCommand automaticOnly(const QCommand &c);
    // Faults of the free-mode command plane (empty: none), each a value
    // (QFreeFault) whose text the program shows: a command off the drawing
    // or past the last step, and a place a command names (any field of
    // QNamedPlaces) where no command of the kind it names stands, or that
    // is the command's own; a guide's clamp or feeder exit (the
    // manual-slave copies too) that names another place as its master, a
    // guide's opening clamp whose side says closing or the reverse, and a
    // clamp or feeder exit whose master (or slave master) is a guide that
    // does not name it back by such a field. What the editor relies on
    // besides: a clamp's or feeder exit's master number and a clamp's
    // linked guide are its guide's number, a guide's own clamps and exit
    // are of the numbers the yarn-guide set-up gives for its feed and
    // number, and the set-up gives the type of its exit; a clamp's, motor
    // point's or feeder's link and master name one guide; a guide's
    // manual-slave field names what its main field names. Free mode's OK
    // refuses only the faults that were not there at the mode's entry.
    static QFreeFaults freeCommandFaultList(QProjectDoc &p);
    // Of a command set c of the elaborated size s, with the yarn-guide
    // set-up that gives the feeder type of a guide's exits (may be null).
    static QFreeFaults freeCommandFaultList(const QCommand &c, const Size &s, const QProjectGuiSetup *setup);
    // Their texts.
    static QStringList freeCommandFaults(QProjectDoc &p);
    static QStringList faultTexts(const QFreeFaults &faults);

    // Vell features: a gradient per colour, the simulation plane (one value
    // 0..100 per drawing cell, -1 outside the colours) and the commands.
    struct VellGradient
    {
        bool neutral = true;
        bool horizontal = false;
        int start = 0;
        int end = 100;
    };
    typedef QMap<int, VellGradient> VellGradients;
    static QVector<int> vellPlane(const QByteArray &cells, int width, int height, const VellGradients &grads);
    // family 0 VellKnit (type 0), 1 VellAli (type 5 or 8). Replaces the
    // automatic commands of the family and type; needs the feeder `ident`
    // mounted when a colour is drawn.
    static bool vellCommands(QProjectDoc &p, const QOrvandoMachine *m, int family, int type, int ident,
                             int plane, const VellGradients &grads, Failure *why);

    // Whether the elaborated data still match the drawing and the set-up
    // (the stitch and yarn-guide planes an elaboration would make now).
    static bool isConsistent(const QProjectDoc &p, const QOrvandoMachine *m);
};
