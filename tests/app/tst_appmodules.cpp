// Patterns and modules through the main window on the demo project, as a
// user does them: a selection saved as a module and pasted as the user
// pattern that fills a zone, a module imported as a picture, the zones of a
// colour replaced by a module (one step of the history, even when a module
// does not load; from a Vell plane on the cylinder shown with its panels,
// refused while an area floats), a module imported on the plane shown,
// stitch patterns made and opened, a pattern too large for its editor or
// that cannot be read, a hostile file in the archive folder; and the zone
// finder those replacements use.

#include "support/demomachine.h"
#include "support/onscreen.h"
#include "support/fifowriter.h"

#include "core/qorvandoprompt.h"
#include "drawingview/qprojectview.h"
#include "graphictools/qdockcolor.h"
#include "graphictools/qdockcolorbutton.h"
#include "graphictools/qdockgrhtools.h"
#include "import/qdlgimportcolorsremap.h"
#include "import/qdlgimportoption.h"
#include "import/qdlgimportselcolor.h"
#include "projectwindow/qchildtitle.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qdlgmodulebrowser.h"
#include "qdlgmodulemanage.h"
#include "qmacsetting.h"
#include "qpreview.h"
#include "qmoduledocc.h"
#include "qmoduleassociations.h"
#include "qwgtmoduleasscolor.h"
#include "qdlgmodulemglmanage.h"
#include "qdlgnewname.h"
#include "qdlgopzionimod.h"
#include "qdlgopzionipat.h"
#include "qmoduledocm.h"
#include "qmodulemanage.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomainwindow.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qorvextmodal.h"
#include "qprojectarchive.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "qwgtcolorass.h"
#include "tools.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QDockWidget>
#include <QFile>
#include <QGraphicsScene>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopedPointer>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QtEndian>

#include <functional>

namespace {
constexpr int kZoom = 4;

int press(QDialog &dialog, const char *button)
{
    if (auto *b = dialog.findChild<QAbstractButton *>(QString::fromLatin1(button)))
        b->click();
    return dialog.result();
}

// "Gestione moduli" answered as a user imports the archive's `file` as it
// is: opened as a picture, at its own size, each colour kept.
void answerImportAsItIs(const QString &file)
{
    QDlgOpzioniMod::setTestHook([](QDlgOpzioniMod &) { return int(QDlgOpzioniMod::eOpen); });
    QDlgModuleBrowser::setTestHook([file](QDlgModuleBrowser &b) {
        b.selectFile(file);
        return int(QModuleManage::eOpenImportImage);
    });
    QOrvExtTestHook<QDlgImportOption>::set([](QDlgImportOption &o) { return press(o, "butOk"); });
    QOrvExtTestHook<QDlgImportColorsRemap>::set([](QDlgImportColorsRemap &r) {
        press(r, "butSameCol");
        return press(r, "butOk");
    });
}

// An 8-bit BMP of width x height palette indexes 0: its header and palette
// written, its pixels a hole of the file's size, taking no disk.
bool writeBlankBmp(const QString &path, int width, int height)
{
    constexpr quint32 offset = 14 + 40 + 256 * 4;
    const qint64 pixels = qint64((width + 3) & ~3) * height;
    QByteArray head(offset, '\0');
    head[0] = 'B';
    head[1] = 'M';
    qToLittleEndian<quint32>(quint32(offset + pixels), head.data() + 2);
    qToLittleEndian<quint32>(offset, head.data() + 10);
    qToLittleEndian<quint32>(40, head.data() + 14);
    qToLittleEndian<qint32>(width, head.data() + 18);
    qToLittleEndian<qint32>(height, head.data() + 22);
    qToLittleEndian<quint16>(1, head.data() + 26); // planes
    qToLittleEndian<quint16>(8, head.data() + 28); // bits a pixel
    qToLittleEndian<quint32>(256, head.data() + 46); // colours
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(head) == head.size()
           && f.resize(offset + pixels);
}

// A plane of `index` blobs: k squares of 3 x 3 cells on a background of 0,
// two cells apart so that no two touch.
QImage blobs(int width, int height, int k, uchar index)
{
    QImage image(width, height, QImage::Format_Indexed8);
    QVector<QRgb> grey(256);
    for (int i = 0; i < 256; ++i)
        grey[i] = qRgb(i, i, i);
    image.setColorTable(grey);
    image.fill(0);
    int placed = 0;
    for (int y = 1; y + 3 < height && placed < k; y += 5)
        for (int x = 1; x + 3 < width && placed < k; x += 5, ++placed)
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx)
                    image.setPixel(x + dx, y + dy, index);
    return image;
}

// The plain flood fill the zone finder must agree with: in row order, every
// cell of `index` not yet reached starts a zone, filled through its four
// neighbours; the scan stops when `limit` zones are found.
QModuleManage::Zones floodFillZones(const QImage &plane, int index, int limit)
{
    QModuleManage::Zones zones;
    QVector<bool> reached(plane.width() * plane.height(), false);
    for (int y = 0; y < plane.height(); ++y)
        for (int x = 0; x < plane.width(); ++x) {
            if (plane.pixelIndex(x, y) != index || reached[y * plane.width() + x])
                continue;
            zones.starts.append(QPoint(x, y));
            if (limit > 0 && zones.starts.size() >= limit) {
                zones.overLimit = true;
                return zones;
            }
            QVector<QPoint> todo{QPoint(x, y)};
            reached[y * plane.width() + x] = true;
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                for (const QPoint &n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)})
                    if (plane.valid(n) && plane.pixelIndex(n) == index && !reached[n.y() * plane.width() + n.x()]) {
                        reached[n.y() * plane.width() + n.x()] = true;
                        todo.append(n);
                    }
            }
        }
    return zones;
}

// The 4-connected zone of the cell's index around it: 1 inside, 0 outside.
QImage floodFillZone(const QImage &plane, QPoint from)
{
    QImage zone(plane.size(), QImage::Format_Indexed8);
    zone.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    zone.fill(0);
    const int index = plane.pixelIndex(from);
    QVector<QPoint> todo{from};
    zone.setPixel(from, 1);
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        for (const QPoint &n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)})
            if (plane.valid(n) && plane.pixelIndex(n) == index && !zone.pixelIndex(n)) {
                zone.setPixel(n, 1);
                todo.append(n);
            }
    }
    return zone;
}

QRect zoneBounds(const QImage &zone)
{
    QRect box;
    for (int y = 0; y < zone.height(); ++y)
        for (int x = 0; x < zone.width(); ++x)
            if (zone.pixelIndex(x, y))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// `count` palette indexes of the plane, each of a colour of its own and
// none of the background's colour.
QList<uchar> distinctColours(const QImage &plane, uchar background, int count)
{
    QList<uchar> found;
    for (int i = 1; i < 256 && found.size() < count; ++i) {
        bool distinct = uchar(i) != background && plane.color(i) != plane.color(background);
        for (uchar o : std::as_const(found))
            distinct = distinct && plane.color(i) != plane.color(o);
        if (distinct)
            found << uchar(i);
    }
    return found;
}

// The colours the drawing view shows at the centres of a block of cells.
QImage shownCells(QProjectView *view, const QRect &cells)
{
    return testsupport::shownCells(view, view->zoom(), cells);
}

// A plane's cells in their colours.
QImage cellColours(const QImage &plane, const QRect &cells)
{
    QImage out(cells.size(), QImage::Format_RGB32);
    for (int y = 0; y < cells.height(); ++y)
        for (int x = 0; x < cells.width(); ++x)
            out.setPixel(x, y, plane.color(plane.pixelIndex(cells.left() + x, cells.top() + y)) | 0xff000000u);
    return out;
}

// A plane drawn from rows of text: '.' is 0, a digit is that index.
QImage drawn(const QStringList &rows)
{
    QImage image = blobs(int(rows.first().size()), int(rows.size()), 0, 0);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows.at(y).size(); ++x)
            if (rows.at(y).at(x).isDigit())
                image.setPixel(x, y, uint(rows.at(y).at(x).digitValue()));
    return image;
}
} // namespace

class TstAppModules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void zonesOfOneColour_data();
    void zonesOfOneColour();

    void selectionSavedAsModuleAndPastedAsPattern();
    void savedModuleIsTheUserPattern();
    void failedModuleSaveSaysWhyAndLeavesTheProject();
    void moduleImportedAdaptedToTheNeedles();
    void closeColoursOfAManyColouredModuleStayApart();
    void uniformAreaOfAManyColouredModuleStaysOneColour_data();
    void uniformAreaOfAManyColouredModuleStaysOneColour();
    void moduleImportedOnThePlaneShown_data();
    void moduleImportedOnThePlaneShown();
    void moduleFileImported_data();
    void moduleFileImported();
    void namesTheArchiveCannotCarryAreRefused_data();
    void namesTheArchiveCannotCarryAreRefused();
    void colourZonesReplacedByAModule_data();
    void colourZonesReplacedByAModule();
    void colourZonesReplacedFromAVellPlane_data();
    void colourZonesReplacedFromAVellPlane();
    void damagedLastModuleEndsTheStep();
    void stitchPatternMadeAndOpened();
    void stitchPatternTooLargeForTheEditor_data();
    void stitchPatternTooLargeForTheEditor();
    void unreadablePatternSaysWhy_data();
    void unreadablePatternSaysWhy();
    void cylinderPatternMadeMirroredAndSaved();
    void colourRowAssociatesAModule();
    void colourRowMakesAModuleFromAStitch();
    void openWithoutAModuleMarksOnlyAChangedFolder_data();
    void openWithoutAModuleMarksOnlyAChangedFolder();
    void nameThatShowsAsAnotherIsListedAsItself();
    void archiveLinkToAFifoIsNotWaitedOn_data();
    void archiveLinkToAFifoIsNotWaitedOn();

private:
    QProjectChildWindow *active() const { return qobject_cast<QProjectChildWindow *>(m_window->activeChild()); }
    QProjectView *view() const { return active()->projectView(); }
    QString archive() const { return active()->projectDoc()->getProjArchDir(); }
    QImage plane(int p = 0) const;
    void setPlane(const QImage &indexes);
    // The demo project copied to a file of its own and opened from there,
    // to be saved and read back.
    QString openCopy(const QString &name);
    void reopen(const QString &path);
    // Colours of the cylinder's bar the machine does not protect.
    QList<uchar> fillableColours(const QImage &plane, uchar background, int count);
    void selectRect(QPoint from, QPoint to);
    // The cylinder drawn as `count` blobs of one colour on the demo's
    // background, and righe.bmp in the archive, a 2 x 1 module of two other
    // colours: the blob's colour and the module's, in that order.
    void drawBlobsAndModule(int count, QList<uchar> *colours);
    // "Gestione moduli": the colour's row of the module browser associated
    // with righe.bmp, and the zones replaced; false when no row has it.
    bool replaceZonesOf(uchar colour);
    void mouse(QEvent::Type type, QPoint cell, Qt::MouseButton button, Qt::MouseButtons buttons);
    QRgb cellRgb(const QImage &p, int x, int y) const { return p.color(p.pixelIndex(x, y)) | 0xff000000u; }
    // "Riempie con pattern utente" picked in the tool dock and clicked on the
    // first zone of another colour than the left edge, half-way down the
    // drawing `before`; the zone clicked and its bounds in the out-parameters.
    void fillZoneWithUserPattern(const QImage &before, QImage *zone, QRect *box);
    // What the plane `before` becomes when the zone is tiled from its top-left
    // cell with the picture `tile`, in colours.
    QVector<QRgb> tiled(const QImage &before, const QImage &zone, const QRect &box,
                        std::function<QRgb(int, int)> tile, QSize tileSize) const;

    QGraphicsScene m_scene;
    QScopedPointer<QOrvandoMainWindow> m_window;
    QString m_file;
    QStringList m_warnings;
    QString m_saveAnswer;
};

