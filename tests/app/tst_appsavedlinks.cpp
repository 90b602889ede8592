// Every save, export and import of the main window onto a name that is a
// link, driven as a user does on copies of the demo project: the file the
// link points to keeps its bytes and nothing is made where it points, also
// when the name becomes a link after the question or while the save runs,
// and when it is the project's own name made a link while the project is
// open; a project opened through a link is saved into the file the link
// points to, and the link stays.

#include "support/demowindow.h"

#include "core/qorvandoprompt.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qdlgexport.h"
#include "qdlgfreemodedocexport.h"
#include "qdlgopzionimod.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomainwindow.h"
#include "qfilesharing.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"


#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file at path (0 when none): a file written anew is another.
ino_t fileId(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

bool isDialogKind(const QString &kind)
{
    return kind == QLatin1String("module") || kind == QLatin1String("concatenation")
           || kind == QLatin1String("manual commands");
}

} // namespace

class TstAppSavedLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void linkAtTheNameIsNotWrittenThrough_data();
    void linkAtTheNameIsNotWrittenThrough();
    void nameMadeALinkWhileSaving();
    void projectFolderMadeALink_data();
    void projectFolderMadeALink();

private:
    // A copy of the demo project at path, opened by the name openAs.
    bool openCopy(const QString &path, const QString &openAs);
    void closeActive();
    // The save dialog of kind, on the demo project.

    testsupport::DemoWindow m_demo;
    QStringList m_saveAnswers;
    QStringList m_questions;
    QString m_openAnswer;   // the file an open chooser picks
    QString m_folderAnswer; // the folder a folder chooser picks
    std::function<void()> m_beforeAnswer; // runs as a question is answered
    QString m_printTo; // the file the print dialogs print to
};

void TstAppSavedLinks::initTestCase()
{
    QVERIFY(m_demo.start());
}

void TstAppSavedLinks::cleanupTestCase()
{
    m_demo.stop();
}

void TstAppSavedLinks::init()
{
    m_saveAnswers.clear();
    m_questions.clear();
    m_openAnswer.clear();
    m_folderAnswer.clear();
    m_beforeAnswer = nullptr;
    m_printTo.clear();
    QOrvandoPrompt::setTestHook([this](const QOrvandoPromptRequest &r) -> QVariant {
        switch (r.kind) {
        case QOrvandoPromptRequest::eSaveFile:
            return m_saveAnswers.isEmpty() ? QString() : m_saveAnswers.takeFirst();
        case QOrvandoPromptRequest::eOpenFile: return m_openAnswer;
        case QOrvandoPromptRequest::eFolder: return m_folderAnswer;
        case QOrvandoPromptRequest::eQuestion:
            m_questions << r.text;
            if (m_beforeAnswer)
                m_beforeAnswer();
            return 0; // "Sì"
        case QOrvandoPromptRequest::eDialog: {
            // "Print to file" with the name given, in the print dialog or
            // from the preview's print button.
            QPrinter *printer = nullptr;
            if (auto *print = qobject_cast<QPrintDialog *>(r.dialog))
                printer = print->printer();
            auto *preview = qobject_cast<QPrintPreviewDialog *>(r.dialog);
            if (preview)
                printer = preview->printer();
            if (!printer || m_printTo.isEmpty())
                return int(QDialog::Rejected);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(m_printTo);
            if (preview)
                emit preview->paintRequested(printer);
            return int(QDialog::Accepted);
        }
        default: return QVariant();
        }
    });
}

void TstAppSavedLinks::cleanup()
{
    QDlgOpzioniMod::setTestHook(nullptr);
    QDlgFreeModeDocExport::setTestHook({});
    QDlgExport::setTestHook(nullptr);
    QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &) { return QVariant(); });
    closeActive();
}

void TstAppSavedLinks::closeActive()
{
    if (QProjectChildWindow *w = m_demo.active()) {
        if (w->isFreeModeActive())
            w->exitFreeMode();
        w->setModified(false, 0);
        m_demo.window()->closeProject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool TstAppSavedLinks::openCopy(const QString &path, const QString &openAs)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !QFile::copy(m_demo.file(), path))
        return false;
    closeActive();
    m_demo.window()->loadProject(QOrvandoCom::projectFilesExt(), openAs);
    return m_demo.active() && m_demo.active()->currentFile() == openAs;
}

