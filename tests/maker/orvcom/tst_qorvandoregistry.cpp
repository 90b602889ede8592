// Settings store: write-through across objects and processes, defaults.
#include "qorvandocom.h"
#include "qorvandoregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

namespace {

// Ties a property name to its setter and getter through member function pointers, so that one test
// body covers the string properties listed in kStrings.
struct StringProperty
{
    const char *name;
    void (QOrvandoRegistry::*set)(const QString &);
    QString (QOrvandoRegistry::*get)() const;
};

// A row's index is its identity: stringsWriteThrough_data() passes the index on and
// stringsWriteThrough() looks the accessors up again. A further string property needs just one
// more row.
const StringProperty kStrings[] = {
    {"MachineName", &QOrvandoRegistry::setMachineName, &QOrvandoRegistry::getMachineName},
    {"LastMachine", &QOrvandoRegistry::setLastMachine, &QOrvandoRegistry::getLastMachine},
    {"LastCfg", &QOrvandoRegistry::setLastCfg, &QOrvandoRegistry::getLastCfg},
    {"LastGauge", &QOrvandoRegistry::setLastGauge, &QOrvandoRegistry::getLastGauge},
    {"LastDiametro", &QOrvandoRegistry::setLastDiametro, &QOrvandoRegistry::getLastDiametro},
    {"LastNeedles", &QOrvandoRegistry::setLastNeedles, &QOrvandoRegistry::getLastNeedles},
    {"ProjectsPath", &QOrvandoRegistry::setProjectsPath, &QOrvandoRegistry::getProjectsPath},
    {"RepositoryPath", &QOrvandoRegistry::setRepositoryPath, &QOrvandoRegistry::getRepositoryPath},
    {"ProjectLinkPath", &QOrvandoRegistry::setProjectLinkPath, &QOrvandoRegistry::getProjectLinkPath},
    {"ExportBmpPath", &QOrvandoRegistry::setExportBmpPath, &QOrvandoRegistry::getExportBmpPath},
    {"ImportBmpPath", &QOrvandoRegistry::setImportBmpPath, &QOrvandoRegistry::getImportBmpPath},
    {"HddPath", &QOrvandoRegistry::setHddPath, &QOrvandoRegistry::getHddPath},
    {"UsbPath", &QOrvandoRegistry::setUsbPath, &QOrvandoRegistry::getUsbPath},
    {"EnvVersNeeded", &QOrvandoRegistry::setOrvandoEnvVersNeeded, &QOrvandoRegistry::getOrvandoEnvVersNeeded},
    {"EnvVersInst", &QOrvandoRegistry::setOrvandoEnvVersInst, &QOrvandoRegistry::getOrvandoEnvVersInst},
    {"EnvMsg", &QOrvandoRegistry::setOrvandoEnvMsg, &QOrvandoRegistry::getOrvandoEnvMsg},
};

// QSettings::setPath() affects only QSettings objects made afterwards, so this has to run before
// the registry is used. Parent and child processes meet in the same store because they are given
// the same folder.
void useSettingsFolder(const QString &dir)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir);
}

// The child half of the cross-process test: "--write <dir>" stores a set of
// values, "--read <dir>" prints what it finds.
int childMain(const QString &mode, const QString &dir)
{
    useSettingsFolder(dir);
    QOrvandoRegistry reg;
    QTextStream out(stdout);
    if (mode == QLatin1String("--write")) {
        // crossProcess() compares these values in the parent, so the two places have to change
        // together. Its language check expects the number 4 for English.
        reg.setLastCfg(QStringLiteral("LIN7-12-6"));
        reg.setGridColor(11);
        reg.setLanguage(QOrvandoRegistry::eLangEnglish);
        reg.saveRecentFileList({QStringLiteral("/p/a.orv"), QStringLiteral("/p/b.orv")});
        QOrvandoRegistry::setEnvironmentSwitch(QOrvandoRegistry::eEnvEnblDebugInfo, true);
        out << "written\n";
        return 0;
    }
    QStringList recent;
    reg.loadRecentFileList(recent);
    // The order is a contract with crossProcess(), which picks lines by index: 0 path, 1 name, 2
    // grid colour, 3 language, 4 recent files, 5 overview. The recent files are joined with a bar
    // so that they take one line whatever their number.
    out << reg.getMachinePath() << '\n'
        << reg.getMachineName() << '\n'
        << reg.getGridColor() << '\n'
        << int(reg.getLanguage()) << '\n'
        << recent.join(QLatin1Char('|')) << '\n'
        << (reg.getShowOverview() ? "overview" : "no-overview") << '\n';
    return 0;
}

} // namespace

class TstQOrvandoRegistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void stringsWriteThrough_data();
    void stringsWriteThrough();
    void neverStoredValues();
    void machinePathIsNormalised_data();
    void machinePathIsNormalised();
    void listsAndRecentFiles();
    void placementRoundTrip();
    void languageCodes_data();
    void languageCodes();
    void switchesAndMachineList();
    void crossProcess();

private:
    // Holds the settings of the whole run. Its path also goes to the child processes as their
    // second argument.
    QTemporaryDir m_dir;
};

void TstQOrvandoRegistry::initTestCase()
{
    QVERIFY(m_dir.isValid());
    useSettingsFolder(m_dir.path());
}

// QtTest calls this before every test function and data row. Both stores are emptied, since
// leftovers would spoil neverStoredValues() and the list size in switchesAndMachineList(). The
// sync() writes the cleared state out at once, so that other processes find it too.
void TstQOrvandoRegistry::init()
{
    // Every case starts from an empty store.
    for (const QString &app : {QOrvandoRegistry::applicationName(), QOrvandoRegistry::environmentName()}) {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QOrvandoRegistry::organizationName(), app);
        s.clear();
        s.sync();
    }
}

void TstQOrvandoRegistry::stringsWriteThrough_data()
{
    QTest::addColumn<int>("property");
    QTest::addColumn<QString>("value");
    for (int i = 0; i < int(sizeof(kStrings) / sizeof(kStrings[0])); ++i)
        QTest::newRow(kStrings[i].name) << i << QStringLiteral("valore %1 è ok/ç").arg(i);
}

void TstQOrvandoRegistry::stringsWriteThrough()
{
    QFETCH(int, property);
    QFETCH(QString, value);
    const StringProperty &p = kStrings[property];
    QOrvandoRegistry writer;
    (writer.*p.set)(value);
    // A second object sees it at once, and so does one made later.
    QOrvandoRegistry other;
    QCOMPARE((other.*p.get)(), value);
    (other.*p.set)(value + QLatin1Char('2'));
    // writer was made before other changed the value, so a copy cached in writer at construction
    // or at its own set would fail here.
    QCOMPARE((writer.*p.get)(), value + QLatin1Char('2'));
}

void TstQOrvandoRegistry::neverStoredValues()
{
    QOrvandoRegistry reg;
    // -1 is what a store without any language gives. Storing -1 is another matter: languageCodes()
    // expects that to read back as 0.
    QCOMPARE(int(reg.getLanguage()), -1);
    QVERIFY(reg.getShowOverview());
    QCOMPARE(reg.getGridColor(), 0);
    QVERIFY(reg.getMachinePath().isEmpty());
    QVERIFY(QOrvandoRegistry::machinePath().isEmpty());
    QVERIFY(reg.getProjectsPathList().isEmpty());
    // The version check passes on a fresh store.
    QVERIFY(QOrvandoCom::compareVersionMMR(reg.getOrvandoEnvVersNeeded(), reg.getOrvandoEnvVersInst()) < 1);
    QVERIFY(!QOrvandoRegistry::environmentEnblZelvor());

    // Preset so that the checks below can tell whether a load that returns false has touched the
    // caller's variables. A caller can rely on this by passing in its defaults.
    QPoint pos(7, 8);
    QSize size(9, 10);
    QByteArray state("keep");
    QVERIFY(!reg.loadMainWndPlacement(pos, size, state));
    QCOMPARE(pos, QPoint(7, 8));
    QCOMPARE(size, QSize(9, 10));
    QCOMPARE(state, QByteArray("keep"));
}

