// Common statics: folder parts and the joins callers make, name rules,
// path confinement, versions and the needle helpers.
#include "qorvandocom.h"
#include "qorvandoregistry.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Checks the static helpers of QOrvandoCom against a machine folder that exists just for the run.
// initTestCase stores that folder through QOrvandoRegistry, and the path helpers read it back from
// there, so the setting is state shared between tests. Slots ending in _data fill a table, and the
// test of the same name then runs once per row, fetching its columns by name. Qt Test runs the
// slots in the order they are declared, so a test that changes the machine path has to put it back
// for those after it.
class TstQOrvandoCom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void joinsGiveValidPaths_data();
    void joinsGiveValidPaths();
    void d3pFoldersAreCompleteAndInside();
    void d3pFoldersEmptyWithoutMachine();
    void nameRules_data();
    void nameRules();
    void pathConfinement_data();
    void pathConfinement();
    void configGaugeDiamPath_data();
    void configGaugeDiamPath();
    void compareVersions_data();
    void compareVersions();
    void libraryVersions();
    void needleShift_data();
    void needleShift();
    void degrees_data();
    void degrees();
    void extensionsCallersRelyOn();

private:
    // Holds the user settings for the run. It is a member so that the folder outlives the tests
    // and is removed with the object.
    QTemporaryDir m_settings;
    QTemporaryDir m_machine;
    // Clean machine path without a trailing slash. The tables build both their input and their
    // expected paths from it, so it must be set before any _data slot runs; initTestCase does
    // that.
    QString M;
};

// Qt Test calls this slot by its name before the first _data slot. A failure here stops the run,
// since without a machine path the later tests would compare against nothing.
void TstQOrvandoCom::initTestCase()
{
    QVERIFY(m_settings.isValid() && m_machine.isValid());
    // setPath affects only QSettings objects created afterwards, so it has to come before the
    // first use of the registry. On Unix this keeps the run out of the user's own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    M = QDir::cleanPath(m_machine.path() + QStringLiteral("/RX4-LIN7"));
    // Stored with a trailing slash and expected back without one. Callers append parts such as
    // "/Code" straight to the path, so machinePath must give one fixed form.
    QOrvandoRegistry().setMachinePath(M + QLatin1Char('/'));
    QCOMPARE(QOrvandoRegistry::machinePath(), M);
}

