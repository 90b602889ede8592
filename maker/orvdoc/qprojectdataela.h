#pragma once
// What the last elaboration left in a project: the elaborated size, the
// plane information, the elaboration stamp, the device-drawing names, the
// commands it could not carry over and what to recover.
#include "orvdocglobal.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QProjectDataEla
{
public:
    // Recovery words (recoverFlags).
    enum Recover {
        RecoverCmdNewProject = 0x1,
        RecoverCmdStepLost = 0x2,
        RecoverCmdStripLost = 0x4,
        RecoverCmdStepToDefault = 0x8,
        RecoverCmdStripToDefault = 0x10
    };

    bool operator==(const QProjectDataEla &o) const;
    bool operator!=(const QProjectDataEla &o) const { return !(*this == o); }

    void clear() { *this = QProjectDataEla(); }

    // Elaborated size; 0 lines = not elaborated (the project then derives it).
    int elaLines = 0;
    int elaLineIniDis = 0;
    int elaLineIniSca = 0;
    QVector<unsigned int> planeInfo;
    int elaStamp = 0;          // raised by each article-build save with confirmed commands
    uint recoverFlags = 0;
    QVector<int> lostCommands; // device numbers of commands lost by the elaboration
    QVector<uchar> stitchData; // per-cell stitch bytes for the stitch dialog
    QStringList disDevNames;   // device drawings made for the project
    int disDevStored = 0;      // device drawings stored for codification

    bool hasElaboraRecoverCmdNewProject() const { return recoverFlags & RecoverCmdNewProject; }
    bool hasElaboraRecoverCmdStepLost() const { return recoverFlags & RecoverCmdStepLost; }
    bool hasElaboraRecoverCmdStripLost() const { return recoverFlags & RecoverCmdStripLost; }
    bool hasElaboraRecoverCmdStepToDefault() const { return recoverFlags & RecoverCmdStepToDefault; }
    bool hasElaboraRecoverCmdStripToDefault() const { return recoverFlags & RecoverCmdStripToDefault; }

    // Marks the device drawings as stored for the coming codification.
    void storeDisDev() { ++disDevStored; }
    // Device drawings are named after the project: every name takes the new
    // project name (extension dropped) in place of its base name.
    void replaceDisDevName(const QString &name);

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);
};
