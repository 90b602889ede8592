// Every way the program clears the window's modified mark or empties the
// drawing's undo history without a write that succeeded, against every kind
// of unsaved change, on a copy of the demo project driven as a user does:
// after the step the window is still modified and its close asks (and
// "Salva" then writes the change), or the file read back holds the change.
// A close the user answered "Esci" or "No" is no such way: there the user
// chose to drop.
//
// The ways: the undo back to the saved drawing; a drawing edit taken back
// at the SCS question; the rank tool on a protected project, its name
// cancelled or its write failed; "Dimensione disegno" under SCS control
// whose write failed; "Salva", "Salva con nome" and the close's "Salva"
// with the shifted view, writes that fail and succeed; a "Salva" and a
// "Salva con nome" that fail; "Salva con nome" under SCS control answered
// No, whose write failed; the codification's save of the mark of its last
// codification, failed and written. The codification and the new size are
// not offered while anything is unsaved: every row checks that before its
// way, so the codification's rows have the mark as their only change.

#include "support/demowindow.h"
#include "support/mainwindowfixture.h"
#include "support/programfolder.h"
#include "support/readonlyfolder.h"

#include "core/qimuvoshell.h"
#include "core/qorvandoprompt.h"
#include "drawingview/qprojectview.h"
#include "graphictools/qdlgchangedocsize.h"
#include "graphictools/qdlggrhoptchangedim.h"
#include "commands/qprojectfreemodemanager.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qdlgopzionimod.h"
#include "qdlgprojectmemo.h"
#include "qmatrixpixel.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomainwindow.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qorvextmodal.h"
#include "qprojectarchive.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectimage.h"
#include "qprojectscheme.h"
#include "qprojectscs.h"
#include "qprojectscszone.h"
#include "qprojectskel.h"
#include "tools.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The rows of the drawing's strokes, below the rows the shifted view adds
// at the top, and of the rank tool's click.
constexpr int kSavedRow = 20; // an edit saved before the change
constexpr int kKindRow = 24;  // the kind "drawing": a stroke on this row
constexpr int kWayRow = 28;   // the way's own stroke
constexpr int kRankRow = 40;

// The first two clusters, from the third up, that no item of the list
// takes.
QPair<int, int> freeClusters(const QList<QPair<int, int>> &items)
{
    for (int c = 3;; ++c) {
        bool free = true;
        for (const auto &item : items)
            free = free && (item.second < c - 1 || item.first > c + 2);
        if (free)
            return {c, c + 1};
    }
}

const char *const kModule = "Modulo85.bmp";

} // namespace

class TstAppUnsavedChanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void keptUnlessWritten_data();
    void keptUnlessWritten();

private:
    QProjectChildWindow *active() const { return m_demo.active(); }
    QOrvandoMainWindow *main() const { return m_demo.window(); }
    // The demo project copied to a name of its own, in the mode asked
    // ("plain", "protected", "scs": under SCS size control), SCS on when
    // scs is set, and opened; false when it does not open.
    bool openCopy(const QString &mode, bool scs);
    void closeActive();
    // A stroke on the drawing with a palette tool (the pen, or the straight
    // line), as the mouse draws it.
    void stroke(int row, int tool = 7);
    // The change of a kind, made as the user makes it; false when it could
    // not be made.
    bool makeChange(const QString &kind);
    // Whether the project read back holds the change of kind.
    bool holds(QProjectDoc &doc, const QString &kind);
    // A name a folder already takes, for a write that fails.
    QString folderTarget(const QString &name) const;
    bool advisorShown(const QString &part) const;

    testsupport::DemoWindow m_demo;
    QString m_file;
    // The demo project in each mode, SCS on or not ("protected", "scs 1"),
    // written once.
    QTemporaryDir m_templates;
    // The drawing of the file before the change.
    QMatrixPixel m_original;
    QString m_memo;
    QPair<int, int> m_clusters; // of the scheme or skeleton item, or the zone
    QStringList m_saveAnswers;
    QStringList m_questions;
    QStringList m_messages;
    int m_answer = 2;
};

