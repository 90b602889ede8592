#pragma once
// One machine command: a command point, a feeder command, a step command or a
// sock command. Callers read and write the plain int members directly, so
// they are public; positions are (needle, line), 0-based from the right edge
// and from the bottom of the elaborated drawing.

#include "orvdocglobal.h"

#include <QMap>
#include <QPair>

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QCommandDevice
{
public:
    // Option ids kept per command (getOption / setOption).
    enum enCommandDevOptId {
        OptQuotaAdd = 2,         // amount added to a stitch-motor quota
        OptMotMglStep = 3,       // step of the stitch-motor strip a point refers to
        OptGf = 20,              // yarn guide shown in the feeder tooltip
        OptImported = 101        // 1 = brought in by a manual-commands import
    };
    // Quota kinds of a stitch-motor point (quotaKind).
    enum enQuotaKind {
        QuotaNone = 0,
        QuotaRelSbi = 1,
        QuotaRelGuiMov = 2,
        QuotaAbsCarMglUnc = 3,
        QuotaAbsCarUnc = 4,
        QuotaAbsScaUnc = 5
    };
    // Command kinds (cmdKind).
    enum enCmdKind { KindPoint = 1, KindStrip = 2, KindStep = 3, KindSock = 4, KindFeeder = 6 };

    QCommandDevice() = default;
    QCommandDevice(const QCommandDevice &) = default;
    QCommandDevice &operator=(const QCommandDevice &) = default;

    bool operator==(const QCommandDevice &o) const;
    bool operator!=(const QCommandDevice &o) const { return !(*this == o); }

    // Identity and marks
    int cmdKind = 0;      // enCmdKind
    int type = 0;         // point type, feeder type, step kind or sock id
    int userFlag = 0;     // origin: 0 elaboration, 1 user outside free mode, 2 free mode
    int change = 0;       // free-mode mark: 1 inserted, 2 moved, 3 modified
    int pointKind = 0;    // 1 clamp, 2 yarn guide or cam, 3 stitch motor
    int deviceType = 0;   // device type of a step command
    int deviceNumber = 0; // device identity: deviceNumber, kind, mode and variant
    int kind = 0;
    int mode = 0;         // also the value mode (1..3 picks value1..value3) and quota mode
    int variant = 0;

    // Values
    int feed = 0;         // feed of a yarn-guide point, from 1
    int number = 0;       // guide, clamp, cam function or feeder number
    int value = 0;
    int value0 = 0;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    int valueSelector = 0; // step commands: 1 first value, 2 second value
    int secondValue = 0;
    int side = 0;          // clamp 1 open/0 close; motor 1 entry/0 exit; sock 1 on/0 off
    int guideKind = 0;
    int quotaKind = 0;     // enQuotaKind

    // Position, kept equal to the key it is stored under by QCommand
    int line = 0;
    int needle = 0;
    // Origin of a point (moved with it); -1 = none
    int originLine = -1;
    int originNeedle = -1;
    // Recorded positions (-1 unset)
    int refLine = -1;
    int refNeedle = -1;
    int refLine2 = -1;
    int refNeedle2 = -1;
    int numberCopy = 0;
    int valueCopy = 0;
    // Links
    int linkLine = -1;
    int linkNeedle = -1;
    int linkedGuide = 0;
    int linkA = 0;
    int linkB = 0;
    int nextLine = -1;
    int nextNeedle = -1;
    int formerLine = -1;
    int formerNeedle = -1;
    int masterNumber = 0;
    int masterLine = -1;
    int masterNeedle = -1;
    int slaveMasterLine = -1;
    int slaveMasterNeedle = -1;
    int guide = 0;         // with guideFeed: the yarn-guide set-up key of the point's feeder exit
    int guideFeed = 0;
    int clampSpare = 0;
    int guideSpare = 0;
    // Second and further positions and the manual-slave copy of the second
    bool hasPos2 = false;
    int line2 = -1;
    int needle2 = -1;
    bool hasPos3 = false;
    int line3 = -1;
    int needle3 = -1;
    bool hasSlavePos2 = false;
    int slaveLine2 = -1;
    int slaveNeedle2 = -1;

    bool hasOrigin() const { return originLine >= 0 && originNeedle >= 0; }

    int getOption(int id) const { return m_options.value(id, 0); }
    bool hasOption(int id) const { return m_options.contains(id); }
    void setOption(int id, int value) { m_options.insert(id, value); }
    void removeOption(int id) { m_options.remove(id); }
    const QMap<int, int> &options() const { return m_options; }

    bool isQuotaRelSbi() const { return quotaKind == QuotaRelSbi; }
    bool isQuotaRelGuiMov() const { return quotaKind == QuotaRelGuiMov; }
    bool isQuotaAbsCarMglUnc() const { return quotaKind == QuotaAbsCarMglUnc; }
    bool isQuotaAbsCarUnc() const { return quotaKind == QuotaAbsCarUnc; }
    bool isQuotaAbsScaUnc() const { return quotaKind == QuotaAbsScaUnc; }

    // Sub-points of a yarn-guide point, each (needle, line), -1 when unset.
    bool hasPointPinzaAp() const { return has(PzAp); }
    int getAgoPzAp() const { return m_sub[PzAp].needle; }
    int getLinePzAp() const { return m_sub[PzAp].line; }
    void setPointPzAp(int needle, int line) { set(PzAp, needle, line); }
    void clearPointPzAp() { set(PzAp, -1, -1); }

    bool hasPointPinzaCh() const { return has(PzCh); }
    int getAgoPzCh() const { return m_sub[PzCh].needle; }
    int getLinePzCh() const { return m_sub[PzCh].line; }
    void setPointPzCh(int needle, int line) { set(PzCh, needle, line); }
    void clearPointPzCh() { set(PzCh, -1, -1); }

    bool hasPointAliExi() const { return has(AliExi); }
    int getAgoAliExi() const { return m_sub[AliExi].needle; }
    int getLineAliExi() const { return m_sub[AliExi].line; }
    // (line, needle) of the exit feeder
    QPair<int, int> getPointAliExi() const { return qMakePair(m_sub[AliExi].line, m_sub[AliExi].needle); }
    void setPointAliExi(int needle, int line) { set(AliExi, needle, line); }
    void clearPointAliExi() { set(AliExi, -1, -1); }

    bool hasPointMotEnt() const { return has(MotEnt); }
    int getAgoMotEnt() const { return m_sub[MotEnt].needle; }
    int getLineMotEnt() const { return m_sub[MotEnt].line; }
    void setPointMotEnt(int needle, int line) { set(MotEnt, needle, line); }
    void clearPointMotEnt() { set(MotEnt, -1, -1); }

    bool hasPointMotExi() const { return has(MotExi); }
    int getAgoMotExi() const { return m_sub[MotExi].needle; }
    int getLineMotExi() const { return m_sub[MotExi].line; }
    void setPointMotExi(int needle, int line) { set(MotExi, needle, line); }
    void clearPointMotExi() { set(MotExi, -1, -1); }

    bool hasManualSlavePinAp() const { return has(SlPinAp); }
    int getManualSlaveAgoPinAp() const { return m_sub[SlPinAp].needle; }
    int getManualSlaveLinePinAp() const { return m_sub[SlPinAp].line; }
    void setManualSlavePointPinAp(int needle, int line) { set(SlPinAp, needle, line); }
    void clearManualSlavePointPinAp() { set(SlPinAp, -1, -1); }

    bool hasManualSlavePinCh() const { return has(SlPinCh); }
    int getManualSlaveAgoPinCh() const { return m_sub[SlPinCh].needle; }
    int getManualSlaveLinePinCh() const { return m_sub[SlPinCh].line; }
    void setManualSlavePointPinCh(int needle, int line) { set(SlPinCh, needle, line); }
    void clearManualSlavePointPinCh() { set(SlPinCh, -1, -1); }

    bool hasManualSlaveAliEx() const { return has(SlAliEx); }
    int getManualSlaveAgoAliEx() const { return m_sub[SlAliEx].needle; }
    int getManualSlaveLineAliEx() const { return m_sub[SlAliEx].line; }
    void setManualSlavePointAliEx(int needle, int line) { set(SlAliEx, needle, line); }
    void clearManualSlavePointAliEx() { set(SlAliEx, -1, -1); }

    void write(QOrvDocWriter &w) const;
    // The bytes write() takes for a command without options.
    static qsizetype writtenSizeWithoutOptions();
    bool read(QOrvDocReader &r);

private:
    enum Sub { PzAp, PzCh, AliExi, MotEnt, MotExi, SlPinAp, SlPinCh, SlAliEx, SubCount };
    struct Place
    {
        int needle = -1;
        int line = -1;
        bool operator==(const Place &o) const { return needle == o.needle && line == o.line; }
    };
    bool has(Sub s) const { return m_sub[s].needle >= 0 && m_sub[s].line >= 0; }
    void set(Sub s, int needle, int line) { m_sub[s].needle = needle; m_sub[s].line = line; }

    Place m_sub[SubCount];
    QMap<int, int> m_options;
};
