/*
 * Drives a real main window on the demo project for the module and pattern tests, with every
 * dialog answered by a hook. setUpCase builds the one window, and setUpOne loads the project into
 * it at a fixed zoom and scroll origin, on which the mouse helpers rely. Drawings go in through
 * setPlane and come out through plane, both passing by the image's bitmap and the tools' document.
 * tearDownOne clears the dialog hooks and closes what is open, so each case must load again. The
 * helpers check with QVERIFY, which leaves only the helper itself, so a caller goes on after a
 * failed one.
 */
#include "appmodulesfixture.h"

using namespace appmodules;

void AppModulesFixture::setUpCase()
{
    testsupport::isolate();
    QOrvandoRegistry().setMachinePath(QString());
    // Installed before the window exists, so a message raised during init is answered too. The
    // answer is the request's default button, and the texts are kept for the case to inspect.
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        m_warnings << r.texts.join(QLatin1Char(' '));
        return int(r.defaultButton);
    });
    // m_saveAnswer is read when the prompt comes, so a case can set it at any time before saving.
    // Other prompts get an invalid QVariant.
    QOrvandoPrompt::setTestHook([this](const QOrvandoPromptRequest &r) {
        return r.kind == QOrvandoPromptRequest::eSaveFile ? QVariant(m_saveAnswer) : QVariant();
    });
    m_window.reset(new QOrvandoMainWindow(&m_scene));
    QVERIFY(m_window->init(QStringList()));
    m_window->postInit();
    m_file = QOrvandoRegistry().getMachinePath()
             + QStringLiteral("/Projects/LIN7-8-4/28-GG/13-DIAM/DEMO-Rombi.orv");
    QVERIFY2(QFile::exists(m_file), qPrintable(m_file));
    m_reads.reset(new testsupport::ProjectsReadOnce);
    QVERIFY2(m_reads->keep(m_file), qPrintable(m_file));
    m_window->resize(1200, 900);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
}

void AppModulesFixture::tearDownCase()
{
    // The window goes first, while the hooks still answer whatever its destruction may raise; both
    // hooks capture this and must not outlive the fixture.
    m_window.reset();
    m_reads.reset();
    QOrvandoMessageBox::setTestHook(nullptr);
    QOrvandoPrompt::setTestHook(nullptr);
}

void AppModulesFixture::setUpOne()
{
    m_window->loadProject(QOrvandoCom::projectFilesExt(), m_file);
    QVERIFY(active());
    active()->setZoomLevel(kZoom);
    view()->horizontalScrollBar()->setValue(0);
    view()->verticalScrollBar()->setValue(0);
    QApplication::setActiveWindow(m_window.data());
    QVERIFY(QDir().mkpath(archive()));
    // Cleared last, so messages raised by the loading don't count as the case's own.
    m_warnings.clear();
}