void TstAppUnsavedChanges::initTestCase()
{
    QVERIFY(m_demo.start());
    // The shell program the codification asks, in the machine folder.
    const QString shellFolder =
        QOrvandoRegistry().getMachinePath() + QOrvandoCom::appExeFolder() + QOrvandoCom::appExeMshellFolder();
    const QString shell = testsupport::programPath(QOrvandoCom::muvoraShellProcess());
    QVERIFY(QDir().mkpath(shellFolder));
    QFile::remove(shellFolder + QLatin1Char('/') + QOrvandoCom::muvoraShellProcess());
    QVERIFY2(QFile::copy(shell, shellFolder + QLatin1Char('/') + QOrvandoCom::muvoraShellProcess()), qPrintable(shell));
    m_file = QFileInfo(m_demo.file()).absolutePath() + QStringLiteral("/Prova85.orv");
    QVERIFY(m_templates.isValid());
    QProjectDoc demo;
    QVERIFY(QOrvandoDoc::loadProjectFile(m_demo.file(), demo));
    const QList<QPair<const char *, bool>> modes{
        {"plain", false}, {"plain", true}, {"protected", false}, {"scs", true}, {"coded", false}};
    for (const auto &[mode, scs] : modes) {
        {
            QProjectDoc doc(demo);
            // Last codified in free-command mode.
            if (QLatin1String(mode) == QLatin1String("coded"))
                doc.setFreeCmdCoded(true);
            else if (QLatin1String(mode) != QLatin1String("plain") || scs) {
                // As a machine's acquisition leaves it, or the user protected
                // it and saved.
                QProjectScs *data = doc.refScs();
                if (data->lines(QProjectScs::ScsDraw) == 0)
                    data->initScs(doc.getHeight(), data->linesPerCluster);
                data->flags = QProjectScs::ScsEnabled
                              | (QLatin1String(mode) == QLatin1String("scs") ? QProjectScs::ScsControl
                                                                             : QProjectScs::ScsAcquisition);
                doc.refFreeMode()->scs.flags = data->flags;
                if (QLatin1String(mode) == QLatin1String("protected"))
                    doc.setProtectedMode(true);
            }
            QVERIFY(QOrvandoDoc::saveProjectFile(m_templates.filePath(QStringLiteral("%1 %2").arg(mode).arg(scs)), doc));
        }
    }
}

void TstAppUnsavedChanges::cleanupTestCase()
{
    m_demo.stop();
}

void TstAppUnsavedChanges::init()
{
    m_saveAnswers.clear();
    m_questions.clear();
    m_messages.clear();
    m_answer = 2;
    m_demo.answers.clear();
    QOrvandoPrompt::setTestHook([this](const QOrvandoPromptRequest &r) -> QVariant {
        if (r.kind == QOrvandoPromptRequest::eSaveFile)
            return m_saveAnswers.isEmpty() ? QString() : m_saveAnswers.takeFirst();
        if (r.kind == QOrvandoPromptRequest::eQuestion) {
            m_questions << r.text;
            return m_answer;
        }
        if (r.kind == QOrvandoPromptRequest::eMessage)
            m_messages << r.text;
        return QVariant();
    });
}

void TstAppUnsavedChanges::cleanup()
{
    QDlgProjectMemo::setTestHook(nullptr);
    QDlgOpzioniMod::setTestHook(nullptr);
    QDlgChangeDocSize::setTestHook(nullptr);
    QOrvExtTestHook<QDlgGrhOptChangeDim>::set({});
    QProjectChildWindow::setFolderChooser({});
    closeActive();
    QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &) { return QVariant(); });
}

