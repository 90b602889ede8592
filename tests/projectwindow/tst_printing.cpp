// Printing a project as a user does, through the main window's commands,
// and reading the page back from the PDF file that the print dialog's
// "print to file" choice writes: one page, the header lines with the
// project's values, the picture kept in proportion or stretched over the
// page; a cancelled dialog and a printer that takes no page print nothing
// and say so; the print preview shows the same page and prints it.

#include "projectfilefixture.h"
#include "support/commandoutput.h"

#include "projectsetup/qdlgnewproject.h"
#include "app/qdlglanguagechooser.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The page's text with every run of blanks as one space.
QString pdfText(const QString &pdf)
{
    return testsupport::commandOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
}

int pdfPages(const QString &pdf)
{
    const QString info = testsupport::commandOutput(QStringLiteral("pdfinfo"), {pdf});
    for (const QString &line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// The first page at `dpi`, as a user sees it opened.
QImage pdfPage(const QString &pdf, int dpi)
{
    const QString base = pdf + QStringLiteral(".page");
    testsupport::commandOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
           && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Where the colour lies in `area` of the page, and on how many pixels.
QRect boundsOf(const QImage &page, QRgb colour, QRect area = QRect(), int *count = nullptr)
{
    area = area.isNull() ? page.rect() : area.intersected(page.rect());
    QRect r;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (near(line[x], colour, 24)) {
                r = r.united(QRect(x, y, 1, 1));
                ++n;
            }
    }
    if (count)
        *count = n;
    return r;
}

struct PrintedPage
{
    int resolution = 0;      // the printer's, in dots per inch
    QRect paintRect;         // the printable part of the paper, at 72 dpi
};

} // namespace

class TstPrinting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pageOfTheOpenProject_data();
    void pageOfTheOpenProject();
    void dateInTheChosenLanguage_data();
    void dateInTheChosenLanguage();
    void pictureOnThePage_data();
    void pictureOnThePage();
    void cancelledDialogPrintsNothing();
    void printerThatTakesNoPage();
    void previewShowsAndPrintsThePage();

private:
    // Answers the print dialog: prints to `pdf` on the given paper, or
    // cancels when `pdf` is empty.
    void answerPrintDialog(const QString &pdf, const QPageSize &paper = QPageSize(QPageSize::A4),
                           QPageLayout::Orientation orientation = QPageLayout::Portrait);
    QString statusNote() const { return m_fixture.window->statusBar()->currentMessage(); }

    mwtest::ProjectFileFixture m_fixture;
    QTemporaryDir m_dir;
    PrintedPage m_printed;
    QStringList m_errors;
    std::function<int(QDialog *)> m_dialogAnswer;
};

void TstPrinting::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(m_fixture.start(&error), qPrintable(error));
    m_fixture.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fixture.window.data()));
    for (const char *tool : {"pdftotext", "pdfinfo", "pdftoppm"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 "poppler-utils is not installed (scripts/setup.sh installs it)");
}

void TstPrinting::cleanupTestCase()
{
    m_fixture.closeAll();
    m_fixture.stop();
}

void TstPrinting::init()
{
    m_errors.clear();
    m_dialogAnswer = nullptr;
    m_printed = PrintedPage();
    m_fixture.window->statusBar()->clearMessage();
    QOrvandoPrompt::setTestHook([this](const QOrvandoPromptRequest &r) -> QVariant {
        if (r.kind == QOrvandoPromptRequest::eMessage && r.icon == QMessageBox::Critical)
            m_errors << r.text;
        if (r.kind == QOrvandoPromptRequest::eDialog && m_dialogAnswer)
            return m_dialogAnswer(r.dialog);
        return QVariant();
    });
}

void TstPrinting::cleanup()
{
    m_fixture.closeAll();
}

void TstPrinting::answerPrintDialog(const QString &pdf, const QPageSize &paper, QPageLayout::Orientation orientation)
{
    m_dialogAnswer = [=](QDialog *dialog) {
        auto *print = qobject_cast<QPrintDialog *>(dialog);
        if (!print || pdf.isEmpty())
            return int(QDialog::Rejected);
        // What the user picks: "print to file", a file name, the paper.
        QPrinter *printer = print->printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        printer->setPageSize(paper);
        printer->setPageOrientation(orientation);
        m_printed.resolution = printer->resolution();
        m_printed.paintRect = printer->pageLayout().paintRectPoints();
        return int(QDialog::Accepted);
    };
}

