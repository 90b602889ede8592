// Drag and drop of a floating area: within a document, between documents of
// this process and from another process through the engine's drag file,
// which is read defensively.
#include "toolstestutil.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#if defined(Q_OS_UNIX)
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
QString dragFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/orvando-tools-drag");
}

// Appends v in little-endian order whatever the host's own order, and always sizeof(T) bytes, so
// the type named at each call fixes the offsets of the fields after it.
template<typename T>
void put(QByteArray &b, T v)
{
    char raw[sizeof(T)];
    qToLittleEndian(v, raw);
    b.append(raw, sizeof(T));
}

// A drag file as the engine writes it: 2 x 1 cells of colours 5 and 6.
QByteArray dragBytes(qint64 pid, const QRgb *palette)
{
    // The offsets follow from the field sizes: magic at 0, version at 4, process id at 8, plane at
    // 20, width at 28, height at 32, palette from 44 to 1067. The cells start at 1068 and the
    // whole is 1072 bytes. The patches in damagedDragFileRefused_data rely on these numbers.
    QByteArray b("OTDG", 4);
    put<quint32>(b, 1);
    put<qint64>(b, pid);
    put<qint32>(b, 77);
    put<qint32>(b, 0);
    put<quint32>(b, 1);
    put<qint32>(b, 2);
    put<qint32>(b, 1);
    put<qint32>(b, 0);
    put<qint32>(b, 0);
    for (int i = 0; i < 256; ++i)
        put<quint32>(b, palette[i]);
    b.append(char(5)).append(char(6));
    b.append(char(1)).append(char(1));
    return b;
}

void writeFile(const QByteArray &b)
{
    // QSaveFile writes to a temporary file and puts it in place at commit, so the engine finds
    // either the whole content or none of it.
    QSaveFile f(dragFile());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(b);
    QVERIFY(f.commit());
}

// Selects the cells between two corners, presses inside them to pick the area up and switches the
// drag on. The grab point matters later: the area keeps its offset to the pointer, so grabbed one
// cell from its left edge it lands one cell left of the drop point.
void liftArea(Engine &e, QPoint from, QPoint to, QPoint grab)
{
    e.selectRect(from, to);
    e.press(grab);
    QCOMPARE(e.dragFlag, 1);
    ToolsEnableDragOn(e.doc, 1);
}

// Moves the pointer to the cell and sends one drag event: enter by default, drop when asked. The
// drop takes no action pointer, so callers pass null there. res is cleared first, so the flags
// seen afterwards come from this call.
int hover(Engine &e, QPoint at, int *actions, bool drop = false)
{
    e.at(at);
    e.res = 0;
    if (drop)
        return ToolsOnDrop(e.doc, &e.P, &e.res);
    return ToolsOnDragEnter(e.doc, &e.P, &e.res, actions);
}
} // namespace

class TstToolsDrag : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so a drag file left by an
    // earlier one cannot pass for a source.
    void init() { QFile::remove(dragFile()); }
    void withinDocument();
    void leaveTakesTheAreaBack();
    void betweenDocuments();
    void nothingDraggedIsRefused();
    void fromAnotherProcess();
    void damagedDragFileRefused_data();
    void damagedDragFileRefused();
    void linkOrPipeNeverRead_data();
    void linkOrPipeNeverRead();
    void noFileWithoutRuntimeFolder();
};

void TstToolsDrag::withinDocument()
{
    Engine e(6, 2);
    e.setRows({"23....", "......"});
    liftArea(e, QPoint(0, 0), QPoint(1, 0), QPoint(0, 0));
    int actions = 0;
    QCOMPARE(hover(e, QPoint(2, 1), &actions), 0);
    QCOMPARE(actions, int(TOOLS_DROP_MOVE));
    QVERIFY(e.res & TOOLS_RES_REPAINT);
    QCOMPARE(ToolsOnDragOver(e.doc, &e.P, &e.res, &actions), 0);
    QCOMPARE(hover(e, QPoint(3, 1), nullptr, true), 0);
    ToolsEnableDragOn(e.doc, 0);
    QCOMPARE(ToolsWORKINGAREA_HasBeenMoved(e.doc), 1);
    // The press outside the area puts it down before the plane is compared. As this was a move,
    // the old cells in row 0 must be blank.
    e.press(QPoint(5, 0));
    QCOMPARE(e.rows(), (QStringList{"......", "...23."}));
}

