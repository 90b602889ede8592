/*
 * Reduces a picture to a limited set of colours, ties the colours left to machine colours and
 * keeps the outcome as a bitmap for the caller. Both constructors build the widgets, set m_source
 * and then run commonSetup(), which reads it. A reduction goes from m_source through
 * reducedSource() and a histogram to m_association, the rows and m_hResult; slot_changeColor()
 * later changes one entry and recolours m_hResult. These three describe the same palette indices
 * and have to be replaced together. When planes are imported, the radio buttons swap m_source and
 * the caller gets a copy of the plane instead of m_hResult.
 */
#include "qdlgimportcolorsremap.h"

#include "importlimits.h"
#include "qdlgimportpreview.h"
#include "qdlgimportselcolor.h"
#include "qimportmessage.h"
#include "qimportpalette.h"

#include "graphictools/qdockcolorbutton.h"

#include "qmacsetting.h"
#include "qorvandohelp.h"
#include "qorvexticonbutton.h"
#include "qorvextmodal.h"
#include "qpreview.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "qprojectsetup.h"
#include "qwgtcolorass.h"
#include "tools.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>

namespace {

// Positions 0..8 read 1, 6, 11 up to 41, position 9 starts the next grid row with 2, and position
// 44 holds 5 * 8 + 4 + 1 = 45. The positions after it stay 0.
QVector<int> remapDefaultOrder()
{
    // Colours 1..45 stand in a grid of 9 columns of 5 (column c holds
    // 5c+1..5c+5); the order reads the grid row by row.
    QVector<int> order(256, 0);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 9; ++c)
            order[9 * r + c] = 5 * c + r + 1;
    return order;
}

QLabel *remapLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QPreview *remapPreviewBox(const QString &name, QPoint at, QWidget *parent)
{
    auto *box = new QPreview(parent);
    box->setObjectName(name);
    box->setFrameShape(QFrame::Box);
    box->setGeometry(QRect(at, QSize(360, 360)));
    box->setFixedSize(360, 360);
    return box;
}

// The picture the reductions start from. One of more than 256 colours stays
// in true colour, within the import's size bounds: an 8-bit copy would first
// bring it onto the fixed import table and merge close colours (two greys
// 100 and 110 into one tinted row) before the engine reduces it.
QImage sourceOf(const QImage &picture)
{
    const QImage indexed = QImportPalette::toIndexed(picture);
    // A picture without an indexed copy goes on in true colour if its size passes. One of 10000 x
    // 10000 has 100,000,000 cells, above the 67,108,864 of maxCells, and comes back null before a
    // 32-bit copy of it is made.
    if (!indexed.isNull() || picture.isNull() || !ImportLimits::sizeAllowed(picture.width(), picture.height()))
        return indexed;
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace

const QVector<int> &QDlgImportColorsRemap::defaultOrder()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // for callers.
    static const QVector<int> order = remapDefaultOrder();
    return order;
}

QDlgImportColorsRemap::QDlgImportColorsRemap(QMacSetting *setting, QImage *picture, bool areaSelected,
                                             int ctrlPointType, int toolDoc, bool fromProject, bool hideBack,
                                             QWidget *parent)
    : QDialog(parent)
    , m_pSetting(setting)
    , m_nCtrlPointType(ctrlPointType)
    , m_nToolDoc(toolDoc)
    , m_bFromProject(fromProject)
{
    setupUi();
    setupHelp(QStringLiteral("QDlgImportColorsRemap"));
    // The outline settings go into both boxes before commonSetup() shows the first picture in one
    // of them.
    for (QPreview *box : {labSrcImage, labDstImage}) {
        box->setDrawClippingRegion(areaSelected);
        box->setCtrlPointType(ctrlPointType);
        box->setIndexToolDoc(toolDoc);
    }
    // The source has to be in place before commonSetup(), which takes the size labels and the
    // first preview from it. With a null picture m_source stays a null image, the labels show 0
    // and no preview is drawn.
    if (picture)
        setSource(sourceOf(*picture));
    commonSetup();
    if (hideBack)
        butBack->hide();
    for (QRadioButton *r : {raCilindro, raVellKnit, raVellMap, raVellShape})
        r->hide();
}

