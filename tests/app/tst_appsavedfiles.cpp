// Files the main window's commands write beside the project, driven as a
// user does on the demo project. The save dialogs that complete the name
// typed with their suffix ("Salva selezione come modulo" .bmp, the
// concatenation's Save .ocn, "Esporta passi" .ofm): a name typed without
// its suffix, where the completed name is a file already, asks before that
// file is replaced, and No writes nothing. The pattern and module commands
// without the project's archive folder: they say why.

#include "support/demowindow.h"

#include "core/qorvandoprompt.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qdlgfreemodedocexport.h"
#include "qdlgmodulebrowser.h"
#include "qdlgnewname.h"
#include "qdlgopzionimod.h"
#include "qdlgopzionipat.h"
#include "qmodulemanage.h"
#include "qorvandocom.h"
#include "qorvandomainwindow.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstAppSavedFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void existingFileTypedWithoutItsSuffix_data();
    void existingFileTypedWithoutItsSuffix();
    void commandsWithoutTheArchiveFolderSayWhy_data();
    void commandsWithoutTheArchiveFolderSayWhy();

private:
    QString archive() const { return m_demo.active()->projectDoc()->getProjArchDir(); }
    // Runs the dialog of `kind` whose save chooser starts in the folder it
    // returns through `folder`; the chooser answers with m_saveAnswers.
    bool startIn(const QString &kind, QString *folder);

    testsupport::DemoWindow m_demo;
    QStringList m_saveAnswers;
    QStringList m_questions;
    int m_answer = 1;
};

void TstAppSavedFiles::initTestCase()
{
    QVERIFY(m_demo.start());
}

void TstAppSavedFiles::cleanupTestCase()
{
    m_demo.stop();
}

void TstAppSavedFiles::init()
{
    QVERIFY(m_demo.open());
    m_saveAnswers.clear();
    m_questions.clear();
    QOrvandoPrompt::setTestHook([this](const QOrvandoPromptRequest &r) -> QVariant {
        if (r.kind == QOrvandoPromptRequest::eSaveFile)
            return m_saveAnswers.isEmpty() ? QString() : m_saveAnswers.takeFirst();
        if (r.kind == QOrvandoPromptRequest::eQuestion) {
            m_questions << r.text;
            return m_answer;
        }
        return QVariant();
    });
}

void TstAppSavedFiles::cleanup()
{
    QDlgOpzioniMod::setTestHook(nullptr);
    QDlgOpzioniPat::setTestHook(nullptr);
    QDlgModuleBrowser::setTestHook(nullptr);
    QDlgNewName::setTestHook(nullptr);
    QModuleManage::setFileHook({});
    QDlgFreeModeDocExport::setTestHook({});
    QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &) { return QVariant(); });
    if (QProjectChildWindow *w = m_demo.active(); w && w->isFreeModeActive())
        w->exitFreeMode();
}

bool TstAppSavedFiles::startIn(const QString &kind, QString *folder)
{
    QProjectChildWindow *w = m_demo.active();
    if (kind == QLatin1String("module")) {
        *folder = w->projectDoc()->getProjArchDir();
    } else if (kind == QLatin1String("concatenation")) {
        *folder = QOrvandoRegistry().getProjectLinkPath();
    } else {
        *folder = QOrvandoRegistry().getRepositoryPath();
    }
    return !folder->isEmpty() && QDir().mkpath(*folder);
}

void TstAppSavedFiles::existingFileTypedWithoutItsSuffix_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");  // the name typed, without its suffix
    QTest::addColumn<QString>("suffix"); // what the dialog adds
    QTest::addColumn<int>("answer");     // to the question: 0 replace, 1 keep
    for (int answer : {1, 0}) {
        const char *said = answer == 0 ? "Yes" : "No";
        QTest::addRow("Salva selezione come modulo, %s", said) << "module" << "modulo" << ".bmp" << answer;
        QTest::addRow("Salva concatenato, %s", said) << "concatenation" << "Estate" << ".ocn" << answer;
        QTest::addRow("Esporta passi, %s", said) << "manual commands" << "passi" << ".ofm" << answer;
    }
}

void TstAppSavedFiles::existingFileTypedWithoutItsSuffix()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, suffix);
    QFETCH(int, answer);
    QString folder;
    QVERIFY(startIn(kind, &folder));
    const QString existing = folder + QLatin1Char('/') + typed + suffix;
    const QByteArray kept("un file che c'era prima");
    {
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(f.write(kept) == kept.size());
    }
    const auto removeIt = qScopeGuard([existing] { QFile::remove(existing); });
    QVERIFY(!QFileInfo::exists(folder + QLatin1Char('/') + typed));
    // The name as typed, then (after No) the chooser cancelled.
    m_saveAnswers = {folder + QLatin1Char('/') + typed};
    m_answer = answer;
    QVERIFY(m_demo.saveOther(kind));
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(m_questions.size(), 1);
    QVERIFY2(m_questions.first().contains(QDir::toNativeSeparators(existing)), qPrintable(m_questions.first()));
    if (answer == 1)
        QCOMPARE(contentOf(existing), kept);
    else
        QVERIFY(contentOf(existing) != kept);
    QVERIFY(!QFileInfo::exists(folder + QLatin1Char('/') + typed));
}

