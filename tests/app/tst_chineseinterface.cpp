// The Chinese interface as a user has it on a fresh machine: every text of
// the main window (menus, toolbars, docks, status bar) and of a dialog has
// its glyphs in the font it is drawn with, so nothing shows as boxes; and a
// page printed to PDF embeds a font that holds the glyphs of its header.

#include "support/commandoutput.h"
#include "support/demomachine.h"
#include "support/demowindow.h"
#include "support/scopedlanguage.h"

#include "core/qorvandoprompt.h"
#include "projectsetup/qdlgnewproject.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qorvandomainwindow.h"
#include "qorvandoregistry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDockWidget>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QRawFont>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolBar>

#include <memory>

namespace {

// A text as a widget draws it: with the widget's font.
struct Drawn
{
    // Used only in the failure message: a widget's class and object name, and for a menu entry the
    // path of the menus above it.
    QString where;
    QFont font;
    QString text;
};

// Turns rich text into what the reader sees, so that tags are not checked as characters:
// "<b>x</b>" gives "x". Plain text passes through unchanged.
QString plain(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Walks a menu tree depth first. A hidden action is left out together with its whole submenu. The
// mnemonic marker is taken out of the text, since "&File" is drawn as "File".
void addActions(QList<Drawn> &out, const QString &where, const QWidget *owner, const QList<QAction *> &actions)
{
    for (QAction *a : actions) {
        if (!a->isVisible())
            continue;
        if (!a->text().isEmpty())
            out.append({where, owner->font(), QString(a->text()).remove(QLatin1Char('&'))});
        // The submenu draws its own entries, so it becomes the owner whose font they are recorded
        // with.
        if (QMenu *menu = a->menu())
            addActions(out, where + QStringLiteral(" > ") + a->text(), menu, menu->actions());
    }
}

// Every text top and its children show, with the font each is drawn in.
QList<Drawn> textsOf(QWidget *top)
{
    QList<Drawn> out;
    // findChildren descends through all levels but leaves out top itself, which is therefore put
    // in front.
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    for (QWidget *w : widgets) {
        // Visibility is asked relative to top, so a widget explicitly hidden inside it is skipped
        // whether or not top is on the screen.
        if (w != top && !w->isVisibleTo(top) && !qobject_cast<QMenu *>(w))
            continue;
        const QString where = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
        const QFont font = w->font();
        // A widget with several texts gives one record for each: a combo box lists all its items,
        // not just the current one. An item view gives the first column of the rows directly under
        // its root index; deeper rows are not visited. Empty texts do no harm, as they have no
        // characters to check.
        if (auto *l = qobject_cast<QLabel *>(w))
            out.append({where, font, plain(l->text())});
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            out.append({where, font, QString(b->text()).remove(QLatin1Char('&'))});
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            out.append({where, font, g->title()});
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            out.append({where, font, e->text()});
        else if (auto *c = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                out.append({where, font, c->itemText(i)});
        else if (auto *t = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < t->count(); ++i)
                out.append({where, font, t->tabText(i)});
        else if (auto *v = qobject_cast<QAbstractItemView *>(w); v && v->model())
            for (int r = 0; r < v->model()->rowCount(v->rootIndex()); ++r)
                out.append({where, font, v->model()->index(r, 0, v->rootIndex()).data().toString()});
        if (auto *d = qobject_cast<QDockWidget *>(w))
            out.append({where, font, d->windowTitle()});
        if (auto *m = qobject_cast<QMenuBar *>(w))
            addActions(out, where, m, m->actions());
        // Only the title is taken here; the tool bar's buttons are child widgets and come through
        // the button branch above.
        if (auto *b = qobject_cast<QToolBar *>(w))
            out.append({where, font, b->windowTitle()});
    }
    return out;
}

// The characters of the texts that their font cannot draw.
QStringList missingGlyphs(const QList<Drawn> &texts, int *checked)
{
    QStringList missing;
    for (const Drawn &d : texts) {
        const QFontMetrics metrics(d.font);
        // UCS-4 joins surrogate pairs, so a character beyond U+FFFF is looked up once, as itself,
        // and not as two halves.
        for (const uint c : d.text.toUcs4()) {
            // Spaces and control characters such as line feeds need no glyph.
            if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control)
                continue;
            // Counts every occurrence, repeats included, and adds to the caller's value, which
            // must therefore start at 0.
            ++*checked;
            if (!metrics.inFontUcs4(c))
                missing << QStringLiteral("%1 \"%2\": U+%3 not in %4")
                               .arg(d.where, d.text)
                               .arg(c, 4, 16, QLatin1Char('0'))
                               .arg(d.font.family());
        }
    }
    return missing;
}

// Han characters only: the full-width comma U+FF0C belongs to the common script and does not
// count.
bool isHan(uint c)
{
    return QChar::script(c) == QChar::Script_Han;
}

// A font's name as a PDF names it: without its subset tag, spaces or
// dashes, in lower case.
QString fontKey(QString name)
{
    // A subset tag is six characters and a plus sign. "ABCDEF+SomeFont-Regular" becomes
    // "somefontregular", which begins with the key "somefont" of the family "Some Font".
    if (name.size() > 7 && name.at(6) == QLatin1Char('+'))
        name = name.mid(7);
    return name.remove(QLatin1Char(' ')).remove(QLatin1Char('-')).toLower();
}

} // namespace

// Checks one running main window, shared by all the tests, for characters its fonts lack, then
// prints a page from it and inspects the PDF with outside tools. The language is set before the
// window starts and released only after it has stopped, so the tests depend on initTestCase having
// succeeded.
class TstChineseInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void textsHaveTheirGlyphs_data();
    void textsHaveTheirGlyphs();
    void printedPageEmbedsTheGlyphs();

private:
    // A pointer, so that the language can begin and end at chosen points of the run and not with
    // the test object.
    std::unique_ptr<testsupport::ScopedLanguage> m_language;
    testsupport::DemoWindow m_demo;
    QTemporaryDir m_dir;
};

