#pragma once
// A picture read from a folder (the machine's configuration pictures, colour
// cells and column icons): read only when the file is an ordinary one,
// checked on the file opened. Anything else (missing, a FIFO, a device, not
// a picture) gives a null picture, which the callers show as a missing one.

#include "orvcomglobal.h"

#include <QImage>
#include <QPixmap>
#include <QString>

class ORVCOM_EXPORT QOrvandoPicture
{
public:
    static QImage image(const QString &path);
    // Needs the application's windowing (a QGuiApplication).
    static QPixmap pixmap(const QString &path);
};
