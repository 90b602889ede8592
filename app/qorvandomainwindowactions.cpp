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
const QString kActionIcons = QStringLiteral(":/Orvando/Resources/");
}

QAction *QOrvandoMainWindow::newAction(const QString &icon, const QString &text, const QKeySequence &shortcut,
                                       const QString &tip, QObject *parent)
{
    auto *action = icon.isEmpty() ? new QAction(text, parent ? parent : this)
                                  : new QAction(QIcon(kActionIcons + icon), text, parent ? parent : this);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    if (!tip.isNull())
        action->setStatusTip(tip);
    return action;
}

void QOrvandoMainWindow::setActionIcon(QAction *action, const QString &file)
{
    if (action)
        action->setIcon(QIcon(kActionIcons + file));
}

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

void QOrvandoMainWindow::createActions()
{
    createHelpObjects();
    // The label a help object allows, or the plain "Help".
    auto helpText = [this](bool allowed, const QString &label) { return allowed && !label.isEmpty() ? label : tr("Help"); };
    const QString helpMainText = m_pHelpMain->getButHelpString(QStringLiteral("QOrvandoMainHelp"));
    const QString helpLavText = m_pHelpMain->getButHelpString(QStringLiteral("QOrvandoMainHelpLav"));

    // Table 1: file
    m_pNewAct = newAction(QStringLiteral("newOrvProject.png"), tr("Nuovo Progetto"), QKeySequence(Qt::CTRL | Qt::Key_N),
                          tr("Creazione nuovo Progetto Orvando"));
    connect(m_pNewAct, &QAction::triggered, this, &QOrvandoMainWindow::newProjectFile);
    m_pOpenAct = newAction(QStringLiteral("open.png"), tr("Apri Progetto"), QKeySequence(Qt::CTRL | Qt::Key_O),
                           tr("Apri Progetto esistente"));
    connect(m_pOpenAct, &QAction::triggered, this, &QOrvandoMainWindow::open);
    m_pOpenLastAct = newAction(QString(), tr("Apri Ultimo Progetto"), QKeySequence(Qt::CTRL | Qt::Key_L),
                               tr("Apri ultimo Progetto utilizzato"));
    connect(m_pOpenLastAct, &QAction::triggered, this, &QOrvandoMainWindow::openLast);
    m_pSaveAct = newAction(QStringLiteral("save.png"), tr("Salva"), QKeySequence(Qt::CTRL | Qt::Key_S),
                           tr("Salva il progetto su disco"));
    connect(m_pSaveAct, &QAction::triggered, this, &QOrvandoMainWindow::save);
    m_pSaveAsAct = newAction(QString(), tr("Salva con nome"), QKeySequence(), tr("Salva il progetto con un nuovo nome"));
    connect(m_pSaveAsAct, &QAction::triggered, this, &QOrvandoMainWindow::saveAs);
    m_pCloseProjectAct = newAction(QStringLiteral("ButExit.png"), tr("Chiudi progetto"), QKeySequence(),
                                   tr("Chiudi il progetto corrente"));
    connect(m_pCloseProjectAct, &QAction::triggered, this, &QOrvandoMainWindow::closeProject);
    m_pNewSizeAct = newAction(QStringLiteral("resize.png"), tr("Crea nuova taglia"), QKeySequence(), tr("Crea nuova taglia"));
    connect(m_pNewSizeAct, &QAction::triggered, this, &QOrvandoMainWindow::saveOnNewSize);
    m_pConcatenaAct = newAction(QStringLiteral("Concatena.png"), tr("Concatena progetti"), QKeySequence(),
                                tr("Concatena progetti"));
    connect(m_pConcatenaAct, &QAction::triggered, this, &QOrvandoMainWindow::Concatena);
    m_pConnectMacAct = newAction(QStringLiteral("SendCo.png"), tr("Connessione con M/c"), QKeySequence(),
                                 tr("Connetti alla macchina"));
    connect(m_pConnectMacAct, &QAction::triggered, this, &QOrvandoMainWindow::slotSendingMac);
    m_pHelpProjectAct = newAction(QStringLiteral("ButHelp.png"), helpText(m_pHelpMain->m_bButHelpEnabled, helpMainText),
                                  QKeySequence(), tr("Help"));
    connect(m_pHelpProjectAct, &QAction::triggered, this, &QOrvandoMainWindow::helpProject);
    m_pHelpProjectLavAct = newAction(QStringLiteral("ButHelpLav.png"),
                                     helpText(m_pHelpMain->m_bButHelpEnabled, helpLavText), QKeySequence(),
                                     tr("Help lavorazioni"));
    connect(m_pHelpProjectLavAct, &QAction::triggered, this, &QOrvandoMainWindow::helpProjectLav);
    m_pImportImageAct = newAction(QString(), tr("Importa disegno"), QKeySequence(), tr("Importa disegno"));
    connect(m_pImportImageAct, &QAction::triggered, this, &QOrvandoMainWindow::importImage);
    m_pExportImageAct = newAction(QString(), tr("Esporta disegno"), QKeySequence(), tr("Esporta disegno"));
    connect(m_pExportImageAct, &QAction::triggered, this, &QOrvandoMainWindow::exportImage);
    m_pPrintPreviewAct = newAction(QString(), tr("Anteprima di Stampa"), QKeySequence(), tr("Anteprima di Stampa"));
    connect(m_pPrintPreviewAct, &QAction::triggered, this, &QOrvandoMainWindow::printPreview);
    m_pPrintAct = newAction(QStringLiteral("stampa.png"), tr("Stampa"), QKeySequence(Qt::CTRL | Qt::Key_P), tr("Stampa"));
    connect(m_pPrintAct, &QAction::triggered, this, &QOrvandoMainWindow::print);
    for (QAction *&recent : m_pRecentFileActs) {
        recent = new QAction(this);
        recent->setStatusTip(tr("Open recent file ...."));
        recent->setVisible(false);
        connect(recent, &QAction::triggered, this, &QOrvandoMainWindow::openRecentFile);
    }
    m_pExitAct = newAction(QStringLiteral("ButChiudiOrvando.png"), tr("Esci"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                           tr("Esci dall'applicazione"));
    connect(m_pExitAct, &QAction::triggered, this, &QOrvandoMainWindow::exitW);

    // Table 2: edit. "Annulla" takes Ctrl+Z: the sequence the Part left it
    // (Ctrl+X) is "Taglia"'s, and two enabled actions on one sequence both go dead.
    m_pUndoAct = newAction(QStringLiteral("undo.png"), tr("Annulla"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                           tr("Annulla ultima operazione"));
    connect(m_pUndoAct, &QAction::triggered, this, &QOrvandoMainWindow::undo);
    m_pRedoAct = newAction(QStringLiteral("redo.png"), tr("Ripristina"), QKeySequence(Qt::CTRL | Qt::Key_B),
                           tr("Ripristina ultima operazione"));
    connect(m_pRedoAct, &QAction::triggered, this, &QOrvandoMainWindow::redo);
    m_pSpostaAct = newAction(QStringLiteral("Sposta.png"), tr("Sposta"), QKeySequence(Qt::CTRL | Qt::Key_K), tr("Sposta"));
    connect(m_pSpostaAct, &QAction::triggered, this, &QOrvandoMainWindow::sposta);
    m_pCutAct = newAction(QStringLiteral("Taglia.png"), tr("Taglia"), QKeySequence(Qt::CTRL | Qt::Key_X),
                          tr("Cancella la selezione corrente e aggiungila agli Appunti"));
    connect(m_pCutAct, &QAction::triggered, this, &QOrvandoMainWindow::cut);
    m_pCopyAct = newAction(QStringLiteral("Copia.png"), tr("Copia"), QKeySequence(Qt::CTRL | Qt::Key_C),
                           tr("Cancella la selezione corrente negli Appunti"));
    connect(m_pCopyAct, &QAction::triggered, this, &QOrvandoMainWindow::copy);
    m_pPasteAct = newAction(QStringLiteral("Incolla.png"), tr("Incolla"), QKeySequence(Qt::CTRL | Qt::Key_V),
                            tr("Incolla gli Appunti nella selezione corrente"));
    connect(m_pPasteAct, &QAction::triggered, this, &QOrvandoMainWindow::paste);
    m_pRemoveAct = newAction(QStringLiteral("Cancella.png"), tr("Cancella"), QKeySequence(Qt::Key_Delete),
                             tr("Cancella la selezione corrente"));
    connect(m_pRemoveAct, &QAction::triggered, this, &QOrvandoMainWindow::remove);
    m_pEsc1Act = newAction(QStringLiteral("ButEsc1.png"), tr("Perdi area"), QKeySequence(Qt::Key_Escape),
                           tr("Perdi area selezionata"));
    connect(m_pEsc1Act, &QAction::triggered, this, &QOrvandoMainWindow::esc1);
    m_pEsc2Act = newAction(QStringLiteral("ButEsc2.png"), tr("Azzera"), QKeySequence(Qt::Key_End),
                           tr("Azzera area selezionata"));
    connect(m_pEsc2Act, &QAction::triggered, this, &QOrvandoMainWindow::esc2);

    // Table 3: view
    m_pPropertyAct = newAction(QStringLiteral("property.png"), tr("Proprietà progetto"), QKeySequence(),
                               tr("Proprietà progetto"));
    connect(m_pPropertyAct, &QAction::triggered, this, &QOrvandoMainWindow::propertyProj);
    m_pMemoAct = newAction(QStringLiteral("memo.png"), tr("Memo progetto"), QKeySequence(), tr("Mostra Memo progetto"));
    connect(m_pMemoAct, &QAction::triggered, this, &QOrvandoMainWindow::memo);
    m_pReportAct = newAction(QStringLiteral("report.png"), tr("Report progetto"), QKeySequence(), tr("Mostra Report progetto"));
    connect(m_pReportAct, &QAction::triggered, this, &QOrvandoMainWindow::report);
    m_pCoordinateAct = newAction(QStringLiteral("coordinate.png"), tr("Coordinate"), QKeySequence(), tr("Coordinate disegno"));
    connect(m_pCoordinateAct, &QAction::triggered, this, &QOrvandoMainWindow::coordinate);
    m_pBlinkAct = newAction(QStringLiteral("ButBlink.png"), tr("Blink"), QKeySequence(), tr("Blink"));
    connect(m_pBlinkAct, &QAction::triggered, this, &QOrvandoMainWindow::blink);
    m_pGridAct = newAction(QStringLiteral("grid.png"), tr("Griglia"), QKeySequence(), tr("Colore griglia"));
    connect(m_pGridAct, &QAction::triggered, this, &QOrvandoMainWindow::slot_toolButtGridColorClicked);
    m_pZoomPAct = newAction(QStringLiteral("zoomP.png"), tr("Zoom +"), QKeySequence(), tr("Zoom+"));
    connect(m_pZoomPAct, &QAction::triggered, this, &QOrvandoMainWindow::zoomP);
    m_pZoomMAct = newAction(QStringLiteral("zoomM.png"), tr("Zoom -"), QKeySequence(), tr("Zoom-"));
    connect(m_pZoomMAct, &QAction::triggered, this, &QOrvandoMainWindow::zoomM);

    auto pushButton = [](const QString &icon) {
        auto *button = new QPushButton();
        button->setIcon(QIcon(kActionIcons + icon));
        button->setIconSize(QSize(32, 32));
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

    // Table 4: options and selection
    m_pLanguageAct = newAction(QStringLiteral("language_selector.png"), tr("Lingua"), QKeySequence(),
                               tr("Seleziona la tua lingua preferita"));
    connect(m_pLanguageAct, &QAction::triggered, this, &QOrvandoMainWindow::slot_changeLanguage);
    m_pAllRanksAct = newAction(QStringLiteral("AllRanghi.png"), tr("Tutti i ranghi"), QKeySequence(),
                               tr("Seleziona tutti i ranghi"));
    connect(m_pAllRanksAct, &QAction::triggered, this, &QOrvandoMainWindow::allRanks);
    m_pAllNeedlesAct = newAction(QStringLiteral("AllAghi.png"), tr("Tutti gli aghi"), QKeySequence(),
                                 tr("Seleziona tutti gli aghi"));
    connect(m_pAllNeedlesAct, &QAction::triggered, this, &QOrvandoMainWindow::allNeedles);

    // Table 5: area operations; a group tells its operation by the action.
    auto group = [this]() {
        auto *g = new QActionGroup(nullptr);
        connect(g, &QActionGroup::triggered, this, &QOrvandoMainWindow::slot_areaOperationTriggered);
        return g;
    };
    auto member = [this](QActionGroup *g, const QString &icon, const QString &text, const QString &tip) {
        QAction *a = newAction(icon, text, QKeySequence(), tip, g);
        a->setCheckable(true);
        g->addAction(a);
        return a;
    };
    m_pFillGroup = group();
    m_pFillNoAct = member(m_pFillGroup, QStringLiteral("FillNo.png"), tr("Nessun riempimento"), tr("Nessun riempimento"));
    m_pFillFgAct = member(m_pFillGroup, QStringLiteral("FillForGnd.png"), tr("Riempie con colore tasto sinistro"),
                          tr("Riempie con colore di foreground"));
    m_pFillBgAct = member(m_pFillGroup, QStringLiteral("FillBckGnd.png"), tr("Riempie con colore tasto destro"),
                          tr("Riempie con colore di background"));
    m_pFlipGroup = group();
    m_pFlipVAct = member(m_pFlipGroup, QStringLiteral("CapovolgiV.png"), tr("Capovolgi Verticale"),
                         tr("Capovolgi verticale area o disegno"));
    m_pFlipHAct = member(m_pFlipGroup, QStringLiteral("CapovolgiO.png"), tr("Capovolgi Orizzontale"),
                         tr("Capovolgi orizzontale area o disegno"));
    // An option the drawing tools read; it triggers nothing.
    m_pSameSizeAct = newAction(QStringLiteral("SameSize.png"), tr("Rende larghezza = altezza"), QKeySequence(),
                               tr("Rende uguali larghezza e altezza"));
    m_pSameSizeAct->setCheckable(true);
    m_pRotateGroup = group();
    m_pRotateAct = member(m_pRotateGroup, QStringLiteral("Ruota.png"), tr("Ruota"), tr("Ruota area o disegno"));
    m_pTranslateGroup = group();
    m_pTraslaVOAct = member(m_pTranslateGroup, QStringLiteral("TraslaVO.png"), tr("Trasla Verticale Orizzontale"),
                            tr("Trasla Verticale Orizzontale area o disegno"));
    m_pTraslaVAct = member(m_pTranslateGroup, QStringLiteral("TraslaV.png"), tr("Trasla Verticale"),
                           tr("Trasla Verticale area o disegno"));
    m_pTraslaOAct = member(m_pTranslateGroup, QStringLiteral("TraslaO.png"), tr("Trasla Orizzontale"),
                           tr("Trasla Orizzontale area o disegno"));
    m_pTransformGroup = group();
    m_pScaleAct = member(m_pTransformGroup, QStringLiteral("Scala.png"), tr("Scala"), tr("Scala disegno"));
    m_pDragTraceAct = member(m_pTransformGroup, QStringLiteral("dragTraceArea.png"), tr("Propaga in direzione"),
                             tr("Propaga area selezionata"));
    m_pDragFillAct = member(m_pTransformGroup, QStringLiteral("dragFillArea.png"), tr("Propaga in tutte le direzioni"),
                            tr("Propaga area selezionata in tutte le direzioni"));
    m_pSavePatternAct = member(m_pTransformGroup, QStringLiteral("FillAreaColor.png"), tr("Acquisisce pattern utente"),
                               tr("Acquisisce pattern da rettangolo selezionato"));
    m_pModulesAct = member(m_pTransformGroup, QStringLiteral("patternModuli.png"), tr("Gestione moduli"),
                           tr("Gestione moduli"));
    m_pTrasparenzaAct = newAction(QStringLiteral("ColoriT.png"), tr("Trasparenza"), QKeySequence(),
                                  tr("Trasparenza area o disegno"));
    connect(m_pTrasparenzaAct, &QAction::triggered, this, &QOrvandoMainWindow::trasparenza);
    m_pProteggiColoriAct = newAction(QStringLiteral("ColoriP.png"), tr("Proteggi Colori"), QKeySequence(),
                                     tr("Proteggi Colori disegno"));
    connect(m_pProteggiColoriAct, &QAction::triggered, this, &QOrvandoMainWindow::proteggiColori);
    m_pProtectionGroup = group();
    m_pProteggiAreaAct = member(m_pProtectionGroup, QStringLiteral("AreaP.png"), tr("Proteggi Area"),
                                tr("Proteggi Area disegno"));
    m_pInvertiSelAct = member(m_pProtectionGroup, QStringLiteral("AreaI.png"), tr("Inverti Selezione"),
                              tr("Inverti Selezione disegno"));
    m_pTogliSelAct = member(m_pProtectionGroup, QStringLiteral("AreaT.png"), tr("Togli Selezione"),
                            tr("Togli Selezione disegno"));
    m_pTogliSelAct->setChecked(true);

    // Table 6: codification, and the debugging actions the environment
    // enables (their texts are not translated).
    m_pCodifyHddAct = newAction(QStringLiteral("codingHdd.png"), QStringLiteral("Codifica per &Hdd"),
                                QKeySequence(Qt::CTRL | Qt::Key_H), QStringLiteral("Codifica programma su Hard Disk"));
    connect(m_pCodifyHddAct, &QAction::triggered, this, &QOrvandoMainWindow::slotCodifyHdd);
    m_pCodifyMacAct = newAction(QStringLiteral("codingMac.png"), QStringLiteral("Codifica per &M/c"),
                                QKeySequence(Qt::CTRL | Qt::Key_M),
                                QStringLiteral("Codifica programma e trasmetti alla macchina"));
    connect(m_pCodifyMacAct, &QAction::triggered, this, &QOrvandoMainWindow::slotCodifyMac);
    m_pCodifyUsbAct = newAction(QStringLiteral("codingUsb.png"), QStringLiteral("Codifica per &Usb"),
                                QKeySequence(Qt::CTRL | Qt::Key_U),
                                QStringLiteral("Codifica programma su dispositivo Usb"));
    connect(m_pCodifyUsbAct, &QAction::triggered, this, &QOrvandoMainWindow::slotCodifyUsb);
    if (QOrvandoRegistry::environmentEnblZelvor()) {
        // Not Ctrl+Q: that is "Esci".
        m_pZelvorAct = newAction(QStringLiteral("zelvor.png"), QStringLiteral("Call Zelvor"),
                                 QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z), QStringLiteral("Call Zelvor"));
        connect(m_pZelvorAct, &QAction::triggered, this, &QOrvandoMainWindow::slotZelvor);
    }
    if (QOrvandoRegistry::environmentEnblBrimelDbgDev()) {
        m_pBrimelAct = newAction(QStringLiteral("brimel.png"), QStringLiteral("Brimel Debg Dev"), QKeySequence(),
                                 QStringLiteral("View dis dev from Brimel"));
        connect(m_pBrimelAct, &QAction::triggered, this, &QOrvandoMainWindow::slotBrimelDbgDev);
    }
    if (QOrvandoRegistry::environmentEnblDebugInfo()) {
        m_pDebugInfoAct = newAction(QStringLiteral("debug.png"), QStringLiteral("DebugInfo"), QKeySequence(),
                                    QStringLiteral("DebugInfo"));
        connect(m_pDebugInfoAct, &QAction::triggered, this, &QOrvandoMainWindow::slotDebugInfo);
    }

    // Table 7: window actions, received by the MDI area
    m_pCloseAct = newAction(QString(), tr("Chiudi"), QKeySequence(Qt::CTRL | Qt::Key_F4), tr("Chiudi la finestra attiva"));
    connect(m_pCloseAct, &QAction::triggered, m_pMdiArea, &QMdiArea::closeActiveSubWindow);
    m_pCloseAllAct = newAction(QString(), tr("Chiudi &Tutto"), QKeySequence(), tr("Chiudi tutte le finestre"));
    connect(m_pCloseAllAct, &QAction::triggered, m_pMdiArea, &QMdiArea::closeAllSubWindows);
    m_pTileAct = newAction(QString(), tr("&Affianca"), QKeySequence(), tr("Affianca le finestre"));
    connect(m_pTileAct, &QAction::triggered, m_pMdiArea, &QMdiArea::tileSubWindows);
    m_pCascadeAct = newAction(QString(), tr("&Sovrapponi"), QKeySequence(), tr("Sovrapponi le finestre"));
    connect(m_pCascadeAct, &QAction::triggered, m_pMdiArea, &QMdiArea::cascadeSubWindows);
    m_pNextAct = newAction(QString(), tr("Prossima"), QKeySequence(), tr("Sposta il fuoco sulla prossima finestra"));
    connect(m_pNextAct, &QAction::triggered, m_pMdiArea, &QMdiArea::activateNextSubWindow);
    m_pPreviousAct = newAction(QString(), tr("Precedente"), QKeySequence(),
                               tr("Sposta il fuoco sulla finestra precedente"));
    connect(m_pPreviousAct, &QAction::triggered, m_pMdiArea, &QMdiArea::activatePreviousSubWindow);
    m_pSeparatorAct = new QAction(this);
    m_pSeparatorAct->setSeparator(true);

    // Table 8: help menu
    m_pAboutAct = newAction(QString(), tr("Versione &Orvando"), QKeySequence(), tr("Visualizza la versione del Orvando"));
    connect(m_pAboutAct, &QAction::triggered, this, &QOrvandoMainWindow::aboutOrvando);
    m_pHelpOrvandoAct = newAction(QString(), tr("Help Generale"), QKeySequence(), QString());
    connect(m_pHelpOrvandoAct, &QAction::triggered, this, &QOrvandoMainWindow::helpOrvando);

    // Table 9: article build and protection
    m_pBuildArtAct = newAction(QStringLiteral("butBuildArt_n.png"), tr("Generazione Articolo"), QKeySequence(),
                               tr("Avvia la Generazione Articolo"));
    connect(m_pBuildArtAct, &QAction::triggered, this, &QOrvandoMainWindow::slotOpenBuildArt);
    m_pManagePatCAct = newAction(QStringLiteral("butManagePatC.png"), tr("Gestione pat"), QKeySequence(),
                                 tr("gestione pat del progetto"));
    m_pManagePatCAct->setCheckable(true);
    connect(m_pManagePatCAct, &QAction::triggered, this, &QOrvandoMainWindow::slotManagePatC);
    m_pProtectedModeAct = newAction(QStringLiteral("lockOpen.png"), tr("Modalità Protetta"), QKeySequence(),
                                    tr("entra/esce Modalità Protetta"));
    m_pProtectedModeAct->setCheckable(true);
    connect(m_pProtectedModeAct, &QAction::triggered, this, &QOrvandoMainWindow::slotProtectedMode);

    // Table 10: free commands
    auto checkable = [this](const QString &icon, const QString &text, const QString &tip, void (QOrvandoMainWindow::*slot)()) {
        QAction *a = newAction(icon, text, QKeySequence(), tip);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    m_pFreeLockAct = newAction(QStringLiteral("lockClosed.png"), tr("Modalità Comandi Liberi bloccati"), QKeySequence(),
                               tr("Comandi Liberi locked/unlocked"));
    connect(m_pFreeLockAct, &QAction::triggered, this, &QOrvandoMainWindow::slotFreeCmdModeLockUnlock);
    m_pFreeAutoAct = newAction(QStringLiteral("FreeCmdModeAutoOn.png"), tr("Passa in Modalità &Automatica"),
                               QKeySequence(Qt::CTRL | Qt::Key_A), tr("Modalità comandi automatici"));
    connect(m_pFreeAutoAct, &QAction::triggered, this, &QOrvandoMainWindow::slotFreeCmdModeExi);
    // Not Ctrl+L: that is "Apri Ultimo Progetto".
    m_pFreeManuAct = newAction(QStringLiteral("FreeCmdModeManuOn.png"), tr("Passa in Modalità Comandi &Liberi"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), tr("Modalità comandi liberi"));
    connect(m_pFreeManuAct, &QAction::triggered, this, &QOrvandoMainWindow::slotFreeCmdModeEnt);
    m_pManagePatMAct = checkable(QStringLiteral("FreeCmdManagePatM.png"), tr("Gestione PAT maglia"),
                                 tr("Gestione pat Mgl del progetto"), &QOrvandoMainWindow::slotManagePatM);
    m_pAssociaPatMAct = checkable(QStringLiteral("FreeCmdAssociaPatM.png"), tr("Associazione PAT maglia"),
                                  tr("Associazione pat Mgl del progetto"), &QOrvandoMainWindow::slotAssociaPatM);
    m_pFreeReportAct = checkable(QStringLiteral("FreeCmdReport.png"), tr("Report comandi liberi"), tr("Report comandi"),
                                 &QOrvandoMainWindow::slotFreeCmdReport);
    m_pFreeMemoAct = checkable(QStringLiteral("FreeCmdMemo.png"), tr("Memo comandi liberi"), tr("Memo comandi liberi"),
                               &QOrvandoMainWindow::slotFreeCmdMemo);
    m_pFreeImportAct = checkable(QStringLiteral("FreeCmdImport.png"), tr("Importa passi"), tr("Importa passi"),
                                 &QOrvandoMainWindow::slotFreeCmdImport);
    m_pFreeExportAct = checkable(QStringLiteral("FreeCmdExport.png"), tr("Esporta passi"), tr("Esporta passi"),
                                 &QOrvandoMainWindow::slotFreeCmdExport);
    m_pFreeUndoImportAct = checkable(QStringLiteral("undo.png"), tr("Undo Importa comandi liberi"),
                                     tr("Undo Importa comandi liberi"), &QOrvandoMainWindow::slotFreeCmdUndoImport);
    m_pHelpFreeAct = newAction(QStringLiteral("ButHelp.png"),
                               helpText(m_pHelpFree->getButHelpNumber(),
                                        m_pHelpFree->getButHelpString(QStringLiteral("HelpComandiManuali"))),
                               QKeySequence(), tr("Help"));
    connect(m_pHelpFreeAct, &QAction::triggered, this, &QOrvandoMainWindow::helpFree);

    // Table 11: Vell planes
    m_pVellImportPlaneAct = checkable(QStringLiteral("ImportPlane.png"), tr("Importa piano cilindro"),
                                      tr("Importa piano cilindro"), &QOrvandoMainWindow::slotVellPlaneImportPlane);
    m_pVellAssignColorsAct = checkable(QStringLiteral("GesColori.png"), tr("Assegna colori"), tr("Assegna colori"),
                                       &QOrvandoMainWindow::slotVellPlaneAssignColors);
    m_pHelpVellAct = newAction(QStringLiteral("ButHelp.png"),
                               helpText(m_pHelpVell->getButHelpNumber(),
                                        m_pHelpVell->getButHelpString(QStringLiteral("HelpVellPlane"))),
                               QKeySequence(), tr("Help"));
    connect(m_pHelpVellAct, &QAction::triggered, this, &QOrvandoMainWindow::slotVellPlaneHelp);
}

QAction *QOrvandoMainWindow::actionByText(const QString &text) const
{
    const QList<QAction *> all = findChildren<QAction *>();
    for (QAction *a : all)
        if (a->text() == text)
            return a;
    for (QActionGroup *g : {m_pFillGroup, m_pFlipGroup, m_pRotateGroup, m_pTranslateGroup, m_pTransformGroup,
                            m_pProtectionGroup})
        if (g)
            for (QAction *a : g->actions())
                if (a->text() == text)
                    return a;
    return nullptr;
}

// ---- help commands

void QOrvandoMainWindow::helpOrvando()
{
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
    if (m_pHelpVell)
        m_pHelpVell->display(QStringLiteral("HelpVellPlane"));
}

QComboBox *QOrvandoMainWindow::zoomCombo() const
{
    return m_pZoomCombo.data();
}
