// The command surface of the main window on the demo machine: the actions,
// menus and toolbars against their tables, the enabling rules as a table of
// project states, switching between two open projects, the window placement
// and the language choice.

#include "support/demomachine.h"
#include "support/programfolder.h"

#include "app/qdlglanguagechooser.h"
#include "app/qdlgorvandoabout.h"
#include "core/qorvandoprompt.h"
#include "projectsetup/qdlgnewproject.h"
#include "drawingview/qprojectview.h"
#include "graphictools/qdockcolor.h"
#include "projectwindow/qdockoverview.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qfilesharing.h"
#include "qiconlabel.h"
#include "qorvandocom.h"
#include "qorvandomachine.h"
#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qorvextmodal.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"

#include <QAction>
#include <QActionGroup>
#include <QHash>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QLabel>
#include <QTableWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

#include <memory>

namespace {

// An action's place in a menu or toolbar as the tables write it: its text,
// "-" for a separator, "<widget>" for a widget.
QStringList entries(const QList<QAction *> &actions)
{
    // The order of the tests matters. A separator has an empty text too, so it is sorted out
    // first; help actions go by their status tip because their text may vary; a hidden action with
    // no text is an unused recent-file slot, and a visible one carries a widget. A separator,
    // "Stampa" and a hidden empty action thus give "-", "Stampa", "<recent>".
    QStringList out;
    for (QAction *a : actions) {
        if (a->isSeparator())
            out << QStringLiteral("-");
        else if (a->statusTip() == QLatin1String("Help") || a->statusTip() == QLatin1String("Help lavorazioni"))
            out << QStringLiteral("<help>"); // its text is the help object's label or "Help"
        else if (a->text().isEmpty() && !a->isVisible())
            out << QStringLiteral("<recent>");
        else if (a->text().isEmpty())
            out << QStringLiteral("<widget>");
        else
            out << a->text();
    }
    return out;
}

QStringList split(const char *list)
{
    // The tables are UTF-8 because labels such as "Proprietà progetto" hold accents. Parts are not
    // trimmed, so the menu title " ? " keeps its blanks and must be written with them. Empty parts
    // are dropped, which means a table cannot express an action with an empty text other than
    // through the placeholders of entries().
    return QString::fromUtf8(list).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

} // namespace

// One main window is built in initTestCase() and shared by the test slots, which Qt Test runs in
// the order they are declared. That order counts: the slots up to aboutBox() look at the window as
// it starts, before a project is open, and from enablingFollowsTheProject() on the demo project
// stays open in m_first. A slot that changes state of the window, the stored settings or the
// installed texts has to put it back for those after it.
class TstAppSurface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void actionTable_data();
    void actionTable();
    void shortcutsAreUnique();
    void helpTextsAndGroups();
    void menuBarAndMenus_data();
    void menuBarAndMenus();
    void toolBars_data();
    void toolBars();
    void gridColourTable();
    // Must stay ahead of the slots that open a project: it begins by checking that no child window
    // is active, and m_first is not closed again once it has been opened.
    void frameWithoutProject();
    void aboutBox();

    void enablingFollowsTheProject_data();
    void enablingFollowsTheProject();
    void enablingRules_data();
    void enablingRules();
    void switchingBetweenTwoProjects();
    void newProjectSetUpHidesTheDocks();
    void placementRestored_data();
    void placementRestored();
    void languageChoice_data();
    void languageChoice();
    void languageChooserExitStoresItalian();
    void languageChooserTakesNoKey();
    void storedLanguageAtStart_data();
    void storedLanguageAtStart();

private:
    QProjectChildWindow *active() const
    {
        // The cast gives null both when no child is active and when the active child is of another
        // class, so callers need a single test.
        return qobject_cast<QProjectChildWindow *>(m_window->mdiArea()->activeChild());
    }
    QAction *act(const QString &text) const { return m_window->actionByText(text); }
    // Returns the window that shows the file, or null when the load did not end with that file in
    // the active window.
    QProjectChildWindow *openDemo(const QString &path);
    void resetState(QProjectChildWindow *w);

    // Declared before m_window on purpose: members are destroyed in reverse order, so the scene
    // handed to the window's constructor outlives the window.
    QGraphicsScene m_scene;
    std::unique_ptr<QOrvandoMainWindow> m_window;
    QString m_demo;
    QString m_demoCopy;
    // Opened by the first slot that needs it and then reused. The slots that use it open it
    // themselves when it is still null, so that each can also be run alone from the command line.
    QProjectChildWindow *m_first = nullptr;
    // Set only while switchingBetweenTwoProjects() runs, which closes the window and clears the
    // pointer at its end.
    QProjectChildWindow *m_second = nullptr;
};

// Builds the shared window in a fixed order: isolation and stored settings first, then the hooks
// that answer dialogs, then the window itself. If a check fails here, Qt Test skips the test
// slots, so they may rely on m_window and m_demo being valid.
void TstAppSurface::initTestCase()
{
    testsupport::isolate();
    QOrvandoRegistry().setMachinePath(QString());
    QOrvandoRegistry().setLanguage(0); // no chooser at the window's start
    // Message boxes are answered with their default button and prompts with an invalid value, so
    // that no modal dialog can hold up an unattended run. Both hooks have to be in place before
    // the window is made, since its start may already ask something.
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &r) { return int(r.defaultButton); });
    QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &) { return QVariant(); });
    m_window.reset(new QOrvandoMainWindow(&m_scene));
    QVERIFY(m_window->init(QStringList()));
    m_window->postInit();
    m_window->show();
    // The machine path was stored empty above, so this check passes only if a usable machine
    // folder is nevertheless reported once the window is up. The demo project's path below is
    // built on it.
    const QString machine = QOrvandoRegistry().getMachinePath();
    QVERIFY(QOrvandoMainWindow::isMachineFolder(machine));
    m_demo = QOrvandoCom::makeConfigGaugeDiamPath(machine + QLatin1Char('/') + QOrvandoCom::projectsDefFolder(),
                                                  QStringLiteral("LIN7-8-4"), 28, 13)
             + QStringLiteral("/DEMO-Rombi.orv");
    QVERIFY2(QFileInfo(m_demo).isFile(), qPrintable(m_demo));
    // The four characters cut off are ".orv", so "DEMO-Rombi.orv" becomes "DEMO-Rombi-2.orv" in
    // the same folder. The copy serves as the second project, because two windows with different
    // files are needed.
    m_demoCopy = m_demo.left(m_demo.size() - 4) + QStringLiteral("-2.orv");
    // QFile::copy() does not overwrite, so a copy left by an earlier run would make the next check
    // fail. The result is ignored because there is usually nothing to remove.
    QFile::remove(m_demoCopy);
    QVERIFY(QFile::copy(m_demo, m_demoCopy));
}

void TstAppSurface::cleanupTestCase()
{
    // The window goes first, while the hooks are still set, so a question raised during its
    // destruction is still answered. The hooks are global and are cleared afterwards.
    m_window.reset();
    QOrvandoMessageBox::setTestHook(nullptr);
    QOrvandoPrompt::setTestHook(nullptr);
    QDlgLanguageChooser::setTestHook(nullptr);
    QOrvExtTestHook<QDlgOrvandoAbout>::set(nullptr);
}

QProjectChildWindow *TstAppSurface::openDemo(const QString &path)
{
    // loadProject() is judged by its effect rather than by a result: the active window must report
    // exactly this path. The comparison is of plain strings, so the path has to be spelled the way
    // currentFile() gives it back.
    m_window->loadProject(QOrvandoCom::projectFilesExt(), path);
    QProjectChildWindow *w = active();
    if (!w || w->currentFile() != path)
        return nullptr;
    return w;
}

// ---- actions