void TstChineseInterface::initTestCase()
{
    QVERIFY(m_dir.isValid());
    testsupport::isolate();
    // Chosen on a first start; the main window loads it from the settings.
    m_language = std::make_unique<testsupport::ScopedLanguage>(7);
    QOrvandoRegistry().setLanguage(7);
    QVERIFY(m_demo.start());
    QVERIFY(m_demo.open());
    // Confirms that the language took effect; if this fails, Qt Test runs none of the test
    // functions.
    QCOMPARE(QLocale().language(), QLocale::Chinese);
}

void TstChineseInterface::cleanupTestCase()
{
    m_demo.stop();
    m_language.reset();
}

void TstChineseInterface::textsHaveTheirGlyphs_data()
{
    QTest::addColumn<QString>("shown");
    QTest::newRow("main window") << "main window";
    QTest::newRow("project set-up dialog") << "project set-up dialog";
}

void TstChineseInterface::textsHaveTheirGlyphs()
{
    QFETCH(QString, shown);
    QWidget *top = m_demo.window();
    // Declared outside the branch so that the dialog outlives the reading of its texts; it is also
    // deleted when a failed check returns early.
    std::unique_ptr<QDlgNewProject> dialog;
    if (shown == QLatin1String("project set-up dialog")) {
        dialog = std::make_unique<QDlgNewProject>(QDlgNewProject::eModeProperties, m_demo.active(), m_demo.window());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        top = dialog.get();
    }
    const QList<Drawn> texts = textsOf(top);
    // Without this count an untranslated interface could pass, since Latin letters are found in
    // nearly every font.
    int han = 0;
    for (const Drawn &d : texts)
        for (uint c : d.text.toUcs4())
            han += isHan(c);
    // The interface is in Chinese indeed.
    QVERIFY2(han > 20, qPrintable(QString::number(han)));
    int checked = 0;
    const QStringList missing = missingGlyphs(texts, &checked);
    // The message gives the full number of missing characters but spells out at most the first
    // ten.
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 of %2 characters cannot be drawn: %3")
                                               .arg(missing.size())
                                               .arg(checked)
                                               .arg(missing.mid(0, 10).join(QLatin1String("; ")))));
}

