// The layout the README draws, checked against the sources: a folder includes
// only the folders below it, its library links only their libraries (so the
// libraries link without a cycle), its code names no class of a folder above
// it (not even in a forward declaration, which no include check sees), and
// every source file of a library folder is in its CMakeLists.txt list.

#include "sourcetext.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using sourcetext::codeOnly;
using sourcetext::readText;
using sourcetext::sourcesUnder;

namespace {

struct Layout {
    QStringList order;  // top first; the dashed line below the program folders is left out
};

// The fenced block that follows the first line containing `marker`.
QStringList blockAfter(const QString &text, const QString &marker)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    int i = 0;
    while (i < lines.size() && !lines.at(i).contains(marker))
        ++i;
    while (i < lines.size() && !lines.at(i).trimmed().startsWith(QLatin1String("```")))
        ++i;
    QStringList block;
    for (++i; i < lines.size() && !lines.at(i).trimmed().startsWith(QLatin1String("```")); ++i)
        if (!lines.at(i).trimmed().isEmpty())
            block << lines.at(i).trimmed();
    return block;
}

Layout readLayout(const QString &readme)
{
    const QString text = readText(readme);
    Layout layout;
    const QRegularExpression space(QStringLiteral("\\s+"));
    for (const QString &line : blockAfter(text, QStringLiteral("<!-- include order")))
        if (!line.startsWith(QLatin1String("---")))
            layout.order << line.section(space, 0, 0);
    return layout;
}

// Every include of a folder of the order that resolves to a folder above it:
// "file: include".
QStringList upwardIncludes(const QString &root, const Layout &layout, const QString &folder)
{
    // Which folders of the order hold a header of that name.
    QHash<QString, QStringList> holders;
    for (const QString &f : layout.order)
        for (const QString &file : sourcesUnder(root + QLatin1Char('/') + f))
            if (file.endsWith(QLatin1String(".h")))
                holders[QFileInfo(file).fileName()] << f;

    const int rank = layout.order.indexOf(folder);
    const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[<\"]([^>\"]+)[>\"]"),
                                     QRegularExpression::MultilineOption);
    QStringList found;
    const QString base = root + QLatin1Char('/') + folder;
    for (const QString &file : sourcesUnder(base)) {
        const QString text = readText(file);
        const QDir own = QFileInfo(file).dir();
        auto it = include.globalMatch(text);
        while (it.hasNext()) {
            const QString path = it.next().captured(1);
            const QString name = QFileInfo(path).fileName();
            QString target;
            const int slash = path.indexOf(QLatin1Char('/'));
            if (slash > 0 && layout.order.contains(path.left(slash))) {
                target = path.left(slash);
            } else if (own.exists(path)) {
                // Found from the including file's own folder.
                const QString real = QDir(root).relativeFilePath(QFileInfo(own.filePath(path)).canonicalFilePath());
                target = real.section(QLatin1Char('/'), 0, 0);
                if (!layout.order.contains(target))
                    continue;
            } else {
                // The lowest folder that holds the name: a bare name is found
                // through an include path, and a lower one is always allowed.
                for (const QString &f : holders.value(name))
                    if (target.isEmpty() || layout.order.indexOf(f) > layout.order.indexOf(target))
                        target = f;
            }
            if (target.isEmpty() || layout.order.indexOf(target) >= rank)
                continue;
            found << QDir(root).relativeFilePath(file) + QStringLiteral(": ") + path;
        }
    }
    return found;
}

// Every program library (orvando_<folder>) that a folder's library links
// and that is not below it: "folder: library".
QStringList upwardLinks(const QString &root, const Layout &layout, const QString &folder)
{
    const QString lists = readText(root + QLatin1Char('/') + folder + QStringLiteral("/CMakeLists.txt"));
    const int rank = layout.order.indexOf(folder);
    const QRegularExpression call(QStringLiteral("target_link_libraries\\s*\\(([^)]*)\\)"));
    const QRegularExpression library(QStringLiteral("\\borvando_(\\w+)"));
    QStringList found;
    auto calls = call.globalMatch(lists);
    while (calls.hasNext()) {
        QString args = calls.next().captured(1);
        // Comments inside the call name libraries too.
        args.remove(QRegularExpression(QStringLiteral("#[^\\n]*")));
        const QString self = args.simplified().section(QLatin1Char(' '), 0, 0);
        auto libs = library.globalMatch(args);
        while (libs.hasNext()) {
            const QRegularExpressionMatch m = libs.next();
            if (m.captured(0) == self)
                continue;
            const int other = layout.order.indexOf(m.captured(1));
            if (other >= 0 && other > rank)
                continue;
            found << folder + QStringLiteral(": ") + m.captured(0);
        }
    }
    return found;
}