void TstQOrvandoCom::joinsGiveValidPaths_data()
{
    // Each join exactly as the callers glue the parts, and the folder it must name.
    QTest::addColumn<QString>("joined");
    QTest::addColumn<QString>("folder");
    // machineCodeFolder brings its own leading slash: M + "Code" would name a sibling,
    // "RX4-LIN7Code", instead of a folder in the machine.
    const QString code = M + QOrvandoCom::machineCodeFolder();
    // These three joins supply the slash themselves, so the part may come with or without one; the
    // comparison cleans "//" down to "/".
    QTest::newRow("projects default") << M + "/" + QOrvandoCom::projectsDefFolder() << M + "/Projects";
    QTest::newRow("repository default") << M + "/" + QOrvandoCom::repositoryDefFolder() << M + "/Repository";
    QTest::newRow("link default") << M + "/" + QOrvandoCom::projectLinkDefFolder() << M + "/ProjectLink";
    QTest::newRow("archive") << M + QOrvandoCom::projectArchFolder() << M + "/ProjectArch";
    QTest::newRow("archive entry") << M + QOrvandoCom::projectArchFolder() + "/a_arch1" << M + "/ProjectArch/a_arch1";
    QTest::newRow("code") << code << M + "/Code";
    // The same part as in the row above, now behind an extra slash. "RX4-LIN7//Code" must still
    // name "RX4-LIN7/Code", because callers use both forms.
    QTest::newRow("code with slash") << M + "/" + QOrvandoCom::machineCodeFolder() << M + "/Code";
    QTest::newRow("code dis") << code + QOrvandoCom::machineCodeDisFolder() << M + "/Code/Dis";
    QTest::newRow("code cod") << code + QOrvandoCom::machineCodeCodFolder() << M + "/Code/Cod";
    QTest::newRow("close dis") << M + QOrvandoCom::machineCodeFolderSl() + QOrvandoCom::machineCodeDisFolderSl()
                               << M + "/Code/Dis";
    QTest::newRow("close cod") << M + QOrvandoCom::machineCodeFolderSl() + QOrvandoCom::machineCodeCodFolderSl()
                               << M + "/Code/Cod";
    QTest::newRow("hdd source") << M + "/" + QOrvandoCom::machineCodeFolder() + QOrvandoCom::machineCodeCodFolderSlSr()
                                       + "p.cod"
                                << M + "/Code/Cod/p.cod";
    // The D3P part continues from the Code folder here, while machineD3pCodDir on the right is
    // already a complete path. The two spellings have to meet at the same file.
    QTest::newRow("usb source") << M + QOrvandoCom::machineCodeFolderSl() + QOrvandoCom::machineD3pCodDirSlSr() + "p.cod"
                                << QOrvandoCom::machineD3pCodDir() + "/p.cod";
    QTest::newRow("shell text 1 / 14") << M + QOrvandoCom::machineCodeFolderSlSr() << M + "/Code";
    QTest::newRow("send text 15") << M + QOrvandoCom::machineCodeFolderSlSr() + QOrvandoCom::machineCodeCodFolderSr()
                                         + "p.cod"
                                  << M + "/Code/Cod/p.cod";
    QTest::newRow("text 4") << M + QOrvandoCom::machineCodeFolderSlSr() + QOrvandoCom::machineCodeDisFolderSr()
                            << M + "/Code/Dis";
    // This and the next two rows tie the relative D3P parts, glued after the Code folder, to the
    // helpers that return the complete path. Changing one side without the other breaks the row.
    QTest::newRow("text 6") << M + QOrvandoCom::machineCodeFolderSlSr() + QOrvandoCom::machineD3pDirSr()
                            << QOrvandoCom::machineD3pRootDir();
    QTest::newRow("text 7") << M + QOrvandoCom::machineCodeFolderSlSr() + QOrvandoCom::machineD3pChainDirSr()
                            << QOrvandoCom::machineD3pChainDir();
    QTest::newRow("text 8") << M + QOrvandoCom::machineCodeFolderSlSr() + QOrvandoCom::machineD3pDisDirSr()
                            << QOrvandoCom::machineD3pDisDir();
    QTest::newRow("device drawing source")
        << M + QOrvandoCom::machineCodeFolderSl() + QOrvandoCom::machineCodeDisFolderSlSr() + "t" + QOrvandoCom::devDisFilesExt()
        << M + "/Code/Dis/t" + QOrvandoCom::devDisFilesExt();
    // machineD3pDir is empty and machineD3pDisegniDevDir is complete, so the join still begins
    // with M. If the first returned a path again, the machine folder would appear twice in the
    // result.
    QTest::newRow("device drawing copy")
        << QOrvandoCom::machineD3pDir() + QOrvandoCom::machineD3pDisegniDevDir() + "/t" + QOrvandoCom::devDisFilesExt()
        << M + "/Code/D3P/Disegni/Dev/t" + QOrvandoCom::devDisFilesExt();
    QTest::newRow("shell text 19") << QOrvandoCom::machineD3pDir() + QOrvandoCom::machineD3pCarcolDevDis()
                                   << M + "/Code/D3P/Carcol/DevDis";
    QTest::newRow("shell folder") << M + QOrvandoCom::appExeFolder() + QOrvandoCom::appExeMshellFolder()
                                  << M + "/App/MuvoraShell";
    QTest::newRow("shell program") << M + QOrvandoCom::appExeFolder() + QOrvandoCom::appExeMshellFolder() + "/"
                                          + QOrvandoCom::muvoraShellProcess()
                                   << M + "/App/MuvoraShell/" + QOrvandoCom::muvoraShellProcess();
    // The file name is added with no separator, so machineResourceFolder has to end with a slash;
    // otherwise the result would be "Resourcesscs.png".
    QTest::newRow("resources") << M + QOrvandoCom::machineResourceFolder() + "scs.png" << M + "/Resources/scs.png";
    QTest::newRow("configurations") << M + QOrvandoCom::machineDataFolder() + QOrvandoCom::machineConfigFile()
                                    << M + "/Data/" + QOrvandoCom::machineConfigFile();
}

void TstQOrvandoCom::joinsGiveValidPaths()
{
    QFETCH(QString, joined);
    QFETCH(QString, folder);
    // A doubled separator is harmless; a missing one would change the name.
    QCOMPARE(QDir::cleanPath(joined), QDir::cleanPath(folder));
    // Takes the join as the callers make it, not the cleaned form, so the confinement check must
    // cope with doubled separators by itself.
    QVERIFY(QOrvandoCom::isInsideMachinePath(joined));
}

