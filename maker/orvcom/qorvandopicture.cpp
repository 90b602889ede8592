/*
 * Reads a picture in steps that must keep their order: open the file, learn the size, refuse what
 * exceeds the byte limit, then decode.
 */
#include "qorvandopicture.h"

#include "qorvandoregularfile.h"

#include <QFile>
#include <QImageReader>

namespace {

void setProcessLimit()
{
    // The limit is counted in megabytes: 268435456 >> 20 gives 256.
    QImageReader::setAllocationLimit(int(QOrvandoPicture::processBytes >> 20));
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(setProcessLimit)

bool QOrvandoPicture::fits(const QSize &size, qint64 maxBytes)
{
    // Widened to qint64 before multiplying, so large sides cannot overflow int. 8192 x 4096 takes
    // exactly folderBytes and passes.
    return size.isValid() && !size.isEmpty() && qint64(size.width()) * size.height() * 4 <= maxBytes;
}

QImage QOrvandoPicture::image(const QString &path, qint64 maxBytes, const QSize &fitIn)
{
    QFile file;
    if (QOrvandoRegularFile::open(file, path) != QOrvandoRegularFile::Opened)
        return QImage();
    QImageReader reader(&file);
    // A size the reader cannot tell before decoding is no size to trust.
    const QSize size = reader.size();
    if (!fits(size, maxBytes))
        return QImage();
    if (fitIn.isValid() && (size.width() > fitIn.width() || size.height() > fitIn.height()))
        reader.setScaledSize(size.scaled(fitIn, Qt::KeepAspectRatio));
    return reader.read();
}

QPixmap QOrvandoPicture::pixmap(const QString &path)
{
    const QImage picture = image(path);
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}
