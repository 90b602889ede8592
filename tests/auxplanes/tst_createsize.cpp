// Size derivation: the rules (adapted ranks, line scaling as a bitmap is
// scaled, the step a line index wins, the cylinder-plane repair, the nearest
// free needle), the demo project derived to other sizes and saved under a
// new name (drawing, side columns and commands at their scaled places, the
// source file byte for byte unchanged, the result reopened), ranks inserted
// and deleted on a protected project with the commands following their
// lines, and the failures that leave document, machine and files as
// before. The free-mode data at a derived size: tst_createsizefree.

#include "createsizefixture.h"

#include "support/demowindow.h"
#include "support/stitchplanes.h"

#include "graphictools/qdlgchangedocsize.h"
#include "graphictools/qdlggrhoptchangedim.h"

#include "auxplanes/qprojectcreatesize.h"
#include "auxplanes/qprojectscsmanager.h"
#include "commands/qprojectfreemodemanager.h"
#include "drawingview/qprojectview.h"
#include "projectwindow/qchildtitle.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qcommand.h"
#include "qdlgprojectmemo.h"
#include "qdlgscsimport.h"
#include "qorvdocwriter.h"
#include "qmacparameter.h"
#include "qorvandoaut.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomainwindow.h"
#include "qorvandoprompt.h"
#include "qorvandoregistry.h"
#include "qorvextmodal.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectguisetup.h"
#include "qprojectimage.h"
#include "qprojectscheme.h"
#include "qprojectsetup.h"
#include "qprojectskel.h"
#include "qprojectscs.h"
#include "qprojectscszone.h"
#include "tools.h"

#include <QAction>
#include <QCheckBox>
#include <climits>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

QByteArray digest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The files of a folder tree with their digests.
QMap<QString, QByteArray> treeDigest(const QString &root)
{
    QMap<QString, QByteArray> out;
    QDir dir(root);
    // Lock files come and go with the window that holds a project.
    for (const QString &f : dir.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        if (f.endsWith(QLatin1String(".lck")))
            continue;
        out.insert(f, digest(dir.filePath(f)));
    }
    for (const QString &d : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto sub = treeDigest(dir.filePath(d));
        for (auto it = sub.cbegin(); it != sub.cend(); ++it)
            out.insert(d + QLatin1Char('/') + it.key(), it.value());
    }
    return out;
}

// User commands of every family as (family, kind, line or step, needle).
QList<QVector<int>> userCommands(const QCommand &c)
{
    QList<QVector<int>> out;
    for (int t : c.listCommandPointsId())
        for (const auto &ln : c.listCommandPoint(t))
            if (c.refCommandPoint(t, ln.second, ln.first)->userFlag)
                out << QVector<int>{1, t, ln.first, ln.second};
    for (int k : c.listCommandStepsId())
        for (int s : c.listCommandStep(k))
            if (c.refCommandStep(k, s)->userFlag)
                out << QVector<int>{2, k, s, 0};
    for (int id : c.listCommandStripsId())
        for (int s : c.listCommandStrip(id))
            if (id == 0 ? c.refCommandStrip(s)->userFlag : c.refCommandStrip(id, s)->userFlag)
                out << QVector<int>{3, id, s, 0};
    return out;
}

// What a derivation leaves, part by part: each top-level block of the
// project as its file holds it, and the window's plane pictures. A digest a
// part, so that a difference names the part.
QMap<QString, QString> derivedParts(const QProjectDoc &p, const testsupport::DemoWindow &demo)
{
    QMap<QString, QString> out;
    auto put = [&out](const QString &part, const QByteArray &bytes) {
        out.insert(part, QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(20)));
    };
    QOrvDocWriter w;
    p.write(w);
    const QByteArray &all = w.data();
    for (qsizetype at = 0; at + 8 <= all.size();) {
        const QByteArray tag = all.mid(at, 4);
        const quint32 length = qFromLittleEndian<quint32>(all.constData() + at + 4);
        put(QString::fromLatin1(tag), all.mid(at + 8, length));
        at += 8 + qsizetype(length);
    }
    for (int plane = 0; plane < QProjectImage::PlaneCount; ++plane) {
        const QImage image = demo.plane(plane);
        QByteArray rows;
        for (int y = 0; y < image.height(); ++y)
            rows.append(reinterpret_cast<const char *>(image.constScanLine(y)),
                        qsizetype(image.width()) * image.depth() / 8);
        rows.append(QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()));
        put(QStringLiteral("picture %1").arg(plane), rows);
    }
    return out;
}

} // namespace

class TstCreateSize : public QObject, protected CreateSizeFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(setUpOnce()); }
    void cleanupTestCase() { tearDownOnce(); }
    void init();

    void adaptedRanks_data();
    void adaptedRanks();
    void scaleLinesAsBitmap_data();
    void scaleLinesAsBitmap();
    void stepWinner_data();
    void stepWinner();
    void repairCylinderPlane_data();
    void repairCylinderPlane();
    void nearestFreeNeedle_data();
    void nearestFreeNeedle();

    void newSizeOfDemo_data();
    void newSizeOfDemo();
    void adaptedRanksByDirectCall();
    void ranksOnProtectedProject_data();
    void ranksOnProtectedProject();
    void drawingSizeOfProtectedProject();
    void clickedRankCommandsFollow_data();
    void clickedRankCommandsFollow();
    void failuresLeaveSourceUntouched_data();
    void failuresLeaveSourceUntouched();
    void failedDerivationShownIsNeverSavedOverTheSource();
    void unwrittenDimensionsKeepTheEditsToSave();
    void derivedAsRecorded_data();
    void derivedAsRecorded();
    void derivedStitchPlaneIsItsOwn_data();
    void derivedStitchPlaneIsItsOwn();
    void newSizeUnderScsControl_data();
    void newSizeUnderScsControl();
    void resizeRefused_data();
    void resizeRefused();
    void outerUserCommandsFollow_data();
    void outerUserCommandsFollow();

private:
    // The demo derived as the user derives it and saved as `target`: mode 0
    // a new size (a diameter, b needles, c non-zero: ranks adapted); on a
    // protected copy, 1 the drawing b ranks higher, 2 and 3 ranks inserted
    // and deleted (a the clicked rank from the top, b and c the counts above
    // and below).
    bool derive(int mode, int a, int b, int c, const QString &target);
    // The demo project under SCS control, as an acquisition (simulated: one
    // unit a needle and step on every feed) from the USB folder puts it.
    bool scsControl();
};

void TstCreateSize::init()
{
    // The rules need no project.
    static const QStringList rules{"adaptedRanks", "scaleLinesAsBitmap", "stepWinner", "repairCylinderPlane",
                                   "nearestFreeNeedle"};
    QVERIFY(setUp(!rules.contains(QString::fromLatin1(QTest::currentTestFunction()))));
}

// ---------------------------------------------------------------- rules

void TstCreateSize::adaptedRanks_data()
{
    QTest::addColumn<int>("ranks");
    QTest::addColumn<int>("oldNeedles");
    QTest::addColumn<int>("newNeedles");
    QTest::addColumn<int>("feeds");
    QTest::addColumn<int>("expected");
    QTest::newRow("1000 to 1200 needles") << 1000 << 1000 << 1200 << 8 << 1200;
    QTest::newRow("exact half goes down") << 1000 << 1000 << 1100 << 8 << 1096;
    QTest::newRow("above half goes up") << 1000 << 1000 << 1110 << 8 << 1112;
    QTest::newRow("below half goes down") << 1000 << 1000 << 1105 << 8 << 1104;
    QTest::newRow("375 with 4 feeds") << 300 << 400 << 500 << 4 << 376;
    QTest::newRow("374 with 4 feeds") << 374 << 500 << 500 << 4 << 372;
    QTest::newRow("no old needles") << 200 << 0 << 1344 << 8 << 200;
    QTest::newRow("demo to 1344") << 200 << 1152 << 1344 << 8 << 232;
}

