// The main window's actions: every command made once, with its text, icon,
// shortcut, status tip and slot. Menus and toolbars only place them; the
// enabling rules decide what can run.

#include "qorvandomainwindow.h"

#include "qorvandomdiarea.h"

#include "qorvandohelp.h"
#include "qorvandoregistry.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QPushButton>

namespace {
// Ends in a slash, so a bare file name can be appended to it. The path points into Qt's
// compiled-in resources: a name that is not registered there raises no error, the action simply
// shows no picture.
const QString kActionIcons = QStringLiteral(":/Orvando/Resources/");
}

// One action of the main window. Rows are made in the order of the table;
// a grouped row's group is made just before its first member and triggers
// slot_areaOperationTriggered for all of them.
struct QOrvandoMainWindow::ActionRow {
    // The kind decides which of the other fields createActions reads. A Separator row uses only
    // its member, and the Recent row only its tip and slot; the remaining kinds differ just in
    // where the text comes from.
    enum Kind {
        Plain,       // an action
        Untranslated,// an action whose texts stay as they are (environment actions)
        HelpProject, // the help-text rule: the text comes from a help object
        HelpLav,
        HelpFree,
        HelpVell,
        Recent,      // the ten recent-file actions
        Separator    // the window menu's separator action
    };
    // Bits to be combined with |. Checked has an effect only together with Checkable, as in the
    // "Togli Selezione" row, whose flags come to 0x1 | 0x2 = 0x3.
    enum Flag { NoFlag = 0, Checkable = 0x1, Checked = 0x2 };

    // Where the finished action is stored. It is a pointer to member and not an address, so the
    // static table refers to no particular window. It is null only in the Recent row, whose
    // actions go into m_pRecentFileActs instead.
    QAction *QOrvandoMainWindow::*member;
    Kind kind;
    // For Plain rows this is the key handed to tr(), so changing a letter here also loses its
    // existing translations until they are updated.
    const char *text;     // source text (Italian); null for the help and recent-file rows
    const char *icon;     // file under ":/Orvando/Resources/", null for none
    // Parsed as portable text, with the English key names ("Del", "End", "Ctrl"). No sequence
    // stands in two rows; check the whole table before giving one to a new row.
    const char *shortcut; // portable key sequence, null for none
    const char *tip;      // status tip
    // Names the window member that holds the group, not the group itself, because the group does
    // not exist until createActions reaches the first row that asks for it.
    QActionGroup *QOrvandoMainWindow::*group; // area-operation group, null for none
    // An int and not a Flag, because or-ing two unscoped enum values yields an int.
    int flags;
    // Connected only when the row has no group: a slot written in a grouped row would be ignored.
    // It takes no arguments, so the checked state that triggered() carries is dropped, and the
    // slot of a checkable row has to get that state from the action.
    void (QOrvandoMainWindow::*slot)();
    // Looked at only when both group and slot are null. A row with none of the three, such as
    // "Rende larghezza = altezza", is connected to nothing and just holds its check mark.
    void (QMdiArea::*mdiSlot)();  // receiver the MDI area instead (window actions)
    // A function and not a stored bool, so the flag is asked when createActions runs, not when the
    // table is built. Null means the action is made unconditionally.
    bool (*onlyIf)();             // made only when this environment flag is true
};

