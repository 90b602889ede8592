#pragma once
// Reading and writing our three document files: the project (".orv"), the
// free-command file (".ofm") and the concatenation (".ocn"). The layout is
// described at the top of qorvdocfile.cpp.
//
// Writing is atomic (QOrvandoFileWriter): a failed or interrupted save leaves
// the previous file as it was. Every error text is in the program's language
// and says why (for a damaged record: the block, the byte and the cause). Reading checks the whole file before anything is
// handed back, into a fresh object: the caller's document changes only on
// success.
#include "orvdocglobal.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>

#include "qdocheader.h"
#include "qorvandofilewriter.h"

class QFreeModeDoc;
class QProjectDoc;
class QProjectLinkDoc;

class ORVDOC_EXPORT QOrvDocFile
{
    Q_DECLARE_TR_FUNCTIONS(QOrvDocFile)
public:
    enum Kind { KindProject, KindFreeMode, KindLink };
    // The format this build writes. A file of a newer minor version opens
    // (its unknown blocks are kept); a newer major version is refused.
    enum { FormatMajor = 3, FormatMinor = 0 };

    // The four bytes a file starts with: FNV-1a (32 bit) of the machine
    // name's UTF-8, little-endian. The archive browser compares it.
    static quint32 machineTag(const QString &machineName);
    // The tag of a file; false when it cannot be read or is too short.
    static bool readMachineTag(const QString &path, quint32 &tag);

    // opened: the link the project was opened through, written through
    // while it still leads to that file (see QOrvandoFileWriter). in: the
    // folder of the file written, opened before (the project's lock); not
    // open: opened by the writer.
    static bool saveProject(const QString &path, const QProjectDoc &doc, bool compress, QString *error = nullptr,
                            const QOrvandoFileWriter::OpenedLink &opened = QOrvandoFileWriter::OpenedLink(),
                            const QOrvandoFileWriter::Folder &in = QOrvandoFileWriter::Folder());
    // expectMachine empty: any machine; else the file must be made for it.
    static bool loadProject(const QString &path, QProjectDoc &doc, const QString &expectMachine = QString(),
                            QString *error = nullptr);
    static bool parseProject(const QByteArray &file, QProjectDoc &doc, const QString &expectMachine = QString(),
                             QString *error = nullptr);
    // Only the header (names, sizes, preview): reads the start of the file.
    static bool loadProjectHeader(const QString &path, QDocHeader &header, QString *error = nullptr);
    // The header's names and numbers and its thumbnail (QDocHeader::thumbnail),
    // its preview left out where the file lets it: a file of format 3 on is
    // read only up to its thumbnail; an older one has its whole header read
    // and the thumbnail is scaled from its preview.
    static bool loadProjectThumbnail(const QString &path, QDocHeader &header, QString *error = nullptr);
    // The same on the first bytes of a file (at least the frame's first 16):
    // true when they hold the fields and a checked thumbnail; false, with
    // *need the bytes wanted when more would do (0 when they never will:
    // an older format or a damaged file, left to the general reader).
    static bool parseProjectThumbnail(const QByteArray &head, QDocHeader &header, qsizetype *need);

    static bool saveFreeMode(const QString &path, const QFreeModeDoc &doc, bool compress, QString *error = nullptr);
    static bool loadFreeMode(const QString &path, QFreeModeDoc &doc, const QString &expectMachine = QString(),
                             QString *error = nullptr);
    static bool parseFreeMode(const QByteArray &file, QFreeModeDoc &doc, const QString &expectMachine = QString(),
                              QString *error = nullptr);

    static bool saveLink(const QString &path, const QProjectLinkDoc &doc, QString *error = nullptr);
    static bool loadLink(const QString &path, QProjectLinkDoc &doc, QString *error = nullptr);
    static bool parseLink(const QByteArray &file, QProjectLinkDoc &doc, QString *error = nullptr);

    // The bytes of a whole file around a body record (for writers and tests).
    static QByteArray encode(Kind kind, const QDocHeader &header, const QByteArray &body, bool compress);

    // CRC-32 (IEEE 802.3) as the files use it.
    static quint32 crc32(const char *data, qsizetype size);
    // Opens a regular file to read; never a pipe or device, whose open or
    // read could wait for ever and which has no size.
    static bool openRegular(QFile &file);
    // Largest file read, and largest body once unpacked.
    static qint64 maxFileBytes() { return qint64(1) << 30; }
};