QDlgImportColorsRemap::QDlgImportColorsRemap(QMacSetting *setting, QProjectDoc *projectDoc,
                                             QProjectImage *projectImage, int currentPlane, bool showAtOnce,
                                             QWidget *parent)
    : QDialog(parent)
    , m_pSetting(setting)
    , m_pProjectDoc(projectDoc)
    , m_pProjectImage(projectImage)
    , m_nCurrentPlane(currentPlane)
    , m_bFromProject(showAtOnce)
{
    setupUi();
    // Set before planeBitmap() is called, since that method uses the document number to decide
    // whether the engine or the project supplies the bitmap.
    m_nToolDoc = projectImage ? projectImage->toolsDoc() : -1;
    if (HBITMAP cylinder = planeBitmap(0))
        setSource(OrvDibToImage(cylinder));
    // The two uses of the dialog have separate guide keys, so each constructor passes its own.
    setupHelp(QStringLiteral("QDlgImportCylToVell"));
    for (QPreview *box : {labSrcImage, labDstImage}) {
        box->setDrawClippingRegion(false);
        box->setCtrlPointType(0);
        box->setIndexToolDoc(m_nToolDoc);
    }
    commonSetup();
    for (QWidget *w : {static_cast<QWidget *>(butBack), static_cast<QWidget *>(butSameCol),
                       static_cast<QWidget *>(butReduce), static_cast<QWidget *>(spinNColors),
                       static_cast<QWidget *>(scrollArea)})
        w->hide();
    setWindowTitle(tr("Importa Piano"));
    // setChecked() does not emit clicked(), so no plane is loaded here. The mark agrees with
    // m_nSelectedPlane, which starts at 0.
    raCilindro->setChecked(true);
    // Without a project document this pointer is null, and both radio buttons that depend on it
    // stay disabled.
    QProjectSetup *feeders = projectDoc ? projectDoc->refProjectSetup() : nullptr;
    raVellKnit->setEnabled(currentPlane != eProjViewPlaneVellKnit && feeders && feeders->hasAlimSetup(1));
    raVellShape->setEnabled(currentPlane != eProjViewPlaneVellShape && feeders && feeders->hasAlimSetup(8));
    raVellMap->setEnabled(false);
    connect(raCilindro, &QRadioButton::clicked, this, &QDlgImportColorsRemap::onRadioCilindroClicked);
    connect(raVellKnit, &QRadioButton::clicked, this, &QDlgImportColorsRemap::onRadioVellKnitClicked);
    connect(raVellMap, &QRadioButton::clicked, this, &QDlgImportColorsRemap::onRadioVellMapClicked);
    connect(raVellShape, &QRadioButton::clicked, this, &QDlgImportColorsRemap::onRadioVellShapeClicked);
    // This has to follow commonSetup(), which disables OK. Without showAtOnce, OK stays disabled
    // until a plane is clicked and its colour pass succeeds.
    if (showAtOnce) {
        showIn(labSrcImage, m_source);
        showIn(labDstImage, m_source);
        butOk->setEnabled(true);
    }
}

QDlgImportColorsRemap::~QDlgImportColorsRemap()
{
    clearRows();
    delete m_pHelp;
    // After takeResultBitmap() the member is null, so a bitmap handed to the caller is not freed
    // here.
    DeleteObject(m_hResult);
}

int QDlgImportColorsRemap::exec()
{
    return QOrvExtTestHook<QDlgImportColorsRemap>::exec(this);
}

