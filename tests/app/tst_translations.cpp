// The compiled catalogues beside the program and the translation sources they
// come from.

#include "support/programfolder.h"

#include "app/qdlglanguagechooser.h"
#include "qorvandoregistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

// Two data-driven checks: Qt Test calls each _data slot once, then runs the slot of the same name
// once per row it added. The first goes through the compiled .qm files and the installed
// translators, the second parses the .ts sources as XML without loading any catalogue.
class TstTranslations : public QObject
{
    Q_OBJECT

private slots:
    void catalogueTranslates_data();
    void catalogueTranslates();
    void translationsKeepPlaceholders_data();
    void translationsKeepPlaceholders();
};

// ---- each language's three catalogues, loaded as the language chooser loads them

void TstTranslations::catalogueTranslates_data()
{
    // Values are streamed into a row in this order, and QFETCH finds them by these names and
    // types, so a change here must be made in the rows and in catalogueTranslates() too.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    struct Known
    {
        // The Italian source doubles as the lookup key. The domain only goes into the row's name;
        // the lookup itself uses context and source, so a wrong domain here would not fail the
        // test.
        const char *domain, *context, *source, *en, *es, *szh;
    };
    // One or two texts of each catalogue, among them texts of folders that joined
    // the catalogues late (the image library, the command dock, codification).
    const Known known[] = {
        {"orvando", "QOrvandoMainWindow", "Nuovo Progetto", "New Project", "Nuevo proyecto", "新建项目"},
        {"orvando", "QLumbra", "il file non esiste", "the file does not exist", "el archivo no existe",
         "文件不存在"},
        {"orvando", "QDockCommand", "Guidafilo %1", "Yarn guide %1", "Guiahilos %1", "导纱器 %1"},
        {"orvext", "QDlgProgressBarInfo", "Elaborazione completata", "Elaboration complete",
         "Elaboración completada", "处理完成"},
        {"orvext", "QDlgCmdDeviceVel", "Velocità - Step %1", "Speed - Step %1", "Velocidad - Paso %1",
         "速度 - 步 %1"},
        // "Annulla": the edit command is Undo, a dialog's or a menu's button Cancel.
        {"orvando", "QOrvandoMainWindow", "Annulla", "Undo", "Deshacer", "撤销"},
        {"orvando", "QCommandView", "Annulla", "Cancel", "Cancelar", "取消"},
        {"orvext", "QDlgSaveAs", "Annulla", "Cancel", "Cancelar", "取消"},
        // The plane buttons of a project window's title strip.
        {"orvando", "QChildTitleClass", "Piano Cilindro", "Cylinder Plane", "Plano cilindro", "针筒平面"},
        {"orvando", "QChildTitleClass", "Piano Guidafili", "Yarn Guide Plane", "Plano de guiahilos", "导纱器平面"},
        // The file and folder choosers of the drawing import and of the coded program's export.
        {"orvando", "QProjectChildWindow", "Sfoglia", "Browse", "Examinar", "浏览"},
        {"orvando", "QCodedExport", "Sfoglia", "Browse", "Examinar", "浏览"},
        {"orvando", "QDlgProjectBrowserConc", "Apri cartella", "Open Directory", "Abrir carpeta", "打开文件夹"},
        {"orvcom", "QOrvDocFile", "il file è troppo corto", "the file is too short", "el archivo es demasiado corto",
         "文件太短"},
        {"orvcom", "QCodedProgram", "somma di controllo errata", "wrong checksum", "suma de control errónea",
         "校验和错误"},
        {"orvcom", "QAutEngine", "Manca il piano maglia del progetto", "The project's stitch plane is missing",
         "Falta el plano de malla del proyecto", "缺少项目的线圈平面"},
        {"orvcom", "QOrvandoMachine", "la macchina dimostrativa manca dalla libreria",
         "the demo machine is missing from the library", "falta la máquina de demostración en la biblioteca",
         "库中缺少演示机器"},
    };
    // Every entry gives four rows, one per language, each with the code that applyLanguage()
    // takes.
    for (const Known &k : known) {
        // The three-argument arg() fills all markers in one pass, so a "%1" inside a source text
        // survives: the Spanish row of the yarn guide text is named
        // "orvando/QDockCommand/Guidafilo %1 es". Chained arg() calls could replace the text's own
        // marker.
        const QString tag = QStringLiteral("%1/%2/%3 ")
                                .arg(QLatin1String(k.domain), QLatin1String(k.context), QString::fromUtf8(k.source));
        QTest::newRow(qPrintable(tag + QStringLiteral("es")))
            << 2 << QString::fromUtf8(k.context) << QString::fromUtf8(k.source) << QString::fromUtf8(k.es);
        QTest::newRow(qPrintable(tag + QStringLiteral("en")))
            << 4 << QString::fromUtf8(k.context) << QString::fromUtf8(k.source) << QString::fromUtf8(k.en);
        QTest::newRow(qPrintable(tag + QStringLiteral("szh")))
            << 7 << QString::fromUtf8(k.context) << QString::fromUtf8(k.source) << QString::fromUtf8(k.szh);
        // Italian is the language of the source texts, so the expected result is the source
        // itself, which is also what translate() returns when no translator knows the text.
        QTest::newRow(qPrintable(tag + QStringLiteral("it")))
            << 0 << QString::fromUtf8(k.context) << QString::fromUtf8(k.source) << QString::fromUtf8(k.source);
    }
}

