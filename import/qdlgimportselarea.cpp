/*
 * Lets the user trace an area on a zoomable picture and keeps the cut-out as the result. The
 * constructor builds the widgets, sets up the tool parameters and shows the picture. Each tool
 * button goes through switchTool, which writes the chosen operation into the parameters held by
 * m_pSettings, the object the preview also works with. The preview reports zoom and traced size
 * back by signals, and the traced size decides whether OK can be pressed. OK fills the public
 * result fields and ends with 1; Exit ends with 0 and leaves the image as it was given.
 */
#include "qdlgimportselarea.h"

#include "qgrhtoolsappsettings.h"
#include "qorvandohelp.h"
#include "qorvexticonbutton.h"
#include "qorvextmodal.h"
#include "qpreview.h"
#include "tools.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLineEdit *areaField(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setMaximumWidth(70);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

QLabel *areaLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QToolButton *areaToolButton(const QString &name, const QString &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    // A checkable button flips its own state on a click, so switchTool only has to uncheck the
    // others.
    button->setCheckable(true);
    button->setFixedSize(48, 48);
    button->setIconSize(QSize(48, 48));
    button->setIcon(QIcon(QStringLiteral(":/Orvando/Resources/") + icon));
    return button;
}

// The control-point type of an area operation of the tool parameters.
int areaCtrlTypeOf(int op)
{
    // These numbers must match the control-point types the four shape slots pass to switchTool,
    // because OK uses the result to ask the engine for its control points. Other operations,
    // including the two colour ones and none, give 0.
    switch (op) {
    case TOOLS_AREA_RECT: return 1;
    case TOOLS_AREA_FREE: return 2;
    case TOOLS_AREA_ELLIPSE: return 3;
    case TOOLS_AREA_CIRCLE: return 4;
    default: return 0;
    }
}

} // namespace

// The order of the steps matters: setupUi creates the buttons and the scroll area that initPreview
// connects and fills, and the preview must exist before it gets the bitmap and the picture. mode
// and toolDoc are set in the initialiser list because initPreview already reads them.
QDlgImportSelArea::QDlgImportSelArea(int sourceMode, int gauge, int feeds, int needles, int ranks,
                                     const QImage &source, int engineDoc, HBITMAP bitmap, QWidget *parent)
    : QDialog(parent)
    , image(source)
    , mode(sourceMode)
    , toolDoc(engineDoc)
{
    m_pSettings = new QGrhToolsAppSettings(nullptr);
    setupUi();
    QOrvExtModal::setHouseFrame(this);
    const QString key = QStringLiteral("QDlgImportSelArea");
    m_pHelp = new QOrvandoHelp(key);
    m_strHelp = m_pHelp->getButHelpString(key);
    // This has to come after setupUi, which gives the button its plain text. When a help string
    // exists it replaces that text, and the icon is narrowed to one pixel to leave the room to it.
    if (m_pHelp->m_bButHelpEnabled && !m_strHelp.isEmpty()) {
        butHelp->setIconSize(QSize(1, 32));
        butHelp->setText(m_strHelp);
    }
    initPreview();
    // Tool 0 means no tool, in step with currentTool, which also starts at 0; no tool button is
    // checked at this point.
    m_pSettings->setTP_idTool(0);
    ToolsInitParameters(m_pSettings->toolParam(), 0, 0, 0);
    m_pPreview->setHBitmap(bitmap);
    // A project brings its measures from the caller. For a picture file the four numbers are not
    // used, and the size is read from the image itself.
    if (mode == 2)
        initProjectPreview(gauge, feeds, needles, ranks);
    else
        initFilePreview();
}

QDlgImportSelArea::~QDlgImportSelArea()
{
    delete m_pHelp;
    // The preview holds a pointer to the parameters: it goes first.
    delete m_pPreview;
    // Deleting the widget also detaches it from the scroll area, so Qt's clean-up of the dialog's
    // children does not free it a second time.
    m_pPreview = nullptr;
    delete m_pSettings;
}

int QDlgImportSelArea::exec()
{
    return QOrvExtTestHook<QDlgImportSelArea>::exec(this);
}