// The table is built on the first call and shared from then on. Rows are filled by position, so a
// new field in ActionRow must be added at the same place in every row. QT_TR_NOOP only marks a
// string for the translation tools and leaves it in Italian; the lookup happens in createActions,
// with the translator installed at that moment. Row order is also creation order, which settles
// which action actionByText finds first among ungrouped ones with equal texts.
const QVector<QOrvandoMainWindow::ActionRow> &QOrvandoMainWindow::actionRows()
{
    using M = QOrvandoMainWindow;
    using R = ActionRow;
    // clang-format off
    static const QVector<ActionRow> rows = {
        // File
        {&M::m_pNewAct, R::Plain, QT_TR_NOOP("Nuovo Progetto"), "newOrvProject.png", "Ctrl+N", QT_TR_NOOP("Creazione nuovo Progetto Orvando"), nullptr, 0, &M::newProjectFile, nullptr, nullptr},
        {&M::m_pOpenAct, R::Plain, QT_TR_NOOP("Apri Progetto"), "open.png", "Ctrl+O", QT_TR_NOOP("Apri Progetto esistente"), nullptr, 0, &M::open, nullptr, nullptr},
        {&M::m_pOpenLastAct, R::Plain, QT_TR_NOOP("Apri Ultimo Progetto"), nullptr, "Ctrl+L", QT_TR_NOOP("Apri ultimo Progetto utilizzato"), nullptr, 0, &M::openLast, nullptr, nullptr},
        {&M::m_pSaveAct, R::Plain, QT_TR_NOOP("Salva"), "save.png", "Ctrl+S", QT_TR_NOOP("Salva il progetto su disco"), nullptr, 0, &M::save, nullptr, nullptr},
        {&M::m_pSaveAsAct, R::Plain, QT_TR_NOOP("Salva con nome"), nullptr, nullptr, QT_TR_NOOP("Salva il progetto con un nuovo nome"), nullptr, 0, &M::saveAs, nullptr, nullptr},
        {&M::m_pCloseProjectAct, R::Plain, QT_TR_NOOP("Chiudi progetto"), "ButExit.png", nullptr, QT_TR_NOOP("Chiudi il progetto corrente"), nullptr, 0, &M::closeProject, nullptr, nullptr},
        {&M::m_pNewSizeAct, R::Plain, QT_TR_NOOP("Crea nuova taglia"), "resize.png", nullptr, QT_TR_NOOP("Crea nuova taglia"), nullptr, 0, &M::saveOnNewSize, nullptr, nullptr},
        {&M::m_pConcatenaAct, R::Plain, QT_TR_NOOP("Concatena progetti"), "Concatena.png", nullptr, QT_TR_NOOP("Concatena progetti"), nullptr, 0, &M::Concatena, nullptr, nullptr},
        {&M::m_pConnectMacAct, R::Plain, QT_TR_NOOP("Connessione con M/c"), "SendCo.png", nullptr, QT_TR_NOOP("Connetti alla macchina"), nullptr, 0, &M::slotSendingMac, nullptr, nullptr},
        {&M::m_pHelpProjectAct, R::HelpProject, nullptr, "ButHelp.png", nullptr, QT_TR_NOOP("Help"), nullptr, 0, &M::helpProject, nullptr, nullptr},
        {&M::m_pHelpProjectLavAct, R::HelpLav, nullptr, "ButHelpLav.png", nullptr, QT_TR_NOOP("Help lavorazioni"), nullptr, 0, &M::helpProjectLav, nullptr, nullptr},
        {&M::m_pImportImageAct, R::Plain, QT_TR_NOOP("Importa disegno"), nullptr, nullptr, QT_TR_NOOP("Importa disegno"), nullptr, 0, &M::importImage, nullptr, nullptr},
        {&M::m_pExportImageAct, R::Plain, QT_TR_NOOP("Esporta disegno"), nullptr, nullptr, QT_TR_NOOP("Esporta disegno"), nullptr, 0, &M::exportImage, nullptr, nullptr},
        {&M::m_pPrintPreviewAct, R::Plain, QT_TR_NOOP("Anteprima di Stampa"), nullptr, nullptr, QT_TR_NOOP("Anteprima di Stampa"), nullptr, 0, &M::printPreview, nullptr, nullptr},
        {&M::m_pPrintAct, R::Plain, QT_TR_NOOP("Stampa"), "stampa.png", "Ctrl+P", QT_TR_NOOP("Stampa"), nullptr, 0, &M::print, nullptr, nullptr},
        {nullptr, R::Recent, nullptr, nullptr, nullptr, QT_TR_NOOP("Apri file recente ...."), nullptr, 0, &M::openRecentFile, nullptr, nullptr},
        {&M::m_pExitAct, R::Plain, QT_TR_NOOP("Esci"), "ButChiudiOrvando.png", "Ctrl+Q", QT_TR_NOOP("Esci dall'applicazione"), nullptr, 0, &M::exitW, nullptr, nullptr},

        // Edit. "Annulla" takes Ctrl+Z: the sequence it was left (Ctrl+X) is
        // "Taglia"'s, and two enabled actions on one sequence both go dead.
        {&M::m_pUndoAct, R::Plain, QT_TR_NOOP("Annulla"), "undo.png", "Ctrl+Z", QT_TR_NOOP("Annulla ultima operazione"), nullptr, 0, &M::undo, nullptr, nullptr},
        {&M::m_pRedoAct, R::Plain, QT_TR_NOOP("Ripristina"), "redo.png", "Ctrl+B", QT_TR_NOOP("Ripristina ultima operazione"), nullptr, 0, &M::redo, nullptr, nullptr},
        {&M::m_pSpostaAct, R::Plain, QT_TR_NOOP("Sposta"), "Sposta.png", "Ctrl+K", QT_TR_NOOP("Sposta"), nullptr, 0, &M::sposta, nullptr, nullptr},
        {&M::m_pCutAct, R::Plain, QT_TR_NOOP("Taglia"), "Taglia.png", "Ctrl+X", QT_TR_NOOP("Cancella la selezione corrente e aggiungila agli Appunti"), nullptr, 0, &M::cut, nullptr, nullptr},
        {&M::m_pCopyAct, R::Plain, QT_TR_NOOP("Copia"), "Copia.png", "Ctrl+C", QT_TR_NOOP("Cancella la selezione corrente negli Appunti"), nullptr, 0, &M::copy, nullptr, nullptr},
        {&M::m_pPasteAct, R::Plain, QT_TR_NOOP("Incolla"), "Incolla.png", "Ctrl+V", QT_TR_NOOP("Incolla gli Appunti nella selezione corrente"), nullptr, 0, &M::paste, nullptr, nullptr},
        {&M::m_pRemoveAct, R::Plain, QT_TR_NOOP("Cancella"), "Cancella.png", "Del", QT_TR_NOOP("Cancella la selezione corrente"), nullptr, 0, &M::remove, nullptr, nullptr},
        {&M::m_pEsc1Act, R::Plain, QT_TR_NOOP("Perdi area"), "ButEsc1.png", "Esc", QT_TR_NOOP("Perdi area selezionata"), nullptr, 0, &M::esc1, nullptr, nullptr},
        {&M::m_pEsc2Act, R::Plain, QT_TR_NOOP("Azzera"), "ButEsc2.png", "End", QT_TR_NOOP("Azzera area selezionata"), nullptr, 0, &M::esc2, nullptr, nullptr},

        // View (the zoom buttons, the zoom combo and the strip-text-colour
        // button are made after the table)
        {&M::m_pPropertyAct, R::Plain, QT_TR_NOOP("Proprietà progetto"), "property.png", nullptr, QT_TR_NOOP("Proprietà progetto"), nullptr, 0, &M::propertyProj, nullptr, nullptr},
        {&M::m_pMemoAct, R::Plain, QT_TR_NOOP("Memo progetto"), "memo.png", nullptr, QT_TR_NOOP("Mostra Memo progetto"), nullptr, 0, &M::memo, nullptr, nullptr},
        {&M::m_pReportAct, R::Plain, QT_TR_NOOP("Report progetto"), "report.png", nullptr, QT_TR_NOOP("Mostra Report progetto"), nullptr, 0, &M::report, nullptr, nullptr},
        {&M::m_pCoordinateAct, R::Plain, QT_TR_NOOP("Coordinate"), "coordinate.png", nullptr, QT_TR_NOOP("Coordinate disegno"), nullptr, 0, &M::coordinate, nullptr, nullptr},
        {&M::m_pBlinkAct, R::Plain, QT_TR_NOOP("Blink"), "ButBlink.png", nullptr, QT_TR_NOOP("Blink"), nullptr, 0, &M::blink, nullptr, nullptr},
        {&M::m_pGridAct, R::Plain, QT_TR_NOOP("Griglia"), "grid.png", nullptr, QT_TR_NOOP("Colore griglia"), nullptr, 0, &M::slot_toolButtGridColorClicked, nullptr, nullptr},
        {&M::m_pZoomPAct, R::Plain, QT_TR_NOOP("Zoom +"), "zoomP.png", nullptr, QT_TR_NOOP("Zoom+"), nullptr, 0, &M::zoomP, nullptr, nullptr},
        {&M::m_pZoomMAct, R::Plain, QT_TR_NOOP("Zoom -"), "zoomM.png", nullptr, QT_TR_NOOP("Zoom-"), nullptr, 0, &M::zoomM, nullptr, nullptr},

        // Options and selection
        {&M::m_pLanguageAct, R::Plain, QT_TR_NOOP("Lingua"), "language_selector.png", nullptr, QT_TR_NOOP("Seleziona la tua lingua preferita"), nullptr, 0, &M::slot_changeLanguage, nullptr, nullptr},
        {&M::m_pAllRanksAct, R::Plain, QT_TR_NOOP("Tutti i ranghi"), "AllRanghi.png", nullptr, QT_TR_NOOP("Seleziona tutti i ranghi"), nullptr, 0, &M::allRanks, nullptr, nullptr},
        {&M::m_pAllNeedlesAct, R::Plain, QT_TR_NOOP("Tutti gli aghi"), "AllAghi.png", nullptr, QT_TR_NOOP("Seleziona tutti gli aghi"), nullptr, 0, &M::allNeedles, nullptr, nullptr},

        // Area operations. "Rende larghezza = altezza" is an option the
        // drawing tools read: it triggers nothing.
        {&M::m_pFillNoAct, R::Plain, QT_TR_NOOP("Nessun riempimento"), "FillNo.png", nullptr, QT_TR_NOOP("Nessun riempimento"), &M::m_pFillGroup, R::Checkable, nullptr, nullptr, nullptr},
        {&M::m_pFillFgAct, R::Plain, QT_TR_NOOP("Riempie con colore tasto sinistro"), "FillForGnd.png", nullptr, QT_TR_NOOP("Riempie con colore di foreground"), &M::m_pFillGroup, R::Checkable, nullptr, nullptr, nullptr},
        {&M::m_pFillBgAct, R::Plain, QT_TR_NOOP("Riempie con colore tasto destro"), "FillBckGnd.png", nullptr, QT_TR_NOOP("Riempie con colore di background"), &M::m_pFillGroup, R::Checkable, nullptr, nullptr, nullptr},
        {&M::m_pFlipVAct, R::Plain, QT_TR_NOOP("Capovolgi Verticale"), "CapovolgiV.png", nullptr, QT_TR_NOOP("Capovolgi verticale area o disegno"), &M::m_pFlipGroup, R::Checkable, nullptr, nullptr, nullptr},
        {&M::m_pFlipHAct, R::Plain, QT_TR_NOOP("Capovolgi Orizzontale"), "CapovolgiO.png", nullptr, QT_TR_NOOP("Capovolgi orizzontale area o disegno"), &M::m_pFlipGroup, R::Checkable, nullptr, nullptr, nullptr},
        {&M::m_pSameSizeAct, R::Plain, QT_TR_NOOP("Rende larghezza = altezza"), "SameSize.png", nullptr, QT_TR_NOOP("Rende uguali larghezza e altezza"), nullptr, R::Checkable, nullptr, nullptr, nullptr},
        {&M::m_pRotateAct, R::Plain, QT_TR_NOOP("Ruota"), "Ruota.png", nullptr, QT_TR_NOOP("Ruota area o disegno"), &M::m_pRotateGroup, R::Checkable, nullptr, nullptr, nullptr},
        {&M::m_pTraslaVOAct, R::Plain, QT_TR_NOOP("Trasla Verticale Orizzontale"), "TraslaVO.png", nullptr, QT_TR_NOOP("Trasla Verticale Orizzontale area o disegno"), &M::m_pTranslateGroup, R::Checkable, nullptr, nullptr, nullptr},
        {&M::m_pTraslaVAct, R::Plain, QT_TR_NOOP("Trasla Verticale"), "TraslaV.png", nullptr, QT_TR_NOOP("Trasla Verticale area o disegno"), &M::m_pTranslateGroup, R::Checkable, nullptr, nullptr, nullptr},
        {&M::m_pTraslaOAct, R::Plain, QT_TR_NOOP("Trasla Orizzontale"), "TraslaO.png", nullptr, QT_TR_NOOP("Trasla Orizzontale area o disegno"), &M::m_pTranslateGroup, R::Checkable, nullptr, nullptr, nullptr},
        {&M::m_pScaleAct, R::Plain, QT_TR_NOOP("Scala"), "Scala.png", nullptr, QT_TR_NOOP("Scala disegno"), &M::m_pTransformGroup, R::Checkable, nullptr, nullptr, nullptr},
        {&M::m_pDragTraceAct, R::Plain, QT_TR_NOOP("Propaga in direzione"), "dragTraceArea.png", nullptr, QT_TR_NOOP("Propaga area selezionata"), &M::m_pTransformGroup, R::Checkable, nullptr, nullptr, nullptr},
        {&M::m_pDragFillAct, R::Plain, QT_TR_NOOP("Propaga in tutte le direzioni"), "dragFillArea.png", nullptr, QT_TR_NOOP("Propaga area selezionata in tutte le direzioni"), &M::m_pTransformGroup, R::Checkable, nullptr, nullptr, nullptr},
        {&M::m_pSavePatternAct, R::Plain, QT_TR_NOOP("Acquisisce pattern utente"), "FillAreaColor.png", nullptr, QT_TR_NOOP("Acquisisce pattern da rettangolo selezionato"), &M::m_pTransformGroup, R::Checkable, nullptr, nullptr, nullptr},
        {&M::m_pModulesAct, R::Plain, QT_TR_NOOP("Gestione moduli"), "patternModuli.png", nullptr, QT_TR_NOOP("Gestione moduli"), &M::m_pTransformGroup, R::Checkable, nullptr, nullptr, nullptr},
        {&M::m_pTrasparenzaAct, R::Plain, QT_TR_NOOP("Trasparenza"), "ColoriT.png", nullptr, QT_TR_NOOP("Trasparenza area o disegno"), nullptr, 0, &M::trasparenza, nullptr, nullptr},
        {&M::m_pProteggiColoriAct, R::Plain, QT_TR_NOOP("Proteggi Colori"), "ColoriP.png", nullptr, QT_TR_NOOP("Proteggi Colori disegno"), nullptr, 0, &M::proteggiColori, nullptr, nullptr},
        {&M::m_pProteggiAreaAct, R::Plain, QT_TR_NOOP("Proteggi Area"), "AreaP.png", nullptr, QT_TR_NOOP("Proteggi Area disegno"), &M::m_pProtectionGroup, R::Checkable, nullptr, nullptr, nullptr},
        {&M::m_pInvertiSelAct, R::Plain, QT_TR_NOOP("Inverti Selezione"), "AreaI.png", nullptr, QT_TR_NOOP("Inverti Selezione disegno"), &M::m_pProtectionGroup, R::Checkable, nullptr, nullptr, nullptr},
        {&M::m_pTogliSelAct, R::Plain, QT_TR_NOOP("Togli Selezione"), "AreaT.png", nullptr, QT_TR_NOOP("Togli Selezione disegno"), &M::m_pProtectionGroup, R::Checkable | R::Checked, nullptr, nullptr, nullptr},

        // Codification, and the debugging actions the environment enables:
        // those keep their texts untranslated.
        {&M::m_pCodifyHddAct, R::Plain, QT_TR_NOOP("Codifica per &Hdd"), "codingHdd.png", "Ctrl+H", QT_TR_NOOP("Codifica programma su Hard Disk"), nullptr, 0, &M::slotCodifyHdd, nullptr, nullptr},
        {&M::m_pCodifyMacAct, R::Plain, QT_TR_NOOP("Codifica per &M/c"), "codingMac.png", "Ctrl+M", QT_TR_NOOP("Codifica programma e trasmetti alla macchina"), nullptr, 0, &M::slotCodifyMac, nullptr, nullptr},
        {&M::m_pCodifyUsbAct, R::Plain, QT_TR_NOOP("Codifica per &Usb"), "codingUsb.png", "Ctrl+U", QT_TR_NOOP("Codifica programma su dispositivo Usb"), nullptr, 0, &M::slotCodifyUsb, nullptr, nullptr},
        // Not Ctrl+Q: that is "Esci".
        {&M::m_pZelvorAct, R::Untranslated, "Call Zelvor", "zelvor.png", "Ctrl+Alt+Z", "Call Zelvor", nullptr, 0, &M::slotZelvor, nullptr, &QOrvandoRegistry::environmentEnblZelvor},
        {&M::m_pBrimelAct, R::Untranslated, "Brimel Debg Dev", "brimel.png", nullptr, "View dis dev from Brimel", nullptr, 0, &M::slotBrimelDbgDev, nullptr, &QOrvandoRegistry::environmentEnblBrimelDbgDev},
        {&M::m_pDebugInfoAct, R::Untranslated, "DebugInfo", "debug.png", nullptr, "DebugInfo", nullptr, 0, &M::slotDebugInfo, nullptr, &QOrvandoRegistry::environmentEnblDebugInfo},

        // Window actions, received by the MDI area
        {&M::m_pCloseAct, R::Plain, QT_TR_NOOP("Chiudi"), nullptr, "Ctrl+F4", QT_TR_NOOP("Chiudi la finestra attiva"), nullptr, 0, nullptr, &QMdiArea::closeActiveSubWindow, nullptr},
        {&M::m_pCloseAllAct, R::Plain, QT_TR_NOOP("Chiudi &Tutto"), nullptr, nullptr, QT_TR_NOOP("Chiudi tutte le finestre"), nullptr, 0, nullptr, &QMdiArea::closeAllSubWindows, nullptr},
        {&M::m_pTileAct, R::Plain, QT_TR_NOOP("&Affianca"), nullptr, nullptr, QT_TR_NOOP("Affianca le finestre"), nullptr, 0, nullptr, &QMdiArea::tileSubWindows, nullptr},
        {&M::m_pCascadeAct, R::Plain, QT_TR_NOOP("&Sovrapponi"), nullptr, nullptr, QT_TR_NOOP("Sovrapponi le finestre"), nullptr, 0, nullptr, &QMdiArea::cascadeSubWindows, nullptr},
        {&M::m_pNextAct, R::Plain, QT_TR_NOOP("Prossima"), nullptr, nullptr, QT_TR_NOOP("Sposta il fuoco sulla prossima finestra"), nullptr, 0, nullptr, &QMdiArea::activateNextSubWindow, nullptr},
        {&M::m_pPreviousAct, R::Plain, QT_TR_NOOP("Precedente"), nullptr, nullptr, QT_TR_NOOP("Sposta il fuoco sulla finestra precedente"), nullptr, 0, nullptr, &QMdiArea::activatePreviousSubWindow, nullptr},
        {&M::m_pSeparatorAct, R::Separator, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr},

        // Help menu
        {&M::m_pAboutAct, R::Plain, QT_TR_NOOP("Versione &Orvando"), nullptr, nullptr, QT_TR_NOOP("Visualizza la versione del Orvando"), nullptr, 0, &M::aboutOrvando, nullptr, nullptr},
        {&M::m_pHelpOrvandoAct, R::Plain, QT_TR_NOOP("Help Generale"), nullptr, nullptr, nullptr, nullptr, 0, &M::helpOrvando, nullptr, nullptr},

        // Article build and protection
        {&M::m_pBuildArtAct, R::Plain, QT_TR_NOOP("Generazione Articolo"), "butBuildArt_n.png", nullptr, QT_TR_NOOP("Avvia la Generazione Articolo"), nullptr, 0, &M::slotOpenBuildArt, nullptr, nullptr},
        {&M::m_pManagePatCAct, R::Plain, QT_TR_NOOP("Gestione pat"), "butManagePatC.png", nullptr, QT_TR_NOOP("gestione pat del progetto"), nullptr, R::Checkable, &M::slotManagePatC, nullptr, nullptr},
        {&M::m_pProtectedModeAct, R::Plain, QT_TR_NOOP("Modalità Protetta"), "lockOpen.png", nullptr, QT_TR_NOOP("entra/esce Modalità Protetta"), nullptr, R::Checkable, &M::slotProtectedMode, nullptr, nullptr},

        // Free commands. Not Ctrl+L for free-command mode: that is "Apri
        // Ultimo Progetto".
        {&M::m_pFreeLockAct, R::Plain, QT_TR_NOOP("Modalità Comandi Liberi bloccati"), "lockClosed.png", nullptr, QT_TR_NOOP("Comandi Liberi locked/unlocked"), nullptr, 0, &M::slotFreeCmdModeLockUnlock, nullptr, nullptr},
        {&M::m_pFreeAutoAct, R::Plain, QT_TR_NOOP("Passa in Modalità &Automatica"), "FreeCmdModeAutoOn.png", "Ctrl+A", QT_TR_NOOP("Modalità comandi automatici"), nullptr, 0, &M::slotFreeCmdModeExi, nullptr, nullptr},
        {&M::m_pFreeManuAct, R::Plain, QT_TR_NOOP("Passa in Modalità Comandi &Liberi"), "FreeCmdModeManuOn.png", "Ctrl+Shift+L", QT_TR_NOOP("Modalità comandi liberi"), nullptr, 0, &M::slotFreeCmdModeEnt, nullptr, nullptr},
        {&M::m_pManagePatMAct, R::Plain, QT_TR_NOOP("Gestione PAT maglia"), "FreeCmdManagePatM.png", nullptr, QT_TR_NOOP("Gestione pat Mgl del progetto"), nullptr, R::Checkable, &M::slotManagePatM, nullptr, nullptr},
        {&M::m_pAssociaPatMAct, R::Plain, QT_TR_NOOP("Associazione PAT maglia"), "FreeCmdAssociaPatM.png", nullptr, QT_TR_NOOP("Associazione pat Mgl del progetto"), nullptr, R::Checkable, &M::slotAssociaPatM, nullptr, nullptr},
        {&M::m_pFreeReportAct, R::Plain, QT_TR_NOOP("Report comandi liberi"), "FreeCmdReport.png", nullptr, QT_TR_NOOP("Report comandi"), nullptr, R::Checkable, &M::slotFreeCmdReport, nullptr, nullptr},
        {&M::m_pFreeMemoAct, R::Plain, QT_TR_NOOP("Memo comandi liberi"), "FreeCmdMemo.png", nullptr, QT_TR_NOOP("Memo comandi liberi"), nullptr, R::Checkable, &M::slotFreeCmdMemo, nullptr, nullptr},
        {&M::m_pFreeImportAct, R::Plain, QT_TR_NOOP("Importa passi"), "FreeCmdImport.png", nullptr, QT_TR_NOOP("Importa passi"), nullptr, R::Checkable, &M::slotFreeCmdImport, nullptr, nullptr},
        {&M::m_pFreeExportAct, R::Plain, QT_TR_NOOP("Esporta passi"), "FreeCmdExport.png", nullptr, QT_TR_NOOP("Esporta passi"), nullptr, R::Checkable, &M::slotFreeCmdExport, nullptr, nullptr},
        {&M::m_pFreeUndoImportAct, R::Plain, QT_TR_NOOP("Undo Importa comandi liberi"), "undo.png", nullptr, QT_TR_NOOP("Undo Importa comandi liberi"), nullptr, R::Checkable, &M::slotFreeCmdUndoImport, nullptr, nullptr},
        {&M::m_pHelpFreeAct, R::HelpFree, nullptr, "ButHelp.png", nullptr, QT_TR_NOOP("Help"), nullptr, 0, &M::helpFree, nullptr, nullptr},

        // Vell planes
        {&M::m_pVellImportPlaneAct, R::Plain, QT_TR_NOOP("Importa piano cilindro"), "ImportPlane.png", nullptr, QT_TR_NOOP("Importa piano cilindro"), nullptr, R::Checkable, &M::slotVellPlaneImportPlane, nullptr, nullptr},
        {&M::m_pVellAssignColorsAct, R::Plain, QT_TR_NOOP("Assegna colori"), "GesColori.png", nullptr, QT_TR_NOOP("Assegna colori"), nullptr, R::Checkable, &M::slotVellPlaneAssignColors, nullptr, nullptr},
        {&M::m_pHelpVellAct, R::HelpVell, nullptr, "ButHelp.png", nullptr, QT_TR_NOOP("Help"), nullptr, 0, &M::slotVellPlaneHelp, nullptr, nullptr},
    };
    // clang-format on
    return rows;
}

