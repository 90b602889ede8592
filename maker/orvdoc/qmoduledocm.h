#pragma once
// A stitch module document: a grid of stitch codes, width x height cells,
// row 0 at the top, kept in the project's archive folder (".mmg").
//
// File: "ORVMMG" magic, u16 major and minor version, then blocks in any
// order: "MSIZ" (u32 width, u32 height), "MCEL" (width*height code bytes,
// row by row), "MDSC" (description). Blocks of a newer version are kept and
// written back; a known block must be read to its last byte.
//
// data() holds the file's bytes as they travel through archives: a module
// whose bytes are not of this format is carried unchanged, but has no grid
// (isValid() false, sizes 0).
#include "orvdocglobal.h"

#include <QByteArray>
#include <QString>

#include "qdocinfo.h"
#include "qorvdocblock.h"

class QOrvDocReader;

class ORVDOC_EXPORT QModuleDocM
{
public:
    QModuleDocM() = default;
    // A grid of width x height cells of code 0.
    QModuleDocM(int width, int height);

    bool operator==(const QModuleDocM &o) const { return m_data == o.m_data && m_docInfo == o.m_docInfo; }
    bool operator!=(const QModuleDocM &o) const { return !(*this == o); }

    QDocInfo *refDocInfo() { return &m_docInfo; }
    const QDocInfo *refDocInfo() const { return &m_docInfo; }
    QString getPathFileName() const { return m_path; }
    void setPathFileName(const QString &path) { m_path = path; }

    // The file's bytes; setting them parses the grid when they hold one.
    const QByteArray &data() const { return m_data; }
    void setData(const QByteArray &data);
    // Reads the module file at path (an ordinary file of at most maxBytes)
    // and names the module after it; false, the module unchanged and *error
    // saying why, when the file cannot be read. A file read whole but not
    // of this format gives true and an invalid module (parseError).
    bool load(const QString &path, QString *error = nullptr);
    // The same for a module carried inside a document file that `file`
    // reads: the module's newer blocks count with that file's, one tally
    // (QOrvDocReader::nested). Past the file's limit `file` fails: false.
    bool setData(const QByteArray &data, QOrvDocReader &file);

    bool isValid() const { return m_valid; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    // Code of a cell; 0 outside the grid.
    quint8 cell(int x, int y) const;
    void setCell(int x, int y, quint8 code);
    // New size: the cells kept where both grids overlap, new cells code 0.
    void setSize(int width, int height);
    QString description() const { return m_description; }
    void setDescription(const QString &text);
    // Why the last setData found no grid (empty when it found one).
    QString parseError() const { return m_error; }

    // Largest module file accepted.
    static qint64 maxBytes() { return qint64(64) * 1024 * 1024; }
    // Largest side of a grid.
    static int maxSide() { return 4096; }
    static int formatMajor() { return 1; }
    static int formatMinor() { return 0; }

private:
    void encode();
    void dropGrid();
    // file: the reader of the document file the module is carried in, or
    // none; *cause: why the module's own reader failed.
    bool decode(const QByteArray &bytes, QOrvDocReader *file, int *cause);

    QDocInfo m_docInfo;
    QString m_path;
    QByteArray m_data;
    bool m_valid = false;
    int m_width = 0;
    int m_height = 0;
    QByteArray m_cells;
    QString m_description;
    QOrvDocBlockList m_unknown;
    QString m_error;
};
