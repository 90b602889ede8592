// The whole import as a user runs it on the demo project: "Importa disegno",
// the source, the preview, a size or an area, the colour reduction, and the
// picture floating over the drawing as the selected area until it is put
// down. Every kind of source gives its expected plane: size, colour count,
// the machine colours in their order, and each part of the picture where it
// was in the source.

#include "importtestsupport.h"
#include "support/newprojectanswers.h"

#include "core/qorvandoprompt.h"
#include "drawingview/qprojectview.h"
#include "graphictools/qdockcolorbutton.h"
#include "graphictools/qdockgrhtools.h"
#include "import/qdlgimport.h"
#include "import/qdlgimportcolorsremap.h"
#include "import/qdlgimportoption.h"
#include "import/qdlgimportpreview.h"
#include "import/qdlgimportselarea.h"
#include "import/qdlgimportselcolor.h"
#include "projectsetup/qdlgnewproject.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qdlgprojectbrowser.h"
#include "qdlgsetupacc.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomainwindow.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qorvextmodal.h"
#include "qpreview.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "qwgtcolorass.h"
#include "tools.h"

#include <QDirIterator>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// What a run of the chain did, as the hooks saw it.
struct Run
{
    // Counts the showings of the preview; each hook that answers the preview raises it, so a test
    // can tell how often the chain came back there.
    int previews = 0;
    int remaps = 0;
    QStringList rowColours;   // the machine colours the reduction handed out
    // hookRemapReduce stores the row's colour as the row gives it, while hookRemapSame forces the
    // alpha byte to 0xff so that it can be compared with a palette entry as a whole.
    QList<QRgb> rowSources;   // the picture's colour of each row, in the same order
    // Filled by hookRemapSame; after a run with hookRemapReduce it stays empty.
    QList<int> rowIndexes;    // the palette index of each row, in the same order
    // Taken by hookRemapSame just before OK is pressed; it stays a null image in the other runs.
    QImage result;            // the result the colour step handed on
    // Set by hookPreviewArea once the area dialog has been accepted; in a run that takes the whole
    // picture it stays at (0, 0).
    QPoint areaOrigin;        // the cut's first cell in the source
    QStringList startFolders; // where the file dialog opened
    QStringList chooserTitles;
    // Collects the texts of the message box hook and of the prompt hooks alike, so an empty list
    // means that neither way reported anything.
    QStringList warnings;
};

// The one record shared by the hooks and the tests. The hooks are stored outside the test object
// and reach it without capturing anything; init() replaces it with a fresh Run before each test
// row.
Run &run()
{
    static Run r;
    return r;
}

// Plays a left-button drag in the widget's own coordinates. The move is built by hand so that it
// carries the left button as held down, which is how a handler tells a drag from a plain move.
void dragOn(QWidget *on, QPoint from, QPoint to)
{
    QTest::mousePress(on, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), on->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    // sendEvent delivers at once, so the event may live on the stack and the move is handled
    // before the release.
    QCoreApplication::sendEvent(on, &move);
    QTest::mouseRelease(on, Qt::LeftButton, Qt::NoModifier, to);
}

} // namespace

// Drives the import through the real main window, with every dialog answered by a hook instead of
// a user. One window serves all tests: init() resets the record, a test opens a project, installs
// its hooks and starts the import, and cleanup() removes the hooks and closes the projects. Hooks
// must be in place before the import starts, because the call returns only when the chain has
// ended. A test reads the floating area first and presses Return afterwards, since that empties
// it.
class TstImportChain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void pictureSources_data();
    void pictureSources();
    void partsLandWhereTheyWere_data();
    void partsLandWhereTheyWere();
    void projectSourceSameColours_data();
    void projectSourceSameColours();
    void backRunsTheSameFileAgain();
    void exitPlacesNothing();
    void importFloatsOverAnOlderCopy();
    void refusedByThePlaneSaysSo();
    void putDownSavedAndReopened();
    void planeImportOfTheRemapping();

private:
    // Null when no project is open, which is what ends closeAll(). The helpers that go through it,
    // such as plane() and returnKey(), need an open project.
    QProjectChildWindow *active() const { return qobject_cast<QProjectChildWindow *>(m_window->activeChild()); }
    int engineDoc() const { return active()->projectImage()->toolsDoc(); }
    QImage plane() const;
    QImage floating() const;
    void openDemo();
    void closeAll();
    // The cells put down from a floating area: the demo machine's colour 1
    // is transparent (never carried) and 2 protected (never overwritten).
    static QImage putDown(const QImage &before, const QImage &area);
    // Hooks for one import: the source button, then each dialog's way.
    void hookSource(const QList<const char *> &buttons);
    void hookFile(const QString &path);
    void hookPreviewSize(const QString &kindRadio, QSize userSize = QSize());
    void hookPreviewArea(const char *toolButton, QPoint from, QPoint to);
    void hookRemapReduce(int colours, int reassociateRow = -1, int toColour = -1);
    // "Stessi colori", then the row at `recolourRow` (if any) given
    // machine colour `toColour`.
    void hookRemapSame(int recolourRow = -1, int toColour = -1);
    // A new project on the demo machine's LIN7-8-4, 28 gauge, 13 diameter,
    // 1152 needles, made with "Nuovo Progetto" and saved where it proposes;
    // its path.
    QString newProject();
    void returnKey();
    static QStringList archiveFiles();

    // Declared before the window that is given its address: members are destroyed in reverse
    // order, so the scene outlives the window even if cleanupTestCase() did not reset it.
    QGraphicsScene m_scene;
    QScopedPointer<QOrvandoMainWindow> m_window;
    // Path of the working copy made in initTestCase(); openDemo() loads this file each time, so
    // what one test saves into it is there for the tests that follow.
    QString m_demo;
    QTemporaryDir m_dir;
};

