// The rules a project file follows: the Save As folder, the names refused
// and the messages they bring, unique names for new projects, SCS feed
// states, trimming the commands, and the archive folder after a rename.

#include "projectwindow/projectfilerules.h"

#include "qcommand.h"
#include "qcommandalim.h"
#include "qcommandmotmgl.h"
#include "qorvandocom.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace ProjectFileRules;

// addColumn and QFETCH carry the cells of a test table through QVariant, so the enum has to be
// known as a metatype before a column of that type is used. The macro has to stand at global
// scope, outside the namespace of the enum.
Q_DECLARE_METATYPE(ProjectFileRules::eNameCheck)

class TstProjectFileRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // Qt Test pairs a slot with its _data slot by name: the _data slot fills a table, then the
    // test runs once for each row and reads the cells with QFETCH. A column name and its type must
    // therefore match the QFETCH line exactly, or the test fails at run time and not at compile
    // time.
    void saveFolder_data();
    void saveFolder();
    void saveName_data();
    void saveName();
    void linkNames_data();
    void linkNames();
    void plainName_data();
    void plainName();
    void messagesOfAFailedName();
    void uniqueNames();
    void scsFeedStates_data();
    void scsFeedStates();
    void trimToElaboratedSize();
    void beyondElaboratedSizeIsWhatTheTrimDrops_data();
    void beyondElaboratedSizeIsWhatTheTrimDrops();
    void archiveFolder();
};

void TstProjectFileRules::initTestCase()
{
    // Test mode points the writable standard locations at separate test folders, so the tests do
    // not touch the settings and data of the user who runs them.
    QStandardPaths::setTestModeEnabled(true);
}

// Runs after each test function and each data row, a failed one included. The hook set in
// messagesOfAFailedName() captures a local list by reference, so leaving it in place would let a
// later message write into a list that no longer exists.
void TstProjectFileRules::cleanup()
{
    QOrvandoMessageBox::setTestHook(nullptr);
}

void TstProjectFileRules::saveFolder_data()
{
    QTest::addColumn<QString>("projects");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain root") << "/m/Projects" << "/m/Projects/LIN7-8-4/28-GG/13-DIAM";
    // A root that already ends in the three folders comes back unchanged; they are not appended a
    // second time.
    QTest::newRow("already complete") << "/m/Projects/LIN7-8-4/28-GG/13-DIAM" << "/m/Projects/LIN7-8-4/28-GG/13-DIAM";
    // Only the configuration folder is kept here: the gauge folder 32-GG gives way to the
    // requested 28-GG instead of becoming its parent.
    QTest::newRow("configuration only") << "/m/Projects/LIN7-8-4/32-GG" << "/m/Projects/LIN7-8-4/28-GG/13-DIAM";
    QTest::newRow("backslashes") << "C:\\m\\Projects" << "C:/m/Projects/LIN7-8-4/28-GG/13-DIAM";
    // The comparison is case sensitive: lin7-8-4 counts as an ordinary folder, so the whole chain
    // is added below it.
    QTest::newRow("other case is another folder") << "/m/projects/lin7-8-4" << "/m/projects/lin7-8-4/LIN7-8-4/28-GG/13-DIAM";
}

void TstProjectFileRules::saveFolder()
{
    QFETCH(QString, projects);
    QFETCH(QString, expected);
    // The namespace has to be written out, because inside the class the test slot of the same name
    // hides the function under test.
    QCOMPARE(ProjectFileRules::saveFolder(projects, configPart(QStringLiteral("LIN7-8-4")), gaugePart(28),
                                          diameterPart(13)),
             expected);
}

