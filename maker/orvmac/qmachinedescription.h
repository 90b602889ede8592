#pragma once
// Reader of the machine description files (format documented in
// qmachinedescription.cpp). Internal to OrvMac; QOrvandoMachine is the
// public face.

#include "qmachinecfg.h"
#include "qmaccommand.h"
#include "qmacparameter.h"
#include "qmacrulespeed.h"
#include "qmacsetting.h"
#include "qmacstitches.h"
#include "qmacyarns.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

struct QMachineDescriptionData
{
    QString name;
    int flags = 0;
    int feedsPerStep = 0;
    int diameterThreshold = 0;
    QMacSetting setting;
    QMacParameter parameter;
    QMacCommand command;
    QMacYarns yarns;
    QMacStitches stitches;
    QMacRuleSpeed speed;
};

class QMachineDescription
{
    Q_DECLARE_TR_FUNCTIONS(QMachineDescription)

public:
    static const int formatVersion = 1;

    // machineFolder resolves the relative file names of the list; false with
    // a reason when the file is missing, unreadable or broken.
    static bool readConfigurations(const QString &path, const QString &machineFolder, QString *machineName,
                                   QList<QMachineCfg> *out, QString *error);
    static bool readMachine(const QString &path, QMachineDescriptionData *out, QString *error);
    // A relative file name that stays inside its folder: components that
    // are safe names, joined by "/".
    static bool isSafeRelativePath(const QString &rel);
};
