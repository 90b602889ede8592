#pragma once
// A scheme item of the machine's article catalogue (file names below the
// machine's resource folder).

#include "orvmacglobal.h"

#include <QRgb>
#include <QString>

class ORVMAC_EXPORT QMacArticleSchemeItem
{
public:
    int id = 0;
    QString icon;
    QString image;
    QString name;
    QRgb rgb = 0xff808080;
};
