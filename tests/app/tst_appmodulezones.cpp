// The zones of a colour replaced by a module through the main window on the
// demo project (one step of the history, even when a module does not load;
// from a Vell plane on the cylinder shown with its panels, refused while an
// area floats), stitch patterns made and opened, a pattern too large for its
// editor or that cannot be read, the colour rows that associate a module, and
// a hostile file in the archive folder.

#include "appmodulesfixture.h"

#include <QScopeGuard>
#include <QTemporaryDir>

using namespace appmodules;

namespace {
class TstAppModuleZones : public AppModulesFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpCase(); }
    void cleanupTestCase() { tearDownCase(); }
    void init() { setUpOne(); }
    void cleanup() { tearDownOne(); }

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
    void archiveLinkToAFifoIsNotWaitedOn_data();
    void archiveLinkToAFifoIsNotWaitedOn();
    void nameThatShowsAsAnotherIsListedAsItself();
};
} // namespace

// ---- zone replacement

void TstAppModuleZones::colourZonesReplacedByAModule_data()
{
    QTest::addColumn<int>("blobCount");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("one zone") << 1 << true;
    QTest::newRow("12 zones") << 12 << true;
    QTest::newRow("49 zones") << 49 << true;
    QTest::newRow("50 zones refused") << 50 << false;
}



void TstAppModuleZones::colourZonesReplacedByAModule()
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
void TstAppModuleZones::colourZonesReplacedFromAVellPlane_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("floating");
    QTest::newRow("from VellKnit") << int(eProjViewPlaneVellKnit) << false;
    QTest::newRow("from VellShape") << int(eProjViewPlaneVellShape) << false;
    QTest::newRow("from VellSim") << int(eProjViewPlaneVellSim) << false;
    QTest::newRow("a module floating on VellKnit: refused") << int(eProjViewPlaneVellKnit) << true;
}

void TstAppModuleZones::colourZonesReplacedFromAVellPlane()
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
void TstAppModuleZones::damagedLastModuleEndsTheStep()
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

void TstAppModuleZones::stitchPatternMadeAndOpened()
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
void TstAppModuleZones::stitchPatternTooLargeForTheEditor_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("opens");
    QTest::newRow("256 x 256 opens") << QSize(256, 256) << true;
    QTest::newRow("257 x 1 refused") << QSize(257, 1) << false;
    QTest::newRow("2048 x 2048 refused") << QSize(2048, 2048) << false;
}

void TstAppModuleZones::stitchPatternTooLargeForTheEditor()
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
void TstAppModuleZones::unreadablePatternSaysWhy_data()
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

void TstAppModuleZones::unreadablePatternSaysWhy()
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

void TstAppModuleZones::cylinderPatternMadeMirroredAndSaved()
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

void TstAppModuleZones::colourRowAssociatesAModule()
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

void TstAppModuleZones::colourRowMakesAModuleFromAStitch()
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

void TstAppModuleZones::openWithoutAModuleMarksOnlyAChangedFolder_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<bool>("deleteOne");
    QTest::addColumn<bool>("swapped"); // the folder made a link to a user's while the question is open
    QTest::newRow("modules, folder unchanged") << QStringLiteral("moduliPattern") << false << false;
    QTest::newRow("modules, a file deleted") << QStringLiteral("moduliPattern") << true << false;
    QTest::newRow("cylinder patterns, folder unchanged") << QStringLiteral("slotManagePatC") << false << false;
    QTest::newRow("cylinder patterns, a file deleted") << QStringLiteral("slotManagePatC") << true << false;
    // The file deleted is the one listed: the user's file of the same name
    // where the folder's name leads by the answer stays.
    QTest::newRow("modules, a file deleted, the folder made a link during the question")
        << QStringLiteral("moduliPattern") << true << true;
}

void TstAppModuleZones::openWithoutAModuleMarksOnlyAChangedFolder()
{
    QFETCH(QString, slot);
    QFETCH(bool, deleteOne);
    QFETCH(bool, swapped);
    QImage module(2, 2, QImage::Format_Indexed8);
    module.setColorTable(plane().colorTable());
    module.fill(1);
    for (const char *name : {"uno.bmp", "due.bmp"})
        QVERIFY(module.save(archive() + QLatin1Char('/') + QLatin1String(name)));
    const QString folder = archive();
    const QString moved = folder + QStringLiteral("-spostata");
    QTemporaryDir user;
    QVERIFY(user.isValid());
    const QByteArray userBytes("the user's own uno.bmp");
    {
        QFile f(user.filePath(QStringLiteral("uno.bmp")));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(userBytes) == userBytes.size());
    }
    // The folder back in its place whatever happens.
    const auto putBack = qScopeGuard([&] {
        if (QFileInfo(folder).isSymLink() && QFile::remove(folder))
            QFile::rename(moved, folder);
    });
    QDlgOpzioniMod::setTestHook([](QDlgOpzioniMod &) { return int(QDlgOpzioniMod::eOpen); });
    QDlgOpzioniPat::setTestHook([](QDlgOpzioniPat &) { return int(QDlgOpzioniPat::eOpen); });
    // The deletion is confirmed (Yes) by the advisor hook's default... made explicit here.
    QOrvandoMessageBox::setTestHook([&](const QOrvandoAdvisorRequest &r) {
        m_warnings << r.texts.join(QLatin1Char(' '));
        if (swapped && (r.buttons & QMessageBox::Yes) && !QFileInfo(folder).isSymLink()
            && QFile::rename(folder, moved))
            QFile::link(user.path(), folder);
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
    if (swapped) {
        QVERIFY(QFileInfo(folder).isSymLink());
        QVERIFY(QFile::remove(folder) && QFile::rename(moved, folder));
        QFile f(user.filePath(QStringLiteral("uno.bmp")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), userBytes);
    }
    QCOMPARE(QFile::exists(archive() + QStringLiteral("/uno.bmp")), !deleteOne);
    QCOMPARE(active()->isModified(), deleteOne);
}

// A link in the archive folder to a FIFO (made there by hand: a project's
// archive never brings links) would wait for a writer for good as its
// picture or its sizes were read: the browser opens at once, lists only
// the patterns that are files and shows the first of them.
void TstAppModuleZones::archiveLinkToAFifoIsNotWaitedOn_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("link"); // named to come first in the list

    QTest::newRow("cylinder patterns") << "slotManagePatC" << "fondo.bmp" << "aaa.bmp";
    QTest::newRow("stitch patterns") << "slotManagePatM" << "costa.mmg" << "aaa.mmg";
    QTest::newRow("modules") << "moduliPattern" << "pieno.bmp" << "aaa.bmp";
}

void TstAppModuleZones::archiveLinkToAFifoIsNotWaitedOn()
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
void TstAppModuleZones::nameThatShowsAsAnotherIsListedAsItself()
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

QTEST_MAIN(TstAppModuleZones)
#include "tst_appmodulezones.moc"