void TstPrinting::pageOfTheOpenProject_data()
{
    QTest::addColumn<bool>("newSizeCancelled");
    QTest::newRow("as opened") << false;
    // "Crea nuova taglia" for 15 inches and 1344 needles, its save-as
    // cancelled: the project keeps its size, and so does the page.
    QTest::newRow("after a new size whose save-as was cancelled") << true;
}

void TstPrinting::pageOfTheOpenProject()
{
    QFETCH(bool, newSizeCancelled);
    const QString project = m_fixture.machinePath()
                            + QStringLiteral("/Projects/LIN7-8-4/28-GG/13-DIAM/DEMO-Rombi.orv");
    QProjectChildWindow *child = m_fixture.open(project);
    QVERIFY(child);
    QProjectDoc *doc = child->projectDoc();
    QStringList lastBefore, lastAfter;
    if (newSizeCancelled) {
        QOrvandoRegistry settings;
        const QStringList last = {settings.getLastCfg(), settings.getLastGauge(), settings.getLastDiametro(),
                                  settings.getLastNeedles()};
        bool accepted = false;
        QDlgNewProject::setTestHook([&accepted](QDlgNewProject &d) {
            auto *diameters = d.findChild<QComboBox *>(QStringLiteral("m_cmbDiametro"));
            auto *needles = d.findChild<QComboBox *>(QStringLiteral("m_cmbNeedles"));
            diameters->setCurrentIndex(diameters->findText(QStringLiteral("15")));
            needles->setCurrentIndex(needles->findText(QStringLiteral("1344")));
            d.findChild<QPushButton *>(QStringLiteral("m_btnOk"))->click();
            accepted = d.result() == QDialog::Accepted;
            return d.result();
        });
        m_fixture.window->actionByText(QStringLiteral("Crea nuova taglia"))->trigger();
        QDlgNewProject::setTestHook({});
        QVERIFY(accepted);
        QCOMPARE(doc->getWidth(), 1152);
        lastBefore = last;
        lastAfter = {settings.getLastCfg(), settings.getLastGauge(), settings.getLastDiametro(),
                     settings.getLastNeedles()};
    }
    // Whatever plane the window shows, the page names the cylinder.
    child->setViewPlane(1, true);

    const QString pdf = m_dir.filePath(QStringLiteral("demo.pdf"));
    answerPrintDialog(pdf);
    m_fixture.window->actionByText(QStringLiteral("Stampa"))->trigger();
    QCOMPARE(statusNote(), QStringLiteral("File stampato"));
    QVERIFY(m_errors.isEmpty());

    QCOMPARE(pdfPages(pdf), 1);
    const QString text = pdfText(pdf);
    const QStringList lines = {
        QStringLiteral("Software ORVANDO"),
        QLocale().toString(QDate::currentDate(), QStringLiteral("dd MMMM yyyy")),
        QStringLiteral("Macchina: RX4-LIN7 - Cadute: 8 - Finezza: 28 - Diametro: 13"),
        QStringLiteral("Progetto: DEMO-Rombi.orv - Aghi: 1152 - Ranghi: %1 - Piano: Cilindro").arg(doc->getHeight()),
    };
    for (const QString &line : lines)
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" not in: ") + text));
    // The set-up's last choices are those from before the dialog.
    QCOMPARE(lastAfter, lastBefore);

    // The logo keeps to its corner above the rule: between the rule and the
    // picture only the text's black and greys.
    const QImage page = pdfPage(pdf, 72);
    QVERIFY(!page.isNull());
    const QRect P = m_printed.paintRect;
    const double point = 72.0 / m_printed.resolution;
    const QRect band(P.left(), P.top() + int(36 * point), int(60 * point), int(20 * point));
    int coloured = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x) {
            const QRgb c = page.pixel(x, y);
            if (qMax(qRed(c), qMax(qGreen(c), qBlue(c))) - qMin(qRed(c), qMin(qGreen(c), qBlue(c))) > 60)
                ++coloured;
        }
    QCOMPARE(coloured, 0);
}

