/*
 * Builds the one-line message for a TpxError: the known places first, then the cause, then the
 * detail in brackets. The work has two steps: causeText picks a fixed source text that is only
 * marked for translation, and text() looks it up when called, so the message follows the
 * translators installed at that moment. Places that are unset (an empty file name, or -1 for
 * plane, row and offset) are left out.
 */
#include "TpxError.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace Lumbra {

namespace {

// The texts are marked here and translated where they are shown.
const char *causeText(TpxError::Cause cause)
{
    // There is no default label, so a compiler that checks switches over enums can warn when a new
    // Cause has no text here. Keep it that way when adding causes.
    switch (cause) {
    case TpxError::NoError:
        return "";
    case TpxError::NotAFile:
        return QT_TRANSLATE_NOOP("QLumbra", "non è un file ordinario");
    case TpxError::FileTooLarge:
        return QT_TRANSLATE_NOOP("QLumbra", "il file è più grande di qualsiasi disegno");
    case TpxError::CannotOpen:
        return QT_TRANSLATE_NOOP("QLumbra", "il file non si può aprire");
    case TpxError::CannotRead:
        return QT_TRANSLATE_NOOP("QLumbra", "il file non si può leggere");
    case TpxError::CannotWrite:
        return QT_TRANSLATE_NOOP("QLumbra", "il file non si può scrivere");
    case TpxError::HeaderCutShort:
        return QT_TRANSLATE_NOOP("QLumbra", "l'intestazione è incompleta");
    case TpxError::BadSize:
        return QT_TRANSLATE_NOOP("QLumbra", "larghezza o altezza non valida");
    case TpxError::UnknownCoding:
        return QT_TRANSLATE_NOOP("QLumbra", "codifica sconosciuta");
    case TpxError::NoPlanes:
        return QT_TRANSLATE_NOOP("QLumbra", "l'elenco dei piani è vuoto");
    case TpxError::SizeBeyondData:
        return QT_TRANSLATE_NOOP("QLumbra", "le dimensioni superano quanto i dati del file possono contenere");
    case TpxError::OutOfMemory:
        return QT_TRANSLATE_NOOP("QLumbra", "memoria insufficiente per il disegno");
    case TpxError::HeaderOutOfOrder:
        return QT_TRANSLATE_NOOP("QLumbra", "l'intestazione del piano seguente non viene dopo i dati di questo");
    case TpxError::DataCutShort:
        return QT_TRANSLATE_NOOP("QLumbra", "i dati finiscono prima del file");
    case TpxError::TableBad:
        return QT_TRANSLATE_NOOP("QLumbra", "la tabella delle righe non corrisponde ai dati");
    case TpxError::RunPastWidth:
        return QT_TRANSLATE_NOOP("QLumbra", "una sequenza supera la larghezza");
    case TpxError::RowShortOfWidth:
        return QT_TRANSLATE_NOOP("QLumbra", "la riga è più corta della larghezza");
    case TpxError::PairCut:
        return QT_TRANSLATE_NOOP("QLumbra", "la riga finisce a metà di una coppia");
    case TpxError::RawSizePastPlane:
        return QT_TRANSLATE_NOOP("QLumbra", "la dimensione non compressa supera il piano");
    case TpxError::PackedSizePastData:
        return QT_TRANSLATE_NOOP("QLumbra", "la dimensione compressa supera i dati del file");
    case TpxError::RunPastRawSize:
        return QT_TRANSLATE_NOOP("QLumbra", "una sequenza supera la dimensione non compressa");
    case TpxError::ValueListBad:
        return QT_TRANSLATE_NOOP("QLumbra", "la posizione dell'elenco dei valori non è valida");
    case TpxError::ValueListTooLong:
        return QT_TRANSLATE_NOOP("QLumbra", "l'elenco dei valori è troppo lungo");
    case TpxError::NothingToWrite:
        return QT_TRANSLATE_NOOP("QLumbra", "nessun piano da scrivere");
    case TpxError::BadFileType:
        return QT_TRANSLATE_NOOP("QLumbra", "tipo di file o codifica sconosciuti");
    case TpxError::BadPlaneCount:
        return QT_TRANSLATE_NOOP("QLumbra", "numero di piani non valido per il tipo di file");
    case TpxError::SizeTooLargeForType:
        return QT_TRANSLATE_NOOP("QLumbra", "le dimensioni superano quanto questo tipo di file contiene");
    case TpxError::PlaneSizesDiffer:
        return QT_TRANSLATE_NOOP("QLumbra", "i piani hanno dimensioni diverse");
    case TpxError::NoPalette:
        return QT_TRANSLATE_NOOP("QLumbra", "il piano non ha tavolozza");
    case TpxError::FileWouldBeTooLarge:
        return QT_TRANSLATE_NOOP("QLumbra", "il file risultante sarebbe troppo grande");
    case TpxError::WidthTooLargeForBmp:
        return QT_TRANSLATE_NOOP("QLumbra", "la larghezza supera quella di una riga BMP");
    }
    // Reached only for a value that matches no case, such as an integer cast to Cause; the caller
    // thus gets a valid string and never a null pointer.
    return QT_TRANSLATE_NOOP("QLumbra", "errore sconosciuto");
}

} // namespace

QString TpxError::text() const
{
    // No error gives a null string before any place is looked at, so a plane or row set on a
    // NoError object does not show.
    if (!isError())
        return QString();
    QStringList where;
    if (!m_file.isEmpty())
        where << QDir::toNativeSeparators(m_file);
    // Plane and row are stored from 0 and shown from 1: plane 1, row 16 reads "piano 2, riga 17
    // dall'alto". Testing for >= 0 keeps the first plane and row, which are 0.
    if (m_plane >= 0)
        where << QCoreApplication::translate("QLumbra", "piano %1").arg(m_plane + 1);
    if (m_row >= 0)
        where << QCoreApplication::translate("QLumbra", "riga %1 dall'alto").arg(m_row + 1);
    // Unlike plane and row, the offset is shown as stored, counted from 0.
    if (m_offset >= 0)
        where << QCoreApplication::translate("QLumbra", "byte %1").arg(m_offset);
    // The context must be the same "QLumbra" used in the marks of causeText, or the lookup finds
    // nothing and the Italian source text is shown.
    QString text = QCoreApplication::translate("QLumbra", causeText(m_cause));
    // Both values go into one arg() call, which fills the places in a single pass. A system text
    // or path that itself holds "%1" or "%2" is therefore not filled in again, as it could be with
    // chained calls; the same holds for the return below.
    if (!m_detail.isEmpty())
        text = QCoreApplication::translate("QLumbra", "%1 (%2)").arg(text, m_detail);
    return where.isEmpty() ? text : QCoreApplication::translate("QLumbra", "%1: %2").arg(where.join(QStringLiteral(", ")), text);
}

} // namespace Lumbra