void TstAppModules::initTestCase()
{
    testsupport::isolate();
    QOrvandoRegistry().setMachinePath(QString());
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        m_warnings << r.texts.join(QLatin1Char(' '));
        return int(r.defaultButton);
    });
    QOrvandoPrompt::setTestHook([this](const QOrvandoPromptRequest &r) {
        return r.kind == QOrvandoPromptRequest::eSaveFile ? QVariant(m_saveAnswer) : QVariant();
    });
    m_window.reset(new QOrvandoMainWindow(&m_scene));
    QVERIFY(m_window->init(QStringList()));
    m_window->postInit();
    m_file = QOrvandoRegistry().getMachinePath()
             + QStringLiteral("/Projects/LIN7-8-4/28-GG/13-DIAM/DEMO-Rombi.orv");
    QVERIFY2(QFile::exists(m_file), qPrintable(m_file));
    m_window->resize(1200, 900);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
}

void TstAppModules::cleanupTestCase()
{
    m_window.reset();
    QOrvandoMessageBox::setTestHook(nullptr);
    QOrvandoPrompt::setTestHook(nullptr);
}

void TstAppModules::init()
{
    m_window->loadProject(QOrvandoCom::projectFilesExt(), m_file);
    QVERIFY(active());
    active()->setZoomLevel(kZoom);
    view()->horizontalScrollBar()->setValue(0);
    view()->verticalScrollBar()->setValue(0);
    QApplication::setActiveWindow(m_window.data());
    QVERIFY(QDir().mkpath(archive()));
    m_warnings.clear();
}