void TstCreateSize::adaptedRanks()
{
    QFETCH(int, ranks);
    QFETCH(int, oldNeedles);
    QFETCH(int, newNeedles);
    QFETCH(int, feeds);
    QFETCH(int, expected);
    QCOMPARE(QProjectCreateSize::adaptedRanks(ranks, oldNeedles, newNeedles, feeds), expected);
}

void TstCreateSize::scaleLinesAsBitmap_data()
{
    QTest::addColumn<int>("oldLines");
    QTest::addColumn<int>("newLines");
    QTest::newRow("8 to 12") << 8 << 12;
    QTest::newRow("12 to 8") << 12 << 8;
    QTest::newRow("100 to 132") << 100 << 132;
    QTest::newRow("200 to 232") << 200 << 232;
    QTest::newRow("7 to 3") << 7 << 3;
    QTest::newRow("same") << 16 << 16;
}

// The line-index column scales as Qt scales a one-column picture of it.
void TstCreateSize::scaleLinesAsBitmap()
{
    QFETCH(int, oldLines);
    QFETCH(int, newLines);
    QVector<int> column(oldLines);
    QImage picture(1, oldLines, QImage::Format_Indexed8);
    QVector<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table << qRgb(i, i, i);
    picture.setColorTable(table);
    for (int l = 0; l < oldLines; ++l) {
        column[l] = l % 256;
        picture.setPixel(0, l, uint(l % 256));
    }
    const QImage scaled = picture.scaled(1, newLines, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QVector<int> ours = QProjectCreateSize::scaleLines(column, newLines);
    QCOMPARE(ours.size(), newLines);
    for (int j = 0; j < newLines; ++j)
        QCOMPARE(ours[j], qRed(scaled.pixel(0, j)));
    // The documented column: one command at the drawing's step 2 of 8 lines.
    if (oldLines == 8 && newLines == 12) {
        const QVector<int> col{0, 0, 0, 0, 1, 1, 1, 1};
        QCOMPARE(QProjectCreateSize::scaleLines(col, 12), (QVector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}));
    }
}

void TstCreateSize::stepWinner_data()
{
    QTest::addColumn<QVector<int>>("column");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("feeds");
    QTest::addColumn<int>("winner");
    QTest::newRow("no command") << QVector<int>{0, 0, 1, 1} << 0 << 2 << 0;
    QTest::newRow("0 then 3: the command") << QVector<int>{0, 3} << 0 << 2 << 3;
    QTest::newRow("0 then 17: the command") << QVector<int>{0, 17} << 0 << 2 << 17;
    QTest::newRow("majority") << QVector<int>{2, 2, 5, 0} << 0 << 3 << 2;
    QTest::newRow("tie: the later command") << QVector<int>{4, 4, 9, 9} << 0 << 4 << 9;
    QTest::newRow("more than 255 commands") << QVector<int>{300, 301, 301, 302} << 0 << 4 << 301;
    QTest::newRow("second step") << QVector<int>{1, 1, 2, 2} << 2 << 2 << 2;
}

void TstCreateSize::stepWinner()
{
    QFETCH(QVector<int>, column);
    QFETCH(int, first);
    QFETCH(int, feeds);
    QFETCH(int, winner);
    QCOMPARE(QProjectCreateSize::stepWinner(column, first, feeds), winner);
}

void TstCreateSize::repairCylinderPlane_data()
{
    // Columns of one pixel, rows top first; the flags are per row (the
    // vectors hold them bottom first, as the skeleton gives them).
    QTest::addColumn<QByteArray>("pixels");
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<int>("feeds");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("nothing flagged") << QByteArray("\1\2\3\4") << QByteArray("0000") << 2 << true
                                     << QByteArray("\1\2\3\4");
    QTest::newRow("start unflagged: last unflagged colour")
        << QByteArray("\1\2\3\4") << QByteArray("0010") << 4 << true << QByteArray("\1\2\4\4");
    QTest::newRow("start flagged: first unflagged colour")
        << QByteArray("\1\2\3\4") << QByteArray("1001") << 4 << true << QByteArray("\2\2\3\2");
    QTest::newRow("a step all flagged fails") << QByteArray("\1\2\3\4") << QByteArray("0011") << 2 << false
                                              << QByteArray();
    QTest::newRow("one line per step: never repaired") << QByteArray("\1\2\3") << QByteArray("000") << 1 << true
                                                       << QByteArray("\1\2\3");
    QTest::newRow("incomplete last step left") << QByteArray("\1\2\3") << QByteArray("001") << 2 << true
                                               << QByteArray("\1\2\3");
}

void TstCreateSize::repairCylinderPlane()
{
    QFETCH(QByteArray, pixels);
    QFETCH(QByteArray, flags);
    QFETCH(int, feeds);
    QFETCH(bool, ok);
    QFETCH(QByteArray, expected);
    const int height = pixels.size();
    const int stride = 4;
    QByteArray buffer(height * stride, '\x7f');
    for (int r = 0; r < height; ++r)
        buffer[r * stride] = pixels[r];
    QVector<uchar> scaled(height, 0), remapped(height, 0);
    for (int r = 0; r < height; ++r)
        remapped[height - 1 - r] = flags[r] == '1' ? 1 : 0;
    const bool result = QProjectCreateSize::repairCylinderPlane(reinterpret_cast<uchar *>(buffer.data()), 1, height,
                                                                stride, feeds, scaled, remapped);
    QCOMPARE(result, ok);
    if (!ok)
        return;
    for (int r = 0; r < height; ++r) {
        QCOMPARE(int(uchar(buffer[r * stride])), int(uchar(expected[r])));
        QCOMPARE(buffer[r * stride + 1], '\x7f'); // the padding is not touched
    }
}

void TstCreateSize::nearestFreeNeedle_data()
{
    QTest::addColumn<QList<int>>("taken"); // needles taken on line 0
    QTest::addColumn<int>("needle");
    QTest::addColumn<int>("needles");
    QTest::addColumn<int>("offset");
    QTest::newRow("lower first at equal distance") << QList<int>{5} << 5 << 10 << -1;
    QTest::newRow("lower taken: upper") << QList<int>{4, 5} << 5 << 10 << 1;
    QTest::newRow("at needle 0") << QList<int>{0} << 0 << 10 << 1;
    QTest::newRow("at the last needle") << QList<int>{9} << 9 << 10 << -1;
    QTest::newRow("two away, the lower taken") << QList<int>{3, 4, 5, 6} << 5 << 10 << 2;
    QTest::newRow("every needle taken") << QList<int>{0, 1, 2, 3} << 2 << 4 << 0;
}

void TstCreateSize::nearestFreeNeedle()
{
    QFETCH(QList<int>, taken);
    QFETCH(int, needle);
    QFETCH(int, needles);
    QFETCH(int, offset);
    QCommand c;
    for (int n : taken)
        c.insertCommandPoint(11, n, 0, new QCommandDevice);
    c.insertCommandPoint(11, needle == 0 ? 1 : 0, 8, new QCommandDevice); // another line does not count
    QCOMPARE(QProjectCreateSize::nearestFreeNeedle(c, 11, needle, 0, needles), offset);
}

// ---------------------------------------------------------------- the demo project

void TstCreateSize::newSizeOfDemo_data()
{
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("needles");
    QTest::newRow("15 inch, 1344 needles") << 15 << 1344;
    QTest::newRow("14 inch, 1248 needles") << 14 << 1248;
}