void TstTranslations::catalogueTranslates()
{
    QFETCH(int, code);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);

    const QString bin = testsupport::programFolder(QStringLiteral("es/orvcom_es.qm"));
    // Stops before anything global is changed. Without this check, missing catalogues would show
    // up only as untranslated texts, and the Italian rows would even pass.
    QVERIFY2(QFileInfo(bin + QStringLiteral("/es/orvcom_es.qm")).isFile(), qPrintable(bin));
    QDlgLanguageChooser::setLanguageRoot(bin);
    QOrvandoRegistry registry;
    // Declared outside the block below, so that they outlive the chooser and still serve the
    // lookup after it is destroyed.
    QTranslator program, ext, com, toolkit;
    {
        QDlgLanguageChooser chooser(nullptr, &registry, &program, &ext, &com, &toolkit);
        chooser.applyLanguage(code);
    }
    // The context takes part in the lookup: "Annulla" gives "Undo" in QOrvandoMainWindow but
    // "Cancel" in QCommandView. The result is kept in a variable so that the clean-up can run
    // before the comparison.
    const QString got = QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData());
    // The application object is shared by all rows, so this row's translators are taken out again.
    // Removing one that is not installed does nothing but return false.
    for (QTranslator *t : {&program, &ext, &com, &toolkit})
        QCoreApplication::removeTranslator(t);
    QDlgLanguageChooser::setLanguageRoot(QString());
    // Last on purpose: a failing QCOMPARE returns from the function at once and would skip the
    // clean-up above.
    QCOMPARE(got, expected);
}

// ---- the sources: a translation keeps its text's placeholders and accelerator,
// and outside Chinese the accelerator is a letter of the text, not "(&X)"

namespace {

// %1..%99 as a sorted list (a text may use one twice), and the number of
// accelerator marks ("&&" is a literal ampersand).
QString shape(const QString &text)
{
    // Takes all digits that follow, so "%12" counts as "12" and not as "1" with a stray 2.
    static const QRegularExpression arg(QStringLiteral("%(\\d+)"));
    QStringList args;
    for (auto it = arg.globalMatch(text); it.hasNext();)
        args << it.next().captured(1);
    // A translation may reorder its arguments: "%1 di %2" and "%2: %1" both give "1,2". Repeats
    // are kept, so using "%1" twice differs from using it once.
    args.sort();
    QString plain = text;
    // Literal ampersands go first, or each would count as two marks: "A && &B" has one
    // accelerator, not three.
    plain.remove(QStringLiteral("&&"));
    // "Guidafilo %1" becomes "1 &x0" and "&Apri" becomes " &x1"; two texts match when these
    // strings are equal.
    return args.join(QLatin1Char(',')) + QStringLiteral(" &x") + QString::number(plain.count(QLatin1Char('&')));
}

} // namespace

void TstTranslations::translationsKeepPlaceholders_data()
{
    QTest::addColumn<QString>("file");
    // The macro must expand to a string literal, since QStringLiteral needs one at compile time.
    const QDir folder(QStringLiteral(ORVANDO_TRANSLATIONS_DIR));
    for (const char *domain : {"orvando", "orvext", "orvcom"})
        for (const char *lang : {"es", "en", "szh"}) {
            // The "_szh.ts" ending built here is what the test later recognises Chinese by.
            // Whether the file exists is not checked here; a missing one fails when the test opens
            // it.
            const QString name = QStringLiteral("%1_%2.ts").arg(QLatin1String(domain), QLatin1String(lang));
            QTest::newRow(qPrintable(name)) << folder.filePath(name);
        }
}

void TstTranslations::translationsKeepPlaceholders()
{
    QFETCH(QString, file);
    QFile f(file);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(file));
    QXmlStreamReader xml(&f);
    // Both keep their last value while the loop runs on: a context's name precedes its messages,
    // and a message's source precedes its translation.
    QString context, source;
    // Mismatches are collected rather than failed at once, so one run lists them all.
    QStringList wrong;
    int checked = 0;
    // Matches a mark added in parentheses, as in "Open (&O)", but not the literal "(&&)".
    static const QRegularExpression addedAccelerator(QStringLiteral("\\(&[^&]\\)"));
    const bool chinese = file.endsWith(QLatin1String("_szh.ts"));
    // A parse error also makes atEnd() true, so the loop ends quietly on a broken file; hasError()
    // below tells the two endings apart.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Read before readElementText(), which moves the reader on to the end tag, where the
            // attributes are gone.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText();
            // Unfinished and vanished messages are not compiled.
            if (!type.isEmpty() || text.isEmpty())
                continue;
            ++checked;
            // For a source "&Apri", "Open (&O)" has the right shape but is reported for its added
            // mark; the same form passes in the Chinese file.
            if (shape(text) != shape(source) || (!chinese && text.contains(addedAccelerator)))
                wrong << QStringLiteral("%1: \"%2\" -> \"%3\"").arg(context, source, text);
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // A file without a single finished translation would otherwise pass, having nothing to get
    // wrong.
    QVERIFY(checked > 0);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstTranslations)
#include "tst_translations.moc"
