// Every call of the program and of the maker's stand-ins that makes, writes,
// renames or removes a file or a folder by its name, read from the sources:
// each one has a comment beside it, "// file-act: <why>", on its line or the
// line above, saying why it may act by name. The one writer
// (QOrvandoFileWriter) and the folder handle (QFolderHandle) are where files
// are made and removed safely, and are not read; nor is the settings' own
// store. Tests, fuzz targets, benchmarks and developer tools are not the
// program. So the next file act either goes through the writer or the
// folder handle, or says why it need not.

#include "sourcetext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using sourcetext::codeOnly;
using sourcetext::readText;
using sourcetext::sourcesUnder;

namespace {

// The files that are the safe ways themselves, and the settings' store.
const QStringList kNotRead = {
    QStringLiteral("maker/orvfile/qorvandofilewriter.h"), QStringLiteral("maker/orvfile/qorvandofilewriter.cpp"),
    QStringLiteral("maker/orvcom/qfolderhandle.h"),       QStringLiteral("maker/orvcom/qfolderhandle.cpp"),
    QStringLiteral("maker/orvcom/qorvandoregistry.h"),    QStringLiteral("maker/orvcom/qorvandoregistry.cpp"),
};

// Not the program: tests, fuzz targets, benchmarks, developer tools (a
// folder tools/ inside one of the maker's libraries; maker/tools itself is
// the drawing engine).
bool isProgramSource(const QString &relative)
{
    static const QRegularExpression notProgram(
        QStringLiteral("(^|/)(tests|fuzz|bench)/|^maker/[^/]+/tools/|^cmake/|^scripts/"));
    return !notProgram.match(relative).hasMatch() && !kNotRead.contains(relative);
}

// The marker, with a reason after it.
const QRegularExpression kMarker(QStringLiteral("//\\s*file-act:\\s*\\S"));

// Preprocessor lines go too: an include names a class without using it.
QString withoutDirectives(const QString &code)
{
    QStringList lines = code.split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.trimmed().startsWith(QLatin1Char('#')))
            line.fill(QLatin1Char(' '));
    return lines.join(QLatin1Char('\n'));
}

int lineAt(const QString &text, qsizetype pos)
{
    return int(text.left(pos).count(QLatin1Char('\n'))) + 1;
}

// The argument text of the call whose "(" is at open.
QString argumentsAt(const QString &code, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < code.size(); ++i) {
        if (code.at(i) == QLatin1Char('('))
            ++depth;
        else if (code.at(i) == QLatin1Char(')') && --depth == 0)
            return code.mid(open + 1, i - open - 1);
    }
    return code.mid(open + 1);
}

// The name called just before the ")" at close: QDir of "QDir(folder)".
QString calleeBefore(const QString &code, qsizetype close)
{
    int depth = 0;
    qsizetype i = close;
    for (; i >= 0; --i) {
        if (code.at(i) == QLatin1Char(')'))
            ++depth;
        else if (code.at(i) == QLatin1Char('(') && --depth == 0)
            break;
    }
    qsizetype end = i;
    while (end > 0 && code.at(end - 1).isSpace())
        --end;
    qsizetype start = end;
    while (start > 0 && (code.at(start - 1).isLetterOrNumber() || code.at(start - 1) == QLatin1Char('_')))
        --start;
    return code.mid(start, end - start);
}

// The Qt class a name is declared with in the declarations given (the file
// and its folder's headers); empty when none is found.
QString typeOf(const QString &name, const QString &declarations)
{
    static const QString types =
        QStringLiteral("QFile|QSaveFile|QTemporaryFile|QFileDevice|QDir|QBuffer|QProcess|QImage|QPixmap|QPicture|QBitmap");
    const QRegularExpression declared(QStringLiteral("\\b(%1)\\s*[&*]?\\s*(?:const\\s*[&*]?\\s*)?%2\\s*[({;=,)\\[]")
                                          .arg(types, QRegularExpression::escape(name)));
    const QRegularExpressionMatch m = declared.match(declarations);
    return m.hasMatch() ? m.captured(1) : QString();
}

bool isFileType(const QString &type)
{
    return type == QLatin1String("QFile") || type == QLatin1String("QSaveFile")
           || type == QLatin1String("QTemporaryFile") || type == QLatin1String("QFileDevice");
}

bool isImageType(const QString &type)
{
    return type == QLatin1String("QImage") || type == QLatin1String("QPixmap") || type == QLatin1String("QPicture")
           || type == QLatin1String("QBitmap");
}

struct Found
{
    int line = 0;
    QString call;
};