void TstAppSavedLinks::linkAtTheNameIsNotWrittenThrough_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("at");     // what lies at the name
    QTest::addColumn<bool>("bare");      // typed without its suffix
    QTest::addColumn<QString>("expect"); // replaced, refused, through

    // The save dialogs ask about a link, dangling or not ("Sì" here); the
    // link is then replaced.
    const struct
    {
        const char *kind;
        const char *said;
    } dialogs[] = {{"module", "Salva selezione come modulo"},
                   {"concatenation", "Salva concatenato"},
                   {"manual commands", "Esporta passi"}};
    for (const auto &d : dialogs) {
        QTest::addRow("%s: a link to another file", d.said) << d.kind << "link" << true << "replaced";
        QTest::addRow("%s: a dangling link", d.said) << d.kind << "dangling" << true << "replaced";
    }
    // Typed whole, a dangling link is asked about too: the chooser asks only
    // about a name that leads to a file.
    QTest::newRow("Salva selezione come modulo: a dangling link, typed with its suffix")
        << "module" << "dangling" << false << "replaced";
    // The write judges the name as it is then.
    QTest::newRow("Salva selezione come modulo: a file made a link after the question")
        << "module" << "swapped" << true << "replaced";
    QTest::newRow("Importa progetto: a file made a link after the question")
        << "import" << "swapped" << false << "replaced";
    QTest::newRow("Esporta disegno: a link to another file") << "image" << "link" << false << "replaced";
    QTest::newRow("Esporta disegno: a dangling link") << "image" << "dangling" << false << "replaced";
    // Printed to a file: the page goes in place of the link.
    QTest::newRow("Stampa: a link to another file") << "print" << "link" << false << "replaced";
    QTest::newRow("Stampa: a dangling link") << "print" << "dangling" << false << "replaced";
    QTest::newRow("Anteprima di Stampa: a link to another file") << "preview" << "link" << false << "replaced";
    QTest::newRow("Salva con nome: a link to another file") << "save as" << "link" << false << "refused";
    QTest::newRow("Salva con nome: a dangling link") << "save as" << "dangling" << false << "refused";
    QTest::newRow("Salva con nome: its own name made a link while open")
        << "save as" << "own name link" << false << "refused";
    QTest::newRow("Salva: its own name made a link while open") << "save" << "own name link" << false << "replaced";
    QTest::newRow("Salva: its own name made a dangling link while open")
        << "save" << "own name dangling" << false << "replaced";
    // The link a project was opened through: the file it points to is
    // written, the link stays.
    QTest::newRow("Salva: opened through a link") << "save" << "opened link" << false << "through";
    QTest::newRow("Salva con nome: opened through a link, onto it") << "save as" << "opened link" << false << "through";
    // The link led elsewhere since: the link itself is written, and the
    // lock goes with it.
    QTest::newRow("Salva: opened through a link, since led to another file")
        << "save" << "opened link, led elsewhere" << false << "replaced";
}