void TstAppModules::cleanup()
{
    QDlgOpzioniMod::setTestHook(nullptr);
    QDlgOpzioniPat::setTestHook(nullptr);
    QDlgModuleBrowser::setTestHook(nullptr);
    QDlgModuleMglManage::setTestHook(nullptr);
    QDlgNewName::setTestHook(nullptr);
    QOrvExtTestHook<QDlgImportOption>::set(nullptr);
    QOrvExtTestHook<QDlgImportColorsRemap>::set(nullptr);
    QOrvExtTestHook<QDlgImportSelColor>::set(nullptr);
    QOrvExtTestHook<QDlgModuleManage>::set(nullptr);
    while (active()) {
        QDir(archive()).removeRecursively();
        active()->setModified(false, 0);
        m_window->closeProject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QImage TstAppModules::plane(int p) const
{
    QProjectImage *image = active()->projectImage();
    HBITMAP bmp = image->hBitmapPlane(p);
    ToolsSyncPlaneDIB(image->toolsDoc(), p, bmp);
    return OrvDibToImage(bmp);
}

QString TstAppModules::openCopy(const QString &name)
{
    const QString copy = QFileInfo(m_file).absolutePath() + QLatin1Char('/') + name;
    QFile::remove(copy);
    if (!QFile::copy(m_file, copy))
        return QString();
    reopen(copy);
    return active() && QDir().mkpath(archive()) ? copy : QString();
}

void TstAppModules::reopen(const QString &path)
{
    while (active()) {
        active()->setModified(false, 0);
        m_window->closeProject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    m_window->loadProject(QOrvandoCom::projectFilesExt(), path);
    if (active()) {
        active()->setZoomLevel(kZoom);
        view()->horizontalScrollBar()->setValue(0);
        view()->verticalScrollBar()->setValue(0);
    }
}

QList<uchar> TstAppModules::fillableColours(const QImage &plane, uchar background, int count)
{
    QList<uchar> colours;
    for (uchar c : distinctColours(plane, background, 16))
        for (QDockColorButton *cell : m_window->dockColor(0)->findChildren<QDockColorButton *>())
            if (cell->indexColor() == c && !(cell->styleFlags() & QDockColorButton::eProtected)
                && colours.size() < count && !colours.contains(c))
                colours << c;
    return colours;
}

void TstAppModules::setPlane(const QImage &indexes)
{
    // As a plane import hands a plane over: the engine adopts the bitmap.
    QProjectImage *image = active()->projectImage();
    QImage withColours = indexes;
    withColours.setColorTable(plane().colorTable());
    HBITMAP bmp = OrvDibFromImage(withColours);
    QVERIFY(image->setHBitmapPlane(0, bmp));
    ToolsSyncPlaneDIB(image->toolsDoc(), 0, bmp);
    QCOMPARE(plane().pixelIndex(2, 2), indexes.pixelIndex(2, 2));
}

void TstAppModules::mouse(QEvent::Type type, QPoint c, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QWidget *vp = view()->viewport();
    const QPointF local(c.x() * kZoom + kZoom / 2 + 1 - view()->horizontalScrollBar()->value(),
                        c.y() * kZoom + kZoom / 2 + 1 - view()->verticalScrollBar()->value());
    QMouseEvent event(type, local, vp->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(vp, &event);
}

void TstAppModules::selectRect(QPoint from, QPoint to)
{
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    view()->viewport()->repaint(); // a painted frame lets the move through
    mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    m_window->updateMenus(true);
}

// ---- the zone finder

void TstAppModules::zonesOfOneColour_data()
{
    QTest::addColumn<QImage>("plane");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("zones");
    QTest::addColumn<bool>("overLimit");

    QTest::newRow("no zone") << blobs(40, 40, 0, 3) << 3 << 0 << false;
    QTest::newRow("seven blobs") << blobs(40, 40, 7, 3) << 3 << 7 << false;
    QTest::newRow("49 blobs pass") << blobs(40, 40, 49, 3) << 3 << 49 << false;
    QTest::newRow("50 blobs reach the limit") << blobs(40, 40, 50, 3) << 3 << 50 << true;
    // The background is one zone, whatever lies on it: a white colour is
    // found as often as any other (filling a copy white never clears it).
    QTest::newRow("the background colour") << blobs(40, 40, 9, 3) << 0 << 1 << false;

    // Cells touching at a corner only are two zones (4-connected, as the
    // engine's fill takes them).
    QImage diagonal = blobs(4, 4, 0, 0);
    diagonal.setPixel(0, 0, 5);
    diagonal.setPixel(1, 1, 5);
    QTest::newRow("corner neighbours") << diagonal << 5 << 2 << false;

    // A U whose arms meet only at the bottom is one zone, found at its top left.
    QImage u = blobs(5, 4, 0, 0);
    for (int y = 0; y < 4; ++y) {
        u.setPixel(0, y, 2);
        u.setPixel(4, y, 2);
    }
    for (int x = 0; x < 5; ++x)
        u.setPixel(x, 3, 2);
    QTest::newRow("U shape") << u << 2 << 1 << false;

    // Shapes whose parts meet only rows after they start; -1: as many as
    // the plain flood fill finds.
    QTest::newRow("comb joined at the bottom") << drawn({"4.4.4.4", "4.4.4.4", "4444444"}) << 4 << 1 << false;
    QTest::newRow("spiral") << drawn({"1111111", "1.....1", "1.111.1", "1.1.1.1", "1.1...1", "1.11111"}) << 1 << 1
                            << false;
    QTest::newRow("nested U shapes")
        << drawn({"3.3.3..3", "3.3.3..3", "3.333..3", "3.3....3", "33333333"}) << 3 << 1 << false;
    QTest::newRow("diagonal staircase") << drawn({"5....", ".5...", "..5..", "...5.", "....5"}) << 5 << 5 << false;
    QTest::newRow("rising staircase") << drawn({"....5", "...5.", "..5..", ".5...", "5...."}) << 5 << 5 << false;
    QStringList apart;
    for (int y = 0; y < 13; ++y)
        apart << (y % 2 ? QStringLiteral(".............") : QStringLiteral("6.6.6.6.6.6.6"));
    QTest::newRow("one-cell blobs, 49") << drawn(apart) << 6 << 49 << false;
    QStringList checker;
    for (int y = 0; y < 10; ++y)
        checker << (y % 2 ? QStringLiteral(".6.6.6.6.6") : QStringLiteral("6.6.6.6.6."));
    QTest::newRow("checkerboard, 50 single cells") << drawn(checker) << 6 << 50 << true;
    // Runs that end on and around a multiple of eight cells, and blobs on
    // every border of a row that is no multiple of eight wide.
    QTest::newRow("blobs at the borders")
        << drawn({"8.88888888.8888888.88", "8...................8", ".....................",
                  "8888888..88888888.888", "8...................8"})
        << 8 << 7 << false;
    QTest::newRow("the whole plane") << drawn(QStringList(6, QStringLiteral("2222222222222"))) << 2 << 1 << false;
    QTest::newRow("one row") << drawn({"7.77.777.7777"}) << 7 << 4 << false;
    QTest::newRow("one column") << drawn({"7", "7", ".", "7", ".", "7"}) << 7 << 3 << false;

    // Padding bytes after each row hold the index: a finder that read past
    // the row's width would join the two cells of the last column.
    QImage padded = drawn({"............9", ".............", "............9"});
    QVERIFY(padded.bytesPerLine() > padded.width());
    for (int y = 0; y < padded.height(); ++y)
        memset(padded.scanLine(y) + padded.width(), 9, size_t(padded.bytesPerLine() - padded.width()));
    QTest::newRow("index in the row padding") << padded << 9 << 2 << false;

    // Random planes of a few colours: every kind of contact at once.
    for (int seed : {7, 21}) {
        QImage noise = blobs(61, 37, 0, 0);
        QRandomGenerator random{quint32(seed)};
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, random.bounded(3u));
        QTest::newRow(qPrintable(QStringLiteral("random plane %1").arg(seed))) << noise << 1 << -1 << true;
    }
}

void TstAppModules::zonesOfOneColour()
{
    QFETCH(QImage, plane);
    QFETCH(int, index);
    QFETCH(int, zones);
    QFETCH(bool, overLimit);
    const QModuleManage::Zones found = QModuleManage::findZones(
        plane.constBits(), plane.bytesPerLine(), plane.width(), plane.height(), uchar(index),
        QOrvandoMainWindow::kModuleZoneLimit);
    const QModuleManage::Zones filled = floodFillZones(plane, index, QOrvandoMainWindow::kModuleZoneLimit);
    QCOMPARE(found.starts, filled.starts);
    QCOMPARE(found.overLimit, filled.overLimit);
    // And with no limit, every zone.
    QCOMPARE(QModuleManage::findZones(plane.constBits(), plane.bytesPerLine(), plane.width(), plane.height(),
                                      uchar(index), 0)
                 .starts,
             floodFillZones(plane, index, 0).starts);
    if (zones >= 0) {
        QCOMPARE(found.starts.size(), zones);
        QCOMPARE(found.overLimit, overLimit);
    }
    for (const QPoint &p : found.starts)
        QCOMPARE(plane.pixelIndex(p), index);
    // Each start is the first cell of its zone in row order.
    if (zones > 1)
        QVERIFY(found.starts.at(0).y() < found.starts.at(1).y()
                || (found.starts.at(0).y() == found.starts.at(1).y() && found.starts.at(0).x() < found.starts.at(1).x()));
}

// ---- module save, paste and import

void TstAppModules::selectionSavedAsModuleAndPastedAsPattern()
{
    const QImage before = plane();
    selectRect({3, 2}, {10, 6});
    QCOMPARE(m_window->controlPointsState(), 1);
    bool offered = false;
    QDlgOpzioniMod::setTestHook([&offered](QDlgOpzioniMod &d) {
        offered = d.moduleFromSelection() && d.buttonForCode(QDlgOpzioniMod::eSaveSelection)->isEnabled();
        return int(QDlgOpzioniMod::eSaveSelection);
    });
    m_saveAnswer = archive() + QStringLiteral("/rombo.bmp");
    QAction *modules = m_window->actionByText(QStringLiteral("Gestione moduli"));
    QVERIFY(modules && modules->isEnabled());
    modules->trigger();
    QVERIFY(offered);
    QVERIFY(!modules->isChecked());
    QVERIFY(active()->isModified());

    QImage saved(m_saveAnswer);
    QCOMPARE(saved.size(), QSize(8, 5));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 8; ++x)
            QCOMPARE(saved.pixel(x, y) | 0xff000000u, cellRgb(before, 3 + x, 2 + y));

    // Paste it: it becomes the user pattern, the selection goes and the
    // drawing stays as it was until the pattern fills a zone.
    QDlgOpzioniMod::setTestHook([](QDlgOpzioniMod &) { return int(QDlgOpzioniMod::eOpen); });
    QStringList listed;
    QDlgModuleBrowser::setTestHook([&listed](QDlgModuleBrowser &b) {
        listed = b.files();
        b.selectFile(QStringLiteral("rombo.bmp"));
        return int(QModuleManage::eOpenPaste);
    });
    modules->trigger();
    QCOMPARE(listed, QStringList{QStringLiteral("rombo.bmp")});
    QVERIFY(m_window->actionByText(QStringLiteral("Acquisisce pattern utente"))->isChecked());
    QCOMPARE(m_window->controlPointsState(), 0);
    QCOMPARE(ToolsWORKINGAREA_GetPlaneDibSize(active()->projectImage()->toolsDoc()), 0);
    QCOMPARE(plane(), before);

    // "Riempie con pattern utente" fills the clicked zone with it, tiled
    // from the zone's top-left cell.
    QImage zone;
    QRect box;
    fillZoneWithUserPattern(before, &zone, &box);
    if (QTest::currentTestFailed())
        return;
    const QImage after = plane();
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QRgb expected = zone.pixelIndex(x, y) ? saved.pixel((x - box.left()) % 8, (y - box.top()) % 5)
                                                        : cellRgb(before, x, y);
            QCOMPARE(cellRgb(after, x, y), expected | 0xff000000u);
        }
}

void TstAppModules::fillZoneWithUserPattern(const QImage &before, QImage *zone, QRect *box)
{
    QPushButton *fillPattern = m_window->dockGrhTools()->popupButton(3, 3);
    QVERIFY(fillPattern && fillPattern->isEnabled());
    QTest::mouseClick(fillPattern, Qt::LeftButton);
    QCOMPARE(m_window->currentTool(), int(ToolsId_FillUserPattern));
    QPoint inside(-1, -1);
    const int row = before.height() / 2;
    for (int x = 1; x < before.width() && inside.x() < 0; ++x)
        if (before.pixelIndex(x, row) != before.pixelIndex(0, row))
            inside = QPoint(x, row);
    QVERIFY(inside.x() >= 0);
    *zone = floodFillZone(before, inside);
    *box = zoneBounds(*zone);
    QVERIFY(box->width() > 1 && box->height() > 1);
    mouse(QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
}

QVector<QRgb> TstAppModules::tiled(const QImage &before, const QImage &zone, const QRect &box,
                                   std::function<QRgb(int, int)> tile, QSize tileSize) const
{
    QVector<QRgb> out;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            out << (zone.pixelIndex(x, y) ? tile((x - box.left()) % tileSize.width(), (y - box.top()) % tileSize.height())
                                          : cellRgb(before, x, y));
    return out;
}

// The selection saved as a module is the user pattern from then on, in the
// place of the one taken before.
void TstAppModules::savedModuleIsTheUserPattern()
{
    const QImage before = plane();
    const QRect earlier(QPoint(20, 3), QPoint(22, 4));
    selectRect(earlier.topLeft(), earlier.bottomRight());
    QAction *acquire = m_window->actionByText(QStringLiteral("Acquisisce pattern utente"));
    QVERIFY(acquire && acquire->isEnabled());
    acquire->trigger();
    QVERIFY(ToolsWORKINGAREA_HasSavedUserPattern(active()->projectImage()->toolsDoc()));
    acquire->setChecked(false);

    // Across the edge of the rhombus, where the colours change.
    const QRect module(QPoint(10, before.height() / 2 - 4), QPoint(17, before.height() / 2));
    selectRect(module.topLeft(), module.bottomRight());
    QCOMPARE(m_window->controlPointsState(), 1);
    QDlgOpzioniMod::setTestHook([](QDlgOpzioniMod &) { return int(QDlgOpzioniMod::eSaveSelection); });
    m_saveAnswer = archive() + QStringLiteral("/rombo.bmp");
    m_window->actionByText(QStringLiteral("Gestione moduli"))->trigger();
    const QImage saved(m_saveAnswer);
    QCOMPARE(saved.size(), module.size());
    m_window->actionByText(QStringLiteral("Perdi area"))->trigger();
    QCOMPARE(m_window->controlPointsState(), 0);

    QImage zone;
    QRect box;
    fillZoneWithUserPattern(before, &zone, &box);
    if (QTest::currentTestFailed())
        return;
    const QVector<QRgb> withModule = tiled(
        before, zone, box, [&](int x, int y) { return saved.pixel(x, y) | 0xff000000u; }, module.size());
    const QVector<QRgb> withEarlier = tiled(
        before, zone, box, [&](int x, int y) { return cellRgb(before, earlier.left() + x, earlier.top() + y); },
        earlier.size());
    QVERIFY(withModule != withEarlier);
    const QImage after = plane();
    QVector<QRgb> shown;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            shown << cellRgb(after, x, y);
    QVERIFY2(shown == withModule, shown == withEarlier ? "filled with the earlier pattern" : "filled otherwise");
}

void TstAppModules::failedModuleSaveSaysWhyAndLeavesTheProject()
{
    selectRect({3, 2}, {10, 6});
    QDlgOpzioniMod::setTestHook([](QDlgOpzioniMod &) { return int(QDlgOpzioniMod::eSaveSelection); });
    // A folder that is not there, beside the archive folder (one inside it
    // is refused before any write).
    m_saveAnswer = archive() + QStringLiteral("-no-such-folder/rombo.bmp");
    m_window->actionByText(QStringLiteral("Gestione moduli"))->trigger();
    QVERIFY(!active()->isModified());
    QVERIFY(!QFile::exists(m_saveAnswer));
    QCOMPARE(m_warnings.size(), 1);
    QVERIFY2(m_warnings.first().contains(QStringLiteral("rombo.bmp")), qPrintable(m_warnings.first()));

    // Without a rectangle the dialog offers no save, and a hook that asks
    // for one anyway gets nothing.
    active()->setModified(false, 0);
    m_window->esc2();
    bool offered = true;
    QDlgOpzioniMod::setTestHook([&offered](QDlgOpzioniMod &d) {
        offered = d.moduleFromSelection();
        return int(QDlgOpzioniMod::eSaveSelection);
    });
    m_saveAnswer = archive() + QStringLiteral("/rombo.bmp");
    m_window->actionByText(QStringLiteral("Gestione moduli"))->trigger();
    QVERIFY(!offered);
    QVERIFY(!QFile::exists(m_saveAnswer));
}

void TstAppModules::moduleImportedAdaptedToTheNeedles()
{
    // A 20 x 10 module adapted to the drawing's needles keeps its 10 ranks.
    QImage module(20, 10, QImage::Format_Indexed8);
    module.setColorTable(plane().colorTable());
    module.fill(plane().pixelIndex(0, 0));
    QVERIFY(module.save(archive() + QStringLiteral("/striscia.bmp")));
    const int needles = active()->projectDoc()->getWidth();
    QVERIFY(needles != 20);

    QDlgOpzioniMod::setTestHook([](QDlgOpzioniMod &) { return int(QDlgOpzioniMod::eOpen); });
    QDlgModuleBrowser::setTestHook([](QDlgModuleBrowser &b) {
        b.selectFile(QStringLiteral("striscia.bmp"));
        return int(QModuleManage::eOpenImportImage);
    });
    QSize offered;
    QOrvExtTestHook<QDlgImportOption>::set([&offered](QDlgImportOption &o) {
        offered = QSize(o.findChild<QLineEdit *>(QStringLiteral("ediUserAghiValue")) ? 1 : 0, 0);
        o.findChild<QRadioButton *>(QStringLiteral("radAdattaDim"))->click();
        o.findChild<QRadioButton *>(QStringLiteral("radAdattaAghi"))->click();
        return press(o, "butOk");
    });
    int remaps = 0;
    QOrvExtTestHook<QDlgImportColorsRemap>::set([&remaps](QDlgImportColorsRemap &r) {
        ++remaps;
        press(r, "butSameCol");
        return press(r, "butOk");
    });
    m_window->actionByText(QStringLiteral("Gestione moduli"))->trigger();
    QCOMPARE(remaps, 1);
    const int doc = active()->projectImage()->toolsDoc();
    HBITMAP floating = ToolsWORKINGAREA_GetPlaneDib(doc, 0);
    QVERIFY(floating);
    QCOMPARE(OrvDibToImage(floating).size(), QSize(needles, 10));
    QCOMPARE(m_window->currentTool(), int(ToolsId_SelectRect));
}

void TstAppModules::closeColoursOfAManyColouredModuleStayApart()
{
    // Into a copy of the demo project, saved and read back at the end.
    const QString copy = QFileInfo(m_file).absolutePath() + QStringLiteral("/Grigi.orv");
    QFile::remove(copy);
    QVERIFY(QFile::copy(m_file, copy));
    active()->setModified(false, 0);
    m_window->closeProject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window->loadProject(QOrvandoCom::projectFilesExt(), copy);
    QVERIFY(active());
    QVERIFY(QDir().mkpath(archive()));

    // A photograph's module: two grey halves, 100 and 110, over a strip of
    // 400 other colours, more than any 8-bit table holds.
    const QRgb grey100 = qRgb(100, 100, 100), grey110 = qRgb(110, 110, 110);
    QImage module(40, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const int i = (y - 30) * 40 + x;
            module.setPixel(x, y, y < 15 ? grey100 : y < 30 ? grey110 : qRgb(200 + i % 50, (i / 50) * 30, 255 - i % 50));
        }
    QVERIFY(module.save(archive() + QStringLiteral("/grigi.bmp")));
    QVERIFY(QImage(archive() + QStringLiteral("/grigi.bmp")).format() != QImage::Format_Indexed8);

    QDlgOpzioniMod::setTestHook([](QDlgOpzioniMod &) { return int(QDlgOpzioniMod::eOpen); });
    QDlgModuleBrowser::setTestHook([](QDlgModuleBrowser &b) {
        b.selectFile(QStringLiteral("grigi.bmp"));
        return int(QModuleManage::eOpenImportImage);
    });
    // At its own size.
    QOrvExtTestHook<QDlgImportOption>::set([](QDlgImportOption &o) { return press(o, "butOk"); });
    QRgb shownGrey = 0;
    int rows = 0, greyRows = 0;
    QOrvExtTestHook<QDlgImportColorsRemap>::set([&](QDlgImportColorsRemap &r) {
        // The source box shows the module in its own colours.
        auto *box = r.findChild<QPreview *>(QStringLiteral("labSrcImage"));
        const QImage seen = box->grab().toImage();
        shownGrey = seen.pixel(int(5.5f * box->m_fZoom), int(5.5f * box->m_fZoom)) | 0xff000000u;
        r.findChild<QSpinBox *>(QStringLiteral("spinNColors"))->setValue(8);
        press(r, "butReduce");
        rows = int(r.rows().size());
        // Each grey has a row of its own; grey 100's is given colour 20 (the
        // first colour of the order, 1, is laid down as transparent).
        for (QWgtColorAss *row : r.rows()) {
            if ((row->rgb() | 0xff000000u) == (grey110 | 0xff000000u))
                ++greyRows;
            if ((row->rgb() | 0xff000000u) != (grey100 | 0xff000000u))
                continue;
            ++greyRows;
            QTest::mouseClick(row, Qt::LeftButton);
        }
        return press(r, "butOk");
    });
    QOrvExtTestHook<QDlgImportSelColor>::set([](QDlgImportSelColor &picker) {
        for (QDockColorButton *b : picker.buttons())
            if (b->indexColor() == 20)
                b->emitLeftSelection();
        return picker.result();
    });
    m_window->actionByText(QStringLiteral("Gestione moduli"))->trigger();
    QOrvExtTestHook<QDlgImportSelColor>::set(nullptr);
    QCOMPARE(shownGrey, grey100 | 0xff000000u);
    QVERIFY(rows > 2);
    QCOMPARE(greyRows, 2);

    // The two greys float as two colours.
    const int doc = active()->projectImage()->toolsDoc();
    const QImage area = OrvDibToImage(ToolsWORKINGAREA_GetPlaneDib(doc, 0));
    QCOMPARE(area.size(), module.size());
    const int index100 = area.pixelIndex(5, 5), index110 = area.pixelIndex(5, 20);
    QVERIFY2(index100 != index110, qPrintable(QStringLiteral("both greys became colour %1").arg(index100)));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            QCOMPARE(area.pixelIndex(x, y), y < 15 ? index100 : index110);

    // Laid down, saved and read back: the drawing has the greys' two colours
    // (colour 2 is never overwritten).
    const QImage before = plane();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(view(), &enter);
    QCOMPARE(ToolsWORKINGAREA_GetPlaneDibSize(doc), 0);
    m_window->save();
    QVERIFY(!active()->isModified());
    active()->setModified(false, 0);
    m_window->closeProject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window->loadProject(QOrvandoCom::projectFilesExt(), copy);
    QVERIFY(active());
    const QImage saved = plane();
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x) {
            int expected = before.pixelIndex(x, y);
            if (x < 40 && y < 40 && area.pixelIndex(x, y) != 1 && expected != 2)
                expected = area.pixelIndex(x, y);
            QCOMPARE(saved.pixelIndex(x, y), expected);
        }
    QCOMPARE(saved.pixelIndex(5, 5), 20);
    QVERIFY(saved.pixelIndex(5, 20) != 20);
    QFile::remove(copy);
}

// A photograph's module of 601 colours, 30 x 30: a band of one grey over
// 600 colours of their own. Used as a pattern on a zone of the cylinder,
// the band stays one colour of the plane, and so it is saved.
void TstAppModules::uniformAreaOfAManyColouredModuleStaysOneColour_data()
{
    QTest::addColumn<bool>("paste");
    QTest::newRow("pasted, then filled in with the user pattern") << true;
    QTest::newRow("a colour's zone replaced by the module") << false;
}

void TstAppModules::uniformAreaOfAManyColouredModuleStaysOneColour()
{
    QFETCH(bool, paste);
    const QString copy = openCopy(QStringLiteral("Banda.orv"));
    QVERIFY(!copy.isEmpty());
    // A square of one colour on the background, as large as the module.
    const QImage demo = plane();
    const uchar background = uchar(demo.pixelIndex(0, 0));
    const QList<uchar> fillable = fillableColours(demo, background, 1);
    QCOMPARE(fillable.size(), 1);
    const uchar square = fillable.first();
    const QRect box(2, 2, 30, 30);
    QImage drawing = demo;
    drawing.fill(background);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            drawing.setPixel(x, y, square);
    setPlane(drawing);
    const QImage before = plane();

    const int band = 10;
    QImage module(box.size(), QImage::Format_RGB32);
    for (int y = 0; y < module.height(); ++y)
        for (int x = 0; x < module.width(); ++x) {
            const int i = (y - band) * module.width() + x;
            module.setPixel(x, y, y < band ? qRgb(128, 128, 128) : qRgb((i % 25) * 10, (i / 25) * 10, 60));
        }
    const QString file = archive() + QStringLiteral("/banda.bmp");
    QVERIFY(module.save(file));
    QVERIFY(QImage(file).format() != QImage::Format_Indexed8);

    QDlgOpzioniMod::setTestHook([](QDlgOpzioniMod &) { return int(QDlgOpzioniMod::eOpen); });
    QAction *modules = m_window->actionByText(QStringLiteral("Gestione moduli"));
    if (paste) {
        QDlgModuleBrowser::setTestHook([](QDlgModuleBrowser &b) {
            b.selectFile(QStringLiteral("banda.bmp"));
            return int(QModuleManage::eOpenPaste);
        });
        modules->trigger();
        QPushButton *fillPattern = m_window->dockGrhTools()->popupButton(3, 3);
        QVERIFY(fillPattern && fillPattern->isEnabled());
        QTest::mouseClick(fillPattern, Qt::LeftButton);
        QCOMPARE(m_window->currentTool(), int(ToolsId_FillUserPattern));
        mouse(QEvent::MouseButtonPress, box.center(), Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, box.center(), Qt::LeftButton, Qt::NoButton);
    } else {
        bool associated = false;
        QDlgModuleBrowser::setTestHook([&](QDlgModuleBrowser &b) {
            for (QWgtColorAss *row : b.rows())
                if (row->indexColor() == square) {
                    b.associate(row, QStringLiteral("banda.bmp"));
                    associated = true;
                }
            return int(QModuleManage::eOpenReplaceZones);
        });
        modules->trigger();
        QVERIFY(associated);
    }
    QVERIFY(m_warnings.isEmpty());

    const QImage after = plane();
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (!box.contains(x, y))
                QCOMPARE(cellRgb(after, x, y), cellRgb(before, x, y));
    QSet<QRgb> inBand, below;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            (y < band ? inBand : below) << cellRgb(after, box.left() + x, box.top() + y);
    QVERIFY2(inBand.size() == 1, qPrintable(QStringLiteral("the grey band became %1 colours").arg(inBand.size())));
    QVERIFY2(below.size() > 2, "the module's other colours were flattened");
    // What the view shows.
    const QImage shown = shownCells(view(), box);
    QVERIFY(!shown.isNull());
    QCOMPARE(shown, cellColours(after, box));

    // Saved and read back.
    m_window->save();
    QVERIFY(!active()->isModified());
    reopen(copy);
    QVERIFY(active());
    QCOMPARE(cellColours(plane(), after.rect()), cellColours(after, after.rect()));
    QFile::remove(copy);
}

// The module floats over the plane shown, which stays shown; laid down it
// is on that plane, and the cylinder is as it was. VellSim offers the
// command but is no drawing plane: nothing is placed there.
void TstAppModules::moduleImportedOnThePlaneShown_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("placed");
    QTest::newRow("VellKnit") << int(eProjViewPlaneVellKnit) << true;
    QTest::newRow("VellShape") << int(eProjViewPlaneVellShape) << true;
    QTest::newRow("VellSim") << int(eProjViewPlaneVellSim) << false;
}