void TstProjectFileRules::saveName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("allowSame");
    QTest::addColumn<eNameCheck>("expected");
    QTest::addColumn<QString>("invalid");

    // Must stay equal to the project path that saveName() passes, or the two rows on the project's
    // own file would test nothing.
    const QString own = QStringLiteral("/p/Own.orv");
    QTest::newRow("good") << "/p/Sock01.orv" << false << eNameOk << "";
    QTest::newRow("configuration folder name") << "/p/LIN7-8-4" << true << eNameProtected << "";
    QTest::newRow("gauge folder name") << "/p/12-GG" << true << eNameProtected << "";
    // The gauge folder pattern does not stretch to three digits: 12-GG is protected, while 123-GG
    // gets past that rule and fails only for its missing extension.
    QTest::newRow("six characters ending -GG") << "/p/123-GG" << true << eNameNoExtension << "";
    QTest::newRow("DEMO in the path") << "/p/DEMO/a.orv" << true << eNameProtected << "";
    QTest::newRow("demo in lower case") << "/p/demo/a.orv" << true << eNameOk << "";
    QTest::newRow("no extension") << "/p/Sock01" << true << eNameNoExtension << "";
    QTest::newRow("extension in capitals") << "/p/Sock01.ORV" << true << eNameNoExtension << "";
    // With the row below this fixes the limit from both sides: 61 letters before .orv are refused
    // and 60 are accepted, so the extension is not counted.
    QTest::newRow("too long") << QStringLiteral("/p/%1.orv").arg(QString(61, QLatin1Char('a'))) << true
                              << eNameTooLong << "";
    QTest::newRow("longest allowed") << QStringLiteral("/p/%1.orv").arg(QString(60, QLatin1Char('a'))) << true
                                     << eNameOk << "";
    // The check does not stop at the first bad character: both are collected in invalidChars,
    // which showNameCheck() later uses for its messages. The other results leave that string
    // empty.
    QTest::newRow("two invalid characters") << "/p/a*b?.orv" << true << eNameInvalidChars << "*?";
    QTest::newRow("quote and pipe") << "/p/a\"b|.orv" << true << eNameInvalidChars << "\"|";
    QTest::newRow("control character") << QStringLiteral("/p/a\tb.orv") << true << eNameControlChars << "";
    // Latin-1, but no name: the archive's rule for a new name.
    QTest::newRow("a C1 control") << QStringLiteral("/p/a\u0085b.orv") << true << eNameControlChars << "";
    QTest::newRow("a C1 control first") << QStringLiteral("/p/\u009fab.orv") << true << eNameControlChars << "";
    // U+202E also lies outside Latin-1, yet the expected result is the control character one, so
    // that rule takes precedence. The euro sign in the next row is no control character and falls
    // through to the language rule.
    QTest::newRow("a right-to-left override") << QStringLiteral("/p/fattura\u202Evro.orv") << true
                                              << eNameControlChars << "";
    QTest::newRow("outside Latin-1") << QStringLiteral("/p/maglia\u20ac.orv") << true << eNameIllegalLanguage << "";
    QTest::newRow("accented Latin-1") << QStringLiteral("/p/citt\u00e0.orv") << true << eNameOk << "";
    QTest::newRow("own file refused") << own << false << eNameSameAsProject << "";
    QTest::newRow("own file allowed") << own << true << eNameOk << "";
}

void TstProjectFileRules::saveName()
{
    QFETCH(QString, path);
    QFETCH(bool, allowSame);
    QFETCH(eNameCheck, expected);
    QFETCH(QString, invalid);
    const NameCheck check = checkSaveName(path, allowSame, QStringLiteral("/p/Own.orv"));
    QCOMPARE(check.result, expected);
    QCOMPARE(check.invalidChars, invalid);
}

// The cells are keywords that linkNames() turns into real files and links. A new keyword needs a
// branch there: an unknown value of "at" ends up in the last branch and makes a link to the
// unrelated text file.
void TstProjectFileRules::linkNames_data()
{
    QTest::addColumn<QString>("at");       // what lies at the name
    QTest::addColumn<QString>("opened");   // what the project was opened through
    QTest::addColumn<eNameCheck>("expected");
    // Another name than the project's.
    QTest::newRow("a link to another file") << "link" << "" << eNameLink;
    QTest::newRow("a dangling link") << "dangling" << "" << eNameLink;
    // The project's own name.
    QTest::newRow("the project's own name made a link since it was opened")
        << "link" << "plain" << eNameLink;
    QTest::newRow("the link the project was opened through") << "link" << "link" << eNameOk;
    QTest::newRow("the link the project was opened through, since led to another file")
        << "link" << "link, led elsewhere" << eNameLink;
    // Both links lead to the same project file, but the recorded one has another name, so sharing
    // the target is not enough.
    QTest::newRow("another link to the file the project was opened through") << "link" << "another link" << eNameLink;
    QTest::newRow("a plain file") << "file" << "" << eNameOk;
}