void QDlgImportColorsRemap::setupUi()
{
    setObjectName(QStringLiteral("QDlgImportColorsRemap"));
    setFixedSize(783, 532);
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));

    labSrcImage = remapPreviewBox(QStringLiteral("labSrcImage"), QPoint(20, 40), this);
    labDstImage = remapPreviewBox(QStringLiteral("labDstImage"), QPoint(400, 40), this);

    // One builder makes the size row of both pictures and hands the labels back through the
    // pointers. The prefix also forms the object names: labSrc gives labSrcAghi, labSrcNAghi and
    // so on.
    auto sizeRow = [this](QPoint at, QLabel **title, QLabel **needlesTitle, QLabel **needles, QLabel **ranksTitle,
                          QLabel **ranks, const QString &prefix) {
        auto *row = new QWidget(this);
        row->setGeometry(QRect(at, QSize(361, 22)));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        *title = remapLabel(prefix, row);
        *needlesTitle = remapLabel(prefix + QStringLiteral("Aghi"), row);
        *needles = remapLabel(prefix + QStringLiteral("NAghi"), row);
        *ranksTitle = remapLabel(prefix + QStringLiteral("Ranghi"), row);
        *ranks = remapLabel(prefix + QStringLiteral("NRanghi"), row);
        for (QLabel *l : {*title, *needlesTitle, *needles, *ranksTitle, *ranks})
            layout->addWidget(l);
        layout->addStretch(1);
    };
    sizeRow(QPoint(20, 10), &labSrc, &labSrcAghi, &labSrcNAghi, &labSrcRanghi, &labSrcNRanghi,
            QStringLiteral("labSrc"));
    sizeRow(QPoint(400, 10), &labDst, &labDstAghi, &labDstNAghi, &labDstRanghi, &labDstNRanghi,
            QStringLiteral("labDst"));

    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setGeometry(20, 410, 740, 46);
    scrollArea->setWidgetResizable(true);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent because setWidget() below makes the scroll area its owner.
    scrollContents = new QWidget();
    scrollContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    gridLayoutColors = new QGridLayout(scrollContents);
    gridLayoutColors->setObjectName(QStringLiteral("gridLayoutColors"));
    gridLayoutColors->setContentsMargins(4, 0, 0, 0);
    gridLayoutColors->setSpacing(6);
    gridLayoutColors->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    scrollArea->setWidget(scrollContents);

    const int xs[4] = {15, 225, 420, 605};
    QRadioButton **radios[4] = {&raCilindro, &raVellKnit, &raVellMap, &raVellShape};
    const char *names[4] = {"raCilindro", "raVellKnit", "raVellMap", "raVellShape"};
    for (int i = 0; i < 4; ++i) {
        *radios[i] = new QRadioButton(this);
        (*radios[i])->setObjectName(QString::fromLatin1(names[i]));
        (*radios[i])->setGeometry(xs[i], 460, 150, 20);
    }

    const auto never = QOrvExtIconButton::EnterNeverPresses;
    butReduce =
        QOrvExtIconButton::place(this, QStringLiteral("butReduce"), QRect(20, 490, 105, 23), QString(), QSize(), never);
    spinNColors = new QSpinBox(this);
    spinNColors->setObjectName(QStringLiteral("spinNColors"));
    spinNColors->setGeometry(130, 490, 51, 23);
    butSameCol = QOrvExtIconButton::place(this, QStringLiteral("butSameCol"), QRect(210, 490, 105, 23), QString(),
                                          QSize(), never);
    butBack = QOrvExtIconButton::place(this, QStringLiteral("butBack"), QRect(450, 490, 68, 36),
                                       QStringLiteral("undo.png"), QSize(64, 32), never);
    butHelp = QOrvExtIconButton::place(this, QStringLiteral("butHelp"), QRect(528, 490, 72, 36),
                                       QStringLiteral("ButHelp.png"), QSize(32, 32), never);
    butOk = QOrvExtIconButton::place(this, QStringLiteral("butOk"), QRect(610, 490, 68, 36),
                                     QStringLiteral("ButOk.png"), QSize(64, 32), never);
    butExit = QOrvExtIconButton::place(this, QStringLiteral("butExit"), QRect(690, 490, 72, 36),
                                       QStringLiteral("ButExit.png"), QSize(32, 32), never);
    // The standard texts go in before setupHelp() runs, which may replace the one of butHelp and
    // measures the button with its new text.
    retranslateUi();
}