void TstPrinting::dateInTheChosenLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("months");
    QTest::newRow("Italian") << 0
                             << QStringList{"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                            "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
    QTest::newRow("Spanish") << 2
                             << QStringList{"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                            "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
    QTest::newRow("English") << 4
                             << QStringList{"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
}

// The header's date is written in the language the user chose, whatever
// the system's language.
void TstPrinting::dateInTheChosenLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, months);
    auto restore = qScopeGuard([]() { QLocale::setDefault(QLocale::system()); });
    QOrvandoRegistry settings;
    QDlgLanguageChooser(nullptr, &settings, nullptr, nullptr, nullptr, nullptr).applyLanguage(language);
    QVERIFY(m_fixture.open(m_fixture.machinePath()
                           + QStringLiteral("/Projects/LIN7-8-4/28-GG/13-DIAM/DEMO-Rombi.orv")));

    const QString pdf = m_dir.filePath(QStringLiteral("date-%1.pdf").arg(language));
    answerPrintDialog(pdf);
    m_fixture.window->actionByText(QStringLiteral("Stampa"))->trigger();
    QVERIFY(m_errors.isEmpty());
    const QDate today = QDate::currentDate();
    const QString date = QStringLiteral("%1 %2 %3")
                             .arg(today.day(), 2, 10, QLatin1Char('0'))
                             .arg(months.at(today.month() - 1))
                             .arg(today.year());
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(date), qPrintable(date + QStringLiteral(" not in: ") + text));
}

void TstPrinting::pictureOnThePage_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QPageSize>("paper");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("stretched");

    QTest::newRow("short project, A4") << 300 << QPageSize(QPageSize::A4) << int(QPageLayout::Portrait) << false;
    QTest::newRow("short project, A4 across") << 200 << QPageSize(QPageSize::A4) << int(QPageLayout::Landscape)
                                              << false;
    QTest::newRow("tall project, A4") << 3000 << QPageSize(QPageSize::A4) << int(QPageLayout::Portrait) << true;
    QTest::newRow("tall project, letter") << 1500 << QPageSize(QPageSize::Letter) << int(QPageLayout::Portrait)
                                          << true;
    // A long strip of paper: the picture, as high as the page, would run
    // past its bottom below the header; it is made smaller instead.
    QTest::newRow("short project, long strip")
        << 160 << QPageSize(QSizeF(1000, 100), QPageSize::Millimeter) << int(QPageLayout::Portrait) << false;
}

void TstPrinting::pictureOnThePage()
{
    QFETCH(int, rows);
    QFETCH(QPageSize, paper);
    QFETCH(int, orientation);
    QFETCH(bool, stretched);

    int vivid = 0;
    QRgb colour = 0;
    const QString project = m_dir.filePath(QStringLiteral("Rows%1.orv").arg(rows));
    QVERIFY(m_fixture.writeProject(project, rows, [&](HBITMAP plane) {
        vivid = mwtest::vividEntry(plane);
        colour = plane->colors[vivid];
        mwtest::fillCells(plane, QRect(0, 0, plane->width, plane->height), vivid);
    }));
    QProjectChildWindow *child = m_fixture.open(project);
    QVERIFY(child);
    const QImage preview = [&] {
        child->projectImage()->createPreview();
        return child->projectDoc()->refPreview();
    }();
    QVERIFY(!preview.isNull());

    const QString pdf = m_dir.filePath(QStringLiteral("rows%1-%2.pdf").arg(rows).arg(QTest::currentDataTag()));
    answerPrintDialog(pdf, paper, QPageLayout::Orientation(orientation));
    QVERIFY(child->print());
    QCOMPARE(pdfPages(pdf), 1);

    constexpr int dpi = 72; // one page pixel per point
    const QImage page = pdfPage(pdf, dpi);
    QVERIFY(!page.isNull());
    const QRect P = m_printed.paintRect;
    const double point = double(dpi) / m_printed.resolution; // page pixels per printer pixel
    // Below the header's rule (the logo above it may share the colour).
    const QRect picture = boundsOf(page, colour, QRect(0, P.top() + int(36 * point), page.width(), page.height()));
    QVERIFY2(!picture.isEmpty(), "the picture is not on the page");
    QVERIFY2(P.adjusted(-1, -1, 1, 1).contains(picture), "the picture leaves the printable part of the page");
    if (stretched) {
        // Over the whole width, from the header down to the bottom.
        QVERIFY2(qAbs(picture.left() - P.left()) <= 2 && qAbs(picture.right() - P.right()) <= 2,
                 qPrintable(QStringLiteral("picture %1..%2, page %3..%4")
                                .arg(picture.left()).arg(picture.right()).arg(P.left()).arg(P.right())));
        QVERIFY(qAbs(picture.top() - (P.top() + 60 * point)) <= 2);
        QVERIFY(qAbs(picture.bottom() - P.bottom()) <= 2);
    } else {
        // In proportion, below the header.
        const double wanted = double(preview.width()) / preview.height();
        const double shown = double(picture.width()) / picture.height();
        QVERIFY2(qAbs(shown / wanted - 1.0) < 0.03, qPrintable(QStringLiteral("%1 against %2").arg(shown).arg(wanted)));
        QVERIFY(picture.top() >= P.top() + 60 * point - 2);
        QVERIFY2(qAbs(picture.left() - P.left()) <= 1, qPrintable(QString::number(picture.left())));
    }
}