void TstAppModules::moduleImportedOnThePlaneShown()
{
    QFETCH(int, shown);
    QFETCH(bool, placed);
    // VellSim is reached from a Vell plane.
    if (shown == eProjViewPlaneVellSim) {
        active()->titleStrip()->planeButton(eProjViewPlaneVellKnit)->click();
        m_window->updateMenus(true);
    }
    QPushButton *button = active()->titleStrip()->planeButton(shown);
    QVERIFY(button && button->isEnabled());
    button->click();
    QCOMPARE(active()->currentPlane(), shown);
    QVector<QImage> planes;
    for (int p = 0; p < 4; ++p)
        planes << plane(p);

    // Three stripes of colours of the cylinder's bar.
    const QImage demo = planes[0];
    const QList<uchar> colours = distinctColours(demo, uchar(demo.pixelIndex(0, 0)), 3);
    QCOMPARE(colours.size(), 3);
    QImage module(9, 6, QImage::Format_Indexed8);
    module.setColorTable(demo.colorTable());
    for (int y = 0; y < module.height(); ++y)
        for (int x = 0; x < module.width(); ++x)
            module.setPixel(x, y, colours[x / 3]);
    QVERIFY(module.save(archive() + QStringLiteral("/righe.bmp")));

    m_window->updateMenus(true);
    QAction *modules = m_window->actionByText(QStringLiteral("Gestione moduli"));
    QVERIFY(modules->isEnabled());
    const int tool = m_window->currentTool();
    answerImportAsItIs(QStringLiteral("righe.bmp"));
    modules->trigger();
    QCOMPARE(active()->currentPlane(), shown);
    const int doc = active()->projectImage()->toolsDoc();
    if (!placed) {
        QCOMPARE(ToolsWORKINGAREA_GetPlaneDibSize(doc), 0);
        QCOMPARE(m_window->currentTool(), tool);
        for (int p = 0; p < 4; ++p)
            QCOMPARE(plane(p), planes[p]);
        return;
    }
    QVERIFY(ToolsWORKINGAREA_GetPlaneDibSize(doc) > 0);
    QCOMPARE(m_window->currentTool(), int(ToolsId_SelectRect));
    // The view shows the plane, the module floating at its first cell.
    const QRect area(QPoint(0, 0), module.size());
    const QRect beside(QPoint(area.right() + 1, 0), QSize(40, 20));
    QCOMPARE(shownCells(view(), beside), cellColours(planes[shown], beside));
    const QImage floating = shownCells(view(), area);

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(view(), &enter);
    QCOMPARE(ToolsWORKINGAREA_GetPlaneDibSize(doc), 0);
    QCOMPARE(active()->currentPlane(), shown);
    const QImage laid = plane(shown);
    QVERIFY(cellColours(laid, area) != cellColours(planes[shown], area));
    QCOMPARE(cellColours(laid, area), floating);
    for (int p = 0; p < 4; ++p)
        if (p != shown)
            QCOMPARE(plane(p), planes[p]);
    const QRect rest(QPoint(0, area.bottom() + 1), QPoint(laid.width() - 1, laid.height() - 1));
    QCOMPARE(cellColours(laid, rest), cellColours(planes[shown], rest));
}