void TstAppSavedLinks::linkAtTheNameIsNotWrittenThrough()
{
    QFETCH(QString, kind);
    QFETCH(QString, at);
    QFETCH(bool, bare);
    QFETCH(QString, expect);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // Closed before the folder of a copy opened goes.
    const auto close = qScopeGuard([this] { closeActive(); });
    const QString elsewhere = scratch.filePath(QStringLiteral("altrove"));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString letter = elsewhere + QStringLiteral("/lettera.txt");
    const QByteArray letterBytes("28 bytes of the user's text\n");
    {
        QFile f(letter);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(letterBytes), qint64(letterBytes.size()));
    }
    const QString nowhere = elsewhere + QStringLiteral("/nessuno.txt");
    const QString real = elsewhere + QStringLiteral("/Vero.orv");

    // The folder the name lies in, and the name.
    QString folder;
    QString name;
    if (isDialogKind(kind)) {
        QVERIFY(m_demo.open());
        QProjectChildWindow *w = m_demo.active();
        const QString base = kind == QLatin1String("module")          ? QStringLiteral("modulo")
                             : kind == QLatin1String("concatenation") ? QStringLiteral("Estate")
                                                                      : QStringLiteral("passi");
        const QString suffix = kind == QLatin1String("module")          ? QStringLiteral(".bmp")
                               : kind == QLatin1String("concatenation") ? QStringLiteral(".ocn")
                                                                        : QStringLiteral(".ofm");
        // Where each dialog's chooser starts (a module: the archive folder).
        folder = kind == QLatin1String("module")          ? w->projectDoc()->getProjArchDir()
                 : kind == QLatin1String("concatenation") ? QOrvandoRegistry().getProjectLinkPath()
                                                          : QOrvandoRegistry().getRepositoryPath();
        name = folder + QLatin1Char('/') + base + suffix;
        m_saveAnswers = {bare ? folder + QLatin1Char('/') + base : name};
    } else if (kind == QLatin1String("image")) {
        QVERIFY(m_demo.open());
        folder = scratch.filePath(QStringLiteral("Immagini"));
        name = folder + QStringLiteral("/DEMO-Rombi.BMP");
        QDlgExport::setTestHook([folder](QDlgExport &d) {
            d.setType(QDlgExport::eTypeBmp);
            d.setPathDst(folder);
            return int(QDialog::Accepted);
        });
    } else if (kind == QLatin1String("print") || kind == QLatin1String("preview")) {
        QVERIFY(m_demo.open());
        folder = scratch.filePath(QStringLiteral("Stampe"));
        name = folder + QStringLiteral("/progetto.pdf");
        m_printTo = name;
    } else if (kind == QLatin1String("import")) {
        const QString source = scratch.filePath(QStringLiteral("Fonte/Mio.orv"));
        QVERIFY(QDir().mkpath(QFileInfo(source).absolutePath()));
        QVERIFY(QFile::copy(m_demo.file(), source));
        folder = scratch.filePath(QStringLiteral("Meta"));
        name = folder + QStringLiteral("/Mio.orv");
        m_openAnswer = source;
        m_folderAnswer = folder;
    } else {
        folder = scratch.filePath(QStringLiteral("Progetti"));
        name = folder + QStringLiteral("/Mio.orv");
        // Another name than the project's own: a copy open under its own.
        if (at == QLatin1String("link") || at == QLatin1String("dangling"))
            QVERIFY(openCopy(folder + QStringLiteral("/Proprio.orv"), folder + QStringLiteral("/Proprio.orv")));
    }
    QVERIFY(!folder.isEmpty() && QDir().mkpath(folder));
    const auto removeIt = qScopeGuard([name] { QFile::remove(name); });

    // What lies at the name.
    if (at == QLatin1String("link")) {
        QVERIFY(QFile::link(letter, name));
    } else if (at == QLatin1String("dangling")) {
        QVERIFY(QFile::link(nowhere, name));
    } else if (at == QLatin1String("swapped")) {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("vecchio");
        f.close();
        m_beforeAnswer = [name, letter]() {
            if (!QFileInfo(name).isSymLink())
                QVERIFY(QFile::remove(name) && QFile::link(letter, name));
        };
    } else if (at == QLatin1String("opened link")) {
        QVERIFY(QFile::link(real, name));
        QVERIFY(openCopy(real, name));
    } else if (at == QLatin1String("opened link, led elsewhere")) {
        QVERIFY(QFile::link(real, name));
        QVERIFY(openCopy(real, name));
        QVERIFY(QFile::remove(name));
        QVERIFY(QFile::link(letter, name));
    } else {
        QVERIFY(openCopy(name, name));
        QVERIFY(QFile::remove(name));
        QVERIFY(QFile::link(at.endsWith(QLatin1String("dangling")) ? nowhere : letter, name));
    }
    if (kind == QLatin1String("save as"))
        m_saveAnswers = {name, QString()}; // a refusal asks again: then given up
    const QString pointsTo = QFileInfo(name).symLinkTarget();
    const ino_t realBefore = fileId(real);
    const QStringList elsewhereBefore = entriesOf(elsewhere);
    m_demo.advisors.clear();

    if (isDialogKind(kind))
        QVERIFY(m_demo.saveOther(kind));
    else if (kind == QLatin1String("image"))
        m_demo.window()->exportImage();
    else if (kind == QLatin1String("import"))
        m_demo.window()->importProject();
    else if (kind == QLatin1String("print"))
        m_demo.window()->print();
    else if (kind == QLatin1String("preview"))
        m_demo.window()->printPreview();
    else if (kind == QLatin1String("save as"))
        m_demo.window()->saveAs();
    else
        m_demo.window()->save();
    if (QTest::currentTestFailed())
        return;

    // Where the link pointed: as it was, nothing made there.
    QCOMPARE(contentOf(letter), letterBytes);
    QVERIFY(!QFileInfo::exists(nowhere) && !QFileInfo(nowhere).isSymLink());
    QStringList elsewhereAfter = elsewhereBefore;
    // The project's own lock left with it.
    if (at == QLatin1String("opened link, led elsewhere"))
        elsewhereAfter.removeAll(QStringLiteral("Vero.lck"));
    QCOMPARE(entriesOf(elsewhere), elsewhereAfter);
    // The save dialogs asked about the name completed, once.
    if (isDialogKind(kind)) {
        QCOMPARE(m_questions.size(), 1);
        QVERIFY2(m_questions.first().contains(QDir::toNativeSeparators(name)), qPrintable(m_questions.first()));
    }
    if (expect == QLatin1String("replaced")) {
        QVERIFY(!QFileInfo(name).isSymLink());
        QVERIFY(QFileInfo(name).isFile());
        QVERIFY(QFileInfo(name).size() > 0 && contentOf(name) != "vecchio");
        if (kind == QLatin1String("print") || kind == QLatin1String("preview"))
            QVERIFY(contentOf(name).startsWith("%PDF"));
    } else if (expect == QLatin1String("refused")) {
        QCOMPARE(QFileInfo(name).symLinkTarget(), pointsTo);
        QVERIFY2(m_demo.advisors.join(QLatin1Char('\n')).contains(QStringLiteral("link simbolico")),
                 qPrintable(m_demo.advisors.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(QFileInfo(name).symLinkTarget(), real);
        // A new file in its place, a project.
        QVERIFY(fileId(real) != realBefore);
        QProjectDoc written;
        QVERIFY(QOrvandoDoc::loadProjectFile(real, written));
        QCOMPARE(m_demo.active()->currentFile(), name);
    }
    // The project written is the one locked: another program opening it
    // by its name opens it read-only.
    if ((kind == QLatin1String("save") || kind == QLatin1String("save as")) && expect != QLatin1String("refused")) {
        QFileSharing other;
        QVERIFY(other.open(name));
        QVERIFY2(other.isReadOnly(), qPrintable(QFileSharing::lockFilePath(name)));
    }
}

// "Salva con nome" onto a name that a second program turns into a link to
// the user's file and back, as fast as it can, while the save runs: the
// check before sees a file or a link, the write finds either. Some rounds
// are refused (a link at the check); in none is the user's file written.
void TstAppSavedLinks::nameMadeALinkWhileSaving()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const auto close = qScopeGuard([this] { closeActive(); });
    const QString folder = scratch.filePath(QStringLiteral("Progetti"));
    const QString letter = scratch.filePath(QStringLiteral("altrove/lettera.txt"));
    QVERIFY(QDir().mkpath(QFileInfo(letter).absolutePath()));
    const QByteArray letterBytes("28 bytes of the user's text\n");
    const auto putLetter = [&] {
        QFile f(letter);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(letterBytes) == letterBytes.size();
    };
    QVERIFY(putLetter());
    QVERIFY(openCopy(folder + QStringLiteral("/Proprio.orv"), folder + QStringLiteral("/Proprio.orv")));

    const int rounds = 20;
    int through = 0;
    int written = 0;
    for (int round = 0; round < rounds; ++round) {
        const QString target = folder + QStringLiteral("/Bersaglio%1.orv").arg(round);
        const QByteArray t = QFile::encodeName(target);
        const QByteArray asLink = t + ".l";
        const QByteArray asFile = t + ".f";
        // Short, so that the link's text lives in the link itself: a longer
        // one takes a block of its own, freed at each swap, and the name is
        // then a link for a hundredth of the time only.
        const QByteArray to = "../altrove/lettera.txt";
        const QByteArray plain = t + ".0";
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QFile g(QFile::decodeName(plain));
            QVERIFY(g.open(QIODevice::WriteOnly));
        }
        std::atomic<bool> stop{false};
        std::atomic<int> swaps{0};
        std::thread swapper([&] {
            while (!stop.load() || swaps.load() < 2) {
                if (::symlink(to.constData(), asLink.constData()) == 0)
                    ::rename(asLink.constData(), t.constData());
                // A file made as the link is (a name added to one), so
                // that the name is a link about as long as it is a file.
                if (::link(plain.constData(), asFile.constData()) == 0)
                    ::rename(asFile.constData(), t.constData());
                swaps.fetch_add(2);
            }
        });
        m_saveAnswers = {target, QString()}; // refused at a link: given up
        m_demo.window()->saveAs();
        stop = true;
        swapper.join();
        if (m_demo.active()->currentFile() == target)
            ++written;
        if (contentOf(letter) != letterBytes) {
            ++through;
            QVERIFY(putLetter());
        }
    }
    qInfo("%d of %d rounds saved, %d wrote through a link into the user's file", written, rounds, through);
    QCOMPARE(through, 0);
}

