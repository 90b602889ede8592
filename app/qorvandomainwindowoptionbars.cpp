// The undo and redo painting buttons, the "Graphic Options" and "Text
// Options" toolbars and the text options they set in the shared tool
// parameters: font, size, style and direction of the text tool.

#include "qorvandomainwindow.h"

#include "qchildwindow.h"

#include "drawingview/qprojectview.h"
#include "qorvandohelp.h"
#include "qprojectimage.h"
#include "tools.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

namespace {

// Builds the undo and redo painting buttons and the two option toolbars, and carries the text
// tool's choices into the settings object returned by grhToolsAppSettings(). Font, size and style
// slots write there directly, while the two direction slots go through the active window's project
// image. A font change refills the size box, and the new selection there runs the size slot in
// turn. The actions placed on the bars are members created elsewhere, so they must exist before
// createOptionToolBars() runs.
const QString kIcons = QStringLiteral(":/Orvando/Resources/");
const QString kGrhToolsHelpKey = QStringLiteral("QDlgGrhToolsHelp");

// A whole decimal number, as the size box offers or the user types it.
bool decimalSize(const QString &text, int *size)
{
    bool ok = false;
    // toInt() clears ok for empty text, for non-digits and for overflow, so one test covers them
    // all. " 12 " gives 12, while "12.5", "0" and "1001" are refused and leave *size as it was.
    const int value = text.trimmed().toInt(&ok, 10);
    // The engine draws text from 1 to 1000 cells high.
    if (!ok || value < 1 || value > 1000)
        return false;
    *size = value;
    return true;
}

} // namespace

// Neither button has a click connection of its own: the group reports both to toolButtonClicked(),
// which receives the button pressed.
void QOrvandoMainWindow::createToolButtons()
{
    m_pToolButtonGroup = new QButtonGroup(this);
    m_pToolButtonGroup->setObjectName(QStringLiteral("ButtonGroupTools"));
    connect(m_pToolButtonGroup, &QButtonGroup::buttonClicked, this, &QOrvandoMainWindow::toolButtonClicked);
    auto make = [this](const char *icon, const QString &tip, const QString &status, const char *name) {
        auto *button = new QToolButton(this);
        button->setIcon(QIcon(kIcons + QLatin1String(icon)));
        button->setToolTip(tip);
        button->setStatusTip(status);
        button->setObjectName(QLatin1String(name));
        button->setAutoExclusive(true);
        // Joining the group is what makes the button's click arrive at toolButtonClicked(). The
        // main window is the parent and owns the button.
        m_pToolButtonGroup->addButton(button);
        return button;
    };
    m_pUndoToolButton = make("undo.png", tr("Annulla"), tr("Annulla operazione di disegno"), "ButtonGroupTools_Undo");
    m_pRedoToolButton = make("redo.png", tr("Ripristina"), tr("Ripristina operazione di disegno"), "ButtonGroupTools_Redo");
}