// These helpers must return paths usable as they are: absolute, and below the machine folder. A
// caller that puts M in front of one would get a wrong path.
void TstQOrvandoCom::d3pFoldersAreCompleteAndInside()
{
    const QStringList complete = {QOrvandoCom::machineD3pDisegniDir(), QOrvandoCom::machineD3pDisegniDevDir(),
                                  QOrvandoCom::machineD3pDisegniDbgDir(), QOrvandoCom::machineD3pDisDir(),
                                  QOrvandoCom::machineD3pCodDir(), QOrvandoCom::machineD3pChainDir(),
                                  QOrvandoCom::machineD3pCarcolDevDis(), QOrvandoCom::machineD3pRootDir()};
    for (const QString &f : complete) {
        QVERIFY2(QDir::isAbsolutePath(f), qPrintable(f));
        QVERIFY2(QOrvandoCom::isInsideMachinePath(f), qPrintable(f));
    }
    // Empty on purpose in this contract: callers still write machineD3pDir() + folder, and the
    // folder is already complete, so the prefix must add nothing.
    QVERIFY(QOrvandoCom::machineD3pDir().isEmpty());
}

void TstQOrvandoCom::d3pFoldersEmptyWithoutMachine()
{
    QOrvandoRegistry reg;
    // An empty string stands for no machine configured. The helpers read the setting at each call,
    // so the change shows at once without creating anything again.
    reg.setMachinePath(QString());
    // Never "/Code/D3P/..." at the root of the disk.
    QVERIFY(QOrvandoCom::machineD3pDisegniDir().isEmpty());
    QVERIFY(QOrvandoCom::machineD3pCodDir().isEmpty());
    // With no machine path nothing counts as inside. An empty prefix would match any absolute path
    // if it were compared as plain text.
    QVERIFY(!QOrvandoCom::isInsideMachinePath(QStringLiteral("/tmp/x")));
    // Later tests, pathConfinement first, build rows from M and expect the registry to agree with
    // it.
    reg.setMachinePath(M);
}

// The three flags are independent rules, and the rows are picked where they disagree. "a*.orv" has
// an invalid character yet is a safe path name, while ".." has no invalid character and is not
// safe.
void TstQOrvandoCom::nameRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("invalidChars");
    QTest::addColumn<bool>("illegalLanguage");
    QTest::addColumn<bool>("safePathName");
    QTest::newRow("plain") << "Calza 12.orv" << false << false << true;
    // Accented letters within Latin-1 are accepted; the Chinese and euro rows below lie outside it
    // and are flagged as illegal language.
    QTest::newRow("latin-1 accents") << "Perù è.orv" << false << false << true;
    // Slash, backslash and colon are refused as path names on any platform, since each can change
    // which folder or drive a name leads to.
    QTest::newRow("slash") << "a/b.orv" << true << false << false;
    QTest::newRow("backslash") << "a\\b.orv" << true << false << false;
    QTest::newRow("colon") << "C:b.orv" << true << false << false;
    QTest::newRow("star") << "a*.orv" << true << false << true;
    // The question mark is the one ASCII row that also counts as illegal language, so that rule is
    // not simply "outside Latin-1".
    QTest::newRow("question mark") << "a?.orv" << true << true << true;
    QTest::newRow("quote") << "a\".orv" << true << false << true;
    QTest::newRow("pipe") << "a|b.orv" << true << false << true;
    QTest::newRow("angle") << "a<b>.orv" << true << false << true;
    QTest::newRow("chinese") << QString::fromUtf8("袜子.orv") << false << true << true;
    QTest::newRow("euro sign") << QString::fromUtf8("€.orv") << false << true << true;
    QTest::newRow("dot dot") << ".." << false << false << false;
    QTest::newRow("dot") << "." << false << false << false;
    QTest::newRow("empty") << "" << false << false << false;
    QTest::newRow("blank") << "   " << false << false << false;
    QTest::newRow("control") << QString(QChar(0x07)) + "x" << true << false << false;
    // Two dots are refused only as the whole name; as the start of a longer name they are ordinary
    // characters.
    QTest::newRow("leading dots ok") << "..x" << false << false << true;
}

void TstQOrvandoCom::nameRules()
{
    QFETCH(QString, name);
    QFETCH(bool, invalidChars);
    QFETCH(bool, illegalLanguage);
    QFETCH(bool, safePathName);
    QCOMPARE(QOrvandoCom::projectNameContainsInvalidChars(name), invalidChars);
    QCOMPARE(QOrvandoCom::projectNameHasIllegalLanguage(name), illegalLanguage);
    QCOMPARE(QOrvandoCom::isSafePathName(name), safePathName);
    // safeChildPath must follow the same rule as isSafePathName and signal refusal by an empty
    // result. For "/f" and ".." it gives nothing, for "/f" and "..x" it gives a path.
    QCOMPARE(QOrvandoCom::safeChildPath(QStringLiteral("/f"), name).isEmpty(), !safePathName);
}

