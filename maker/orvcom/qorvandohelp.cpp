/*
 * Looks up short help topics by key and shows them as a label on a help button or as a page in one
 * viewer window. The topics stand in a static table; a key ending in "Free" falls back to the
 * topic without that ending and gets the wording for free-command mode. Callers may also pass a
 * title or label as shown on screen, which keyOf() turns back into a key before topicText() and
 * display() use it. The viewer, its browser and the last key are shared by all instances under one
 * mutex.
 */
#include "qorvandohelp.h"

#include <QApplication>
#include <QLayout>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// One row of the topic table. Title and body are source texts that QT_TRANSLATE_NOOP only marks;
// they are translated at each use, so the context there must stay "QOrvandoHelp" as in the table.
struct Topic
{
    // Compared exactly, upper and lower case included, and read as Latin-1.
    const char *key;
    const char *title;
    // May be null: topicText() then builds a standard sentence around the title.
    const char *body;
};

// Topic texts: the key is usually the class name of the window that asks.
const Topic kTopics[] = {
    {"QOrvandoMainHelp", QT_TRANSLATE_NOOP("QOrvandoHelp", "Orvando"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "Orvando prepara i programmi della macchina circolare RX4-LIN7: "
                                       "si crea un progetto per una configurazione, si disegnano i piani, "
                                       "si elaborano i comandi e si codifica il programma per la macchina.")},
    {"QOrvandoMainHelpLav", QT_TRANSLATE_NOOP("QOrvandoHelp", "Lavorazione"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "La costruzione dell'articolo guida passo per passo: associazione dei "
                                       "PAT, scarico, mappatura e associazione dei guidafili, elaborazione e "
                                       "conferma del piano comandi.")},
    {"QDlgHelpOrvando", QT_TRANSLATE_NOOP("QOrvandoHelp", "Guida di Orvando"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "Indice della guida: progetti, piani di disegno, strumenti grafici, "
                                       "colori, piano comandi, Comandi Liberi, codifica.")},
    {"HelpComandiManuali", QT_TRANSLATE_NOOP("QOrvandoHelp", "Comandi Liberi"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "In Modalità Comandi Liberi i comandi della macchina si modificano "
                                       "direttamente sul piano comandi; Applica e OK li riportano nel progetto.")},
    {"HelpVellPlane", QT_TRANSLATE_NOOP("QOrvandoHelp", "Piani Vell"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "I piani VellKnit, VellMap e VellShape descrivono i colori degli "
                                       "accessori; VellSim ne mostra la simulazione.")},
    {"QDlgGrhToolsHelp", QT_TRANSLATE_NOOP("QOrvandoHelp", "Strumenti grafici"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "Selezione, matita, linee, figure, riempimento, testo e scambio dei "
                                       "colori lavorano sul piano mostrato; il tasto destro usa il colore di "
                                       "sfondo.")},
    {"QDockBuildArt", QT_TRANSLATE_NOOP("QOrvandoHelp", "Costruzione articolo"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "I pulsanti lampeggianti indicano il passo successivo della "
                                       "costruzione dell'articolo.")},
    {"QDlgToolSwitchColor", QT_TRANSLATE_NOOP("QOrvandoHelp", "Scambio colori"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "Sostituisce un colore con un altro nel piano o nella selezione.")},
    {"QDlgGrhOptRuota", QT_TRANSLATE_NOOP("QOrvandoHelp", "Rotazione"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "Ruota la selezione dell'angolo indicato, in senso antiorario.")},
    {"QDlgCoordinate", QT_TRANSLATE_NOOP("QOrvandoHelp", "Coordinate"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "Mostra ago, rango, caduta, passo e gradi delle croci rossa e blu e "
                                       "la loro distanza.")},
    {"QDlgBlinking", QT_TRANSLATE_NOOP("QOrvandoHelp", "Lampeggio"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "Fa lampeggiare i colori scelti per ritrovarli nel disegno.")},
    {"QDlgGrhOptProtezione", QT_TRANSLATE_NOOP("QOrvandoHelp", "Protezione colori"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "I colori protetti non vengono modificati dagli strumenti grafici.")},
    {"QDlgGrhOptTrasparenza", QT_TRANSLATE_NOOP("QOrvandoHelp", "Trasparenza colori"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "I colori trasparenti non vengono copiati quando si incolla un'area.")},
    {"QDlgChangeDocSize", QT_TRANSLATE_NOOP("QOrvandoHelp", "Dimensione disegno"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "Cambia il numero di aghi e di ranghi del disegno; i ranghi sono "
                                       "multipli delle cadute per passo.")},
    {"QDlgGrhOptChangeDim", QT_TRANSLATE_NOOP("QOrvandoHelp", "Inserisci o cancella ranghi"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "Inserisce o cancella ranghi a partire dal rango scelto.")},
    {"QDockCommand", QT_TRANSLATE_NOOP("QOrvandoHelp", "Comandi macchina"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "Mostra o nasconde le colonne dei dispositivi del piano comandi.")},
    {"QDlgFiltroCmd", QT_TRANSLATE_NOOP("QOrvandoHelp", "Filtro comandi"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "Mostra solo i comandi scelti sul piano di disegno.")},
    {"QDlgNewProject", QT_TRANSLATE_NOOP("QOrvandoHelp", "Nuovo progetto"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "Scegliere configurazione, finezza, diametro e aghi della macchina, "
                                       "poi impostare gli accessori.")},
    {"QDlgNewProjectNewTgl", QT_TRANSLATE_NOOP("QOrvandoHelp", "Nuova taglia"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "Deriva il progetto per un altro diametro o numero di aghi.")},
    {"QDlgProjBrowserConc", QT_TRANSLATE_NOOP("QOrvandoHelp", "Archivio e concatenazioni"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "Sfoglia l'archivio dei progetti e unisce più progetti in una "
                                       "concatenazione da codificare.")},
    {"QDlgImport", QT_TRANSLATE_NOOP("QOrvandoHelp", "Importa disegno"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "Porta in un piano un disegno da un file o da un altro progetto.")},
    {"QDlgImportFile", QT_TRANSLATE_NOOP("QOrvandoHelp", "Importa da file"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "Sono ammessi i file BMP, JPG, DIS, TPX e PAT.")},
    {"QDlgImportPreview", QT_TRANSLATE_NOOP("QOrvandoHelp", "Anteprima importazione"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "Mostra il disegno da importare con le dimensioni scelte.")},
    {"QDlgImportOption", QT_TRANSLATE_NOOP("QOrvandoHelp", "Opzioni importazione"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "Adatta il disegno agli aghi e ai ranghi del progetto.")},
    {"QDlgImportSelArea", QT_TRANSLATE_NOOP("QOrvandoHelp", "Area da importare"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "Sceglie la parte del disegno da importare.")},
    {"QDlgImportColorsRemap", QT_TRANSLATE_NOOP("QOrvandoHelp", "Riassegna colori"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "Associa i colori del disegno ai colori della macchina.")},
    {"QDlgImportCylToVell", QT_TRANSLATE_NOOP("QOrvandoHelp", "Da Cilindro a Vell"),
     QT_TRANSLATE_NOOP("QOrvandoHelp", "Porta il disegno del cilindro in un piano Vell.")},
    // Command devices.
    {"QDlgCmdDeviceMpp", QT_TRANSLATE_NOOP("QOrvandoHelp", "Motore maglia (punti)"), nullptr},
    {"QDlgCmdDeviceCam", QT_TRANSLATE_NOOP("QOrvandoHelp", "Camme"), nullptr},
    {"QDlgCmdDeviceGui", QT_TRANSLATE_NOOP("QOrvandoHelp", "Guidafili"), nullptr},
    {"QDlgCmdDevicePin", QT_TRANSLATE_NOOP("QOrvandoHelp", "Pinze"), nullptr},
    {"QDlgCmdDeviceAgo", QT_TRANSLATE_NOOP("QOrvandoHelp", "Ago"), nullptr},
    {"QDlgCmdDeviceLin", QT_TRANSLATE_NOOP("QOrvandoHelp", "Lin"), nullptr},
    {"QDlgCmdDeviceApriAgo", QT_TRANSLATE_NOOP("QOrvandoHelp", "Apri ago"), nullptr},
    {"QDlgCmdDeviceAlzaCol", QT_TRANSLATE_NOOP("QOrvandoHelp", "Alza collettore"), nullptr},
    {"QDlgCmdDevicePrM", QT_TRANSLATE_NOOP("QOrvandoHelp", "Premistoffa"), nullptr},
    {"QDlgCmdDeviceAspBocche", QT_TRANSLATE_NOOP("QOrvandoHelp", "Aspirazione bocche"), nullptr},
    {"QDlgCmdDeviceUser", QT_TRANSLATE_NOOP("QOrvandoHelp", "Comando utente"), nullptr},
    {"QDlgCmdDeviceSoffioUncini", QT_TRANSLATE_NOOP("QOrvandoHelp", "Soffio uncini"), nullptr},
    {"QDlgCmdDeviceFiloRotto", QT_TRANSLATE_NOOP("QOrvandoHelp", "Filo rotto"), nullptr},
    {"QDlgCmdDeviceSoffioColtelli", QT_TRANSLATE_NOOP("QOrvandoHelp", "Soffio coltelli"), nullptr},
    {"QDlgCmdDeviceSoffioBocchette", QT_TRANSLATE_NOOP("QOrvandoHelp", "Soffio bocchette"), nullptr},
    {"QDlgCmdDeviceCamSpugna", QT_TRANSLATE_NOOP("QOrvandoHelp", "Camma spugna"), nullptr},
    {"QDlgCmdMotMgl", QT_TRANSLATE_NOOP("QOrvandoHelp", "Motore maglia"), nullptr},
    {"QDlgCmdAliVecA", QT_TRANSLATE_NOOP("QOrvandoHelp", "Alimentatore Vector Active"), nullptr},
    {"QDlgCmdAliSpin", QT_TRANSLATE_NOOP("QOrvandoHelp", "Alimentatore Spin"), nullptr},
    {"QDlgCmdAliU.F.", QT_TRANSLATE_NOOP("QOrvandoHelp", "Alimentatore Ultrafeeder"), nullptr},
    {"QDlgCmdAliVShp", QT_TRANSLATE_NOOP("QOrvandoHelp", "Alimentatore VellShape"), nullptr},
    {"QDlgCmdAliElan", QT_TRANSLATE_NOOP("QOrvandoHelp", "Alimentatore Elan"), nullptr},
    {"QDlgCmdDeviceVel", QT_TRANSLATE_NOOP("QOrvandoHelp", "Velocità"), nullptr},
    {"QDlgCmdDevicePlateau", QT_TRANSLATE_NOOP("QOrvandoHelp", "Plateau"), nullptr},
    {"QDlgCmdDeviceFrenafilo", QT_TRANSLATE_NOOP("QOrvandoHelp", "Frenafilo"), nullptr},
    {"QDlgCmdDeviceCopPlatine", QT_TRANSLATE_NOOP("QOrvandoHelp", "Copri platine"), nullptr},
    {"QDlgCmdDeviceVpe", QT_TRANSLATE_NOOP("QOrvandoHelp", "Vpe"), nullptr},
    {"QDlgCmdDevicePlatoMot", QT_TRANSLATE_NOOP("QOrvandoHelp", "Plateau motorizzato"), nullptr},
    {"QDlgCmdDeviceBordo", QT_TRANSLATE_NOOP("QOrvandoHelp", "Bordo"), nullptr},
    {"QDlgCmdDeviceStopEspuArt", QT_TRANSLATE_NOOP("QOrvandoHelp", "Arresto espulsione articolo"), nullptr},
};