void TstToolsDrag::leaveTakesTheAreaBack()
{
    Engine e(6, 2);
    e.setRows({"23....", "......"});
    liftArea(e, QPoint(0, 0), QPoint(1, 0), QPoint(1, 0));
    int actions = 0;
    hover(e, QPoint(4, 1), &actions);
    QCOMPARE(e.shown(), (QStringList{"......", "...23."}));
    QCOMPARE(ToolsOnDragLeave(e.doc, &e.res), 0);
    QCOMPARE(ToolsWORKINGAREA_HasBeenMoved(e.doc), 0);
    QCOMPARE(e.shown(), (QStringList{"23....", "......"}));
}

void TstToolsDrag::betweenDocuments()
{
    Engine a(4, 2), b(5, 2);
    a.setRows({"23..", "...."});
    liftArea(a, QPoint(0, 0), QPoint(1, 0), QPoint(1, 0));
    // b's palette holds a's colours 2 and 3 at indexes 8 and 9.
    HBITMAP recoloured = OrvCloneDib(b.planes[0]);
    // Indexes 2 and 3 get other colours in b, so cells copied by index instead of by colour would
    // show as 2 and 3 and fail.
    recoloured->colors[8] = a.planes[0]->colors[2];
    recoloured->colors[9] = a.planes[0]->colors[3];
    recoloured->colors[2] = qRgb(1, 1, 1);
    recoloured->colors[3] = qRgb(2, 2, 2);
    b.store(recoloured);
    QCOMPARE(ToolsSyncPlaneDIB(b.doc, 0, recoloured), 0);
    int actions = 0;
    QCOMPARE(hover(b, QPoint(3, 1), &actions), 0);
    QCOMPARE(actions, int(TOOLS_DROP_COPY));
    QCOMPARE(b.shown(), (QStringList{".....", "..89."}));
    QCOMPARE(ToolsOnDragLeave(b.doc, &b.res), 0);
    QCOMPARE(b.shown(), blank(5, 2));
    hover(b, QPoint(4, 0), &actions);
    QCOMPARE(hover(b, QPoint(4, 0), nullptr, true), 0);
    ToolsEnableDragOn(a.doc, 0);
    ToolsWORKINGAREA_Clear(a.doc);
    QCOMPARE(a.shown(), (QStringList{"23..", "...."}));
    b.press(QPoint(0, 1));
    QCOMPARE(b.rows(), (QStringList{"...89", "....."}));
    QCOMPARE(a.rows(), (QStringList{"23..", "...."}));
}

void TstToolsDrag::nothingDraggedIsRefused()
{
    Engine e(3, 3);
    // Starts at a value other than 0, so the 0 expected below must have been written by the
    // refused call.
    int actions = 7;
    QCOMPARE(hover(e, QPoint(1, 1), &actions), -1);
    QCOMPARE(actions, 0);
    QCOMPARE(hover(e, QPoint(1, 1), nullptr, true), -1);
}

void TstToolsDrag::fromAnotherProcess()
{
    QProcess source;
    source.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tools_drag_source"), {});
    QVERIFY(source.waitForStarted(10000));
    QVERIFY(source.waitForReadyRead(10000));
    QCOMPARE(source.readLine().trimmed(), QByteArray("ready"));
    Engine e(4, 2);
    // The other process's colours are those of indexes 3 and 7 here.
    QCOMPARE(e.planes[0]->colors[3] & 0xffffffu, qRgb(3, 252, 21) & 0xffffffu);
    QCOMPARE(e.planes[0]->colors[7] & 0xffffffu, qRgb(7, 248, 49) & 0xffffffu);
    int actions = 0;
    QCOMPARE(hover(e, QPoint(2, 1), &actions), 0);
    QCOMPARE(actions, int(TOOLS_DROP_COPY));
    QCOMPARE(hover(e, QPoint(2, 1), nullptr, true), 0);
    e.press(QPoint(0, 0));
    QCOMPARE(e.rows(), (QStringList{"....", "..37"}));
    // Closing its input is the signal for the other process to end. After that a fresh engine must
    // find no drag left from it.
    source.closeWriteChannel();
    QVERIFY(source.waitForFinished(10000));
    QCOMPARE(source.exitCode(), 0);
    Engine other(4, 2);
    QCOMPARE(hover(other, QPoint(1, 1), &actions), -1);
}

void TstToolsDrag::damagedDragFileRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
#if defined(Q_OS_UNIX)
    // The parent is a running process other than this one, as the source of a foreign drag is. The
    // other branch has only 0, the value refused in the last row, so the well-formed row is left
    // out there.
    const qint64 alive = getppid();
#else
    const qint64 alive = 0;