void TstQOrvandoRegistry::machinePathIsNormalised_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("stored");
    const QString base = m_dir.path() + QStringLiteral("/Machines/RX4");
    QTest::newRow("plain") << base << base;
    QTest::newRow("trailing separator") << base + QLatin1Char('/') << base;
    QTest::newRow("dots") << m_dir.path() + QStringLiteral("/Machines/x/../RX4/.") << base;
    // A relative path is made absolute against the current directory, so a process started
    // elsewhere later still gets the same folder.
    QTest::newRow("relative") << QStringLiteral("rel/RX4") << QDir::cleanPath(QDir::currentPath() + QStringLiteral("/rel/RX4"));
    // On Unix the root is the one clean path that ends in a slash, so storing it as empty keeps
    // the rule checked at the end of machinePathIsNormalised().
    QTest::newRow("root is no machine") << QStringLiteral("/") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TstQOrvandoRegistry::machinePathIsNormalised()
{
    QFETCH(QString, given);
    QFETCH(QString, stored);
    QOrvandoRegistry reg;
    reg.setMachinePath(given);
    QCOMPARE(reg.getMachinePath(), stored);
    QCOMPARE(QOrvandoRegistry::machinePath(), stored);
    QVERIFY(!QOrvandoRegistry::machinePath().endsWith(QLatin1Char('/')));
}

void TstQOrvandoRegistry::listsAndRecentFiles()
{
    QOrvandoRegistry reg;
    const QStringList one = {QStringLiteral("/m/Projects")};
    const QStringList two = {QStringLiteral("/m/Link"), QStringLiteral("/other/Link")};
    reg.setProjectsPathList(one);
    reg.setRepositoryPathList(two);
    reg.setProjectLinkPathList(two);
    QOrvandoRegistry other;
    QCOMPARE(other.getProjectsPathList(), one); // a single entry stays a list
    QCOMPARE(other.getRepositoryPathList(), two);
    QCOMPARE(other.getProjectLinkPathList(), two);

    QStringList recent;
    // 14 entries go in and the first ten come back: 0.orv to 9.orv stay, 10.orv to 13.orv are
    // dropped. The head of the list is what survives.
    for (int i = 0; i < 14; ++i)
        recent << QStringLiteral("/p/%1.orv").arg(i);
    reg.saveRecentFileList(recent);
    QStringList back;
    other.loadRecentFileList(back);
    QCOMPARE(back, recent.mid(0, 10));

    reg.setUsbPath(QStringLiteral("/media/usb"));
    QCOMPARE(other.usbPath(), QStringLiteral("/media/usb"));
    other.updateUsbPath(QStringLiteral("/media/usb2"));
    QCOMPARE(reg.getUsbPath(), QStringLiteral("/media/usb2"));
}

void TstQOrvandoRegistry::placementRoundTrip()
{
    QOrvandoRegistry reg;
    // The explicit length 4 matters: without it the byte array would end at the embedded zero and
    // hold two bytes, and the test would miss a store that cuts binary state at a zero.
    reg.saveMainWndPlacement(QPoint(10, 20), QSize(800, 600), QByteArray("\x01\x02\x00\x03", 4), true);
    QPoint pos;
    QSize size;
    QByteArray state;
    QVERIFY(QOrvandoRegistry().loadMainWndPlacement(pos, size, state));
    QCOMPARE(pos, QPoint(10, 20));
    QCOMPARE(size, QSize(800, 600));
    QCOMPARE(state, QByteArray("\x01\x02\x00\x03", 4));
}

void TstQOrvandoRegistry::languageCodes_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("read");
    QTest::newRow("italian") << 0 << 0;
    QTest::newRow("spanish") << 2 << 2;
    QTest::newRow("english") << 4 << 4;
    QTest::newRow("chinese") << 7 << 7;
    // An unknown code is replaced when stored: 5 is given and 0 is read back.
    QTest::newRow("unknown stored as italian") << 5 << 0;
    QTest::newRow("none stored as italian") << -1 << 0;
}

