#pragma once
// A cylinder module document: a picture of palette indexes kept as a file in
// the project's archive folder ("Moduli (*.bmp)").
#include "orvdocglobal.h"

#include <QImage>
#include <QString>

#include "qdocinfo.h"

class ORVDOC_EXPORT QModuleDocC
{
public:
    QModuleDocC() = default;

    QDocInfo *refDocInfo() { return &m_docInfo; }
    QString getPathFileName() const { return m_path; }
    void setPathFileName(const QString &path) { m_path = path; }
    const QImage &image() const { return m_image; }
    void setImage(const QImage &image) { m_image = image; }
    int getWidth() const { return m_image.width(); }
    int getHeight() const { return m_image.height(); }

    // Reads the picture; false (module unchanged, *error saying why) when it
    // cannot be read.
    bool load(const QString &path, QString *error = nullptr);
    bool save(const QString &path, QString *error = nullptr) const;

private:
    QDocInfo m_docInfo;
    QString m_path;
    QImage m_image;
};