// A name that is a link is refused, judged by what the project was opened
// through, not by its name: only the link it was opened through, while it
// leads to the same file, is taken.
void TstProjectFileRules::linkNames()
{
    QFETCH(QString, at);
    QFETCH(QString, opened);
    QFETCH(eNameCheck, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The three paths have fixed roles: Own.orv is the name being checked, Vero.orv the file a
    // valid link leads to, and lettera.txt an unrelated file a link may have been led to instead.
    const QString path = dir.filePath(QStringLiteral("Own.orv"));
    const QString project = dir.filePath(QStringLiteral("Vero.orv"));
    const QString letter = dir.filePath(QStringLiteral("lettera.txt"));
    for (const QString &file : {project, letter}) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // Stays empty for the rows with no "opened" value, which stand for a project that was not
    // opened through a link.
    QOrvandoFileWriter::OpenedLink through;
    if (opened == QLatin1String("plain")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        through = QOrvandoFileWriter::OpenedLink::of(path);
        QVERIFY(through.isEmpty());
        // The name has to be free again, since QFile::link does not replace an existing file and
        // the second half of the test puts its own link there.
        QVERIFY(QFile::remove(path));
    } else if (opened == QLatin1String("another link")) {
        const QString other = dir.filePath(QStringLiteral("Altro.orv"));
        QVERIFY(QFile::link(project, other));
        through = QOrvandoFileWriter::OpenedLink::of(other);
    } else if (opened.startsWith(QLatin1String("link"))) {
        // The first half plays the moment of opening: make the link, record it, remove it. The
        // second half then makes a new link at the same name, so the accepted row shows that a
        // recreated link with the same target still matches the record.
        QVERIFY(QFile::link(project, path));
        through = QOrvandoFileWriter::OpenedLink::of(path);
        QVERIFY(!through.isEmpty());
        QVERIFY(QFile::remove(path));
    }
    if (at == QLatin1String("file")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (at == QLatin1String("dangling")) {
        // nessuno.orv is not created anywhere, which is what makes this link dangle.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nessuno.orv")), path));
    } else {
        // The comparison is exact on purpose: "link, led elsewhere" passes the startsWith test
        // above and records a link to the project, but fails here, so the new link leads to the
        // text file.
        const bool toProject = opened == QLatin1String("link") || opened == QLatin1String("another link");
        QVERIFY(QFile::link(toProject ? project : letter, path));
    }
    // With an "opened" value the checked name is the project's own. The call below allows the same
    // name, so a refusal can come only from the link rule and not from eNameSameAsProject.
    const QString projectPath = opened.isEmpty() ? dir.filePath(QStringLiteral("Progetto.orv")) : path;
    const NameCheck check = checkSaveName(path, true, projectPath, through);
    QCOMPARE(check.result, expected);
    // The check hands back the path only together with eNameLink; for an accepted name it stays
    // empty.
    QCOMPARE(check.path, expected == eNameLink ? path : QString());
}

// checkPlainProjectName() takes a bare file name, so anything that could lead to another folder
// counts as an invalid character: both kinds of slash, the colon and a lone "..". That last one
// has no .orv extension either, which shows that this rule comes before the extension rule.
void TstProjectFileRules::plainName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<eNameCheck>("expected");
    QTest::newRow("good") << "Sock01.orv" << eNameOk;
    QTest::newRow("parent folder") << "../Sock01.orv" << eNameInvalidChars;
    QTest::newRow("separator") << "sub/Sock01.orv" << eNameInvalidChars;
    QTest::newRow("backslash") << "sub\\Sock01.orv" << eNameInvalidChars;
    QTest::newRow("dot dot") << ".." << eNameInvalidChars;
    QTest::newRow("leading blank") << " Sock01.orv" << eNameInvalidChars;
    QTest::newRow("colon") << "c:Sock01.orv" << eNameInvalidChars;
    QTest::newRow("no extension") << "Sock01" << eNameNoExtension;
    QTest::newRow("outside Latin-1") << QStringLiteral("\u4e2d.orv") << eNameIllegalLanguage;
    QTest::newRow("a C1 control") << QStringLiteral("Sock\u008501.orv") << eNameControlChars;
}

void TstProjectFileRules::plainName()
{
    QFETCH(QString, name);
    QFETCH(eNameCheck, expected);
    QCOMPARE(checkPlainProjectName(name).result, expected);
}

void TstProjectFileRules::messagesOfAFailedName()
{
    QList<QOrvandoAdvisorRequest> seen;
    // The hook records each request and answers Ok, so the test can count and inspect messages
    // without a user. It keeps appending to the same list, which is why the list is cleared before
    // each new case.
    QOrvandoMessageBox::setTestHook([&](const QOrvandoAdvisorRequest &r) {
        seen << r;
        return int(QMessageBox::Ok);
    });
    // One advisor per invalid character, each with the whole list.
    showNameCheck(checkSaveName(QStringLiteral("/p/a*b?<.orv"), true, QString()));
    QCOMPARE(seen.size(), 3);
    for (const QOrvandoAdvisorRequest &r : seen) {
        QCOMPARE(r.advisor, QStringLiteral("execIllegalNameAdvisor"));
        QCOMPARE(r.caseNo, 3);
        QCOMPARE(r.texts.value(0), QOrvandoCom::namesInvalidChars());
    }
    seen.clear();
    showNameCheck(checkSaveName(QStringLiteral("/p/12-GG"), true, QString()));
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().message, protectedFolderText());
    seen.clear();
    showNameCheck(checkSaveName(QStringLiteral("/p/x"), true, QString()));
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().caseNo, 5);
    seen.clear();
    showNameCheck(checkSaveName(QStringLiteral("/p/%1.orv").arg(QString(70, QLatin1Char('x'))), true, QString()));
    // The name has 70 letters, over the limit, and the request carries the limit itself as its
    // number, not the length of the name.
    QCOMPARE(seen.first().caseNo, 1);
    QCOMPARE(seen.first().number, QOrvandoCom::m_nProjNameMaxLength);
    seen.clear();
    showNameCheck(checkSaveName(QStringLiteral("/p/Own.orv"), false, QStringLiteral("/p/Own.orv")));
    QVERIFY(seen.isEmpty()); // asked again without a message
}