void QDlgImportSelArea::setupUi()
{
    setObjectName(QStringLiteral("QDlgImportSelArea"));
    resize(768, 587);
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    auto *top = new QVBoxLayout(this);

    auto *fields = new QHBoxLayout();
    fields->addStretch(1);
    labGauge = areaLabel(QStringLiteral("labGauge"), this);
    edrGauge = areaField(QStringLiteral("edrGauge"), this);
    labAghi = areaLabel(QStringLiteral("labAghi"), this);
    edrAghi = areaField(QStringLiteral("edrAghi"), this);
    labRanghi = areaLabel(QStringLiteral("labRanghi"), this);
    edrRanghi = areaField(QStringLiteral("edrRanghi"), this);
    labCad = areaLabel(QStringLiteral("labCad"), this);
    edrCad = areaField(QStringLiteral("edrCad"), this);
    // The casts are needed because a braced list in a range-for must have a single element type,
    // and labels and line edits differ.
    for (QWidget *w : {static_cast<QWidget *>(labGauge), static_cast<QWidget *>(edrGauge),
                       static_cast<QWidget *>(labAghi), static_cast<QWidget *>(edrAghi),
                       static_cast<QWidget *>(labRanghi), static_cast<QWidget *>(edrRanghi),
                       static_cast<QWidget *>(labCad), static_cast<QWidget *>(edrCad)})
        fields->addWidget(w);
    top->addLayout(fields);

    auto *middle = new QHBoxLayout();
    // switchTool walks this layout to find the buttons to uncheck, so a new tool button must be
    // added here to take part in the exclusive choice.
    vLayoutSel = new QVBoxLayout();
    vLayoutSel->setObjectName(QStringLiteral("vLayoutSel"));
    butSelRect = areaToolButton(QStringLiteral("butSelRect"), QStringLiteral("GesSelArea2.png"), this);
    butSelEll = areaToolButton(QStringLiteral("butSelEll"), QStringLiteral("GesSelArea3.png"), this);
    butSelCircle = areaToolButton(QStringLiteral("butSelCircle"), QStringLiteral("GesSelArea4.png"), this);
    butSelFree = areaToolButton(QStringLiteral("butSelFree"), QStringLiteral("GesSelArea5.png"), this);
    butSelCol = areaToolButton(QStringLiteral("butSelCol"), QStringLiteral("GesSelArea6.png"), this);
    butSelCols = areaToolButton(QStringLiteral("butSelCols"), QStringLiteral("GesSelArea7.png"), this);
    for (QToolButton *b : {butSelRect, butSelEll, butSelCircle, butSelFree, butSelCol, butSelCols})
        vLayoutSel->addWidget(b);
    // The stretch is a layout item without a widget; loops over the layout get a null widget for
    // it.
    vLayoutSel->addStretch(1);
    butSelCol->setEnabled(false);
    butSelCols->setEnabled(false);
    middle->addLayout(vLayoutSel);
    scrollAreaImage = new QScrollArea(this);
    scrollAreaImage->setObjectName(QStringLiteral("scrollAreaImage"));
    middle->addWidget(scrollAreaImage, 1);
    top->addLayout(middle, 1);

    auto *bottom = new QHBoxLayout();
    bottom->addStretch(1);
    const auto never = QOrvExtIconButton::EnterNeverPresses;
    butZoomM =
        QOrvExtIconButton::make(this, QStringLiteral("butZoomM"), QStringLiteral("zoomM.png"), QSize(32, 32), never);
    zoomValue = areaLabel(QStringLiteral("zoomValue"), this);
    zoomValue->setMinimumWidth(40);
    zoomValue->setAlignment(Qt::AlignCenter);
    butZoomP =
        QOrvExtIconButton::make(this, QStringLiteral("butZoomP"), QStringLiteral("zoomP.png"), QSize(32, 32), never);
    bottom->addWidget(butZoomM);
    bottom->addWidget(zoomValue);
    bottom->addWidget(butZoomP);
    bottom->addStretch(1);
    widthIcon = areaLabel(QStringLiteral("widthIcon"), this);
    widthIcon->setPixmap(QPixmap(QStringLiteral(":/Orvando/Resources/HorizontalRoll.png")));
    widthValue = areaLabel(QStringLiteral("widthValue"), this);
    widthValue->setMinimumWidth(40);
    heightIcon = areaLabel(QStringLiteral("heightIcon"), this);
    heightIcon->setPixmap(QPixmap(QStringLiteral(":/Orvando/Resources/VerticalRoll.png")));
    heightValue = areaLabel(QStringLiteral("heightValue"), this);
    heightValue->setMinimumWidth(40);
    for (QWidget *w : {static_cast<QWidget *>(widthIcon), static_cast<QWidget *>(widthValue),
                       static_cast<QWidget *>(heightIcon), static_cast<QWidget *>(heightValue)})
        bottom->addWidget(w);
    bottom->addStretch(1);
    butHelp =
        QOrvExtIconButton::make(this, QStringLiteral("butHelp"), QStringLiteral("ButHelp.png"), QSize(32, 32), never);
    butOk = QOrvExtIconButton::make(this, QStringLiteral("butOk"), QStringLiteral("ButOk.png"), QSize(64, 32), never);
    butExit =
        QOrvExtIconButton::make(this, QStringLiteral("butExit"), QStringLiteral("ButExit.png"), QSize(32, 32), never);
    bottom->addWidget(butHelp);
    bottom->addWidget(butOk);
    bottom->addWidget(butExit);
    top->addLayout(bottom);
    // The texts are set last because retranslateUi writes to labels and buttons from every part of
    // the dialog, which must all exist by then.
    retranslateUi();
}