void TstAppSavedFiles::commandsWithoutTheArchiveFolderSayWhy_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("code"); // the option dialog's answer
    QTest::addColumn<bool>("gone"); // the folder went after the open; else it was never made
    const int modImport = QDlgOpzioniMod::eImport;
    const int modOpen = QDlgOpzioniMod::eOpen;
    const int patNew = QDlgOpzioniPat::eNew;
    QTest::newRow("Gestione moduli, Importa") << "Gestione moduli" << modImport << false;
    QTest::newRow("Gestione moduli, Apri") << "Gestione moduli" << modOpen << false;
    QTest::newRow("Gestione PAT maglia, Nuovo") << "Gestione PAT maglia" << patNew << false;
    QTest::newRow("Gestione pat, Apri") << "Gestione pat" << int(QDlgOpzioniPat::eOpen) << false;
    // Made again empty, the folder would be packed in place of the archive's files.
    QTest::newRow("Gestione moduli, Importa, folder gone") << "Gestione moduli" << modImport << true;
    QTest::newRow("Gestione moduli, Salva selezione, folder gone")
        << "Gestione moduli" << int(QDlgOpzioniMod::eSaveSelection) << true;
    QTest::newRow("Gestione PAT maglia, Nuovo, folder gone") << "Gestione PAT maglia" << patNew << true;
}

// Without the project's archive folder the pattern and module commands say
// why, show none of their dialogs, and make no folder in its place.
void TstAppSavedFiles::commandsWithoutTheArchiveFolderSayWhy()
{
    QFETCH(QString, action);
    QFETCH(int, code);
    QFETCH(bool, gone);
    const QString folder = archive();
    if (gone) {
        QVERIFY(QDir(folder).removeRecursively());
    } else {
        // The archive root is a plain file while the project opens: no
        // folder can be made in it.
        const QString root = QFileInfo(folder).absolutePath();
        const QString away = root + QStringLiteral(".via");
        QVERIFY(QDir().rename(root, away));
        {
            QFile blocker(root);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        const bool opened = m_demo.open();
        QFile::remove(root);
        QVERIFY(QDir().rename(away, root));
        QVERIFY(opened);
        QCOMPARE(archive(), QString());
    }
    m_demo.advisors.clear();
    QDlgOpzioniMod::setTestHook([code](QDlgOpzioniMod &) { return code; });
    QDlgOpzioniPat::setTestHook([code](QDlgOpzioniPat &) { return code; });
    QStringList shown;
    QDlgModuleBrowser::setTestHook([&shown](QDlgModuleBrowser &) {
        shown << QStringLiteral("browser");
        return 0;
    });
    QDlgNewName::setTestHook([&shown](QDlgNewName &) {
        shown << QStringLiteral("name");
        return int(QDialog::Rejected);
    });
    QModuleManage::setFileHook([&shown](const QString &, const QString &) {
        shown << QStringLiteral("file");
        return QString();
    });
    if (code == QDlgOpzioniMod::eSaveSelection)
        m_demo.selectRect({3, 2}, {10, 6});
    QAction *command = m_demo.window()->actionByText(action);
    QVERIFY(command);
    // As the action runs it ("Gestione PAT maglia" is offered only where
    // stitch patterns apply).
    const char *slot = action == QLatin1String("Gestione moduli")     ? "moduliPattern"
                       : action == QLatin1String("Gestione PAT maglia") ? "slotManagePatM"
                                                                        : "slotManagePatC";
    QVERIFY(QMetaObject::invokeMethod(m_demo.window(), slot));

    QCOMPARE(shown, QStringList());
    QCOMPARE(m_demo.advisors.size(), 1);
    const QString why = m_demo.advisors.first();
    if (gone) {
        QVERIFY2(why.contains(QDir::toNativeSeparators(folder)) && why.contains(QStringLiteral("non esiste più")),
                 qPrintable(why));
        QVERIFY(!QFileInfo::exists(folder));
    } else {
        QVERIFY2(why.contains(QStringLiteral("non è stata preparata")), qPrintable(why));
    }
    QVERIFY(!command->isChecked());
    QVERIFY(!m_demo.active()->isModified());
}

QTEST_MAIN(TstAppSavedFiles)
#include "tst_appsavedfiles.moc"