void TstQOrvandoCom::pathConfinement_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("inside");
    QTest::newRow("child") << M + "/Code" << true;
    QTest::newRow("deep") << M + "/Code/D3P/Cod/x" << true;
    // The machine folder does not count as being inside itself, with or without a trailing slash.
    // Callers cannot use the check to approve the folder as a whole.
    QTest::newRow("itself") << M << false;
    QTest::newRow("itself slash") << M + "/" << false;
    QTest::newRow("parent") << M + "/.." << false;
    // The two ".." steps undo "Code" and then the machine folder, leaving "x" beside it. The path
    // must be resolved before it is compared, because its text does begin with M.
    QTest::newRow("escape") << M + "/Code/../../x" << false;
    // The text starts with M but names another folder, "RX4-LIN7-other". A plain prefix test would
    // accept it; the match has to end at a separator.
    QTest::newRow("sibling prefix") << M + "-other/Code" << false;
    QTest::newRow("elsewhere") << QStringLiteral("/etc") << false;
    QTest::newRow("empty") << QString() << false;
}

void TstQOrvandoCom::pathConfinement()
{
    QFETCH(QString, path);
    QFETCH(bool, inside);
    QCOMPARE(QOrvandoCom::isInsideMachinePath(path), inside);
}

void TstQOrvandoCom::configGaugeDiamPath_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("cfg");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "/r" << "LIN7-8-4" << "/r/LIN7-8-4/28-GG/14-DIAM";
    QTest::newRow("root with slash") << "/r/" << "LIN7-8-4" << "/r/LIN7-8-4/28-GG/14-DIAM";
    // An unsafe configuration name drops its own level and keeps the rest: "/r" with "../x" gives
    // "/r/28-GG/14-DIAM", still below the root.
    QTest::newRow("unsafe cfg left out") << "/r" << "../x" << "/r/28-GG/14-DIAM";
}

void TstQOrvandoCom::configGaugeDiamPath()
{
    QFETCH(QString, root);
    QFETCH(QString, cfg);
    QFETCH(QString, path);
    // Compared without cleanPath, so a root of "/r/" must not leave a doubled slash in the result.
    QCOMPARE(QOrvandoCom::makeConfigGaugeDiamPath(root, cfg, 28, 14), path);
}

// The result is the sign of needed minus installed: 1 when the needed version is newer, -1 when it
// is older. The test compares for exactly these values.
void TstQOrvandoCom::compareVersions_data()
{
    QTest::addColumn<QString>("needed");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<int>("result");
    QTest::newRow("equal") << "1.2.3" << "1.2.3" << 0;
    QTest::newRow("newer revision") << "1.2.4" << "1.2.3" << 1;
    QTest::newRow("older minor") << "1.1.9" << "1.2.0" << -1;
    // Fields compare as numbers: 10 is greater than 9, although the text "1.10.0" sorts before
    // "1.9.0".
    QTest::newRow("numeric not text") << "1.10.0" << "1.9.0" << 1;
    QTest::newRow("short form") << "2" << "1.9.9" << 1;
    // Missing fields count as zero, so "1.2" equals "1.2.0", and an empty version behaves as
    // 0.0.0, below 1.0.0.
    QTest::newRow("missing fields") << "1.2" << "1.2.0" << 0;
    QTest::newRow("nothing needed") << "" << "1.0.0" << -1;
    QTest::newRow("garbage counts as zero") << "x.y.z" << "0.0.0" << 0;
}

void TstQOrvandoCom::compareVersions()
{
    QFETCH(QString, needed);
    QFETCH(QString, installed);
    QFETCH(int, result);
    QCOMPARE(QOrvandoCom::compareVersionMMR(needed, installed), result);
}

void TstQOrvandoCom::libraryVersions()
{
    for (const char *n : {"Orvando", "OrvExt", "OrvDoc", "OrvMac", "OrvAut", "OrvCod", "OrvCom", "OrvImg", "OrvLib", "Tools"}) {
        const quint32 v = QOrvandoCom::getOrvVersion(QString::fromLatin1(n));
        // Zero is the answer for an unknown name, as "Nope" shows below, so a listed library must
        // never report it.
        QVERIFY2(v != 0, n);
        QCOMPARE(QOrvandoCom::formatVersion(v), QOrvandoCom::productSoftwareMMR());
        QVERIFY(!QOrvandoCom::getOrvDate(QString::fromLatin1(n)).isEmpty());
    }
    QCOMPARE(QOrvandoCom::getOrvVersion(QStringLiteral("Nope")), 0u);
    // The packing is major in the top byte, minor in the next and revision in the low 16 bits. 517
    // does not fit in one byte, so a narrower mask on the revision would show up here.
    QCOMPARE(QOrvandoCom::formatVersion((3u << 24) | (4u << 16) | 517u), QStringLiteral("3.4.517"));
}

