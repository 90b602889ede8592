#pragma once
// The machine's SCS description: icon and picture (file names below the
// machine's resource folder) and the zone colours (at least two).

#include "orvmacglobal.h"

#include <QRgb>
#include <QString>
#include <QVector>

class ORVMAC_EXPORT QMacScs
{
public:
    QString icon;
    QString image;
    QVector<QRgb> colors;
};
