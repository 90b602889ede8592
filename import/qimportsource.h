#pragma once
// A picture file read for the import, once: a BMP or JPEG through the
// toolkit's readers, a TPX, DIS or PAT drawing first converted into an 8-bit
// BMP by the image library, in a temporary folder of this object's own
// (removed with it). Which of the two a file is, its own extension says.
//
// The picture comes out as Format_Indexed8: an indexed source keeps its
// pixel indexes and its own colours; a true-colour source is brought onto
// the fixed import table (QImportPalette). A failure leaves a null picture
// and says why, in the program's language.

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <memory>

class QTemporaryDir;

class QImportSource
{
    Q_DECLARE_TR_FUNCTIONS(QImportSource)

public:
    enum eFileKind { eNotSupported = 0, ePicture = 1, eDrawing = 2 };

    QImportSource();
    ~QImportSource();

    // By the file's own extension, in any case: bmp and jpg (jpeg) are
    // pictures, tpx, dis and pat drawings.
    static eFileKind fileKind(const QString &path);

    bool load(const QString &path);
    const QImage &image() const { return m_image; }
    // The BMP a drawing was converted into (inside the private folder), empty
    // for a picture.
    QString convertedPath() const { return m_converted; }
    QString errorString() const { return m_error; }

    // The colours of an indexed picture as the engine takes them: 256 words
    // 0xAARRGGBB, missing entries black.
    static void colourWords(const QImage &picture, quint32 out[256]);
    // A one-plane engine document named "Import" holding the picture with its
    // own colours; -1 when the engine refuses it. The histogram block is
    // handed on as it is (may be null).
    static int makeEngineDocument(const QImage &picture, const quint32 *histogram, quint32 machineHash,
                                  quint32 configHash);

private:
    bool readPicture(const QString &path, const QString &shownName);

    QImage m_image;
    QString m_error;
    QString m_converted;
    std::unique_ptr<QTemporaryDir> m_folder;
};
