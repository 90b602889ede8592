// The SCS acquisition import of the demo project, through the real shell
// program and the real converter: from a USB folder (stored or asked for)
// and from the machine, the zones then hold the acquisition, control mode is
// on, protected mode off, and the file on the drive is still there as it
// was. Another program fetching the same acquisition into the shared
// temporary folder neither spoils the import nor loses its files. Failures
// show as failures (damaged, missing, not the project's zones, no converter,
// nothing on the machine, no shell program), a second import while one runs
// is refused, and the simulation fills every range.

#include "core/qimuvoshell.h"
#include "app/qorvandomainwindow.h"
#include "core/qorvandoprompt.h"
#include "auxplanes/qprojectscsmanager.h"
#include "projectwindow/qprojectchildwindow.h"
#include "support/demomachine.h"
#include "support/programfolder.h"

#include "qdlgprogressbarinfo.h"
#include "qdlgscsimport.h"
#include "qorvandocom.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectscs.h"
#include "qprojectscszone.h"
#include "qscsacquisition.h"

#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One stitch range of the project's elaborated zones.
struct RangeRef
{
    int zone;
    int index;
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

quint16 sampleAt(int s, int f, int n)
{
    return quint16((s * 7 + f * 3 + n) % 11);
}

} // namespace

class TstScsAcquisition : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void fromUsb_data();
    void fromUsb();
    void fromMachine();
    void othersTransfer_data();
    void othersTransfer();
    void failures_data();
    void failures();
    void secondImportRefused();
    void cancelled_data();
    void cancelled();
    void simulated();

private:
    QProjectScsManager *manager() const { return m_child->scsManager(); }
    QProjectScs *scs() const { return m_child->projectDoc()->refScs(); }
    QString machine() const { return testsupport::machinePath(); }
    QString shellFolder() const { return machine() + QOrvandoCom::appExeFolder() + QOrvandoCom::appExeMshellFolder(); }
    QString machineSide() const { return machine() + QStringLiteral("/Macchina/DEMO-Rombi.cod"); }
    QString output() const { return machine() + QOrvandoCom::projectArchFolder() + QStringLiteral("/DEMO-Rombi.dat"); }
    // The acquisition the machine would record for the demo project.
    QScsAcquisition acquisition() const;
    // What the zones must hold after importing it.
    QVector<int> expected(const QScsAcquisition &a, int range) const;
    QList<const QProjectScsZoneMgl *> ranges() const;
    bool runImport(int answer, bool *imported);

    QGraphicsScene m_scene;
    QOrvandoMainWindow *m_main = nullptr;
    QProjectChildWindow *m_child = nullptr;
    QProjectScs m_scsLoaded;
    QTemporaryDir m_usb;
    // The temporary folder the program sees: its own, so that what another
    // program leaves in it is what the test puts there.
    QTemporaryDir m_tmp;
    QStringList m_warnings;
    QStringList m_folderAsks;
    QString m_folderAnswer;
};

void TstScsAcquisition::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
    QVERIFY(m_usb.isValid());
    QVERIFY(m_tmp.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    QCOMPARE(QDir::tempPath(), QDir(m_tmp.path()).canonicalPath());
    // The helper programs as an installation puts them beside the machine.
    for (const QString &exe : {QOrvandoCom::muvoraShellProcess(), QOrvandoCom::scsImportProcess()}) {
        const QString dst = shellFolder() + QLatin1Char('/') + exe;
        QFile::remove(dst);
        QVERIFY2(QFile::copy(testsupport::programPath(exe), dst), qPrintable(exe));
    }
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        if (r.advisor == QLatin1String("execWarningOk"))
            m_warnings << r.message;
        return int(r.defaultButton);
    });
    QOrvandoPrompt::setTestHook([this](const QOrvandoPromptRequest &r) {
        if (r.kind == QOrvandoPromptRequest::eFolder) {
            m_folderAsks << r.title;
            return QVariant(m_folderAnswer);
        }
        return QVariant();
    });
    m_main = new QOrvandoMainWindow(&m_scene);
    m_main->postInit();
    QVERIFY(m_main->muvoShell() && m_main->muvoShell()->isReady());
    m_child = m_main->createMdiChild(&m_scene);
    const QString path = QOrvandoCom::makeConfigGaugeDiamPath(machine() + QLatin1Char('/') + QOrvandoCom::projectsDefFolder(),
                                                              QStringLiteral("LIN7-8-4"), 28, 13)
                         + QStringLiteral("/DEMO-Rombi.orv");
    QVERIFY2(m_child->loadFile(path), qPrintable(path));
    QVERIFY(manager());
    // The elaborated demo project carries stitch ranges in its zones.
    QVERIFY(!ranges().isEmpty());
    m_scsLoaded = *scs();
}