void TstCreateSize::newSizeOfDemo()
{
    QFETCH(int, diameter);
    QFETCH(int, needles);
    const QString source = demoFile();
    const QString sourceDir = QFileInfo(source).absolutePath();
    const auto sourceTree = treeDigest(sourceDir);
    const QProjectDoc before(*project());
    const int oldNeedles = before.getWidth();
    const QString target = m_out.filePath(QStringLiteral("Rombi-%1.orv").arg(diameter));
    answerSaveWith(target);

    child()->snapshotSourceDoc();
    QVERIFY(child()->createNewSize(QStringLiteral("DEMO-Rombi-%1").arg(diameter), diameter, needles, false));
    QCOMPARE(m_saveTitles, QStringList{QStringLiteral("Salva nuova taglia")});

    // The source is untouched, the derived project written and open.
    QCOMPARE(treeDigest(sourceDir), sourceTree);
    QVERIFY(QFile::exists(target));
    QProjectDoc *p = project();
    QCOMPARE(p->getWidth(), needles);
    QCOMPARE(p->getHeight(), before.getHeight());
    QCOMPARE(p->refMachineInfo()->getDiameter(), diameter);
    QCOMPARE(child()->orvandoMachine()->m_nNeedles, needles);
    QVERIFY(p->isProtectedMode());
    QVERIFY(!child()->isModified());
    QVERIFY(m_demo.advisors.join(QLatin1Char('\n')).contains(QStringLiteral("Nuova taglia creata.")));

    // The drawing: every needle column of the source drawn at its scaled place.
    const QImage drawing = m_demo.plane(0);
    QCOMPARE(drawing.width(), needles);
    const QByteArray src = before.refMatrixPixel()->planeData(eProjViewPlaneCyl);
    const QByteArray now = p->refMatrixPixel()->planeData(eProjViewPlaneCyl);
    for (int row = 0; row < before.getHeight(); row += 37)
        for (int n = 0; n < needles; n += 97) {
            const int from = int(qint64(n) * oldNeedles / needles);
            QVERIFY(qAbs(from - int(qint64(n) * oldNeedles / needles)) <= 1);
            // The engine scales needles by the nearest source column.
            const int a = uchar(now[row * needles + n]);
            bool found = false;
            for (int d = -1; d <= 1 && !found; ++d) {
                const int c = qBound(0, from + d, oldNeedles - 1);
                found = uchar(src[row * oldNeedles + c]) == a;
            }
            QVERIFY2(found, qPrintable(QStringLiteral("row %1 needle %2").arg(row).arg(n)));
        }

    // Side columns: ranks unchanged, so the scheme and skeleton are the source's.
    QCOMPARE(p->refSkel()->listItems(1), const_cast<QProjectDoc &>(before).refSkel()->listItems(1));
    QCOMPARE(const_cast<QProjectDoc &>(before).refScheme()->listItems(1), p->refScheme()->listItems(1));

    // Commands: user points at their scaled needles on their lines, user steps
    // at their steps, except the step device the new diameter does not use.
    const QCommand &was = *before.refCommands();
    const QCommand &is = *p->refCommands();
    for (const QVector<int> &u : userCommands(was)) {
        if (u[0] == 1) {
            const int n = int(qint64(u[3]) * needles / oldNeedles);
            QVERIFY2(is.refCommandPoint(u[1], n, u[2]) && is.refCommandPoint(u[1], n, u[2])->userFlag == 1,
                     qPrintable(QStringLiteral("point %1 at %2,%3").arg(u[1]).arg(n).arg(u[2])));
        } else if (u[0] == 2) {
            const int threshold = child()->orvandoMachine()->m_nDiameterThreshold;
            const bool dropped = u[1] == 2 && before.refMachineInfo()->getDiameter() < threshold && threshold <= diameter;
            QCOMPARE(is.hasCommandStep(u[1], u[2]), !dropped);
        }
    }
    QVERIFY(!userCommands(was).isEmpty());
    // The automatic commands are there again: one stitch-motor point per step.
    QCOMPARE(is.listCommandPoint(0).size(), was.listCommandPoint(0).size());
    QCOMPARE(is.listCommandStrip(0), was.listCommandStrip(0));

    // The user's free-mode edits follow the derived project, with nothing
    // to warn about; where each lands is the carry's own tests' business.
    QVERIFY(p->refFreeMode()->hasData);
    QVERIFY(!(*p->refFreeMode() == *const_cast<QProjectDoc &>(before).refFreeMode()));
    QVERIFY(!m_demo.advisors.join(QLatin1Char('\n')).contains(QStringLiteral("comandi liberi")));

    // Reopened, the file holds what the window shows.
    QProjectDoc reread;
    QString why;
    QVERIFY2(QOrvandoDoc::loadProjectFile(target, reread, &why), qPrintable(why));
    QCOMPARE(reread.getSize(), p->getSize());
    QCOMPARE(*reread.refCommands(), *p->refCommands());
    QCOMPARE(reread.refSkel()->listItems(1), p->refSkel()->listItems(1));
    QCOMPARE(reread.refMachineInfo()->getNeedles(), needles);
}

// "Adatta i ranghi" is hidden in the set-up dialog; the window's path is
// reached by a direct call.
void TstCreateSize::adaptedRanksByDirectCall()
{
    const QProjectDoc before(*project());
    const int ranks = QProjectCreateSize::adaptedRanks(before.getHeight(), before.getWidth(), 1344, 8);
    const QString target = m_out.filePath(QStringLiteral("Rombi-adapted.orv"));
    answerSaveWith(target);
    child()->snapshotSourceDoc();
    QVERIFY(child()->createNewSize(QStringLiteral("DEMO-Rombi-adapted"), 15, 1344, true));
    QProjectDoc *p = project();
    QCOMPARE(p->getHeight(), ranks);
    QCOMPARE(m_demo.plane(0).height(), ranks);
    // Side columns follow the drawing.
    QCOMPARE(p->refSkel()->lines(1), ranks);
    QCOMPARE(p->refScs()->lines(1), ranks);
    // The user step command of the drawing goes to its scaled step.
    const QCommand &was = *before.refCommands();
    const QCommand &is = *p->refCommands();
    QCOMPARE(is.listCommandStrip(0).size(), was.listCommandStrip(0).size());
    QCOMPARE(is.listCommandStep(0).size(), was.listCommandStep(0).size());
    // The take-down moved by the steps added.
    const int added = ranks / 8 - before.getHeight() / 8;
    QCOMPARE(is.listCommandStrip(0).last(), was.listCommandStrip(0).last() + added);
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(target, reread, nullptr));
    QCOMPARE(reread.getHeight(), ranks);
}


void TstCreateSize::ranksOnProtectedProject_data()
{
    QTest::addColumn<int>("mode"); // 2 insert, 3 delete
    QTest::addColumn<int>("row");  // the clicked rank, from the top
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("down");
    QTest::newRow("insert 8 above rank 100") << 2 << 100 << 8 << 0;
    QTest::newRow("insert 16 above rank 40") << 2 << 40 << 16 << 0;
    QTest::newRow("delete 8 above rank 100") << 3 << 100 << 8 << 0;
}