// resolveKey() strips this ending and keyOf() appends it, so both directions agree on one
// spelling.
const char *const kFreeSuffix = "Free";

// Guards viewer, browser and lastKey. It is not recursive: code that holds it must not call
// removeViewer(), closeViewer() or lastDisplayedKey(), or it would block itself.
QMutex viewerMutex;
// The user can close the window, which deletes it. QPointer then turns null, and the next
// display() sees that it has to build a new one.
QPointer<QWidget> viewer;
QPointer<QTextBrowser> browser;
QString lastKey;

// Returns null when no row has this key. A found pointer stays valid for the whole run, since the
// table is static.
const Topic *findTopic(const QString &key)
{
    for (const Topic &t : kTopics)
        if (key == QLatin1String(t.key))
            return &t;
    return nullptr;
}

// Translated at call time, so the result follows the language installed at that moment.
// Untranslated, the topic "QDockCommand" gives "Comandi macchina", or "Comandi macchina (Comandi
// Liberi)" in free mode.
QString titleOf(const Topic &t, bool freeMode)
{
    const QString title = QCoreApplication::translate("QOrvandoHelp", t.title);
    return freeMode ? QCoreApplication::translate("QOrvandoHelp", "%1 (Comandi Liberi)").arg(title) : title;
}

QString labelOf(const Topic &t, bool freeMode)
{
    return QCoreApplication::translate("QOrvandoHelp", "Guida: %1").arg(titleOf(t, freeMode));
}