// Makes one action without connecting it or storing it in a member; createActions does both. A
// null parent means the window, which then owns the action and deletes it with itself.
QAction *QOrvandoMainWindow::newAction(const QString &icon, const QString &text, const QKeySequence &shortcut,
                                       const QString &tip, QObject *parent)
{
    // Without this test an empty name would build an icon from the bare resource directory. Rows
    // such as "Salva con nome" come here with no icon name.
    auto *action = icon.isEmpty() ? new QAction(text, parent ? parent : this)
                                  : new QAction(QIcon(kActionIcons + icon), text, parent ? parent : this);
    // An empty sequence is the normal case for rows without a shortcut, and leaves the action
    // reachable only through menus, toolbars or code.
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    // A null string stands for "no tip given", as in the "Help Generale" row, and leaves the
    // action's status tip unset.
    if (!tip.isNull())
        action->setStatusTip(tip);
    // The caller gets a plain pointer for use; ownership stays with the parent chosen above.
    return action;
}

// Remembers the last file name in a dynamic property of the action itself, so no separate table of
// current icons has to be kept in step. Code that calls setIcon directly on such an action leaves
// the remembered name out of date, and a later call here with that name would then be skipped.
void QOrvandoMainWindow::setActionIcon(QAction *action, const QString &file)
{
    // Every menu update sets the rules' icons again: the picture is read,
    // and every button showing the action redone, only when it changes.
    static const char *const kIconFile = "orvandoIconFile";
    // A null action is accepted because the environment actions may not have been made. The
    // property reads as an empty string until the first call that sets it: newAction does not
    // write it, so that call loads the picture even if it is the one the table already gave. For
    // example, the first "lockOpen.png" on the protected-mode action is loaded, the second returns
    // here.
    if (!action || action->property(kIconFile).toString() == file)
        return;
    // Recorded before the icon is set, because setIcon emits changed(): a handler that comes back
    // here with the same file finds the name already stored and returns at once.
    action->setProperty(kIconFile, file);
    action->setIcon(QIcon(kActionIcons + file));
}

