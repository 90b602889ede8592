// Printing the project on one page: the header with the logo, the product
// name and the date, a rule, a line on the machine and one on the project,
// then the project's preview picture. The print dialog and the print
// preview share the page painter. A PDF comes from the print dialog's own
// "print to file" choice.

#include "qprojectchildwindow.h"

#include "qorvandoprompt.h"

#include "qorvandofilewriter.h"

#include "qdocinfo.h"
#include "qmachineinfo.h"
#include "qmacparameter.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"

#include <QDate>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>

namespace {
constexpr int kPictureTop = 60;
// The header's corner for the logo: the title starts at 40, the rule at 34.
constexpr int kLogoSide = 32;
// A project with at least this many ranks fewer than the page's height is
// stretched over the page below the header.
constexpr int kShortProjectMargin = 100;
} // namespace

bool QProjectChildWindow::print()
{
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer, nullptr);
    dialog.setWindowTitle(tr("Stampa Progetto"));
    if (QOrvandoPrompt::execDialog(&dialog) != QDialog::Accepted)
        return false;
    return printPage(&printer);
}

bool QProjectChildWindow::printPreview()
{
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintPreviewDialog dialog(&printer, this, Qt::WindowFlags());
    dialog.setWindowTitle(tr("Anteprima di stampa"));
    const QRect area = rect().adjusted(160, 32, -160, -32);
    dialog.setGeometry(QRect(area.topLeft(), area.size().expandedTo(dialog.minimumSizeHint())));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &QProjectChildWindow::slotPrintPreview);
    m_bLastPagePrinted = false;
    // The dialog is accepted only after its own print button printed the
    // page: the last page painted then went to the printer.
    if (QOrvandoPrompt::execDialog(&dialog) != QDialog::Accepted)
        return false;
    return m_bLastPagePrinted;
}

void QProjectChildWindow::slotPrintPreview(QPrinter *printer)
{
    m_bLastPagePrinted = printPage(printer);
}

bool QProjectChildWindow::printPage(QPrinter *printer)
{
    if (!printer)
        return false;
    // A page for the preview (its own engine) is painted as it is.
    const bool toFile = printer->outputFormat() == QPrinter::PdfFormat && printer->paintEngine()
                        && printer->paintEngine()->type() == QPaintEngine::Pdf;
    const QString file = toFile ? printer->outputFileName() : QString();
    if (file.isEmpty())
        return paintPage(printer, printer->outputFileName().isEmpty() ? printer->printerName()
                                                                      : printer->outputFileName());
    // Printed to a file: Qt's PDF engine opens the name itself and wrote
    // through a link there (into the file it leads to, anywhere, or making
    // one where it dangles). The page goes into a new file of a folder of
    // our own first, and the one writer puts it in place, replacing a link
    // as every other export does.
    // file-act: a private folder of our own (mode 0700, a name nobody else can take)
    QTemporaryDir staging;
    const QString staged = staging.filePath(QStringLiteral("stampa.pdf"));
    QString why;
    if (!staging.isValid()) {
        why = staging.errorString();
    } else {
        // file-act: the PDF engine writes into a private folder just made; the writer puts the page in place
        printer->setOutputFileName(staged);
        const bool painted = paintPage(printer, file);
        // file-act: gives the printer back the user's name, nothing opened by it
        printer->setOutputFileName(file);
        if (!painted)
            return false;
        why = QOrvandoFileWriter::moveInto(staged, file);
    }
    if (why.isEmpty())
        return true;
    QOrvandoPrompt::message(this, QMessageBox::Critical, tr("Errore"), tr("Stampa non riuscita: %1").arg(why));
    return false;
}

bool QProjectChildWindow::paintPage(QPrinter *printer, const QString &shown)
{
    if (m_pImage)
        m_pImage->createPreview();
    QPainter painter;
    if (!painter.begin(printer)) {
        QOrvandoPrompt::message(this, QMessageBox::Critical, tr("Errore"),
                                tr("Stampa non riuscita: \"%1\" non accetta la pagina.").arg(shown));
        return false;
    }
    printHeader(&painter, tr("Cilindro"));
    printPreviewImage(&painter, kPictureTop);
    return painter.end();
}

