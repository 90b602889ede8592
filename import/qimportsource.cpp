#include "qimportsource.h"

#include "importlimits.h"
#include "qimportpalette.h"

#include "QLumbra.h"
#include "tools.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

QImportSource::QImportSource() = default;
QImportSource::~QImportSource() = default;

QImportSource::eFileKind QImportSource::fileKind(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("bmp") || suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return ePicture;
    if (suffix == QLatin1String("tpx") || suffix == QLatin1String("dis") || suffix == QLatin1String("pat"))
        return eDrawing;
    return eNotSupported;
}

bool QImportSource::load(const QString &path)
{
    m_image = QImage();
    m_error.clear();
    m_converted.clear();
    const QString shown = QDir::toNativeSeparators(path);
    switch (fileKind(path)) {
    case ePicture:
        return readPicture(path, shown);
    case eDrawing: {
        // Converted where nobody else writes: the shared project-archive
        // folder may hold a file of the same name.
        m_folder = std::make_unique<QTemporaryDir>();
        if (!m_folder->isValid()) {
            m_error = tr("Impossibile creare una cartella temporanea per convertire il disegno %1").arg(shown);
            return false;
        }
        m_converted = m_folder->filePath(QStringLiteral("drawing.bmp"));
        QLumbra lumbra;
        if (!lumbra.saveTpxBmp(path, m_converted)) {
            m_error = tr("Impossibile convertire il disegno %1:\n%2").arg(shown, lumbra.lastError());
            return false;
        }
        return readPicture(m_converted, shown);
    }
    case eNotSupported:
        break;
    }
    m_error = tr("Il file %1 non è un'immagine Bmp/Jpg né un disegno Dis/Tpx/Pat").arg(shown);
    return false;
}

bool QImportSource::readPicture(const QString &path, const QString &shownName)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.isValid() && !ImportLimits::sizeAllowed(size.width(), size.height())) {
        m_error = tr("L'immagine %1 è troppo grande: %2 x %3").arg(shownName).arg(size.width()).arg(size.height());
        return false;
    }
    QImage picture;
    if (!reader.read(&picture) || picture.isNull()) {
        m_error = tr("Impossibile leggere l'immagine %1:\n%2").arg(shownName, reader.errorString());
        return false;
    }
    if (!ImportLimits::sizeAllowed(picture.width(), picture.height())) {
        m_error = tr("L'immagine %1 è troppo grande: %2 x %3")
                      .arg(shownName)
                      .arg(picture.width())
                      .arg(picture.height());
        return false;
    }
    switch (picture.format()) {
    case QImage::Format_Indexed8:
        break;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        // Two colours of its own: kept, as any indexed picture's.
        picture = picture.convertToFormat(QImage::Format_Indexed8);
        break;
    default:
        picture = QImportPalette::toFixedTable(picture);
        break;
    }
    if (picture.isNull()) {
        m_error = tr("Memoria insufficiente per l'immagine %1").arg(shownName);
        return false;
    }
    if (picture.colorCount() < 256) {
        QVector<QRgb> table = picture.colorTable();
        table.resize(256, qRgb(0, 0, 0));
        picture.setColorTable(table);
    }
    m_image = picture;
    return true;
}

void QImportSource::colourWords(const QImage &picture, quint32 out[256])
{
    const QVector<QRgb> table = picture.colorTable();
    for (int i = 0; i < 256; ++i)
        out[i] = i < table.size() ? (table[i] | 0xff000000u) : 0xff000000u;
}

int QImportSource::makeEngineDocument(const QImage &picture, const quint32 *histogram, quint32 machineHash,
                                      quint32 configHash)
{
    if (picture.isNull() || picture.format() != QImage::Format_Indexed8)
        return -1;
    quint32 colours[256];
    colourWords(picture, colours);
    // The image's rows are padded to 4 bytes, top row first, as the engine takes them.
    HBITMAP plane = ToolsCreateDib256(picture.width(), picture.height(), colours, picture.constBits(), false);
    if (!plane)
        return -1;
    static const ushort name[6] = {'I', 'm', 'p', 'o', 'r', 't'};
    const int doc = ToolsAllocNewDocument(picture.width(), picture.height(), 1, &plane, name, 6, histogram,
                                          machineHash, configHash);
    // The engine keeps a copy of its own.
    DeleteObject(plane);
    return doc > 0 ? doc : -1;
}