void TstPrinting::cancelledDialogPrintsNothing()
{
    const QString project = m_dir.filePath(QStringLiteral("Cancelled.orv"));
    QVERIFY(m_fixture.writeProject(project, 100));
    QVERIFY(m_fixture.open(project));
    answerPrintDialog(QString());
    m_fixture.window->actionByText(QStringLiteral("Stampa"))->trigger();
    QVERIFY(statusNote().isEmpty());
    QVERIFY(m_errors.isEmpty());
    QVERIFY(QDir(m_dir.path()).entryList({QStringLiteral("*.pdf")}).filter(QStringLiteral("Cancelled")).isEmpty());
}

void TstPrinting::printerThatTakesNoPage()
{
    const QString project = m_dir.filePath(QStringLiteral("NoPage.orv"));
    QVERIFY(m_fixture.writeProject(project, 100));
    QVERIFY(m_fixture.open(project));
    const QString pdf = m_dir.filePath(QStringLiteral("no such folder/page.pdf"));
    answerPrintDialog(pdf);
    m_fixture.window->actionByText(QStringLiteral("Stampa"))->trigger();
    QVERIFY(statusNote().isEmpty());
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().contains(pdf), qPrintable(m_errors.first()));
    QVERIFY(!QFile::exists(pdf));
}

void TstPrinting::previewShowsAndPrintsThePage()
{
    int vivid = 0;
    QRgb colour = 0;
    const QString project = m_dir.filePath(QStringLiteral("Preview.orv"));
    QVERIFY(m_fixture.writeProject(project, 400, [&](HBITMAP plane) {
        vivid = mwtest::vividEntry(plane);
        colour = plane->colors[vivid];
        mwtest::fillCells(plane, QRect(0, 0, plane->width / 2, plane->height), vivid);
    }));
    QVERIFY(m_fixture.open(project));

    // Looked at and closed: nothing printed.
    QString title;
    int pages = 0;
    bool shown = false;
    m_dialogAnswer = [&](QDialog *dialog) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(dialog);
        auto *widget = preview ? preview->findChild<QPrintPreviewWidget *>() : nullptr;
        if (!widget)
            return int(QDialog::Rejected);
        title = preview->windowTitle();
        widget->updatePreview();
        pages = widget->pageCount();
        dialog->resize(900, 900);
        dialog->show();
        widget->fitInView();
        const QImage seen = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        dialog->hide();
        int pixels = 0;
        boundsOf(seen, colour, QRect(), &pixels);
        shown = pixels > 5000; // far more than the logo could have
        return int(QDialog::Rejected);
    };
    m_fixture.window->actionByText(QStringLiteral("Anteprima di Stampa"))->trigger();
    QCOMPARE(title, QStringLiteral("Anteprima di stampa"));
    QCOMPARE(pages, 1);
    QVERIFY2(shown, "the preview does not show the picture");
    QVERIFY(statusNote().isEmpty());

    // Printed from the preview through the print dialog it opens.
    const QString pdf = m_dir.filePath(QStringLiteral("preview.pdf"));
    m_dialogAnswer = [&](QDialog *dialog) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(dialog);
        if (!preview)
            return int(QDialog::Rejected);
        QAction *printAction = nullptr;
        for (QAction *a : preview->findChildren<QAction *>())
            if (a->text().remove(QLatin1Char('&')) == QLatin1String("Print"))
                printAction = a;
        if (!printAction)
            return int(QDialog::Rejected);
        preview->findChild<QPrintPreviewWidget *>()->updatePreview();
        // The user picks "print to file" in the print dialog and accepts it.
        preview->printer()->setOutputFormat(QPrinter::PdfFormat);
        preview->printer()->setOutputFileName(pdf);
        QTimer accept;
        connect(&accept, &QTimer::timeout, this, [&]() {
            if (auto *open = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget()))
                open->accept();
        });
        accept.start(20);
        printAction->trigger();
        return preview->result();
    };
    m_fixture.window->actionByText(QStringLiteral("Anteprima di Stampa"))->trigger();
    QCOMPARE(statusNote(), QStringLiteral("File stampato"));
    QCOMPARE(pdfPages(pdf), 1);
    QVERIFY(pdfText(pdf).contains(QStringLiteral("Progetto: Preview.orv")));
}

QTEST_MAIN(TstPrinting)
#include "tst_printing.moc"