void TstProjectFileRules::uniqueNames()
{
    // The counter goes in and out by reference and holds the next number to try. The first name is
    // free here, so it is returned as it is and the counter stays at 2.
    int counter = 2;
    QCOMPARE(uniqueProjectName(QStringLiteral("Progetto1.orv"), counter, [](const QString &) { return false; }),
             QStringLiteral("Progetto1.orv"));
    QCOMPARE(counter, 2);

    // Progetto1 is taken, so the counter's 2 is tried and is taken too, then 3 is free. The
    // counter is left at 4, one past the number used, so the next project does not try 3 again.
    const QSet<QString> taken{QStringLiteral("Progetto1.orv"), QStringLiteral("Progetto2.orv")};
    counter = 2;
    QCOMPARE(uniqueProjectName(QStringLiteral("Progetto1.orv"), counter,
                               [&](const QString &n) { return taken.contains(n); }),
             QStringLiteral("Progetto3.orv"));
    QCOMPARE(counter, 4);
}

// The result has one entry per feed, with feed n at index n - 1: 1 for a feed that is newly on, 2
// for one that went off, 0 for no change. If nothing changed at all the result is an empty vector,
// not eight zeros.
void TstProjectFileRules::scsFeedStates_data()
{
    QTest::addColumn<QVector<int>>("before");
    QTest::addColumn<QVector<int>>("now");
    QTest::addColumn<QVector<int>>("expected");
    QTest::newRow("equal") << QVector<int>{1, 3} << QVector<int>{1, 3} << QVector<int>();
    // Feed 1 is in both lists and gives 0, feed 3 is only in the new one and gives 1 at index 2,
    // and feed 5 is only in the old one and gives 2 at index 4.
    QTest::newRow("3 on, 5 off") << QVector<int>{1, 5} << QVector<int>{1, 3}
                                 << QVector<int>{0, 0, 1, 0, 2, 0, 0, 0};
    QTest::newRow("all new") << QVector<int>() << QVector<int>{2} << QVector<int>{0, 1, 0, 0, 0, 0, 0, 0};
}

