#pragma once
// A skeleton item of the machine's article catalogue (file names below the
// machine's resource folder), with its two colours.

#include "orvmacglobal.h"

#include <QRgb>
#include <QString>

class ORVMAC_EXPORT QMacArticleItem
{
public:
    int id = 0;
    QString icon;
    QString image;
    QString name;
    QRgb rgb1 = 0xff808080;
    QRgb rgb2 = 0xffc0c0c0;
};