void TstAppSavedLinks::projectFolderMadeALink_data()
{
    QTest::addColumn<int>("rounds"); // 0: the folder swapped once, before the save
    QTest::newRow("Salva: the project's folder made a link to a user's folder after the open") << 0;
    QTest::newRow("Salva: the project's folder and a link to a user's folder swapped while saving") << 10;
}

// The folder of an open project exchanged for a link to a folder of the
// user's that holds files of the same names. "Salva" writes the project and
// keeps its lock in the folder it was opened from, whatever its name stands
// for meanwhile: nothing is made, written or removed in the user's folder.
void TstAppSavedLinks::projectFolderMadeALink()
{
    QFETCH(int, rounds);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const auto close = qScopeGuard([this] { closeActive(); });
    const QString folder = scratch.filePath(QStringLiteral("Progetti"));
    const QString aside = scratch.filePath(QStringLiteral("scambio"));
    const QString user = scratch.filePath(QStringLiteral("utente"));
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(user));
    const QByteArray folderName = QFile::encodeName(folder);
    const QByteArray asideName = QFile::encodeName(aside);
    const QByteArray userBytes("the user's own file\n");
    // The user's folder as it is, names and bytes.
    const auto userState = [&user] {
        QStringList state;
        for (const QString &entry : entriesOf(user))
            state << entry + QLatin1Char('=') + QString::fromLatin1(contentOf(user + QLatin1Char('/') + entry).toHex());
        return state;
    };
    const bool once = rounds == 0;
    int touched = 0;
    int saved = 0;
    int lockMade = 0;  // a lock file left in the user's folder
    int bytesLeft = 0; // the project's bytes there, in a new file or over one of the user's
    for (int round = 0; round < qMax(1, rounds); ++round) {
        const QString base = QStringLiteral("Mio%1").arg(round);
        const QString name = folder + QLatin1Char('/') + base + QStringLiteral(".orv");
        for (const QString &file : {base + QStringLiteral(".orv"), QStringLiteral("lettera.txt")}) {
            QFile f(user + QLatin1Char('/') + file);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(userBytes), qint64(userBytes.size()));
        }
        QVERIFY(openCopy(name, name));
        m_demo.active()->setModified(true, 0x1000);
        const QStringList before = userState();
        const QString moved = scratch.filePath(QStringLiteral("Progetti.spostata"));
        ino_t written = 0;
        if (once) {
            QVERIFY(QFile::rename(folder, moved));
            QVERIFY(QFile::link(user, folder));
            const ino_t was = fileId(moved + QLatin1Char('/') + base + QStringLiteral(".orv"));
            m_demo.window()->save();
            written = fileId(moved + QLatin1Char('/') + base + QStringLiteral(".orv"));
            QVERIFY(written != was);
            QVERIFY(QFile::remove(folder));
            QVERIFY(QFile::rename(moved, folder));
        } else {
            QVERIFY(QFile::link(user, aside));
            std::atomic<bool> stop{false};
            std::thread swapper([&] {
                while (!stop.load())
                    ::renameat2(AT_FDCWD, folderName.constData(), AT_FDCWD, asideName.constData(), RENAME_EXCHANGE);
            });
            m_demo.window()->save();
            stop = true;
            swapper.join();
            if (QFileInfo(folder).isSymLink())
                QVERIFY(::renameat2(AT_FDCWD, folderName.constData(), AT_FDCWD, asideName.constData(),
                                    RENAME_EXCHANGE)
                        == 0);
            QVERIFY(QFile::remove(aside));
        }
        if (m_demo.active() && !m_demo.active()->isModified())
            ++saved;
        const QStringList after = userState();
        if (after != before)
            ++touched;
        bool lock = false;
        bool bytes = false;
        for (const QString &entry : after) {
            if (before.contains(entry))
                continue;
            if (entry.section(QLatin1Char('='), 0, 0).endsWith(QStringLiteral(".lck")))
                lock = true;
            else
                bytes = true;
        }
        lockMade += lock ? 1 : 0;
        bytesLeft += bytes ? 1 : 0;
        closeActive();
        QVERIFY(QDir(user).removeRecursively() && QDir().mkpath(user));
    }
    qInfo("%d of %d saves written; in the user's folder: %d changed, %d a lock made, %d the project's bytes left",
          saved, qMax(1, rounds), touched, lockMade, bytesLeft);
    QCOMPARE(touched, 0);
    if (once)
        QCOMPARE(saved, 1);
}

QTEST_MAIN(TstAppSavedLinks)
#include "tst_appsavedlinks.moc"