void TstProjectFileRules::scsFeedStates()
{
    QFETCH(QVector<int>, before);
    QFETCH(QVector<int>, now);
    QFETCH(QVector<int>, expected);
    // The 8 is the number of feeds and sets the length of a result that is not empty. The name is
    // qualified because the slot hides the function.
    QCOMPARE(ProjectFileRules::scsFeedStates(before, now, 8), expected);
}

void TstProjectFileRules::trimToElaboratedSize()
{
    QMachineInfo info;
    info.m_strMachineName = QStringLiteral("RX4-LIN7");
    info.m_strNameCfg = QStringLiteral("LIN7-8-4");
    info.m_nNeedles = 24;
    info.m_nFeeds = 8;
    QProjectDoc doc;
    QVERIFY(doc.initProject(info, 16, QStringLiteral("t.orv")));
    // The sizes are read from the initialised document instead of being written as numbers, so
    // every position below is relative to the real end. Both must be above zero, or "lines - 1"
    // and "steps - 1" would be no valid positions.
    const int lines = doc.projectElaLines();
    const int steps = doc.projectElaSteps();
    QVERIFY(lines > 0 && steps > 0);

    // Lines and steps count from 0, so lines - 1 is the last one kept and lines the first one
    // dropped. The positions further out show that the trim does not stop just after the edge.
    auto fill = [&](QCommand &c) {
        for (int line : {lines - 1, lines, lines + 5})
            c.insertCommandPoint(1, 3, line, new QCommandDevice());
        for (int step : {steps - 1, steps})
            c.insertCommandStep(1, step, new QCommandDevice());
        for (int step : {steps - 1, steps + 2})
            c.insertCommandStrip(1, step, new QCommandAlim());
    };
    fill(*doc.refCommands());
    fill(doc.refFreeMode()->freeCommands);
    QProjectFreeMode *free = doc.refFreeMode();
    // The first range lies inside the elaborated size, the second runs past the last step.
    free->setStepRangeAssociation(0, 1, 1, qRgb(255, 0, 0));
    free->setStepRangeAssociation(2, steps + 1, 2, qRgb(0, 255, 0));

    trimCommandsToElaboratedSize(doc);

    for (QCommand *c : {doc.refCommands(), &free->freeCommands}) {
        // Insertion takes the needle before the line, but the list gives the line first: needle 3
        // on the last line reads {lines - 1, 3}.
        QCOMPARE(c->listCommandPoint(1), (QList<QCommand::LineNeedle>{{lines - 1, 3}}));
        QCOMPARE(c->listCommandStep(1), QList<int>{steps - 1});
        QCOMPARE(c->listCommandStrip(1), QList<int>{steps - 1});
    }
    // What remains is the two steps and the single range of the first association. The range that
    // crosses the end is dropped whole, not shortened to the last step.
    QCOMPARE(free->listStepsAssociation().size(), 2);
    QCOMPARE(free->listStepsAssociationRanges().size(), 1);
}