void TstAppModules::moduleFileImported_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("imported");
    QTest::newRow("a PNG picture becomes a module") << QByteArray("png") << true;
    QTest::newRow("a text file is refused") << QByteArray() << false;
}

void TstAppModules::moduleFileImported()
{
    QFETCH(QByteArray, format);
    QFETCH(bool, imported);
    QTemporaryDir outside;
    const QString source = outside.filePath(QStringLiteral("disegno.png"));
    if (format.isEmpty()) {
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    } else {
        QImage picture(6, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(source, format.constData()));
    }
    QModuleManage::setFileHook([source](const QString &, const QString &) { return source; });
    QDlgOpzioniMod::setTestHook([](QDlgOpzioniMod &) { return int(QDlgOpzioniMod::eImport); });
    m_window->actionByText(QStringLiteral("Gestione moduli"))->trigger();
    QModuleManage::setFileHook(nullptr);
    const QString target = archive() + QStringLiteral("/disegno.bmp");
    QCOMPARE(QFile::exists(target), imported);
    QCOMPARE(active()->isModified(), imported);
    QCOMPARE(m_warnings.size(), imported ? 0 : 1);
    if (imported)
        QCOMPARE(QImage(target).pixel(5, 3) | 0xff000000u, QColor(Qt::red).rgb());
}

void TstAppModules::namesTheArchiveCannotCarryAreRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("where"); // archive, sotto (a folder in it), outside
    QTest::addColumn<QString>("name"); // typed, or the source's or the saved file's name
    QTest::addColumn<bool>("written");
    const QString longest = QString(251, QLatin1Char('a'));
    QTest::newRow("Importa modulo: a:b.bmp") << "import" << "archive" << "a:b.bmp" << false;
    QTest::newRow("Importa modulo: a tab") << "import" << "archive" << "a\tb.bmp" << false;
    QTest::newRow("Importa modulo: a plain name") << "import" << "archive" << "ab.bmp" << true;
    QTest::newRow("Nuovo PAT maglia: a|b") << "stitch" << "archive" << "a|b" << false;
    QTest::newRow("Nuovo PAT maglia: 255 bytes") << "stitch" << "archive" << longest << true;
    QTest::newRow("Nuovo PAT maglia: 256 bytes") << "stitch" << "archive" << longest + QLatin1Char('a') << false;
    QTest::newRow("Nuovo pat: a*b") << "cylinder" << "archive" << "a*b" << false;
    QTest::newRow("Nuovo pat: a?b") << "cylinder" << "archive" << "a?b" << false;
    QTest::newRow("Salva selezione: a:b.bmp in the archive folder") << "selection" << "archive" << "a:b.bmp" << false;
    QTest::newRow("Salva selezione: into a folder of the archive folder")
        << "selection" << "sotto" << "rombo.bmp" << false;
    QTest::newRow("Salva selezione: straight into the archive folder") << "selection" << "archive" << "rombo.bmp"
                                                                       << true;
    QTest::newRow("Salva selezione: a:b.bmp elsewhere") << "selection" << "outside" << "a:b.bmp" << true;
    // Names that show as another: made here, they are refused too.
    QTest::newRow("Importa modulo: a right-to-left override")
        << "import" << "archive" << QStringLiteral("fattura\u202Etxt.bmp") << false;
    QTest::newRow("Nuovo PAT maglia: a C1 control") << "stitch" << "archive" << QStringLiteral("a\u0085b") << false;
    QTest::newRow("Nuovo pat: a line separator") << "cylinder" << "archive" << QStringLiteral("a\u2028b") << false;
    QTest::newRow("Salva selezione: a left-to-right embedding in the archive folder")
        << "selection" << "archive" << QStringLiteral("a\u202Ab.bmp") << false;
}

// The module commands make into the archive folder only files the project
// carries at its save: a name it could not carry, or a folder inside it, is
// refused with a message and nothing is written there; the project then
// saves, and reads back with what the folder holds.
void TstAppModules::namesTheArchiveCannotCarryAreRefused()
{
    QFETCH(QString, command);
    QFETCH(QString, where);
    QFETCH(QString, name);
    QFETCH(bool, written);
    const QString copy = openCopy(QStringLiteral("Nomi.orv"));
    QVERIFY(!copy.isEmpty());
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString folder = archive();
    if (where == QLatin1String("sotto"))
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sotto")));
    const auto listing = [&folder]() {
        QStringList all;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            all << it.next();
        all.sort();
        return all;
    };
    const QStringList before = listing();
    QString made; // the file the command writes, when it does

    if (command == QLatin1String("import")) {
        const QString source = outside.filePath(name);
        QImage picture(6, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(source, "BMP"));
        made = folder + QLatin1Char('/') + name;
        QModuleManage::setFileHook([source](const QString &, const QString &) { return source; });
        QDlgOpzioniMod::setTestHook([](QDlgOpzioniMod &) { return int(QDlgOpzioniMod::eImport); });
        m_window->actionByText(QStringLiteral("Gestione moduli"))->trigger();
        QModuleManage::setFileHook(nullptr);
    } else if (command == QLatin1String("selection")) {
        selectRect({3, 2}, {10, 6});
        QDlgOpzioniMod::setTestHook([](QDlgOpzioniMod &) { return int(QDlgOpzioniMod::eSaveSelection); });
        made = where == QLatin1String("outside") ? outside.filePath(name)
               : where == QLatin1String("sotto") ? folder + QStringLiteral("/sotto/") + name
                                                 : folder + QLatin1Char('/') + name;
        m_saveAnswer = made;
        m_window->actionByText(QStringLiteral("Gestione moduli"))->trigger();
    } else {
        const bool stitch = command == QLatin1String("stitch");
        made = folder + QLatin1Char('/') + name + (stitch ? QStringLiteral(".mmg") : QStringLiteral(".bmp"));
        QDlgOpzioniPat::setTestHook([](QDlgOpzioniPat &) { return int(QDlgOpzioniPat::eNew); });
        QDlgNewName::setTestHook([name](QDlgNewName &d) {
            d.nameEdit()->setText(name);
            return int(QDialog::Accepted);
        });
        QDlgModuleMglManage::setTestHook([](QDlgModuleMglManage &e) { return press(e, "m_btnOk"); });
        QOrvExtTestHook<QDlgModuleManage>::set([](QDlgModuleManage &e) { return press(e, "m_btnOk"); });
        QMetaObject::invokeMethod(m_window.data(), stitch ? "slotManagePatM" : "slotManagePatC");
        QOrvExtTestHook<QDlgModuleManage>::set(nullptr);
    }

    QCOMPARE(QFileInfo(made).isFile(), written);
    QCOMPARE(active()->isModified(), written);
    if (written) {
        QCOMPARE(m_warnings, QStringList());
    } else {
        QCOMPARE(m_warnings.size(), 1);
        // Named as it is, every character that would hide or turn what
        // follows written out.
        const QString shown = QProjectArchive::shownName(name);
        QVERIFY2(m_warnings.first().contains(shown), qPrintable(m_warnings.first()));
        QVERIFY2(shown == name || !m_warnings.first().contains(name), qPrintable(m_warnings.first()));
        QCOMPARE(listing(), before);
    }

    // The project saves with what the folder holds, and reads back with it.
    if (where == QLatin1String("sotto"))
        QVERIFY(QDir(folder + QStringLiteral("/sotto")).removeRecursively());
    active()->setModified(true, 0x1000);
    m_window->save();
    QVERIFY(!active()->isModified());
    QProjectDoc back;
    QVERIFY(QOrvandoDoc::loadProjectFile(copy, back));
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    QStringList carried = back.refProjectArchive()->listFiles();
    files.sort();
    carried.sort();
    QCOMPARE(carried, files);
    QCOMPARE(carried.contains(QFileInfo(made).fileName()), written && where == QLatin1String("archive"));
    QFile::remove(copy);
}

// ---- zone replacement

void TstAppModules::colourZonesReplacedByAModule_data()
{
    QTest::addColumn<int>("blobCount");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("one zone") << 1 << true;
    QTest::newRow("12 zones") << 12 << true;
    QTest::newRow("49 zones") << 49 << true;
    QTest::newRow("50 zones refused") << 50 << false;
}

void TstAppModules::drawBlobsAndModule(int count, QList<uchar> *colours)
{
    const QImage demo = plane();
    // The drawing's colours: a background, the blob colour and the two of
    // the module, all taken from the demo palette.
    const uchar background = uchar(demo.pixelIndex(0, 0));
    *colours = distinctColours(demo, background, 3);
    QCOMPARE(colours->size(), 3);
    const uchar blob = colours->at(0);
    QImage indexes = blobs(demo.width(), demo.height(), count, blob);
    indexes.setColorTable(demo.colorTable());
    QImage filled = indexes;
    filled.fill(background);
    for (int y = 0; y < indexes.height(); ++y)
        for (int x = 0; x < indexes.width(); ++x)
            if (indexes.pixelIndex(x, y) == blob)
                filled.setPixel(x, y, blob);
    setPlane(filled);

    QImage module(2, 1, QImage::Format_Indexed8);
    module.setColorTable(demo.colorTable());
    module.setPixel(0, 0, colours->at(1));
    module.setPixel(1, 0, colours->at(2));
    QVERIFY(module.save(archive() + QStringLiteral("/righe.bmp")));
}

bool TstAppModules::replaceZonesOf(uchar colour)
{
    QDlgOpzioniMod::setTestHook([](QDlgOpzioniMod &) { return int(QDlgOpzioniMod::eOpen); });
    bool rowFound = false;
    QDlgModuleBrowser::setTestHook([&rowFound, colour](QDlgModuleBrowser &browser) {
        browser.selectFile(QStringLiteral("righe.bmp"));
        for (QWgtColorAss *row : browser.rows())
            if (row->indexColor() == colour) {
                rowFound = true;
                browser.associate(row, QStringLiteral("righe.bmp"));
            }
        return int(QModuleManage::eOpenReplaceZones);
    });
    m_window->actionByText(QStringLiteral("Gestione moduli"))->trigger();
    QDlgModuleBrowser::setTestHook(nullptr);
    return rowFound;
}

void TstAppModules::colourZonesReplacedByAModule()
{
    QFETCH(int, blobCount);
    QFETCH(bool, replaced);
    const QImage demo = plane();
    QList<uchar> colours;
    drawBlobsAndModule(blobCount, &colours);
    if (QTest::currentTestFailed())
        return;
    const uchar blob = colours[0], a = colours[1], b = colours[2];
    const QImage before = plane();
    QVERIFY(replaceZonesOf(blob));
    const QImage after = plane();
    if (!replaced) {
        QCOMPARE(after, before);
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY2(m_warnings.first().contains(QStringLiteral("50 zone")), qPrintable(m_warnings.first()));
        QVERIFY(m_warnings.first().contains(QStringLiteral("righe.bmp")));
        return;
    }
    QVERIFY(m_warnings.isEmpty());
    int changed = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixelIndex(x, y) != blob) {
                QCOMPARE(cellRgb(after, x, y), cellRgb(before, x, y));
                continue;
            }
            // Every blob starts its own tiling at its left column.
            const int left = (x - 1) % 5;
            QCOMPARE(cellRgb(after, x, y), demo.color(left % 2 == 0 ? a : b) | 0xff000000u);
            ++changed;
        }
    QCOMPARE(changed, blobCount * 9);
    QVERIFY(active()->isModified());
    // The whole replacement is one step of the history.
    m_window->updateMenus(true);
    QTest::keySequence(m_window.data(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(plane(), before);
}

// The replacement works on the cylinder, which it shows as its plane button
// does: with its colour bar, the tools and the option bars, their toggles
// on, and no legend. While a module floats on the plane shown, whose
// buttons are then off, the replacement is refused with a word: the module
// still floats, and the cylinder is as it was, also in the file read back.
void TstAppModules::colourZonesReplacedFromAVellPlane_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("floating");
    QTest::newRow("from VellKnit") << int(eProjViewPlaneVellKnit) << false;
    QTest::newRow("from VellShape") << int(eProjViewPlaneVellShape) << false;
    QTest::newRow("from VellSim") << int(eProjViewPlaneVellSim) << false;
    QTest::newRow("a module floating on VellKnit: refused") << int(eProjViewPlaneVellKnit) << true;
}