void QDlgImportSelArea::retranslateUi()
{
    setWindowTitle(tr("Selezione area"));
    labGauge->setText(tr("Finezza"));
    labAghi->setText(tr("Aghi"));
    labRanghi->setText(tr("Ranghi"));
    labCad->setText(tr("Cadute"));
    butSelEll->setToolTip(tr("Selezione Area Ellittica"));
    butSelCircle->setToolTip(tr("Selezione Area Circolare"));
    butSelFree->setToolTip(tr("Selezione mano libera"));
    butSelCol->setToolTip(tr("Selezione area da colore"));
    butSelCols->setToolTip(tr("Selezione aree da colore"));
    butHelp->setText(tr("Help  "));
    butExit->setText(tr("Esci   "));
}

void QDlgImportSelArea::initPreview()
{
    // Created without a parent; setWidget below hands it to the scroll area, yet the destructor
    // deletes it explicitly to control the order.
    m_pPreview = new QPreview(nullptr);
    m_pPreview->setObjectName(QStringLiteral("preview"));
    m_pPreview->setBackgroundRole(QPalette::Base);
    m_pPreview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pPreview->setScaledContents(true);
    // The preview traces on the same engine document from which slot_butOkClicked later reads the
    // control points and the selection.
    m_pPreview->setIndexToolDoc(toolDoc);
    scrollAreaImage->setBackgroundRole(QPalette::Dark);
    scrollAreaImage->setWidget(m_pPreview);
    // With resizing off, the scroll area leaves the preview's size alone, so a zoomed picture can
    // grow beyond the visible part and be scrolled.
    scrollAreaImage->setWidgetResizable(false);
    widthValue->setText(QStringLiteral("0"));
    heightValue->setText(QStringLiteral("0"));
    connect(butHelp, &QPushButton::clicked, this, &QDlgImportSelArea::slot_butHelpClicked);
    connect(butOk, &QPushButton::clicked, this, &QDlgImportSelArea::slot_butOkClicked);
    connect(butExit, &QPushButton::clicked, this, &QDlgImportSelArea::slot_butExitClicked);
    connect(butZoomM, &QPushButton::clicked, this, &QDlgImportSelArea::slot_butZoomMClicked);
    connect(butZoomP, &QPushButton::clicked, this, &QDlgImportSelArea::slot_butZoomPClicked);
    connect(butSelRect, &QToolButton::clicked, this, &QDlgImportSelArea::slot_butSelRectClicked);
    connect(butSelEll, &QToolButton::clicked, this, &QDlgImportSelArea::slot_butSelEllClicked);
    connect(butSelCircle, &QToolButton::clicked, this, &QDlgImportSelArea::slot_butSelCircleClicked);
    connect(butSelFree, &QToolButton::clicked, this, &QDlgImportSelArea::slot_butSelFreeClicked);
    connect(butSelCol, &QToolButton::clicked, this, &QDlgImportSelArea::slot_butSelColClicked);
    connect(butSelCols, &QToolButton::clicked, this, &QDlgImportSelArea::slot_butSelColsClicked);
    connect(m_pPreview, &QPreview::signal_updateZoom, this, &QDlgImportSelArea::slot_updateZoom);
    connect(m_pPreview, &QPreview::signal_updateTraceDimensions, this,
            &QDlgImportSelArea::slot_updateTraceDimensions);
    // Nothing is traced yet. OK is switched on later by slot_updateTraceDimensions or by the check
    // at the end of keyPressEvent.
    butOk->setEnabled(false);
    // Gauge and feeds are known for a project only; initFilePreview leaves their fields empty, so
    // they are hidden with their labels.
    if (mode == 1)
        for (QWidget *w : {static_cast<QWidget *>(labGauge), static_cast<QWidget *>(edrGauge),
                           static_cast<QWidget *>(labCad), static_cast<QWidget *>(edrCad)})
            w->hide();
}