// The save leaves the trim (and the copy of the commands it needs to put
// them back) to projects that have something to drop: the check must see
// every kind of command, in the project and in the free-mode data, and the
// step associations.
void TstProjectFileRules::beyondElaboratedSizeIsWhatTheTrimDrops_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("beyond"); // 0 on the last line or step, 1 just beyond
    // Two places, five kinds and two positions give 20 rows, each named after its combination so
    // that a failure points to the command kind that was missed.
    for (const char *where : {"project", "free"})
        for (const char *what : {"point", "feeder", "step", "strip", "all"})
            for (int beyond : {0, 1})
                QTest::addRow("%s %s %s", where, what, beyond ? "beyond" : "on the last")
                    << QString::fromLatin1(where) << QString::fromLatin1(what) << beyond;
    // An empty "what" keeps the command inserts in the test from firing, so only the association
    // can make a difference in these two rows.
    QTest::newRow("association on the last step") << QStringLiteral("association") << QString() << 0;
    QTest::newRow("association beyond") << QStringLiteral("association") << QString() << 1;
    QTest::newRow("nothing") << QString() << QString() << 0;
}

void TstProjectFileRules::beyondElaboratedSizeIsWhatTheTrimDrops()
{
    QFETCH(QString, where);
    QFETCH(QString, what);
    QFETCH(int, beyond);
    QMachineInfo info;
    info.m_strMachineName = QStringLiteral("RX4-LIN7");
    info.m_strNameCfg = QStringLiteral("LIN7-8-4");
    info.m_nNeedles = 24;
    info.m_nFeeds = 8;
    QProjectDoc doc;
    QVERIFY(doc.initProject(info, 16, QStringLiteral("t.orv")));
    const int lines = doc.projectElaLines();
    const int steps = doc.projectElaSteps();
    // Commands well inside on every family, in both sets.
    for (QCommand *c : {doc.refCommands(), &doc.refFreeMode()->freeCommands}) {
        // These commands lie within the size and must survive each row. They keep the sets from
        // being empty, so a check that reports the mere presence of commands would fail on the
        // rows with nothing beyond.
        c->insertCommandPoint(1, 3, 0, new QCommandDevice());
        c->insertCommandPoint(2, 5, lines - 1, new QCommandDevice());
        c->insertCommandStep(1, 0, new QCommandDevice());
        c->insertCommandStrip(1, steps - 1, new QCommandAlim());
        c->insertCommandStrip(0, new QCommandMotMgl());
    }
    doc.refFreeMode()->setStepRangeAssociation(0, 1, 1, qRgb(255, 0, 0));
    // The association and "nothing" rows also get the project's set here, but the conditions on
    // the inserts below leave it untouched.
    QCommand *c = where == QLatin1String("free") ? &doc.refFreeMode()->freeCommands : doc.refCommands();
    const bool all = what == QLatin1String("all");
    if (where == QLatin1String("association"))
        doc.refFreeMode()->setStepRangeAssociation(2, steps - 1 + beyond, 2, qRgb(0, 255, 0));
    // In free mode, edits of the user's.
    const int flag = where == QLatin1String("free") ? 2 : 0;
    // Generic so that it accepts both command classes and returns the same pointer type, which
    // lets it wrap the new object inside the insert call. Only the free-mode rows get the marks
    // that lead to a carry note when the command is dropped.
    auto edit = [flag](auto *command) {
        command->userFlag = flag;
        command->change = flag ? 1 : 0;
        return command;
    };
    // With beyond 0 the command sits on line lines - 1 and must stay; with 1 it sits on line
    // lines, the first outside, and must go. The steps below follow the same pattern.
    if (!where.isEmpty() && (what == QLatin1String("point") || all))
        c->insertCommandPoint(1, 7, lines - 1 + beyond, edit(new QCommandDevice()));
    if (!where.isEmpty() && (what == QLatin1String("feeder") || all))
        c->insertCommandFeeder(1, 9, lines - 1 + beyond, edit(new QCommandDevice()));
    if (!where.isEmpty() && (what == QLatin1String("step") || all))
        c->insertCommandStep(3, steps - 1 + beyond, edit(new QCommandDevice()));
    if (!where.isEmpty() && (what == QLatin1String("strip") || all))
        c->insertCommandStrip(2, steps - 1 + beyond, edit(new QCommandAlim()));

    // The trim works on a copy while doc keeps the full state, so the two can be compared to see
    // what was really dropped.
    QProjectDoc trimmed(doc);
    trimCommandsToElaboratedSize(trimmed);
    const bool dropped = !(*trimmed.refCommands() == *doc.refCommands())
                         || !(trimmed.refFreeMode()->freeCommands == doc.refFreeMode()->freeCommands)
                         || trimmed.refFreeMode()->listStepsAssociation() != doc.refFreeMode()->listStepsAssociation();
    // The real loss is tied to the row first, then the quick check is held to that loss. Without
    // this line, a trim that drops nothing and a check that finds nothing would agree with each
    // other and pass.
    QCOMPARE(dropped, beyond == 1);
    QCOMPARE(hasCommandsBeyondElaboratedSize(doc), dropped);
    // After a trim the check must find nothing more, so a second save has nothing left to drop.
    QVERIFY(!hasCommandsBeyondElaboratedSize(trimmed));
    // A free-mode edit the trim drops is named for the free-command report.
    QList<QVector<int>> noted, expected;
    // Each note is flattened to a plain vector so that QCOMPARE can compare whole lists. The order
    // of the notes counts too.
    for (const QProjectFreeMode::CarryNote &n : trimmed.refFreeMode()->carryNotes)
        noted << QVector<int>{n.family, n.type, n.needle, n.line, n.change, n.reason};
    const int past = QProjectFreeMode::CarryNote::PastTheDrawing;
    // Notes are expected only for marked commands that were dropped; project commands and
    // associations go without one. For "free all beyond" there are four, in the order point,
    // feeder, step, strip. Steps and strips have no needle, so their notes carry -1 there and the
    // step in the place of the line.
    if (flag && beyond) {
        if (what == QLatin1String("point") || all)
            expected << QVector<int>{1, 1, 7, lines, 1, past};
        if (what == QLatin1String("feeder") || all)
            expected << QVector<int>{6, 1, 9, lines, 1, past};
        if (what == QLatin1String("step") || all)
            expected << QVector<int>{3, 3, -1, steps, 1, past};
        if (what == QLatin1String("strip") || all)
            expected << QVector<int>{2, 2, -1, steps, 1, past};
    }
    QCOMPARE(noted, expected);
}