void TstScsAcquisition::cleanupTestCase()
{
    QDlgScsImport::setTestHook({});
    QOrvandoMessageBox::setTestHook({});
    QOrvandoPrompt::setTestHook({});
    QOrvandoRegistry::setEnvironmentSwitch(QOrvandoRegistry::eEnvSimulScsAcquire, false);
    if (m_main && m_main->muvoShell())
        m_main->muvoShell()->waitForFinished(10000);
    delete m_main;
}

void TstScsAcquisition::init()
{
    // The shell program of the previous case may still be ending after its log.
    QVERIFY(m_main->muvoShell()->waitForFinished(30000));
    *scs() = m_scsLoaded;
    scs()->setModeControl(false);
    m_child->projectDoc()->setProtectedMode(true);
    m_child->setModified(false, 0);
    m_warnings.clear();
    m_folderAsks.clear();
    m_folderAnswer.clear();
    manager()->setPollInterval(20);
    manager()->progress()->forceClose();
    QOrvandoRegistry::setEnvironmentSwitch(QOrvandoRegistry::eEnvSimulScsAcquire, false);
    QOrvandoRegistry().updateUsbPath(QString());
    QDir(m_usb.path()).removeRecursively();
    QDir().mkpath(m_usb.path());
    QFile::remove(machineSide());
    QFile::remove(output());
    // What another program left in the temporary folder in a case that failed.
    QFile::remove(QDir::tempPath() + QStringLiteral("/DEMO-Rombi.cod"));
    QFile::remove(QDir::tempPath() + QStringLiteral("/DEMO-Rombi.cod.log"));
}

QList<const QProjectScsZoneMgl *> TstScsAcquisition::ranges() const
{
    QList<const QProjectScsZoneMgl *> out;
    for (int key : scs()->listZone(QProjectScs::ScsEla)) {
        const QProjectScsZone *zone = scs()->refZone(QProjectScs::ScsEla, key);
        for (int k = 0; zone && k < zone->countZoneMgl(); ++k)
            out << zone->refZoneMgl(k);
    }
    return out;
}

QScsAcquisition TstScsAcquisition::acquisition() const
{
    const QProjectDoc *p = m_child->projectDoc();
    QScsAcquisition a;
    a.projectVersion = p->projectRevision();
    a.needles = p->getWidth();
    a.feeds = p->projectFeeds();
    a.steps = 1;
    for (const QProjectScsZoneMgl *m : ranges()) {
        a.ranges.append({m->getName().toLatin1(), m->firstStep, m->lastStep, m->value1 + 3, m->value2 + 5, m->valueEnd + 7});
        a.steps = qMax(a.steps, m->lastStep);
    }
    a.samples.resize(qsizetype(a.steps) * a.feeds * a.needles);
    for (int s = 0; s < a.steps; ++s)
        for (int f = 0; f < a.feeds; ++f)
            for (int n = 0; n < a.needles; ++n)
                a.sample(s, f, n) = sampleAt(s, f, n);
    return a;
}

QVector<int> TstScsAcquisition::expected(const QScsAcquisition &a, int range) const
{
    const QScsAcquisition::Range &r = a.ranges.at(range);
    QVector<int> v(16, 0);
    for (int f = 0; f < a.feeds && f < 16; ++f)
        for (int s = r.firstStep - 1; s < r.lastStep; ++s)
            for (int n = 0; n < a.needles; ++n)
                v[f] += sampleAt(s, f, n);
    return v;
}

bool TstScsAcquisition::runImport(int answer, bool *imported)
{
    QDlgScsImport::setTestHook([answer](QDlgScsImport &) { return answer; });
    QSignalSpy ended(manager(), &QProjectScsManager::acquisitionEnded);
    const bool started = manager()->importAcquisition();
    if (started && ended.isEmpty() && !ended.wait(30000))
        return false;
    *imported = !ended.isEmpty() && ended.first().first().toBool();
    return started;
}

