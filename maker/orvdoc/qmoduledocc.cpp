/*
 * Loads a picture file into the module and saves it as BMP. The members change only after the file
 * has been opened, its size checked and its pixels decoded, so a failed load keeps the old
 * picture, path and name.
 */
#include "qmoduledocc.h"

#include "qorvdocfile.h"
#include "qorvandopicture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include "qorvandofilewriter.h"

bool QModuleDocC::load(const QString &path, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QFile file(path);
    if (!QOrvDocFile::openRegular(file))
        return fail(QCoreApplication::translate("QModuleDocC", "non è un file che si possa leggere"));
    QImageReader reader(&file);
    // The reader would refuse it as well, without saying why.
    const QSize size = reader.size();
    // Checked before read(), which decodes the pixels. An invalid size means the reader could not
    // tell it beforehand, and read() then decides.
    if (size.isValid() && !QOrvandoPicture::fits(size, QOrvandoPicture::processBytes))
        return fail(QCoreApplication::translate("QModuleDocC", "l'immagine è troppo grande: %1 x %2")
                        .arg(size.width())
                        .arg(size.height()));
    const QImage image = reader.read();
    if (image.isNull())
        return fail(QCoreApplication::translate("QModuleDocC", "non è un'immagine"));
    m_image = image;
    m_path = path;
    m_docInfo.setName(QFileInfo(path).fileName());
    if (error)
        error->clear();
    return true;
}

bool QModuleDocC::save(const QString &path, QString *error) const
{
    // The writer returns an error text, empty on success; m_path stays as it was.
    const QString failed =
        QOrvandoFileWriter::write(path, [this](QIODevice &device) { return m_image.save(&device, "BMP"); });
    if (error)
        *error = failed;
    return failed.isEmpty();
}