// Prepares what all tests share. The order matters: the test locations and the message box hook
// come before the window is built, and the machine path is read only after the window has been
// initialised.
void TstImportChain::initTestCase()
{
    // Makes Qt hand out its test locations for settings and data, so a run leaves the user's own
    // ones alone. It has to precede whatever asks for a standard path.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QOrvandoRegistry().setMachinePath(QString());
    // Answers each message box with its default button, so none can stop the run waiting for a
    // click. Warnings and informations are kept for the tests; questions are answered without a
    // trace.
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &r) {
        if (r.icon == QMessageBox::Warning || r.icon == QMessageBox::Information)
            run().warnings << r.message;
        return int(r.defaultButton);
    });
    m_window.reset(new QOrvandoMainWindow(&m_scene));
    QVERIFY(m_window->init(QStringList()));
    m_window->postInit();
    // A copy of the demonstration project, which is never saved over.
    const QString folder = QOrvandoRegistry().getMachinePath() + QStringLiteral("/Projects/LIN7-8-4/28-GG/13-DIAM");
    m_demo = folder + QStringLiteral("/Rombi.orv");
    // QFile::copy does not overwrite, so this also fails when a Rombi.orv is already in that
    // folder.
    QVERIFY(QFile::copy(folder + QStringLiteral("/DEMO-Rombi.orv"), m_demo));
    m_window->resize(1200, 900);
    m_window->show();
    // The tests send mouse and key events and force repaints, so they wait until the window is
    // really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
}

// Runs before each data row, and newProject() calls it too. Besides clearing the record it
// installs the plain prompt hook, which notes messages and answers with an invalid QVariant;
// hookFile() replaces that hook, so it must be called later.
void TstImportChain::init()
{
    run() = Run();
    QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &r) {
        if (r.kind == QOrvandoPromptRequest::eMessage)
            run().warnings << r.text;
        return QVariant();
    });
}

// Runs after each data row, also after a failed one. The hooks go first: some capture local
// variables of the test by reference, and these no longer exist once the test function has
// returned.
void TstImportChain::cleanup()
{
    QOrvExtTestHook<QDlgImport>::set(nullptr);
    QOrvExtTestHook<QDlgImportPreview>::set(nullptr);
    QOrvExtTestHook<QDlgImportOption>::set(nullptr);
    QOrvExtTestHook<QDlgImportSelArea>::set(nullptr);
    QOrvExtTestHook<QDlgImportColorsRemap>::set(nullptr);
    QOrvExtTestHook<QDlgImportSelColor>::set(nullptr);
    QDlgProjectBrowser::setTestHook(nullptr);
    QOrvandoPrompt::setTestHook(nullptr);
    closeAll();
}

