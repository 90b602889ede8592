#pragma once
// Why reading, writing or converting a TPX drawing failed, and where: the
// plane, the row and the byte position in the file where the fault was
// found, each only when it applies.

#include "QLumbraGlobal.h"

#include <QString>

namespace Lumbra {

class QLUMBRA_EXPORT TpxError
{
public:
    enum Cause {
        NoError,
        // The files.
        NotAFile,         // a folder, a pipe or a device
        FileTooLarge,     // larger than any drawing can be
        CannotOpen,       // the system's reason in detail
        CannotRead,
        CannotWrite,
        // The header.
        HeaderCutShort,
        BadSize,          // a width or height of 0, or past what the reader holds
        UnknownCoding,
        NoPlanes,         // a plane list of no plane
        SizeBeyondData,   // the planes claim far more than the file's bytes can code
        OutOfMemory,
        HeaderOutOfOrder, // a plane header that does not come after the one before
        // The coded data.
        DataCutShort,     // the rows, the table or the pairs end before the file does
        TableBad,         // a per-line offset table that does not fit the file
        RunPastWidth,
        RowShortOfWidth,
        PairCut,          // a row ends in the middle of a (count, value) pair
        RawSizePastPlane, // the whole-buffer raw size is larger than the plane
        PackedSizePastData,
        RunPastRawSize,
        ValueListBad,
        ValueListTooLong,
        // Writing.
        NothingToWrite,   // no plane, or the planes were cleared after a save
        BadFileType,
        BadPlaneCount,
        SizeTooLargeForType,
        PlaneSizesDiffer,
        NoPalette,
        FileWouldBeTooLarge,
        WidthTooLargeForBmp,
    };

    TpxError() = default;
    explicit TpxError(Cause cause, qint64 offset = -1) : m_cause(cause), m_offset(offset) {}

    bool isError() const { return m_cause != NoError; }
    Cause cause() const { return m_cause; }
    // The byte position in the file, -1 when none applies.
    qint64 offset() const { return m_offset; }
    // The plane counted from 0, -1 when none applies.
    int plane() const { return m_plane; }
    // The row of the plane counted from 0 at the top, as the file holds them;
    // -1 when none applies.
    int row() const { return m_row; }
    // The system's own text for a file that cannot be opened, read or written.
    QString detail() const { return m_detail; }
    // The file a failure to open, read or write is about; empty for the
    // faults found in a drawing's bytes.
    QString file() const { return m_file; }

    TpxError &atPlane(int plane)
    {
        m_plane = plane;
        return *this;
    }
    TpxError &atRow(int row)
    {
        m_row = row;
        return *this;
    }
    TpxError &withDetail(const QString &detail)
    {
        m_detail = detail;
        return *this;
    }
    TpxError &inFile(const QString &path)
    {
        m_file = path;
        return *this;
    }
    // Moves the position by base: the coded data of a plane are checked apart
    // from the file they sit in.
    TpxError &shifted(qint64 base)
    {
        if (m_offset >= 0)
            m_offset += base;
        return *this;
    }

    // The cause and the place in the program's language, for a message that
    // names the file: "piano 2, riga 17, byte 40312: ...".
    QString text() const;

private:
    Cause m_cause = NoError;
    qint64 m_offset = -1;
    int m_plane = -1;
    int m_row = -1;
    QString m_detail;
    QString m_file;
};

} // namespace Lumbra
