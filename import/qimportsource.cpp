#include "qimportsource.h"

#include "importlimits.h"
#include "qimportpalette.h"

#include "QLumbra.h"
#include "qorvandopicture.h"
#include "qorvandoregularfile.h"
#include "tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// What a BMP's own header says: its size, and how long the file must be to
// hold every row: the toolkit's reader takes a file cut short without a word
// and makes up the rows it lacks.
struct BmpHeader
{
    bool valid = false;
    qint64 width = 0;
    qint64 height = 0;
    qint64 offset = 0;      // where the rows start
    qint64 bits = 0;        // per pixel
    qint64 compression = 0;
    qint64 packed = 0;      // bytes of run-length rows (0: not given)

    // Bytes the file needs, 0 when the header does not tell. For a size the
    // import allows (no overflow).
    qint64 needed() const
    {
        if (compression == 0 || compression == 3 || compression == 6) // rows as they are, 4-byte aligned
            return offset + (width * bits + 31) / 32 * 4 * height;
        if (compression == 1 || compression == 2) // run-length
            return packed ? offset + packed : 0;
        return 0;
    }
};

BmpHeader bmpHeader(QFile &file)
{
    BmpHeader h;
    const QByteArray head = file.peek(38);
    if (head.size() < 26 || !head.startsWith("BM"))
        return h;
    const auto *b = reinterpret_cast<const uchar *>(head.constData());
    h.offset = qFromLittleEndian<quint32>(b + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(b + 14);
    if (infoSize == 12) {
        // The old OS/2 header: 16-bit sizes, never compressed.
        h.width = qFromLittleEndian<quint16>(b + 18);
        h.height = qFromLittleEndian<quint16>(b + 20);
        h.bits = qFromLittleEndian<quint16>(b + 24);
    } else if (infoSize >= 40 && head.size() >= 38) {
        h.width = qFromLittleEndian<qint32>(b + 18);
        h.height = qAbs(qint64(qFromLittleEndian<qint32>(b + 22))); // negative: top row first
        h.bits = qFromLittleEndian<quint16>(b + 28);
        h.compression = qFromLittleEndian<quint32>(b + 30);
        h.packed = qFromLittleEndian<quint32>(b + 34);
    }
    h.valid = h.width > 0 && h.height > 0 && h.bits > 0;
    return h;
}

} // namespace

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
        // file-act: a private temporary folder of our own for the conversion (mode 0700)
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
    // Never a FIFO or device: opening one could wait for ever.
    QFile file;
    QString system;
    switch (QOrvandoRegularFile::open(file, path, QOrvandoRegularFile::Ordinary, &system)) {
    case QOrvandoRegularFile::Opened:
        break;
    case QOrvandoRegularFile::Missing:
        m_error = tr("Impossibile leggere l'immagine %1:\n%2").arg(shownName, tr("il file non esiste"));
        return false;
    case QOrvandoRegularFile::NotOrdinary:
        m_error = tr("Impossibile leggere l'immagine %1:\n%2").arg(shownName, tr("non è un file ordinario"));
        return false;
    case QOrvandoRegularFile::Refused:
        m_error = tr("Impossibile leggere l'immagine %1:\n%2").arg(shownName, system);
        return false;
    }
    const BmpHeader bmp = bmpHeader(file);
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    // The toolkit's BMP reader gives no size for a header it finds too large.
    const QSize size = reader.size();
    const qint64 width = size.isValid() ? size.width() : bmp.width;
    const qint64 height = size.isValid() ? size.height() : bmp.height;
    if ((size.isValid() || bmp.valid) && !ImportLimits::sizeAllowed(width, height)) {
        m_error = tr("L'immagine %1 è troppo grande: %2 x %3").arg(shownName).arg(width).arg(height);
        return false;
    }
    if (bmp.valid && ImportLimits::sizeAllowed(bmp.width, bmp.height) && bmp.needed() > file.size()) {
        m_error = tr("Impossibile leggere l'immagine %1:\n%2")
                      .arg(shownName, tr("il file è incompleto: mancano righe dell'immagine"));
        return false;
    }
    // The toolkit refuses by its own limit with a text that does not say
    // why: every picture the import takes must pass it.
    static_assert(ImportLimits::maxCells * 4 <= QOrvandoPicture::processBytes,
                  "the toolkit's limit refuses pictures the import takes");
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