// Fills both bars from left to right in the order of the calls. The size box must exist before the
// first font is applied, and the text widgets go into m_listTextOptionWidgets at the end.
void QOrvandoMainWindow::createOptionToolBars()
{
    const QSize icon32(32, 32);
    // A row of their own: beside the other toolbars they would be folded
    // away on a common screen.
    addToolBarBreak(Qt::TopToolBarArea);
    m_pToolBarGrhOptions = addToolBar(tr("Graphic Options"));
    // QMainWindow::saveState() and restoreState() recognise a toolbar by its object name, so
    // changing the name loses its stored position.
    m_pToolBarGrhOptions->setObjectName(QStringLiteral("GrhOptions"));
    m_pToolBarGrhOptions->setIconSize(icon32);
    // The bar shows the shared QAction objects and does not own them. Enabling or checking an
    // action elsewhere therefore shows here without further code.
    m_pToolBarGrhOptions->addActions({m_pSpostaAct, m_pCutAct, m_pCopyAct, m_pPasteAct, m_pRemoveAct, m_pEsc1Act,
                                      m_pEsc2Act});
    m_pToolBarGrhOptions->addSeparator();
    m_pToolBarGrhOptions->addActions({m_pAllRanksAct, m_pAllNeedlesAct});
    m_pToolBarGrhOptions->addSeparator();
    m_pToolBarGrhOptions->addActions({m_pFillNoAct, m_pFillFgAct, m_pFillBgAct, m_pSameSizeAct});
    m_pToolBarGrhOptions->addSeparator();
    m_pToolBarGrhOptions->addActions({m_pRotateAct, m_pFlipVAct, m_pFlipHAct, m_pTraslaVOAct, m_pTraslaVAct,
                                      m_pTraslaOAct, m_pScaleAct, m_pDragTraceAct, m_pDragFillAct, m_pSavePatternAct,
                                      m_pModulesAct});
    m_pToolBarGrhOptions->addSeparator();
    m_pToolBarGrhOptions->addActions({m_pTrasparenzaAct, m_pProteggiColoriAct});
    m_pToolBarGrhOptions->addSeparator();
    m_pToolBarGrhOptions->addActions({m_pProteggiAreaAct, m_pInvertiSelAct, m_pTogliSelAct});

    m_pToolBarTextOptions = addToolBar(tr("Text Options"));
    m_pToolBarTextOptions->setObjectName(QStringLiteral("TxtOptions"));
    m_pToolBarTextOptions->setIconSize(icon32);

    m_pTextFontCombo = new QFontComboBox(m_pToolBarTextOptions);
    m_pTextFontCombo->setObjectName(QStringLiteral("TxtFontCombo"));
    // Kept silent until the size box exists and has been filled by the direct call below;
    // otherwise a font signal during construction could run the slot half prepared.
    m_pTextFontCombo->blockSignals(true);
    connect(m_pTextFontCombo, &QFontComboBox::currentFontChanged, this,
            &QOrvandoMainWindow::slotCurrentFontChangedGrhTxt);
    m_pTextSizeCombo = new QComboBox(m_pToolBarTextOptions);
    m_pTextSizeCombo->setObjectName(QStringLiteral("TxtSizeCombo"));
    // Return on a typed size appends it as a new item and selects it. That selection raises
    // currentIndexChanged, which is how typed sizes reach the slot.
    m_pTextSizeCombo->setInsertPolicy(QComboBox::InsertAtBottom);
    // The item chosen, or a size typed and confirmed with Return.
    connect(m_pTextSizeCombo, &QComboBox::currentIndexChanged, this,
            [this](int index) { slotCurrentFontSizeChanged(m_pTextSizeCombo->itemText(index)); });
    m_pToolBarTextOptions->addWidget(m_pTextFontCombo);
    m_pToolBarTextOptions->addWidget(m_pTextSizeCombo);
    // The first fill, made by hand because the font box is still blocked. The size box is empty at
    // this point, so no earlier size can be kept.
    slotCurrentFontChangedGrhTxt(m_pTextFontCombo->currentFont());
    m_pTextFontCombo->blockSignals(false);

    // Makes one on/off style button. It listens to toggled, so a state set from code reaches the
    // slot as well as a click does.
    auto styleButton = [this, icon32](const char *icon, const QString &tip, const char *name,
                                      void (QOrvandoMainWindow::*slot)(bool)) {
        auto *button = new QToolButton(m_pToolBarTextOptions);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(icon32);
        button->setIconSize(icon32);
        button->setCheckable(true);
        // Bold, italic and underline combine freely, so pressing one must not release another.
        button->setAutoExclusive(false);
        button->setAutoRaise(true);
        button->setIcon(QIcon(kIcons + QLatin1String(icon)));
        button->setStatusTip(tip);
        button->setToolTip(tip);
        connect(button, &QToolButton::toggled, this, slot);
        m_pToolBarTextOptions->addWidget(button);
        return button;
    };
    QToolButton *bold = styleButton("GesText1.png", tr("Grassetto"), "TxtBold", &QOrvandoMainWindow::slotToggledButBold);
    QToolButton *italic =
        styleButton("GesText2.png", tr("Corsivo"), "TxtItalic", &QOrvandoMainWindow::slotToggledButItalic);
    QToolButton *underline =
        styleButton("GesText3.png", tr("Sottolineato"), "TxtUnderline", &QOrvandoMainWindow::slotToggledButUnderline);

    // Makes one of the two direction buttons; the caller connects it afterwards, to clicked.
    auto directionButton = [this, icon32](const char *icon, const QString &tip, const char *name, int width,
                                          bool checked) {
        auto *button = new QRadioButton(m_pToolBarTextOptions);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(width, 32);
        button->setIconSize(icon32);
        button->setIcon(QIcon(kIcons + QLatin1String(icon)));
        button->setStatusTip(tip);
        button->setToolTip(tip);
        button->setCheckable(true);
        // The starting state does not run a direction slot: nothing is connected yet, and
        // setChecked() does not emit clicked.
        button->setChecked(checked);
        // Radio buttons with the same parent exclude each other, so checking vertical releases
        // horizontal. The style buttons on this bar stay out of it because their own flag is off.
        button->setAutoExclusive(true);
        m_pToolBarTextOptions->addWidget(button);
        return button;
    };
    QRadioButton *horizontal = directionButton("textHori.png", tr("Testo orizzontale"), "TxtHorizontal", 60, true);
    connect(horizontal, &QRadioButton::clicked, this, &QOrvandoMainWindow::slotToggledButHorizontal);
    QRadioButton *vertical = directionButton("textVert.png", tr("Testo verticale"), "TxtVertical", 48, false);
    connect(vertical, &QRadioButton::clicked, this, &QOrvandoMainWindow::slotToggledButVertical);

    // Created once and kept, since helpTool() displays through the same object.
    if (!m_pHelpGrhTools)
        m_pHelpGrhTools = new QOrvandoHelp(kGrhToolsHelpKey);
    const QString label = m_pHelpGrhTools->getButHelpString(kGrhToolsHelpKey);
    // The help text serves as label only when button help is enabled and the text is not empty;
    // otherwise the plain "Help" is used.
    m_pGrhToolsHelpAct = new QAction(QIcon(kIcons + QStringLiteral("ButHelp.png")),
                                     m_pHelpGrhTools->m_bButHelpEnabled && !label.isEmpty() ? label : tr("Help"), this);
    m_pGrhToolsHelpAct->setStatusTip(tr("Help"));
    connect(m_pGrhToolsHelpAct, &QAction::triggered, this, &QOrvandoMainWindow::helpTool);
    m_pToolBarTextOptions->addAction(m_pGrhToolsHelpAct);

    // Enabled only while the text tool is chosen (the menu refresh decides).
    m_listTextOptionWidgets = {m_pTextFontCombo, m_pTextSizeCombo, bold, italic, underline, horizontal, vertical};
    for (QWidget *w : m_listTextOptionWidgets)
        w->setEnabled(false);
}