void QDlgImportColorsRemap::retranslateUi()
{
    setWindowTitle(tr("Riduzione Colori"));
    labSrc->setText(tr("Sorgente"));
    labSrcAghi->setText(tr("Aghi     "));
    labSrcRanghi->setText(tr("Ranghi"));
    labDst->setText(tr("Destinazione"));
    labDstAghi->setText(tr("Aghi     "));
    labDstRanghi->setText(tr("Ranghi"));
    raCilindro->setText(tr("Piano Cilindro"));
    raVellKnit->setText(tr("Piano VellKnit"));
    raVellMap->setText(tr("Piano VellMap"));
    raVellShape->setText(tr("Piano VellShape"));
    butReduce->setText(tr("Riduci a colori"));
    butSameCol->setText(tr("Stessi colori"));
    butHelp->setText(tr("Help  "));
    butExit->setText(tr("Esci   "));
}

void QDlgImportColorsRemap::setupHelp(const QString &key)
{
    QOrvExtModal::setHouseFrame(this);
    m_pHelp = new QOrvandoHelp(key);
    m_strHelp = m_pHelp->getButHelpString(key);
    if (m_pHelp->m_bButHelpEnabled && !m_strHelp.isEmpty()) {
        butHelp->setIconSize(QSize(1, 32));
        butHelp->setText(m_strHelp);
        // The guide's title is longer than the button's word: the button
        // grows leftwards, taking the Back button with it, as far as the
        // space after "Stessi colori" allows.
        const int room = butBack->x() - butSameCol->geometry().right() - 10;
        // With the positions from setupUi(), butSameCol ends at pixel 314 and the room is 450 -
        // 314 - 10 = 126. A text that needs 150 pixels in the 72 pixel button gives grow = 78:
        // Help then starts at 450 instead of 528, and Back moves from 450 to 372. The inner qMax
        // keeps the upper bound from falling below the lower one.
        const int grow = qBound(0, butHelp->sizeHint().width() - butHelp->width(), qMax(0, room));
        if (grow > 0) {
            butHelp->setGeometry(butHelp->geometry().adjusted(-grow, 0, 0, 0));
            butBack->move(butBack->x() - grow, butBack->y());
        }
    }
}

void QDlgImportColorsRemap::setSource(const QImage &picture)
{
    m_source = picture;
}

// The returned bitmap belongs to the caller, who frees it or passes it to setResult(). An image
// that is not 8-bit goes straight to the engine; an indexed one is first copied into a temporary
// bitmap, which is freed here whether or not the reduction worked.
HBITMAP QDlgImportColorsRemap::reducedSource(int colours) const
{
    if (m_source.format() != QImage::Format_Indexed8)
        return ToolColorReduction(m_source, colours);
    HBITMAP source = OrvDibFromImage(m_source);
    HBITMAP reduced = source ? ToolColorReduction(source, colours) : nullptr;
    DeleteObject(source);
    return reduced;
}

void QDlgImportColorsRemap::commonSetup()
{
    // The caller scaled the picture already: both rows show its size.
    for (QLabel *l : {labSrcNAghi, labDstNAghi})
        l->setText(QString::number(m_source.width()));
    for (QLabel *l : {labSrcNRanghi, labDstNRanghi})
        l->setText(QString::number(m_source.height()));
    connect(butSameCol, &QPushButton::clicked, this, &QDlgImportColorsRemap::onButSameColClicked);
    connect(butReduce, &QPushButton::clicked, this, &QDlgImportColorsRemap::onButReduceClicked);
    connect(butBack, &QPushButton::clicked, this, &QDlgImportColorsRemap::onButBackClicked);
    connect(butHelp, &QPushButton::clicked, this, &QDlgImportColorsRemap::onButHelpClicked);
    connect(butOk, &QPushButton::clicked, this, &QDlgImportColorsRemap::onButOkClicked);
    connect(butExit, &QPushButton::clicked, this, &QDlgImportColorsRemap::onButExitClicked);
    // OK waits for a result, so a caller that gets 1 after a reduction finds a bitmap to read.
    butOk->setEnabled(false);
    if (!m_bFromProject)
        butSameCol->hide();
    if (!m_source.isNull())
        showIn(labSrcImage, m_source);
    // Counts the user colours, because the limit below keeps a reduction to one colour fewer than
    // the machine offers. Without a setting the count stays 0.
    int users = 0;
    if (m_pSetting)
        for (int i = 0; i < m_pSetting->colorsCount(0); ++i)
            if (m_pSetting->isUserColor(0, i))
                ++users;
    // In this order: with fewer than three user colours the minimum follows
    // the maximum down.
    spinNColors->setMinimum(2);
    // Sixteen user colours give the range 2..15 and the start value 15; two give 1 for minimum,
    // maximum and value. With none the value is -1, which onButReduceClicked() refuses before it
    // reads m_pSetting, so that method needs no null test of its own.
    spinNColors->setMaximum(users - 1);
    spinNColors->setValue(users - 1);
    m_association = QVector<uint>(256, 0);
}