// Top-level folders that build one of the program's libraries.
QStringList programFolders(const QString &root)
{
    QStringList folders;
    for (const QString &d : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (readText(root + QLatin1Char('/') + d + QStringLiteral("/CMakeLists.txt"))
                .contains(QStringLiteral("add_library(orvando_") + d))
            folders << d;
    return folders;
}

// The classes and structs defined at the top level of the headers of each
// folder of the order: name -> the folders' ranks.
QHash<QString, QSet<int>> definedClasses(const QString &root, const Layout &layout)
{
    const QRegularExpression definition(
        QStringLiteral("^(?:class|struct)\\s+(?:\\w+_EXPORT\\s+)?([A-Za-z_]\\w*)\\s*(?:final\\s*)?[:{]"),
        QRegularExpression::MultilineOption);
    QHash<QString, QSet<int>> classes;
    for (int rank = 0; rank < layout.order.size(); ++rank)
        for (const QString &file : sourcesUnder(root + QLatin1Char('/') + layout.order.at(rank)))
            if (file.endsWith(QLatin1String(".h"))) {
                auto it = definition.globalMatch(codeOnly(readText(file)));
                while (it.hasNext())
                    classes[it.next().captured(1)].insert(rank);
            }
    return classes;
}

// Every class a folder's code names (forward declarations included) that is
// defined only in folders above it, but for the names allowed per file:
// "file: class".
QStringList upwardNames(const QString &root, const Layout &layout, const QString &folder,
                        const QHash<QString, QStringList> &allowed)
{
    const QHash<QString, QSet<int>> classes = definedClasses(root, layout);
    const int rank = layout.order.indexOf(folder);
    const QRegularExpression word(QStringLiteral("\\b[A-Za-z_]\\w*\\b"));
    QStringList found;
    for (const QString &file : sourcesUnder(root + QLatin1Char('/') + folder)) {
        const QString relative = QDir(root).relativeFilePath(file);
        QSet<QString> names;
        auto it = word.globalMatch(codeOnly(readText(file)));
        while (it.hasNext())
            names.insert(it.next().captured(0));
        QStringList here;
        for (const QString &name : std::as_const(names)) {
            const auto ranks = classes.constFind(name);
            if (ranks == classes.constEnd() || allowed.value(relative).contains(name))
                continue;
            if (std::all_of(ranks->cbegin(), ranks->cend(), [rank](int r) { return r < rank; }))
                here << relative + QStringLiteral(": ") + name;
        }
        here.sort();
        found << here;
    }
    return found;
}

// The one name of a folder above that the code below may use: the
// project-window interface's projectView returns the drawing view, as the
// program's design requires.
const QHash<QString, QStringList> kAllowedUpwardNames = {
    {QStringLiteral("core/qchildwindow.h"), {QStringLiteral("QProjectView")}},
};

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TstLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readmeOrdersEveryFolder();
    void checkerFindsUpwardIncludes();
    void includesGoDown_data();
    void includesGoDown();
    void checkerFindsUpwardNames();
    void namesGoDown_data();
    void namesGoDown();
    void checkerFindsUpwardLinks();
    void librariesLinkDown_data();
    void librariesLinkDown();
    void everySourceIsListed_data();
    void everySourceIsListed();

private:
    QString m_root = QStringLiteral(ORVANDO_SOURCE_DIR);
    Layout m_layout;
};

void TstLayout::initTestCase()
{
    m_layout = readLayout(m_root + QStringLiteral("/README.md"));
    QVERIFY2(m_layout.order.size() >= 3, "the README's include order block is missing");
}

void TstLayout::readmeOrdersEveryFolder()
{
    for (const QString &folder : programFolders(m_root))
        QVERIFY2(m_layout.order.contains(folder), qPrintable(folder + QStringLiteral(" is not in the README's order")));
    for (const QString &folder : {QStringLiteral("imagelib"), QStringLiteral("maker")})
        QVERIFY2(m_layout.order.contains(folder), qPrintable(folder));
}