// Must run before any helpActionText call, which uses three of these objects without a null test.
// Each object is made only if its member is still null, so a repeated call keeps the existing
// ones.
void QOrvandoMainWindow::createHelpObjects()
{
    if (!m_pHelpMain)
        m_pHelpMain = new QOrvandoHelp();
    if (!m_pHelpOrvando)
        m_pHelpOrvando = new QOrvandoHelp(QStringLiteral("QDlgHelpOrvando"));
    if (!m_pHelpFree)
        m_pHelpFree = new QOrvandoHelp(QStringLiteral("HelpComandiManuali"));
    if (!m_pHelpVell)
        m_pHelpVell = new QOrvandoHelp(QStringLiteral("HelpVellPlane"));
}

// Works out the label of the four help kinds while createActions runs. The result is copied into
// the action, so a later change in the help object does not reach the label by itself. Requires
// createHelpObjects to have run.
QString QOrvandoMainWindow::helpActionText(int kind) const
{
    // The label a help object allows, or the plain "Help".
    bool allowed = false;
    // Left empty by the default branch, so a kind that is not a help kind falls through to the
    // plain "Help".
    QString label;
    switch (kind) {
    // The two project kinds share one help object and one enabled flag, so they are allowed or
    // refused together; only the key of the label differs. The same keys are passed to display()
    // in helpProject and helpProjectLav, and each pair has to be changed together.
    case ActionRow::HelpProject:
        allowed = m_pHelpMain->m_bButHelpEnabled;
        label = m_pHelpMain->getButHelpString(QStringLiteral("QOrvandoMainHelp"));
        break;
    case ActionRow::HelpLav:
        allowed = m_pHelpMain->m_bButHelpEnabled;
        label = m_pHelpMain->getButHelpString(QStringLiteral("QOrvandoMainHelpLav"));
        break;
    // Here permission comes from getButHelpNumber(), taken as a yes or no, and not from the flag
    // the project kinds use.
    case ActionRow::HelpFree:
        allowed = m_pHelpFree->getButHelpNumber();
        label = m_pHelpFree->getButHelpString(QStringLiteral("HelpComandiManuali"));
        break;
    case ActionRow::HelpVell:
        allowed = m_pHelpVell->getButHelpNumber();
        label = m_pHelpVell->getButHelpString(QStringLiteral("HelpVellPlane"));
        break;
    default:
        break;
    }
    // Both conditions are needed: an allowed help with an empty label would otherwise give a menu
    // entry with no text. As several help actions can end up as "Help", that text does not
    // identify one of them.
    return allowed && !label.isEmpty() ? label : tr("Help");
}