void QDlgImportColorsRemap::keyPressEvent(QKeyEvent *event)
{
    if (QOrvExtModal::takeEndKey(event))
        return;
    QDialog::keyPressEvent(event);
}

void QDlgImportColorsRemap::showIn(QPreview *box, const QImage &picture)
{
    QDlgImportPreview::showFitted(box, QPixmap::fromImage(picture));
}

// A null bitmap leaves the box as it was. The handle is only read here and stays with its owner.
void QDlgImportColorsRemap::showIn(QPreview *box, HBITMAP bmp)
{
    if (bmp)
        showIn(box, OrvDibToImage(bmp));
}

// Emptying the list together with deleting the widgets keeps rows() from handing out dead
// pointers.
void QDlgImportColorsRemap::clearRows()
{
    for (QWgtColorAss *row : std::as_const(m_rows)) {
        gridLayoutColors->removeWidget(row);
        delete row;
    }
    m_rows.clear();
}

QWgtColorAss *QDlgImportColorsRemap::addRow(int paletteIndex, QRgb rowRgb, QRgb from, QRgb to, int machineColour)
{
    auto *row = new QWgtColorAss(nullptr, 0);
    row->setRgb(rowRgb);
    row->setGradient(from, to);
    row->setDescription(QString::number(machineColour));
    row->setDescriptionShown(true);
    row->setToolTip(tr("Colore %1 \u2192 colore macchina %2").arg(paletteIndex).arg(machineColour));
    row->setModuleName(QString());
    // The palette index travels with the row: slot_changeColor() reads it back to find the entry
    // of m_association to change. It fits the quint8, as both callers pass 0..255.
    row->setIndexColor(quint8(paletteIndex));
    row->setFixedWidth(84);
    m_rows.append(row);
    // The row is already in the list, so the first one lands in column 0 and later ones follow to
    // its right. The layout also gives the widget its parent.
    gridLayoutColors->addWidget(row, 0, int(m_rows.size()) - 1);
    connect(row, &QWgtColorAss::signal_changeColor, this, &QDlgImportColorsRemap::slot_changeColor);
    return row;
}

// Takes ownership of the bitmap and frees the one held before. The comparison matters when the
// same handle comes in again, which would otherwise be freed and then kept.
void QDlgImportColorsRemap::setResult(HBITMAP bmp)
{
    if (m_hResult && m_hResult != bmp)
        DeleteObject(m_hResult);
    m_hResult = bmp;
}

HBITMAP QDlgImportColorsRemap::takeResultBitmap()
{
    HBITMAP result = m_hResult;
    m_hResult = nullptr;
    return result;
}