void AppModulesFixture::tearDownOne()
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
    // archive() asks the active window for its folder, so the folder has to be removed before the
    // project closes. Clearing the modified flag comes before the close, and the deferred deletes
    // are delivered by hand because no event loop runs here.
    while (active()) {
        QDir(archive()).removeRecursively();
        active()->setModified(false, 0);
        m_window->closeProject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QImage AppModulesFixture::plane(int p) const
{
    QProjectImage *image = active()->projectImage();
    HBITMAP bmp = image->hBitmapPlane(p);
    ToolsSyncPlaneDIB(image->toolsDoc(), p, bmp);
    return OrvDibToImage(bmp);
}

// Gives the copy's path, or an empty string when copying, opening or making the archive folder
// fails. An old copy is removed first because QFile::copy does not overwrite.
QString AppModulesFixture::openCopy(const QString &name)
{
    const QString copy = QFileInfo(m_file).absolutePath() + QLatin1Char('/') + name;
    QFile::remove(copy);
    if (!QFile::copy(m_file, copy))
        return QString();
    reopen(copy);
    return active() && QDir().mkpath(archive()) ? copy : QString();
}

// Closes like tearDownOne but does not remove the archive folders itself. When the load fails
// nothing is active and the view is left alone, so the caller has to check active().
void AppModulesFixture::reopen(const QString &path)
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

QList<uchar> AppModulesFixture::fillableColours(const QImage &plane, uchar background, int count)
{
    QList<uchar> colours;
    // Sixteen candidates are taken rather than count, since some may be protected or have no
    // button in the dock. The list can still come out shorter than count, and the contains test
    // keeps two buttons of one index from adding it twice.
    for (uchar c : distinctColours(plane, background, 16))
        for (QDockColorButton *cell : m_window->dockColor(0)->findChildren<QDockColorButton *>())
            if (cell->indexColor() == c && !(cell->styleFlags() & QDockColorButton::eProtected)
                && colours.size() < count && !colours.contains(c))
                colours << c;
    return colours;
}

void AppModulesFixture::setPlane(const QImage &indexes)
{
    // As a plane import hands a plane over: the engine adopts the bitmap.
    QProjectImage *image = active()->projectImage();
    QImage withColours = indexes;
    // The caller's own palette, such as the grey one of blobs, is dropped for the plane's current
    // one; only the indexes count.
    withColours.setColorTable(plane().colorTable());
    HBITMAP bmp = OrvDibFromImage(withColours);
    QVERIFY(image->setHBitmapPlane(0, bmp));
    ToolsSyncPlaneDIB(image->toolsDoc(), 0, bmp);
    // Cell (2, 2) is the centre of the first square that blobs draws, which covers 1 to 3 both
    // ways, so a plane not taken over shows here.
    QCOMPARE(plane().pixelIndex(2, 2), indexes.pixelIndex(2, 2));
}

void AppModulesFixture::mouse(QEvent::Type type, QPoint c, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QWidget *vp = view()->viewport();
    // Aims inside the cell: at zoom 4 cell 10 gives 40 + 2 + 1 = 43, less the scroll offset. The
    // view must be at kZoom for this to hold.
    const QPointF local(c.x() * kZoom + kZoom / 2 + 1 - view()->horizontalScrollBar()->value(),
                        c.y() * kZoom + kZoom / 2 + 1 - view()->verticalScrollBar()->value());
    QMouseEvent event(type, local, vp->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(vp, &event);
}

void AppModulesFixture::selectRect(QPoint from, QPoint to)
{
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    view()->viewport()->repaint(); // a painted frame lets the move through
    mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    m_window->updateMenus(true);
}

// ---- the zone finder

void AppModulesFixture::fillZoneWithUserPattern(const QImage &before, QImage *zone, QRect *box)
{
    QPushButton *fillPattern = m_window->dockGrhTools()->popupButton(3, 3);
    QVERIFY(fillPattern && fillPattern->isEnabled());
    QTest::mouseClick(fillPattern, Qt::LeftButton);
    QCOMPARE(m_window->currentTool(), int(ToolsId_FillUserPattern));
    QPoint inside(-1, -1);
    // Walks the middle row for the first index that differs from the left edge: with 0 0 0 5 it
    // stops at x = 3. The zone is worked out from before, ahead of the click that changes the
    // drawing.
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

// Gives the colours row by row. With the box starting at x = 10 and a tile 4 wide, x = 17 takes
// tile column 7 % 4 = 3. The box must bound the zone, or the remainders could turn negative.
QVector<QRgb> AppModulesFixture::tiled(const QImage &before, const QImage &zone, const QRect &box,
                                   std::function<QRgb(int, int)> tile, QSize tileSize) const
{
    QVector<QRgb> out;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            out << (zone.pixelIndex(x, y) ? tile((x - box.left()) % tileSize.width(), (y - box.top()) % tileSize.height())
                                          : cellRgb(before, x, y));
    return out;
}

void AppModulesFixture::drawBlobsAndModule(int count, QList<uchar> *colours)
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
    // blobs draws on index 0 while the demo's background may be another index, so the squares are
    // copied onto a plane of that background. The blob's index is never 0, as distinctColours
    // starts from 1.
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

bool AppModulesFixture::replaceZonesOf(uchar colour)
{
    QDlgOpzioniMod::setTestHook([](QDlgOpzioniMod &) { return int(QDlgOpzioniMod::eOpen); });
    bool rowFound = false;
    // The hook holds rowFound by reference, so it is removed right after the trigger, before the
    // local goes. It asks for the replacement even when no row matched; the return value tells the
    // two apart.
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