// Walks the table once and turns each row into an action: condition, special kinds, group, texts,
// creation, connection, and last the member. It needs m_pMdiArea to exist already, since the
// window actions are connected to it, and the group members to start out null. A second call would
// make new actions and overwrite the members, so it is meant to run once.
void QOrvandoMainWindow::createActions()
{
    // Comes first because the help rows ask these objects for their text inside the loop.
    createHelpObjects();
    for (const ActionRow &row : actionRows()) {
        if (row.onlyIf && !row.onlyIf())
            continue; // its member stays null; every user asks the same flag
        // Handled before anything touches row.member, which is null in this row.
        if (row.kind == ActionRow::Recent) {
            // Taken by reference so that the new action lands in the array element and not in a
            // loop copy.
            for (QAction *&recent : m_pRecentFileActs) {
                recent = new QAction(this);
                recent->setStatusTip(tr(row.tip));
                // The actions start hidden and without text, since there is no file name to show
                // yet. Whoever fills in the recent files has to make them visible as well.
                recent->setVisible(false);
                // All of them share one slot without arguments, so the connection itself does not
                // tell which entry was chosen.
                connect(recent, &QAction::triggered, this, row.slot);
            }
            continue;
        }
        // A separator has no text, icon or slot, so it leaves here too; further down it would be
        // given a help label, as its kind is neither Plain nor Untranslated.
        if (row.kind == ActionRow::Separator) {
            this->*row.member = new QAction(this);
            (this->*row.member)->setSeparator(true);
            continue;
        }
        // Stays null for ungrouped rows, and newAction then falls back to the window as parent.
        QActionGroup *group = nullptr;
        if (row.group) {
            group = this->*row.group;
            // Only the first row of a group finds the member null. "Nessun riempimento" creates
            // the fill group, and the two fill rows after it reuse it.
            if (!group) {
                // A QActionGroup is exclusive by default: checking one member unchecks the others
                // of that group, while the other groups keep their choice. It has no parent here,
                // so neither the group nor its actions are children of the window; actionByText
                // therefore searches the groups by name, and a new group must be added to its
                // list.
                group = new QActionGroup(nullptr);
                // One connection per group, made when the group is created. The signal carries the
                // triggered action, which lets one slot serve them all. It also fires when the
                // user picks the member that is already checked.
                connect(group, &QActionGroup::triggered, this, &QOrvandoMainWindow::slot_areaOperationTriggered);
                this->*row.group = group;
            }
        }
        // True for the environment actions, whose text and tip skip tr(). Despite its name it does
        // not stand for the Plain kind.
        const bool plain = row.kind == ActionRow::Untranslated;
        QString text;
        if (row.kind == ActionRow::Plain || plain)
            text = plain ? QString::fromUtf8(row.text) : tr(row.text);
        else
            text = helpActionText(row.kind);
        // A null tip must not reach tr() or fromUtf8(): it becomes a null QString, which newAction
        // recognises as "none".
        const QString tip = !row.tip ? QString() : plain ? QString::fromUtf8(row.tip) : tr(row.tip);
        // PortableText keeps the reading independent of the user's language, where NativeText
        // would expect translated key names.
        const QKeySequence shortcut = row.shortcut ? QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText)
                                                   : QKeySequence();
        // The group, when there is one, becomes the parent and owns the action; otherwise the
        // window does.
        QAction *a = newAction(row.icon ? QString::fromLatin1(row.icon) : QString(), text, shortcut, tip, group);
        // Checkable has to be set before Checked, because only a checkable action can be checked.
        if (row.flags & ActionRow::Checkable)
            a->setCheckable(true);
        // setChecked emits toggled() but not triggered(), so preselecting "Togli Selezione" does
        // not start an area operation during construction.
        if (row.flags & ActionRow::Checked)
            a->setChecked(true);
        // At most one route is connected, in this order: group, window slot, MDI slot. Connecting
        // a grouped action to a slot of its own as well would run two handlers for one click.
        if (group)
            group->addAction(a);
        else if (row.slot)
            connect(a, &QAction::triggered, this, row.slot);
        else if (row.mdiSlot)
            connect(a, &QAction::triggered, m_pMdiArea, row.mdiSlot);
        // Stored last, so the member points to an action that is already set up and connected.
        this->*row.member = a;
    }
    createViewWidgets();
}