// As the rank tool does it: the drawing view resizes the planes, then the
// project window records the change with the commands following.
void TstCreateSize::ranksOnProtectedProject()
{
    QFETCH(int, mode);
    QFETCH(int, row);
    QFETCH(int, up);
    QFETCH(int, down);
    const QString copy = protectedCopy();
    QVERIFY(!copy.isEmpty());
    const QByteArray copyDigest = digest(copy);
    const QProjectDoc before(*project());
    const int h0 = before.getHeight();
    const int feeds = before.projectFeeds();
    const int carico = before.getCaricoSize();
    const int position = h0 - row;
    child()->snapshotSourceDoc();
    if (mode == 2)
        m_demo.window()->slot_changeDocSize(before.getWidth(), h0 + up, row, up, 5, false, false, true, false);
    else
        m_demo.window()->slot_changeDocSize(before.getWidth(), h0 - up, row - up, up, 7, false, false, true, false);
    const QString target = m_out.filePath(QStringLiteral("ranks-%1.orv").arg(QTest::currentDataTag()));
    answerSaveWith(target);
    QVERIFY(child()->changeDimensions(h0, mode, position, up, down));
    QCOMPARE(m_saveTitles.last(), QStringLiteral("Salva nuove dimensioni"));
    QCOMPARE(digest(copy), copyDigest);
    QProjectDoc *p = project();
    const int sign = mode == 2 ? 1 : -1;
    QCOMPARE(p->getHeight(), h0 + sign * up);
    QVERIFY(!child()->isModified());

    // Every command at or above the change moved with its lines, those below
    // stayed; commands inside a deleted block are gone.
    const int lineThreshold = before.getCaricoLines() + position;
    const int stepThreshold = (position + feeds - 1) / feeds + carico;
    const int lines = sign * up, steps = sign * up / feeds;
    const QCommand &was = *before.refCommands();
    const QCommand &is = *p->refCommands();
    for (int t : was.listCommandPointsId())
        for (const auto &ln : was.listCommandPoint(t)) {
            const QCommandDevice *d = was.refCommandPoint(t, ln.second, ln.first);
            if (!d->userFlag)
                continue;
            if (mode == 3 && ln.first >= lineThreshold && ln.first < lineThreshold + up) {
                QVERIFY(!is.hasCommandPoint(t, ln.second, ln.first));
                continue;
            }
            const int line = ln.first >= lineThreshold ? ln.first + lines : ln.first;
            QVERIFY2(is.hasCommandPoint(t, ln.second, line), qPrintable(QString::number(line)));
        }
    for (int k : was.listCommandStepsId())
        for (int s : was.listCommandStep(k)) {
            if (!was.refCommandStep(k, s)->userFlag)
                continue;
            QVERIFY(is.hasCommandStep(k, s >= stepThreshold ? s + steps : s));
        }
    // Strips: every one of the source, at its moved step.
    for (int id : was.listCommandStripsId()) {
        QList<int> expected;
        for (int s : was.listCommandStrip(id))
            expected << (s >= stepThreshold ? s + steps : s);
        QCOMPARE(is.listCommandStrip(id), expected);
    }
    // Reopened, the file is what the window shows.
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(target, reread, nullptr));
    QCOMPARE(reread.getHeight(), p->getHeight());
    QCOMPARE(*reread.refCommands(), is);
}

// The drawing-size command on a protected project changes only the ranks,
// through the same derivation.
void TstCreateSize::drawingSizeOfProtectedProject()
{
    QVERIFY(!protectedCopy().isEmpty());
    const int h0 = project()->getHeight();
    const int w0 = project()->getWidth();
    const QString target = m_out.filePath(QStringLiteral("resized.orv"));
    answerSaveWith(target);
    m_demo.window()->slot_triggeredChangeDocSize();
    // The dialog answered by its default (no hook): nothing asked, nothing changed.
    QCOMPARE(project()->getHeight(), h0);
    QVERIFY(!QFile::exists(target));

    child()->snapshotSourceDoc();
    QVERIFY(child()->changeDimensions(h0, 1, 0, 16, 0));
    QCOMPARE(project()->getHeight(), h0 + 16);
    QCOMPARE(project()->getWidth(), w0);
    QCOMPARE(m_demo.plane(0).height(), h0 + 16);
    QVERIFY(QFile::exists(target));
    QCOMPARE(project()->refSkel()->lines(1), h0 + 16);
}

void TstCreateSize::clickedRankCommandsFollow_data()
{
    QTest::addColumn<int>("mode"); // 1 insert, 2 delete, as the dialog says
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("down");
    QTest::newRow("insert 8 below") << 1 << 0 << 8;
    QTest::newRow("insert 8 above") << 1 << 8 << 0;
    QTest::newRow("delete 8 below") << 2 << 0 << 8;
    QTest::newRow("delete 8 above") << 2 << 8 << 0;
}

// The rank tool on a protected project: ranks inserted or deleted above the
// clicked rank move what lies above it, ranks below it move the clicked rank
// too (its step's strips and step commands); a user point stays on its
// rank's pixels.
void TstCreateSize::clickedRankCommandsFollow()
{
    QFETCH(int, mode);
    QFETCH(int, up);
    QFETCH(int, down);
    QVERIFY(!protectedCopy().isEmpty());
    const QProjectDoc before(*project());
    const int h0 = before.getHeight();
    const int loading = before.getCaricoLines();
    const int feeds = before.projectFeeds();
    const int carico = before.getCaricoSize();
    const QCommand &was = *before.refCommands();
    const QImage planeBefore = m_demo.plane(0);
    m_demo.window()->slot_grhToolClicked(19); // the rank tool
    // The clicked rank: the first line of a step, where the tool lets the
    // counts in (on a protected project the ranks that hold points belong
    // to marked zones it refuses).
    int clicked = -1;
    for (int d = 16; clicked < 0 && d + 16 < h0; d += feeds) {
        int lo = 0, hi = 0;
        const int t = h0 - 1 - d;
        if (!m_demo.view()->rankFreeZone(t, &lo, &hi) || t - lo < up || hi - t < down)
            continue;
        // Nor may a deletion leave a border of the skeleton too short.
        bool shortBorder = false;
        for (const auto &b : project()->refSkel()->listItems(1))
            shortBorder = shortBorder || (mode == 2 && b.first <= d / feeds + 1 && d / feeds + 1 <= b.second);
        if (!shortBorder)
            clicked = d;
    }
    QVERIFY(clicked > 0);
    const int row = h0 - 1 - clicked;
    // What stands on the clicked rank there: a step command, the demo's own
    // user step put on the clicked rank's step.
    int stepKind = -1, userStep = -1;
    for (int k : was.listCommandStepsId())
        for (int st : was.listCommandStep(k))
            if (userStep < 0 && was.refCommandStep(k, st)->userFlag) {
                stepKind = k;
                userStep = st;
            }
    QVERIFY(userStep >= 0);
    const int clickedStep = clicked / feeds + carico;
    QVERIFY(!was.hasCommandStep(stepKind, clickedStep));
    project()->refCommands()->insertCommandStep(
        stepKind, clickedStep, new QCommandDevice(*was.refCommandStep(stepKind, userStep)));
    const QProjectDoc withStep(*project());
    const QCommand &was2 = *withStep.refCommands();

    QOrvExtTestHook<QDlgGrhOptChangeDim>::set([=](QDlgGrhOptChangeDim &d) {
        d.findChild<QRadioButton *>(mode == 1 ? "radioInsert" : "radioDelete")->click();
        if (mode == 1)
            d.findChild<QCheckBox *>("chkKeepRankColors")->setChecked(false);
        d.findChild<QLineEdit *>(mode == 1 ? "LineEditInsertUp" : "LineEditDeleteUp")
            ->setText(up ? QString::number(up) : QString());
        if (down)
            d.findChild<QLineEdit *>(mode == 1 ? "LineEditInsertDw" : "LineEditDeleteDw")
                ->setText(QString::number(down));
        auto *ok = d.findChild<QPushButton *>("butOk");
        if (!ok->isEnabled())
            return 0;
        ok->click();
        return d.result();
    });
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString target = m_out.filePath(QStringLiteral("clicked-%1.orv").arg(tag));
    answerSaveWith(target);
    m_demo.view()->verticalScrollBar()->setValue(qMax(0, row * testsupport::DemoWindow::kZoom - 200));
    m_demo.mouse(QEvent::MouseButtonPress, QPoint(10, row), Qt::LeftButton, Qt::LeftButton);
    m_demo.mouse(QEvent::MouseButtonRelease, QPoint(10, row), Qt::LeftButton, Qt::NoButton);
    QOrvExtTestHook<QDlgGrhOptChangeDim>::set({});
    QVERIFY2(QFile::exists(target), qPrintable(m_messages.join(QLatin1Char('|')) + m_demo.advisors.join('|')));
    const int sign = mode == 1 ? 1 : -1;
    QCOMPARE(project()->getHeight(), h0 + sign * (up + down));

    // Where a drawing line goes (kGone: deleted): the clicked rank moves by
    // the count below it, the ranks above it by both.
    constexpr int kGone = INT_MIN;
    auto expected = [&](int d) {
        if (mode == 1)
            return d < clicked ? d : d == clicked ? d + down : d + up + down;
        if (d < clicked - down)
            return d;
        if (d < clicked)
            return kGone;
        if (d == clicked)
            return d - down;
        if (d <= clicked + up)
            return kGone;
        return d - up - down;
    };
    const QImage planeAfter = m_demo.plane(0);
    const int h1 = project()->getHeight();
    const QCommand &is = *project()->refCommands();
    // The clicked rank's step command moved with the ranks below it.
    QVERIFY(is.hasCommandStep(stepKind, clickedStep + sign * down / feeds));
    for (int t : was2.listCommandPointsId())
        for (const auto &ln : was2.listCommandPoint(t)) {
            if (!was2.refCommandPoint(t, ln.second, ln.first)->userFlag)
                continue;
            const int d = ln.first - loading;
            const int to = expected(d);
            if (to == kGone) {
                QVERIFY(!is.hasCommandPoint(t, ln.second, ln.first));
                continue;
            }
            const QString where = QStringLiteral("kind %1 line %2 to %3").arg(t).arg(d).arg(to);
            QVERIFY2(is.hasCommandPoint(t, ln.second, loading + to), qPrintable(where));
            // On its rank's pixels (rows are top first).
            if (d >= 0 && d < h0)
                QVERIFY2(std::equal(planeBefore.constScanLine(h0 - 1 - d),
                                    planeBefore.constScanLine(h0 - 1 - d) + planeBefore.width(),
                                    planeAfter.constScanLine(h1 - 1 - to)),
                         qPrintable(where));
        }
    // A step moves with a block when its first line lies at or above it.
    for (int k : was2.listCommandStepsId())
        for (int s : was2.listCommandStep(k)) {
            if (!was2.refCommandStep(k, s)->userFlag)
                continue;
            const int first = (s - carico) * feeds;
            const int d = expected(first);
            if (d != kGone)
                QVERIFY2(is.hasCommandStep(k, s + (d - first) / feeds), qPrintable(QStringLiteral("step %1").arg(s)));
        }
    for (int id : was2.listCommandStripsId()) {
        QList<int> moved;
        for (int s : was2.listCommandStrip(id)) {
            const int first = (s - carico) * feeds;
            const int d = expected(first);
            if (d != kGone)
                moved << s + (d - first) / feeds;
        }
        QCOMPARE(is.listCommandStrip(id), moved);
    }
}

