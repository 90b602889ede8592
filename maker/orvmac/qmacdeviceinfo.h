#pragma once
// One device of the machine's command catalogue.
//
// Kinds: 1 command points drawn on the planes, 2 strip commands, 3 step
// commands, 4 sock (article) devices, 6 feeder commands. The flags are read
// and written directly by the command views and docks. The pictures are
// drawn on first use (a QGuiApplication must exist then).

#include "orvmacglobal.h"

#include <QHash>
#include <QPixmap>
#include <QRgb>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class ORVMAC_EXPORT QMacDeviceInfo
{
public:
    enum eKind { eKindPoint = 1, eKindStrip = 2, eKindStep = 3, eKindSock = 4, eKindFeeder = 6 };
    // Point kinds of kind-1 devices: 1 clamp, 2 yarn guide or cam, 3 stitch motor.
    enum ePointKind { ePointNone = 0, ePointClamp = 1, ePointGuide = 2, ePointMotor = 3 };
    // Point devices (kind 1) that stand on given feeds of a step, by their
    // type in the machine description.
    enum ePointType {
        eTypeAlzaCollettore = 7,     // the second feed of each pair
        eTypePremistoffa = 8,        // the step's first feed; none on loading lines
        eTypeAspirazioneBocche = 10, // the first two feeds of each half
        eTypeSoffioUncini = 15,      // the fifth feed (inserted there)
        eTypeSoffioColtelli = 17,    // the step's first feed
        eTypeSoffioBocchette = 18    // as eTypeAspirazioneBocche
    };

    QMacDeviceInfo();

    int kind() const { return m_nKind; }
    int type() const { return m_nType; }
    int id() const { return m_nId; }
    QString commandName() const { return m_strName; }
    QString nameShort() const { return m_strShort; }
    QString nameDevice() const { return m_strDevice; }
    QString helpKey() const { return m_strHelpKey; }

    // Pictures. mark = origin mark (0 automatic, 1 user, 2 free mode); state
    // = the command value shown, -1 for none; a state beyond the device's
    // states gives a null pixmap.
    QPixmap pixmap(int mark, int state) const;
    QPixmap pixmapDefault() const;
    QPixmap pixmapColor() const;
    QPixmap pixmapIdle() const; // an idle feeder (feeder strips)
    int pixmapCount() const { return m_nStates; }

    // Filter entries: keys (value << 16) | feed.
    bool hasFilterActive(uint key) const { return m_filterActive.contains(key); }
    void clrFilterActive() { m_filterActive.clear(); }
    void addFilterActive(uint key) { m_filterActive.insert(key); }
    bool hasFilterEntries() const { return !m_filterActive.isEmpty(); }

    // Simulation colour n (yarn guides: 0 background, 1..8 the guides).
    QRgb imageSimGetColor(int n) const;
    // Value lists of the device's combo boxes (sets 0 and 1).
    QVector<int> getComboDataValues(int set) const;
    QStringList getComboDataStrings(int set) const;
    // Slider of a set: minimum, maximum, default value, step; false for an unknown set.
    bool getSliderData(int set, int &minimum, int &maximum, int &value, int &step) const;

    // ---- description values
    int m_nKind = 0;
    int m_nType = 0;
    int m_nPointKind = ePointNone;
    int m_nId = -1; // stable id, also after columns were swapped
    QString m_strName;
    QString m_strShort;
    QString m_strDevice;
    QString m_strHelpKey;
    QRgb m_rgb = 0xff808080; // strip band colour / icon colour
    int m_nStates = 1;       // pictures per mark; 0 = the device has none
    int m_nDockRow = -1;     // cell of the device's button in the command dock
    int m_nDockColumn = -1;

    // ---- flags (the description gives the first values, callers change them)
    bool m_bPresent = true;                 // the device exists on this machine
    bool m_bInsert = true;                  // commands may be inserted
    bool m_bPointFlag1 = false;             // both point flags set: shows points
    bool m_bPointFlag2 = false;
    bool m_bFilter = false;                 // takes part in the command filter
    bool m_bControl = false;                // switchable in free mode under SCS control
    bool m_bEditProtected = false;          // editable when protected (normal mode)
    bool m_bEditProtectedFree = false;      // editable when protected (free mode)
    bool m_bColumnShown = true;             // column shown in the command plane
    bool m_bDrawShown = true;               // commands shown on the drawing
    bool m_bAvailable = true;               // written by the command dock
    bool m_bMovable = true;                 // the column may be moved
    bool m_bHighlightable = true;           // highlightable outside free mode
    bool m_bHighlightProtected = true;      // highlightable in protected / SCS control
    bool m_bHighlightProtectedFree = true;  // the same in free mode

    QVector<QRgb> m_simColors;
    QVector<int> m_comboValues[2];
    QStringList m_comboStrings[2];
    QVector<int> m_slider[2]; // minimum, maximum, value, step

private:
    QPixmap drawPicture(int mark, int state, bool idle) const;

    QSet<uint> m_filterActive;
    mutable QHash<int, QPixmap> m_pictures;
};
