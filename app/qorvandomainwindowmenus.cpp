// The menu bar, the toolbars and the grid-colour table with its button.

#include "qorvandomainwindow.h"

#include "qorvandoregistry.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

// Builds the main window's menu bar and toolbars from actions held as members, and keeps a table
// of 17 named grid colours. The table must be filled before the toolbars are made, since the
// grid-colour button takes its icon and its pick list from it. The current colour index is read
// from the registry during that step, and later lookups use it as the table key. Menus and
// toolbars share the same action objects, so disabling or checking one shows in both places.
void QOrvandoMainWindow::createGridColorTable()
{
    struct Row {
        const char *name;
        int r, g, b;
    };
    // QT_TR_NOOP only marks the names for translation; a static table is set up once, so the
    // translating itself has to wait for tr() below.
    static const Row rows[17] = {
        {QT_TR_NOOP("Nero"), 0, 0, 0},           {QT_TR_NOOP("Bianco"), 255, 255, 255},
        {QT_TR_NOOP("Rosso"), 255, 0, 0},        {QT_TR_NOOP("Rosso scuro"), 128, 0, 0},
        {QT_TR_NOOP("Verde"), 0, 255, 0},        {QT_TR_NOOP("Verde scuro"), 0, 128, 0},
        {QT_TR_NOOP("Blue"), 0, 0, 255},         {QT_TR_NOOP("Blue scuro"), 0, 0, 128},
        {QT_TR_NOOP("Giallo"), 255, 255, 0},     {QT_TR_NOOP("Magenta"), 255, 0, 255},
        {QT_TR_NOOP("Magenta scuro"), 128, 0, 128}, {QT_TR_NOOP("Marrone chiaro"), 128, 128, 0},
        {QT_TR_NOOP("Cyano"), 0, 255, 255},      {QT_TR_NOOP("Cyano scuro"), 0, 128, 128},
        {QT_TR_NOOP("Grigio"), 128, 128, 128},   {QT_TR_NOOP("Grigio chiaro"), 192, 192, 192},
        {QT_TR_NOOP("Nessuno"), 239, 235, 222},
    };
    // The row position becomes the key, so reordering rows would change what a stored index means:
    // key 2 is 255, 0, 0, "Rosso". Names are fixed in the language active at this moment.
    for (int key = 0; key < 17; ++key)
        m_gridColorTable.insert(key, GridColorEntry{QColor(rows[key].r, rows[key].g, rows[key].b), tr(rows[key].name)});
}

// Both arguments stay untouched when the current index has no entry, so the caller must give them
// usable values beforehand.
void QOrvandoMainWindow::currentGridColor(QColor &colour, QString &name) const
{
    const auto it = m_gridColorTable.constFind(m_nGridColorIndex);
    if (it == m_gridColorTable.constEnd())
        return;
    colour = it->colour;
    name = it->name;
}

// Composes a 32 by 32 icon: the grid picture takes 24 by 24 pixels, centred by a margin of 4 on
// each side, and the colour fills the stripe below it, rows 24 to 31.
QIcon QOrvandoMainWindow::gridColorIcon(const QColor &colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.drawPixmap(QRect(4, 0, 24, 24), QPixmap(QStringLiteral(":/Orvando/Resources/grid.png")));
    painter.fillRect(QRect(0, 24, 32, 8), colour);
    // Painting is closed before the pixmap is handed to the icon, because a pixmap should not be
    // copied while a painter is still active on it.
    painter.end();
    return QIcon(pixmap);
}