void TstScsAcquisition::fromUsb_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("the stored USB folder holds it") << true;
    QTest::newRow("the folder is asked for") << false;
}

void TstScsAcquisition::fromUsb()
{
    QFETCH(bool, stored);
    const QString folder = m_usb.filePath(QStringLiteral("SCS"));
    const QString file = folder + QStringLiteral("/DEMO-Rombi.scs");
    const QScsAcquisition a = acquisition();
    const QByteArray bytes = a.toBytes();
    QVERIFY(writeAll(file, bytes));
    if (stored)
        QOrvandoRegistry().updateUsbPath(folder);
    else
        m_folderAnswer = folder;

    bool imported = false;
    QVERIFY(runImport(QDlgScsImport::eUsb, &imported));
    QVERIFY2(imported, qPrintable(manager()->progress()->lines().join('|')));
    QCOMPARE(m_folderAsks.size(), stored ? 0 : 1);
    QCOMPARE(QOrvandoRegistry().usbPath(), folder);

    const QList<const QProjectScsZoneMgl *> got = ranges();
    QCOMPARE(got.size(), a.ranges.size());
    for (int r = 0; r < got.size(); ++r) {
        QCOMPARE(got[r]->getAssorbimenti(), expected(a, r));
        QCOMPARE(got[r]->value1, a.ranges[r].value1);
        QCOMPARE(got[r]->valueEnd, a.ranges[r].valueEnd);
    }
    QVERIFY(scs()->isModeControl() && !scs()->isModeAcquisition());
    QVERIFY(!m_child->projectDoc()->isProtectedMode());
    QVERIFY(m_child->isModified());
    QCOMPARE(manager()->progress()->errorCount(), 0);
    QVERIFY(manager()->progress()->lines().last().contains(QStringLiteral("controllo taglia")));
    QVERIFY(manager()->progress()->isCloseEnabled());
    // The user's file is where it was, as it was; the working files are gone.
    QCOMPARE(readAll(file), bytes);
    QVERIFY(!QFileInfo::exists(manager()->inputPath()));
    QVERIFY(!QFileInfo::exists(output()));
}

void TstScsAcquisition::fromMachine()
{
    // The shell program fetches the acquisition from the machine (its
    // folder "Macchina") into the temporary folder and writes the log.
    const QScsAcquisition a = acquisition();
    QVERIFY(writeAll(machineSide(), a.toBytes()));
    bool imported = false;
    QVERIFY(runImport(QDlgScsImport::eMachine, &imported));
    QVERIFY2(imported, qPrintable(manager()->progress()->lines().join('|') + m_warnings.join('|')));
    const QList<const QProjectScsZoneMgl *> got = ranges();
    for (int r = 0; r < got.size(); ++r)
        QCOMPARE(got[r]->getAssorbimenti(), expected(a, r));
    QVERIFY(scs()->isModeControl());
    QVERIFY(!m_child->projectDoc()->isProtectedMode());
    // Fetched into a folder of its own in the temporary folder, gone with
    // the file and the log once imported.
    const QFileInfo input(manager()->inputPath());
    QCOMPARE(input.fileName(), QStringLiteral("DEMO-Rombi.cod"));
    QCOMPARE(QFileInfo(input.absolutePath()).absolutePath(), QDir::tempPath());
    QVERIFY(!QFileInfo::exists(input.absolutePath()));
    QVERIFY(m_warnings.isEmpty());
}

void TstScsAcquisition::othersTransfer_data()
{
    QTest::addColumn<bool>("fetched");
    QTest::newRow("the other program fetched it") << true;
    QTest::newRow("the other program's fetch failed") << false;
}