void TstLayout::checkerFindsUpwardIncludes()
{
    // A tree of two folders and a library: the lower folder includes two
    // headers of the top one (with their folder and bare) and its own header.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    writeFile(root + QStringLiteral("/README.md"),
              "<!-- include order -->\n```\ntop   the top\nlow   below it\n---\nlib   a library\n```\n");
    writeFile(root + QStringLiteral("/top/hub.h"), "#pragma once\n");
    writeFile(root + QStringLiteral("/top/other.h"), "#pragma once\n");
    writeFile(root + QStringLiteral("/top/top.cpp"), "#include \"low/low.h\"\n#include \"hub.h\"\n");
    writeFile(root + QStringLiteral("/low/low.h"), "#pragma once\n#include <QString>\n");
    writeFile(root + QStringLiteral("/low/low.cpp"),
              "#include \"low.h\"\n#include \"top/hub.h\"\n#include \"top/other.h\"\n  #  include <other.h>\n"
              "// #include \"top/other.h\" in a comment\n");
    writeFile(root + QStringLiteral("/lib/sub/lib.cpp"), "#include \"../../low/low.h\"\n#include \"hub.h\"\n");
    const Layout layout = readLayout(root + QStringLiteral("/README.md"));
    QCOMPARE(layout.order, QStringList({QStringLiteral("top"), QStringLiteral("low"), QStringLiteral("lib")}));
    QCOMPARE(upwardIncludes(root, layout, QStringLiteral("lib")), QStringList({QStringLiteral("lib/sub/lib.cpp: ../../low/low.h"), QStringLiteral("lib/sub/lib.cpp: hub.h")}));
    QCOMPARE(upwardIncludes(root, layout, QStringLiteral("top")), QStringList());
    QCOMPARE(upwardIncludes(root, layout, QStringLiteral("low")),
             QStringList({QStringLiteral("low/low.cpp: top/hub.h"), QStringLiteral("low/low.cpp: top/other.h"),
                          QStringLiteral("low/low.cpp: other.h")}));
}

void TstLayout::checkerFindsUpwardNames()
{
    // The top folder defines Hub, Spoke and Twin (and Inner inside Hub); the
    // lower folder defines Low and Twin of its own.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    writeFile(root + QStringLiteral("/README.md"),
              "<!-- include order -->\n```\ntop   the top\nlow   below it\n---\nlib   a library\n```\n");
    writeFile(root + QStringLiteral("/top/hub.h"),
              "#pragma once\nclass Fwd;\nclass Hub : public QObject\n{\n    class Inner {\n    };\n};\n"
              "struct Spoke\n{\n};\ntemplate <class T>\nclass Twin final {\n};\n");
    // A forward declaration, a name in a signature; Hub in a comment, a
    // string and a character literal; the names of no class of the top.
    writeFile(root + QStringLiteral("/low/low.h"),
              "#pragma once\nclass Hub;\n// Hub, /* Spoke */\nclass Low\n    : public Base\n{\n"
              "    Spoke *spoke(const char *s = \"Hub\\\" Spoke\", char c = '\\'');\n    Inner *inner;\n    Fwd *fwd;\n"
              "    Twin *twin;\n};\nstruct Twin {\n};\n");
    // Spoke allowed in this one file.
    writeFile(root + QStringLiteral("/low/allowed.h"), "#pragma once\nclass Hub;\nclass Spoke;\n");
    writeFile(root + QStringLiteral("/low/low.cpp"), "#include \"low.h\"\nauto s = R\"x(Hub)x\";\n");
    // A library names a program folder's classes in its code.
    writeFile(root + QStringLiteral("/lib/sub/lib.cpp"), "Low *low;\nHubs *hubs;\nvoid f(Hub *);\n");
    const Layout layout = readLayout(root + QStringLiteral("/README.md"));
    const QHash<QString, QStringList> allowed{{QStringLiteral("low/allowed.h"), {QStringLiteral("Spoke")}}};
    QCOMPARE(upwardNames(root, layout, QStringLiteral("top"), allowed), QStringList());
    QCOMPARE(upwardNames(root, layout, QStringLiteral("low"), allowed),
             QStringList({QStringLiteral("low/allowed.h: Hub"), QStringLiteral("low/low.h: Hub"),
                          QStringLiteral("low/low.h: Spoke")}));
    QCOMPARE(upwardNames(root, layout, QStringLiteral("lib"), allowed),
             QStringList({QStringLiteral("lib/sub/lib.cpp: Hub"), QStringLiteral("lib/sub/lib.cpp: Low")}));
}

