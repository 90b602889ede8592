/*
 * Passes one dragged picture between processes of the same user through a file in the runtime
 * folder. publish checks the limits, lets serialize build the bytes and writes them readable and
 * writable by the owner alone; read goes the other way through parse and then asks whether the
 * source process still runs. Both directions use the same little-endian helpers, so the order of
 * the puts in serialize and the offsets in parse must change together. withdraw removes the file
 * once its header names the given process and document.
 */
#include "dragchannel.h"

#include "qorvandofilewriter.h"
#include "qorvandoregularfile.h"

#include <QFile>
#include <QStandardPaths>
#include <QtEndian>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <signal.h>
#endif

namespace {
constexpr int kMaxSide = 32768;
// Two layers of 1 << 26 cells plus the header come to about 128 MiB, which still fits the int
// sizes serialize casts to.
constexpr qint64 kMaxCells = qint64(1) << 26;

template<typename T>
void put(QByteArray &b, T v)
{
    char raw[sizeof(T)];
    qToLittleEndian(v, raw);
    b.append(raw, sizeof(T));
}

template<typename T>
T get(const char *p)
{
    return qFromLittleEndian<T>(p);
}

bool processAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
#if defined(Q_OS_UNIX)
    // A value beyond pid_t would turn into -1 or 0: "every process".
    if (pid != qint64(pid_t(pid)))
        return false;
    // Signal 0 delivers nothing and just tests for the process. EPERM means it exists but may not
    // be signalled, so it counts as running.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#else
    // Without the Unix query every positive pid counts as running.
    return true;
#endif
}

bool withinLimits(const DragImage &im)
{
    if (im.plane < 0 || im.plane > 3 || im.width < 1 || im.height < 1 || im.width > kMaxSide || im.height > kMaxSide)
        return false;
    const qint64 cells = qint64(im.width) * im.height;
    // serialize copies this many bytes out of both vectors, so a shorter one would be read past
    // its end.
    return cells <= kMaxCells && im.px.size() == size_t(cells) && im.mask.size() == size_t(cells);
}

// Opens the drag file when it is a plain file of this user: never through a
// link, never a pipe or device that could block or feed endless bytes.
bool openOwnFile(QFile &f)
{
    const QString path = DragChannel::filePath();
    return !path.isEmpty()
           && QOrvandoRegularFile::open(f, path, QOrvandoRegularFile::NoLink | QOrvandoRegularFile::OwnFile)
                  == QOrvandoRegularFile::Opened;
}
} // namespace

QString DragChannel::filePath()
{
    // Only the user's private runtime folder: in a shared temporary folder
    // others could plant the file or read the drawing.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/orvando-tools-drag");
}

QByteArray DragChannel::serialize(const DragImage &im)
{
    QByteArray b;
    const qint64 cells = qint64(im.width) * im.height;
    // The fields before the palette take 44 bytes and the palette 1024, which gives the 1068 of
    // kHeaderSize.
    b.reserve(int(kHeaderSize + 2 * cells));
    b.append("OTDG", 4);
    put<quint32>(b, 1);
    put<qint64>(b, im.pid);
    put<qint32>(b, im.document);
    put<qint32>(b, im.plane);
    put<quint32>(b, im.serial);
    put<qint32>(b, im.width);
    put<qint32>(b, im.height);
    put<qint32>(b, im.grab.x());
    put<qint32>(b, im.grab.y());
    for (quint32 c : im.palette)
        put<quint32>(b, c);
    b.append(reinterpret_cast<const char *>(im.px.data()), int(cells));
    b.append(reinterpret_cast<const char *>(im.mask.data()), int(cells));
    return b;
}

bool DragChannel::parse(const QByteArray &bytes, DragImage *im)
{
    if (bytes.size() < kHeaderSize)
        return false;
    const char *p = bytes.constData();
    if (std::memcmp(p, "OTDG", 4) != 0 || get<quint32>(p + 4) != 1)
        return false;
    // Filled aside and moved out at the end, so a refused input leaves the caller's image as it
    // was.
    DragImage r;
    r.pid = get<qint64>(p + 8);
    r.document = get<qint32>(p + 16);
    r.plane = get<qint32>(p + 20);
    r.serial = get<quint32>(p + 24);
    r.width = get<qint32>(p + 28);
    r.height = get<qint32>(p + 32);
    const qint32 gx = get<qint32>(p + 36), gy = get<qint32>(p + 40);
    if (r.plane < 0 || r.plane > 3 || r.width < 1 || r.height < 1 || r.width > kMaxSide || r.height > kMaxSide)
        return false;
    const qint64 cells = qint64(r.width) * r.height;
    // The size must match exactly: a 10 x 5 area needs 1068 + 2 * 50 = 1168 bytes. This runs
    // before the vectors are sized, so a false width or height can neither cause a huge allocation
    // nor a read past the data.
    if (cells > kMaxCells || qint64(bytes.size()) != kHeaderSize + 2 * cells)
        return false;
    if (gx < -kMaxSide || gx > kMaxSide || gy < -kMaxSide || gy > kMaxSide)
        return false;
    r.grab = QPoint(gx, gy);
    for (int i = 0; i < 256; ++i)
        r.palette[i] = get<quint32>(p + 44 + 4 * i);
    const auto *data = reinterpret_cast<const uint8_t *>(p + kHeaderSize);
    r.px.assign(data, data + cells);
    r.mask.resize(size_t(cells));
    // Any nonzero mask byte becomes 1, so the mask holds just 0 and 1 after reading.
    for (qint64 i = 0; i < cells; ++i)
        r.mask[size_t(i)] = data[cells + i] ? 1 : 0;
    *im = std::move(r);
    return true;
}

bool DragChannel::publish(const DragImage &im)
{
    const QString path = filePath();
    if (path.isEmpty() || !withinLimits(im))
        return false;
    const QByteArray b = serialize(im);
    // An empty result from the writer counts as success. The callback reports a short write as a
    // failure.
    return QOrvandoFileWriter::write(
               path, [&b](QIODevice &device) { return device.write(b) == b.size(); },
               QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        .isEmpty();
}

bool DragChannel::read(DragImage *im)
{
    QFile f;
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (!openOwnFile(f) || f.size() > kHeaderSize + 2 * kMaxCells)
        return false;
    DragImage r;
    if (!parse(f.readAll(), &r) || !processAlive(r.pid))
        return false;
    *im = std::move(r);
    return true;
}

bool DragChannel::isAlive(qint64 pid)
{
    return processAlive(pid);
}

void DragChannel::withdraw(qint64 pid, int document)
{
    QFile f;
    if (!openOwnFile(f))
        return;
    // The first 24 bytes reach past the pid at 8 and the document at 16, so the pixels need not be
    // read to tell whose file it is.
    const QByteArray head = f.read(24);
    f.close();
    if (head.size() == 24 && std::memcmp(head.constData(), "OTDG", 4) == 0
        && get<qint64>(head.constData() + 8) == pid && get<qint32>(head.constData() + 16) == document)
        // file-act: the drag file in the user's private runtime folder, ours by its record
        QFile::remove(filePath());
}