void QDlgImportColorsRemap::onButReduceClicked()
{
    const int v = spinNColors->value();
    if (v <= 0) {
        QImportMessage::information(this, tr("Importazione Disegno"), tr("Numero Colori di riduzione non valido"));
        return;
    }
    // Qt stacks override cursors, so each way out of this method below has to restore this one,
    // and the failure path does so before its message opens.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    HBITMAP reduced = reducedSource(v);
    if (!reduced) {
        QApplication::restoreOverrideCursor();
        QImportMessage::information(this, tr("Importazione Disegno"), tr("Riduzione colori fallita"));
        return;
    }
    quint32 rgb[256] = {};
    quint32 counts[256] = {};
    const int used = ToolGetHBmpHistogram(reduced, rgb, counts, 256);
    // A reduction is accepted only if its histogram reports no more colours than were asked for.
    // Otherwise the new bitmap is freed, and the earlier rows and result stay as they were.
    if (used >= 0 && used <= v) {
        clearRows();
        const QVector<int> &order = defaultOrder();
        int k = 0;
        // j walks the palette of the reduced picture and k the hand-out order; k moves on after
        // each use and never goes back. If colours 1, 6 and 16 are user colours but 11 is not,
        // used palette entries 0, 2 and 5 take 1, 6 and 16. The range test comes first so that
        // isUserColor() is not asked about a number beyond the machine's colours.
        for (int j = 0; j < 256 && k < 256; ++j) {
            if (!counts[j])
                continue;
            while (k < 256
                   && !(order[k] < m_pSetting->colorsCount(0) && m_pSetting->isUserColor(0, order[k])))
                ++k;
            if (k >= 256)
                break;
            const int colour = order[k];
            const QRgb machine = m_pSetting->colorRgb(0, colour);
            // The association holds the RGB value for the colour table, while the row shows the
            // machine's number for it.
            m_association[j] = machine;
            addRow(j, rgb[j], rgb[j], machine, m_pSetting->colorId(0, colour));
            ++k;
        }
        // The reduced picture as it came, before its colours are replaced.
        showIn(labSrcImage, reduced);
        setResult(ToolChangeColorTable(reduced, m_association.constData()));
        // The box now shows the count really reached: asked for 15, a picture that comes out with
        // 6 colours sets it to 6, which is also the number the next click starts from.
        spinNColors->setValue(used);
        showIn(labDstImage, m_hResult);
    } else {
        DeleteObject(reduced);
    }
    // This tests the held result and not the latest attempt, so OK stays enabled when a rejected
    // reduction follows a good one.
    butOk->setEnabled(m_hResult != nullptr);
    QApplication::restoreOverrideCursor();
}

void QDlgImportColorsRemap::onButSameColClicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    HBITMAP reduced = reducedSource(256);
    if (!reduced) {
        QApplication::restoreOverrideCursor();
        QImportMessage::information(this, tr("Importazione Disegno"), tr("Riduzione colori fallita"));
        return;
    }
    quint32 rgb[256] = {};
    quint32 counts[256] = {};
    const int used = ToolGetHBmpHistogram(reduced, rgb, counts, 256);
    // The reduction numbers the colours its own way, not as the machine
    // does: each row keeps its own colour and shows the machine colour the
    // paste gives it, which for a project's picture is the colour it had.
    uchar pasted[256] = {};
    if (m_pSetting)
        ToolsImportColorMap(rgb, m_pSetting->palettePlane(0).constData(), pasted);
    clearRows();
    for (int i = 0; i < 256 && m_pSetting; ++i) {
        if (!counts[i])
            continue;
        // Each used index is entered with its own colour, because a later change of one row passes
        // the whole table to ToolChangeColorTable(). An entry left from an earlier pass would then
        // recolour cells the user did not touch.
        m_association[i] = rgb[i];
        addRow(i, rgb[i], rgb[i], rgb[i], pasted[i]);
    }
    // The spin box limits this to its own range, so 40 colours found under a maximum of 15 show as
    // 15.
    spinNColors->setValue(used);
    showIn(labSrcImage, reduced);
    showIn(labDstImage, m_source);
    // The reduced bitmap itself becomes the result, so ownership passes to the dialog and it is
    // not freed here.
    setResult(reduced);
    butOk->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