void QOrvandoMainWindow::createMenus()
{
    QMenuBar *bar = menuBar();
    // Takes the old top-level entries off, so a repeated call does not line up duplicates beside
    // the new menus.
    bar->clear();

    m_pFileMenu = bar->addMenu(tr("&File"));
    m_pFileMenu->addActions({m_pNewAct, m_pOpenAct, m_pOpenLastAct, m_pSaveAct, m_pSaveAsAct, m_pCloseProjectAct});
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_pNewSizeAct);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addActions({m_pConcatenaAct, m_pConnectMacAct});
    m_pFileMenu->addSeparator();
    m_pFileMenu->addActions({m_pImportImageAct, m_pExportImageAct});
    m_pFileMenu->addSeparator();
    m_pFileMenu->addActions({m_pPrintPreviewAct, m_pPrintAct});
    m_pFileMenu->addSeparator();
    for (QAction *recent : m_pRecentFileActs)
        m_pFileMenu->addAction(recent);
    updateRecentFileActions();
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_pExitAct);

    m_pEditMenu = bar->addMenu(tr("&Modifica"));
    m_pEditMenu->addActions({m_pUndoAct, m_pRedoAct});
    m_pEditMenu->addSeparator();
    m_pEditMenu->addActions({m_pSpostaAct, m_pCutAct, m_pCopyAct, m_pPasteAct, m_pRemoveAct, m_pEsc1Act, m_pEsc2Act});

    m_pViewMenu = bar->addMenu(tr("&Visualizza"));

    m_pOptionsMenu = bar->addMenu(tr("O&pzioni"));
    m_pOptionsMenu->addAction(m_pLanguageAct);

    m_pToolsMenu = bar->addMenu(tr("&Strumenti"));
    m_pToolsMenu->addActions({m_pAllRanksAct, m_pAllNeedlesAct});
    m_pToolsMenu->addSeparator();
    m_pToolsMenu->addActions({m_pFillNoAct, m_pFillFgAct, m_pFillBgAct, m_pSameSizeAct});
    m_pToolsMenu->addSeparator();
    m_pToolsMenu->addActions({m_pRotateAct, m_pFlipVAct, m_pFlipHAct, m_pTraslaVOAct, m_pTraslaVAct, m_pTraslaOAct,
                              m_pScaleAct, m_pDragTraceAct, m_pDragFillAct, m_pSavePatternAct, m_pModulesAct,
                              m_pTrasparenzaAct, m_pProteggiColoriAct, m_pProteggiAreaAct, m_pInvertiSelAct,
                              m_pTogliSelAct});

    m_pOperationsMenu = bar->addMenu(tr("&Operazioni"));
    m_pOperationsMenu->addActions({m_pCodifyHddAct, m_pCodifyMacAct, m_pCodifyUsbAct});
    // Each optional command needs both its environment switch and an existing action. The
    // Processing toolbar repeats these three tests, so a change here belongs there too.
    if (QOrvandoRegistry::environmentEnblZelvor() && m_pZelvorAct)
        m_pOperationsMenu->addAction(m_pZelvorAct);
    if (QOrvandoRegistry::environmentEnblBrimelDbgDev() && m_pBrimelAct)
        m_pOperationsMenu->addAction(m_pBrimelAct);
    if (QOrvandoRegistry::environmentEnblDebugInfo() && m_pDebugInfoAct)
        m_pOperationsMenu->addAction(m_pDebugInfoAct);

    m_pWindowMenu = bar->addMenu(tr("&Finestra"));
    updateWindowMenu();
    // The window list is filled once above and again each time the menu is about to open, so it
    // can follow windows opened or closed meanwhile.
    connect(m_pWindowMenu, &QMenu::aboutToShow, this, &QOrvandoMainWindow::updateWindowMenu);

    bar->addSeparator();

    m_pHelpMenu = bar->addMenu(tr(" ? "));
    m_pHelpMenu->addActions({m_pAboutAct, m_pHelpOrvandoAct});
}

