#include "qmoduledocc.h"

#include "qorvdocfile.h"

#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

bool QModuleDocC::load(const QString &path)
{
    QFile file(path);
    if (!QOrvDocFile::openRegular(file))
        return false;
    QImageReader reader(&file);
    reader.setAllocationLimit(256);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    m_image = image;
    m_path = path;
    m_docInfo.setName(QFileInfo(path).fileName());
    return true;
}

bool QModuleDocC::save(const QString &path) const
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !m_image.save(&f, "BMP"))
        return false;
    return f.commit();
}