// The label on two lines, for a help button too narrow for one.
QString labelLinesOf(const Topic &t, bool freeMode)
{
    return QCoreApplication::translate("QOrvandoHelp", "Guida:\n%1").arg(titleOf(t, freeMode));
}

// Whether a push button draws its icon and text inside its frame, with a
// pixel to spare (laid out as the style lays out a button's contents).
bool contentsFit(const QPushButton *button)
{
    // The option repeats the button's own state, because the style works out the contents
    // rectangle from it.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    // A style may keep extra room for the frame of a default button, which leaves less for the
    // contents.
    if (button->autoDefault() || button->isDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).adjusted(1, 1, -1, -1);
    // Blanks at the end of a line draw nothing, so they are cut and cannot make a text count as
    // too wide.
    QStringList lines = button->text().split(QLatin1Char('\n'));
    for (QString &line : lines)
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
    // With TextShowMnemonic the "&" of a shortcut takes no width, as on the drawn button.
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, lines.join(QLatin1Char('\n')));
    // The 4 is a gap between icon and text. With the 1-pixel icon width that showLabelOn() sets,
    // the icon costs 5 pixels in all.
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return icon + text.width() <= room.width() && text.height() <= room.height();
}

// key -> topic, and whether it is the free-mode variant.
const Topic *resolveKey(const QString &key, bool *freeMode)
{
    *freeMode = false;
    // The exact key goes first, so a row whose own key ended in "Free" would win over the stripped
    // form.
    if (const Topic *t = findTopic(key))
        return t;
    if (key.endsWith(QLatin1String(kFreeSuffix))) {
        // "QDlgFiltroCmdFree" has no row of its own; without its last four characters it finds
        // "QDlgFiltroCmd", and freeMode becomes true. The flag stays false when the shorter key is
        // unknown too.
        if (const Topic *t = findTopic(key.left(key.size() - int(qstrlen(kFreeSuffix))))) {
            *freeMode = true;
            return t;
        }
    }
    return nullptr;
}