void QOrvandoMainWindow::createToolBars()
{
    // The form's placeholder toolbar carries nothing; it would only take room.
    if (QToolBar *placeholder = findChild<QToolBar *>(QStringLiteral("mainToolBar"))) {
        removeToolBar(placeholder);
        delete placeholder;
    }
    // The title is translated but the object name is not: toolBarByName() searches by it, and Qt's
    // saveState() identifies toolbars by it, so it must stay the same in every language.
    auto make = [this](const QString &title, const char *objectName, QSize iconSize) {
        QToolBar *bar = addToolBar(title);
        bar->setObjectName(QString::fromLatin1(objectName));
        bar->setIconSize(iconSize);
        return bar;
    };
    const QSize icon32(32, 32);

    m_pFileToolBar = make(tr("File"), "File", icon32);
    m_pFileToolBar->addActions({m_pNewAct, m_pOpenAct, m_pNewSizeAct, m_pSaveAct, m_pPrintAct, m_pCloseProjectAct,
                                m_pHelpProjectAct, m_pHelpProjectLavAct});

    m_pViewToolBar = make(tr("View"), "View", icon32);
    m_pViewToolBar->addActions({m_pPropertyAct, m_pMemoAct, m_pReportAct});
    m_pViewToolBar->addSeparator();
    m_pViewToolBar->addActions({m_pCoordinateAct, m_pBlinkAct});

    // The grid-colour button: a press uses the colour, its arrow picks one.
    m_nGridColorIndex = m_pRegistry->getGridColor();
    // Remains an invalid colour if the stored index lies outside the table's keys 0 to 16.
    QColor colour;
    const auto it = m_gridColorTable.constFind(m_nGridColorIndex);
    if (it != m_gridColorTable.constEnd())
        colour = it->colour;
    // Created without a parent; the toolbar takes ownership when the button is added to it further
    // down.
    m_pGridColorButton = new QToolButton();
    m_pGridColorButton->setObjectName(QStringLiteral("gridColorButton"));
    m_pGridColorButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_pGridColorButton->setIcon(gridColorIcon(colour));
    m_pGridColorButton->setIconSize(icon32);
    m_pGridColorButton->setToolTip(tr("Colore griglia"));
    connect(m_pGridColorButton, &QToolButton::clicked, this, &QOrvandoMainWindow::slot_toolButtGridColorClicked);
    m_pGridColorGroup = new QActionGroup(this);
    m_pGridColorGroup->setExclusive(true);
    // One connection on the group serves all 17 colours, since the signal carries the action that
    // was picked.
    connect(m_pGridColorGroup, &QActionGroup::triggered, this, &QOrvandoMainWindow::slot_changeGridColor);
    for (int key = 0; key < 17; ++key) {
        // A key missing from the table would give a default entry, with an invalid colour and an
        // empty name, rather than fail.
        const GridColorEntry entry = m_gridColorTable.value(key);
        QPixmap swatch(24, 24);
        swatch.fill(entry.colour);
        // The group is the parent and so owns the action; the button merely lists it in its menu.
        auto *action = new QAction(QIcon(swatch), entry.name, m_pGridColorGroup);
        action->setCheckable(true);
        // Stores the table key with the action, so the choice can be identified without relying on
        // its translated name.
        action->setData(key);
        m_pGridColorGroup->addAction(action);
        m_pGridColorButton->addAction(action);
    }
    m_pViewToolBar->addWidget(m_pGridColorButton);
    m_pViewToolBar->addSeparator();
    // The zoom widgets and the strip text button must already exist here; the toolbar becomes
    // their owner.
    m_pViewToolBar->addWidget(m_pZoomPButton);
    m_pViewToolBar->addWidget(m_pZoomMButton);
    m_pViewToolBar->addWidget(m_pZoomCombo);
    m_pViewToolBar->addSeparator();
    m_pViewToolBar->addWidget(m_pStripTextColorButton);

    m_pToolsToolBar = make(tr("Tools"), "Tools", icon32);
    // Undo and redo are tested separately, so the toolbar is still made, possibly empty, when
    // either button is absent.
    if (m_pUndoToolButton)
        m_pToolsToolBar->addWidget(m_pUndoToolButton);
    if (m_pRedoToolButton)
        m_pToolsToolBar->addWidget(m_pRedoToolButton);

    m_pProcessingToolBar = make(tr("Processing"), "Processing", icon32);
    m_pProcessingToolBar->addActions({m_pCodifyHddAct, m_pCodifyMacAct, m_pCodifyUsbAct});
    if (QOrvandoRegistry::environmentEnblZelvor() && m_pZelvorAct)
        m_pProcessingToolBar->addAction(m_pZelvorAct);
    if (QOrvandoRegistry::environmentEnblBrimelDbgDev() && m_pBrimelAct)
        m_pProcessingToolBar->addAction(m_pBrimelAct);
    if (QOrvandoRegistry::environmentEnblDebugInfo() && m_pDebugInfoAct)
        m_pProcessingToolBar->addAction(m_pDebugInfoAct);

    // Icons here are twice as wide as on the other toolbars of this method, 64 by 32 instead of 32
    // by 32.
    m_pBuildArtToolBar = make(tr("Associazione pat"), "BuildArt", QSize(64, 32));
    m_pBuildArtToolBar->addAction(m_pBuildArtAct);
    m_pBuildArtToolBar->addSeparator();
    m_pBuildArtToolBar->addAction(m_pManagePatCAct);
    m_pBuildArtToolBar->addSeparator();
    m_pBuildArtToolBar->addAction(m_pProtectedModeAct);

    m_pFreeCmdToolBar = make(tr("Gestione Comandi Liberi"), "Comandi Liberi", icon32);
    m_pFreeCmdToolBar->addActions({m_pFreeLockAct, m_pFreeAutoAct, m_pFreeManuAct});
    m_pFreeCmdToolBar->addSeparator();
    m_pFreeCmdToolBar->addActions({m_pManagePatMAct, m_pAssociaPatMAct});
    m_pFreeCmdToolBar->addSeparator();
    m_pFreeCmdToolBar->addActions({m_pFreeReportAct, m_pFreeMemoAct});
    m_pFreeCmdToolBar->addSeparator();
    m_pFreeCmdToolBar->addActions({m_pFreeImportAct, m_pFreeExportAct, m_pFreeUndoImportAct});
    m_pFreeCmdToolBar->addSeparator();
    m_pFreeCmdToolBar->addAction(m_pHelpFreeAct);

    m_pVellToolBar = make(tr("Gestione Vell Options"), "Vell Options", icon32);
    m_pVellToolBar->addAction(m_pVellImportPlaneAct);
    m_pVellToolBar->addSeparator();
    m_pVellToolBar->addAction(m_pVellAssignColorsAct);
    m_pVellToolBar->addSeparator();
    m_pVellToolBar->addAction(m_pHelpVellAct);

    createOptionToolBars();
}

// Finds a toolbar by the untranslated name given at creation, for example "BuildArt", and returns
// null when there is none. Only direct children of the main window count, so a toolbar of the same
// name inside a project window is not picked up.
QToolBar *QOrvandoMainWindow::toolBarByName(const QString &objectName) const
{
    return findChild<QToolBar *>(objectName, Qt::FindDirectChildrenOnly);
}