// Makes the controls that are widgets and not actions. They get no parent here, so the window does
// not own them until they are placed in a toolbar or layout. The zoom buttons call the same slots
// as the "Zoom +" and "Zoom -" actions, so a change to zoomP or zoomM affects both.
void QOrvandoMainWindow::createViewWidgets()
{
    auto pushButton = [](const QString &icon) {
        auto *button = new QPushButton();
        button->setIcon(QIcon(kActionIcons + icon));
        button->setIconSize(QSize(32, 32));
        // While the button is held down, clicked() is emitted again and again, so the zoom goes on
        // stepping without repeated clicks.
        button->setAutoRepeat(true);
        return button;
    };
    m_pZoomPButton = pushButton(QStringLiteral("zoomP.png"));
    connect(m_pZoomPButton, &QPushButton::clicked, this, &QOrvandoMainWindow::zoomP);
    m_pZoomMButton = pushButton(QStringLiteral("zoomM.png"));
    connect(m_pZoomMButton, &QPushButton::clicked, this, &QOrvandoMainWindow::zoomM);
    m_pZoomCombo = new QComboBox();
    m_pZoomCombo->setFixedSize(64, 20);
    m_pZoomCombo->setStatusTip(tr("Livello di zoom"));
    // Item order matters, since the combo reports an index and not a percentage. There are 32
    // levels, index 0 to 31, and their steps are uneven: "30%" is index 10, "34%" is 11 and "50%"
    // is 15, so multiplying the index by 3 would give 45 there. Inserting or removing a level
    // shifts the index of all those after it.
    for (const char *level : {"0%", "3%", "6%", "9%", "12%", "15%", "18%", "21%", "24%", "27%", "30%",
                              "34%", "38%", "42%", "46%", "50%", "53%", "56%", "59%", "62%", "65%", "68%",
                              "71%", "74%", "77%", "80%", "83%", "86%", "89%", "92%", "96%", "100%"})
        m_pZoomCombo->insertItem(m_pZoomCombo->count(), QString::fromLatin1(level));
    m_pZoomCombo->setCurrentIndex(0);
    // Connected only now: filling and placing the combo asks for no zoom.
    connect(m_pZoomCombo.data(), &QComboBox::currentIndexChanged, this, &QOrvandoMainWindow::zoomL);
    m_pStripTextColorButton = pushButton(QStringLiteral("butStripTextColor.png"));
    m_pStripTextColorButton->setToolTip(tr("Colore testo comandi a fascia"));
    connect(m_pStripTextColorButton, &QPushButton::clicked, this, &QOrvandoMainWindow::changeStripTextColor);
}