#endif
    QRgb palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = qRgb(i, 255 - i, (i * 7) & 255);
    const QByteArray good = dragBytes(alive, palette);
    // Overwrites as many bytes as it is given, so the size stays at 1072 and only the patched
    // field can be the reason for a refusal.
    auto patched = [&](int at, QByteArray with) {
        QByteArray b = good;
        b.replace(at, with.size(), with);
        return b;
    };
    auto le32 = [](qint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
#if defined(Q_OS_UNIX)
    QTest::newRow("well formed") << good << true;
#endif
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("magic") << patched(0, "XTDG") << false;
    QTest::newRow("version") << patched(4, le32(2)) << false;
    QTest::newRow("truncated") << good.left(good.size() - 1) << false;
    QTest::newRow("longer") << good + "x" << false;
    QTest::newRow("header only") << good.left(1068) << false;
    QTest::newRow("width 0") << patched(28, le32(0)) << false;
    QTest::newRow("negative height") << patched(32, le32(-1)) << false;
    QTest::newRow("huge width") << patched(28, le32(40000)) << false;
    QTest::newRow("plane 4") << patched(20, le32(4)) << false;
    QTest::newRow("no process") << dragBytes(0, palette) << false;
}

void TstToolsDrag::damagedDragFileRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    writeFile(bytes);
    Engine e(4, 2);
    int actions = 0;
    QCOMPARE(hover(e, QPoint(1, 1), &actions) == 0, accepted);
    // Only the well-formed file is also dropped. Its colours 5 and 6 land in columns 1 and 2 of
    // row 1, and the press elsewhere puts them down.
    if (accepted) {
        QCOMPARE(hover(e, QPoint(1, 1), nullptr, true), 0);
        e.press(QPoint(3, 0));
        QCOMPARE(e.rows(), (QStringList{"....", ".56."}));
    }
    QFile::remove(dragFile());
}

void TstToolsDrag::linkOrPipeNeverRead_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::newRow("link to a well-formed file") << false;
    QTest::newRow("pipe") << true;
}

// What lies at the drag file's place is read only when it is a plain file:
// a link is not followed, a pipe neither blocks nor is read.
void TstToolsDrag::linkOrPipeNeverRead()
{
#if defined(Q_OS_UNIX)
    QFETCH(bool, pipe);
    Engine e(4, 2);
    e.setRows({"23..", "...."});
    liftArea(e, QPoint(0, 0), QPoint(1, 0), QPoint(0, 0));
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString target = elsewhere.filePath(QStringLiteral("drag"));
    // Clears the place first, since both mkfifo and link fail when the name is taken.
    QFile::remove(dragFile());
    if (pipe) {
        QCOMPARE(::mkfifo(QFile::encodeName(dragFile()).constData(), 0600), 0);
    } else {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The target has a complete header, the palette of e and a running process, so being
        // reached through a link is all that is left to refuse.
        f.write(dragBytes(getppid(), e.planes[0]->colors));
        f.close();
        QVERIFY(QFile::link(target, dragFile()));
    }
    ToolsEnableDragOn(e.doc, 0);
    Engine other(4, 2);
    int actions = 0;
    QCOMPARE(hover(other, QPoint(1, 1), &actions), -1);
    QCOMPARE(hover(other, QPoint(1, 1), nullptr, true), -1);
    QFile::remove(dragFile());
#else
    QSKIP("links and pipes of this kind are Unix things");
#endif
}

// Without a private runtime folder the drag stays in this process: no file
// in the shared temporary folder.
void TstToolsDrag::noFileWithoutRuntimeFolder()
{
#if defined(Q_OS_UNIX)
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const passwd *pw = ::getpwuid(::geteuid());
    QVERIFY(pw);
    // Qt's own fallback folder cannot be made: a file holds its name.
    QFile blocker(tmp.filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(pw->pw_name)));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR"), tmpDir = qgetenv("TMPDIR");
    // Runs on each way out, including the early return of a failed check, so the changed folders
    // do not outlive this test. A null value means TMPDIR was not set before, and it is then
    // removed again rather than set to nothing.
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_RUNTIME_DIR", runtime);
        if (tmpDir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmpDir);
    });
    qunsetenv("XDG_RUNTIME_DIR");
    // With XDG_RUNTIME_DIR gone Qt falls back to a folder under the temporary one, which now leads
    // to the blocked name. Both variables must change before the drag is switched on.
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    Engine a(4, 2), b(4, 2);
    a.setRows({"23..", "...."});
    liftArea(a, QPoint(0, 0), QPoint(1, 0), QPoint(0, 0));
    QVERIFY(!QFile::exists(tmp.filePath(QStringLiteral("orvando-tools-drag"))));
    // Within the process the drag still works.
    int actions = 0;
    QCOMPARE(hover(b, QPoint(2, 1), &actions), 0);
    ToolsEnableDragOn(a.doc, 0);
#else
    QSKIP("the runtime folder is a Unix thing");
#endif
}

QTEST_MAIN(TstToolsDrag)
#include "tst_toolsdrag.moc"