// Closes the projects one after the other until no active one is left. Each is marked unmodified
// first, so the changes of a test are dropped and the close has nothing unsaved to deal with.
void TstImportChain::closeAll()
{
    while (active()) {
        active()->setModified(false, 0);
        m_window->closeProject();
        // Objects given to deleteLater() normally wait for the event loop. Delivering these events
        // here makes them go now, before active() is asked again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TstImportChain::cleanupTestCase()
{
    // The window goes while the message box hook is still installed, so a message raised during
    // its destruction would still be answered.
    m_window.reset();
    QOrvandoMessageBox::setTestHook(nullptr);
}

// Opens the working copy and leaves it ready for input. The immediate repaint makes the view paint
// the project once before a test acts on it.
void TstImportChain::openDemo()
{
    m_window->loadProject(QOrvandoCom::projectFilesExt(), m_demo);
    QVERIFY(active());
    QApplication::setActiveWindow(m_window.data());
    active()->projectView()->viewport()->repaint();
}

// The cylinder plane as an indexed image, whose pixel indexes are machine colours. The bitmap is
// synchronised with the drawing engine before it is converted; otherwise the image could miss what
// the engine has just drawn.
QImage TstImportChain::plane() const
{
    QProjectImage *image = active()->projectImage();
    HBITMAP bmp = image->hBitmapPlane(0);
    ToolsSyncPlaneDIB(image->toolsDoc(), 0, bmp);
    return OrvDibToImage(bmp);
}

// Works out the plane expected after Return, with the area's first cell on the drawing's first
// cell. The area must not be larger than the drawing, since each of its cells is looked up in
// `before`.
QImage TstImportChain::putDown(const QImage &before, const QImage &area)
{
    QImage drawn = before;
    // With colour 7 in the area over colour 5 the cell becomes 7; colour 1 over 5 leaves 5, and 7
    // over 2 leaves 2. The image is indexed, so setPixel takes the index and not a colour value.
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (area.pixelIndex(x, y) != 1 && before.pixelIndex(x, y) != 2)
                drawn.setPixel(x, y, uint(area.pixelIndex(x, y)));
    return drawn;
}

// The area still hanging over the drawing, read from the engine. Take it before returnKey():
// afterwards the engine has no such bitmap and reports its size as 0.
QImage TstImportChain::floating() const
{
    return OrvDibToImage(ToolsWORKINGAREA_GetPlaneDib(engineDoc(), 0));
}

// Sends Return straight to the project view, whichever widget has the focus. This is the key that
// lays the floating area down.
void TstImportChain::returnKey()
{
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(active()->projectView(), &event);
}

// Lists the paths below the archive folder. They are sorted because the iterator gives no fixed
// order, and two lists taken at different times are compared as they are. Only paths are compared,
// not contents.
QStringList TstImportChain::archiveFiles()
{
    QStringList files;
    QDirIterator it(QOrvandoRegistry::machinePath() + QOrvandoCom::projectArchFolder(), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

void TstImportChain::hookSource(const QList<const char *> &buttons)
{
    // One answer per showing, the last one repeated.
    auto answers = std::make_shared<QList<const char *>>(buttons);
    // The list sits behind a shared pointer because the hook changes it from call to call, and
    // copies of the hook must go on from the same place.
    QOrvExtTestHook<QDlgImport>::set([answers](QDlgImport &d) {
        // With {"butImportFile", "butExit"} the first showing takes butImportFile out and later
        // ones all get butExit. The list must hold at least one name, since first() needs an
        // element.
        const char *button = answers->size() > 1 ? answers->takeFirst() : answers->first();
        return importtest::press(d, button);
    });
}

// Takes the place of the prompt hook of init() and answers each file dialog with `path`, noting
// the folder and title it was opened with. Messages are still recorded, so the checks on warnings
// keep working.
void TstImportChain::hookFile(const QString &path)
{
    QOrvandoPrompt::setTestHook([path](const QOrvandoPromptRequest &r) -> QVariant {
        if (r.kind == QOrvandoPromptRequest::eOpenFile) {
            run().startFolders << r.folder;
            run().chooserTitles << r.title;
            return path;
        }
        if (r.kind == QOrvandoPromptRequest::eMessage)
            run().warnings << r.text;
        return QVariant();
    });
}

// Sets two hooks, because the size is chosen in a second dialog that the preview's butPattern
// leads to. A valid `userSize` takes precedence and `kindRadio` is then ignored; the default
// QSize() is invalid and selects the radio buttons.
void TstImportChain::hookPreviewSize(const QString &kindRadio, QSize userSize)
{
    QOrvExtTestHook<QDlgImportPreview>::set([](QDlgImportPreview &p) {
        ++run().previews;
        return importtest::press(p, "butPattern");
    });
    QOrvExtTestHook<QDlgImportOption>::set([kindRadio, userSize](QDlgImportOption &o) {
        if (userSize.isValid()) {
            // Only the width is typed, the height has to come from the dialog's proportions: for
            // the 64 x 48 photograph, 32 typed here must give 32 x 24.
            o.findChild<QLineEdit *>(QStringLiteral("ediUserAghiValue"))->setText(QString::number(userSize.width()));
        } else {
            o.findChild<QRadioButton *>(QStringLiteral("radAdattaDim"))->click();
            o.findChild<QRadioButton *>(kindRadio)->click();
        }
        return importtest::press(o, "butOk");
    });
}

// Answers the preview with butArea and then works the area dialog: the tool, the drag, OK. The
// points are positions in that dialog's preview widget, and the tests compare them directly with
// cells of the source.
void TstImportChain::hookPreviewArea(const char *toolButton, QPoint from, QPoint to)
{
    QOrvExtTestHook<QDlgImportPreview>::set([](QDlgImportPreview &p) {
        ++run().previews;
        return importtest::press(p, "butArea");
    });
    // The name is copied into a QByteArray that the hook owns, so the hook does not depend on how
    // long the caller's pointer stays valid.
    const QByteArray tool(toolButton);
    QOrvExtTestHook<QDlgImportSelArea>::set([tool, from, to](QDlgImportSelArea &a) {
        // The tool has to be current before the drag, since the drag draws the shape of the
        // current tool.
        a.findChild<QToolButton *>(QString::fromLatin1(tool))->click();
        dragOn(a.preview(), from, to);
        const int result = importtest::press(a, "butOk");
        // Read after OK but inside the hook, while the dialog still exists.
        run().areaOrigin = a.areaOrigin;
        return result;
    });
}

// Asks for `colours` colours, lets the dialog reduce the picture, gives one row another machine
// colour if wanted, and records the rows. A row number outside the list is passed over silently,
// so the tests check the recorded rows themselves.
void TstImportChain::hookRemapReduce(int colours, int reassociateRow, int toColour)
{
    QOrvExtTestHook<QDlgImportColorsRemap>::set([colours, reassociateRow, toColour](QDlgImportColorsRemap &r) {
        ++run().remaps;
        r.findChild<QSpinBox *>(QStringLiteral("spinNColors"))->setValue(colours);
        importtest::press(r, "butReduce");
        if (reassociateRow >= 0 && reassociateRow < r.rows().size()) {
            // Installed before the click, because the click on the row opens the picker and the
            // picker needs its answer ready. If none of its buttons has the wanted colour, nothing
            // is selected and the result is passed on unchanged.
            QOrvExtTestHook<QDlgImportSelColor>::set([toColour](QDlgImportSelColor &picker) {
                for (QDockColorButton *b : picker.buttons())
                    if (b->indexColor() == toColour)
                        b->emitLeftSelection();
                return picker.result();
            });
            QTest::mouseClick(r.rows().at(reassociateRow), Qt::LeftButton);
        }
        // Recorded after the change of colour and before OK, so the lists show the rows as they
        // were accepted.
        for (QWgtColorAss *row : r.rows()) {
            run().rowColours << row->description();
            run().rowSources << row->rgb();
        }
        return importtest::press(r, "butOk");
    });
}

// Like hookRemapReduce(), but keeps the source's colours, and also records each row's palette
// index and the result image, which the project test needs to trace a cell back to its row.
void TstImportChain::hookRemapSame(int recolourRow, int toColour)
{
    QOrvExtTestHook<QDlgImportColorsRemap>::set([recolourRow, toColour](QDlgImportColorsRemap &r) {
        ++run().remaps;
        importtest::press(r, "butSameCol");
        if (recolourRow >= 0 && recolourRow < r.rows().size()) {
            QOrvExtTestHook<QDlgImportSelColor>::set([toColour](QDlgImportSelColor &picker) {
                for (QDockColorButton *b : picker.buttons())
                    if (b->indexColor() == toColour)
                        b->emitLeftSelection();
                return picker.result();
            });
            QTest::mouseClick(r.rows().at(recolourRow), Qt::LeftButton);
        }
        for (QWgtColorAss *row : r.rows()) {
            run().rowColours << row->description();
            // The alpha byte is set because a row may give its colour without it, and the test
            // compares against opaque palette entries.
            run().rowSources << (row->rgb() | 0xff000000u);
            run().rowIndexes << row->indexColor();
        }
        // Converted before OK is pressed, while the dialog still holds its result.
        run().result = OrvDibToImage(r.resultBitmap());
        return importtest::press(r, "butOk");
    });
}

// Returns an empty string if a step failed, which the caller has to check. It ends by calling
// init(), so the import hooks must be installed after it and not before.
QString TstImportChain::newProject()
{
    QOrvandoRegistry settings;
    // Counts through the whole run, so each call gets a file of its own: Importato1.orv,
    // Importato2.orv and so on. The earlier ones stay in the folder.
    static int made = 0;
    const QString path = settings.getProjectsPath()
                         + QStringLiteral("/LIN7-8-4/28-GG/13-DIAM/Importato%1.orv").arg(++made);
    QString offered;
    // Answers the save dialog with the path above and notes the folder it proposed. It holds a
    // reference to a local variable, so it has to be replaced before this method returns.
    QOrvandoPrompt::setTestHook([path, &offered](const QOrvandoPromptRequest &r) -> QVariant {
        if (r.kind == QOrvandoPromptRequest::eSaveFile) {
            offered = r.folder;
            return path;
        }
        if (r.kind == QOrvandoPromptRequest::eMessage)
            run().warnings << r.text;
        return QVariant();
    });
    {
        // Lives in a block of its own, so that it is there for just the one call that makes the
        // project.
        const testsupport::NewProjectAnswers answers;
        m_window->newProjectFile();
    }
    // Replaces the hook that refers to `offered` and empties the record, so the import that
    // follows starts from zero.
    init();
    // An empty `offered` means that the save dialog never came up or proposed no folder; this
    // counts as a failure even if a project is open.
    if (offered.isEmpty() || !active() || active()->currentFile() != path || !QFileInfo::exists(path))
        return QString();
    QApplication::setActiveWindow(m_window.data());
    active()->projectView()->viewport()->repaint();
    return path;
}

// ---------------------------------------------------------------- picture files

void TstImportChain::pictureSources_data()
{
    QTest::addColumn<QString>("source");  // which fixture
    // The values "needles" and "ellipse-bands" are used as well; a value the test does not look
    // for is treated as a rectangle.
    QTest::addColumn<QString>("how");     // "adapt", "user", "ellipse", "rectangle"
    QTest::addColumn<int>("colours");
    // (-1, 20) takes only the width from the drawing. (0, 0) stands for a cut, whose exact size is
    // not fixed: it is only checked to be smaller than the source.
    QTest::addColumn<QSize>("size");      // expected floating area; (-1, -1): the drawing's size
    QTest::addColumn<int>("tool");        // the selection tool made current
    QTest::newRow("JPEG photograph, adapted to the drawing, 8 colours")
        << "photo.jpg" << "adapt" << 8 << QSize(-1, -1) << int(ToolsId_SelectRect);
    // The suffix is in capitals here, so the row also shows that the kind of file is recognised
    // whatever the case.
    QTest::newRow("JPEG photograph, user size with proportions, 5 colours")
        << "photo.JPG" << "user" << 5 << QSize(32, 24) << int(ToolsId_SelectRect);
    QTest::newRow("8-bit BMP of four bands, an ellipse area, 4 colours")
        << "bands.bmp" << "ellipse-bands" << 4 << QSize(0, 0) << int(ToolsId_SelectEllipse);
    QTest::newRow("TPX drawing, an ellipse area, 3 colours")
        << "drawing.tpx" << "ellipse" << 3 << QSize(0, 0) << int(ToolsId_SelectEllipse);
    // The DIS and PAT files are written by the same writeTpx() call as the TPX one; only the path
    // given to it differs.
    QTest::newRow("DIS drawing, a rectangle area, 3 colours")
        << "drawing.dis" << "rectangle" << 3 << QSize(0, 0) << int(ToolsId_SelectRect);
    QTest::newRow("PAT drawing, adapted needles, 3 colours")
        << "drawing.pat" << "needles" << 3 << QSize(-1, 20) << int(ToolsId_SelectRect);
}

// Takes each kind of source through the whole chain and checks the record of the hooks, the
// floating area, and then the drawing after Return. It does not check where the colours land;
// partsLandWhereTheyWere() does that.
void TstImportChain::pictureSources()
{
    QFETCH(QString, source);
    QFETCH(QString, how);
    QFETCH(int, colours);
    QFETCH(QSize, size);
    QFETCH(int, tool);
    openDemo();
    const int needles = active()->projectDoc()->getWidth();
    const int ranks = active()->projectDoc()->getHeight();
    // Both sides are replaced first, so the width test below then only concerns the (-1, 20) row,
    // which keeps the source's 20 rows.
    if (size == QSize(-1, -1))
        size = QSize(needles, ranks);
    if (size.width() == -1)
        size.setWidth(needles);

    const QString folder = m_dir.filePath(QStringLiteral("pictures"));
    QDir().mkpath(folder);
    const QString file = folder + QLatin1Char('/') + source;
    const QString suffix = QFileInfo(file).suffix().toLower();
    QSize sourceSize(30, 20);
    if (suffix == QLatin1String("jpg")) {
        sourceSize = QSize(64, 48);
        QVERIFY(importtest::photo(64, 48).save(file, "JPG"));
    } else if (suffix == QLatin1String("bmp")) {
        sourceSize = QSize(40, 16);
        QVERIFY(importtest::bands(40, 16, {qRgb(250, 250, 250), qRgb(200, 30, 30), qRgb(30, 30, 200),
                                           qRgb(20, 160, 20)})
                    .save(file, "BMP"));
    } else {
        // The cells use the indexes 1 to 3: 1 + x / 10 gives 1 for x = 0 to 9, 2 for 10 to 19 and
        // 3 for 20 to 29. The black entry 0 appears in no cell, so three colours are left to
        // reduce to.
        const QVector<QColor> palette{Qt::black, QColor(230, 20, 20), QColor(20, 200, 30), QColor(30, 30, 220)};
        QVERIFY(importtest::writeTpx(file, 30, 20, palette, [](int x, int) { return 1 + x / 10; }));
    }
    // Taken before the import, to show at the end that importing adds nothing to the project
    // archive and removes nothing from it.
    const QStringList archiveBefore = archiveFiles();

    hookSource({"butImportFile"});
    hookFile(file);
    if (how == QLatin1String("adapt"))
        hookPreviewSize(QStringLiteral("radAdattaTutto"));
    else if (how == QLatin1String("needles"))
        hookPreviewSize(QStringLiteral("radAdattaAghi"));
    else if (how == QLatin1String("user"))
        hookPreviewSize(QString(), QSize(32, 24));
    else if (how == QLatin1String("ellipse"))
        hookPreviewArea("butSelEll", QPoint(2, 2), QPoint(25, 17));
    else if (how == QLatin1String("ellipse-bands"))
        hookPreviewArea("butSelEll", QPoint(3, 2), QPoint(33, 13));
    else
        hookPreviewArea("butSelRect", QPoint(5, 3), QPoint(24, 12));
    hookRemapReduce(colours);

    m_window->importImage();
    QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Disegno importato"));
    QCOMPARE(run().previews, 1);
    QCOMPARE(run().remaps, 1);
    QVERIFY2(run().warnings.isEmpty(), qPrintable(run().warnings.join(QLatin1Char('\n'))));
    // The reduction handed out machine colours in their fixed order: the
    // demo machine's user colours 1 to 29 (31, 36, 41 are none of them).
    const QStringList order{"1", "6", "11", "16", "21", "26", "2", "7"};
    // The reduction may end with fewer colours than asked, so only as many numbers are compared as
    // there are rows: five rows must be 1, 6, 11, 16, 21.
    QCOMPARE(run().rowColours, order.mid(0, run().rowColours.size()));
    QVERIFY(run().rowColours.size() <= colours);
    // A lower limit too, so that a reduction that throws the picture together into one or two
    // colours does not pass.
    QVERIFY(run().rowColours.size() >= qMin(colours, 3));

    // The picture floats over the drawing as the selected area.
    const QImage area = floating();
    QVERIFY(!area.isNull());
    if (size.isEmpty())
        QVERIFY(area.width() <= sourceSize.width() && area.height() <= sourceSize.height()
                && area.size() != sourceSize);
    else
        QCOMPARE(area.size(), size);
    // Gathers the machine colours found in the floating area. Each must belong to a row of the
    // colour step, so no index of the picture's own palette may have come through unchanged.
    QSet<QString> used;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            used.insert(QString::number(area.pixelIndex(x, y)));
    for (const QString &u : used)
        QVERIFY2(run().rowColours.contains(u), qPrintable(u));
    // The selection tool matching the imported shape must be current both in the window and in the
    // tool settings.
    QCOMPARE(m_window->currentTool(), tool);
    QCOMPARE(int(m_window->grhToolsAppSettings()->idTool()), tool);
    if (tool == ToolsId_SelectEllipse)
        QCOMPARE(ToolsGetControlPointsCount(engineDoc(), 3), 4);

    // Put down, the drawing has it.
    const QImage before = plane();
    // The plane has to be read before this, or there would be nothing to compare the changed
    // drawing with.
    returnKey();
    QCOMPARE(ToolsWORKINGAREA_GetPlaneDibSize(engineDoc()), 0);
    const QImage after = plane();
    QVERIFY(after != before);
    QVERIFY(active()->isModified());
    // The folder is remembered for the next file dialog; the project
    // archive is as it was.
    QCOMPARE(QOrvandoRegistry().getImportBmpPath(), QFileInfo(file).absolutePath());
    QCOMPARE(archiveFiles(), archiveBefore);
}

// ---------------------------------------------------------------- where each part lands

void TstImportChain::partsLandWhereTheyWere_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("how"); // "own size", "rectangle" or "adapt"
    QTest::newRow("8-bit BMP at its own size") << "quarters.bmp" << "own size";
    QTest::newRow("24-bit BMP, a rectangle area") << "quarters24.bmp" << "rectangle";
    QTest::newRow("TPX drawing, a rectangle area") << "quarters.tpx" << "rectangle";
    QTest::newRow("JPEG adapted to the drawing") << "quarters.jpg" << "adapt";
}

// Imports a picture of four differently coloured quarters and checks cell by cell that each colour
// is where it was, which shows up any flip, mirroring or shift. Which machine colour a quarter got
// is worked out from the recorded rows and not assumed.
void TstImportChain::partsLandWhereTheyWere()
{
    QFETCH(QString, source);
    QFETCH(QString, how);
    openDemo();
    const QSize size(48, 32);
    const QPoint split(32, 16); // on the JPEG's blocks: flat greys there
    // Greys: a JPEG keeps them exactly (no colour bleeds over the quarters'
    // edges), and the fixed table a photograph is brought onto holds them.
    const QVector<QRgb> colours{qRgb(0, 0, 0), qRgb(64, 64, 64), qRgb(128, 128, 128), qRgb(192, 192, 192)};
    const QImage picture = importtest::quarters(size, split, colours);
    const QString file = m_dir.filePath(source);
    if (source.endsWith(QLatin1String(".tpx"))) {
        // The palette is shifted by one: quarter 0 is written as index 1 and quarter 3 as index 4,
        // so index 0 appears in no cell.
        QVERIFY(importtest::writeTpx(file, size.width(), size.height(),
                                     {Qt::black, QColor(colours[0]), QColor(colours[1]), QColor(colours[2]),
                                      QColor(colours[3])},
                                     [split](int x, int y) { return 1 + importtest::quarterAt(QPoint(x, y), split); }));
    } else if (source == QLatin1String("quarters.bmp")) {
        QVERIFY(picture.convertToFormat(QImage::Format_Indexed8, colours).save(file, "BMP"));
    } else {
        // Without a format name Qt takes the format from the suffix; this branch writes both the
        // JPEG and the 24-bit BMP.
        QVERIFY(picture.save(file, nullptr, 100));
    }
    hookSource({"butImportFile"});
    hookFile(file);
    if (how == QLatin1String("own size"))
        hookPreviewSize(QString(), size);
    else if (how == QLatin1String("adapt"))
        hookPreviewSize(QStringLiteral("radAdattaTutto"));
    else
        hookPreviewArea("butSelRect", QPoint(20, 9), QPoint(41, 27));
    hookRemapReduce(4);
    m_window->importImage();
    QVERIFY2(run().warnings.isEmpty(), qPrintable(run().warnings.join(QLatin1Char('\n'))));
    // Exactly four rows: fewer would mean merged quarters, more would mean colours that the
    // picture does not have.
    QCOMPARE(int(run().rowSources.size()), 4);

    // Each quarter in the machine colour of its row: the row whose picture
    // colour is nearest the quarter's.
    QVector<int> machine;
    for (QRgb c : colours) {
        int best = 0;
        // Sum of the differences of the three channels. Neighbouring greys are 64 apart in each,
        // so 192 in all, which leaves room for small shifts from the reduction.
        auto distance = [c](QRgb o) {
            return qAbs(qRed(c) - qRed(o)) + qAbs(qGreen(c) - qGreen(o)) + qAbs(qBlue(c) - qBlue(o));
        };
        for (int r = 1; r < run().rowSources.size(); ++r)
            if (distance(run().rowSources[r]) < distance(run().rowSources[best]))
                best = r;
        machine << run().rowColours[best].toInt();
    }
    // Each quarter must have a machine colour of its own; if two shared one, swapping them would
    // go unnoticed.
    QCOMPARE(int(QSet<int>(machine.begin(), machine.end()).size()), 4);

    const QImage area = floating();
    QPoint origin;
    QSizeF scale(1, 1);
    if (how == QLatin1String("rectangle")) {
        // The first cell the user dragged over.
        origin = QPoint(20, 9);
        QCOMPARE(run().areaOrigin, origin);
        // From (20, 9) an area of at least 20 x 15 cells reaches past the split at (32, 16) both
        // ways, so all four quarters are in it.
        QVERIFY(area.width() >= 20 && area.height() >= 15);
    } else if (how == QLatin1String("adapt")) {
        QCOMPARE(area.size(), QSize(active()->projectDoc()->getWidth(), active()->projectDoc()->getHeight()));
        // Source cells for one cell of the area. On a drawing of 1152 x 200 that is 48 / 1152
        // across and 32 / 200 down, so cell (800, 100) comes from source cell (33, 16).
        scale = QSizeF(qreal(size.width()) / area.width(), qreal(size.height()) / area.height());
    } else {
        QCOMPARE(area.size(), size);
    }
    int checked = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            // The source cell this one comes from. When scaled, cells within two of the split are
            // left out, as rounding may put them on either side: across, the source columns 30 to
            // 33 are skipped, while 29 and 34 are still checked.
            const QPoint cell = origin + QPoint(int(x * scale.width()), int(y * scale.height()));
            const int quarter = importtest::quarterAt(cell, split);
            // A scaled picture: only cells well inside a quarter.
            if (scale != QSizeF(1, 1)
                && (importtest::quarterAt(cell - QPoint(2, 2), split) != quarter
                    || importtest::quarterAt(cell + QPoint(2, 2), split) != quarter))
                continue;
            if (area.pixelIndex(x, y) != machine[quarter])
                QFAIL(qPrintable(QStringLiteral("cell %1,%2 (source %3,%4): colour %5, its quarter's is %6")
                                     .arg(x)
                                     .arg(y)
                                     .arg(cell.x())
                                     .arg(cell.y())
                                     .arg(area.pixelIndex(x, y))
                                     .arg(machine[quarter])));
            ++checked;
        }
    // Makes sure that the skipping above has not left the test with little to check.
    QVERIFY(checked > area.width() * area.height() / 2);

    // Put down at the drawing's first cell.
    const QImage before = plane();
    returnKey();
    // Compares the whole plane, so cells changed outside the area fail as well.
    QCOMPARE(plane(), putDown(before, area));
}

// ---------------------------------------------------------------- another project

void TstImportChain::projectSourceSameColours_data()
{
    QTest::addColumn<QString>("source"); // under the machine's projects folder
    QTest::addColumn<QString>("how");    // "own size" or "rectangle"
    QTest::addColumn<int>("recolourRow"); // the row given colour 20 afterwards, -1 none
    // The demo drawing: colours 0, 5, 6, 8 and 9 on 1152 x 200 cells.
    QTest::newRow("demo drawing at its own size")
        << "LIN7-8-4/28-GG/13-DIAM/DEMO-Rombi.orv" << "own size" << -1;
    QTest::newRow("demo drawing at its own size, one row changed to colour 20")
        << "LIN7-8-4/28-GG/13-DIAM/DEMO-Rombi.orv" << "own size" << 2;
    QTest::newRow("another configuration's project, a rectangle cut")
        << "LIN7-4-2/24-GG/11-DIAM/DEMO-Righe.orv" << "rectangle" << -1;
}

// Imports from another project with its colours kept, then saves and reloads the target. The
// expected cells come from opening the source in the editor beforehand, independently of the
// import.
void TstImportChain::projectSourceSameColours()
{
    QFETCH(QString, source);
    QFETCH(QString, how);
    QFETCH(int, recolourRow);
    // The other project as the editor shows it.
    const QString other = QOrvandoRegistry().getProjectsPath() + QLatin1Char('/') + source;
    QVERIFY(QFile::exists(other));
    m_window->loadProject(QOrvandoCom::projectFilesExt(), other);
    QVERIFY(active());
    const QImage sourcePlane = plane();
    const QVector<QRgb> sourcePalette = sourcePlane.colorTable();
    // The source is closed so that the new project is the only one open and thus the active one.
    closeAll();

    // Into a project made with "Nuovo Progetto", as large as the demo's.
    const QString target = newProject();
    QVERIFY(!target.isEmpty());
    // The target before the import; cells outside the imported area must still look like this
    // after reloading.
    const QImage empty = plane();

    hookSource({"butImportProj"});
    int browsed = 0;
    // The hook keeps a reference to `browsed`, which is good for the length of this test;
    // cleanup() removes the hook afterwards.
    QDlgProjectBrowser::setTestHook([&browsed, other](QDlgProjectBrowser &b) {
        // The first time nothing chosen: the browser comes back.
        if (browsed++ == 0)
            return 1;
        return b.selectProject(other) ? 1 : 0;
    });
    // Stays at (0, 0) for the whole drawing, so the same sums serve both ways of importing.
    QPoint origin;
    if (how == QLatin1String("rectangle")) {
        // Both end cells belong to the cut: columns 2 to 17 and rows 3 to 12 make the 16 x 10
        // expected below.
        hookPreviewArea("butSelRect", QPoint(2, 3), QPoint(17, 12));
        origin = QPoint(2, 3);
    } else {
        // "Disegno", and OK on the size it proposes: the drawing's own.
        hookPreviewSize(QString(), sourcePlane.size());
    }
    hookRemapSame(recolourRow, 20);
    // Remembered to show that choosing a project leaves the folder kept for picture files alone.
    const QString importFolder = QOrvandoRegistry().getImportBmpPath();

    m_window->importImage();
    QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Disegno importato"));
    QCOMPARE(browsed, 2);
    QVERIFY2(run().warnings.isEmpty(), qPrintable(run().warnings.join(QLatin1Char('\n'))));
    const QImage area = floating();
    if (how == QLatin1String("rectangle")) {
        QCOMPARE(run().areaOrigin, origin);
        QCOMPARE(area.size(), QSize(16, 10));
    } else {
        QCOMPARE(area.size(), sourcePlane.size());
    }
    QCOMPARE(run().result.size(), area.size());

    // Each row names the machine colour of the cells it stands for, in that
    // colour: no row names a colour the source does not have there.
    QHash<int, int> colourOfIndex; // the result's palette index -> the source's colour
    // The first cell with an index settles which source colour it stands for, and a later cell
    // that disagrees fails the test. Two indexes may share a colour, but one index may not cover
    // two.
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const int index = run().result.pixelIndex(x, y);
            const int colour = sourcePlane.pixelIndex(origin.x() + x, origin.y() + y);
            if (!colourOfIndex.contains(index))
                colourOfIndex.insert(index, colour);
            if (colourOfIndex.value(index) != colour)
                QFAIL(qPrintable(QStringLiteral("index %1 stands for colours %2 and %3")
                                     .arg(index)
                                     .arg(colourOfIndex.value(index))
                                     .arg(colour)));
        }
    QVERIFY(colourOfIndex.size() > 1);
    // One row for each index that occurs, so no row is missing and none stands for nothing.
    QCOMPARE(int(run().rowIndexes.size()), int(colourOfIndex.size()));
    int recoloured = -1;
    for (int r = 0; r < run().rowIndexes.size(); ++r) {
        const int index = run().rowIndexes[r];
        QVERIFY(colourOfIndex.contains(index));
        const int colour = colourOfIndex.value(index);
        // value() gives 0 for an index outside the palette, so a bad index ends in a failed
        // comparison and not in a read out of range.
        QCOMPARE(run().rowSources[r], sourcePalette.value(colour) | 0xff000000u);
        if (r == recolourRow) {
            recoloured = index;
            QCOMPARE(run().rowColours[r], QStringLiteral("20"));
        } else {
            QCOMPARE(run().rowColours[r], QString::number(colour));
        }
    }
    // If a change was asked for, a row must really have received it; without one, `recoloured`
    // stays at -1.
    QCOMPARE(recoloured >= 0, recolourRow >= 0);
    QCOMPARE(QOrvandoRegistry().getImportBmpPath(), importFolder);
    QCOMPARE(m_window->currentTool(), int(ToolsId_SelectRect));

    // Laid down, saved ("Salva"), and the file read back: every cell has the
    // source's colour, or 20 where the changed row's index was; the rest of
    // the drawing is as it was.
    returnKey();
    m_window->save();
    QVERIFY(!active()->isModified());
    closeAll();
    m_window->loadProject(QOrvandoCom::projectFilesExt(), target);
    QVERIFY(active());
    QCOMPARE(active()->currentFile(), target);
    const QImage saved = plane();
    QCOMPARE(saved.size(), empty.size());
    int changed = 0;
    QString first;
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x) {
            // Starts from the old cell and is replaced inside the area. Each cell is expected to
            // be carried over here, without the exceptions for colours 1 and 2 that putDown()
            // makes.
            int expected = empty.pixelIndex(x, y);
            if (x < area.width() && y < area.height()) {
                expected = sourcePlane.pixelIndex(origin.x() + x, origin.y() + y);
                // With no changed row this compares with -1, which no pixel index can be, so the
                // source colour stands.
                if (run().result.pixelIndex(x, y) == recoloured)
                    expected = 20;
            }
            // The counter moves only when a cell differs, and the text is made only while it was
            // still 0: all differences are counted, the first is described.
            if (saved.pixelIndex(x, y) != expected && changed++ == 0)
                first = QStringLiteral("cell %1,%2: colour %3, expected %4")
                            .arg(x)
                            .arg(y)
                            .arg(saved.pixelIndex(x, y))
                            .arg(expected);
        }
    QVERIFY2(changed == 0, qPrintable(QStringLiteral("%1 of %2 cells differ; first %3")
                                          .arg(changed)
                                          .arg(saved.width() * saved.height())
                                          .arg(first)));
}