void TstQOrvandoCom::needleShift_data()
{
    QTest::addColumn<int>("needle");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("newNeedle");
    QTest::addColumn<int>("newLine");
    // 100 needles, 8 feeds.
    QTest::newRow("inside") << 10 << 20 << 5 << 15 << 20;
    QTest::newRow("wrap right") << 98 << 20 << 5 << 3 << 28;
    QTest::newRow("wrap left") << 2 << 20 << -5 << 97 << 12;
    QTest::newRow("two turns") << 0 << 0 << 250 << 50 << 16;
    // Division must round down, not toward zero: -150 is two turns back plus 50, so the line goes
    // from 40 to 24.
    QTest::newRow("back two turns") << 0 << 40 << -150 << 50 << 24;
}

void TstQOrvandoCom::needleShift()
{
    QFETCH(int, needle);
    QFETCH(int, line);
    QFETCH(int, offset);
    QFETCH(int, newNeedle);
    QFETCH(int, newLine);
    // needle and line are passed by reference and changed in place, so they serve as both input
    // and result.
    QOrvandoCom::normaNeedleLineOfs(needle, line, offset, 100, 8, 0);
    QCOMPARE(needle, newNeedle);
    QCOMPARE(line, newLine);
    // No machine, no move (and no division by zero).
    int n = 5, l = 5;
    QOrvandoCom::normaNeedleLineOfs(n, l, 3, 0, 8, 0);
    QOrvandoCom::normaNeedleLineOfs(n, l, 3, 100, 0, 0);
    QCOMPARE(n, 5);
    QCOMPARE(l, 5);
}

// With 360 needles one needle is one degree, which keeps the rows easy to read. A full turn gives
// 0 instead of 360, and -90 comes round to 270.
void TstQOrvandoCom::degrees_data()
{
    QTest::addColumn<int>("needle");
    QTest::addColumn<int>("degree");
    QTest::newRow("distance zero") << 0 << 0;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("quarter") << 90 << 90;
    QTest::newRow("half") << 180 << 180;
    QTest::newRow("full turn") << 360 << 0;
    QTest::newRow("negative distance") << -90 << 270;
}

void TstQOrvandoCom::degrees()
{
    QFETCH(int, needle);
    QFETCH(int, degree);
    QCOMPARE(QOrvandoCom::degreeFromNeedle(needle, 360, true), degree);
    // With no needles there is nothing to divide by, and the answer is 0 whatever the needle.
    QCOMPARE(QOrvandoCom::degreeFromNeedle(needle, 0, true), 0);
}

void TstQOrvandoCom::extensionsCallersRelyOn()
{
    QCOMPARE(QOrvandoCom::projectFilesExt(), QStringLiteral(".orv"));
    QCOMPARE(QOrvandoCom::concatenateFilesExt(), QStringLiteral(".ocn"));
    // A file dialog filter and the extension added to a name must agree, or saved files would not
    // be listed.
    QVERIFY(QOrvandoCom::projectFilesFilter().endsWith(QOrvandoCom::projectFilesExt()));
    QVERIFY(QOrvandoCom::moduleMglFilesFilter().endsWith(QOrvandoCom::moduleMglFilesExt()));
    // Lock and code files must not share the project extension, or they would be taken for
    // projects.
    QVERIFY(QOrvandoCom::lockFilesExt() != QOrvandoCom::projectFilesExt());
    QVERIFY(QOrvandoCom::codeFilesExt() != QOrvandoCom::projectFilesExt());
    QVERIFY(QOrvandoCom::namesInvalidChars().contains(QLatin1Char('/')));
    QVERIFY(QOrvandoCom::isSafePathName(QOrvandoCom::prefixProjectDoc() + "1" + QOrvandoCom::projectFilesExt()));
    // Read before initPalettePlaneDefault is called here, so callers get a full palette of 256
    // entries without calling it first. After that call, even plane 99 must give a full one.
    QCOMPARE(QOrvandoCom::palettePlaneDefault(3).size(), 256);
    QOrvandoCom::initPalettePlaneDefault();
    QCOMPARE(QOrvandoCom::palettePlaneDefault(99).size(), 256);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Must come before the test object is created and run, so that standard locations point to
    // Qt's test folders and not to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    TstQOrvandoCom t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_qorvandocom.moc"