void QOrvandoMainWindow::helpTool()
{
    if (m_pHelpGrhTools)
        m_pHelpGrhTools->display(kGrhToolsHelpKey);
}

// Rebuilds the size list for the new font, tries to keep the size shown before, and then stores
// the face name. Called directly during construction and afterwards by the font box.
void QOrvandoMainWindow::slotCurrentFontChangedGrhTxt(const QFont &font)
{
    if (!m_pTextSizeCombo)
        return;
    // Read before clear(), which also empties the edit line.
    const QString old = m_pTextSizeCombo->currentText();
    // clear() and the first addItem() both move the current index; unblocked, each would send a
    // passing size to slotCurrentFontSizeChanged().
    m_pTextSizeCombo->blockSignals(true);
    m_pTextSizeCombo->clear();
    const QString style = QFontDatabase::styleString(font);
    // A scalable font takes any size, so the standard ones are only suggestions and the box can be
    // typed in. Other fonts are limited to the sizes they come with, and the box becomes a plain
    // list.
    if (QFontDatabase::isSmoothlyScalable(font.family(), style)) {
        for (int size : QFontDatabase::standardSizes())
            m_pTextSizeCombo->addItem(QString::number(size));
        m_pTextSizeCombo->setEditable(true);
    } else {
        for (int size : QFontDatabase::smoothSizes(font.family(), style))
            m_pTextSizeCombo->addItem(QString::number(size));
        m_pTextSizeCombo->setEditable(false);
    }
    // Unblocked before the index is set, so that a changed selection runs the size slot.
    m_pTextSizeCombo->blockSignals(false);
    int index = m_pTextSizeCombo->findText(old, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // When the former size is not in the list, the entry a third of the way down is taken: 18
    // entries give index 6, two entries give index 0.
    if (index < 0)
        index = m_pTextSizeCombo->count() / 3 >= 1 ? m_pTextSizeCombo->count() / 3 : 0;
    m_pTextSizeCombo->setCurrentIndex(index);
    int size = 0;
    if (decimalSize(old, &size))
        grhToolsAppSettings()->setTP_textFontSize(size);
    if (m_pTextFontCombo)
        grhToolsAppSettings()->setTP_textFaceName(m_pTextFontCombo->currentText());
    ToolsInitParameters(grhToolsAppSettings()->toolParam(), 0, 0, 0);
    // No project window may be open, as during construction, and then there is no view to give the
    // focus to.
    if (QChildWindow *child = activeChild()) {
        child->restoreScroll(-1);
        child->focusView();
    }
}

void QOrvandoMainWindow::slotCurrentFontSizeChanged(const QString &size)
{
    int value = 0;
    // A size typed into the editable box that is no number changes nothing.
    if (decimalSize(size, &value))
        grhToolsAppSettings()->setTP_textFontSize(value);
    // Runs for a refused text too; the stored size is then the previous one.
    updateToolOption();
}

// The three style slots work alike: store the flag first, then call updateToolOption(), so that
// the update finds the new value.
void QOrvandoMainWindow::slotToggledButBold(bool on)
{
    grhToolsAppSettings()->setTP_textBold(on);
    updateToolOption();
}

void QOrvandoMainWindow::slotToggledButItalic(bool on)
{
    grhToolsAppSettings()->setTP_textItalic(on);
    updateToolOption();
}

void QOrvandoMainWindow::slotToggledButUnderline(bool on)
{
    grhToolsAppSettings()->setTP_textUnderline(on);
    updateToolOption();
}

// Direction is set for the tools document of the active window's image, unlike the styles. With no
// window, view or image the click only changes the button, and nothing is stored.
void QOrvandoMainWindow::slotToggledButHorizontal()
{
    QChildWindow *child = activeChild();
    QProjectView *view = child ? child->projectView() : nullptr;
    if (view && view->projectImage())
        grhToolsAppSettings()->setTextVertically(view->projectImage()->toolsDoc(), false);
}

void QOrvandoMainWindow::slotToggledButVertical()
{
    QChildWindow *child = activeChild();
    QProjectView *view = child ? child->projectView() : nullptr;
    if (view && view->projectImage())
        grhToolsAppSettings()->setTextVertically(view->projectImage()->toolsDoc(), true);
}