void TstCreateSize::failuresLeaveSourceUntouched_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("save name cancelled") << "cancel";
    QTest::newRow("machine layout not loadable") << "layout";
    QTest::newRow("deletion over a strip command") << "strip";
    // A user's stitch-motor strip on a step of its own, no feeder strip beside it.
    QTest::newRow("deletion over a stitch-motor strip alone") << "motor strip";
    QTest::newRow("ranks inserted, save name cancelled") << "ranks";
    // The project's own file, judged by the file: opened through a link,
    // its real name chosen is refused (asked again, then cancelled).
    QTest::newRow("new size: opened through a link, its real file chosen") << "opened link";
}

void TstCreateSize::failuresLeaveSourceUntouched()
{
    QFETCH(QString, failure);
    const bool viaLink = failure == QLatin1String("opened link");
    QString real;
    if (viaLink) {
        // A copy of the demo in a folder of the user's, opened by a link to it.
        real = m_out.filePath(QStringLiteral("Vero.orv"));
        const QString link = m_out.filePath(QStringLiteral("Collegamento.orv"));
        QVERIFY(QFile::copy(m_demo.file(), real));
        QVERIFY(QFile::link(real, link));
        m_demo.window()->loadProject(QOrvandoCom::projectFilesExt(), link);
        QVERIFY(child() && child()->currentFile() == link);
    }
    const QString source = demoFile();
    const QString sourceDir = QFileInfo(source).absolutePath();
    const auto sourceTree = treeDigest(sourceDir);
    const auto outTree = treeDigest(m_out.path());
    const QProjectDoc before(*project());
    const QImage plane = m_demo.plane(0);
    const int machineNeedles = child()->orvandoMachine()->m_nNeedles;
    QString target = viaLink ? real : m_out.filePath(QStringLiteral("failed-%1.orv").arg(failure));
    const bool cancel = failure == QLatin1String("cancel") || failure == QLatin1String("ranks");
    answerSaveWith(cancel ? QString() : target);

    child()->snapshotSourceDoc();
    bool result = true;
    if (failure == QLatin1String("layout")) {
        result = child()->createNewSize(QStringLiteral("x"), 15, 1345, false);
    } else if (failure == QLatin1String("strip")) {
        project()->setProtectedMode(true);
        child()->snapshotSourceDoc();
        // The first drawing step carries the stitch-motor strip.
        const int h0 = project()->getHeight();
        const int row = h0 - 8;
        m_demo.window()->slot_changeDocSize(project()->getWidth(), h0 - 8, row, 8, 7, false, false, true, false);
        result = child()->changeDimensions(h0, 3, 0, 8, 0);
    } else if (failure == QLatin1String("motor strip")) {
        project()->setProtectedMode(true);
        // As the command view makes it: the strip before, as the user's.
        QCommand *c = project()->refCommands();
        const int step = project()->getCaricoSize() + 12;
        QVERIFY(!c->hasCommandStrip(step));
        for (int id = 1; id <= 10; ++id)
            QVERIFY(!c->hasCommandStrip(id, step));
        auto *strip = new QCommandMotMgl(*c->refPrevCommandMotMgl(step));
        strip->userFlag = 1;
        c->insertCommandStrip(step, strip);
        child()->snapshotSourceDoc();
        const QProjectDoc withStrip(*project());
        const int h0 = project()->getHeight();
        // Ranks 96 to 103 from the bottom: the strip's step.
        m_demo.window()->slot_changeDocSize(project()->getWidth(), h0 - 8, h0 - 96 - 8, 8, 7, false, false, true,
                                            false);
        result = child()->changeDimensions(h0, 3, 96, 8, 0);
        QVERIFY(!result);
        QCOMPARE(*project()->refCommands(), *withStrip.refCommands());
        c->clearCommandStrip(0, step);
    } else if (failure == QLatin1String("ranks")) {
        project()->setProtectedMode(true);
        child()->snapshotSourceDoc();
        const int h0 = project()->getHeight();
        m_demo.window()->slot_changeDocSize(project()->getWidth(), h0 + 8, 100, 8, 5, false, false, true, false);
        result = child()->changeDimensions(h0, 2, h0 - 100, 8, 0);
    } else {
        result = child()->createNewSize(QStringLiteral("x"), 15, 1344, false);
    }
    QVERIFY(!result);
    QProjectDoc *p = project();
    p->setProtectedMode(before.isProtectedMode());
    QCOMPARE(p->getSize(), before.getSize());
    QCOMPARE(*p->refCommands(), *before.refCommands());
    QCOMPARE(p->refMachineInfo()->getNeedles(), before.refMachineInfo()->getNeedles());
    QCOMPARE(child()->orvandoMachine()->m_nNeedles, machineNeedles);
    QCOMPARE(m_demo.plane(0), plane);
    QCOMPARE(treeDigest(sourceDir), sourceTree);
    QCOMPARE(treeDigest(m_out.path()), outTree);
    if (viaLink) {
        // Refused without a word and asked again, as the project's own name is.
        QCOMPARE(m_saveTitles.size(), 2);
        QVERIFY(!QFileInfo(real).isSymLink());
    } else if (!cancel) {
        QVERIFY(!m_demo.advisors.isEmpty() || !m_messages.isEmpty());
    }
}