void TstAppModules::colourZonesReplacedFromAVellPlane()
{
    QFETCH(int, shown);
    QFETCH(bool, floating);
    const QString copy = openCopy(QStringLiteral("zone-vell.orv"));
    QVERIFY(!copy.isEmpty());
    QList<uchar> colours;
    drawBlobsAndModule(3, &colours);
    if (QTest::currentTestFailed())
        return;
    const QImage before = plane();
    // VellSim is reached from a Vell plane.
    for (int p : shown == eProjViewPlaneVellSim ? QList<int>{eProjViewPlaneVellKnit, shown} : QList<int>{shown}) {
        m_window->updateMenus(true);
        QPushButton *button = active()->titleStrip()->planeButton(p);
        QVERIFY(button && button->isEnabled());
        button->click();
    }
    QCOMPARE(active()->currentPlane(), shown);
    const QImage vell = plane(shown);
    const int doc = active()->projectImage()->toolsDoc();
    const QRect area(0, 0, 2, 1);
    QImage floatingCells;
    if (floating) {
        // The module imported as it is, floating at the plane's first cell.
        answerImportAsItIs(QStringLiteral("righe.bmp"));
        m_window->actionByText(QStringLiteral("Gestione moduli"))->trigger();
        QVERIFY(ToolsWORKINGAREA_GetPlaneDibSize(doc) > 0);
        m_window->updateMenus(true);
        QVERIFY(!active()->titleStrip()->planeButton(eProjViewPlaneCyl)->isEnabled());
        floatingCells = shownCells(view(), area);
        QVERIFY(floatingCells != cellColours(vell, area));
    }

    QVERIFY(replaceZonesOf(colours[0]));
    if (floating) {
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY2(m_warnings.first().contains(QStringLiteral("area")), qPrintable(m_warnings.first()));
        QCOMPARE(active()->currentPlane(), shown);
        QVERIFY(ToolsWORKINGAREA_GetPlaneDibSize(doc) > 0);
        QCOMPARE(shownCells(view(), area), floatingCells);
        QCOMPARE(plane(), before);
        // Laid down, the module is on the plane it floated on, and only there.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(view(), &enter);
        QCOMPARE(ToolsWORKINGAREA_GetPlaneDibSize(doc), 0);
    } else {
        QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1String("; "))));
        QCOMPARE(active()->currentPlane(), int(eProjViewPlaneCyl));
        QCOMPARE(active()->titleStrip()->currentPlane(), int(eProjViewPlaneCyl));
        QVERIFY(plane() != before);
        // The view shows the cylinder as it now is.
        const QRect cells(0, 0, 30, 12);
        QCOMPARE(shownCells(view(), cells), cellColours(plane(), cells));
        // The cylinder's panels, whole in the window.
        const QImage shot = m_window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        for (QWidget *panel : {static_cast<QWidget *>(m_window->dockColor(eProjViewPlaneCyl)),
                               static_cast<QWidget *>(m_window->dockGrhTools()),
                               static_cast<QWidget *>(m_window->findChild<QToolBar *>(QStringLiteral("GrhOptions")))}) {
            QVERIFY(panel);
            QString why;
            QVERIFY2(panel->isVisible(), qPrintable(panel->objectName() + QLatin1String(" is hidden")));
            QVERIFY2(testsupport::shownWhole(shot, panel, &why), qPrintable(why));
        }
        const QList<QDockWidget *> legends = m_window->legendDocks();
        QDockWidget *left = m_window->dockColor(shown == eProjViewPlaneVellSim ? eProjViewPlaneVellKnit : shown);
        for (QDockWidget *dock : legends + QList<QDockWidget *>{left})
            QVERIFY2(!dock->isVisible(), qPrintable(dock->windowTitle()));
        for (QDockWidget *dock : legends + QList<QDockWidget *>{left, m_window->dockColor(eProjViewPlaneCyl),
                                                                m_window->dockGrhTools()})
            QVERIFY2(dock->toggleViewAction()->isEnabled(), qPrintable(dock->windowTitle()));
    }
    const QImage cylinder = plane();
    const QImage laid = plane(eProjViewPlaneVellKnit);
    m_window->save();
    QVERIFY(!active()->isModified());
    reopen(copy);
    QVERIFY(active());
    QCOMPARE(cellColours(plane(), plane().rect()), cellColours(cylinder, cylinder.rect()));
    if (floating) {
        QCOMPARE(cellColours(plane(eProjViewPlaneVellKnit), area), floatingCells);
        const QRect rest(0, 1, vell.width(), vell.height() - 1);
        QCOMPARE(cellColours(plane(eProjViewPlaneVellKnit), rest), cellColours(vell, rest));
    } else {
        QCOMPARE(cellColours(plane(eProjViewPlaneVellKnit), laid.rect()), cellColours(laid, laid.rect()));
    }
    QFile::remove(copy);
}