void TstScsAcquisition::othersTransfer()
{
    // Another editor (another user's, another copy of the program) fetches
    // the same project's acquisition, from another machine, into the shared
    // temporary folder under the same name; its transfer ends after this
    // program's own.
    QFETCH(bool, fetched);
    const QScsAcquisition a = acquisition();
    QVERIFY(writeAll(machineSide(), a.toBytes()));
    QScsAcquisition theirs = a;
    theirs.projectVersion += 1;
    const QByteArray theirBytes = theirs.toBytes();
    const QByteArray theirLog = fetched ? QByteArray(1, '\0') + "Ricevuto DEMO-Rombi.cod"
                                        : QByteArray(1, '\1') + "Impossibile trovare il file";
    const QString theirFile = QDir::tempPath() + QStringLiteral("/DEMO-Rombi.cod");

    // Looked for only when the test asks.
    manager()->setPollInterval(3600 * 1000);
    QDlgScsImport::setTestHook([](QDlgScsImport &) { return int(QDlgScsImport::eMachine); });
    QSignalSpy ended(manager(), &QProjectScsManager::acquisitionEnded);
    QVERIFY(manager()->importAcquisition());
    QVERIFY(m_main->muvoShell()->waitForFinished(30000));
    if (fetched)
        QVERIFY(writeAll(theirFile, theirBytes));
    QVERIFY(writeAll(theirFile + QStringLiteral(".log"), theirLog));
    manager()->slotSendOrvandoTimer();
    QVERIFY(!ended.isEmpty() || ended.wait(30000));
    QVERIFY2(ended.first().first().toBool(),
             qPrintable(manager()->progress()->lines().join('|') + m_warnings.join('|')));
    const QList<const QProjectScsZoneMgl *> got = ranges();
    for (int r = 0; r < got.size(); ++r)
        QCOMPARE(got[r]->getAssorbimenti(), expected(a, r));
    // Their files are theirs: neither read nor deleted.
    QCOMPARE(readAll(theirFile + QStringLiteral(".log")), theirLog);
    QCOMPARE(QFileInfo::exists(theirFile), fetched);
    if (fetched)
        QCOMPARE(readAll(theirFile), theirBytes);
}

void TstScsAcquisition::failures_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("started");
    // Progress lines (or the warning) that must be shown, in order.
    QTest::addColumn<QStringList>("shown");
    const QString m30 = QDlgProgressBarInfo::messageText(30);
    const QString m31 = QDlgProgressBarInfo::messageText(31);
    const QString m32 = QDlgProgressBarInfo::messageText(32);
    const QString m33 = QDlgProgressBarInfo::messageText(33);
    QTest::newRow("damaged on the drive") << 1 << "damaged" << true << QStringList{"somma di controllo", m32, m33};
    QTest::newRow("missing on the drive") << 1 << "missing" << true << QStringList{"non trovato", m30, m32, m33};
    QTest::newRow("not the project's zones") << 1 << "renamed" << true << QStringList{m31, m32, m33};
    QTest::newRow("another project version") << 1 << "version" << true << QStringList{m31, m32, m33};
    QTest::newRow("no converter") << 1 << "noConverter" << true << QStringList{m32, m33};
    QTest::newRow("not on the machine") << 2 << "missing" << true
                                        << QStringList{"Errore ricezione dati acquisizione dalla macchina", "Impossibile trovare il file"};
    QTest::newRow("no shell program") << 2 << "noShell" << false
                                      << QStringList{"Errore ricezione dati acquisizione dalla macchina", "non trovato"};
}

void TstScsAcquisition::failures()
{
    QFETCH(int, answer);
    QFETCH(QString, setup);
    QFETCH(bool, started);
    QFETCH(QStringList, shown);
    QScsAcquisition a = acquisition();
    if (setup == QLatin1String("renamed"))
        a.ranges.last().name = "Altro";
    if (setup == QLatin1String("version"))
        a.projectVersion += 1;
    QByteArray bytes = a.toBytes();
    if (setup == QLatin1String("damaged"))
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x40);
    const QString file = m_usb.filePath(QStringLiteral("DEMO-Rombi.scs"));
    if (setup != QLatin1String("missing")) {
        QVERIFY(writeAll(file, bytes));
        QVERIFY(writeAll(machineSide(), bytes));
    }
    QOrvandoRegistry().updateUsbPath(m_usb.path());
    m_folderAnswer = m_usb.path();
    const QString hidden = QStringLiteral(".hidden");
    const QString program = setup == QLatin1String("noConverter") ? QOrvandoCom::scsImportProcess()
                            : setup == QLatin1String("noShell")   ? QOrvandoCom::muvoraShellProcess()
                                                                  : QString();
    if (!program.isEmpty())
        QVERIFY(QFile::rename(shellFolder() + QLatin1Char('/') + program, shellFolder() + QLatin1Char('/') + program + hidden));

    bool imported = true;
    const bool ran = runImport(answer, &imported);
    if (!program.isEmpty())
        QVERIFY(QFile::rename(shellFolder() + QLatin1Char('/') + program + hidden, shellFolder() + QLatin1Char('/') + program));
    QCOMPARE(ran, started);
    QVERIFY(!imported);
    QVERIFY(!manager()->isAcquiring());

    const QString seen = answer == 2 ? m_warnings.join('|') : manager()->progress()->lines().join('|');
    int from = 0;
    for (const QString &text : shown) {
        const int at = seen.indexOf(text, from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("'%1' not in order in: %2").arg(text, seen)));
        from = at + text.size();
    }
    if (answer == 1)
        QVERIFY(manager()->progress()->isCloseEnabled());
    // Nothing imported, nothing switched, and the user's file untouched.
    QCOMPARE(*scs(), m_scsLoaded);
    QVERIFY(m_child->projectDoc()->isProtectedMode());
    if (setup != QLatin1String("missing"))
        QCOMPARE(readAll(file), bytes);
}

