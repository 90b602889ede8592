/*
 * Turns warnings, error messages and numbered questions into a request record and gets the answer
 * from a test hook, from the default button when nobody can answer, or from a modal QMessageBox.
 * The numbered advisors are driven by two tables: advisorRequest() takes name, title, icon and
 * buttons from the advisor's frame, lets the row of the case override the icon and buttons, and
 * fills the call's arguments into the text. Plain messages, instance warnings and a few fixed
 * questions fill the record themselves. Both ways end in run(), which tries answerByHook() before
 * it creates a widget. The hook is shared by the whole program and guarded by a mutex.
 */
#include "qorvandomessagebox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

namespace {

// Guards the hook object behind hookRef(). It is not recursive, so it must never be held while a
// hook runs.
QMutex hookMutex;
// Returns a reference to the shared hook itself, not a copy, so the caller must hold hookMutex for
// as long as it uses the result.
QOrvandoMessageBox::AdvisorHook &hookRef()
{
    // Being local to the function, the hook is constructed on first use and does not depend on the
    // initialization order of other static objects.
    static QOrvandoMessageBox::AdvisorHook hook;
    return hook;
}

using SB = QMessageBox::StandardButton;

// Joins the parts with line breaks and leaves out the empty ones, so an unused argument makes no
// blank line: "A", "", "B" gives "A", a line break, "B". A list with nothing but empty parts gives
// an empty string.
QString joinNonEmpty(const QStringList &parts)
{
    QStringList kept;
    for (const QString &p : parts)
        if (!p.isEmpty())
            kept << p;
    return kept.join(QLatin1Char('\n'));
}

// No widgets, or a screen nobody looks at (a headless run on the offscreen
// or minimal platform): a modal box there would wait forever.
bool nobodyCanAnswer()
{
    // The cast also fails when there is no application object at all, or only a QCoreApplication
    // or QGuiApplication. Widgets cannot be created in any of these cases.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return true;
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// Tells whether exec() ended with a button. NoButton is 0, the same value as QDialog::Rejected, so
// a box ended without a button counts as unanswered. The value is not compared with the buttons
// that were offered.
bool isKnownAnswer(int answer)
{
    return answer != QMessageBox::NoButton;
}

} // namespace

// The parent is only remembered here. It is used when one of the instance warnings is shown; the
// numbered advisors do not look at it.
QOrvandoMessageBox::QOrvandoMessageBox(QWidget *parent) : m_parent(parent) {}
QOrvandoMessageBox::QOrvandoMessageBox(const QString &text, QWidget *parent) : m_text(text), m_parent(parent) {}
QOrvandoMessageBox::~QOrvandoMessageBox() = default;

void QOrvandoMessageBox::setText(const QString &text) { m_text = text; }
QString QOrvandoMessageBox::text() const { return m_text; }

// Replaces the hook for the whole program, not for one object. Passing an empty hook removes the
// current one, after which hasTestHook() is false and requests go the normal way again.
void QOrvandoMessageBox::setTestHook(AdvisorHook hook)
{
    QMutexLocker lock(&hookMutex);
    hookRef() = std::move(hook);
}

bool QOrvandoMessageBox::hasTestHook()
{
    QMutexLocker lock(&hookMutex);
    return bool(hookRef());
}

// Answers a request without showing a box, if that is possible, and returns true when it did. A
// hook comes first, so a test sees its requests even on the offscreen platform. Without a hook,
// the default button is the answer in Qt's test mode or when nobody can answer.
bool QOrvandoMessageBox::answerByHook(const QOrvandoAdvisorRequest &request, int *answer)
{
    AdvisorHook hook;
    {
        // Copy the hook under the lock and call it after the lock is released. A hook may itself
        // set another hook or cause a further message, and either would deadlock on the mutex if
        // it were still held.
        QMutexLocker lock(&hookMutex);
        hook = hookRef();
    }
    int a = request.defaultButton;
    bool answered = false;
    if (hook) {
        // The hook's result is taken as it is, without a check against the request's buttons. A
        // hook that does not care should return request.defaultButton.
        a = hook(request);
        answered = true;
    } else if (QStandardPaths::isTestModeEnabled() || nobodyCanAnswer()) {
        // Nobody can answer a box here: take its default.
        answered = true;
    }
    // The caller may pass null when it needs only the return value. When nothing answered, *answer
    // keeps the value it had.
    if (answered && answer)
        *answer = a;
    return answered;
}

// The one way from a request to an answer, used by the warnings, the plain messages and the
// advisors. The request is taken by value because its title may be filled in here. A null parent
// is allowed.
QMessageBox::StandardButton QOrvandoMessageBox::run(QOrvandoAdvisorRequest request, QWidget *parent)
{
    // Done before the hook is asked, so the hook sees the same title that a box would have.
    if (request.title.isEmpty())
        request.title = tr("Orvando");
    // This has to come before QMessageBox is constructed: without a QApplication a widget cannot
    // be created, and on a headless platform exec() would not return.
    int answer = QMessageBox::NoButton;
    if (answerByHook(request, &answer))
        return SB(answer);

    // The advisors pass no parent, so their box is attached to the window in use and stays above
    // it. With no active window the parent stays null and the box stands alone.
    if (!parent)
        parent = QApplication::activeWindow();
    // The mutex protects only the hook. The box itself, like any widget, has to be created and run
    // in the GUI thread.
    QMessageBox box(request.icon, request.title, request.message, request.buttons, parent);
    // The default has to be one of the request's buttons, since QMessageBox ignores any other. It
    // is the button that Enter presses, and also the answer of a run without a user, so it should
    // be the harmless choice.
    box.setDefaultButton(request.defaultButton);
    box.setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    const int r = box.exec();
    // The box ended without a button, so the default stands in and the caller never gets NoButton
    // from a box that was shown.
    if (!isKnownAnswer(r))
        return request.defaultButton;
    return SB(r);
}

// ---- instance warnings

QMessageBox::StandardButton QOrvandoMessageBox::warning(const QString &advisor, QMessageBox::StandardButtons buttons,
                                                        QMessageBox::StandardButton defaultButton)
{
    // Shared by the three instance warnings. The advisor name is that of the calling method, which
    // lets a hook tell them apart although title, icon and text are built alike. The text goes
    // both into texts and, unchanged, into the message.
    QOrvandoAdvisorRequest r;
    r.advisor = advisor;
    r.texts << m_text;
    r.title = tr("Attenzione");
    r.message = m_text;
    r.icon = QMessageBox::Warning;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    return run(r, m_parent);
}

// Close is the only button offered, so the answer tells the caller something only when a hook
// supplies another value.
QMessageBox::StandardButton QOrvandoMessageBox::execWarningClose()
{
    return warning(QStringLiteral("execWarningClose"), QMessageBox::Close, QMessageBox::Close);
}

QMessageBox::StandardButton QOrvandoMessageBox::execWarningOk()
{
    return warning(QStringLiteral("execWarningOk"), QMessageBox::Ok, QMessageBox::Ok);
}

// The only instance warning that asks something. No is the default, so a run without a user
// declines, and callers should go on only when they get Yes.
QMessageBox::StandardButton QOrvandoMessageBox::execWarning()
{
    return warning(QStringLiteral("execWarning"), QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

// ---- plain messages

void QOrvandoMessageBox::ShowInfoMessage(const QString &text, QWidget *parent)
{
    // Buttons and default button keep the values a new request has, as in the two error messages
    // below. The answer of run() is dropped because there is nothing to decide.
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("ShowInfoMessage");
    r.texts << text;
    r.title = tr("Informazione");
    r.message = text;
    r.icon = QMessageBox::Information;
    run(r, parent);
}

// Shows the text with its place of origin below it: the text "File mancante" from class A,
// function load gives "File mancante", a blank line and "(A::load)". The hook gets the three parts
// separately in texts, in the order class, function, text.
void QOrvandoMessageBox::ShowErrorMessage(const QString &className, const QString &function, const QString &text,
                                          QWidget *parent)
{
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("ShowErrorMessage");
    r.texts << className << function << text;
    r.title = tr("Errore");
    // The three strings are filled in by one arg() call, which does not look for markers inside
    // what it has just inserted. A text that contains "%2", such as a file name, therefore stays
    // as it is.
    r.message = tr("%1\n\n(%2::%3)").arg(text, className, function);
    r.icon = QMessageBox::Critical;
    run(r, parent);
}

// The variant for data of the wrong version. It uses the same advisor name as the plain one, so a
// hook can tell them apart only by the number or the message.
void QOrvandoMessageBox::ShowErrorMessage(const QString &className, int versionExpected, int versionRead,
                                          const QString &function, const QString &text, QWidget *parent)
{
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("ShowErrorMessage");
    r.texts << className << function << text;
    // Only the version read goes into the number; the expected one appears just in the message.
    // With 12 expected and 9 read, a hook gets 9.
    r.number = versionRead;
    r.title = tr("Errore");
    r.message = tr("%1\n\n(%2::%3, versione attesa %4, letta %5)")
                    .arg(text, className, function)
                    .arg(versionExpected)
                    .arg(versionRead);
    r.icon = QMessageBox::Critical;
    run(r, parent);
}

// ---- numbered advisors: one row per case, the texts through tr() in the
// context QOrvandoMessageBox

namespace {

// How a case's text takes the call's arguments.
enum class Fill {
    None,       // the text as it is
    Text,       // %1 = the (first) text
    Texts,      // %1, %2 = the first and the second text
    TextsBack,  // %1, %2 = the second and the first text
    Number,     // %1 = the number
    Join,       // the text, then each non-empty text argument on its own line
    JoinAsked,  // as Join, then the question of `asked`
    Append      // the text, a new line, the (first) text as it is
};

// Links a frame in kAdvisors with its rows in kCases. The values are compared and never used as an
// index, so the order here need not match the tables. A new advisor needs a value here, a frame
// and a kOtherCases row.
enum Advisor {
    Appl,
    MachineFiles,
    FreeCmdMode,
    Scs,
    IllegalName,
    CreateSize,
    ProjectElab,
    ModifyProj,
    CommandPlane,
    ProjectScheme,
    ProjectSkel,
    ProjectDoc
};

// No real case number may have this value, or its row would also serve as the fallback of its
// advisor.
constexpr int kOtherCases = -1000; // the row for every case not listed

// An advisor: its name (what the test hook sees), title and the box every
// case has unless its row says otherwise.
struct AdvisorFrame {
    Advisor advisor;
    // Not translated, so a hook can compare it in any language.
    const char *name;
    // The source text, only marked for translation. advisorTr() translates it for each request, so
    // a translator installed after the table was built still takes effect.
    const char *title;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    SB defaultButton;
};

// One case of one advisor. A case number has to be unique only within its advisor, because the
// search compares both. The last four members may be left out, and a short row then takes icon and
// buttons from its frame.
struct AdvisorCase {
    Advisor advisor;
    int caseNo;
    const char *text;
    Fill fill;
    // Because NoIcon means "as the frame", a row cannot take away an icon that the frame sets.
    QMessageBox::Icon icon = QMessageBox::NoIcon;          // NoIcon: the advisor's
    // A row that sets its own buttons should set the default button too. Otherwise the frame's
    // default stays, and it may not be among the new buttons: Comandi Liberi has Ok in its frame,
    // while its questions offer Yes with No or Ignore.
    QMessageBox::StandardButtons buttons = QMessageBox::NoButton; // NoButton: the advisor's
    // To change only the default, a row has to write the two members before it as NoIcon and
    // NoButton. The row of eScsKeepControl does so: it keeps the question icon and Yes and No from
    // the SCS frame but moves the default from No to Yes.
    SB defaultButton = QMessageBox::NoButton;
    const char *asked = nullptr;                           // JoinAsked: the closing question
};

using QMB = QOrvandoMessageBox;
using MB = QMessageBox;

// Holds one frame for each Advisor value. Elaborazione has NoIcon here, so each of its rows, the
// fallback included, names an icon of its own.
const AdvisorFrame kAdvisors[] = {
    {Appl, "execApplAdvisor", QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Orvando"), MB::Critical, MB::Ok, MB::Ok},
    {MachineFiles, "execMachineFilesAdvisor", QT_TRANSLATE_NOOP("QOrvandoMessageBox", "File macchina"), MB::Critical, MB::Ok, MB::Ok},
    {FreeCmdMode, "execFreeCmdModeAdvisor", QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Comandi Liberi"), MB::Question, MB::Ok, MB::Ok},
    {Scs, "execScsAdvisor", QT_TRANSLATE_NOOP("QOrvandoMessageBox", "SCS"), MB::Question, MB::Yes | MB::No, MB::No},
    {IllegalName, "execIllegalNameAdvisor", QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Nome non valido"), MB::Warning, MB::Ok, MB::Ok},
    {CreateSize, "execCreateSizeAdvisor", QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Nuova Taglia"), MB::Warning, MB::Ok, MB::Ok},
    {ProjectElab, "execProjectElabAdvisor", QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Elaborazione"), MB::NoIcon, MB::Ok, MB::Ok},
    {ModifyProj, "execModifyProjAdvisor", QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Modifica progetto"), MB::Warning, MB::Ok, MB::Ok},
    {CommandPlane, "execCommandPlaneAdvisor", QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Piano comandi"), MB::Warning, MB::Ok, MB::Ok},
    {ProjectScheme, "execProjectSchemeAdvisor", QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Schema"), MB::Warning, MB::Ok, MB::Ok},
    {ProjectSkel, "execProjectSkelAdvisor", QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Scheletro"), MB::Warning, MB::Ok, MB::Ok},
    {ProjectDoc, "execProjectDocAdvisor", QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Archivio progetti"), MB::Warning, MB::Ok, MB::Ok},
};

// clang-format off
const AdvisorCase kCases[] = {
    {Appl, QMB::eApplEnvironmentTooOld, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "L'ambiente macchina installato è troppo vecchio per questo programma.\nVersione richiesta: %1\nAggiornare l'ambiente macchina e riavviare."), Fill::Text},
    {Appl, kOtherCases, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Errore dell'applicazione."), Fill::Join},

    {MachineFiles, QMB::eMachineNotLoaded, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Impossibile caricare la macchina: la descrizione della macchina è mancante o danneggiata."), Fill::Join},
    {MachineFiles, QMB::eMachineFilesNotVerified, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "I file della macchina non sono validi o mancano.\nControllare la cartella della macchina nelle impostazioni."), Fill::Join},
    {MachineFiles, kOtherCases, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Errore nei file della macchina."), Fill::Join},

    {FreeCmdMode, QMB::eFreeCmdLocked, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "I Comandi Liberi sono bloccati.\nVuoi sbloccarli?\n(Ignora li lascia bloccati)"), Fill::None, MB::NoIcon, MB::Yes | MB::Ignore, MB::Ignore},
    {FreeCmdMode, QMB::eFreeCmdStampsDiffer, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il piano comandi del progetto non corrisponde a quello dei Comandi Liberi.\nContinuare comunque?\n(Ignora annulla l'operazione)"), Fill::None, MB::NoIcon, MB::Yes | MB::Ignore, MB::Ignore},
    {FreeCmdMode, QMB::eFreeCmdModified, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il progetto in Modalità Comandi Liberi è stato modificato.\nSì: continua e salva\nNo: abbandona le modifiche\nIgnora: annulla l'operazione"), Fill::None, MB::NoIcon, MB::Yes | MB::No | MB::Ignore, MB::Ignore},
    {FreeCmdMode, QMB::eFreeCmdOkPending, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Le modifiche ai comandi non sono ancora state confermate con OK.\nUscendo verranno perse. Continuare?"), Fill::None, MB::Warning, MB::Yes | MB::No, MB::No},
    {FreeCmdMode, QMB::eFreeCmdApplyEnabled, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Le modifiche ai comandi non sono state applicate (Applica).\nUscendo verranno perse. Continuare?"), Fill::None, MB::Warning, MB::Yes | MB::No, MB::No},
    {FreeCmdMode, QMB::eFreeCmdOkEnabled, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Le modifiche ai comandi non sono state confermate (OK).\nUscendo verranno perse. Continuare?"), Fill::None, MB::Warning, MB::Yes | MB::No, MB::No},
    {FreeCmdMode, QMB::eFreeCmdReportOpen, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Chiudere prima il rapporto dei Comandi Liberi."), Fill::None, MB::Warning},
    {FreeCmdMode, QMB::eFreeCmdRealign, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il piano comandi è cambiato: i Comandi Liberi devono essere riallineati.\nProcedere con il riallineamento?"), Fill::None, MB::NoIcon, MB::Yes | MB::No, MB::Yes},
    {FreeCmdMode, QMB::eFreeCmdReportBlocks, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Operazione non disponibile mentre il rapporto dei Comandi Liberi è aperto."), Fill::None, MB::Warning},
    {FreeCmdMode, QMB::eFreeCmdMovedNotDeletable, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il comando è stato spostato in Modalità Comandi Liberi e non può essere cancellato."), Fill::None, MB::Warning},
    {FreeCmdMode, QMB::eFreeCmdRealignScsSize, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "SCS è in Controllo Taglia: il riallineamento modificherà i comandi controllati.\nContinuare?"), Fill::None, MB::Warning, MB::Yes | MB::No, MB::No},
    {FreeCmdMode, QMB::eFreeCmdImportQuestion, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Importazione dei Comandi Liberi:"), Fill::JoinAsked, MB::NoIcon, MB::Yes | MB::No, MB::No, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Continuare con l'importazione?")},
    {FreeCmdMode, QMB::eFreeCmdIndexInUse, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "L'indice di associazione %1 è già in uso nel progetto.\nScegliere un nuovo indice per l'indice importato %2."), Fill::Texts, MB::Information},
    {FreeCmdMode, QMB::eFreeCmdModuleRenamed, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il modulo \"%1\" esiste già ed è stato rinominato in \"%2\"."), Fill::Texts, MB::Information},
    {FreeCmdMode, QMB::eFreeCmdFileRefused, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il file comandi manuali \"%1\" non può essere importato:\n%2"), Fill::TextsBack, MB::Warning},
    {FreeCmdMode, QMB::eFreeCmdFileNotSaved, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il file comandi manuali \"%1\" non è stato salvato:\n%2"), Fill::TextsBack, MB::Critical},
    {FreeCmdMode, QMB::eFreeCmdPlaceTaken, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Al posto di arrivo (ago %1, rango %2) c'è già un comando, che non viene sostituito:\nlo spostamento non è stato fatto."), Fill::Texts, MB::Warning},
    {FreeCmdMode, kOtherCases, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Modalità Comandi Liberi."), Fill::Join, MB::Information},

    {Scs, QMB::eScsNoZone, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Non è definita nessuna zona SCS.\nAbilitare comunque SCS?"), Fill::None},
    {Scs, QMB::eScsDisableWithZones, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Disabilitando SCS le zone definite verranno eliminate.\nContinuare?"), Fill::None},
    {Scs, QMB::eScsControlOnLoad, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il progetto è in Controllo Taglia SCS:\nalcune modifiche al progetto non sono possibili."), Fill::None, MB::Information, MB::Ok, MB::Ok},
    {Scs, QMB::eScsSizeChanged, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "La dimensione del disegno è cambiata e il Controllo Taglia SCS verrà perso.\nContinuare?"), Fill::None},
    {Scs, QMB::eScsKeepControl, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il progetto è in Controllo Taglia SCS.\nMantenere il Controllo Taglia nel nuovo progetto?\n(No: il nuovo progetto torna in Acquisizione)"), Fill::None, MB::NoIcon, MB::NoButton, MB::Yes},
    {Scs, QMB::eScsControlledEdit, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il progetto è in Controllo Taglia SCS.\nLa modifica può alterare le zone controllate. Continuare?\n(Sì: non chiedere più per questo progetto)"), Fill::None},
    {Scs, QMB::eScsDrawingSize, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il progetto è in Controllo Taglia SCS.\nApplica: modifica con il controllo\nAnnulla: rinuncia"), Fill::None, MB::NoIcon, MB::Apply | MB::Abort, MB::Abort},
    {Scs, QMB::eScsZonesWithoutFeeder, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Nelle zone SCS %1 manca un alimentatore che controlli le cadute."), Fill::Text, MB::Warning, MB::Ok, MB::Ok},
    {Scs, kOtherCases, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "SCS."), Fill::Join, MB::Information, MB::Ok, MB::Ok},

    {IllegalName, QMB::eNameTooLong, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il nome è troppo lungo: al massimo %1 caratteri."), Fill::Number},
    {IllegalName, QMB::eNameInvalidChars, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il nome contiene caratteri non ammessi.\nCaratteri non ammessi: %1"), Fill::Text},
    {IllegalName, QMB::eNameInvalidChar, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il nome contiene caratteri non ammessi.\nCaratteri non ammessi: %1"), Fill::Text},
    {IllegalName, QMB::eNameIllegalLanguage, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il nome contiene caratteri non ammessi dalla macchina (solo alfabeto latino)."), Fill::None},
    {IllegalName, QMB::eNameNoExtension, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il nome del file deve avere l'estensione del progetto."), Fill::None},
    {IllegalName, QMB::eNameControlChars, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il nome contiene caratteri di controllo, di direzione del testo o di fine riga, che non sono ammessi."), Fill::None},
    {IllegalName, kOtherCases, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Nome non valido."), Fill::Join},

    {CreateSize, QMB::eCreateSizeDone, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Nuova taglia creata."), Fill::Join, MB::Information},
    {CreateSize, QMB::eCreateDimensionsDone, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Nuove dimensioni create."), Fill::Join, MB::Information},
    {CreateSize, QMB::eCreateSizePixelMatrix, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Impossibile ridimensionare la matrice pixel."), Fill::None},
    {CreateSize, QMB::eCreateSizeEngineResize, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Impossibile ridimensionare il disegno."), Fill::None},
    {CreateSize, QMB::eCreateSizeAllStepsFlagged, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Tutti i passi risultano marcati: impossibile derivare la taglia."), Fill::None},
    {CreateSize, QMB::eCreateSizeScsControl, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il progetto è in Controllo Taglia SCS:\nil nuovo progetto sarà in Acquisizione."), Fill::None, MB::Information},
    {CreateSize, QMB::eCreateSizeBuildFailed, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Impossibile costruire i piani o i comandi della nuova taglia."), Fill::None},
    {CreateSize, QMB::eCreateDimensionsBuildFailed, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Impossibile costruire i piani delle nuove dimensioni."), Fill::None},
    {CreateSize, QMB::eCreateSizeScsZones, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Le zone SCS non corrispondono alla nuova taglia."), Fill::None},
    {CreateSize, QMB::eCreateSizeMotorStrips, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Impossibile riportare le strisce del motore maglia."), Fill::None},
    {CreateSize, QMB::eCreateSizeDeviceStrips, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Impossibile riportare le strisce del dispositivo %1."), Fill::Text},
    {CreateSize, QMB::eCreateSizeSteps, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Impossibile riportare i comandi di passo."), Fill::None},
    {CreateSize, kOtherCases, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Errore nella derivazione della taglia."), Fill::Join},

    {ProjectElab, QMB::eElabDefaults, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il progetto verrà rielaborato con i valori predefiniti.\nContinuare?"), Fill::None, MB::Question, MB::Yes | MB::No, MB::No},
    {ProjectElab, QMB::eElabClampConflict, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Lo scarico non è compatibile con le pinze dei guidafili del pannello."), Fill::None, MB::Warning},
    {ProjectElab, kOtherCases, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Elaborazione del progetto."), Fill::Join, MB::Information},

    {ModifyProj, QMB::eModifyLostCommands, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "I comandi seguenti sono andati persi:"), Fill::Append},
    // eModifyStripsFlags: its lines follow the flags (see execModifyProjAdvisor).
    {ModifyProj, kOtherCases, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il progetto è stato modificato."), Fill::Join},

    {CommandPlane, QMB::eCmdPlaneStitchMotor, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il passo non ammette il motore maglia."), Fill::None},
    {CommandPlane, QMB::eCmdPlaneFeederIdle, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "L'alimentatore %1 non è in lavoro su questo passo."), Fill::Text},
    {CommandPlane, QMB::eCmdPlanePlateauStep, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Comando Plateau non ammesso al passo %1."), Fill::Text},
    {CommandPlane, QMB::eCmdPlanePlateauMachine, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Comando Plateau non ammesso su questa macchina."), Fill::None},
    {CommandPlane, QMB::eCmdPlaneCamsOverlap, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Le camme 7 e 9 si sovrappongono al passo %1."), Fill::Text},
    {CommandPlane, QMB::eCmdPlanePlatoMotStep, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Comando PlatoMot non ammesso al passo %1."), Fill::Text},
    {CommandPlane, QMB::eCmdPlanePlatoMotMachine, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Comando PlatoMot non ammesso su questa macchina."), Fill::None},
    {CommandPlane, QMB::eCmdPlaneStopAfterFirst, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Il comando di arresto deve seguire il primo arresto."), Fill::None},
    {CommandPlane, kOtherCases, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Comando non ammesso."), Fill::Join},

    {ProjectScheme, QMB::eSchemeTooShort, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Elemento troppo corto: almeno %1 passi."), Fill::Text},
    {ProjectScheme, QMB::eSchemeTooClose, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Elementi troppo vicini: distanza minima %1 passi."), Fill::Text},
    {ProjectScheme, QMB::eSchemeOverlap, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Gli elementi dello schema non possono sovrapporsi."), Fill::None},
    {ProjectScheme, kOtherCases, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Schema non valido."), Fill::Join},

    {ProjectSkel, QMB::eSkelTooShort, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Elemento troppo corto: almeno %1 passi."), Fill::Text},
    {ProjectSkel, QMB::eSkelClearance, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Spazio insufficiente tra gli elementi: almeno %1 passi."), Fill::Text},
    {ProjectSkel, QMB::eSkelNoExtend, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "L'elemento non può essere allungato."), Fill::None},
    {ProjectSkel, QMB::eSkelNoShrink, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "L'elemento non può essere accorciato."), Fill::None},
    {ProjectSkel, QMB::eSkelFreeAbove, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Servono almeno %1 passi liberi sopra l'elemento."), Fill::Text},
    {ProjectSkel, QMB::eSkelLowestStart, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "L'elemento non può iniziare prima del passo %1."), Fill::Text},
    {ProjectSkel, kOtherCases, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Scheletro non valido."), Fill::Join},

    {ProjectDoc, QMB::eProjectDocRootMissing, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "La cartella di archivio memorizzata non è tra le cartelle disponibili:\nviene usata la prima cartella dell'elenco."), Fill::None},
    {ProjectDoc, kOtherCases, QT_TRANSLATE_NOOP("QOrvandoMessageBox", "Archivio progetti."), Fill::Join},
};
// clang-format on

QString advisorTr(const char *text)
{
    // The context must be the one given in the QT_TRANSLATE_NOOP marks of the tables. With another
    // context no translation would be found and the Italian source text would appear. The marks
    // are needed because the translation tools cannot read a text that arrives through a variable.
    return QCoreApplication::translate("QOrvandoMessageBox", text);
}

// The request of an advisor case, from its frame and its row.
QOrvandoAdvisorRequest advisorRequest(Advisor advisor, int caseNo, const QStringList &texts, int number)
{
    // Works in two steps: first the frame gives the name, title and box, then the row of the case
    // overrides parts of the box and supplies the message. Nothing is shown here, so the caller
    // can still change the request before run().
    QOrvandoAdvisorRequest r;
    for (const AdvisorFrame &frame : kAdvisors) {
        // The loop does not stop at a match, so a second frame for the same advisor would
        // overwrite the first.
        if (frame.advisor != advisor)
            continue;
        r.advisor = QString::fromLatin1(frame.name);
        r.title = advisorTr(frame.title);
        r.icon = frame.icon;
        r.buttons = frame.buttons;
        r.defaultButton = frame.defaultButton;
    }
    // The arguments are passed on as the caller gave them, so a hook can check them without
    // reading the translated message. The case number stays the caller's even when the fallback
    // row supplies the text.
    r.caseNo = caseNo;
    r.texts = texts;
    r.number = number;
    const AdvisorCase *row = nullptr;
    // An exact match replaces whatever was found before, while the fallback is taken only as long
    // as nothing was found. The order of rows therefore does not matter: for case 5, a fallback
    // met first is replaced by row 5, and one met later is ignored because row is already set. Of
    // two rows with the same number, the later one wins.
    for (const AdvisorCase &c : kCases)
        if (c.advisor == advisor && (c.caseNo == caseNo || (!row && c.caseNo == kOtherCases)))
            row = &c;
    // Each advisor has a kOtherCases row at present, so this is reached only if a new advisor is
    // added without one. The request then still has its name, title and buttons.
    if (!row)
        return r; // a case with no row and no fallback: an empty message
    // The three overrides are independent of each other, so a row may change the icon alone, as
    // the one for eFreeCmdReportOpen does, and keep the frame's Ok button.
    if (row->icon != QMessageBox::NoIcon)
        r.icon = row->icon;
    if (row->buttons != QMessageBox::NoButton)
        r.buttons = row->buttons;
    if (row->defaultButton != QMessageBox::NoButton)
        r.defaultButton = row->defaultButton;
    const QString text = advisorTr(row->text);
    // value() gives an empty string past the end of the list, so a row may name a second text even
    // where the advisor passes only one.
    const QString first = texts.value(0);
    const QString second = texts.value(1);
    // There is no default branch, so a compiler can warn when a new Fill value is not handled
    // here.
    switch (row->fill) {
    case Fill::None: r.message = text; break;
    case Fill::Text: r.message = text.arg(first); break;
    // Both texts go in with one arg() call, so a "%2" inside the first is not replaced. For
    // eFreeCmdPlaceTaken the texts "12" and "3" give "ago 12, rango 3".
    case Fill::Texts: r.message = text.arg(first, second); break;
    // For callers that pass the reason first and the file second, while the sentence names the
    // file first. In eFreeCmdFileRefused, text1 ends up after the colon and text2 between the
    // quotes.
    case Fill::TextsBack: r.message = text.arg(second, first); break;
    // Used by eNameTooLong: the number 32 gives "al massimo 32 caratteri". The rows with other
    // fills leave the number out of the message.
    case Fill::Number: r.message = text.arg(number); break;
    // Empty arguments vanish: a machine file error with the texts "", "a.bin" and "" shows the
    // sentence and one line "a.bin".
    case Fill::Join: r.message = joinNonEmpty(QStringList{text} + texts); break;
    // A row with this fill must set asked, or the box would offer Yes and No without a question.
    // The question is translated on its own and comes last, below the details.
    case Fill::JoinAsked: r.message = joinNonEmpty(QStringList{text} + texts + QStringList{advisorTr(row->asked)}); break;
    // Unlike Join, this takes only the first text and adds the line break even when that text is
    // empty. The text may itself hold several lines, such as a list of lost commands.
    case Fill::Append: r.message = text + QLatin1Char('\n') + first; break;
    }
    return r;
}

} // namespace

// The pattern of the numbered advisors: pack the arguments into a list, build the request and run
// it without a parent. The list has one entry even when text is empty. No row of this advisor
// prints the number, so it only reaches a hook.
QMessageBox::StandardButton QOrvandoMessageBox::execApplAdvisor(int caseNo, const QString &text, int number)
{
    return run(advisorRequest(Appl, caseNo, {text}, number), nullptr);
}

QMessageBox::StandardButton QOrvandoMessageBox::execMachineFilesAdvisor(int caseNo, const QString &text1,
                                                                         const QString &text2, const QString &text3)
{
    // A hook gets three texts here, the empty ones included, so the position of each argument is
    // kept. The number is fixed at 0.
    return run(advisorRequest(MachineFiles, caseNo, {text1, text2, text3}, 0), nullptr);
}

QMessageBox::StandardButton QOrvandoMessageBox::execFreeCmdModeAdvisor(int caseNo, const QString &text1,
                                                                        const QString &text2)
{
    // Which text fills %1 depends on the row: Texts takes text1 first, TextsBack takes text2
    // first. Check the row before changing the order of arguments in a call.
    return run(advisorRequest(FreeCmdMode, caseNo, {text1, text2}, 0), nullptr);
}

QMessageBox::StandardButton QOrvandoMessageBox::execScsAdvisor(int caseNo, const QString &text)
{
    // The buttons differ by case: most rows ask Yes or No, eScsDrawingSize offers Apply and Abort,
    // and some only inform with Ok. Callers have to compare with the buttons of their own case.
    return run(advisorRequest(Scs, caseNo, {text}, 0), nullptr);
}

QMessageBox::StandardButton QOrvandoMessageBox::execIllegalNameAdvisor(int kind, const QString &text, int number)
{
    // The kind is the case number. The length limit is passed as number and the forbidden
    // characters as text, and a row uses at most one of the two unless it falls back to the
    // general text, which takes only the text.
    return run(advisorRequest(IllegalName, kind, {text}, number), nullptr);
}

QMessageBox::StandardButton QOrvandoMessageBox::execCreateSizeAdvisor(int caseNo, const QString &text, int number)
{
    // The number does not appear in any message of this advisor; it is there for a hook. The
    // device named by eCreateSizeDeviceStrips comes in as text.
    return run(advisorRequest(CreateSize, caseNo, {text}, number), nullptr);
}

// A fixed question without a table row. Yes means that the changes may be lost; No is the default,
// so a run without a user does not give them up.
QMessageBox::StandardButton QOrvandoMessageBox::execModified()
{
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("execModified");
    r.title = tr("Attenzione");
    r.message = tr("Le modifiche fatte non sono state salvate e verranno perse.\nContinuare?");
    r.icon = QMessageBox::Warning;
    r.buttons = QMessageBox::Yes | QMessageBox::No;
    r.defaultButton = QMessageBox::No;
    return run(r, nullptr);
}

// Lists the broken rules below a heading, one per line. It does not test for an empty list, which
// would show the heading alone, so call it when there is at least one rule.
QMessageBox::StandardButton QOrvandoMessageBox::execModuleRulesAdvisor(const QStringList &brokenRules)
{
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("execModuleRulesAdvisor");
    r.texts = brokenRules;
    // Lets a hook check the count directly: two broken rules give 2. The cast is needed because
    // size() is wider than int in Qt 6.
    r.number = int(brokenRules.size());
    r.title = tr("Regole dei moduli");
    r.message = tr("Regole dei moduli non rispettate:") + QLatin1Char('\n') + brokenRules.join(QLatin1Char('\n'));
    r.icon = QMessageBox::Warning;
    return run(r, nullptr);
}

QMessageBox::StandardButton QOrvandoMessageBox::execProjectElabAdvisor(int caseNo, const QString &text1,
                                                                        const QString &text2)
{
    // Only eElabDefaults asks a question here, with No as its default. The other cases offer just
    // Ok, so their answer decides nothing.
    return run(advisorRequest(ProjectElab, caseNo, {text1, text2}, 0), nullptr);
}

// The flags travel as the request's number, so a hook sees them whatever the message says.
QMessageBox::StandardButton QOrvandoMessageBox::execModifyProjAdvisor(int caseNo, const QString &text, int flags)
{
    QOrvandoAdvisorRequest r = advisorRequest(ModifyProj, caseNo, {text}, flags);
    // This case has no row, so the request arrives with the fallback message, which is replaced
    // here by one line for each flag set. Title, icon and buttons stay those of the advisor.
    if (caseNo == eModifyStripsFlags) {
        QStringList lines;
        // The two bits are tested separately: flags 1 gives the first line, 2 the second and 3
        // both. Other bits add no line, and with neither bit set the message is empty.
        if (flags & 1)
            lines << tr("Alcuni comandi di passo o di striscia sono andati persi.");
        if (flags & 2)
            lines << tr("Alcuni comandi di passo o di striscia sono stati riportati ai valori predefiniti.");
        r.message = joinNonEmpty(lines);
    }
    return run(r, nullptr);
}

QMessageBox::StandardButton QOrvandoMessageBox::execCommandPlaneAdvisor(int caseNo, const QString &text)
{
    // Its rows set no icon or buttons, so each case is a warning with Ok. The step or feeder
    // number is passed as text, already formatted by the caller, since the number is fixed at 0.
    return run(advisorRequest(CommandPlane, caseNo, {text}, 0), nullptr);
}

QMessageBox::StandardButton QOrvandoMessageBox::execProjectSchemeAdvisor(int caseNo, const QString &text)
{
    // The minimum length or distance comes in as text: "4" with eSchemeTooShort gives "almeno 4
    // passi".
    return run(advisorRequest(ProjectScheme, caseNo, {text}, 0), nullptr);
}

QMessageBox::StandardButton QOrvandoMessageBox::execProjectSkelAdvisor(int caseNo, const QString &text)
{
    // Some of these sentences match those of the scheme advisor, but they are separate rows, so a
    // change of wording has to be made in both.
    return run(advisorRequest(ProjectSkel, caseNo, {text}, 0), nullptr);
}

QMessageBox::StandardButton QOrvandoMessageBox::execProjectDocAdvisor(int caseNo, const QString &text, int number)
{
    // The number is only passed on to a hook. The row of eProjectDocRootMissing ignores the text
    // as well, while the fallback row adds it on a line of its own.
    return run(advisorRequest(ProjectDoc, caseNo, {text}, number), nullptr);
}
