#include "qmoduledocc.h"

#include "qorvdocfile.h"

#include <QFileInfo>
#include <QImageReader>
#include "qorvandofilewriter.h"

bool QModuleDocC::load(const QString &path)
{
    QFile file(path);
    if (!QOrvDocFile::openRegular(file))
        return false;
    QImageReader reader(&file);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    m_image = image;
    m_path = path;
    m_docInfo.setName(QFileInfo(path).fileName());
    return true;
}

bool QModuleDocC::save(const QString &path, QString *error) const
{
    const QString failed =
        QOrvandoFileWriter::write(path, [this](QIODevice &device) { return m_image.save(&device, "BMP"); });
    if (error)
        *error = failed;
    return failed.isEmpty();
}