void TstChineseInterface::printedPageEmbedsTheGlyphs()
{
    for (const char *tool : {"pdftotext", "pdffonts"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 "poppler-utils is not installed (scripts/setup.sh installs it)");
    const QString pdf = m_dir.filePath(QStringLiteral("page.pdf"));
    // "Print to file" in the print dialog, as a user picks it.
    QOrvandoPrompt::setTestHook([&pdf](const QOrvandoPromptRequest &r) -> QVariant {
        // Any prompt other than the print dialog gets an invalid QVariant, the same answer as the
        // hook set after printing gives.
        auto *print = qobject_cast<QPrintDialog *>(r.dialog);
        if (r.kind != QOrvandoPromptRequest::eDialog || !print)
            return QVariant();
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    });
    const bool printed = m_demo.active()->print();
    // Replaced before the result is checked: a failed QVERIFY returns at once, and the first hook
    // holds a reference to the local pdf.
    QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &) { return QVariant(); });
    QVERIFY(printed);

    // The header's machine line, up to its first value.
    const QString head =
        QCoreApplication::translate("QProjectChildWindow",
                                    "Macchina: %1  -  Cadute: %2  -  Finezza: %3  -  Diametro: %4")
            .section(QStringLiteral("%1"), 0, 0)
            .trimmed();
    // With no translation loaded, head would be the source's "Macchina:", which has no Han
    // character, and the check below fails.
    int han = 0;
    for (uint c : head.toUcs4())
        han += isHan(c);
    QVERIFY2(han > 0, qPrintable(head));
    const QString text = testsupport::commandOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(head), qPrintable(head + QStringLiteral(" not in: ") + text));

    // The fonts the page draws those characters with, as the printer's
    // font (the header's) finds them.
    QStringList holders;
    // Laying the text out shows which fonts Qt really picks, fallbacks included. Without a line
    // created, the layout has no glyph runs.
    QTextLayout layout(head, QFont(QStringLiteral("Tahoma"), 8));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &glyphs : layout.glyphRuns()) {
        const QRawFont font = glyphs.rawFont();
        // A font counts only if it has every Han character of head, so one used just for the colon
        // is left out.
        bool all = true;
        for (uint c : head.toUcs4())
            if (isHan(c) && !font.supportsCharacter(c))
                all = false;
        if (all)
            holders << font.familyName();
    }
    QVERIFY2(!holders.isEmpty(), "no font holds the header's Chinese characters");

    // pdffonts: name, type, encoding, embedded, subset, unicode, object.
    const QStringList lines = testsupport::commandOutput(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The first two lines are the column titles and the rule beneath them, so a third means at
    // least one font.
    QVERIFY(lines.size() > 2);
    bool found = false;
    for (const QString &line : lines.mid(2)) {
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        QVERIFY2(f.size() >= 7, qPrintable(line));
        // Counted from the end because a type may contain a space. In "ABCDEF+SomeFont CID
        // TrueType Identity-H yes yes yes 12 0" there are nine words, and index 4 is the embedded
        // column; the object takes the last two. Every font listed must be embedded.
        QVERIFY2(f.at(f.size() - 5) == QLatin1String("yes"), qPrintable(QStringLiteral("not embedded: ") + line));
        // A prefix is enough, as the PDF name may add a style to the family; one matching font
        // settles it.
        for (const QString &family : holders)
            found = found || fontKey(f.first()).startsWith(fontKey(family));
    }
    QVERIFY2(found, qPrintable(holders.join(QLatin1String(", ")) + QStringLiteral(" not embedded: ")
                               + lines.join(QLatin1String(" | "))));
}

QTEST_MAIN(TstChineseInterface)
#include "tst_chineseinterface.moc"