// ---------------------------------------------------------------- the chain's ways

void TstImportChain::backRunsTheSameFileAgain()
{
    openDemo();
    const QString file = m_dir.filePath(QStringLiteral("again.jpg"));
    QVERIFY(importtest::photo(20, 10).save(file, "JPG"));
    hookSource({"butImportFile"});
    hookFile(file);
    hookPreviewSize(QStringLiteral("radAdattaTutto"));
    // Back the first time, a reduction and OK the second. The number of colours is left as the
    // dialog proposes it.
    QOrvExtTestHook<QDlgImportColorsRemap>::set([](QDlgImportColorsRemap &r) {
        if (++run().remaps == 1)
            return importtest::press(r, "butBack");
        importtest::press(r, "butReduce");
        return importtest::press(r, "butOk");
    });
    // Calls the project window directly, because here its return value is wanted and not the main
    // window's status message.
    QVERIFY(active()->importDrawing());
    // Back leads to the preview again, so both steps count two, while the file dialog was asked
    // only once.
    QCOMPARE(run().previews, 2);
    QCOMPARE(run().remaps, 2);
    QCOMPARE(int(run().startFolders.size()), 1);
    // Asked once, titled in the interface's language.
    QCOMPARE(run().chooserTitles, QStringList{QStringLiteral("Sfoglia")});
}