void TstScsAcquisition::secondImportRefused()
{
    QVERIFY(writeAll(machineSide(), acquisition().toBytes()));
    // A wait for the machine that does not look again before the test asks.
    manager()->setPollInterval(3600 * 1000);
    QDlgScsImport::setTestHook([](QDlgScsImport &) { return int(QDlgScsImport::eMachine); });
    QVERIFY(manager()->importAcquisition());
    QVERIFY(manager()->isAcquiring());
    QVERIFY(!manager()->importAcquisition());
    QCOMPARE(m_warnings.size(), 1);
    QVERIFY2(m_warnings.first().contains(QStringLiteral("già in corso")), qPrintable(m_warnings.first()));

    // The first one goes on to its end.
    QVERIFY(m_main->muvoShell()->waitForFinished(30000));
    QSignalSpy ended(manager(), &QProjectScsManager::acquisitionEnded);
    manager()->slotSendOrvandoTimer();
    QVERIFY(ended.wait(30000));
    QVERIFY(ended.first().first().toBool());
    QVERIFY(scs()->isModeControl());
}

void TstScsAcquisition::cancelled_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("askFolder");
    QTest::newRow("dialog cancelled") << int(QDlgScsImport::eCancel) << false;
    QTest::newRow("no folder chosen") << int(QDlgScsImport::eUsb) << true;
}

void TstScsAcquisition::cancelled()
{
    QFETCH(int, answer);
    QFETCH(bool, askFolder);
    QOrvandoRegistry().updateUsbPath(m_usb.path());
    bool imported = false;
    QVERIFY(!runImport(answer, &imported));
    QCOMPARE(m_folderAsks.size(), askFolder ? 1 : 0);
    QCOMPARE(*scs(), m_scsLoaded);
    QVERIFY(!m_child->isModified());
    QVERIFY(!manager()->isAcquiring());
    QCOMPARE(QOrvandoRegistry().usbPath(), m_usb.path());
}

void TstScsAcquisition::simulated()
{
    // No converter runs: the manager writes an acquisition of its own from
    // the zones, one unit per needle and step on every working feed.
    QOrvandoRegistry::setEnvironmentSwitch(QOrvandoRegistry::eEnvSimulScsAcquire, true);
    const QString file = m_usb.filePath(QStringLiteral("DEMO-Rombi.scs"));
    QVERIFY(writeAll(file, "the drive's own"));
    QOrvandoRegistry().updateUsbPath(m_usb.path());
    bool imported = false;
    QVERIFY(runImport(QDlgScsImport::eUsb, &imported));
    QVERIFY(imported);
    const QProjectDoc *p = m_child->projectDoc();
    for (const QProjectScsZoneMgl *m : ranges()) {
        QVector<int> v(16, 0);
        for (int f = 0; f < p->projectFeeds() && f < 16; ++f)
            v[f] = p->getWidth() * (m->lastStep - m->firstStep + 1);
        QCOMPARE(m->getAssorbimenti(), v);
    }
    QVERIFY(scs()->isModeControl());
    QCOMPARE(readAll(file), QByteArray("the drive's own"));
    QVERIFY(!QFileInfo::exists(output()));
}

QTEST_MAIN(TstScsAcquisition)
#include "tst_scsacquisition.moc"