void TstAppUnsavedChanges::closeActive()
{
    while (QProjectChildWindow *w = active()) {
        if (w->isFreeModeActive())
            w->exitFreeMode();
        w->setModified(false, 0);
        if (!w->close())
            break;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    main()->slot_grhToolClicked(1);
}

bool TstAppUnsavedChanges::openCopy(const QString &mode, bool scs)
{
    closeActive();
    QFile::remove(m_file);
    const QString from = m_templates.filePath(QStringLiteral("%1 %2").arg(mode).arg(scs || mode == QLatin1String("scs")));
    if (!QFile::copy(from, m_file))
        return false;
    QFile(m_file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    main()->loadProject(QOrvandoCom::projectFilesExt(), m_file);
    QProjectChildWindow *w = active();
    if (!w || w->currentFile() != m_file || !testsupport::activateSubWindow(main(), w))
        return false;
    w->setZoomLevel(testsupport::DemoWindow::kZoom);
    m_demo.view()->horizontalScrollBar()->setValue(0);
    m_demo.view()->verticalScrollBar()->setValue(0);
    m_demo.advisors.clear();
    m_original = *w->projectDoc()->refMatrixPixel();
    return !w->isModified();
}

void TstAppUnsavedChanges::stroke(int row, int tool)
{
    m_demo.pickTool(tool);
    m_demo.mouse(QEvent::MouseButtonPress, {2, row}, Qt::LeftButton, Qt::LeftButton);
    m_demo.view()->viewport()->repaint(); // a painted frame lets the move through
    m_demo.mouse(QEvent::MouseMove, {9, row}, Qt::NoButton, Qt::LeftButton);
    m_demo.mouse(QEvent::MouseButtonRelease, {9, row}, Qt::LeftButton, Qt::NoButton);
    main()->updateMenus(true);
}

bool TstAppUnsavedChanges::makeChange(const QString &kind)
{
    QProjectChildWindow *w = active();
    QProjectDoc *project = w->projectDoc();
    // The codification's mark is changed by the way itself.
    if (kind == QLatin1String("none") || kind == QLatin1String("codified mark"))
        return true;
    if (kind == QLatin1String("drawing")) {
        // Under SCS control the question before the first edit goes on.
        m_demo.answers.insert(QStringLiteral("execScsAdvisor:%1").arg(int(QOrvandoMessageBox::eScsControlledEdit)),
                              int(QMessageBox::Yes));
        const QImage before = m_demo.plane(0);
        stroke(kKindRow);
        return m_demo.plane(0) != before && w->isPlaneModified();
    }
    if (kind == QLatin1String("memo")) {
        m_memo = QStringLiteral("Memo da non perdere");
        QDlgProjectMemo::setTestHook([this](QDlgProjectMemo &d) {
            d.setMemoText(m_memo);
            return int(QDialog::Accepted);
        });
        QAction *memo = main()->actionByText(QStringLiteral("Memo progetto"));
        if (!memo || !memo->isEnabled())
            return false;
        memo->trigger();
        return project->refDocInfo()->getMemo() == m_memo;
    }
    if (kind == QLatin1String("module")) {
        const QString folder = project->getProjArchDir();
        m_demo.selectRect({3, 2}, {10, 6});
        QDlgOpzioniMod::setTestHook([](QDlgOpzioniMod &) { return int(QDlgOpzioniMod::eSaveSelection); });
        m_saveAnswers = {folder + QLatin1Char('/') + QLatin1String(kModule)};
        QAction *manage = main()->actionByText(QStringLiteral("Gestione moduli"));
        if (!manage || !manage->isEnabled())
            return false;
        manage->trigger();
        QDlgOpzioniMod::setTestHook(nullptr);
        m_demo.pickTool(1);
        QMetaObject::invokeMethod(main(), "esc2");
        return QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(kModule)) && w->isModified();
    }
    // The side columns' edits: their model's own operation, then the mark
    // the column gives the window.
    if (kind == QLatin1String("scheme")) {
        m_clusters = freeClusters(project->refScheme()->listItems(1));
        if (!project->refScheme()->addItem(m_clusters.first, m_clusters.second, 2, false))
            return false;
        w->setModified(true, QProjectChildWindow::eModScheme);
        return true;
    }
    if (kind == QLatin1String("skeleton")) {
        m_clusters = freeClusters(project->refSkel()->listItems(1));
        if (!project->refSkel()->addItem(m_clusters.first, m_clusters.second, QProjectSkel::SkelSecond))
            return false;
        w->setModified(true, QProjectChildWindow::eModSkel);
        return true;
    }
    if (kind == QLatin1String("SCS zone")) {
        m_clusters = freeClusters(project->refScs()->listZoneItems(QProjectScs::ScsDraw));
        auto *zone = new QProjectScsZone(nullptr);
        zone->name = QStringLiteral("Tallone");
        if (!project->refScs()->insertZone(m_clusters.first, zone))
            return false;
        w->setModified(true, QProjectChildWindow::eModScsZone);
        return true;
    }
    return false;
}

bool TstAppUnsavedChanges::holds(QProjectDoc &doc, const QString &kind)
{
    if (kind == QLatin1String("drawing"))
        return !(*doc.refMatrixPixel() == m_original);
    if (kind == QLatin1String("memo"))
        return doc.refDocInfo()->getMemo() == m_memo;
    if (kind == QLatin1String("module"))
        return doc.refProjectArchive()->listFiles().contains(QLatin1String(kModule));
    if (kind == QLatin1String("scheme"))
        return doc.refScheme()->listItems(1).contains(m_clusters);
    if (kind == QLatin1String("skeleton"))
        return doc.refSkel()->refItem(1, m_clusters.first, m_clusters.second) != nullptr;
    if (kind == QLatin1String("SCS zone"))
        return doc.refScs()->hasZone(QProjectScs::ScsDraw, m_clusters.first);
    if (kind == QLatin1String("codified mark"))
        return !doc.isFreeCmdCoded(); // codified normally last
    return true;
}

QString TstAppUnsavedChanges::folderTarget(const QString &name) const
{
    const QString target = QFileInfo(m_file).absolutePath() + QLatin1Char('/') + name;
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    return target;
}

bool TstAppUnsavedChanges::advisorShown(const QString &part) const
{
    for (const QString &a : m_demo.advisors)
        if (a.contains(part))
            return true;
    return false;
}

void TstAppUnsavedChanges::keptUnlessWritten_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("mode"); // of the file: plain, protected, scs
    QTest::addColumn<QString>("kind");

    const QStringList all{"drawing", "memo", "module", "scheme", "skeleton", "SCS zone"};
    auto rows = [](const char *way, const char *mode, const QStringList &kinds) {
        for (const QString &kind : kinds)
            QTest::addRow("%s, %s", way, qPrintable(kind)) << QString::fromLatin1(way) << QString::fromLatin1(mode)
                                                          << kind;
    };
    // Each kind, then a stroke and its undo back to the saved drawing.
    rows("undo back to the saved drawing", "plain", QStringList{"none"} + all);
    // A stroke under SCS control answered No: taken back, the history gone.
    rows("edit taken back at the SCS question", "scs", {"none", "drawing", "memo", "module", "SCS zone"});
    // The rank tool on a protected project (scheme, skeleton and zones are
    // not edited there; a memo or module goes before the protection).
    rows("rank tool, name cancelled", "protected", {"none", "drawing", "memo", "module"});
    rows("rank tool, write failed", "protected", {"drawing", "memo", "module"});
    rows("Dimensione disegno under SCS control, write failed", "scs", {"drawing", "memo", "module", "SCS zone"});
    // The shifted view is shown only on a saved project, and the memo and
    // the side columns are closed while it is: the drawing and a module.
    for (const char *way : {"Salva with the shifted view, write failed", "Salva with the shifted view, written",
                            "close's Salva with the shifted view, write failed",
                            "close's Salva with the shifted view, written",
                            "Salva con nome with the shifted view, write failed"})
        rows(way, "plain", {"drawing", "module"});
    rows("Salva, write failed", "plain", all);
    rows("Salva con nome, write failed", "plain", all);
    rows("Salva con nome under SCS control answered No, write failed", "scs",
         {"none", "drawing", "memo", "module", "SCS zone"});
    // The same in free-command mode: its work copy and backup too.
    rows("Salva con nome under SCS control answered No in free mode, write failed", "scs", {"none"});
    // A project last codified in free-command mode, codified normally: the
    // mark changes and is saved at once.
    rows("codify's save of its mark, write failed", "coded", {"codified mark"});
    rows("codify's save of its mark, written", "coded", {"codified mark"});
}