// With the switch that shows a failed derivation, the derived project stays
// on screen, but never under the source's name: a memo and "Salva" ask for
// a name, and the source file keeps its needles.
void TstCreateSize::failedDerivationShownIsNeverSavedOverTheSource()
{
    // A copy of the demo of its own (not protected): "Salva" writes it in place.
    const QString source = m_out.filePath(QStringLiteral("fonte.orv"));
    answerSaveWith(source);
    QVERIFY(child()->saveAs());
    QCOMPARE(child()->currentFile(), source);
    const int needles = project()->getWidth();
    QVERIFY(needles != 1344);
    const QByteArray before = digest(source);

    QOrvandoRegistry::setEnvironmentSwitch(QOrvandoRegistry::eEnvEnblResizeShowErr, true);
    const auto switchOff = qScopeGuard(
        [] { QOrvandoRegistry::setEnvironmentSwitch(QOrvandoRegistry::eEnvEnblResizeShowErr, false); });
    // The write refused: a folder stands where the derived file would go.
    const QString target = m_out.filePath(QStringLiteral("cartella.orv"));
    QVERIFY(QDir().mkpath(target));
    answerSaveWith(target);
    child()->snapshotSourceDoc();
    QVERIFY(!child()->createNewSize(QStringLiteral("x"), 15, 1344, false));
    QVERIFY(!m_messages.isEmpty());
    QCOMPARE(project()->getWidth(), 1344); // shown for inspection

    QDlgProjectMemo::setTestHook([](QDlgProjectMemo &d) {
        d.setMemoText(QStringLiteral("da controllare"));
        return int(QDialog::Accepted);
    });
    const auto memoHook = qScopeGuard([] { QDlgProjectMemo::setTestHook(nullptr); });
    QAction *memo = m_demo.window()->actionByText(QStringLiteral("Memo progetto"));
    QVERIFY(memo);
    memo->trigger();
    QVERIFY(child()->isModified());
    answerSaveWith(QString());
    m_demo.window()->actionByText(QStringLiteral("Salva"))->trigger();
    QCOMPARE(digest(source), before);
    QCOMPARE(m_saveTitles, QStringList{QStringLiteral("Salva con nome")});
    QVERIFY(child()->isModified());
    QVERIFY(child()->currentFile() != source);
    QProjectDoc back;
    QVERIFY(QOrvandoDoc::loadProjectFile(source, back));
    QCOMPARE(back.getWidth(), needles);
}

// "Dimensione disegno" on a protected copy with an unsaved memo, the new
// dimensions saved under a name a folder already takes: the write fails,
// the copy is shown again with its memo, still marked modified, and its
// close asks.
void TstCreateSize::unwrittenDimensionsKeepTheEditsToSave()
{
    const QString copy = protectedCopy();
    QVERIFY(!copy.isEmpty());
    QVERIFY(!child()->isModified());
    const QByteArray copyDigest = digest(copy);
    const QString memoText = QStringLiteral("da salvare");
    QDlgProjectMemo::setTestHook([&memoText](QDlgProjectMemo &d) {
        d.setMemoText(memoText);
        return int(QDialog::Accepted);
    });
    const auto memoHook = qScopeGuard([] { QDlgProjectMemo::setTestHook(nullptr); });
    m_demo.window()->actionByText(QStringLiteral("Memo progetto"))->trigger();
    QVERIFY(child()->isModified());
    const int h0 = project()->getHeight();

    const QString target = m_out.filePath(QStringLiteral("dimensioni-cartella.orv"));
    QVERIFY(QDir().mkpath(target));
    answerSaveWith(target);
    QDlgChangeDocSize::setTestHook([h0](QDlgChangeDocSize &d) {
        d.heightBox()->setValue(h0 + 16);
        d.buttonOk()->click();
        return d.result();
    });
    const auto sizeHook = qScopeGuard([] { QDlgChangeDocSize::setTestHook(nullptr); });
    m_demo.window()->slot_triggeredChangeDocSize();
    QCOMPARE(m_saveTitles, QStringList{QStringLiteral("Salva nuove dimensioni")});
    QVERIFY2(!m_messages.isEmpty(), "the failed write said nothing");
    QVERIFY(QFileInfo(target).isDir());
    QCOMPARE(project()->getHeight(), h0);
    QCOMPARE(project()->refDocInfo()->getMemo(), memoText);
    QVERIFY(child()->isModified());
    QVERIFY(child()->isWindowModified());
    QCOMPARE(child()->currentFile(), copy);
    QCOMPARE(digest(copy), copyDigest);

    // The close asks; "Annulla" keeps the window.
    QStringList questions;
    QOrvandoPrompt::setTestHook([&questions](const QOrvandoPromptRequest &r) {
        if (r.kind == QOrvandoPromptRequest::eQuestion)
            questions << r.text;
        return QVariant(2);
    });
    QProjectChildWindow *w = child();
    m_demo.window()->closeProject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.first().contains(QStringLiteral("è stato modificato")), qPrintable(questions.first()));
    QCOMPARE(child(), w);
    answerSaveWith(QString());
}

// The derivations of the demo project give, part by part, what they gave
// when the record was made: a change made for speed that moves a command,
// a cell or a side-column item shows here. A change meant to alter the
// result records again: run this test with CREATESIZE_RECORD=1 and review
// the record's difference.
void TstCreateSize::derivedAsRecorded_data()
{
    QTest::addColumn<int>("mode");  // 0 new size, 1 drawing size, 2 insert, 3 delete
    QTest::addColumn<int>("a");     // new size: diameter; ranks: the clicked rank from the top
    QTest::addColumn<int>("b");     // new size: needles; ranks: the count above
    QTest::addColumn<int>("c");     // new size: ranks adapted; ranks: the count below
    QTest::newRow("new size 15 / 1344") << 0 << 15 << 1344 << 0;
    QTest::newRow("new size 15 / 1344, ranks adapted") << 0 << 15 << 1344 << 1;
    QTest::newRow("new size 14 / 1248") << 0 << 14 << 1248 << 0;
    QTest::newRow("drawing 16 ranks higher") << 1 << 0 << 16 << 0;
    QTest::newRow("insert 8 above rank 100") << 2 << 100 << 8 << 0;
    QTest::newRow("delete 8 above rank 100") << 3 << 100 << 8 << 0;
}

void TstCreateSize::derivedAsRecorded()
{
    QFETCH(int, mode);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    const QString target = m_out.filePath(QStringLiteral("recorded-%1.orv").arg(mode * 100 + a + b + c));
    QVERIFY(derive(mode, a, b, c, target));
    const QMap<QString, QString> parts = derivedParts(*project(), m_demo);

    const QString record = QStringLiteral(CREATESIZE_RECORD);
    if (qEnvironmentVariableIsSet("CREATESIZE_RECORD")) {
        // Rows are recorded one by one, each replacing its own lines.
        QStringList lines;
        QFile in(record);
        if (in.open(QIODevice::ReadOnly | QIODevice::Text))
            for (const QString &l : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                if (!l.startsWith(tag + QLatin1Char('\t')))
                    lines << l;
        for (auto it = parts.cbegin(); it != parts.cend(); ++it)
            lines << tag + QLatin1Char('\t') + it.key() + QLatin1Char('\t') + it.value();
        QFile out(record);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));
        out.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
        return;
    }
    QFile in(record);
    QVERIFY2(in.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(record));
    QMap<QString, QString> recorded;
    for (const QString &l : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = l.split(QLatin1Char('\t'));
        if (f.size() == 3 && f[0] == tag)
            recorded.insert(f[1], f[2]);
    }
    QVERIFY2(!recorded.isEmpty(), qPrintable(QStringLiteral("no record for %1").arg(tag)));
    QStringList differ;
    for (auto it = recorded.cbegin(); it != recorded.cend(); ++it)
        if (parts.value(it.key()) != it.value())
            differ << it.key();
    for (auto it = parts.cbegin(); it != parts.cend(); ++it)
        if (!recorded.contains(it.key()))
            differ << it.key();
    QVERIFY2(differ.isEmpty(), qPrintable(QStringLiteral("differs from the record: %1").arg(differ.join(QStringLiteral(", ")))));
}