void TstImportChain::exitPlacesNothing()
{
    openDemo();
    // Exit in the preview: back to the source choice, which is then left.
    const QString file = m_dir.filePath(QStringLiteral("exit.jpg"));
    QVERIFY(importtest::photo(20, 10).save(file, "JPG"));
    // The second showing of the source choice is answered with butExit, which ends the chain; with
    // one answer alone the same file would be imported over and over.
    hookSource({"butImportFile", "butExit"});
    hookFile(file);
    QOrvExtTestHook<QDlgImportPreview>::set([](QDlgImportPreview &p) {
        ++run().previews;
        return importtest::press(p, "butExit");
    });
    // Emptied first, so that an empty status bar afterwards shows that no success message was
    // written.
    m_window->statusBar()->clearMessage();
    m_window->importImage();
    QCOMPARE(run().previews, 1);
    QVERIFY(m_window->statusBar()->currentMessage().isEmpty());
    QCOMPARE(ToolsWORKINGAREA_GetPlaneDibSize(engineDoc()), 0);
    QVERIFY(!active()->isModified());
}

void TstImportChain::importFloatsOverAnOlderCopy()
{
    openDemo();
    // An area copied earlier: the copy area holds it.
    QProjectView *view = active()->projectView();
    // Selects with the rectangle tool and copies, so that the engine's copy area is filled before
    // the import starts.
    m_window->grhToolsAppSettings()->setTP_areaOperation(TOOLS_AREA_RECT);
    m_window->setCurrentTool(ToolsId_SelectRect);
    QMetaObject::invokeMethod(m_window.data(), "slot_grhToolClicked", Q_ARG(qint32, 0));
    m_window->copy();
    int source = -1;
    QCOMPARE(ToolsGetCopyAreaSrcPlane(engineDoc(), &source), 0);
    // Leaves the selection, so nothing floats any more while the copy area keeps its contents; the
    // check below confirms the first part.
    m_window->esc1();
    m_window->esc2();
    QCOMPARE(ToolsWORKINGAREA_GetPlaneDibSize(engineDoc()), 0);

    const QString file = m_dir.filePath(QStringLiteral("small.bmp"));
    // Two bands of six columns: x * 2 / 12 gives 0 up to column 5 and 1 from column 6.
    QVERIFY(importtest::bands(12, 6, {qRgb(250, 0, 0), qRgb(0, 0, 250)}).save(file, "BMP"));
    hookSource({"butImportFile"});
    hookFile(file);
    hookPreviewSize(QString(), QSize(12, 6));
    hookRemapReduce(2);
    m_window->importImage();
    // What floats is the import, not the older copy.
    QCOMPARE(floating().size(), QSize(12, 6));
    // Paints the view once with the import floating while the older copy still exists.
    view->viewport()->repaint();
}