// The last association's module does not load: its zones stay, and the
// replacement is still one step of its own; the next one is another step.
void TstAppModules::damagedLastModuleEndsTheStep()
{
    const QImage demo = plane();
    const uchar background = uchar(demo.pixelIndex(0, 0));
    // Colours the machine does not protect, so that fills may cover them.
    QList<uchar> colours;
    for (uchar c : distinctColours(demo, background, 16))
        for (QDockColorButton *cell : m_window->dockColor(0)->findChildren<QDockColorButton *>())
            if (cell->indexColor() == c && !(cell->styleFlags() & QDockColorButton::eProtected) && colours.size() < 4)
                colours << c;
    QCOMPARE(colours.size(), 4);
    // Three blobs of one colour, then three of another.
    const QImage first = blobs(demo.width(), demo.height(), 3, 1);
    const QImage all = blobs(demo.width(), demo.height(), 6, 1);
    QImage drawing = demo;
    drawing.fill(background);
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            if (all.pixelIndex(x, y))
                drawing.setPixel(x, y, first.pixelIndex(x, y) ? colours[0] : colours[1]);
    setPlane(drawing);
    const QImage before = plane();

    QImage module(2, 1, QImage::Format_Indexed8);
    module.setColorTable(demo.colorTable());
    module.setPixel(0, 0, colours[2]);
    module.setPixel(1, 0, colours[3]);
    QVERIFY(module.save(archive() + QStringLiteral("/righe.bmp")));
    QFile damaged(archive() + QStringLiteral("/rotto.bmp"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("BM not a picture");
    damaged.close();

    // Associations in the browser's row order: the first of the two colours
    // takes the good module, the second (the last one replaced) the damaged one.
    QDlgOpzioniMod::setTestHook([](QDlgOpzioniMod &) { return int(QDlgOpzioniMod::eOpen); });
    QList<int> order;
    auto replace = [&](const QStringList &modules) {
        order.clear();
        QDlgModuleBrowser::setTestHook([&](QDlgModuleBrowser &browser) {
            for (QWgtColorAss *row : browser.rows())
                if (colours.mid(0, 2).contains(uchar(row->indexColor())) && order.size() < modules.size()) {
                    browser.associate(row, modules.at(order.size()));
                    order << row->indexColor();
                }
            return int(QModuleManage::eOpenReplaceZones);
        });
        m_window->actionByText(QStringLiteral("Gestione moduli"))->trigger();
    };
    replace({QStringLiteral("righe.bmp"), QStringLiteral("rotto.bmp")});
    QCOMPARE(order.size(), 2);
    const int replaced = order[0], kept = order[1];
    const QImage once = plane();
    for (int y = 0; y < once.height(); ++y)
        for (int x = 0; x < once.width(); ++x) {
            if (int(before.pixelIndex(x, y)) == replaced)
                QVERIFY(cellRgb(once, x, y) != cellRgb(before, x, y));
            else
                QCOMPARE(cellRgb(once, x, y), cellRgb(before, x, y));
        }

    // The kept colour replaced afterwards, then undone: only that goes.
    replace({QStringLiteral("righe.bmp")});
    QCOMPARE(order, QList<int>{kept});
    const QImage twice = plane();
    QVERIFY(twice != once);
    m_window->updateMenus(true);
    QTest::keySequence(m_window.data(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(plane(), once);
    m_window->updateMenus(true);
    QTest::keySequence(m_window.data(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(plane(), before);
}

// ---- stitch patterns

void TstAppModules::stitchPatternMadeAndOpened()
{
    QDlgOpzioniPat::setTestHook([](QDlgOpzioniPat &d) {
        return d.kind() == 2 ? int(QDlgOpzioniPat::eNew) : 0;
    });
    QDlgNewName::setTestHook([](QDlgNewName &d) {
        d.nameEdit()->setText(QStringLiteral("costa"));
        return int(QDialog::Accepted);
    });
    QDlgModuleMglManage::setTestHook([](QDlgModuleMglManage &e) {
        e.setGridSize(4, 2);
        e.setStitch(1, 0, QDlgModuleMglManage::eTuck);
        e.setStitch(3, 1, QDlgModuleMglManage::eFloat);
        return press(e, "m_btnOk");
    });
    QAction *patM = m_window->actionByText(QStringLiteral("Gestione PAT maglia"));
    QVERIFY(patM);
    QMetaObject::invokeMethod(m_window.data(), "slotManagePatM");
    QVERIFY(!patM->isChecked());
    QVERIFY(active()->isModified());
    const QString path = archive() + QStringLiteral("/costa.mmg");
    QModuleDocM stored;
    QVERIFY(active()->orvandoDoc()->loadModuleM(&stored, path));
    QVERIFY2(stored.isValid(), qPrintable(stored.parseError()));
    QCOMPARE(QSize(stored.getWidth(), stored.getHeight()), QSize(4, 2));
    QCOMPARE(stored.cell(1, 0), quint8(QDlgModuleMglManage::eTuck));
    QCOMPARE(stored.cell(3, 1), quint8(QDlgModuleMglManage::eFloat));
    QCOMPARE(stored.cell(0, 0), quint8(QDlgModuleMglManage::eKnit));

    // Opened again, the editor shows it; leaving it with Cancel changes nothing.
    active()->setModified(false, 0);
    QDlgOpzioniPat::setTestHook([](QDlgOpzioniPat &) { return int(QDlgOpzioniPat::eOpen); });
    QDlgModuleBrowser::setTestHook([](QDlgModuleBrowser &b) {
        b.selectFile(QStringLiteral("costa.mmg"));
        return int(QModuleManage::eOpenChosen);
    });
    QSize shown;
    QDlgModuleMglManage::setTestHook([&shown](QDlgModuleMglManage &e) {
        shown = QSize(e.edited().getWidth(), e.edited().getHeight());
        return press(e, "m_btnCancel");
    });
    QMetaObject::invokeMethod(m_window.data(), "slotManagePatM");
    QCOMPARE(shown, QSize(4, 2));
    QVERIFY(!active()->isModified());

    // A name that would leave the archive folder is refused.
    QDlgOpzioniPat::setTestHook([](QDlgOpzioniPat &) { return int(QDlgOpzioniPat::eNew); });
    QDlgNewName::setTestHook([](QDlgNewName &d) {
        d.nameEdit()->setText(QStringLiteral("../fuori"));
        return int(QDialog::Accepted);
    });
    QMetaObject::invokeMethod(m_window.data(), "slotManagePatM");
    QVERIFY(!QFile::exists(QFileInfo(archive()).dir().filePath(QStringLiteral("fuori.mmg"))));
    QVERIFY(!active()->isModified());
    QCOMPARE(m_warnings.size(), 1);
}

// The editor shows a grid of at most 256 x 256; a module file may hold a
// larger one. That one is not opened: no cell is made, the message names
// the module and its size, and the file stays as it was.
void TstAppModules::stitchPatternTooLargeForTheEditor_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("opens");
    QTest::newRow("256 x 256 opens") << QSize(256, 256) << true;
    QTest::newRow("257 x 1 refused") << QSize(257, 1) << false;
    QTest::newRow("2048 x 2048 refused") << QSize(2048, 2048) << false;
}

void TstAppModules::stitchPatternTooLargeForTheEditor()
{
    QFETCH(QSize, size);
    QFETCH(bool, opens);
    const QString path = archive() + QStringLiteral("/grande.mmg");
    QModuleDocM module(size.width(), size.height());
    module.setCell(size.width() - 1, size.height() - 1, quint8(QDlgModuleMglManage::eTuck));
    QVERIFY(active()->orvandoDoc()->saveModuleM(path, &module));
    QFile stored(path);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QByteArray bytes = stored.readAll();
    stored.close();

    QDlgOpzioniPat::setTestHook([](QDlgOpzioniPat &) { return int(QDlgOpzioniPat::eOpen); });
    QDlgModuleBrowser::setTestHook([](QDlgModuleBrowser &b) {
        b.selectFile(QStringLiteral("grande.mmg"));
        return int(QModuleManage::eOpenChosen);
    });
    QSize boxes;
    bool opened = false;
    QDlgModuleMglManage::setTestHook([&](QDlgModuleMglManage &e) {
        opened = true;
        boxes = QSize(e.findChild<QSpinBox *>(QStringLiteral("spinWidth"))->value(),
                      e.findChild<QSpinBox *>(QStringLiteral("spinHeight"))->value());
        return press(e, "m_btnCancel");
    });
    // The cells the editor made, counted as it speaks.
    qint64 cells = -1;
    QOrvandoMessageBox::setTestHook([&](const QOrvandoAdvisorRequest &r) {
        m_warnings << r.texts.join(QLatin1Char(' '));
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *editor = qobject_cast<QDlgModuleMglManage *>(w))
                cells = qint64(editor->grid()->rowCount()) * editor->grid()->columnCount();
        return int(r.defaultButton);
    });
    QMetaObject::invokeMethod(m_window.data(), "slotManagePatM");
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        m_warnings << r.texts.join(QLatin1Char(' '));
        return int(r.defaultButton);
    });

    QCOMPARE(opened, opens);
    if (opens) {
        QCOMPARE(boxes, size);
        QVERIFY(m_warnings.isEmpty());
    } else {
        QCOMPARE(m_warnings.size(), 1);
        const QString said = m_warnings.first();
        for (const QString &part : {QStringLiteral("grande.mmg"),
                                    QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()),
                                    QStringLiteral("256 x 256")})
            QVERIFY2(said.contains(part), qPrintable(said));
        QCOMPARE(cells, 0);
    }
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QVERIFY(stored.readAll() == bytes);
    QVERIFY(!active()->isModified());
}

// A pattern that cannot be read says why: in the browser's information
// line, and when "Apri" finds something else in its place.
void TstAppModules::unreadablePatternSaysWhy_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement"); // "" none, "folder", "fifo", "text", "large", "huge"
    QTest::addColumn<QString>("why");

    QTest::newRow("stitch pattern over 64 MiB") << "slotManagePatM" << "costa.mmg" << "large"
                                               << "il file è troppo grande";
    QTest::newRow("stitch pattern replaced by a folder") << "slotManagePatM" << "costa.mmg" << "folder"
                                                        << "non è un file che si possa leggere";
    QTest::newRow("stitch pattern replaced by a FIFO") << "slotManagePatM" << "costa.mmg" << "fifo"
                                                      << "non è un file che si possa leggere";
    QTest::newRow("cylinder pattern replaced by a folder") << "slotManagePatC" << "fondo.bmp" << "folder"
                                                          << "non è un file che si possa leggere";
    QTest::newRow("cylinder pattern replaced by a text file") << "slotManagePatC" << "fondo.bmp" << "text"
                                                             << "non è un'immagine";
    // One row more than a picture may take as it is processed (8192 x 8192
    // at 4 bytes a pixel): the toolkit refuses it as well, without a word
    // of its size.
    QTest::newRow("cylinder pattern of 8192 x 8193") << "slotManagePatC" << "fondo.bmp" << "huge"
                                                    << "l'immagine è troppo grande: 8192 x 8193";
}

void TstAppModules::unreadablePatternSaysWhy()
{
    QFETCH(QString, slot);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(QString, why);
    const QString path = archive() + QLatin1Char('/') + pattern;
    if (replacement == QLatin1String("large")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(QModuleDocM::maxBytes() + 1));
    } else if (replacement == QLatin1String("huge")) {
        QVERIFY(writeBlankBmp(path, 8192, 8193));
    } else if (pattern.endsWith(QLatin1String(".mmg"))) {
        QModuleDocM module(4, 2);
        QVERIFY(active()->orvandoDoc()->saveModuleM(path, &module));
    } else {
        QImage module(4, 4, QImage::Format_Indexed8);
        module.setColorTable(plane().colorTable());
        module.fill(8);
        QVERIFY(module.save(path));
    }

    QDlgOpzioniPat::setTestHook([](QDlgOpzioniPat &) { return int(QDlgOpzioniPat::eOpen); });
    QString info;
    QScopedPointer<testsupport::FifoWriter> fifo;
    QDlgModuleBrowser::setTestHook([&](QDlgModuleBrowser &b) {
        b.selectFile(pattern);
        info = b.findChild<QLabel *>(QStringLiteral("labInfo"))->text();
        // Something else in its place just before "Apri".
        if (replacement == QLatin1String("folder")) {
            QFile::remove(path);
            QDir().mkpath(path);
        } else if (replacement == QLatin1String("fifo")) {
            fifo.reset(new testsupport::FifoWriter(path));
        } else if (replacement == QLatin1String("text")) {
            QFile f(path);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write("not a picture");
        }
        return int(QModuleManage::eOpenChosen);
    });
    bool opened = false;
    QDlgModuleMglManage::setTestHook([&opened](QDlgModuleMglManage &e) {
        opened = true;
        return press(e, "m_btnCancel");
    });
    QOrvExtTestHook<QDlgModuleManage>::set([&opened](QDlgModuleManage &e) {
        opened = true;
        e.reject();
        return int(QDialog::Rejected);
    });
    QMetaObject::invokeMethod(m_window.data(), qPrintable(slot));

    if (fifo) {
        QVERIFY2(fifo->ok(), qPrintable(fifo->why()));
        QVERIFY2(!fifo->hadTo(), "the pattern was waited on");
    }
    if (replacement == QLatin1String("large"))
        QCOMPARE(info, why);
    QVERIFY(!opened);
    QCOMPARE(m_warnings.size(), 1);
    QVERIFY2(m_warnings.first().contains(pattern) && m_warnings.first().contains(why), qPrintable(m_warnings.first()));
    // A cylinder pattern gone from the files of the archive folder is a
    // change of the project's archive, as any file that went.
    QCOMPARE(active()->isModified(), slot == QLatin1String("slotManagePatC") && replacement == QLatin1String("folder"));
    if (replacement == QLatin1String("folder"))
        QVERIFY(QDir(path).removeRecursively());
}

void TstAppModules::cylinderPatternMadeMirroredAndSaved()
{
    // A new cylinder pattern: 8 x 8 in the plane's background colour.
    QDlgOpzioniPat::setTestHook([](QDlgOpzioniPat &d) { return d.kind() == 1 ? int(QDlgOpzioniPat::eNew) : 0; });
    QDlgNewName::setTestHook([](QDlgNewName &d) {
        d.nameEdit()->setText(QStringLiteral("fondo"));
        return int(QDialog::Accepted);
    });
    QOrvExtTestHook<QDlgModuleManage>::set([](QDlgModuleManage &e) { return press(e, "m_btnOk"); });
    QMetaObject::invokeMethod(m_window.data(), "slotManagePatC");
    const QString path = archive() + QStringLiteral("/fondo.bmp");
    QImage made(path);
    QCOMPARE(made.size(), QSize(8, 8));
    QCOMPARE(made.pixel(3, 3) | 0xff000000u, plane().color(0) | 0xff000000u);
    QVERIFY(active()->isModified());

    // Opened with a mark at its top left, mirrored left to right and kept.
    made = made.convertToFormat(QImage::Format_Indexed8, plane().colorTable());
    made.setPixel(0, 0, 8);
    QVERIFY(made.save(path));
    active()->setModified(false, 0);
    QDlgOpzioniPat::setTestHook([](QDlgOpzioniPat &) { return int(QDlgOpzioniPat::eOpen); });
    QDlgModuleBrowser::setTestHook([](QDlgModuleBrowser &b) {
        b.selectFile(QStringLiteral("fondo.bmp"));
        return int(QModuleManage::eOpenChosen);
    });
    QOrvExtTestHook<QDlgModuleManage>::set([](QDlgModuleManage &e) {
        e.mirror(true);
        return press(e, "m_btnOk");
    });
    QMetaObject::invokeMethod(m_window.data(), "slotManagePatC");
    QOrvExtTestHook<QDlgModuleManage>::set(nullptr);
    const QImage mirrored(path);
    QCOMPARE(mirrored.pixel(7, 0) | 0xff000000u, plane().color(8) | 0xff000000u);
    QCOMPARE(mirrored.pixel(0, 0) | 0xff000000u, plane().color(0) | 0xff000000u);
    QVERIFY(active()->isModified());
}