void TstAppUnsavedChanges::keptUnlessWritten()
{
    QFETCH(QString, way);
    QFETCH(QString, mode);
    QFETCH(QString, kind);
    // A memo or a module goes before the protection: the project is then
    // protected with them unsaved, as "Modalità Protetta" allows.
    const bool protectAfter =
        mode == QLatin1String("protected") && (kind == QLatin1String("memo") || kind == QLatin1String("module"));
    const bool scsOn = mode == QLatin1String("scs") || kind == QLatin1String("SCS zone");
    QVERIFY(openCopy(protectAfter ? QStringLiteral("plain") : mode, scsOn));
    QProjectChildWindow *w = active();
    if (way.contains(QLatin1String("free mode"))) {
        w->snapshotFreeModeDoc();
        QVERIFY(w->enterFreeMode(false, true));
        QVERIFY(w->freeModeManager()->backupData());
        w->setModified(false, 0);
    }
    if (way == QLatin1String("undo back to the saved drawing") || way.contains(QLatin1String("SCS question"))) {
        // An edit saved first: the undo history then starts at a save.
        m_demo.answers.insert(QStringLiteral("execScsAdvisor:%1").arg(int(QOrvandoMessageBox::eScsControlledEdit)),
                              int(QMessageBox::Yes));
        stroke(kSavedRow);
        QVERIFY(w->isModified());
        main()->save();
        QVERIFY(!w->isModified());
        m_original = *w->projectDoc()->refMatrixPixel();
    }
    const quint32 revision = w->projectDoc()->projectRevision();
    const bool shifted = way.contains(QLatin1String("shifted view"));
    if (shifted) {
        QAction *view8 = main()->actionByText(QStringLiteral("Vista Sfasata a 8 cadute"));
        QVERIFY(view8 && view8->isEnabled());
        view8->trigger();
        QCOMPARE(w->projectImage()->sfasaAmount(), 8);
    }

    QVERIFY2(makeChange(kind), qPrintable(kind));
    if (protectAfter) {
        // A memo or a module alone lets the project be protected.
        main()->updateMenus(true);
        QAction *protect = main()->actionByText(QStringLiteral("Modalità Protetta"));
        QVERIFY(protect && protect->isEnabled());
        protect->trigger();
        QVERIFY(w->projectDoc()->isProtectedMode());
    }
    const bool modifiedBefore = w->isModified();
    const int kindsBefore = w->modificationKinds();
    QCOMPARE(modifiedBefore, (kind != QLatin1String("none") && kind != QLatin1String("codified mark")) || protectAfter);
    if (modifiedBefore) {
        // Nothing that saves without asking, or that needs the project
        // saved, is offered now.
        main()->updateMenus(true);
        for (const char *text : {"Codifica per &Hdd", "Codifica per &Usb", "Codifica per &M/c", "Crea nuova taglia"}) {
            QAction *action = main()->actionByText(QString::fromLatin1(text));
            QVERIFY2(action && !action->isEnabled(), text);
        }
    }
    const auto said = [this]() { return (m_messages + m_demo.advisors).join(QStringLiteral(" | ")); };

    // ---- the way
    std::unique_ptr<testsupport::ReadOnlyFolder> readOnly;
    auto lockFolder = [&]() {
        readOnly.reset(new testsupport::ReadOnlyFolder(QFileInfo(m_file).absolutePath()));
        return readOnly->ok();
    };
    bool closed = false;
    bool written = false;
    if (way == QLatin1String("undo back to the saved drawing")) {
        stroke(kWayRow);
        QVERIFY(w->isModified());
        QAction *undo = main()->actionByText(QStringLiteral("Annulla"));
        QVERIFY(undo && undo->isEnabled());
        undo->trigger();
        QVERIFY(!ToolsDrawCanUndo(m_demo.doc(), 0) || kind == QLatin1String("drawing"));
    } else if (way == QLatin1String("edit taken back at the SCS question")) {
        m_demo.answers.insert(QStringLiteral("execScsAdvisor:%1").arg(int(QOrvandoMessageBox::eScsControlledEdit)),
                              int(QMessageBox::No));
        const QImage before = m_demo.plane(0);
        stroke(kWayRow, 8); // a straight line: its end asks
        QVERIFY2(advisorShown(QStringLiteral("Controllo Taglia")), qPrintable(said()));
        QCOMPARE(m_demo.plane(0), before);
    } else if (way.startsWith(QLatin1String("rank tool"))) {
        const bool cancel = way.contains(QLatin1String("cancelled"));
        QOrvExtTestHook<QDlgGrhOptChangeDim>::set([](QDlgGrhOptChangeDim &d) {
            d.findChild<QRadioButton *>("radioInsert")->click();
            d.findChild<QLineEdit *>("LineEditInsertUp")->setText(QStringLiteral("8"));
            auto *ok = d.findChild<QPushButton *>("butOk");
            if (!ok->isEnabled())
                return 0;
            ok->click();
            return d.result();
        });
        m_saveAnswers = {cancel ? QString() : folderTarget(QStringLiteral("Ranghi.orv"))};
        const int height = w->projectDoc()->getHeight();
        main()->slot_grhToolClicked(19); // the rank tool
        m_demo.mouse(QEvent::MouseButtonPress, {0, kRankRow}, Qt::LeftButton, Qt::LeftButton);
        m_demo.mouse(QEvent::MouseButtonRelease, {0, kRankRow}, Qt::LeftButton, Qt::NoButton);
        QVERIFY(m_saveAnswers.isEmpty()); // the name was asked
        QCOMPARE(w->projectDoc()->getHeight(), height);
        // Not written: the write failed, or (with a drawing edit) the
        // derivation's plane build already.
        if (!cancel)
            QVERIFY2(!m_messages.isEmpty() || advisorShown(QStringLiteral("execCreateSizeAdvisor")), qPrintable(said()));
        main()->slot_grhToolClicked(1);
    } else if (way.startsWith(QLatin1String("Dimensione disegno"))) {
        m_demo.answers.insert(QStringLiteral("execScsAdvisor:%1").arg(int(QOrvandoMessageBox::eScsDrawingSize)),
                              int(QMessageBox::Apply));
        const int height = w->projectDoc()->getHeight();
        QDlgChangeDocSize::setTestHook([height](QDlgChangeDocSize &d) {
            d.heightBox()->setValue(height + 16);
            d.buttonOk()->click();
            return d.result();
        });
        m_saveAnswers = {folderTarget(QStringLiteral("Dimensioni.orv"))};
        main()->slot_triggeredChangeDocSize();
        QVERIFY(m_saveAnswers.isEmpty());
        QVERIFY2(!m_messages.isEmpty() || advisorShown(QStringLiteral("execCreateSizeAdvisor")), qPrintable(said()));
        QCOMPARE(w->projectDoc()->getHeight(), height);
    } else if (way.startsWith(QLatin1String("Salva with"))) {
        written = !way.contains(QLatin1String("failed"));
        if (!written)
            QVERIFY2(lockFolder(), qPrintable(readOnly->error()));
        main()->save();
        QCOMPARE(w->projectImage()->sfasaAmount(), 8);
        readOnly.reset();
        QCOMPARE(w->isModified(), !written);
    } else if (way.startsWith(QLatin1String("close's Salva"))) {
        written = !way.contains(QLatin1String("failed"));
        if (!written)
            QVERIFY2(lockFolder(), qPrintable(readOnly->error()));
        m_answer = 0; // "Salva"
        closed = w->close();
        m_answer = 2;
        readOnly.reset();
        QCOMPARE(m_questions.size(), 1);
        m_questions.clear();
        QCOMPARE(closed, written);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!closed)
            QCOMPARE(w->projectImage()->sfasaAmount(), 8);
    } else if (way.startsWith(QLatin1String("Salva con nome"))) {
        if (way.contains(QLatin1String("SCS control")))
            m_demo.answers.insert(QStringLiteral("execScsAdvisor:%1").arg(int(QOrvandoMessageBox::eScsKeepControl)),
                                  int(QMessageBox::No));
        m_saveAnswers = {folderTarget(QStringLiteral("Copia.orv"))};
        main()->saveAs();
        QVERIFY(m_saveAnswers.isEmpty());
        QVERIFY2(!m_messages.isEmpty(), qPrintable(said()));
        QCOMPARE(w->currentFile(), m_file);
        if (way.contains(QLatin1String("SCS control"))) {
            // The answer was for the copy, which was not written.
            QVERIFY(advisorShown(QStringLiteral("execScsAdvisor")));
            QVERIFY(w->projectDoc()->scsIsModeControl());
            QVERIFY(w->projectDoc()->refFreeMode()->scsIsModeControl());
            if (QProjectDoc *work = w->workProjectDoc()) {
                QVERIFY(work->scsIsModeControl());
                QVERIFY(work->refFreeMode()->scsIsModeControl());
            }
            if (w->isFreeModeActive()) {
                QVERIFY(w->workProjectDoc());
                QProjectFreeMode *backup = w->freeModeManager()->backupData();
                QVERIFY(backup && backup->scs.isModeControl());
            }
            QCOMPARE(w->isModified(), modifiedBefore);
            QCOMPARE(w->modificationKinds(), kindsBefore);
        }
    } else if (way.startsWith(QLatin1String("codify's save"))) {
        written = !way.contains(QLatin1String("failed"));
        QVERIFY(w->projectDoc()->isFreeCmdCoded());
        const QString hdd = m_templates.filePath(QStringLiteral("hdd"));
        QVERIFY(QDir().mkpath(hdd));
        QProjectChildWindow::setFolderChooser([hdd](const QString &) { return hdd; });
        main()->updateMenus(true);
        QAction *codify = main()->actionByText(QStringLiteral("Codifica per &Hdd"));
        QVERIFY(codify && codify->isEnabled());
        if (!written)
            QVERIFY2(lockFolder(), qPrintable(readOnly->error()));
        codify->trigger();
        readOnly.reset();
        // The shell program to its end, as the processing timer polls it.
        for (int i = 0; i < 100 && w->isCodifying(); ++i) {
            main()->muvoShell()->waitForFinished(20000);
            w->pollCodeServer();
        }
        QVERIFY(!w->isCodifying());
        QVERIFY(!w->projectDoc()->isFreeCmdCoded());
        QCOMPARE(w->isModified(), !written);
        if (!written)
            QVERIFY2(said().contains(QStringLiteral("non è stato salvato dopo la codifica")), qPrintable(said()));
        QDir(hdd).removeRecursively();
    } else if (way == QLatin1String("Salva, write failed")) {
        QVERIFY2(lockFolder(), qPrintable(readOnly->error()));
        main()->save();
        readOnly.reset();
    } else {
        QFAIL(qPrintable(way));
    }

    // ---- afterwards: still modified and the close asks, or written
    if (!closed) {
        QCOMPARE(active(), w);
        main()->updateMenus(true);
        if (kind == QLatin1String("none") && !protectAfter) {
            // Nothing was unsaved: nothing is now.
            QVERIFY(!w->isModified());
            QVERIFY(!w->isWindowModified());
            return;
        }
        if (w->isModified()) {
            QVERIFY(w->isWindowModified());
            m_questions.clear();
            m_answer = 2; // "Annulla"
            QVERIFY(!w->close());
            QCOMPARE(m_questions.size(), 1);
            QCOMPARE(active(), w);
            main()->save();
            QVERIFY(!w->isModified());
        } else {
            QVERIFY2(written, "taken for saved, nothing written");
        }
    }
    QProjectDoc back;
    QVERIFY(QOrvandoDoc::loadProjectFile(m_file, back));
    QVERIFY2(holds(back, kind), qPrintable(kind));
    // The codification's mark alone is no edit of the drawing's: it is
    // written without a new revision.
    if (written)
        QCOMPARE(back.projectRevision(), revision + (kind == QLatin1String("codified mark") ? 0 : 1));
}

QTEST_MAIN(TstAppUnsavedChanges)
#include "tst_appunsavedchanges.moc"
