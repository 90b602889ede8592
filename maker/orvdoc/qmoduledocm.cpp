/*
 * Keeps a stitch grid and its encoded file bytes in step. Equality and data() go by the bytes in
 * m_data, so edits to a valid grid encode them again, while setData and load decode the grid out
 * of them. decode works on locals and assigns the grid only when everything fits; on failure its
 * callers use dropGrid, which leaves the bytes and the error text alone. Unknown blocks pass
 * through m_unknown from decode to encode.
 */
#include "qmoduledocm.h"

#include "orvdoctags.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"
#include "qorvandoregularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {
const char kMagic[6] = {'O', 'R', 'V', 'M', 'M', 'G'};
enum : quint32 {
    TagSize = orvDocTag("MSIZ"),
    TagCells = orvDocTag("MCEL"),
    TagDescription = orvDocTag("MDSC"),
};
} // namespace

QModuleDocM::QModuleDocM(int width, int height)
{
    m_valid = true;
    setSize(width, height);
}

void QModuleDocM::setData(const QByteArray &data)
{
    int cause = QOrvDocReader::CauseNone;
    m_data = data;
    if (!decode(data, nullptr, &cause))
        dropGrid();
}

bool QModuleDocM::load(const QString &path, QString *error)
{
    const auto fail = [error](const char *why) {
        if (error)
            *error = QCoreApplication::translate("QModuleDocM", why);
        return false;
    };
    QFile f;
    if (QOrvandoRegularFile::open(f, path) != QOrvandoRegularFile::Opened)
        return fail(QT_TRANSLATE_NOOP("QModuleDocM", "non è un file che si possa leggere"));
    if (f.size() > maxBytes())
        return fail(QT_TRANSLATE_NOOP("QModuleDocM", "il file è troppo grande"));
    const QByteArray bytes = f.readAll();
    // readAll gives what it got before an error, so only the length shows a short read.
    if (bytes.size() != f.size())
        return fail(QT_TRANSLATE_NOOP("QModuleDocM", "lettura incompleta del file"));
    setData(bytes);
    m_path = path;
    m_docInfo.setName(QFileInfo(path).fileName());
    if (error)
        error->clear();
    return true;
}

bool QModuleDocM::setData(const QByteArray &data, QOrvDocReader &file)
{
    int cause = QOrvDocReader::CauseNone;
    m_data = data;
    if (!decode(data, &file, &cause))
        dropGrid();
    // Only this cause fails the outer file. Any other damage gives true and a module without a
    // grid, its bytes still carried.
    if (cause == QOrvDocReader::CauseUnknownLimit) {
        file.fail(QOrvDocReader::CauseUnknownLimit);
        return false;
    }
    return true;
}

void QModuleDocM::dropGrid()
{
    m_valid = false;
    m_width = m_height = 0;
    m_cells.clear();
    m_description.clear();
    m_unknown.clear();
}

quint8 QModuleDocM::cell(int x, int y) const
{
    if (!m_valid || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    // Row by row: in a grid 5 wide, cell (2, 3) is byte 3 * 5 + 2 = 17.
    return quint8(m_cells.at(qsizetype(y) * m_width + x));
}

void QModuleDocM::setCell(int x, int y, quint8 code)
{
    if (!m_valid || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_cells[qsizetype(y) * m_width + x] = char(code);
    encode();
}

void QModuleDocM::setSize(int width, int height)
{
    // Sizes are clamped, not refused: 0 becomes 1 and 5000 becomes 4096.
    width = qBound(1, width, maxSide());
    height = qBound(1, height, maxSide());
    QByteArray cells(qsizetype(width) * height, '\0');
    // The row length changes, so cells are copied singly: from width 4 to 6, cell (1, 2) goes from
    // byte 9 to 13. m_width must keep the old value until this is done.
    if (m_valid)
        for (int y = 0; y < qMin(height, m_height); ++y)
            for (int x = 0; x < qMin(width, m_width); ++x)
                cells[qsizetype(y) * width + x] = m_cells.at(qsizetype(y) * m_width + x);
    m_valid = true;
    m_width = width;
    m_height = height;
    m_cells = cells;
    encode();
}

void QModuleDocM::setDescription(const QString &text)
{
    m_description = text;
    // Without a grid, encoding would replace the carried bytes by an empty module.
    if (m_valid)
        encode();
}

void QModuleDocM::encode()
{
    QOrvDocWriter w;
    w.raw(kMagic, sizeof kMagic);
    w.u16(quint16(formatMajor()));
    w.u16(quint16(formatMinor()));
    w.writeBlock(TagSize, [this](QOrvDocWriter &b) {
        b.u32(quint32(m_width));
        b.u32(quint32(m_height));
    });
    w.writeBlock(TagCells, [this](QOrvDocWriter &b) { b.bytes(m_cells); });
    if (!m_description.isEmpty())
        w.writeBlock(TagDescription, [this](QOrvDocWriter &b) { b.string(m_description); });
    w.blocks(m_unknown);
    m_data = w.data();
    m_error.clear();
}

bool QModuleDocM::decode(const QByteArray &bytes, QOrvDocReader *file, int *cause)
{
    // The shortest header is 10 bytes: 6 of magic and two u16 versions.
    if (bytes.size() < qsizetype(sizeof kMagic) + 4 || !bytes.startsWith(QByteArray(kMagic, sizeof kMagic))) {
        m_error = QCoreApplication::translate("QModuleDocM", "non è un modulo di maglia");
        return false;
    }
    QOrvDocReader r = file ? file->nested(bytes) : QOrvDocReader(bytes);
    r.raw(sizeof kMagic);
    const int major = r.u16();
    // The minor version is skipped, so a file with a newer one is still read.
    r.u16();
    if (major != formatMajor()) {
        m_error = QCoreApplication::translate("QModuleDocM", "versione del modulo non supportata (%1)").arg(major);
        return false;
    }
    int width = 0, height = 0;
    QByteArray cells;
    QString description;
    QOrvDocBlockList unknown;
    const bool read = r.readBlocks(
        {{TagSize,
          [&](QOrvDocReader &b) {
              width = b.intIn(1, maxSide());
              height = b.intIn(1, maxSide());
          }},
         {TagCells, [&](QOrvDocReader &b) { cells = b.bytes(quint32(maxSide()) * quint32(maxSide())); }},
         {TagDescription, [&](QOrvDocReader &b) { description = b.string(4096); }}},
        &unknown);
    if (!read || !r.finish()) {
        *cause = r.failure().cause;
        m_error = QCoreApplication::translate("QModuleDocM", "modulo danneggiato: %1").arg(r.failureText());
        return false;
    }
    // Checked after all blocks, as they come in any order. A missing size block leaves 0 here; a 3
    // x 2 grid needs exactly 6 cell bytes.
    if (width <= 0 || height <= 0 || cells.size() != qsizetype(width) * height) {
        m_error = QCoreApplication::translate("QModuleDocM", "modulo danneggiato: le celle non corrispondono alle dimensioni");
        return false;
    }
    m_valid = true;
    m_width = width;
    m_height = height;
    m_cells = cells;
    m_description = description;
    m_unknown = unknown;
    m_error.clear();
    return true;
}