void QProjectChildWindow::printHeader(QPainter *painter, const QString &planeName)
{
    QProjectDoc *project = projectDoc();
    if (!painter || !project)
        return;
    const QRect viewport = painter->viewport();
    const int W = viewport.right() - viewport.left();
    // The logo keeps to the corner left of the title and above the rule,
    // whatever size the icon is drawn at.
    const QPixmap logo(QStringLiteral(":/Orvando/Resources/Orvando.PNG"));
    if (!logo.isNull()) {
        const QSize corner = logo.size().boundedTo(QSize(kLogoSide, kLogoSide));
        painter->drawPixmap(QRect(QPoint(0, 0), logo.size().scaled(corner, Qt::KeepAspectRatio)), logo);
    }
    painter->setFont(QFont(QStringLiteral("Tahoma"), 11, QFont::Bold, false));
    painter->drawText(40, 20, tr("Software ORVANDO"));
    painter->setFont(QFont(QStringLiteral("Tahoma"), 8, QFont::Normal, false));
    painter->drawText((3 * W + 3) / 4, 20, QLocale().toString(QDate::currentDate(), QStringLiteral("dd MMMM yyyy")));
    painter->drawLine(0, 34, W + 1, 34);

    const QOrvandoMachine *machine = m_pMachine;
    const int feeds = machine && machine->refMacParameter() ? machine->refMacParameter()->countCadLav() : 0;
    const QString machineLine = tr("Macchina: %1  -  Cadute: %2  -  Finezza: %3  -  Diametro: %4")
                                    .arg(project->refMachineInfo()->getMachineName())
                                    .arg(feeds)
                                    .arg(machine ? machine->m_nGauge : 0)
                                    .arg(machine ? machine->m_nDiameter : 0);
    const QString projectLine = tr("Progetto: %1  -  Aghi: %2  -  Ranghi: %3  -  Piano: %4")
                                    .arg(project->refDocInfo()->getName())
                                    .arg(project->getWidth())
                                    .arg(project->getHeight())
                                    .arg(planeName);
    // The project line starts in the middle of the page; where the font
    // (Tahoma is not everywhere) or a long name would run it past the
    // page's edge it moves left, and where the two lines cannot share the
    // width the font gets smaller: the page never loses a value.
    QFont font = painter->font();
    QFontMetrics metrics(font, painter->device());
    const int machineX = 5;
    const int gap = metrics.horizontalAdvance(QStringLiteral("    "));
    const int needed = machineX + metrics.horizontalAdvance(machineLine) + gap + metrics.horizontalAdvance(projectLine);
    if (needed > W + 1 && needed > machineX + gap) {
        font.setPointSizeF(qMax(1.0, font.pointSizeF() * (W + 1 - machineX - gap) / (needed - machineX - gap)));
        painter->setFont(font);
        metrics = QFontMetrics(font, painter->device());
    }
    const int projectWidth = metrics.horizontalAdvance(projectLine);
    int projectX = (W + 1) / 2;
    if (projectX + projectWidth > W + 1)
        projectX = qMax(machineX + metrics.horizontalAdvance(machineLine) + gap, W + 1 - projectWidth);
    painter->drawText(machineX, 48, machineLine);
    painter->drawText(projectX, 48, projectLine);
}

void QProjectChildWindow::printPreviewImage(QPainter *painter, int top)
{
    QProjectDoc *project = projectDoc();
    if (!painter || !project)
        return;
    const QPixmap picture = QPixmap::fromImage(project->refPreview());
    if (picture.isNull())
        return;
    const QRect V = painter->viewport();
    const int H = V.height();
    if (project->getHeight() < H - top - kShortProjectMargin) {
        // A short project keeps its proportions: one window unit is one
        // picture pixel, the picture as wide (or high) as the page allows.
        QSize size = picture.size().scaled(V.size(), Qt::KeepAspectRatio);
        // Pushed down by the header, it must still end on the page: a
        // picture that would run past the bottom is made smaller.
        if (qint64(top + picture.height()) * size.height() > qint64(H) * picture.height())
            size = picture.size().scaled(QSize(V.width(), int(qint64(H) * picture.height() / (top + picture.height()))),
                                         Qt::KeepAspectRatio);
        painter->setViewport(QRect(V.topLeft(), size));
        painter->setWindow(picture.rect());
        painter->drawPixmap(0, top, picture);
    } else {
        // A tall project fills the page below the header.
        painter->drawPixmap(QRect(0, top, V.width(), H - top), picture);
    }
}