// Compares with the text as displayed, so the argument must be in the current language and include
// the & of the mnemonic: "Chiudi Tutto" does not match "Chiudi &Tutto". The first match wins,
// which makes it unreliable for texts that several actions share, such as "Help".
QAction *QOrvandoMainWindow::actionByText(const QString &text) const
{
    // The search is recursive, so it also covers actions that belong to child widgets of the
    // window, not just those made from the table.
    const QList<QAction *> all = findChildren<QAction *>();
    for (QAction *a : all)
        if (a->text() == text)
            return a;
    // The area operations hang under parentless groups and are missed by the search above. The
    // null test covers calls made before createActions has created the groups.
    for (QActionGroup *g : {m_pFillGroup, m_pFlipGroup, m_pRotateGroup, m_pTranslateGroup, m_pTransformGroup,
                            m_pProtectionGroup})
        if (g)
            for (QAction *a : g->actions())
                if (a->text() == text)
                    return a;
    // Callers have to expect null: an unknown text, a text in another language, or an environment
    // action that was not made all end here.
    return nullptr;
}

// ---- help commands

void QOrvandoMainWindow::helpOrvando()
{
    // The null test lets the slot be called before createHelpObjects has run; nothing is shown
    // then. The same holds for the help slots below.
    if (m_pHelpOrvando)
        m_pHelpOrvando->display(QStringLiteral("QDlgHelpOrvando"));
}

void QOrvandoMainWindow::helpProject()
{
    if (m_pHelpMain)
        m_pHelpMain->display(QStringLiteral("QOrvandoMainHelp"));
}

void QOrvandoMainWindow::helpProjectLav()
{
    // Uses the same object as helpProject; only the key selects the other page.
    if (m_pHelpMain)
        m_pHelpMain->display(QStringLiteral("QOrvandoMainHelpLav"));
}

void QOrvandoMainWindow::helpFree()
{
    if (m_pHelpFree)
        m_pHelpFree->display(QStringLiteral("HelpComandiManuali"));
}

void QOrvandoMainWindow::slotVellPlaneHelp()
{
    // The key equals the name the object was built with in createHelpObjects and the label key in
    // helpActionText, so a rename has to touch all three places.
    if (m_pHelpVell)
        m_pHelpVell->display(QStringLiteral("HelpVellPlane"));
}

QComboBox *QOrvandoMainWindow::zoomCombo() const
{
    // Null until createViewWidgets has run. The caller gets the live widget: changing its current
    // index through this pointer runs zoomL just as a user's choice does, unless the combo's
    // signals are blocked.
    return m_pZoomCombo.data();
}