void TstProjectFileRules::archiveFolder()
{
    // The number is read after the last _arch and must run to the end of the name:
    // x_arch1.orv_arch7 gives 7. No marker, no digits after it, or a letter after the digits gives
    // -1.
    QCOMPARE(archiveNumber(QStringLiteral("/a/Sock.orv_arch12")), 12);
    QCOMPARE(archiveNumber(QStringLiteral("/a/x_arch1.orv_arch7")), 7);
    QCOMPARE(archiveNumber(QStringLiteral("/a/none")), -1);
    QCOMPARE(archiveNumber(QStringLiteral("/a/x_arch")), -1);
    QCOMPARE(archiveNumber(QStringLiteral("/a/x_arch3b")), -1);

    const QSet<QString> existing{QStringLiteral("/r/New.orv_arch1")};
    // Stands in for the disk, so the search for a free folder runs without creating one.
    auto exists = [&](const QString &f) { return existing.contains(f); };
    // Number 1 is wanted but New.orv_arch1 exists, so the search moves on to 2. The next case has
    // another name and keeps the 1.
    QCOMPARE(archiveFolderFor(QStringLiteral("/r"), QStringLiteral("New.orv"), 1, exists),
             QStringLiteral("/r/New.orv_arch2"));
    QCOMPARE(archiveFolderFor(QStringLiteral("/r"), QStringLiteral("Other.orv"), 1, exists),
             QStringLiteral("/r/Other.orv_arch1"));
    // A name that leads out of the root, or an empty root, yields an empty string, which a caller
    // has to test before using it as a folder.
    QVERIFY(archiveFolderFor(QStringLiteral("/r"), QStringLiteral("../x"), 1, exists).isEmpty());
    QVERIFY(archiveFolderFor(QString(), QStringLiteral("x.orv"), 1, exists).isEmpty());
}

// Supplies main() and runs the slots of the class. The moc file has to be included after it
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstProjectFileRules)
#include "tst_projectfilerules.moc"