void TstAppSurface::actionTable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("statusTip");
    QTest::addColumn<QString>("group"); // first member of its group, empty for none
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("hasIcon");

    // The text is used three times: as the name of the data row, as the key for actionByText()
    // and, for a group's first member, as the name of that group. It therefore has to match the
    // action's text exactly, mnemonic "&" included.
    struct Row {
        const char *text, *shortcut, *tip, *group;
        bool checkable, checked, icon;
    };
    // The values are those right after the start. "Togli Selezione" is the one action expected
    // checked, although its group is named after "Proteggi Area", the first member. When an action
    // is added to a group, the name in the group column changes only if the new action comes
    // first.
    static const Row rows[] = {
        {"Nuovo Progetto", "Ctrl+N", "Creazione nuovo Progetto Orvando", "", false, false, true},
        {"Apri Progetto", "Ctrl+O", "Apri Progetto esistente", "", false, false, true},
        {"Apri Ultimo Progetto", "Ctrl+L", "Apri ultimo Progetto utilizzato", "", false, false, false},
        {"Salva", "Ctrl+S", "Salva il progetto su disco", "", false, false, true},
        {"Salva con nome", "", "Salva il progetto con un nuovo nome", "", false, false, false},
        {"Chiudi progetto", "", "Chiudi il progetto corrente", "", false, false, true},
        {"Crea nuova taglia", "", "Crea nuova taglia", "", false, false, true},
        {"Concatena progetti", "", "Concatena progetti", "", false, false, true},
        {"Connessione con M/c", "", "Connetti alla macchina", "", false, false, true},
        {"Importa disegno", "", "Importa disegno", "", false, false, false},
        {"Esporta disegno", "", "Esporta disegno", "", false, false, false},
        {"Anteprima di Stampa", "", "Anteprima di Stampa", "", false, false, false},
        {"Stampa", "Ctrl+P", "Stampa", "", false, false, true},
        {"Esci", "Ctrl+Q", "Esci dall'applicazione", "", false, false, true},
        {"Annulla", "Ctrl+Z", "Annulla ultima operazione", "", false, false, true},
        {"Ripristina", "Ctrl+B", "Ripristina ultima operazione", "", false, false, true},
        {"Sposta", "Ctrl+K", "Sposta", "", false, false, true},
        {"Taglia", "Ctrl+X", "Cancella la selezione corrente e aggiungila agli Appunti", "", false, false, true},
        {"Copia", "Ctrl+C", "Cancella la selezione corrente negli Appunti", "", false, false, true},
        {"Incolla", "Ctrl+V", "Incolla gli Appunti nella selezione corrente", "", false, false, true},
        {"Cancella", "Del", "Cancella la selezione corrente", "", false, false, true},
        {"Perdi area", "Esc", "Perdi area selezionata", "", false, false, true},
        {"Azzera", "End", "Azzera area selezionata", "", false, false, true},
        {"Proprietà progetto", "", "Proprietà progetto", "", false, false, true},
        {"Memo progetto", "", "Mostra Memo progetto", "", false, false, true},
        {"Report progetto", "", "Mostra Report progetto", "", false, false, true},
        {"Coordinate", "", "Coordinate disegno", "", false, false, true},
        {"Blink", "", "Blink", "", false, false, true},
        {"Griglia", "", "Colore griglia", "", false, false, true},
        {"Zoom +", "", "Zoom+", "", false, false, true},
        {"Zoom -", "", "Zoom-", "", false, false, true},
        {"Lingua", "", "Seleziona la tua lingua preferita", "", false, false, true},
        {"Tutti i ranghi", "", "Seleziona tutti i ranghi", "", false, false, true},
        {"Tutti gli aghi", "", "Seleziona tutti gli aghi", "", false, false, true},
        {"Nessun riempimento", "", "Nessun riempimento", "Nessun riempimento", true, false, true},
        {"Riempie con colore tasto sinistro", "", "Riempie con colore di foreground", "Nessun riempimento", true, false, true},
        {"Riempie con colore tasto destro", "", "Riempie con colore di background", "Nessun riempimento", true, false, true},
        {"Capovolgi Verticale", "", "Capovolgi verticale area o disegno", "Capovolgi Verticale", true, false, true},
        {"Capovolgi Orizzontale", "", "Capovolgi orizzontale area o disegno", "Capovolgi Verticale", true, false, true},
        {"Rende larghezza = altezza", "", "Rende uguali larghezza e altezza", "", true, false, true},
        {"Ruota", "", "Ruota area o disegno", "Ruota", true, false, true},
        {"Trasla Verticale Orizzontale", "", "Trasla Verticale Orizzontale area o disegno", "Trasla Verticale Orizzontale", true, false, true},
        {"Trasla Verticale", "", "Trasla Verticale area o disegno", "Trasla Verticale Orizzontale", true, false, true},
        {"Trasla Orizzontale", "", "Trasla Orizzontale area o disegno", "Trasla Verticale Orizzontale", true, false, true},
        {"Scala", "", "Scala disegno", "Scala", true, false, true},
        {"Propaga in direzione", "", "Propaga area selezionata", "Scala", true, false, true},
        {"Propaga in tutte le direzioni", "", "Propaga area selezionata in tutte le direzioni", "Scala", true, false, true},
        {"Acquisisce pattern utente", "", "Acquisisce pattern da rettangolo selezionato", "Scala", true, false, true},
        {"Gestione moduli", "", "Gestione moduli", "Scala", true, false, true},
        {"Trasparenza", "", "Trasparenza area o disegno", "", false, false, true},
        {"Proteggi Colori", "", "Proteggi Colori disegno", "", false, false, true},
        {"Proteggi Area", "", "Proteggi Area disegno", "Proteggi Area", true, false, true},
        {"Inverti Selezione", "", "Inverti Selezione disegno", "Proteggi Area", true, false, true},
        {"Togli Selezione", "", "Togli Selezione disegno", "Proteggi Area", true, true, true},
        {"Codifica per &Hdd", "Ctrl+H", "Codifica programma su Hard Disk", "", false, false, true},
        {"Codifica per &M/c", "Ctrl+M", "Codifica programma e trasmetti alla macchina", "", false, false, true},
        {"Codifica per &Usb", "Ctrl+U", "Codifica programma su dispositivo Usb", "", false, false, true},
        {"Chiudi", "Ctrl+F4", "Chiudi la finestra attiva", "", false, false, false},
        {"Chiudi &Tutto", "", "Chiudi tutte le finestre", "", false, false, false},
        {"&Affianca", "", "Affianca le finestre", "", false, false, false},
        {"&Sovrapponi", "", "Sovrapponi le finestre", "", false, false, false},
        {"Prossima", "", "Sposta il fuoco sulla prossima finestra", "", false, false, false},
        {"Precedente", "", "Sposta il fuoco sulla finestra precedente", "", false, false, false},
        {"Versione &Orvando", "", "Visualizza la versione del Orvando", "", false, false, false},
        {"Help Generale", "", "", "", false, false, false},
        {"Generazione Articolo", "", "Avvia la Generazione Articolo", "", false, false, true},
        {"Gestione pat", "", "gestione pat del progetto", "", true, false, true},
        {"Modalità Protetta", "", "entra/esce Modalità Protetta", "", true, false, true},
        {"Modalità Comandi Liberi bloccati", "", "Comandi Liberi locked/unlocked", "", false, false, true},
        {"Passa in Modalità &Automatica", "Ctrl+A", "Modalità comandi automatici", "", false, false, true},
        {"Passa in Modalità Comandi &Liberi", "Ctrl+Shift+L", "Modalità comandi liberi", "", false, false, true},
        {"Gestione PAT maglia", "", "Gestione pat Mgl del progetto", "", true, false, true},
        {"Associazione PAT maglia", "", "Associazione pat Mgl del progetto", "", true, false, true},
        {"Report comandi liberi", "", "Report comandi", "", true, false, true},
        {"Memo comandi liberi", "", "Memo comandi liberi", "", true, false, true},
        {"Importa passi", "", "Importa passi", "", true, false, true},
        {"Esporta passi", "", "Esporta passi", "", true, false, true},
        {"Undo Importa comandi liberi", "", "Undo Importa comandi liberi", "", true, false, true},
        {"Importa piano cilindro", "", "Importa piano cilindro", "", true, false, true},
        {"Assegna colori", "", "Assegna colori", "", true, false, true},
        {"Vista Globale", "", "", "", false, false, true},
        {"Vista Sfasata a 4 cadute", "", "", "", false, false, true},
        {"Vista Sfasata a 8 cadute", "", "", "", false, false, true},
    };
    // Texts, tips and groups are read as UTF-8 for their accents; the shortcuts are plain ASCII
    // such as "Ctrl+Shift+L" and are compared later in Qt's portable form.
    for (const Row &r : rows)
        QTest::newRow(r.text) << QString::fromUtf8(r.text) << QString::fromLatin1(r.shortcut)
                              << QString::fromUtf8(r.tip) << QString::fromUtf8(r.group) << r.checkable << r.checked
                              << r.icon;
}

// Looks the action up by its text and compares it with the row. QTEST reads the expected value
// from the named column itself, which is why only the text and the group are fetched by hand.
void TstAppSurface::actionTable()
{
    QFETCH(QString, text);
    QAction *a = act(text);
    QVERIFY2(a, qPrintable(text));
    QTEST(a->shortcut().toString(QKeySequence::PortableText), "shortcut");
    QTEST(a->statusTip(), "statusTip");
    QFETCH(QString, group);
    // The owner follows from the grouping: an action without a group is a child of the main
    // window, a grouped one is a child of its group. An action created with the wrong parent fails
    // here even if it looks right in the menus.
    if (group.isEmpty()) {
        QVERIFY(!a->actionGroup());
        QCOMPARE(a->parent(), m_window.get());
    } else {
        QVERIFY(a->actionGroup());
        QVERIFY(a->actionGroup()->isExclusive());
        QCOMPARE(a->parent(), a->actionGroup());
        // A group has no text of its own, so it is recognised by its first member. For "Trasla
        // Orizzontale" the first action of its group must be "Trasla Verticale Orizzontale".
        QCOMPARE(a->actionGroup()->actions().first()->text(), group);
    }
    QTEST(a->isCheckable(), "checkable");
    QTEST(a->isChecked(), "checked");
    QTEST(!a->icon().isNull(), "hasIcon");
    // Unless a tool tip is set, Qt derives it from the text without the mnemonic, so "Codifica per
    // &Hdd" may show "Codifica per Hdd". Both forms pass; any other tool tip fails.
    QVERIFY(a->toolTip() == a->text() || a->toolTip() == QString(a->text()).remove(QLatin1Char('&')));
}

// Gathers the actions by several routes, then records the first owner of each key sequence. A
// second action with the same sequence fails with both texts in the message. Only the primary
// shortcut of an action is looked at.
void TstAppSurface::shortcutsAreUnique()
{
    // Qt triggers neither of two enabled actions that share a sequence.
    QHash<QString, QString> owner;
    // findChildren() searches the whole object tree below the window. The groups found are added
    // as well, and then the graphic tools' groups are reached through one of their members, which
    // works even for a group that is not a child of the window.
    QList<QAction *> all = m_window->findChildren<QAction *>();
    for (QActionGroup *g : m_window->findChildren<QActionGroup *>())
        all += g->actions();
    for (QAction *a : m_window->actionByText(QStringLiteral("Ruota"))->actionGroup()->actions())
        all += a;
    for (QAction *a : {act(QStringLiteral("Nessun riempimento")), act(QStringLiteral("Capovolgi Verticale")),
                       act(QStringLiteral("Trasla Verticale")), act(QStringLiteral("Scala")),
                       act(QStringLiteral("Proteggi Area"))})
        all += a->actionGroup()->actions();
    QSet<QAction *> seen;
    for (QAction *a : all) {
        // The lists overlap, so the same action can turn up several times; without the set it
        // would be reported as a clash with itself. Actions with no shortcut are passed over, or
        // they would all share the empty key.
        if (seen.contains(a) || a->shortcut().isEmpty())
            continue;
        seen.insert(a);
        // The portable form does not depend on platform or interface language, so equal sequences
        // give equal keys.
        const QString key = a->shortcut().toString(QKeySequence::PortableText);
        QVERIFY2(!owner.contains(key), qPrintable(key + QStringLiteral(": ") + owner.value(key) + QStringLiteral(" / ") + a->text()));
        owner.insert(key, a->text());
    }
}

