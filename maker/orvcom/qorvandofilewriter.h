#pragma once
// The one way our files are written: atomically, through QSaveFile, so a
// failed or interrupted write leaves the previous file as it was. Each call
// returns the reason of a failure in the program's language (empty on
// success) for the caller to show.
#include "orvcomglobal.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QString>
#include <functional>

class QIODevice;

class ORVCOM_EXPORT QOrvandoFileWriter
{
    Q_DECLARE_TR_FUNCTIONS(QOrvandoFileWriter)
public:
    static QString write(const QString &path, const QByteArray &bytes);
    // fill writes the content and returns false when it could not; the
    // file then stays as it was. Permissions other than none are set on
    // the new file before its content is written.
    static QString write(const QString &path, const std::function<bool(QIODevice &)> &fill,
                         QFileDevice::Permissions permissions = {});
    // The rest of source, streamed into path; the same rules as write().
    static QString copy(QIODevice &source, const QString &path);
};