void QDlgImportColorsRemap::slot_changeColor(QWgtColorAss *row)
{
    if (!row || !m_pSetting)
        return;
    QDlgImportSelColor picker(m_pSetting, nullptr);
    picker.fillColors();
    // Leaving the picker without a choice changes neither the row nor the association nor the
    // result.
    if (picker.exec() != 1 || !picker.selectedButton)
        return;
    const QRgb picked = picker.selectedButton->rgb();
    row->setGradient(row->rgb(), picked);
    row->setDescription(QString::number(picker.selectedButton->indexColor()));
    row->setToolTip(
        tr("Colore %1 \u2192 colore macchina %2").arg(row->indexColor()).arg(picker.selectedButton->indexColor()));
    // The entry is found by palette index and not by colour, so two rows that share a machine
    // colour can still be changed apart from each other.
    m_association[row->indexColor()] = picked;
    // The held bitmap is recoloured without a new reduction, and its indices keep matching the
    // rows.
    if (m_hResult) {
        ToolChangeColorTable(m_hResult, m_association.constData());
        showIn(labDstImage, m_hResult);
    }
}

// The handle is borrowed, so callers copy it or convert it at once and do not free it. The
// project's own bitmap is returned for a plane that is not a drawing plane, without an engine
// document, or when the sync does not report 1.
HBITMAP QDlgImportColorsRemap::planeBitmap(int plane) const
{
    if (!m_pProjectImage)
        return nullptr;
    HBITMAP bmp = m_pProjectImage->hBitmapPlane(plane);
    // The engine's planes are the authority while the user draws.
    if (bmp && isDrawingPlane(plane) && m_nToolDoc > 0
        && ToolsSyncPlaneDIB(m_nToolDoc, plane, bmp) == 1)
        return ToolsGetPlaneDIB(m_nToolDoc, plane);
    return bmp;
}

void QDlgImportColorsRemap::onRadioPlaneClicked(qint32 plane)
{
    m_nSelectedPlane = plane;
    // Both boxes show the plane itself, which is what "Importa Piano" pastes
    // (clonePlaneBitmap); the same-colours pass leaves the result box so.
    if (HBITMAP bmp = planeBitmap(plane)) {
        setSource(OrvDibToImage(bmp));
        showIn(labSrcImage, m_source);
        showIn(labDstImage, m_source);
    }
    // This pass enables OK once it succeeds; a failed reduction returns earlier and leaves the
    // button as it was.
    onButSameColClicked();
}

// The radio slots differ only in the plane number, 0 to 3, which planeBitmap() later passes to the
// project image and the engine.
void QDlgImportColorsRemap::onRadioCilindroClicked()
{
    onRadioPlaneClicked(0);
}

void QDlgImportColorsRemap::onRadioVellKnitClicked()
{
    onRadioPlaneClicked(1);
}

void QDlgImportColorsRemap::onRadioVellMapClicked()
{
    onRadioPlaneClicked(2);
}

void QDlgImportColorsRemap::onRadioVellShapeClicked()
{
    onRadioPlaneClicked(3);
}

// The copy is needed because planeBitmap() lends a bitmap that belongs to the project or the
// engine. The plane is read at the time of this call, and it is plane 0 if no radio button was
// clicked.
HBITMAP QDlgImportColorsRemap::clonePlaneBitmap() const
{
    return ToolsCloneDib(planeBitmap(m_nSelectedPlane));
}

// The points are read from the engine document on each call, in the engine's order; a count of 0
// gives an empty list.
QVector<QPoint> QDlgImportColorsRemap::controlPoints() const
{
    QVector<QPoint> points;
    for (int i = 0; i < ToolsGetControlPointsCount(m_nToolDoc, m_nCtrlPointType); ++i) {
        int x = 0, y = 0;
        ToolsGetControlPointsAt(m_nToolDoc, m_nCtrlPointType, i, &x, &y);
        points.append(QPoint(x, y));
    }
    return points;
}

// Nothing is computed on OK: the result, the association and the chosen plane were stored as the
// user worked.
void QDlgImportColorsRemap::onButOkClicked()
{
    done(1);
}

void QDlgImportColorsRemap::onButExitClicked()
{
    done(0);
}

// The separate code 2 lets the caller tell going back from leaving; for such a value QDialog emits
// finished() but neither accepted() nor rejected().
void QDlgImportColorsRemap::onButBackClicked()
{
    done(2);
}

void QDlgImportColorsRemap::onButHelpClicked()
{
    m_pHelp->display(m_strHelp);
}
