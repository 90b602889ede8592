// Patterns and modules through the main window on the demo project, as a
// user does them: a selection saved as a module and pasted as the user
// pattern that fills a zone, a module imported as a picture or on the plane
// shown, names the archive cannot carry refused; and the zone finder the
// zone replacements use.

#include "appmodulesfixture.h"

using namespace appmodules;

namespace {
class TstAppModules : public AppModulesFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpCase(); }
    void cleanupTestCase() { tearDownCase(); }
    void init() { setUpOne(); }
    void cleanup() { tearDownOne(); }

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
};
} // namespace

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

QTEST_MAIN(TstAppModules)
#include "tst_appmodules.moc"