bool TstCreateSize::derive(int mode, int a, int b, int c, const QString &target)
{
    if (mode == 0) {
        answerSaveWith(target);
        child()->snapshotSourceDoc();
        return child()->createNewSize(QStringLiteral("DEMO-Rombi-%1").arg(a), a, b, c != 0) && QFile::exists(target);
    }
    if (protectedCopy().isEmpty())
        return false;
    const int h0 = project()->getHeight();
    const int w0 = project()->getWidth();
    child()->snapshotSourceDoc();
    answerSaveWith(target);
    bool done = false;
    if (mode == 1) {
        done = child()->changeDimensions(h0, 1, 0, b, 0);
    } else {
        if (mode == 2)
            m_demo.window()->slot_changeDocSize(w0, h0 + b + c, a, b + c, 5, false, false, true, false);
        else
            m_demo.window()->slot_changeDocSize(w0, h0 - b - c, a - b, b + c, 7, false, false, true, false);
        done = child()->changeDimensions(h0, mode, h0 - a, b, c);
    }
    return done && QFile::exists(target);
}

void TstCreateSize::derivedStitchPlaneIsItsOwn_data()
{
    QTest::addColumn<int>("mode"); // as derive(); -1 the demo itself, saved as it is
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::newRow("the demo itself") << -1 << 0 << 0 << 0;
    QTest::newRow("new size 15 / 1344") << 0 << 15 << 1344 << 0;
    QTest::newRow("drawing 16 ranks higher") << 1 << 0 << 16 << 0;
    QTest::newRow("insert 8 above rank 100") << 2 << 100 << 8 << 0;
    QTest::newRow("delete 8 above rank 100") << 3 << 100 << 8 << 0;
}

// The demo's free-mode data associates modules with steps, which change
// free mode's stitch cells. A derivation rebuilds that data at the derived
// size, and its stitch cells go there only: the derived project's stitch
// plane, which the automatic mode shows and codifies, is its own automatic
// build. Saved and read back, the three agree with what the drawing gives.
void TstCreateSize::derivedStitchPlaneIsItsOwn()
{
    QFETCH(int, mode);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QVERIFY(!project()->refFreeMode()->listModuleMglAssociationIndex().isEmpty());
    const QString target = m_out.filePath(QStringLiteral("stitch-%1.orv").arg(mode * 100 + a + b + c));
    if (mode < 0) {
        QVERIFY(child()->writeProject(target));
    } else {
        QVERIFY2(derive(mode, a, b, c, target), qPrintable(m_demo.advisors.join(QLatin1Char('|'))));
        QVERIFY(project()->refFreeMode()->hasData);
    }
    const testsupport::StitchPlanes planes = testsupport::compareStitchPlanes(target, child()->orvandoMachine());
    QVERIFY2(planes.faults().isEmpty(), qPrintable(planes.faults()));
    QVERIFY(planes.cells > 0);
    // The module associations change free mode's cells: the planes differ.
    QVERIFY(planes.moduleCells > 0);

    // "Piano Maglia" shows the stitch plane of a fresh automatic build.
    m_demo.window()->updateMenus(true);
    QPushButton *stitch = child()->titleStrip()->planeButton(eProjViewPlaneStitch);
    QVERIFY(stitch && stitch->isEnabled());
    QTest::mouseClick(stitch, Qt::LeftButton);
    QCOMPARE(child()->currentPlane(), int(eProjViewPlaneStitch));
    const QImage shown = m_demo.plane(eProjViewPlaneStitch);
    QOrvandoAut aut(child()->orvandoDoc());
    QVERIFY2(aut.buildMglPlane(true), qPrintable(aut.lastError()));
    QVERIFY(child()->projectImage()->updateShowHBitmapPlane(eProjViewPlaneStitch));
    QVERIFY(!shown.isNull());
    QCOMPARE(shown, m_demo.plane(eProjViewPlaneStitch));
}

bool TstCreateSize::scsControl()
{
    QFile file(m_out.filePath(QStringLiteral("DEMO-Rombi.scs")));
    if (!file.open(QIODevice::WriteOnly) || file.write("acquisizione") < 0)
        return false;
    file.close();
    QOrvandoRegistry().updateUsbPath(m_out.path());
    QOrvandoRegistry::setEnvironmentSwitch(QOrvandoRegistry::eEnvSimulScsAcquire, true);
    QDlgScsImport::setTestHook([](QDlgScsImport &) { return int(QDlgScsImport::eUsb); });
    QSignalSpy ended(child()->scsManager(), &QProjectScsManager::acquisitionEnded);
    const bool started = child()->scsManager()->importAcquisition();
    if (started && ended.isEmpty())
        ended.wait(10000);
    QDlgScsImport::setTestHook({});
    QOrvandoRegistry::setEnvironmentSwitch(QOrvandoRegistry::eEnvSimulScsAcquire, false);
    m_demo.advisors.clear();
    return started && !ended.isEmpty() && ended.first().first().toBool() && project()->scsIsModeControl();
}

void TstCreateSize::newSizeUnderScsControl_data()
{
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("needles");
    QTest::addColumn<int>("absorption"); // each range's first feed afterwards
    // The acquisition gave 1152 needles x 3 steps = 3456 to each range of
    // three steps; the new needles scale it.
    QTest::newRow("15 inch, 1344 needles") << 15 << 1344 << 4032;
    QTest::newRow("14 inch, 1248 needles") << 14 << 1248 << 3744;
}

// A new size of a project under SCS control: the user is told, the zones'
// absorptions follow the needles and the ranges' spans, and the project
// stays under SCS control (not protected).
void TstCreateSize::newSizeUnderScsControl()
{
    QFETCH(int, diameter);
    QFETCH(int, needles);
    QFETCH(int, absorption);
    QVERIFY(scsControl());
    QList<QPoint> ranges;
    QProjectScs *scs = project()->refScs();
    for (int id : scs->listZone(QProjectScs::ScsEla))
        for (int k = 0; k < scs->refZone(QProjectScs::ScsEla, id)->countZoneMgl(); ++k) {
            const QProjectScsZoneMgl *r = scs->refZone(QProjectScs::ScsEla, id)->refZoneMgl(k);
            QCOMPARE(r->getAssorbimento(0), 1152 * (r->lastStep - r->firstStep + 1));
            ranges << QPoint(r->firstStep, r->lastStep);
        }
    QCOMPARE(ranges.size(), 2);
    const QString target = m_out.filePath(QStringLiteral("scs-%1.orv").arg(diameter));
    answerSaveWith(target);
    child()->snapshotSourceDoc();
    QVERIFY(child()->createNewSize(QStringLiteral("DEMO-Rombi-scs"), diameter, needles, false));
    QVERIFY(QFile::exists(target));
    const QString shown = m_demo.advisors.join(QLatin1Char('\n'));
    QVERIFY2(shown.contains(QStringLiteral("Il progetto è in Controllo Taglia SCS")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("Nuova taglia creata.")), qPrintable(shown));
    QProjectDoc *p = project();
    QVERIFY(p->scsIsModeControl());
    QVERIFY(!p->isProtectedMode());
    scs = p->refScs();
    QList<QPoint> after;
    for (int id : scs->listZone(QProjectScs::ScsEla))
        for (int k = 0; k < scs->refZone(QProjectScs::ScsEla, id)->countZoneMgl(); ++k) {
            const QProjectScsZoneMgl *r = scs->refZone(QProjectScs::ScsEla, id)->refZoneMgl(k);
            after << QPoint(r->firstStep, r->lastStep);
            QCOMPARE(r->getAssorbimento(0), absorption);
        }
    QCOMPARE(after, ranges);
}