// Every file act of one source: its line and what it calls.
QList<Found> actsIn(const QString &text, const QString &declarations)
{
    const QString code = withoutDirectives(codeOnly(text));
    QMap<qsizetype, QString> acts; // by position: one report a place
    auto add = [&acts](qsizetype at, const QString &call) {
        if (!acts.contains(at))
            acts.insert(at, call);
    };
    static const QRegularExpression writeMode(QStringLiteral("\\b(WriteOnly|ReadWrite|Append|Truncate|NewOnly)\\b"));
    static const QRegularExpression writeFlags(QStringLiteral("\\bO_(WRONLY|RDWR|CREAT|TRUNC|APPEND)\\b"));

    // A member call: receiver, then the method.
    static const QRegularExpression member(QStringLiteral(
        "([A-Za-z_]\\w*|\\))\\s*(?:\\.|->)\\s*"
        "(open|remove|rename|copy|link|setPermissions|resize|moveToTrash|mkdir|mkpath|rmdir|rmpath|removeRecursively|"
        "save)\\s*\\("));
    for (auto it = member.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString method = m.captured(2);
        const QString receiver = m.captured(1);
        const qsizetype open = m.capturedEnd(0) - 1;
        const QString type = receiver == QLatin1String(")") ? calleeBefore(code, m.capturedStart(1))
                                                            : typeOf(receiver, declarations);
        const QString args = argumentsAt(code, open).trimmed();
        bool act = false;
        if (method == QLatin1String("mkdir") || method == QLatin1String("mkpath") || method == QLatin1String("rmdir")
            || method == QLatin1String("rmpath") || method == QLatin1String("removeRecursively")) {
            act = true;
        } else if (method == QLatin1String("remove") || method == QLatin1String("rename")) {
            act = isFileType(type) || type == QLatin1String("QDir");
        } else if (method == QLatin1String("open")) {
            act = writeMode.match(args).hasMatch() && type != QLatin1String("QBuffer")
                  && type != QLatin1String("QProcess");
        } else if (method == QLatin1String("save")) {
            act = !args.isEmpty() && !args.startsWith(QLatin1Char('&'))
                  && (isImageType(type) || receiver == QLatin1String(")"));
        } else {
            act = isFileType(type);
        }
        if (act)
            add(m.capturedStart(2), (type.isEmpty() ? receiver : type) + QLatin1Char('.') + method);
    }

    // QFile's own statics.
    static const QRegularExpression fileStatic(
        QStringLiteral("\\bQFile\\s*::\\s*(remove|rename|copy|link|setPermissions|resize|moveToTrash)\\s*\\("));
    for (auto it = fileStatic.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        add(m.capturedStart(0), QStringLiteral("QFile::") + m.captured(1));
    }

    // Classes that make or write a file or folder once made.
    static const QString makers =
        QStringLiteral("QSaveFile|QTemporaryFile|QTemporaryDir|QLockFile|QPdfWriter|QImageWriter|(?:std::)?o?fstream");
    static const QRegularExpression made(
        QStringLiteral("(?:\\bnew\\s+|\\bmake_(?:unique|shared)\\s*<\\s*)(%1)\\b|\\b(%1)\\s+[A-Za-z_]\\w*\\s*[({;=]|"
                       "\\b(%1)\\s*[({]")
            .arg(makers));
    for (auto it = made.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int group = m.capturedStart(1) >= 0 ? 1 : m.capturedStart(2) >= 0 ? 2 : 3;
        add(m.capturedStart(group), m.captured(group));
    }

    // Output files of the printer and of a process.
    static const QRegularExpression outputFile(
        QStringLiteral("\\b(setOutputFileName|setStandardOutputFile|setStandardErrorFile)\\s*\\("));
    for (auto it = outputFile.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        add(m.capturedStart(1), m.captured(1));
    }

    // The system's calls. open and openat only with a flag that writes.
    static const QRegularExpression systemOpen(QStringLiteral("(?<![\\w.>:])(?:::)?(open|open64|openat)\\s*\\("));
    for (auto it = systemOpen.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (writeFlags.match(argumentsAt(code, m.capturedEnd(0) - 1)).hasMatch())
            add(m.capturedStart(1), m.captured(1));
    }
    // Names that are the system's own also unqualified, and the common
    // words only qualified (::rename, std::remove).
    static const QRegularExpression systemCall(QStringLiteral(
        "(?<![\\w.>:])(?:(?:::|std::)?(unlink|unlinkat|renameat|renameat2|linkat|symlink|symlinkat|mkdirat|rmdir|creat|"
        "mkfifo|mkfifoat|mknod|fopen|freopen|fchmodat|ftruncate)|(?:::|std::)(rename|remove|link|mkdir|truncate|chmod))"
        "\\s*\\("));
    for (auto it = systemCall.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int group = m.capturedStart(1) >= 0 ? 1 : 2;
        add(m.capturedStart(group), m.captured(group));
    }
    static const QRegularExpression fileSystem(
        QStringLiteral("\\bfilesystem\\s*::\\s*(rename|remove|remove_all|create_directory|create_directories|copy|"
                       "copy_file|copy_symlink|create_hard_link|create_symlink|create_directory_symlink|resize_file|"
                       "permissions)\\s*\\("));
    for (auto it = fileSystem.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        add(m.capturedStart(1), QStringLiteral("std::filesystem::") + m.captured(1));
    }

    QList<Found> out;
    for (auto it = acts.cbegin(); it != acts.cend(); ++it)
        out.append({lineAt(code, it.key()), it.value()});
    return out;
}

