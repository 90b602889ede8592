#pragma once
// A picture read from a folder (the machine's configuration pictures, colour
// cells and column icons; the patterns and pictures the browsers show): read
// only when the file is an ordinary one, checked on the file opened, and
// decoded only when it takes no more memory than its reader allows.
// Anything else (missing, a FIFO, a device, not a picture, too large) gives
// a null picture, which the callers show as a missing one.
//
// The toolkit's own decoding limit is one for the whole process: it is set
// to processBytes as this library loads, before any picture is read, in the
// program and in every test alike, and nothing changes it afterwards. It is
// the most any reader takes (the picture import's largest picture); a reader
// that takes less checks the size itself, here.

#include "orvcomglobal.h"

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

class ORVCOM_EXPORT QOrvandoPicture
{
public:
    // Bytes a decoded picture takes as the toolkit counts them: 4 a pixel,
    // whatever the format.
    static constexpr qint64 processBytes = qint64(256) << 20;
    // A picture of a machine folder.
    static constexpr qint64 folderBytes = qint64(128) << 20;

    // Whether a picture of that size (invalid: not known) takes at most
    // maxBytes decoded.
    static bool fits(const QSize &size, qint64 maxBytes);

    // fitIn, when valid: a larger picture is read scaled down to fit in it,
    // keeping its proportions (a thumbnail); maxBytes still counts its
    // whole size.
    static QImage image(const QString &path, qint64 maxBytes = folderBytes, const QSize &fitIn = QSize());
    // Needs the application's windowing (a QGuiApplication).
    static QPixmap pixmap(const QString &path);
};