// Deletes the window and with it the browser, its child, so both pointers become null. With no
// window open the delete does nothing. lastKey is kept.
void removeViewer()
{
    QMutexLocker lock(&viewerMutex);
    delete viewer.data();
}

} // namespace

QOrvandoHelp::QOrvandoHelp() = default;
// The key is the topic that display() falls back to when it is called with an empty string.
QOrvandoHelp::QOrvandoHelp(const QString &key) : m_key(key) {}
QOrvandoHelp::~QOrvandoHelp() = default;

// Gives the one-line label, or an empty string for an unknown key. It does not look at the flag
// that switches button labels on, unlike showLabelOn().
QString QOrvandoHelp::getButHelpString(const QString &key) const
{
    bool freeMode = false;
    const Topic *t = resolveKey(key, &freeMode);
    return t ? labelOf(*t, freeMode) : QString();
}

// Tries the label on one line, then on two, and puts the button's own text back when neither fits.
// True means the label is now on the button. With labels switched off or an unknown key it returns
// before touching the button.
bool QOrvandoHelp::showLabelOn(QPushButton *button, const QString &key) const
{
    bool freeMode = false;
    const Topic *t = resolveKey(key, &freeMode);
    if (!m_bButHelpEnabled || !t)
        return false;
    // Set before the fitting starts, so the full label can still be read as a tooltip when the
    // button keeps its own text.
    button->setToolTip(labelOf(*t, freeMode));
    // Text and icon size are saved now because the trials below overwrite both.
    const QString ownText = button->text();
    const QSize ownIconSize = button->iconSize();
    // A button in a layout is measured at the width the layouts give it
    // with the new text, each laid out from the window down.
    QList<QLayout *> layouts;
    // Goes up from the parent and stops after the window itself. prepend() puts the outermost
    // layout first, the order layOut needs: an outer layout decides the width that an inner one
    // shares out.
    for (QWidget *w = button->parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (w->layout())
            layouts.prepend(w->layout());
    const auto layOut = [&layouts]() {
        // activate() applies a pending layout change at once. Without it the button would still
        // have its old size when contentsFit() measures it.
        for (QLayout *l : std::as_const(layouts))
            l->activate();
    };
    // For "QDlgBlinking" the trials are "Guida: Lampeggio" and then "Guida:" above "Lampeggio".
    for (const QString &text : {labelOf(*t, freeMode), labelLinesOf(*t, freeMode)}) {
        button->setText(text);
        // An icon only 1 pixel wide leaves nearly the whole width to the text, and the button's
        // icon itself stays set for the way back.
        button->setIconSize(QSize(1, 32));
        layOut();
        if (contentsFit(button))
            return true;
    }
    // Its own text, with its icon where both fit, else alone.
    button->setText(ownText);
    button->setIconSize(ownIconSize);
    layOut();
    // Measured again because the own text may not fit beside the full icon either; then the icon
    // shrinks and the text stays.
    if (!contentsFit(button)) {
        button->setIconSize(QSize(1, 32));
        layOut();
    }
    return false;
}

// Returns an on/off flag, not a count; showLabelOn() obeys the same flag.
bool QOrvandoHelp::getButHelpNumber() const
{
    return m_bButHelpEnabled;
}

// The keys in table order, without the "Free" variants, although these can be displayed as well.
QStringList QOrvandoHelp::helpKeys()
{
    QStringList keys;
    for (const Topic &t : kTopics)
        keys << QString::fromLatin1(t.key);
    return keys;
}

// Accepts a key, a title or a one-line label and returns the key, or an empty string when nothing
// matches. Untranslated, "Guida: Camme" gives "QDlgCmdDeviceCam" and "Camme (Comandi Liberi)"
// gives "QDlgCmdDeviceCamFree".
QString QOrvandoHelp::keyOf(const QString &keyOrLabel)
{
    bool freeMode = false;
    // A valid key comes back as it is, with its "Free" ending if it has one, so passing a result
    // through again changes nothing.
    if (resolveKey(keyOrLabel, &freeMode))
        return keyOrLabel;
    // Titles and labels are compared in the current language, so a text kept from before a
    // language change may no longer match. If two topics had the same title, the first row would
    // win.
    for (const Topic &t : kTopics) {
        if (keyOrLabel == labelOf(t, false) || keyOrLabel == titleOf(t, false))
            return QString::fromLatin1(t.key);
        if (keyOrLabel == labelOf(t, true) || keyOrLabel == titleOf(t, true))
            return QString::fromLatin1(t.key) + QLatin1String(kFreeSuffix);
    }
    return QString();
}

QString QOrvandoHelp::topicText(const QString &keyOrLabel)
{
    const QString key = keyOf(keyOrLabel);
    if (key.isEmpty())
        return QString();
    bool freeMode = false;
    // t needs no null check: keyOf() returns only keys that resolveKey() can find, and the empty
    // result has already left.
    const Topic *t = resolveKey(key, &freeMode);
    QString body;
    // The standard sentence takes the title without the free-mode wording, since that mode gets
    // its own sentence below.
    if (t->body)
        body = QCoreApplication::translate("QOrvandoHelp", t->body);
    else
        body = QCoreApplication::translate("QOrvandoHelp", "Inserimento, modifica e cancellazione dei comandi "
                                                           "del dispositivo \"%1\" sul piano comandi.")
                   .arg(titleOf(*t, false));
    if (freeMode)
        body += QLatin1Char(' ') + QCoreApplication::translate("QOrvandoHelp", "In Modalità Comandi Liberi le "
                                                                               "modifiche restano nella copia di "
                                                                               "lavoro fino a OK.");
    // Both texts are escaped so that characters such as "<" appear as text instead of being read
    // as markup. Passing them to one arg() call keeps a "%2" inside the title from being replaced.
    return QStringLiteral("<h3>%1</h3><p>%2</p>").arg(titleOf(*t, freeMode).toHtmlEscaped(), body.toHtmlEscaped());
}

// Shows the topic, or a notice that there is no help for it. The result tells only whether the
// topic is known: it can be true with no window shown, in a console run, and false with the notice
// on screen.
bool QOrvandoHelp::display(const QString &keyOrLabel)
{
    const QString asked = keyOrLabel.isEmpty() ? m_key : keyOrLabel;
    const QString key = keyOf(asked);
    const bool known = !key.isEmpty();
    // The page is built before the lock is taken, so the mutex covers only the shared state.
    QString html = known ? topicText(key)
                         : QStringLiteral("<h3>%1</h3><p>%2</p>")
                               .arg(tr("Guida").toHtmlEscaped(),
                                    tr("Per questo argomento non è disponibile una guida.").toHtmlEscaped());

    QMutexLocker lock(&viewerMutex);
    // Stored ahead of the check for widgets, so lastDisplayedKey() also works in a console run. An
    // unknown topic stores an empty key.
    lastKey = key;
    // Without widgets (a console run) there is nothing to show.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return known;
    // A window that is still open is used again and only its page changes.
    if (!viewer) {
        viewer = new QWidget(nullptr, Qt::Tool);
        // Closing destroys the window instead of hiding it; this is what turns the pointers null.
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->setObjectName(QStringLiteral("QOrvandoHelpViewer"));
        viewer->resize(420, 300);
        auto *layout = new QVBoxLayout(viewer);
        layout->setContentsMargins(4, 4, 4, 4);
        browser = new QTextBrowser(viewer);
        layout->addWidget(browser);
        // Widgets must be gone before the application object is, so quitting deletes the viewer.
        // The viewer is also the context of the connection, which ends with it; opening the window
        // again leaves no old connection behind.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, viewer.data(), [] { removeViewer(); });
    }
    viewer->setWindowTitle(tr("Guida di Orvando"));
    browser->setHtml(html);
    viewer->show();
    // An open viewer may lie behind other windows, and show() alone would not bring it forward.
    viewer->raise();
    return known;
}

// Empty before the first display() and after an unknown topic. Closing the viewer does not clear
// it.
QString QOrvandoHelp::lastDisplayedKey()
{
    QMutexLocker lock(&viewerMutex);
    return lastKey;
}

// May be called with no viewer open. As it deletes a widget, it belongs in the GUI thread; the
// mutex does not change that.
void QOrvandoHelp::closeViewer()
{
    removeViewer();
}