// Checks things that the action table cannot hold, because several actions share one text or one
// status tip: help actions, recent-file slots, the zoom combo and the option action. It runs on
// the window as started.
void TstAppSurface::helpTextsAndGroups()
{
    // The five help actions (the graphic tools' one on "Text Options"
    // included): a label or the plain "Help", the status tips fixed.
    QStringList tips;
    // cacheKey() is 0 for an icon that was never set, so only help actions with a picture are
    // counted. "Help Generale" stays out in any case, as its status tip is empty.
    for (QAction *a : m_window->findChildren<QAction *>())
        if (a->icon().cacheKey() && (a->statusTip() == QStringLiteral("Help") || a->statusTip() == QStringLiteral("Help lavorazioni")))
            tips << a->statusTip();
    QCOMPARE(tips.count(QStringLiteral("Help")), 4);
    QCOMPARE(tips.count(QStringLiteral("Help lavorazioni")), 1);

    // The ten recent-file actions exist hidden until a file fills them.
    int recent = 0;
    // The slots have no text to be found by while they are unused, so they are counted by their
    // common status tip, dots included.
    for (QAction *a : m_window->findChildren<QAction *>())
        if (a->statusTip() == QStringLiteral("Apri file recente ...."))
            ++recent;
    QCOMPARE(recent, 10);

    // The zoom combo: 32 levels, "0%" shown; filling it asked for no zoom.
    QComboBox *zoom = m_window->zoomCombo();
    // Index 31 is the last of the 32 levels and reads "100%". The index is counted from 0, whereas
    // the view's zoom level is counted from 1; switchingBetweenTwoProjects() relies on that
    // difference.
    QVERIFY(zoom);
    QCOMPARE(zoom->count(), 32);
    QCOMPARE(zoom->currentText(), QStringLiteral("0%"));
    QCOMPARE(zoom->itemText(31), QStringLiteral("100%"));
    QCOMPARE(zoom->size(), QSize(64, 20));

    // Without the environment switches the debugging actions do not exist.
    for (const char *text : {"Call Zelvor", "Brimel Debg Dev", "DebugInfo"})
        QVERIFY(!act(QString::fromLatin1(text)));

    // "Rende larghezza = altezza" is an option: checking it calls nothing.
    QAction *same = act(QStringLiteral("Rende larghezza = altezza"));
    // Enabled by hand so that the check does not depend on the menu rules, since no project is
    // open here. The action is triggered twice, which leaves it unchecked as it was found.
    same->setEnabled(true);
    same->trigger();
    QVERIFY(m_window->isSameSizeChecked());
    same->trigger();
    QVERIFY(!m_window->isSameSizeChecked());
}

// ---- menus and toolbars

void TstAppSurface::menuBarAndMenus_data()
{
    // An empty name stands for the menu bar itself; the other rows name a menu by its title in the
    // bar.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("expected");
    // The separator stands before the help menu. "&Finestra" is checked here as a title, but its
    // contents have no row of their own below.
    QTest::newRow("bar") << QString() << split("&File|&Modifica|&Visualizza|O&pzioni|&Strumenti|&Operazioni|&Finestra|-| ? ");
    // The ten "<recent>" entries are the hidden slots between two separators. They match as long
    // as no project has been opened, since a slot that gets a file gets a text too.
    QTest::newRow("file") << "&File"
                          << split("Nuovo Progetto|Apri Progetto|Apri Ultimo Progetto|Salva|Salva con nome|Chiudi progetto|-|"
                                   "Crea nuova taglia|-|Concatena progetti|Connessione con M/c|-|Importa disegno|"
                                   "Esporta disegno|-|Anteprima di Stampa|Stampa|-|<recent>|<recent>|<recent>|<recent>|"
                                   "<recent>|<recent>|<recent>|<recent>|<recent>|<recent>|-|Esci");
    QTest::newRow("edit") << "&Modifica"
                          << split("Annulla|Ripristina|-|Sposta|Taglia|Copia|Incolla|Cancella|Perdi area|Azzera");
    QTest::newRow("view") << "&Visualizza"
                          << split("Proprietà progetto|Memo progetto|Report progetto|-|Coordinate|Blink|Griglia|-|"
                                   "Zoom +|Zoom -|-|Vista Globale|Vista Sfasata a 4 cadute|Vista Sfasata a 8 cadute");
    QTest::newRow("options") << "O&pzioni" << split("Lingua");
    QTest::newRow("tools") << "&Strumenti"
                           << split("Tutti i ranghi|Tutti gli aghi|-|Nessun riempimento|Riempie con colore tasto sinistro|"
                                    "Riempie con colore tasto destro|Rende larghezza = altezza|-|Ruota|Capovolgi Verticale|"
                                    "Capovolgi Orizzontale|Trasla Verticale Orizzontale|Trasla Verticale|Trasla Orizzontale|"
                                    "Scala|Propaga in direzione|Propaga in tutte le direzioni|Acquisisce pattern utente|"
                                    "Gestione moduli|Trasparenza|Proteggi Colori|Proteggi Area|Inverti Selezione|Togli Selezione");
    QTest::newRow("operations") << "&Operazioni" << split("Codifica per &Hdd|Codifica per &M/c|Codifica per &Usb");
    QTest::newRow("help") << " ? " << split("Versione &Orvando|Help Generale");
}

// Compares the complete sequence, so a missing, extra or moved entry or separator fails. A title
// that is not found leaves the list empty, and since each row expects at least one entry, that
// fails as well.
void TstAppSurface::menuBarAndMenus()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, expected);
    QList<QAction *> actions;
    if (menu.isEmpty()) {
        actions = m_window->menuBar()->actions();
    } else {
        for (QAction *a : m_window->menuBar()->actions())
            if (a->text() == menu && a->menu())
                actions = a->menu()->actions();
    }
    QCOMPARE(entries(actions), expected);
}

void TstAppSurface::toolBars_data()
{
    // The name is the key for toolBarByName() and the title is what the user reads. The two can
    // differ: "BuildArt" is titled "Associazione pat" and has wider icons, 64 by 32.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<QStringList>("expected");
    const QSize s32(32, 32);
    QTest::newRow("File") << "File" << "File" << s32
                          << split("Nuovo Progetto|Apri Progetto|Crea nuova taglia|Salva|Stampa|Chiudi progetto|<help>|<help>");
    QTest::newRow("View") << "View" << "View" << s32
                          << split("Proprietà progetto|Memo progetto|Report progetto|-|Coordinate|Blink|<widget>|-|"
                                   "<widget>|<widget>|<widget>|-|<widget>|Vista Globale|Vista Sfasata a 4 cadute|"
                                   "Vista Sfasata a 8 cadute");
    QTest::newRow("Processing") << "Processing" << "Processing" << s32
                                << split("Codifica per &Hdd|Codifica per &M/c|Codifica per &Usb");
    QTest::newRow("BuildArt") << "BuildArt" << "Associazione pat" << QSize(64, 32)
                              << split("Generazione Articolo|-|Gestione pat|-|Modalità Protetta");
    QTest::newRow("Comandi Liberi") << "Comandi Liberi" << "Gestione Comandi Liberi" << s32
                                    << split("Modalità Comandi Liberi bloccati|Passa in Modalità &Automatica|"
                                             "Passa in Modalità Comandi &Liberi|-|Gestione PAT maglia|Associazione PAT maglia|-|"
                                             "Report comandi liberi|Memo comandi liberi|-|Importa passi|Esporta passi|"
                                             "Undo Importa comandi liberi|-|<help>");
    QTest::newRow("Vell Options") << "Vell Options" << "Gestione Vell Options" << s32
                                  << split("Importa piano cilindro|-|Assegna colori|-|<help>");
    // Expects nothing, because toolBars() first takes the widgets out of this bar's list. An
    // action with a text or a separator would remain and fail the row.
    QTest::newRow("Tools") << "Tools" << "Tools" << s32 << QStringList();
}

void TstAppSurface::toolBars()
{
    QFETCH(QString, name);
    QToolBar *bar = m_window->toolBarByName(name);
    QVERIFY2(bar, qPrintable(name));
    QTEST(bar->windowTitle(), "title");
    QTEST(bar->iconSize(), "iconSize");
    // The area is read from the live window, so bars moved by another slot must be moved back, as
    // placementRestored() does with "Processing".
    QCOMPARE(m_window->toolBarArea(bar), Qt::TopToolBarArea);
    QFETCH(QStringList, expected);
    QStringList got = entries(bar->actions());
    if (name == QLatin1String("Tools"))
        got.removeAll(QStringLiteral("<widget>")); // the undo and redo buttons come with the drawing commands
    QCOMPARE(got, expected);
}

// Ties three things together: the colour table, the actions of the button's menu and the key each
// action carries. The table has keys 0 to 16, from "Nero" to "Nessuno", and an action's position
// in the menu must equal the key in its data. Inserting a colour in the middle would shift the
// keys behind it.
void TstAppSurface::gridColourTable()
{
    const auto &table = m_window->gridColorTable();
    QCOMPARE(table.size(), 17);
    QCOMPARE(table.value(0).name, QStringLiteral("Nero"));
    QCOMPARE(table.value(16).colour, QColor(239, 235, 222));
    QToolButton *button = m_window->gridColorButton();
    QVERIFY(button);
    QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);
    const QList<QAction *> colours = button->actions();
    QCOMPARE(colours.size(), 17);
    QCOMPARE(colours.first()->text(), QStringLiteral("Nero"));
    QCOMPARE(colours.last()->text(), QStringLiteral("Nessuno"));
    for (int key = 0; key < 17; ++key) {
        QCOMPARE(colours.at(key)->data().toInt(), key);
        QVERIFY(colours.at(key)->isCheckable());
        QVERIFY(!colours.at(key)->isChecked());
        // value(0) gives an invalid size when the icon is empty, so a missing picture fails the
        // comparison instead of reading past the list's end.
        QCOMPARE(colours.at(key)->icon().availableSizes().value(0), QSize(24, 24));
    }
    // Both arguments start with values that the table entry does not have, so it shows whether the
    // call has really written the name.
    QColor colour(1, 2, 3);
    QString name = QStringLiteral("x");
    m_window->currentGridColor(colour, name);
    QCOMPARE(name, QStringLiteral("Nero")); // never stored: key 0
}