struct Act
{
    QString where; // file:line
    QString call;
    bool marked = false;
};

// Every file act of the program's sources under folder (relative to root).
QList<Act> actsUnder(const QString &root, const QString &folder)
{
    QList<Act> out;
    QHash<QString, QString> headersOfFolder;
    for (const QString &file : sourcesUnder(root + QLatin1Char('/') + folder)) {
        const QString relative = QDir(root).relativeFilePath(file);
        if (!isProgramSource(relative))
            continue;
        const QString text = readText(file);
        const QString dir = QFileInfo(file).absolutePath();
        if (!headersOfFolder.contains(dir)) {
            QString headers;
            for (const QString &h : QDir(dir).entryList({QStringLiteral("*.h")}, QDir::Files))
                headers += codeOnly(readText(dir + QLatin1Char('/') + h)) + QLatin1Char('\n');
            headersOfFolder.insert(dir, headers);
        }
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const Found &f : actsIn(text, codeOnly(text) + QLatin1Char('\n') + headersOfFolder.value(dir))) {
            const bool marked = kMarker.match(lines.value(f.line - 1)).hasMatch()
                                || (f.line >= 2 && kMarker.match(lines.value(f.line - 2)).hasMatch());
            out.append({relative + QLatin1Char(':') + QString::number(f.line), f.call, marked});
        }
    }
    return out;
}