// The chain runs to its end here and only the placing is refused; the user must then get exactly
// one message and no success text in the status bar.
void TstImportChain::refusedByThePlaneSaysSo()
{
    openDemo();
    // The stitch plane takes no drawing.
    active()->setViewPlane(5, false);
    const QString file = m_dir.filePath(QStringLiteral("refused.bmp"));
    QVERIFY(importtest::bands(8, 4, {qRgb(250, 0, 0), qRgb(0, 0, 250)}).save(file, "BMP"));
    hookSource({"butImportFile"});
    hookFile(file);
    hookPreviewSize(QString(), QSize(8, 4));
    hookRemapReduce(2);
    m_window->statusBar()->clearMessage();
    m_window->importImage();
    QVERIFY(m_window->statusBar()->currentMessage().isEmpty());
    QCOMPARE(int(run().warnings.size()), 1);
    QVERIFY2(run().warnings.first().contains(QStringLiteral("non è stato posato")), qPrintable(run().warnings.first()));
}

void TstImportChain::putDownSavedAndReopened()
{
    openDemo();
    const QString file = m_dir.filePath(QStringLiteral("saved.jpg"));
    QVERIFY(importtest::photo(48, 32).save(file, "JPG"));
    hookSource({"butImportFile"});
    hookFile(file);
    hookPreviewSize(QString(), QSize(48, 32));
    // Row 2 goes to machine colour 29 instead.
    hookRemapReduce(8, 2, 29);
    m_window->importImage();
    // value() gives an empty string when there are fewer than three rows, so the test then fails
    // here instead of reading past the end.
    QCOMPARE(run().rowColours.value(2), QStringLiteral("29"));
    const QImage area = floating();
    const QImage before = plane();
    returnKey();
    const QImage drawn = plane();
    QCOMPARE(drawn, putDown(before, area));
    // Comparing with putDown() would also succeed if the area held no 29 at all. This shows that
    // the changed row really reached the drawing; 29 is not among the first eight colours the
    // reduction hands out.
    bool has29 = false;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            has29 |= drawn.pixelIndex(x, y) == 29;
    QVERIFY(has29);
    // Writes into the working copy that all tests open, so a test that runs later starts from the
    // drawing with this picture in it.
    QVERIFY(active()->save());
    m_window->closeProject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openDemo();
    QCOMPARE(plane(), drawn);
}

