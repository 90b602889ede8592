/*
 * Replaces a file's content in one step: the new bytes go to a temporary file, which takes the
 * target's name only at commit(). The byte-array write() and copy() both hand a fill callback to
 * the other write(), so the order of open, permissions, fill, flush and commit is kept in one
 * place. A failure comes back as translated text, and an empty string means success.
 */
#include "qorvandofilewriter.h"

#include <QDir>
#include <QSaveFile>

#include <cerrno>

namespace {
// Our cause first, then the system's own words for it.
QString failure(const QString &path, const QString &cause, const QSaveFile &file, QString detail = QString())
{
    if (detail.isEmpty() && file.error() != QFileDevice::NoError)
        detail = file.errorString();
    QString text = QOrvandoFileWriter::tr("Impossibile scrivere il file %1: %2")
                       .arg(QDir::toNativeSeparators(path), cause);
    if (!detail.isEmpty())
        text += QStringLiteral(" (%1)").arg(detail);
    return text;
}
} // namespace

QString QOrvandoFileWriter::write(const QString &path, const QByteArray &bytes)
{
    // A short count is a failure too, not just -1.
    return write(path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); });
}

QString QOrvandoFileWriter::write(const QString &path, const std::function<bool(QIODevice &)> &fill,
                                  QFileDevice::Permissions permissions)
{
    if (path.isEmpty())
        return tr("Impossibile scrivere il file: nome mancante");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, tr("non può essere creato"), file);
    if (permissions && !file.setPermissions(permissions)) {
        file.cancelWriting();
        return failure(path, tr("i permessi non possono essere impostati"), file);
    }
    if (!fill(file)) {
        // The text is built before cancelWriting(), which records an error of its own and would
        // hide the first cause.
        const QString text = failure(path, tr("scrittura non riuscita"), file);
        file.cancelWriting();
        return text;
    }
    // A write the system cut short (a full disk) stays in Qt's buffer, and
    // commit() would put the short file in the old one's place: flush first.
    if (!file.flush()) {
        // errno is read at once, before later calls can overwrite it.
        const QString system = qt_error_string(errno);
        const QString text = failure(path, tr("scrittura incompleta"), file, system);
        file.cancelWriting();
        return text;
    }
    if (!file.commit())
        return failure(path, tr("il file non può essere completato"), file);
    return QString();
}

QString QOrvandoFileWriter::copy(QIODevice &source, const QString &path)
{
    return write(path, [&source](QIODevice &out) {
        char buffer[1 << 16];
        for (;;) {
            // Pieces of 64 KiB keep memory use the same for a source of any size.
            const qint64 n = source.read(buffer, sizeof buffer);
            if (n < 0 || (n > 0 && out.write(buffer, n) != n))
                return false;
            if (n == 0)
                return true;
        }
    });
}