// The common part of both sources. m_fZoom is written directly and setPreviewType(1) is called
// after it, the same order as in the two zoom slots; keep it when adding another place that
// changes the zoom.
void QDlgImportSelArea::showPicture()
{
    m_pPreview->setPixmap(QPixmap::fromImage(image));
    m_pPreview->m_fZoom = 1.0f;
    m_pPreview->setPreviewType(1);
    m_pPreview->setAppSettings(m_pSettings);
    showZoom();
}

void QDlgImportSelArea::initProjectPreview(int gauge, int feeds, int needles, int ranks)
{
    showPicture();
    edrGauge->setText(QString::number(gauge));
    edrCad->setText(QString::number(feeds));
    edrAghi->setText(QString::number(needles));
    edrRanghi->setText(QString::number(ranks));
}

// One pixel counts as one needle across and one rank down: a picture of 200 x 300 pixels shows 200
// in the needles field and 300 in the ranks field.
void QDlgImportSelArea::initFilePreview()
{
    showPicture();
    edrAghi->setText(QString::number(image.width()));
    edrRanghi->setText(QString::number(image.height()));
}

void QDlgImportSelArea::showZoom()
{
    // Two decimals are fixed, so a zoom of 1.5 reads "1.50".
    zoomValue->setText(QString::number(double(m_pPreview->m_fZoom), 'f', 2));
}

void QDlgImportSelArea::keyPressEvent(QKeyEvent *event)
{
    // Escape drops the current trace and zeroes the shown size. It is not passed on, because
    // QDialog would close the dialog on it.
    if (event->key() == Qt::Key_Escape) {
        m_pPreview->keyEscapePressed();
        widthValue->setText(QStringLiteral("0"));
        heightValue->setText(QStringLiteral("0"));
        event->accept();
    } else {
        QDialog::keyPressEvent(event);
    }
    // Runs after every key, not just Escape, since the preview's area bitmap is what OK will need:
    // without one the button is off.
    butOk->setEnabled(m_pPreview->bmpSelArea() != nullptr);
}

// Works as a toggle. With no tool active, a click on the rectangle button sets currentTool to
// ToolsId_SelectRect and the operation to TOOLS_AREA_RECT; a second click on it sets them back to
// 0 and TOOLS_AREA_NONE. A click on a different button switches straight over to that tool.
void QDlgImportSelArea::switchTool(QToolButton *button, int engineTool, int areaOperation, int ctrlType)
{
    // A trace begun with the previous tool is dropped before the parameters change under it.
    m_pPreview->keyEscapePressed();
    // The clicked button is skipped, as it has already flipped its own state. setChecked does not
    // emit clicked, so unchecking the others does not run their slots.
    for (int i = 0; i < vLayoutSel->count(); ++i) {
        QWidget *w = vLayoutSel->itemAt(i)->widget();
        if (auto *other = qobject_cast<QToolButton *>(w))
            if (other->objectName() != button->objectName())
                other->setChecked(false);
    }
    int operation = areaOperation;
    if (currentTool == engineTool) {
        currentTool = 0;
        operation = TOOLS_AREA_NONE;
    } else {
        currentTool = engineTool;
    }
    // Operation and tool are stored before ToolsInitParameters is called on the same parameters.
    // slot_butOkClicked later reads the operation back from there to tell which shape was traced.
    m_pSettings->setTP_areaOperation(operation);
    m_pSettings->setTP_idTool(currentTool);
    ToolsInitParameters(m_pSettings->toolParam(), 0, 0, 0);
    if (ctrlType >= 0)
        m_pPreview->setCtrlPointType(ctrlType);
}

