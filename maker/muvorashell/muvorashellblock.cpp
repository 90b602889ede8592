/*
 * Converts between the raw bytes of the shared block and Qt values, and works out the name under
 * which the segment is found. Words and texts go through fixed little-endian conversions, so both
 * processes read the same layout whatever the host's byte order. readRequest builds on readWord
 * and readText: the operation code it reads first decides which text slots are read at all.
 */
#include "muvorashellblock.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>

#include <cstring>

namespace MuvoraBlock {

QString keyName()
{
    return QStringLiteral("MuvoShellSharedMemory");
}

bool usesNativeKey()
{
#ifdef Q_OS_UNIX
    return !nativeKey().isEmpty();
#else
    return false;
#endif
}

QString nativeKey()
{
#ifdef Q_OS_UNIX
    // The runtime folder as the environment names it (test mode must not
    // move it: the shell program runs without test mode), else Qt's.
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A variable that names a missing folder counts as unset, so Qt's location is tried next.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QString();
    return folder + QLatin1Char('/') + keyName();
#else
    return QString();
#endif
}

qint32 readWord(const uchar *block, int offset)
{
    return qFromLittleEndian<qint32>(block + offset);
}

void writeWord(uchar *block, int offset, qint32 value)
{
    qToLittleEndian<qint32>(value, block + offset);
}

void writeText(uchar *slot, const QString &text)
{
    // Clearing the whole slot removes any longer earlier text and supplies the terminator, which
    // the loop never writes.
    std::memset(slot, 0, kSlotBytes);
    const int units = qMin<int>(text.size(), kSlotUnits - 1);
    for (int i = 0; i < units; ++i)
        qToLittleEndian<quint16>(text.at(i).unicode(), slot + 2 * i);
}

bool readText(const uchar *slot, QString *text)
{
    text->clear();
    for (int i = 0; i < kSlotUnits; ++i) {
        const quint16 u = qFromLittleEndian<quint16>(slot + 2 * i);
        // A zero in the first unit gives an empty text and true, so only the return value tells it
        // from an unterminated slot.
        if (u == 0) {
            QString s(i, Qt::Uninitialized);
            for (int k = 0; k < i; ++k)
                s[k] = QChar(qFromLittleEndian<quint16>(slot + 2 * k));
            *text = s;
            return true;
        }
    }
    return false;
}

bool readRequest(const uchar *block, qsizetype size, Request *request, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (!block || size < kSize)
        return fail(QStringLiteral("blocco di %1 byte invece di %2").arg(size).arg(kSize));
    // Filled locally, so the caller's request stays unchanged on failure.
    Request r;
    r.opCode = readWord(block, kOpCode);
    r.opParam = readWord(block, kOpParam);
    r.envIdent = readWord(block, kEnvIdent);
    r.revision = readWord(block, kRevision);
    int first = 0, last = -1;
    switch (r.opCode) {
    case OpCodify:
    case OpCodifyNoPoll: first = 0; last = 13; break;
    case OpSend: first = 14; last = 15; break;
    case OpReceive: first = 16; last = 17; break;
    case OpDevDis: first = 18; last = 19; break;
    default: return fail(QStringLiteral("operazione %1 sconosciuta").arg(r.opCode));
    }
    for (int k = 0; k < kTextSlots; ++k) {
        QString t;
        // Slots outside the operation's range are not read but still add an empty text, keeping
        // list index equal to slot number: OpSend fills only texts 14 and 15 of 20.
        if (k >= first && k <= last && !readText(requestSlot(block, k), &t))
            return fail(QStringLiteral("testo %1 senza terminatore").arg(k));
        r.texts.append(t);
    }
    *request = r;
    if (error)
        error->clear();
    return true;
}

} // namespace MuvoraBlock