void TstCreateSize::resizeRefused_data()
{
    QTest::addColumn<QString>("user");   // the user's commands on steps 10 to 12 of the drawing
    QTest::addColumn<bool>("scs");       // under SCS control
    QTest::addColumn<int>("ranks");      // the drawing's ranks asked for
    QTest::addColumn<QString>("reason"); // what the user is told
    // 40 ranks: drawing steps 10 to 12 become one, which keeps one command.
    QTest::newRow("stitch-motor strips lost") << "motor" << false << 40
                                              << "Impossibile riportare le strisce del motore maglia.";
    QTest::newRow("Vector Active strips lost")
        << "feeder" << false << 40 << "Impossibile riportare le strisce del dispositivo Vector Active.";
    QTest::newRow("speeds lost") << "speed" << false << 40 << "Impossibile riportare i comandi di passo.";
    // 100 ranks: a step of the cylinder plane whose every line the
    // skeleton's remap moved, with no line to take its colour from.
    QTest::newRow("a step left without a colour")
        << "" << false << 100 << "Tutti i passi risultano marcati: impossibile derivare la taglia.";
    // 192 ranks: the zone of cluster 12 does not survive the remap.
    QTest::newRow("an SCS zone lost") << "" << true << 192 << "Le zone SCS non corrispondono alla nuova taglia.";
}

// A change of the drawing's ranks that the derived project cannot carry is
// refused with the reason, and the project is as it was.
void TstCreateSize::resizeRefused()
{
    QFETCH(QString, user);
    QFETCH(bool, scs);
    QFETCH(int, ranks);
    QFETCH(QString, reason);
    if (scs)
        QVERIFY(scsControl());
    QCommand *c = project()->refCommands();
    for (int step : {10, 11, 12}) {
        // As the command view puts them: the command before, as the user's.
        const int at = project()->getCaricoSize() + step;
        if (user == QLatin1String("motor")) {
            auto *m = new QCommandMotMgl(*c->refPrevCommandMotMgl(at));
            m->userFlag = 1;
            c->insertCommandStrip(at, m);
        } else if (user == QLatin1String("feeder")) {
            auto *a = new QCommandAlim(*c->refPrevCommandAlim(1, at));
            a->userFlag = 1;
            c->insertCommandStrip(1, at, a);
        } else if (user == QLatin1String("speed")) {
            auto *d = new QCommandDevice(*c->refCommandStep(0, project()->getCaricoSize()));
            d->userFlag = 1;
            c->insertCommandStep(0, at, d);
        }
    }
    const QProjectDoc before(*project());
    const QImage plane = m_demo.plane(0);
    const QString target = m_out.filePath(QStringLiteral("refused-%1.orv").arg(ranks));
    answerSaveWith(target);
    child()->snapshotSourceDoc();
    QVERIFY(!child()->changeDimensions(before.getHeight(), 1, 0, ranks - before.getHeight(), 0));
    const QString shown = m_demo.advisors.join(QLatin1Char('\n'));
    QVERIFY2(shown.contains(reason), qPrintable(shown));
    QVERIFY(!QFile::exists(target));
    QCOMPARE(project()->getHeight(), before.getHeight());
    QCOMPARE(*project()->refCommands(), *before.refCommands());
    QCOMPARE(m_demo.plane(0), plane);
}

void TstCreateSize::outerUserCommandsFollow_data()
{
    QTest::addColumn<QString>("user"); // the user's command
    QTest::addColumn<int>("at");       // its step from the loading's first; a point's line
    QTest::addColumn<int>("ranks");    // the drawing's ranks more (fewer when negative)
    QTest::addColumn<int>("expected"); // where it is after: step, line; -1 not carried
    // The demo: 2 loading steps, 25 of the drawing, the take-down from 27.
    // Its scheme's narrower item widens no line count: the take-down's
    // commands move by the drawing's new steps.
    QTest::newRow("stitch-motor strip in the take-down") << "motor" << 28 << 16 << 30;
    QTest::newRow("stop in the take-down") << "stop" << 28 << 16 << 30;
    QTest::newRow("stitch-motor strip in the loading") << "motor" << 1 << 16 << 1;
    QTest::newRow("speed in the loading") << "speed" << 1 << 16 << 1;
    // A user point keeps its line, but on the take-down it moves with it.
    QTest::newRow("point in the take-down") << "point" << 28 * 8 + 3 << 16 << 30 * 8 + 3;
    QTest::newRow("point in the take-down, ranks fewer") << "point" << 28 * 8 + 3 << -80 << 18 * 8 + 3;
    QTest::newRow("point in the loading") << "point" << 11 << -80 << 11;
    QTest::newRow("point on the drawing") << "point" << 100 << 16 << 100;
    // Past the derived project's last line it is not carried, and that is
    // said; on that line it stays (-2: the last line, -3: one past it).
    QTest::newRow("point on the derived project's last line") << "point" << -2 << -80 << -2;
    QTest::newRow("point one line past it") << "point" << -3 << -80 << -1;
}

// The user's commands of the loading and the take-down, which the drawing's
// remap does not reach, stay with their part of the program: the loading's
// where they are, the take-down's moved with it.
void TstCreateSize::outerUserCommandsFollow()
{
    QFETCH(QString, user);
    QFETCH(int, at);
    QFETCH(int, ranks);
    QFETCH(int, expected);
    QCommand *c = project()->refCommands();
    QCOMPARE(project()->getCaricoSize(), 2);
    QCOMPARE(project()->getCaricoSize() + project()->getHeight() / project()->projectFeeds(), 27);
    const int lines = project()->projectElaLines() + ranks;
    if (at < -1)
        at = lines + (at == -2 ? -1 : 0);
    if (expected < -1)
        expected = lines - 1;
    // As the command view puts them.
    if (user == QLatin1String("motor")) {
        auto *m = new QCommandMotMgl(*c->refPrevCommandMotMgl(at));
        m->userFlag = 1;
        c->insertCommandStrip(at, m);
    } else if (user == QLatin1String("stop")) {
        auto *d = new QCommandDevice();
        d->cmdKind = QCommandDevice::KindStep;
        d->type = d->deviceType = 1;
        d->userFlag = 1;
        c->insertCommandStep(1, at, d);
    } else if (user == QLatin1String("point")) {
        auto *d = new QCommandDevice();
        d->cmdKind = QCommandDevice::KindPoint;
        d->type = 11;
        d->userFlag = 1;
        d->value = 3;
        d->needle = 7;
        d->line = at;
        c->insertCommandPoint(11, 7, at, d);
    } else {
        auto *d = new QCommandDevice(*c->refCommandStep(0, 0));
        d->userFlag = 1;
        c->insertCommandStep(0, at, d);
    }
    const int h0 = project()->getHeight();
    const QString file = m_out.filePath(QStringLiteral("outer-%1-%2-%3.orv").arg(user).arg(at).arg(ranks));
    answerSaveWith(file);
    child()->snapshotSourceDoc();
    QVERIFY2(child()->changeDimensions(h0, 1, 0, ranks, 0), qPrintable(m_demo.advisors.join(QLatin1Char('|'))));
    QCOMPARE(project()->projectElaLines(), lines);
    const QCommand &is = *project()->refCommands();
    if (user == QLatin1String("motor")) {
        QVERIFY(is.refCommandStrip(expected));
        QCOMPARE(is.refCommandStrip(expected)->userFlag, 1);
    } else if (user == QLatin1String("point")) {
        // The saved file holds the point where it went, and nothing past
        // the last line; what was not carried is said.
        QProjectDoc reread;
        QString why;
        QVERIFY2(QOrvandoDoc::loadProjectFile(file, reread, &why), qPrintable(why));
        // (The demo's own user point stands on needle 10.)
        QList<int> at11;
        for (const auto &ln : reread.refCommands()->listCommandPoint(11))
            if (ln.second == 7 && reread.refCommands()->refCommandPoint(11, ln.second, ln.first)->userFlag == 1)
                at11 << ln.first;
        QCOMPARE(at11, expected >= 0 ? QList<int>{expected} : QList<int>{});
        const bool told = m_demo.advisors.join(QLatin1Char('|')).contains(QStringLiteral("non è riportato"));
        QCOMPARE(told, expected < 0);
    } else {
        const int kind = user == QLatin1String("stop") ? 1 : 0;
        QVERIFY(is.refCommandStep(kind, expected));
        QCOMPARE(is.refCommandStep(kind, expected)->userFlag, 1);
    }
}

QTEST_MAIN(TstCreateSize)
#include "tst_createsize.moc"