void TstAppModules::colourRowAssociatesAModule()
{
    QImage module(4, 4, QImage::Format_Indexed8);
    module.setColorTable(plane().colorTable());
    module.fill(8);
    QVERIFY(module.save(archive() + QStringLiteral("/pieno.bmp")));
    QOrvandoDoc *doc = active()->orvandoDoc();
    QWgtModuleAssColor row(doc, active()->orvandoMachine());
    row.setIndexColor(6);
    row.setRgb(plane().color(6));
    row.setCboAssColorEnabled(true);
    row.updateComboBox();
    row.resize(400, 48);
    QSignalSpy operations(&row, &QWgtModuleAssColor::signalWgtModuleAssOperation);
    QComboBox *combo = row.comboBox();
    const int at = combo->findText(QStringLiteral("pieno.bmp"));
    QVERIFY(at > 0);
    combo->setCurrentIndex(at);
    emit combo->activated(at);
    QVERIFY(row.refModuleDoc());
    QCOMPARE(doc->refProjectDoc()->refModuleAssociations()->moduleAssoc(6), QStringLiteral("pieno.bmp"));
    QCOMPARE(operations.size(), 1);
    QCOMPARE(operations.first().first().toInt(), int(QWgtModuleAssColor::eAssociated));
    // The preview shows the module's colour.
    const QImage shown = row.previewLabel()->grab().toImage();
    QCOMPARE(shown.pixel(shown.width() / 2, shown.height() / 2) | 0xff000000u, plane().color(8) | 0xff000000u);

    // The empty entry removes it; a module that does not load leaves none.
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    QVERIFY(!row.refModuleDoc());
    QVERIFY(doc->refProjectDoc()->refModuleAssociations()->moduleAssoc(6).isEmpty());
    QCOMPARE(operations.last().first().toInt(), int(QWgtModuleAssColor::eRemoved));
    QVERIFY(!row.associaModule(archive() + QStringLiteral("/manca.bmp")));
    QVERIFY(!row.refModuleDoc());
}

void TstAppModules::colourRowMakesAModuleFromAStitch()
{
    QOrvandoDoc *doc = active()->orvandoDoc();
    QOrvandoMachine *machine = active()->orvandoMachine();
    QWgtModuleAssColor row(doc, machine);
    row.setIndexColor(6);
    row.setRgb(machine->refMacSetting()->colorRgb(0, 6));
    row.setCboAssColorEnabled(true);
    row.updateComboBox();
    row.resize(400, 48);
    QSignalSpy operations(&row, &QWgtModuleAssColor::signalWgtModuleAssOperation);
    QComboBox *combo = row.comboBox();
    int at = -1;
    for (int k = 0; k < combo->count() && at < 0; ++k)
        if (combo->itemData(k).toInt() == QWgtModuleAssColor::eEntryStitch)
            at = k;
    QVERIFY(at > 0);
    const QString stitch = combo->itemData(at, Qt::UserRole + 1).toString();
    const QString file = stitch + QStringLiteral(".bmp");
    QVERIFY(!QFileInfo::exists(archive() + QLatin1Char('/') + file));
    combo->setCurrentIndex(at);
    emit combo->activated(at);

    // The stitch became a module file of the archive, associated and listed
    // as a file from now on.
    QVERIFY(row.refModuleDoc());
    QVERIFY(QFileInfo::exists(archive() + QLatin1Char('/') + file));
    QCOMPARE(doc->refProjectDoc()->refModuleAssociations()->moduleAssoc(6), file);
    QCOMPARE(operations.size(), 1);
    QCOMPARE(operations.first().first().toInt(), int(QWgtModuleAssColor::eAssociated));
    QCOMPARE(combo->currentText(), file);
    QCOMPARE(combo->currentData().toInt(), int(QWgtModuleAssColor::eEntryFile));
    for (int k = 0; k < combo->count(); ++k)
        QVERIFY(combo->itemData(k, Qt::UserRole + 1).toString() != stitch);
    // Its cells are the colour itself.
    const QImage shown = row.previewLabel()->grab().toImage();
    QCOMPARE(shown.pixel(shown.width() / 2, shown.height() / 2) | 0xff000000u,
             machine->refMacSetting()->colorRgb(0, 6) | 0xff000000u);
}

void TstAppModules::openWithoutAModuleMarksOnlyAChangedFolder_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<bool>("deleteOne");
    QTest::newRow("modules, folder unchanged") << QStringLiteral("moduliPattern") << false;
    QTest::newRow("modules, a file deleted") << QStringLiteral("moduliPattern") << true;
    QTest::newRow("cylinder patterns, folder unchanged") << QStringLiteral("slotManagePatC") << false;
    QTest::newRow("cylinder patterns, a file deleted") << QStringLiteral("slotManagePatC") << true;
}

void TstAppModules::openWithoutAModuleMarksOnlyAChangedFolder()
{
    QFETCH(QString, slot);
    QFETCH(bool, deleteOne);
    QImage module(2, 2, QImage::Format_Indexed8);
    module.setColorTable(plane().colorTable());
    module.fill(1);
    for (const char *name : {"uno.bmp", "due.bmp"})
        QVERIFY(module.save(archive() + QLatin1Char('/') + QLatin1String(name)));
    QDlgOpzioniMod::setTestHook([](QDlgOpzioniMod &) { return int(QDlgOpzioniMod::eOpen); });
    QDlgOpzioniPat::setTestHook([](QDlgOpzioniPat &) { return int(QDlgOpzioniPat::eOpen); });
    // The deletion is confirmed (Yes) by the advisor hook's default... made explicit here.
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        m_warnings << r.texts.join(QLatin1Char(' '));
        return int(r.buttons & QMessageBox::Yes ? QMessageBox::Yes : r.defaultButton);
    });
    QDlgModuleBrowser::setTestHook([deleteOne](QDlgModuleBrowser &b) {
        b.selectFile(QStringLiteral("uno.bmp"));
        if (deleteOne)
            b.deleteSelected();
        return int(QModuleManage::eOpenNone);
    });
    QMetaObject::invokeMethod(m_window.data(), qPrintable(slot));
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        m_warnings << r.texts.join(QLatin1Char(' '));
        return int(r.defaultButton);
    });
    QCOMPARE(QFile::exists(archive() + QStringLiteral("/uno.bmp")), !deleteOne);
    QCOMPARE(active()->isModified(), deleteOne);
}

// A link in the archive folder to a FIFO (made there by hand: a project's
// archive never brings links) would wait for a writer for good as its
// picture or its sizes were read: the browser opens at once, lists only
// the patterns that are files and shows the first of them.
void TstAppModules::archiveLinkToAFifoIsNotWaitedOn_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("link"); // named to come first in the list

    QTest::newRow("cylinder patterns") << "slotManagePatC" << "fondo.bmp" << "aaa.bmp";
    QTest::newRow("stitch patterns") << "slotManagePatM" << "costa.mmg" << "aaa.mmg";
    QTest::newRow("modules") << "moduliPattern" << "pieno.bmp" << "aaa.bmp";
}

void TstAppModules::archiveLinkToAFifoIsNotWaitedOn()
{
    QFETCH(QString, slot);
    QFETCH(QString, pattern);
    QFETCH(QString, link);
    const bool stitch = pattern.endsWith(QLatin1String(".mmg"));
    const QString patternPath = archive() + QLatin1Char('/') + pattern;
    if (stitch) {
        QModuleDocM module(4, 2);
        QVERIFY(active()->orvandoDoc()->saveModuleM(patternPath, &module));
    } else {
        QImage module(4, 4, QImage::Format_Indexed8);
        module.setColorTable(plane().colorTable());
        module.fill(8);
        QVERIFY(module.save(patternPath));
    }
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    testsupport::FifoWriter fifo(elsewhere.filePath(QStringLiteral("fifo")));
    QVERIFY2(fifo.ok(), qPrintable(fifo.why()));
    QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("fifo")), archive() + QLatin1Char('/') + link));

    QDlgOpzioniMod::setTestHook([](QDlgOpzioniMod &) { return int(QDlgOpzioniMod::eOpen); });
    QDlgOpzioniPat::setTestHook([](QDlgOpzioniPat &) { return int(QDlgOpzioniPat::eOpen); });
    bool opened = false;
    QStringList listed;
    QImage preview;
    QString info;
    QDlgModuleBrowser::setTestHook([&](QDlgModuleBrowser &b) {
        opened = true;
        listed = b.files();
        preview = b.findChild<QLabel *>(QStringLiteral("labPreview"))->grab().toImage();
        info = b.findChild<QLabel *>(QStringLiteral("labInfo"))->text();
        return int(QModuleManage::eOpenNone);
    });
    QMetaObject::invokeMethod(m_window.data(), qPrintable(slot));

    QVERIFY2(!fifo.hadTo(), "the pattern commands waited on the FIFO for a writer");
    QVERIFY(opened);
    QCOMPARE(listed, QStringList{pattern});
    if (stitch) {
        QCOMPARE(info, QStringLiteral("4 aghi x 2 ranghi"));
    } else {
        QCOMPARE(preview.pixel(preview.rect().center()) | 0xff000000u, plane().color(8) | 0xff000000u);
        QCOMPARE(info, QStringLiteral("4 x 4"));
    }
    QVERIFY(!active()->isModified());
}

// A module whose name holds a right-to-left override (a project of another
// system brought it; it is unpacked as ever) is listed as itself, the
// override written out: what the list shows is what the escaped name
// shows, never what the name would show as. Its deletion names it so too.
void TstAppModules::nameThatShowsAsAnotherIsListedAsItself()
{
    const QString name = QStringLiteral("fattura\u202Epmb.exe.bmp");
    const QString shown = QProjectArchive::shownName(name);
    QCOMPARE(shown, QStringLiteral("fattura\\u202Epmb.exe.bmp"));
    QImage module(4, 4, QImage::Format_Indexed8);
    module.setColorTable(plane().colorTable());
    module.fill(8);
    QVERIFY(module.save(archive() + QLatin1Char('/') + name, "BMP"));
    QDlgOpzioniMod::setTestHook([](QDlgOpzioniMod &) { return int(QDlgOpzioniMod::eOpen); });
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        m_warnings << r.texts.join(QLatin1Char(' '));
        return int(r.buttons & QMessageBox::Yes ? QMessageBox::Yes : r.defaultButton);
    });
    QImage listedAs, escaped, spoofed;
    QStringList listed;
    QDlgModuleBrowser::setTestHook([&](QDlgModuleBrowser &b) {
        listed = b.files();
        auto *list = b.findChild<QListWidget *>();
        if (!list || list->count() != 1)
            return int(QModuleManage::eOpenNone);
        QListWidgetItem *item = list->item(0);
        item->setSelected(false);
        list->setCurrentItem(nullptr);
        const QString text = item->text();
        listedAs = list->grab().toImage();
        item->setText(shown);
        escaped = list->grab().toImage();
        item->setText(name);
        spoofed = list->grab().toImage();
        item->setText(text);
        b.selectFile(name);
        b.deleteSelected();
        return int(QModuleManage::eOpenNone);
    });
    m_warnings.clear();
    m_window->actionByText(QStringLiteral("Gestione moduli"))->trigger();
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        m_warnings << r.texts.join(QLatin1Char(' '));
        return int(r.defaultButton);
    });
    QCOMPARE(listed, QStringList{name});
    QVERIFY(!listedAs.isNull());
    QVERIFY(listedAs == escaped);
    QVERIFY(listedAs != spoofed);
    QVERIFY(!QFileInfo::exists(archive() + QLatin1Char('/') + name));
    QVERIFY2(!m_warnings.isEmpty() && m_warnings.first().contains(shown) && !m_warnings.first().contains(name),
             qPrintable(m_warnings.value(0)));
}

QTEST_MAIN(TstAppModules)
#include "tst_appmodules.moc"
