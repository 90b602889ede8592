#pragma once
// The machine's colours per palette plane and the settings limits.
//
// Palette planes: 0 cylinder, 1 VellKnit, 2 VellMap, 3 VellShape,
// 4 VellSim, 5 stitch, 6 yarn guide (colour-bar type 5 shows plane 6,
// type 6 plane 5). Entry i of a plane (0 .. colorsCount-1) has a palette
// index colorId (0..254; 255 = empty cell); in our machine descriptions the
// entries are kept sorted by palette index and the ids run 0, 1, 2, ... so an
// entry number and its palette index are the same value. colorRgb takes
// the palette index.

#include "orvmacglobal.h"

#include <QHash>
#include <QPixmap>
#include <QRgb>
#include <QString>
#include <QVector>

#include <map>

class ORVMAC_EXPORT QMacSetting
{
public:
    enum { ePlaneCount = 7, eEmptyIndex = 255 };
    // colorAttributes bits.
    enum eColorAttribute {
        eAttrTransparent = 0x1,
        eAttrProtected = 0x2,
        eAttrDoubleFrame = 0x4,
        eAttrPass = 0x10,
        eAttrShowUsedOnly = 0x40,
        eAttrBlink = 0x200
    };

    struct ColorEntry
    {
        int id = -1;       // palette index
        int order = 0;     // position in the colour bar
        QRgb rgb = 0xff000000;
        bool user = true;  // a user colour (shown in the bar)
        quint32 attributes = 0;
        QString msg;       // description
        QString bmpPntPal; // picture of the palette cell (file name)
        QString bmpPntDis; // picture drawn in the plane (file name)
        int code = -1;     // stitch code (stitch plane)
        int imageWidth = 0;  // stitch point picture size
        int imageHeight = 0;
    };

    QMacSetting();
    ~QMacSetting();
    QMacSetting(const QMacSetting &o);
    QMacSetting &operator=(const QMacSetting &o);

    int colorsCount(int plane) const;
    bool isUserColor(int plane, int i) const;
    int colorOrder(int plane, int i) const;
    int colorId(int plane, int i) const; // -1 for no entry
    QRgb colorRgb(int plane, int index) const; // 0 for an unknown index
    QString colorMsg(int plane, int i) const;
    quint32 colorAttributes(int plane, int i) const;
    QString colorBmpPntPal(int plane, int i) const;
    QString colorBmpPntDis(int plane, int i) const;
    int getPlaneColorDefault(int plane) const; // background palette index
    // Entry of a palette index, -1 when none.
    int entryOfColorId(int plane, int index) const;
    // 256-entry colour table of a plane (unused entries black, 255 white).
    QVector<QRgb> palettePlane(int plane) const;

    // Stitch plane (5).
    int codeIdAssoc(int plane, int i) const;         // stitch code of entry i, -1 none
    int getStitchColorFromStitchMgl(int stitch) const; // palette index of a stitch code, -1 none
    int widthStitchPointImage(int i) const;
    int heightStitchPointImage(int i) const;
    // Picture of a stitch colour (palette index); null when there is none.
    // Owned by the setting; valid until the machine is reloaded.
    const QPixmap *refStitchPointImage(int stitchColor) const;

    // Loader side.
    void clear();
    void setPlaneColors(int plane, const QVector<ColorEntry> &entries, int defaultIndex);
    const QVector<ColorEntry> &planeColors(int plane) const;

    // Settings limits (steps / clusters), read directly.
    int m_nSchemeMinItemLen = 1;
    int m_nSchemeMinDistance = 1;
    int m_nSkelHookOffset = 0;
    int m_nSkelMinItemLen = 1;
    int m_nSkelClearance = 1;
    int m_nSkelMinFreeAbove = 1;
    int m_nSkelLowestStart = 1;
    int m_nMinBorderSteps = 1;

private:
    const ColorEntry *entry(int plane, int i) const;

    QVector<ColorEntry> m_planes[ePlaneCount];
    int m_defaults[ePlaneCount] = {};
    mutable std::map<int, QPixmap> m_stitchImages; // node-based: handed-out pointers stay valid
};