// Covers the frame with no project open: menus, status fields and docks. It needs to run before a
// project is opened, and the first line makes sure of that.
void TstAppSurface::frameWithoutProject()
{
    QVERIFY(!active());
    m_window->updateMenus(true);
    QMap<QString, bool> menus;
    for (QAction *a : m_window->menuBar()->actions())
        if (a->menu())
            menus.insert(a->text(), a->menu()->isEnabled());
    // Even "&File" is off, and "Nuovo Progetto" with it: the rule rows below give an open project
    // as a condition of that action. Options and help stay on, so the language and the version
    // remain within reach.
    for (const char *title : {"&File", "&Modifica", "&Visualizza", "&Strumenti", "&Operazioni", "&Finestra"})
        QVERIFY2(!menus.value(QString::fromLatin1(title)), title);
    QVERIFY(menus.value(QStringLiteral("O&pzioni")));
    QVERIFY(menus.value(QStringLiteral(" ? ")));
    QVERIFY(!act(QStringLiteral("Nuovo Progetto"))->isEnabled());
    QVERIFY(!act(QStringLiteral("Salva"))->isEnabled());
    QVERIFY(act(QStringLiteral("Lingua"))->isEnabled());
    // isVisibleTo() tells whether the bar would show inside the window, whatever the state of the
    // window itself on the screen.
    QVERIFY(!m_window->toolBarByName(QStringLiteral("Vell Options"))->isVisibleTo(m_window.get()));

    // Status fields: eight, left to right, with their texts and tool tips.
    static const char *const tips[8] = {"Livello di Zoom", "Tipo lavorazione punto", "Caduta punto",
                                        "Coordinate disegno del mouse", "Coordinate lavorazione del mouse",
                                        "Dimensioni relative", "Coordinate", "Dimensione totale Progetto"};
    // Field 6 is the one with mode 1 and holds two texts, read with text1() and text2(); the
    // others have mode 0 and a single text.
    for (int i = 0; i < 8; ++i) {
        QIconLabel *field = m_window->statusField(i);
        QVERIFY(field);
        QCOMPARE(field->toolTip(), QString::fromUtf8(tips[i]));
        QCOMPARE(field->mode(), i == 6 ? 1 : 0);
    }
    QCOMPARE(m_window->statusField(0)->text(), QStringLiteral(" 1 "));
    QCOMPARE(m_window->statusField(5)->text(), QStringLiteral("  X:0  Y:0  "));
    QCOMPARE(m_window->statusField(6)->text2(), QStringLiteral("  X:0  Y:0  "));
    // The ids of updateStatusBar() are not the field indexes. Id 8 writes the second text of field
    // 6 and id 9 writes field 7, while two texts given with id 7 must leave the first text of
    // field 6 alone.
    m_window->updateStatusBar(8, QStringLiteral("blue"));
    QCOMPARE(m_window->statusField(6)->text2(), QStringLiteral("blue"));
    m_window->updateStatusBar(7, QStringLiteral("a"), QStringLiteral("b")); // two texts only for id 6
    QCOMPARE(m_window->statusField(6)->text1(), QStringLiteral("  X:0  Y:0  "));
    m_window->updateStatusBar(9, QStringLiteral("  X:5  Y:6  "));
    QCOMPARE(m_window->statusField(7)->text(), QStringLiteral("  X:5  Y:6  "));
    m_window->resetCoordinateFields();
    QCOMPARE(m_window->statusField(6)->text2(), QStringLiteral("  X:0  Y:0  "));

    // Docks: made hidden, colour bars and navigator named for the saved layout.
    QStringList names;
    // The object names are fixed because QMainWindow finds docks by them when it restores a saved
    // state; a renamed dock would lose its stored place. The order is that of the drawing plane
    // index, 0 to 3.
    for (int p = 0; p < 4; ++p) {
        QVERIFY(m_window->dockColor(p));
        QVERIFY(!m_window->dockColor(p)->isVisible());
        QVERIFY(!(m_window->dockColor(p)->features() & QDockWidget::DockWidgetClosable));
        names << m_window->dockColor(p)->objectName();
    }
    QCOMPARE(names, split("DockColorBarTech|DockColorBarVScs|DockColorBarVMap|DockColorBarVShp"));
    QCOMPARE(m_window->dockOverView()->objectName(), QStringLiteral("DockOverView"));
    QCOMPARE(m_window->legendDocks().size(), 3);
    for (QDockWidget *dock : m_window->legendDocks()) {
        QVERIFY(!dock->isVisible());
        QCOMPARE(m_window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
    }

    // A hidden Vell dock leaves its place to the next Vell dock shown.
    QDockWidget *knit = m_window->dockColor(1);
    QDockWidget *shape = m_window->dockColor(3);
    // Floating docks keep a geometry of their own; docked ones would be placed by the main
    // window's layout, and the comparison would say nothing about the handing over of the place.
    knit->setFloating(true);
    shape->setFloating(true);
    knit->setGeometry(40, 50, 150, 210);
    knit->show();
    // Set again because showing a top-level window may move or resize it. The place is then read
    // back, so the second dock is compared with what the first really had rather than with the
    // numbers asked for.
    knit->setGeometry(40, 50, 150, 210);
    const QRect place = knit->geometry();
    knit->hide();
    shape->show();
    QCOMPARE(shape->geometry(), place);
    shape->hide();
    // Both docks are put back into the window, hidden, so that later slots find the layout they
    // started from.
    knit->setFloating(false);
    shape->setFloating(false);
}

// Covers the version texts and then the dialog itself, opened through its menu action. The hook
// works on the dialog while it is up.
void TstAppSurface::aboutBox()
{
    // An empty build part leaves the product version alone, without a trailing dot; "7" is
    // appended as ".7".
    QCOMPARE(QDlgOrvandoAbout::productVersionText(QString()), QOrvandoCom::productSoftwareMMR());
    QCOMPARE(QDlgOrvandoAbout::productVersionText(QStringLiteral("7")), QOrvandoCom::productSoftwareMMR() + QStringLiteral(".7"));
    // The packed number holds the major part in the top byte, the minor part in the next and the
    // build in the low 16 bits: 2, 1 and 4660 read "2.1.4660".
    QCOMPARE(QOrvandoCom::formatVersion((2u << 24) | (1u << 16) | 4660u), QStringLiteral("2.1.4660"));
    int shown = 0;
    // The module table starts hidden with the label "Più dettagli". One click shows it and turns
    // the label to "Meno dettagli", the next hides it again. Row 9 is the last of the ten modules.
    QOrvExtTestHook<QDlgOrvandoAbout>::set([&shown](QDlgOrvandoAbout &d) {
        ++shown;
        if (d.m_tblModules->rowCount() != 10 || d.m_tblProduct->rowCount() != 1)
            return -1;
        if (!d.m_tblModules->isHidden() || d.labDetails->text() != QStringLiteral("Più dettagli"))
            return -2;
        if (d.m_tblModules->item(9, 0)->text() != QStringLiteral("TOOLS"))
            return -3;
        d.on_m_pbViewModules_clicked();
        if (d.m_tblModules->isHidden() || d.labDetails->text() != QStringLiteral("Meno dettagli"))
            return -4;
        d.on_m_pbViewModules_clicked();
        return d.m_tblModules->isHidden() ? 0 : -5;
    });
    act(QStringLiteral("Versione &Orvando"))->trigger();
    // The hook holds a local variable by reference, so it has to be taken out before this function
    // returns.
    QOrvExtTestHook<QDlgOrvandoAbout>::set(nullptr);
    QCOMPARE(shown, 1);
}

// ---- enabling

namespace {
// Single bits, so that one integer column can describe a combined state such as confirmed,
// elaborated and shifted. enablingFollowsTheProject() turns each bit into the matching call on the
// document, the window or the view.
enum StateFlag {
    Confirmed = 0x1,
    Modified = 0x2,
    Protected = 0x4,
    Free = 0x8,
    Shift4 = 0x10,
    CommandMode = 0x20,
    Attention = 0x40,
    ElaDev = 0x80,
    AccConfirmed = 0x100,
    MemoOnly = 0x200,
    ReadOnly = 0x400, // another program holds the file
};
}

// Brings a project window to the plain state the rows start from: not confirmed, unmodified,
// unprotected, drawing plane 0, no shift. It does not refresh the menus, so the caller has to call
// updateMenus() or switch windows, and it does not touch the file lock.
void TstAppSurface::resetState(QProjectChildWindow *w)
{
    QProjectDoc *doc = w->projectDoc();
    doc->setProjectStatus(0);
    doc->setProtectedMode(false);
    doc->setFreeCmdMode(false);
    doc->freeCmdAttention = false;
    doc->refDataEla()->elaLines = 0;
    w->setModified(false, 0);
    // The shift is undone only when there is one: sfasaAmount() is asked first, and an amount of 0
    // then gives the unshifted view. The other state fields can be overwritten without looking.
    w->setPlane(0);
    if (w->projectImage()->sfasaAmount())
        w->projectImage()->sfasaVista(w->projectDoc()->getWidth() / 2, 0);
    w->projectView()->m_bCommandMode = false;
}

void TstAppSurface::enablingFollowsTheProject_data()
{
    QTest::addColumn<int>("plane");
    QTest::addColumn<int>("flags");
    // Both lists are samples, not complete: an action found in neither is not checked in that row.
    // The exact rules are tested one condition at a time in enablingRules().
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");

    // The reference row. "Salva" is off because nothing has changed, and codification is off
    // because nothing has been elaborated.
    QTest::newRow("cylinder, confirmed, clean")
        << 0 << int(Confirmed)
        << split("Nuovo Progetto|Apri Progetto|Stampa|Crea nuova taglia|Chiudi progetto|Generazione Articolo|"
                 "Modalità Protetta|Modalità Comandi Liberi bloccati|Vista Sfasata a 4 cadute|Vista Sfasata a 8 cadute|"
                 "Salva con nome|Importa disegno|Coordinate|Blink|Vista Globale")
        << split("Salva|Report progetto|Annulla|Ripristina|Codifica per &Hdd|Passa in Modalità &Automatica|"
                 "Importa piano cilindro|Assegna colori|Gestione PAT maglia|Esporta passi");
    QTest::newRow("not confirmed")
        << 0 << 0 << split("Nuovo Progetto|Chiudi progetto|Generazione Articolo")
        << split("Crea nuova taglia|Modalità Protetta|Modalità Comandi Liberi bloccati|"
                 "Passa in Modalità Comandi &Liberi");
    QTest::newRow("modified")
        << 0 << int(Confirmed | Modified) << split("Salva|Salva con nome|Chiudi progetto")
        << split("Crea nuova taglia|Modalità Protetta|Modalità Comandi Liberi bloccati|Vista Sfasata a 4 cadute|"
                 "Codifica per &Hdd");
    // Compare with the row above: a change of the memo alone makes "Salva" available just like any
    // other change, but it does not block "Modalità Protetta".
    QTest::newRow("memo changed only")
        << 0 << int(Confirmed | MemoOnly) << split("Salva|Modalità Protetta")
        << split("Crea nuova taglia|Modalità Comandi Liberi bloccati");
    QTest::newRow("elaborated: codification")
        << 0 << int(Confirmed | ElaDev | AccConfirmed)
        << split("Codifica per &Hdd|Codifica per &M/c|Codifica per &Usb|Report progetto") << QStringList();
    // The same state as the row before except that another holder has the file. Codification goes
    // off, while "Salva con nome" stays on because it writes to a different file.
    QTest::newRow("elaborated, opened read-only")
        << 0 << int(Confirmed | ElaDev | AccConfirmed | ReadOnly) << split("Salva con nome|Report progetto")
        << split("Codifica per &Hdd|Codifica per &M/c|Codifica per &Usb|Modalità Comandi Liberi bloccati");
    QTest::newRow("elaborated but modified")
        << 0 << int(Confirmed | ElaDev | Modified) << QStringList()
        << split("Codifica per &Hdd|Codifica per &M/c|Codifica per &Usb");
    QTest::newRow("protected")
        << 0 << int(Confirmed | Protected) << split("Modalità Protetta") << split("Importa disegno");
    QTest::newRow("free-command attention")
        << 0 << int(Confirmed | Attention) << QStringList() << split("Modalità Protetta|Crea nuova taglia");
    // A modified project cannot change its shift, so the shift action is off although the project
    // is shifted. Closing is off too, since it needs the unshifted view.
    QTest::newRow("shifted by 4, modified")
        << 0 << int(Confirmed | Shift4 | Modified) << split("Salva|Salva con nome")
        << split("Vista Sfasata a 4 cadute|Chiudi progetto");
    // The action of the shift in force stays enabled so that the shift can be taken back, and the
    // one for 8 is off meanwhile. Codification is off because of the shift, although the project
    // is elaborated.
    QTest::newRow("shifted by 4, clean")
        << 0 << int(Confirmed | ElaDev | Shift4)
        << split("Vista Sfasata a 4 cadute|Salva con nome")
        << split("Vista Sfasata a 8 cadute|Nuovo Progetto|Stampa|Chiudi progetto|Concatena progetti|"
                 "Codifica per &Hdd|Codifica per &Usb|Generazione Articolo|Memo progetto");
    QTest::newRow("VellKnit plane")
        << 1 << int(Confirmed)
        << split("Importa piano cilindro|Assegna colori|Vista Sfasata a 4 cadute")
        << split("Generazione Articolo|Crea nuova taglia|Importa disegno");
    QTest::newRow("VellKnit plane, protected")
        << 1 << int(Confirmed | Protected) << QStringList() << split("Importa piano cilindro|Assegna colori");
    // Plane 5 lies outside 1 to 3, so the cylinder import is off and the "Vell Options" bar is
    // hidden. It also lies outside the planes that can be shifted.
    QTest::newRow("stitch plane")
        << 5 << int(Confirmed) << split("Chiudi progetto")
        << split("Importa piano cilindro|Vista Sfasata a 4 cadute|Vista Sfasata a 8 cadute|Importa disegno");
    QTest::newRow("command plane")
        << 0 << int(Confirmed | CommandMode) << split("Stampa|Chiudi progetto")
        << split("Salva con nome|Esporta disegno|Anteprima di Stampa|Vista Sfasata a 4 cadute|Crea nuova taglia");
    // "Esporta passi" stays off because free mode alone is not enough for it: its rule row below
    // also asks for dockShown.
    QTest::newRow("free-command mode")
        << 0 << int(Confirmed | Free) << split("Passa in Modalità &Automatica|Gestione PAT maglia|Memo comandi liberi")
        << split("Passa in Modalità Comandi &Liberi|Generazione Articolo|Esporta passi");
    // The command plane by itself turns "Salva con nome" off, as the row "command plane" shows; in
    // free-command mode the action is on again.
    QTest::newRow("free-command mode on the command plane")
        << 0 << int(Confirmed | Free | CommandMode) << split("Salva con nome|Passa in Modalità &Automatica")
        << split("Passa in Modalità Comandi &Liberi");
}

// Puts the real project into the state of the row, lets the window work out its menus from it and
// then reads the actions. This tests the way from the document to the conditions, whereas
// enablingRules() feeds the conditions in directly.
void TstAppSurface::enablingFollowsTheProject()
{
    if (!m_first) {
        m_first = openDemo(m_demo);
        QVERIFY(m_first);
    }
    QProjectChildWindow *w = m_first;
    m_window->mdiArea()->setActiveSubWindow(w);
    QCOMPARE(active(), w);
    // Needed at the start as well as at the end: a failed check returns at once, and the reset at
    // the end of the previous row may not have been reached.
    resetState(w);
    QFETCH(int, plane);
    QFETCH(int, flags);
    QProjectDoc *doc = w->projectDoc();
    quint32 status = 0;
    // The flags are translated one by one: Confirmed sets StatusCommand and AccConfirmed sets
    // StatusGuiAssoc. Both bits may be set together, as in the codification rows.
    if (flags & Confirmed)
        status |= QProjectDoc::StatusCommand;
    if (flags & AccConfirmed)
        status |= QProjectDoc::StatusGuiAssoc;
    doc->setProjectStatus(status);
    doc->setProtectedMode(flags & Protected);
    doc->setFreeCmdMode(flags & Free);
    doc->freeCmdAttention = flags & Attention;
    // The elaboration is simulated by its number of lines, 8 or 0, without elaborating the
    // project. This is enough for the menus, but the document holds no real result.
    doc->refDataEla()->elaLines = (flags & ElaDev) ? 8 : 0;
    // The second argument tells what was changed. 0x2 counts as a change of the project, 0x1000 as
    // a change of the memo alone, which the rules treat more mildly.
    if (flags & Modified)
        w->setModified(true, 0x2);
    if (flags & MemoOnly)
        w->setModified(true, 0x1000);
    w->setPlane(plane);
    if (flags & Shift4)
        w->projectImage()->sfasaVista(doc->getWidth() / 2, 4);
    w->projectView()->m_bCommandMode = flags & CommandMode;
    QFileSharing other;
    if (flags & ReadOnly) {
        // The lock goes to another holder; the window takes the file again
        // and gets it read-only.
        w->fileLock()->close();
        QVERIFY(other.open(w->currentFile()) && other.isLocked());
        QVERIFY(w->openSharedFile(w->currentFile()));
        QVERIFY(w->isSharedReadOnly());
    }
    // Runs on each way out, failed checks included. The other holder must let go first, or the
    // window would get its file read-only again. The guard is declared after the other holder and
    // so runs while that object still exists.
    auto lockBack = qScopeGuard([&]() {
        if (!(flags & ReadOnly))
            return;
        other.close();
        w->openSharedFile(w->currentFile());
    });
    if (flags & Free) {
        // Free-command mode unlocks its actions only while the report is closed.
        QVERIFY(!w->isFreeCmdReportVisible());
    }

    // The state above was set directly on the objects, so the actions have to be brought up to
    // date before they are read.
    m_window->updateMenus(true);

    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    for (const QString &text : enabled) {
        QVERIFY2(act(text), qPrintable(text));
        QVERIFY2(act(text)->isEnabled(), qPrintable(text + QStringLiteral(" should be enabled")));
    }
    for (const QString &text : disabled)
        QVERIFY2(!act(text)->isEnabled(), qPrintable(text + QStringLiteral(" should be disabled")));
    // The menus follow the project.
    for (QAction *a : m_window->menuBar()->actions())
        if (a->menu())
            QVERIFY(a->menu()->isEnabled());
    // The bar belongs to planes 1, 2 and 3: it shows for plane 1 and is hidden for planes 0 and 5.
    QCOMPARE(m_window->toolBarByName(QStringLiteral("Vell Options"))->isVisibleTo(m_window.get()),
             plane >= 1 && plane <= 3);
    QCOMPARE(m_window->statusFieldText(5), QStringLiteral("  X:0  Y:0  "));
    resetState(w);
    m_window->updateMenus(true);
}

// ---- the enabling rules row by row

namespace {

// A state of the enabling conditions written as tokens: a condition's name
// sets it, "plane=N" and "shift=N" set those values. Everything else is
// false (and the plane is -1, the shift 0).
using MenuState = QOrvandoMainWindow::MenuState;

// Turns a token into a pointer to the matching member, or null for an unknown name. Some tokens
// are shorter than their member: "memoOnly" is memoOnlyModified and "protected" is protectedMode.
// A new condition has to be added here before a row can use it.
bool MenuState::*conditionNamed(const QString &name)
{
    static const QHash<QString, bool MenuState::*> names = {
        {QStringLiteral("project"), &MenuState::project},
        {QStringLiteral("idle"), &MenuState::idle},
        {QStringLiteral("unshifted"), &MenuState::unshifted},
        {QStringLiteral("modified"), &MenuState::modified},
        {QStringLiteral("memoOnly"), &MenuState::memoOnlyModified},
        {QStringLiteral("commandMode"), &MenuState::commandMode},
        {QStringLiteral("articleBuild"), &MenuState::articleBuild},
        {QStringLiteral("free"), &MenuState::free},
        {QStringLiteral("protected"), &MenuState::protectedMode},
        {QStringLiteral("scsControl"), &MenuState::scsControl},
        {QStringLiteral("confirmed"), &MenuState::confirmed},
        {QStringLiteral("accConfirmed"), &MenuState::accConfirmed},
        {QStringLiteral("elaDev"), &MenuState::elaDev},
        {QStringLiteral("attention"), &MenuState::attention},
        {QStringLiteral("loaded"), &MenuState::loaded},
        {QStringLiteral("readOnly"), &MenuState::readOnly},
        {QStringLiteral("freeScsControl"), &MenuState::freeScsControl},
        {QStringLiteral("workScsSize"), &MenuState::workScsSize},
        {QStringLiteral("locked"), &MenuState::locked},
        {QStringLiteral("reportShown"), &MenuState::reportShown},
        {QStringLiteral("importUndoable"), &MenuState::importUndoable},
        {QStringLiteral("dockShown"), &MenuState::dockShown},
        {QStringLiteral("dockApply"), &MenuState::dockApply},
        {QStringLiteral("dockOk"), &MenuState::dockOk},
        {QStringLiteral("canUndoAny"), &MenuState::canUndoAny},
        {QStringLiteral("canUndo"), &MenuState::canUndo},
        {QStringLiteral("canRedo"), &MenuState::canRedo},
    };
    return names.value(name, nullptr);
}

// Applies one token; a condition's name flips it. False for a name no
// condition has.
bool applyToken(MenuState &s, const QString &token)
{
    // Both prefixes are six characters long, so mid(6) starts at the number: "plane=5" gives 5.
    // These two tokens assign, so repeating one does no harm, unlike the names below.
    if (token.startsWith(QLatin1String("plane="))) {
        s.plane = token.mid(6).toInt();
        return true;
    }
    if (token.startsWith(QLatin1String("shift="))) {
        s.shift = token.mid(6).toInt();
        return true;
    }
    bool MenuState::*condition = conditionNamed(token);
    if (!condition)
        return false;
    // Flipping lets one function serve both columns. In "on" a name turns a false condition true.
    // In "offBy" the same name takes away a condition that was needed, or adds one that was
    // missing from the state, such as "modified".
    s.*condition = !(s.*condition);
    return true;
}

} // namespace

void TstAppSurface::enablingRules_data()
{
    // Each row: an action, a state in which its rule enables it, and the
    // changes of that state (one at a time) that each disable it: the rules
    // written out here apart from the program's own table, so that a wrong
    // row there shows.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("offBy");

    struct Row {
        // The tokens of "on" are parted by blanks and applied together; those of "offBy" are
        // parted by "|" and applied one by one.
        const char *name, *action, *on, *offBy;
    };
    // An action with two separate grounds for being enabled has a row for each, since flipping one
    // condition shows nothing while the other ground still holds. "Salva" has one row with
    // modified and one with canUndoAny. Rows such as "code usb" list only the conditions worth
    // repeating, as "code hdd" goes through the full rule.
    static const Row rows[] = {
        {"new", "Nuovo Progetto", "project idle unshifted", "project|idle|unshifted"},
        {"open", "Apri Progetto", "project idle unshifted", "project|idle|unshifted"},
        {"save, modified", "Salva", "project modified", "project|modified"},
        {"save, undo history", "Salva", "project canUndoAny", "project|canUndoAny"},
        {"save as", "Salva con nome", "project idle", "project|commandMode"},
        {"save as, free mode", "Salva con nome", "free idle commandMode", "free"},
        {"export", "Esporta disegno", "project idle", "project|commandMode"},
        {"print preview", "Anteprima di Stampa", "project idle", "project|commandMode"},
        {"import drawing", "Importa disegno", "project plane=0", "project|plane=1|articleBuild|scsControl|protected"},
        {"print", "Stampa", "project idle unshifted", "project|idle|unshifted"},
        {"new size", "Crea nuova taglia", "project confirmed plane=0 unshifted idle",
         "project|attention|modified|confirmed|plane=1|unshifted|idle|articleBuild|commandMode"},
        {"concatenate", "Concatena progetti", "project unshifted", "project|unshifted"},
        {"connect", "Connessione con M/c", "project unshifted", "project|unshifted"},
        {"close project", "Chiudi progetto", "project unshifted", "project|unshifted"},
        {"properties", "Proprietà progetto", "project unshifted", "project|unshifted"},
        {"memo", "Memo progetto", "project unshifted", "project|unshifted"},
        {"report", "Report progetto", "project accConfirmed unshifted", "project|accConfirmed|unshifted"},
        {"undo", "Annulla", "project canUndo", "project|canUndo"},
        {"redo", "Ripristina", "project canRedo", "project|canRedo"},
        {"overview", "Vista Globale", "project", "project"},
        {"shift 4", "Vista Sfasata a 4 cadute", "project plane=0", "project|plane=5|articleBuild|commandMode|modified|shift=8"},
        {"shift 4, shifted", "Vista Sfasata a 4 cadute", "project plane=3 shift=4", "shift=8"},
        {"shift 8", "Vista Sfasata a 8 cadute", "project plane=0", "project|plane=4|articleBuild|commandMode|modified|shift=4"},
        {"shift 8, shifted", "Vista Sfasata a 8 cadute", "project plane=1 shift=8", "shift=4"},
        {"coordinates", "Coordinate", "project idle", "project|idle"},
        {"blink", "Blink", "project idle", "project|idle"},
        {"grid", "Griglia", "project", "project"},
        {"zoom in", "Zoom +", "project", "project"},
        {"zoom out", "Zoom -", "project", "project"},
        {"code hdd", "Codifica per &Hdd", "project confirmed elaDev idle unshifted",
         "project|modified|confirmed|articleBuild|elaDev|readOnly|idle|unshifted|free"},
        {"code hdd, free mode", "Codifica per &Hdd", "free project dockShown unshifted",
         "free|project|modified|dockShown|dockApply|dockOk|unshifted"},
        {"code usb", "Codifica per &Usb", "project confirmed elaDev idle unshifted", "readOnly|free"},
        {"code usb, free mode", "Codifica per &Usb", "free project dockShown unshifted", "dockOk"},
        {"code machine", "Codifica per &M/c", "project confirmed elaDev idle unshifted", "readOnly|free"},
        {"code machine, free mode", "Codifica per &M/c", "free project dockShown unshifted", "dockApply"},
        {"close window", "Chiudi", "project", "project"},
        {"close all", "Chiudi &Tutto", "project", "project"},
        {"tile", "&Affianca", "project", "project"},
        {"cascade", "&Sovrapponi", "project", "project"},
        {"next", "Prossima", "project", "project"},
        {"previous", "Precedente", "project", "project"},
        {"article build", "Generazione Articolo", "project idle loaded plane=0 unshifted",
         "project|idle|loaded|plane=1|free|unshifted"},
        {"patterns", "Gestione pat", "project idle", "project|idle|articleBuild"},
        {"protected mode", "Modalità Protetta", "project idle confirmed",
         "attention|project|idle|scsControl|freeScsControl|articleBuild|confirmed|modified"},
        {"protected mode, protected", "Modalità Protetta", "project idle protected modified", "protected|attention"},
        {"protected mode, memo changed", "Modalità Protetta", "project idle confirmed modified memoOnly", "memoOnly"},
        {"free lock", "Modalità Comandi Liberi bloccati", "project idle confirmed",
         "project|articleBuild|readOnly|idle|modified|confirmed"},
        {"free mode on", "Passa in Modalità Comandi &Liberi", "project idle confirmed",
         "free|locked|project|articleBuild|readOnly|idle|modified|confirmed"},
        {"free mode off", "Passa in Modalità &Automatica", "free", "free|reportShown"},
        {"stitch patterns", "Gestione PAT maglia", "free", "free|reportShown"},
        {"free memo", "Memo comandi liberi", "free", "free|reportShown"},
        {"stitch association", "Associazione PAT maglia", "free dockShown",
         "free|dockShown|dockApply|reportShown|workScsSize|protected"},
        {"free report", "Report comandi liberi", "free dockShown", "free|dockShown|dockApply|reportShown"},
        {"export steps", "Esporta passi", "free dockShown", "free|dockShown|dockApply|dockOk|reportShown"},
        {"import steps", "Importa passi", "free dockShown",
         "free|dockShown|dockApply|dockOk|reportShown|workScsSize|protected"},
        {"undo import", "Undo Importa comandi liberi", "free dockShown importUndoable",
         "free|dockShown|dockApply|dockOk|reportShown|importUndoable"},
        {"import cylinder", "Importa piano cilindro", "plane=1 unshifted", "plane=0|plane=4|scsControl|protected|unshifted"},
        {"assign colours", "Assegna colori", "plane=3 unshifted", "plane=0|plane=4|scsControl|protected|unshifted"},
        {"article toolbar", "toolbar:BuildArt", "unshifted", "unshifted"},
        {"free toolbar", "toolbar:Comandi Liberi", "unshifted", "unshifted"},
    };
    for (const Row &r : rows)
        QTest::newRow(r.name) << QString::fromUtf8(r.action) << QString::fromUtf8(r.on) << QString::fromUtf8(r.offBy);
}

// Applies each state straight to the rules, so no project needs to be open or changed. First the
// "on" state must enable the action, then each single change must disable it.
void TstAppSurface::enablingRules()
{
    QFETCH(QString, action);
    QFETCH(QString, on);
    QFETCH(QString, offBy);
    // The prefix "toolbar:" is eight characters long, and what follows is the bar's name. Rows
    // with it check the whole bar instead of an action.
    auto enabled = [&]() -> bool {
        if (action.startsWith(QLatin1String("toolbar:")))
            return m_window->toolBarByName(action.mid(8))->isEnabled();
        return act(action)->isEnabled();
    };
    QVERIFY2(action.startsWith(QLatin1String("toolbar:")) ? bool(m_window->toolBarByName(action.mid(8))) : bool(act(action)),
             qPrintable(action));
    // The rules were applied to invented states, so the menus are worked out again from the real
    // one when the row ends, also after a failed check.
    auto guard = qScopeGuard([this]() { m_window->updateMenus(true); });

    MenuState base;
    // Set explicitly because the tokens flip: if this began as true, the token "unshifted" would
    // clear it and the row would test the opposite of what it says.
    base.unshifted = false;
    base.buildArtHidden = false;
    for (const QString &token : on.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        QVERIFY2(applyToken(base, token), qPrintable(token));
    m_window->applyMenuRules(base);
    QVERIFY2(enabled(), qPrintable(action + QStringLiteral(" should be enabled with: ") + on));
    for (const QString &change : offBy.split(QLatin1Char('|'))) {
        // Each change starts from a fresh copy, so changes do not add up. For "Nuovo Progetto" the
        // change "idle" leaves project and unshifted true and idle false, and the action must go
        // off for that reason alone.
        MenuState s = base;
        QVERIFY2(applyToken(s, change), qPrintable(change));
        m_window->applyMenuRules(s);
        QVERIFY2(!enabled(), qPrintable(action + QStringLiteral(" should be disabled by: ") + change));
    }
}

// Gives two open projects opposite states and goes back and forth between them. updateMenus() is
// not called here on purpose: activating a window must by itself bring title, actions, zoom combo,
// docks and lock picture in line.
void TstAppSurface::switchingBetweenTwoProjects()
{
    if (!m_first)
        m_first = openDemo(m_demo);
    QVERIFY(m_first);
    m_second = openDemo(m_demoCopy);
    QVERIFY(m_second);
    QVERIFY(m_first != m_second);
    resetState(m_first);
    resetState(m_second);
    m_first->projectDoc()->setProjectStatus(QProjectDoc::StatusCommand);
    m_second->projectDoc()->setProjectStatus(QProjectDoc::StatusCommand);
    // The first project gets a memo change and protection while the second stays clean. "Salva" is
    // therefore on only for the first, and "Crea nuova taglia" only for the second, because a
    // modified project cannot get a new size.
    m_first->setModified(true, 0x1000);
    m_first->projectDoc()->setProtectedMode(true);

    struct Expect {
        QProjectChildWindow *w;
        bool save;
        bool newSize;
    };
    // Each window is visited twice, so both the first change and a return to a window already seen
    // are covered. A value kept over from the other project would show on the second visit at the
    // latest.
    for (const Expect &e : {Expect{m_first, true, false}, Expect{m_second, false, true}, Expect{m_first, true, false},
                            Expect{m_second, false, true}}) {
        m_window->statusField(3)->setText(QStringLiteral("stale"));
        m_window->mdiArea()->setActiveSubWindow(e.w);
        QCOMPARE(active(), e.w);
        QCOMPARE(m_window->windowTitle(), e.w->currentFile());
        QCOMPARE(act(QStringLiteral("Salva"))->isEnabled(), e.save);
        QCOMPARE(act(QStringLiteral("Crea nuova taglia"))->isEnabled(), e.newSize);
        // Zoom levels start at 1 and combo indexes at 0, so level 1 is index 0.
        QCOMPARE(m_window->zoomCombo()->currentIndex(), e.w->projectView()->zoom() - 1);
        // Docks follow the drawing plane of the window shown.
        QVERIFY(m_window->legendDocks().at(0)->isHidden());
        QCOMPARE(m_window->dockColor(0)->isVisibleTo(m_window.get()), m_window->dockColor(0)->m_bShowDock);
        // The lock shows the protection of the project shown, every time.
        const QString lock = e.w == m_first ? QStringLiteral("lockClosed.png") : QStringLiteral("lockOpen.png");
        // Icons cannot be compared directly, so both are drawn at 24 by 24 and their pixels
        // compared.
        QCOMPARE(act(QStringLiteral("Modalità Protetta"))->icon().pixmap(24, 24).toImage(),
                 QIcon(QStringLiteral(":/Orvando/Resources/") + lock).pixmap(24, 24).toImage());
    }
    // Switching asks the views for no zoom.
    QCOMPARE(m_window->zoomComboLevel(), m_second->projectView()->zoom());

    resetState(m_first);
    resetState(m_second);
    // Both projects were reset just before, so the window is closed unmodified. Deletions put off
    // with deleteLater() would otherwise wait for the event loop; they are carried out here, and
    // the pointer is cleared because it no longer refers to a usable window.
    m_second->closeChild();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_second = nullptr;
}

// While a new project is set up the open project's docks are out of sight,
// the navigator with its picture of the hidden project too; they come back
// when the set-up is given up.
void TstAppSurface::newProjectSetUpHidesTheDocks()
{
    if (!m_first)
        m_first = openDemo(m_demo);
    QVERIFY(m_first);
    resetState(m_first);
    m_window->mdiArea()->setActiveSubWindow(m_first);
    QCOMPARE(active(), m_first);
    m_window->showPanelsForView(0, true);
    QDockWidget *navigator = m_window->dockOverView();
    // The action is triggered only when the navigator is hidden, as the test needs it visible
    // whatever the earlier slots have left.
    if (!navigator->isVisible())
        act(QStringLiteral("Vista Globale"))->trigger();
    QVERIFY(navigator->isVisible());
    QVERIFY(m_window->dockColor(0)->isVisible());
    // The place is taken in window coordinates before the navigator is hidden, so that the same
    // area can be looked at during and after the set-up.
    const QRect place(navigator->mapTo(m_window.get(), QPoint(0, 0)), navigator->size());
    // The navigator's place shows one plain colour once nothing lies there.
    auto plain = [&]() {
        // Draws that part of the window into an image and compares each pixel with the top-left
        // one. A single differing pixel means that something is still painted there.
        const QImage shot = m_window->grab(place).toImage();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixel(x, y) != shot.pixel(0, 0))
                    return false;
        return true;
    };
    // Makes the later check meaningful: if the place were plain already with the navigator
    // showing, finding it plain during the set-up would prove nothing.
    QVERIFY(!plain());

    bool hidden = false;
    QStringList shown;
    // Runs while the set-up dialog is open. The findings are only recorded here and checked after
    // the dialog, since the Qt Test macros return without a value and cannot be used in a function
    // that returns one. Rejecting the dialog gives up the set-up, so no project is created.
    QDlgNewProject::setTestHook([&](QDlgNewProject &) {
        hidden = plain();
        for (QDockWidget *dock : m_window->findChildren<QDockWidget *>())
            if (dock->isVisible())
                shown << dock->windowTitle();
        return int(QDialog::Rejected);
    });
    m_window->newProjectFile();
    QDlgNewProject::setTestHook(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(hidden);
    QCOMPARE(shown, QStringList());
    QCOMPARE(active(), m_first);
    QVERIFY(navigator->isVisible());
    QVERIFY(!plain());
}

// ---- placement

void TstAppSurface::placementRestored_data()
{
    QTest::addColumn<QPoint>("storedPos");
    QTest::addColumn<QSize>("storedSize");
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // The positions and sizes are derived from the real screen where that matters. The three rows
    // cover a place to be kept as it is, a window three times the screen's size, and one of
    // fitting size stored outside the screen.
    QTest::newRow("fits") << avail.topLeft() + QPoint(10, 20) << QSize(400, 300);
    QTest::newRow("larger screen") << QPoint(2500, 1800) << avail.size() * 3;
    QTest::newRow("off screen") << QPoint(-4000, 9000) << QSize(300, 200);
}

// Stores a placement, restores it and checks the result against the screen; then checks the way
// round, saving and restoring the window's own place and a moved toolbar. The exact numbers are
// compared only where the screen leaves room for them.
void TstAppSurface::placementRestored()
{
    QFETCH(QPoint, storedPos);
    QFETCH(QSize, storedSize);
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // The test screen is small: without its toolbars the window fits on it.
    const QList<QToolBar *> bars = m_window->findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
    for (QToolBar *bar : bars)
        bar->hide();
    // The bars are hidden only to lower the window's minimum size. The guard shows them again,
    // also after a failed check.
    auto showBars = qScopeGuard([&bars]() {
        for (QToolBar *bar : bars)
            bar->show();
    });
    // The window state is stored empty, so this first part is about position and size; the toolbar
    // layout is tested at the end.
    QOrvandoRegistry().saveMainWndPlacement(storedPos, storedSize, QByteArray(), false);
    m_window->restorePlacement();
    const QRect placed(m_window->pos(), m_window->size());
    const QString where = QStringLiteral("%1,%2 %3x%4").arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height());
    // Never larger than the screen (unless the window cannot be smaller),
    // and its top-left corner on the screen.
    QVERIFY2(avail.contains(placed.topLeft()), qPrintable(where));
    const QSize least = m_window->minimumSizeHint();
    // The limit is the larger of the screen and the window's own minimum: on a screen 800 wide
    // with a minimum of 900, a width of 900 still passes.
    QVERIFY2(placed.width() <= qMax(avail.width(), least.width()), qPrintable(where));
    QVERIFY2(placed.height() <= qMax(avail.height(), least.height()), qPrintable(where));
    if (placed.width() <= avail.width() && placed.height() <= avail.height())
        QVERIFY2(avail.contains(placed), qPrintable(where));
    // expandedTo() takes the larger width and height, so equality means that the stored size is
    // not below the minimum in either direction. With a minimum of 350 by 320, a stored 400 by 300
    // would become 400 by 320 and the exact comparison is left out.
    if (avail.contains(QRect(storedPos, storedSize)) && storedSize.expandedTo(least) == storedSize)
        QCOMPARE(placed, QRect(storedPos, storedSize));

    // Saved: the store holds the window's place; restored again, the same
    // place (when the window fits on the test screen at all).
    m_window->savePlacement();
    QPoint pos;
    QSize size;
    QByteArray state;
    // False is the expected answer here and does not mean that nothing was read: position, size
    // and state are checked right after.
    QVERIFY(!QOrvandoRegistry().loadMainWndPlacement(pos, size, state));
    QCOMPARE(QRect(pos, size), QRect(m_window->pos(), m_window->size()));
    QVERIFY(!state.isEmpty());
    // Moved away first, so that the restoring has something to do; without this the comparison
    // would hold even if nothing were restored.
    m_window->move(avail.topLeft() + QPoint(3, 3));
    m_window->restorePlacement();
    if (avail.contains(placed) && m_window->minimumSizeHint().width() <= placed.width())
        QCOMPARE(QRect(m_window->pos(), m_window->size()), placed);
    QVERIFY(avail.contains(m_window->pos()));

    // The toolbars come back where they were.
    QToolBar *bar = m_window->toolBarByName(QStringLiteral("Processing"));
    // The bar is saved at the bottom and moved to the top, so only the saved state can bring it
    // back down. It returns to the top at the end, where the next row and the toolbar table expect
    // it.
    m_window->addToolBar(Qt::BottomToolBarArea, bar);
    m_window->savePlacement();
    m_window->addToolBar(Qt::TopToolBarArea, bar);
    m_window->restorePlacement();
    QCOMPARE(m_window->toolBarArea(bar), Qt::BottomToolBarArea);
    m_window->addToolBar(Qt::TopToolBarArea, bar);
}

// ---- language

void TstAppSurface::languageChoice_data()
{
    // "code" is what is chosen and "stored" what must be in the settings afterwards. They differ
    // for code 1, which falls back to Italian and is stored as 0.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("newProject"); // "Nuovo Progetto" in that language
    QTest::addColumn<bool>("toolkit");       // the toolkit translator holds texts
    QTest::addColumn<QString>("codifyUsb");  // a codification action's text and status tip
    QTest::addColumn<QString>("codifyUsbTip");
    QTest::newRow("Spanish") << 2 << 2 << QStringLiteral("Nuevo proyecto") << true << QStringLiteral("Codificar en &Usb")
                             << QStringLiteral("Codificar el programa en un dispositivo USB");
    // English expects an empty toolkit translator because Qt's own texts are English in the source
    // and need no translation.
    QTest::newRow("English") << 4 << 4 << QStringLiteral("New Project") << false << QStringLiteral("Code to &Usb")
                             << QStringLiteral("Code the program to a USB device");
    QTest::newRow("Chinese") << 7 << 7 << QStringLiteral("新建项目") << true << QStringLiteral("编码到 USB(&U)")
                             << QStringLiteral("将程序编码到 USB 设备");
    QTest::newRow("Italian") << 0 << 0 << QStringLiteral("Nuovo Progetto") << true << QStringLiteral("Codifica per &Usb")
                             << QStringLiteral("Codifica programma su dispositivo Usb");
    QTest::newRow("code not offered") << 1 << 0 << QStringLiteral("Nuovo Progetto") << true
                                      << QStringLiteral("Codifica per &Usb")
                                      << QStringLiteral("Codifica programma su dispositivo Usb");
}

// Chooses a language through the menu action, with the hook standing in for the click, then looks
// up known texts. At the end it returns to Italian, so each row starts from the same texts.
void TstAppSurface::languageChoice()
{
    const QString bin = testsupport::programFolder(QStringLiteral("es/orvando_es.qm"));
    // Checked first, because with the translation files missing the failure would otherwise appear
    // further down as a wrong text.
    QVERIFY(QFileInfo(bin + QStringLiteral("/es/orvando_es.qm")).isFile());
    QDlgLanguageChooser::setLanguageRoot(bin);
    QFETCH(int, code);
    QDlgLanguageChooser::setTestHook([code](QDlgLanguageChooser &d) {
        d.applyLanguage(code);
        return d.result();
    });
    act(QStringLiteral("Lingua"))->trigger();
    QDlgLanguageChooser::setTestHook(nullptr);

    QTEST(int(QOrvandoRegistry().getLanguage()), "stored");
    QTEST(QCoreApplication::translate("QOrvandoMainWindow", "Nuovo Progetto"), "newProject");
    // The codification actions are translated like the others (the
    // environment actions alone keep their texts).
    QTEST(QCoreApplication::translate("QOrvandoMainWindow", "Codifica per &Usb"), "codifyUsb");
    QTEST(QCoreApplication::translate("QOrvandoMainWindow", "Codifica programma su dispositivo Usb"), "codifyUsbTip");
    QTEST(!m_window->toolkitTranslator()->isEmpty(), "toolkit");
    // The program's texts are written in Italian in the source, so for code 0, and for code 1
    // which ends in Italian, the translator may be empty. The other codes must have loaded a file.
    QVERIFY(!m_window->programTranslator()->isEmpty() || code == 0 || code == 1);

    // Back to Italian; a missing file leaves its part in the source language.
    QDlgLanguageChooser::setLanguageRoot(bin + QStringLiteral("/no-such-folder"));
    // This chooser works on the window's own registry and translators, so the choice below acts on
    // the running program and not on a copy. With the root pointing to a folder that does not
    // exist there is no file to load, and the lookups give the source text.
    QDlgLanguageChooser chooser(nullptr, m_window->registry(), m_window->programTranslator(),
                                m_window->orvExtTranslator(), m_window->orvComTranslator(),
                                m_window->toolkitTranslator());
    chooser.applyLanguage(0);
    QVERIFY(m_window->programTranslator()->isEmpty());
    QCOMPARE(QCoreApplication::translate("QOrvandoMainWindow", "Nuovo Progetto"), QStringLiteral("Nuovo Progetto"));
    QDlgLanguageChooser::setLanguageRoot(QString());
}

void TstAppSurface::languageChooserExitStoresItalian()
{
    // A first start left with the exit button: Italian, stored, not asked again.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tavesi S.p.A."), QStringLiteral("Orvando"))
        .remove(QStringLiteral("Language/Code"));
    QOrvandoRegistry registry;
    // With the stored code removed, -1 stands for "nothing stored" and is distinct from 0, which
    // is Italian. The difference decides whether a start has to ask.
    QCOMPARE(int(registry.getLanguage()), -1);
    // Local translators keep this test away from those of the main window.
    QTranslator program, ext, com, toolkit;
    QDlgLanguageChooser chooser(nullptr, &registry, &program, &ext, &com, &toolkit);
    QCOMPARE(chooser.size(), QSize(557, 283));
    QVERIFY(!(chooser.windowFlags() & Qt::WindowCloseButtonHint));
    // The slot is called directly, without showing the dialog. The dialog ends as rejected, yet
    // Italian is stored, so a rejected result does not mean that the settings are unchanged.
    chooser.on_m_btnExit_clicked();
    QCOMPARE(chooser.result(), int(QDialog::Rejected));
    QCOMPARE(int(registry.getLanguage()), 0);
    // The translators are local to this function, so they are taken out of the application before
    // they go. Removing one that was not installed has no effect.
    for (QTranslator *t : {&program, &ext, &com, &toolkit})
        QCoreApplication::removeTranslator(t);
}

// Neither Enter nor Escape chooses a language or closes the chooser, not
// even on a focused flag or the exit button: only a click does.
void TstAppSurface::languageChooserTakesNoKey()
{
    QOrvandoRegistry registry;
    registry.setLanguage(0);
    QTranslator program, ext, com, toolkit;
    QDlgLanguageChooser chooser(nullptr, &registry, &program, &ext, &com, &toolkit);
    chooser.show();
    // Focus and key events need a window that is really on the screen, so the test waits for it
    // before it sends keys.
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    for (const char *name : {"m_btnSpain", "m_btnEngland", "m_btnExit"}) {
        auto *button = chooser.findChild<QPushButton *>(QLatin1String(name));
        QVERIFY(button);
        button->setFocus();
        // Return is the key of the main block and Enter that of the number pad; Qt reports them as
        // different keys, so both are tried.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(button, key);
        QVERIFY2(chooser.isVisible(), name);
    }
    // A dialog that has not been closed has the result 0, which is also the value of a rejection.
    // The visibility check in the loop is therefore the one that shows the chooser was not closed;
    // the two checks below show that no language was chosen.
    QCOMPARE(chooser.result(), 0);
    QCOMPARE(int(registry.getLanguage()), 0);
    QVERIFY(program.isEmpty());
}

void TstAppSurface::storedLanguageAtStart_data()
{
    // The rows separate a missing entry from an unusable one. Only a missing entry leads to the
    // question; codes 1 and 99 and the text "es" are replaced by Italian and stored as 0 without
    // asking.
    QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("storedAfter");
    QTest::addColumn<QString>("newProject");
    QTest::newRow("nothing stored") << QVariant() << true << 0 << QStringLiteral("Nuovo Progetto");
    QTest::newRow("Spanish") << QVariant(2) << false << 2 << QStringLiteral("Nuevo proyecto");
    QTest::newRow("code 1") << QVariant(1) << false << 0 << QStringLiteral("Nuovo Progetto");
    QTest::newRow("code 99") << QVariant(99) << false << 0 << QStringLiteral("Nuovo Progetto");
    QTest::newRow("not a number") << QVariant(QStringLiteral("es")) << false << 0 << QStringLiteral("Nuovo Progetto");
}

// The language stored by an earlier run is applied at start without a
// question; only a first start asks.
void TstAppSurface::storedLanguageAtStart()
{
    QFETCH(QVariant, stored);
    const QString bin = testsupport::programFolder(QStringLiteral("es/orvando_es.qm"));
    QDlgLanguageChooser::setLanguageRoot(bin);
    {
        // The block ends the settings object before the language is loaded, and its destructor
        // writes pending changes, so the window reads the value set here.
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tavesi S.p.A."),
                           QStringLiteral("Orvando"));
        if (stored.isValid())
            settings.setValue(QStringLiteral("Language/Code"), stored);
        else
            settings.remove(QStringLiteral("Language/Code"));
    }
    bool asked = false;
    // Answers with Italian if the chooser opens, so the run goes on even in rows where it should
    // not. Whether it opened is recorded and compared below.
    QDlgLanguageChooser::setTestHook([&asked](QDlgLanguageChooser &d) {
        asked = true;
        d.applyLanguage(0);
        return d.result();
    });
    m_window->loadLanguage(false);
    QDlgLanguageChooser::setTestHook(nullptr);

    QTEST(asked, "asked");
    QTEST(int(QOrvandoRegistry().getLanguage()), "storedAfter");
    QTEST(QCoreApplication::translate("QOrvandoMainWindow", "Nuovo Progetto"), "newProject");

    QDlgLanguageChooser::setLanguageRoot(bin + QStringLiteral("/no-such-folder"));
    // Puts the window's own translators and the stored code back to Italian, with no files to
    // load, so the next row does not start with Spanish texts.
    QDlgLanguageChooser(nullptr, m_window->registry(), m_window->programTranslator(), m_window->orvExtTranslator(),
                        m_window->orvComTranslator(), m_window->toolkitTranslator())
        .applyLanguage(0);
    QDlgLanguageChooser::setLanguageRoot(QString());
}

// Makes the main function with the application object and runs the slots. The generated file is
// included below because a class with Q_OBJECT in a source file needs its meta-object code in the
// same translation unit.
QTEST_MAIN(TstAppSurface)
#include "tst_appsurface.moc"