void TstQOrvandoRegistry::languageCodes()
{
    QFETCH(int, given);
    QFETCH(int, read);
    QOrvandoRegistry().setLanguage(given);
    QCOMPARE(int(QOrvandoRegistry().getLanguage()), read);
}

void TstQOrvandoRegistry::switchesAndMachineList()
{
    QOrvandoRegistry::setEnvironmentSwitch(QOrvandoRegistry::eEnvEnblResizeShowErr, true);
    QVERIFY(QOrvandoRegistry::environmentEnblResizeShowErr());
    QVERIFY(!QOrvandoRegistry::environmentEnblZelvor());

    QOrvandoRegistry::registerMachine(QStringLiteral("RX4-LIN7"), m_dir.path() + QStringLiteral("/m/"));
    // This name contains a path separator and leads upwards, so it must not be registered, and the
    // list keeps a size of 1. QSettings takes a slash in a key as a group level, and the machine
    // name is itself one level of the key read at the end.
    QOrvandoRegistry::registerMachine(QStringLiteral("../evil"), m_dir.path());
    const QMap<QString, QString> list = QOrvandoRegistry::machineList();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.value(QStringLiteral("RX4-LIN7")), m_dir.path() + QStringLiteral("/m"));
    // Readable with a plain QSettings, as the import browser does.
    QSettings env(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tavesi S.p.A."),
                  QStringLiteral("OrvandoEnv"));
    QCOMPARE(env.value(QStringLiteral("Machines/RX4-LIN7/PathMac")).toString(), m_dir.path() + QStringLiteral("/m"));
}

void TstQOrvandoRegistry::crossProcess()
{
    // reg stays alive while the children run, so its values have to reach the disk without waiting
    // for its destructor.
    QOrvandoRegistry reg;
    reg.setMachinePath(m_dir.path() + QStringLiteral("/RX4"));
    reg.setMachineName(QStringLiteral("RX4-LIN7"));
    reg.setGridColor(5);
    reg.setShowOverview(false);

    QProcess reader;
    // The test program starts itself; main() sees --read and runs childMain() instead of the
    // tests.
    reader.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--read"), m_dir.path()});
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(reader.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Guards the indexing below. The output ends with a line break, so six lines split into seven
    // pieces, the last one empty.
    QVERIFY(lines.size() >= 6);
    QCOMPARE(lines[0], m_dir.path() + QStringLiteral("/RX4"));
    QCOMPARE(lines[1], QStringLiteral("RX4-LIN7"));
    QCOMPARE(lines[2], QStringLiteral("5"));
    QCOMPARE(lines[3], QStringLiteral("-1"));
    QCOMPARE(lines[5], QStringLiteral("no-overview"));

    QProcess writer;
    writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write"), m_dir.path()});
    QVERIFY(writer.waitForFinished(30000));
    QCOMPARE(writer.exitCode(), 0);
    // Made after the writer process has finished. The parent had stored 5 as grid colour, so
    // reading 11 shows that the child's value replaced it.
    QOrvandoRegistry after;
    QCOMPARE(after.getLastCfg(), QStringLiteral("LIN7-12-6"));
    QCOMPARE(after.getGridColor(), 11);
    QCOMPARE(int(after.getLanguage()), 4);
    QStringList recent;
    after.loadRecentFileList(recent);
    QCOMPARE(recent, QStringList({QStringLiteral("/p/a.orv"), QStringLiteral("/p/b.orv")}));
    QVERIFY(QOrvandoRegistry::environmentEnblDebugInfo());
}

// Both child modes have to be caught before qExec(), which would otherwise take --read or --write
// for an option of its own. Test mode is switched on in both branches, so that parent and child
// run under the same conditions. Any other command line runs the tests.
int main(int argc, char **argv)
{
    if (argc == 3 && (qstrcmp(argv[1], "--read") == 0 || qstrcmp(argv[1], "--write") == 0)) {
        QCoreApplication app(argc, argv);
        QStandardPaths::setTestModeEnabled(true);
        return childMain(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    TstQOrvandoRegistry t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_qorvandoregistry.moc"