// The folders the program's sources lie in: the README's include order.
QStringList programRoots(const QString &root)
{
    const QString text = readText(root + QStringLiteral("/README.md"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    int i = 0;
    while (i < lines.size() && !lines.at(i).contains(QLatin1String("<!-- include order")))
        ++i;
    while (i < lines.size() && !lines.at(i).trimmed().startsWith(QLatin1String("```")))
        ++i;
    QStringList folders;
    for (++i; i < lines.size() && !lines.at(i).trimmed().startsWith(QLatin1String("```")); ++i) {
        const QString name = lines.at(i).trimmed().section(QRegularExpression(QStringLiteral("\\s+")), 0, 0);
        if (!name.isEmpty() && !name.startsWith(QLatin1String("---")) && QFileInfo(root + QLatin1Char('/') + name).isDir())
            folders << name;
    }
    return folders;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TstFileActs : public QObject
{
    Q_OBJECT

private slots:
    void checkerFindsFileActs();
    void everyFileActIsMarked_data();
    void everyFileActIsMarked();

private:
    QString m_root = QStringLiteral(ORVANDO_SOURCE_DIR);
};

void TstFileActs::checkerFindsFileActs()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    writeFile(root + QStringLiteral("/maker/low/low.h"),
              "#pragma once\n#include <QTemporaryDir>\nclass QSaveFile;\nclass Low\n{\n    QFile m_log;\n"
              "    QBuffer m_memory;\n    std::unique_ptr<QTemporaryDir> m_work;\n};\n");
    writeFile(root + QStringLiteral("/maker/low/low.cpp"),
              "// QFile::remove(x) in a comment\n"
              "void Low::a(const QString &p, QDir &dir)\n{\n"
              "    QFile f(p);\n"
              "    f.open(QIODevice::ReadOnly);\n"                           // 5: reads
              "    f.open(QIODevice::WriteOnly | QIODevice::Truncate);\n"    // 6
              "    m_log.open(QIODevice::Append);\n"                         // 7
              "    m_memory.open(QIODevice::WriteOnly);\n"                   // 8: memory
              "    QFile::remove(p);\n"                                      // 9
              "    const char *s = \"QFile::rename(a, b)\";\n"               // 10: a string
              "    QDir().mkpath(p);\n"                                      // 11
              "    dir.remove(p);\n"                                         // 12
              "    QDir(p).rename(p, p);\n"                                  // 13
              "    QStringList names;\n    names.remove(0);\n"               // 15: a list
              "    m_work.reset(new QTemporaryDir);\n"                       // 16
              "    QSaveFile out(p);\n"                                      // 17
              "    ::unlink(\"x\");\n"                                       // 18
              "    const int fd = ::open(\"x\", O_RDONLY);\n"                // 19: reads
              "    const int w = ::openat(3, \"x\",\n        O_WRONLY | O_CREAT, 0644);\n" // 20
              "    // file-act: a reason\n    ::rename(\"a\", \"b\");\n"    // 23, marked above
              "    ::rmdir(\"d\"); // file-act: a reason on its line\n"      // 24
              "    // file-act:\n    QFile::copy(p, p);\n"                  // 26: a marker without a reason
              "    printer.setOutputFileName(p);\n"                          // 27
              "    image.toImage().save(p);\n"                               // 28
              "    image.save(&buffer, \"PNG\");\n"                          // 29: into a device
              "    std::filesystem::remove_all(p);\n"                        // 30
              "}\n");
    // Not the program: a test, a developer tool of a library; the drawing
    // engine (maker/tools) is.
    writeFile(root + QStringLiteral("/maker/low/tests/tst_low.cpp"), "void t() { QFile::remove(p); }\n");
    writeFile(root + QStringLiteral("/maker/low/tools/tool.cpp"), "void t() { QFile::remove(p); }\n");
    writeFile(root + QStringLiteral("/maker/tools/engine.cpp"), "void t() { QFile::remove(p); }\n");
    QStringList all;
    QStringList unmarked;
    for (const Act &a : actsUnder(root, QStringLiteral("maker"))) {
        all << a.where + QLatin1Char(' ') + a.call;
        if (!a.marked)
            unmarked << a.where + QLatin1Char(' ') + a.call;
    }
    const QStringList expected = {
        QStringLiteral("maker/low/low.cpp:6 QFile.open"),
        QStringLiteral("maker/low/low.cpp:7 QFile.open"),
        QStringLiteral("maker/low/low.cpp:9 QFile::remove"),
        QStringLiteral("maker/low/low.cpp:11 QDir.mkpath"),
        QStringLiteral("maker/low/low.cpp:12 QDir.remove"),
        QStringLiteral("maker/low/low.cpp:13 QDir.rename"),
        QStringLiteral("maker/low/low.cpp:16 QTemporaryDir"),
        QStringLiteral("maker/low/low.cpp:17 QSaveFile"),
        QStringLiteral("maker/low/low.cpp:18 unlink"),
        QStringLiteral("maker/low/low.cpp:20 openat"),
        QStringLiteral("maker/low/low.cpp:23 rename"),
        QStringLiteral("maker/low/low.cpp:24 rmdir"),
        QStringLiteral("maker/low/low.cpp:26 QFile::copy"),
        QStringLiteral("maker/low/low.cpp:27 setOutputFileName"),
        QStringLiteral("maker/low/low.cpp:28 toImage.save"),
        QStringLiteral("maker/low/low.cpp:30 std::filesystem::remove_all"),
        QStringLiteral("maker/tools/engine.cpp:1 QFile::remove"),
    };
    QCOMPARE(all, expected);
    QStringList expectedUnmarked = expected;
    expectedUnmarked.removeAll(QStringLiteral("maker/low/low.cpp:23 rename"));
    expectedUnmarked.removeAll(QStringLiteral("maker/low/low.cpp:24 rmdir"));
    QCOMPARE(unmarked, expectedUnmarked);
}

void TstFileActs::everyFileActIsMarked_data()
{
    QTest::addColumn<QString>("folder");
    const QStringList roots = programRoots(m_root);
    QVERIFY(roots.contains(QStringLiteral("maker")) && roots.contains(QStringLiteral("app")));
    for (const QString &folder : roots)
        QTest::newRow(qPrintable(folder)) << folder;
}

void TstFileActs::everyFileActIsMarked()
{
    QFETCH(QString, folder);
    int marked = 0;
    QStringList unmarked;
    for (const Act &a : actsUnder(m_root, folder)) {
        if (a.marked)
            ++marked;
        else
            unmarked << a.where + QStringLiteral(": ") + a.call;
    }
    qInfo("%s: %d file acts marked", qPrintable(folder), marked);
    // One line each: a long list would be cut short in the failure.
    for (const QString &act : std::as_const(unmarked))
        qWarning("unmarked: %s", qPrintable(act));
    QVERIFY2(unmarked.isEmpty(),
             qPrintable(QStringLiteral("%1 file acts by name without \"// file-act: <why>\" beside them (or go "
                                       "through QOrvandoFileWriter or QFolderHandle)")
                            .arg(unmarked.size())));
}

QTEST_GUILESS_MAIN(TstFileActs)
#include "tst_fileacts.moc"