// Uses the colour dialog on its own in its plane mode, without showing it, and compares the planes
// it hands out with those of the open project.
void TstImportChain::planeImportOfTheRemapping()
{
    openDemo();
    QOrvandoMachine *machine = active()->orvandoMachine();
    QDlgImportColorsRemap planes(machine->refMacSetting(), active()->projectDoc(), active()->projectImage(), 0, true);
    QCOMPARE(planes.windowTitle(), QStringLiteral("Importa Piano"));
    // Gives null for an unknown name, and the callers use the result unchecked, so the names must
    // match the dialog's objects.
    auto radio = [&planes](const char *name) { return planes.findChild<QRadioButton *>(QString::fromLatin1(name)); };
    QVERIFY(radio("raCilindro")->isChecked());
    QVERIFY(!radio("raVellMap")->isEnabled());
    QVERIFY(planes.findChild<QPushButton *>(QStringLiteral("butOk"))->isEnabled());
    // isHidden() and not isVisible(): the dialog itself is never shown, so isVisible() would be
    // false for each of its children and prove nothing.
    QVERIFY(planes.findChild<QSpinBox *>(QStringLiteral("spinNColors"))->isHidden());
    // OK at once: a copy of the cylinder plane.
    HBITMAP copy = planes.clonePlaneBitmap();
    QCOMPARE(OrvDibToImage(copy), plane());
    // The caller owns the cloned bitmap and has to free it.
    DeleteObject(copy);
    // Picked again: the result box shows the plane that is pasted, in its
    // own colours.
    radio("raCilindro")->click();
    auto *box = planes.findChild<QPreview *>(QStringLiteral("labDstImage"));
    // grab() renders the widget into a pixmap, which works although the dialog is not on the
    // screen.
    const QImage seen = box->grab().toImage();
    const QImage cylinder = plane();
    // A corner, a cell inside and the opposite corner. The half added to each cell aims at its
    // middle: at a zoom of 2, cell 3 is looked up at pixel 7 and not on its edge.
    for (const QPoint cell : {QPoint(0, 0), QPoint(cylinder.width() / 2, cylinder.height() / 3),
                              QPoint(cylinder.width() - 1, cylinder.height() - 1)})
        QCOMPARE(seen.pixel(int((cell.x() + 0.5f) * box->m_fZoom), int((cell.y() + 0.5f) * box->m_fZoom)),
                 cylinder.pixel(cell));
    QProjectSetup *feeders = active()->projectDoc()->refProjectSetup();
    // Whether these planes can be chosen depends on the project's setup, so the test asks the
    // setup instead of assuming an answer.
    QCOMPARE(radio("raVellKnit")->isEnabled(), feeders->hasAlimSetup(1));
    QCOMPARE(radio("raVellShape")->isEnabled(), feeders->hasAlimSetup(8));
    for (const char *name : {"raVellKnit", "raVellShape"}) {
        // A plane the project does not have cannot be picked, so its button is passed over.
        if (!radio(name)->isEnabled())
            continue;
        radio(name)->click();
        const int p = planes.selectedPlane();
        QVERIFY(p == 1 || p == 3);
        HBITMAP vell = planes.clonePlaneBitmap();
        // Compared with the bitmap of the chosen plane directly, since plane() only reads the
        // cylinder.
        QCOMPARE(OrvDibToImage(vell), OrvDibToImage(active()->projectImage()->hBitmapPlane(p)));
        DeleteObject(vell);
    }
}

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is declared in this source file and not in a header.
QTEST_MAIN(TstImportChain)
#include "tst_importchain.moc"