void QDlgImportSelArea::slot_butSelRectClicked()
{
    switchTool(butSelRect, ToolsId_SelectRect, TOOLS_AREA_RECT, 1);
}

void QDlgImportSelArea::slot_butSelFreeClicked()
{
    switchTool(butSelFree, ToolsId_SelectFree, TOOLS_AREA_FREE, 2);
}

void QDlgImportSelArea::slot_butSelEllClicked()
{
    switchTool(butSelEll, ToolsId_SelectEllipse, TOOLS_AREA_ELLIPSE, 3);
}

void QDlgImportSelArea::slot_butSelCircleClicked()
{
    switchTool(butSelCircle, ToolsId_SelectCircle, TOOLS_AREA_CIRCLE, 4);
}

void QDlgImportSelArea::slot_butSelColClicked()
{
    switchTool(butSelCol, ToolsId_SelectAreaColor, TOOLS_AREA_COLOR, -1);
}

void QDlgImportSelArea::slot_butSelColsClicked()
{
    switchTool(butSelCols, ToolsId_SelectAreasColor, TOOLS_AREA_COLORS, -1);
}

void QDlgImportSelArea::slot_butZoomMClicked()
{
    // The lower limit is tested before the step: from 1.00 one click gives 0.50, and the next one
    // does nothing.
    if (m_pPreview->m_fZoom <= 0.5f)
        return;
    m_pPreview->m_fZoom = float(double(m_pPreview->m_fZoom) - 0.5);
    m_pPreview->setPreviewType(1);
    showZoom();
}

void QDlgImportSelArea::slot_butZoomPClicked()
{
    // The upper limit mirrors the one above: from 1.00 it takes thirty steps of 0.5 to reach
    // 16.00, where further clicks are ignored.
    if (m_pPreview->m_fZoom >= 16.0f)
        return;
    m_pPreview->m_fZoom = float(double(m_pPreview->m_fZoom) + 0.5);
    m_pPreview->setPreviewType(1);
    showZoom();
}

void QDlgImportSelArea::slot_updateZoom()
{
    // The preview has already changed its own zoom here, so only the label follows; setting the
    // zoom again is not needed.
    showZoom();
}

void QDlgImportSelArea::slot_updateTraceDimensions(QSize size)
{
    widthValue->setText(QString::number(size.width()));
    heightValue->setText(QString::number(size.height()));
    // One side different from zero is enough to enable OK; only 0 x 0 turns it off.
    // slot_butOkClicked still checks that a bitmap exists.
    butOk->setEnabled(size.width() != 0 || size.height() != 0);
}

void QDlgImportSelArea::slot_butOkClicked()
{
    // The button state follows the traced size, not the bitmap, so the bitmap is tested again;
    // without one the dialog simply stays open.
    HBITMAP area = m_pPreview->bmpSelArea();
    if (!area)
        return;
    image = OrvDibToImage(area);
    ctrlPointType = areaCtrlTypeOf(m_pSettings->TP_areaOperation());
    // Stays false when the engine holds no control points of this type, even though an area
    // picture was cut.
    areaSelected = ToolsGetControlPointsCount(toolDoc, ctrlPointType) != 0;
    // The control points from here on address the cells of the cut picture.
    int dx = 0, dy = 0;
    // dx and dy are the shift applied to the selection, and the origin is its opposite: a shift of
    // -12, -30 gives an origin of 12, 30. If the call does not return 0, areaOrigin keeps its
    // default of 0, 0.
    if (ToolsSelectionToOrigin(toolDoc, &dx, &dy) == 0)
        areaOrigin = QPoint(-dx, -dy);
    done(1);
}

void QDlgImportSelArea::slot_butExitClicked()
{
    done(0);
}

void QDlgImportSelArea::slot_butHelpClicked()
{
    m_pHelp->display(m_strHelp);
}
