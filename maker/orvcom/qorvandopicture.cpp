#include "qorvandopicture.h"

#include "qorvandoregularfile.h"

#include <QFile>
#include <QImageReader>

QImage QOrvandoPicture::image(const QString &path)
{
    QFile file;
    if (QOrvandoRegularFile::open(file, path) != QOrvandoRegularFile::Opened)
        return QImage();
    QImageReader reader(&file);
    return reader.read();
}

QPixmap QOrvandoPicture::pixmap(const QString &path)
{
    const QImage picture = image(path);
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}