void TstLayout::namesGoDown_data()
{
    QTest::addColumn<QString>("folder");
    for (const QString &folder : std::as_const(m_layout.order))
        if (QFileInfo(m_root + QLatin1Char('/') + folder).isDir())
            QTest::newRow(qPrintable(folder)) << folder;
}

void TstLayout::namesGoDown()
{
    // An interface below the views that names a class above them binds the
    // layers by a word the include check cannot see.
    QFETCH(QString, folder);
    const QStringList found = upwardNames(m_root, m_layout, folder, kAllowedUpwardNames);
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("classes of a folder above named:\n")
                                         + found.join(QLatin1Char('\n'))));
}

void TstLayout::checkerFindsUpwardLinks()
{
    // The lower folder's library links the top one's (in a second call,
    // after a comment that names it too) and one of no folder; the top
    // folder's links go down.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    writeFile(root + QStringLiteral("/README.md"),
              "<!-- include order -->\n```\ntop   the top\nlow   below it\n---\nlib   a library\n```\n");
    writeFile(root + QStringLiteral("/top/CMakeLists.txt"),
              "add_library(orvando_top STATIC top.cpp)\n"
              "target_link_libraries(orvando_top\n    PUBLIC orvando_low Qt6::Widgets\n    PRIVATE orvando_lib)\n");
    writeFile(root + QStringLiteral("/low/CMakeLists.txt"),
              "add_library(orvando_low STATIC low.cpp)\n"
              "target_link_libraries(orvando_low PUBLIC orvando_lib Qt6::Widgets)\n"
              "target_link_libraries(orvando_low\n    # not orvando_low itself\n"
              "    PRIVATE orvando_top orvando_gone)\n");
    const Layout layout = readLayout(root + QStringLiteral("/README.md"));
    QCOMPARE(upwardLinks(root, layout, QStringLiteral("top")), QStringList());
    QCOMPARE(upwardLinks(root, layout, QStringLiteral("low")),
             QStringList({QStringLiteral("low: orvando_top"), QStringLiteral("low: orvando_gone")}));
}

void TstLayout::librariesLinkDown_data()
{
    QTest::addColumn<QString>("folder");
    for (const QString &folder : programFolders(m_root))
        QTest::newRow(qPrintable(folder)) << folder;
}

void TstLayout::librariesLinkDown()
{
    // A folder's library that links one above it closes a cycle: the
    // libraries would link only in an order that repeats them.
    QFETCH(QString, folder);
    const QStringList found = upwardLinks(m_root, m_layout, folder);
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("libraries linked that are not below the folder:\n")
                                         + found.join(QLatin1Char('\n'))));
}

void TstLayout::includesGoDown_data()
{
    QTest::addColumn<QString>("folder");
    for (const QString &folder : std::as_const(m_layout.order))
        if (QFileInfo(m_root + QLatin1Char('/') + folder).isDir())
            QTest::newRow(qPrintable(folder)) << folder;
}

void TstLayout::includesGoDown()
{
    QFETCH(QString, folder);
    const QStringList found = upwardIncludes(m_root, m_layout, folder);
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("includes of a folder above:\n")
                                         + found.join(QLatin1Char('\n'))));
}

void TstLayout::everySourceIsListed_data()
{
    QTest::addColumn<QString>("folder");
    QStringList folders = programFolders(m_root);
    folders << QStringLiteral("imagelib");
    for (const QString &d : QDir(m_root + QStringLiteral("/maker")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        folders << QStringLiteral("maker/") + d;
    for (const QString &folder : std::as_const(folders))
        QTest::newRow(qPrintable(folder)) << folder;
}

void TstLayout::everySourceIsListed()
{
    // A file no list names is not built: its class would be missing at the
    // link, or a header's moc step would never run.
    QFETCH(QString, folder);
    const QString dir = m_root + QLatin1Char('/') + folder;
    const QString lists = readText(dir + QStringLiteral("/CMakeLists.txt"));
    QVERIFY2(!lists.isEmpty(), qPrintable(folder + QStringLiteral(" has no CMakeLists.txt")));
    QStringList missing;
    for (const QString &name : QDir(dir).entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files)) {
        const QRegularExpression named(QStringLiteral("(^|[\\s(/])") + QRegularExpression::escape(name)
                                       + QStringLiteral("($|[\\s)])"));
        if (!named.match(lists).hasMatch())
            missing << name;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(folder + QStringLiteral(": not in CMakeLists.txt: ") + missing.join(QLatin1String(", "))));
}

QTEST_GUILESS_MAIN(TstLayout)
#include "tst_layout.moc"
