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

QMutex hookMutex;
QOrvandoMessageBox::AdvisorHook &hookRef()
{
    static QOrvandoMessageBox::AdvisorHook hook;
    return hook;
}

using SB = QMessageBox::StandardButton;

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
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return true;
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

bool isKnownAnswer(int answer)
{
    return answer != QMessageBox::NoButton;
}

} // namespace

QOrvandoMessageBox::QOrvandoMessageBox(QWidget *parent) : m_parent(parent) {}
QOrvandoMessageBox::QOrvandoMessageBox(const QString &text, QWidget *parent) : m_text(text), m_parent(parent) {}
QOrvandoMessageBox::~QOrvandoMessageBox() = default;

void QOrvandoMessageBox::setText(const QString &text) { m_text = text; }
QString QOrvandoMessageBox::text() const { return m_text; }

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

bool QOrvandoMessageBox::answerByHook(const QOrvandoAdvisorRequest &request, int *answer)
{
    AdvisorHook hook;
    {
        QMutexLocker lock(&hookMutex);
        hook = hookRef();
    }
    int a = request.defaultButton;
    bool answered = false;
    if (hook) {
        a = hook(request);
        answered = true;
    } else if (QStandardPaths::isTestModeEnabled() || nobodyCanAnswer()) {
        // Nobody can answer a box here: take its default.
        answered = true;
    }
    if (answered && answer)
        *answer = a;
    return answered;
}

QMessageBox::StandardButton QOrvandoMessageBox::run(QOrvandoAdvisorRequest request, QWidget *parent)
{
    if (request.title.isEmpty())
        request.title = tr("Orvando");
    int answer = QMessageBox::NoButton;
    if (answerByHook(request, &answer))
        return SB(answer);

    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(request.icon, request.title, request.message, request.buttons, parent);
    box.setDefaultButton(request.defaultButton);
    box.setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    const int r = box.exec();
    if (!isKnownAnswer(r))
        return request.defaultButton;
    return SB(r);
}

// ---- instance warnings

QMessageBox::StandardButton QOrvandoMessageBox::warning(const QString &advisor, QMessageBox::StandardButtons buttons,
                                                        QMessageBox::StandardButton defaultButton)
{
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

QMessageBox::StandardButton QOrvandoMessageBox::execWarningClose()
{
    return warning(QStringLiteral("execWarningClose"), QMessageBox::Close, QMessageBox::Close);
}

QMessageBox::StandardButton QOrvandoMessageBox::execWarningOk()
{
    return warning(QStringLiteral("execWarningOk"), QMessageBox::Ok, QMessageBox::Ok);
}

QMessageBox::StandardButton QOrvandoMessageBox::execWarning()
{
    return warning(QStringLiteral("execWarning"), QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

// ---- plain messages

void QOrvandoMessageBox::ShowInfoMessage(const QString &text, QWidget *parent)
{
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("ShowInfoMessage");
    r.texts << text;
    r.title = tr("Informazione");
    r.message = text;
    r.icon = QMessageBox::Information;
    run(r, parent);
}

void QOrvandoMessageBox::ShowErrorMessage(const QString &className, const QString &function, const QString &text,
                                          QWidget *parent)
{
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("ShowErrorMessage");
    r.texts << className << function << text;
    r.title = tr("Errore");
    r.message = tr("%1\n\n(%2::%3)").arg(text, className, function);
    r.icon = QMessageBox::Critical;
    run(r, parent);
}

void QOrvandoMessageBox::ShowErrorMessage(const QString &className, int versionExpected, int versionRead,
                                          const QString &function, const QString &text, QWidget *parent)
{
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("ShowErrorMessage");
    r.texts << className << function << text;
    r.number = versionRead;
    r.title = tr("Errore");
    r.message = tr("%1\n\n(%2::%3, versione attesa %4, letta %5)")
                    .arg(text, className, function)
                    .arg(versionExpected)
                    .arg(versionRead);
    r.icon = QMessageBox::Critical;
    run(r, parent);
}

// ---- numbered advisors

QMessageBox::StandardButton QOrvandoMessageBox::execApplAdvisor(int caseNo, const QString &text, int number)
{
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("execApplAdvisor");
    r.caseNo = caseNo;
    r.texts << text;
    r.number = number;
    r.title = tr("Orvando");
    r.icon = QMessageBox::Critical;
    switch (caseNo) {
    case 0:
        r.message = tr("L'ambiente macchina installato è troppo vecchio per questo programma.\n"
                       "Versione richiesta: %1\nAggiornare l'ambiente macchina e riavviare.")
                        .arg(text);
        break;
    default:
        r.message = joinNonEmpty({tr("Errore dell'applicazione."), text});
        break;
    }
    return run(r, nullptr);
}

QMessageBox::StandardButton QOrvandoMessageBox::execMachineFilesAdvisor(int caseNo, const QString &text1,
                                                                         const QString &text2, const QString &text3)
{
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("execMachineFilesAdvisor");
    r.caseNo = caseNo;
    r.texts << text1 << text2 << text3;
    r.title = tr("File macchina");
    r.icon = QMessageBox::Critical;
    QString head;
    switch (caseNo) {
    case eMachineNotLoaded:
        head = tr("Impossibile caricare la macchina: la descrizione della macchina è mancante o danneggiata.");
        break;
    case eMachineFilesNotVerified:
        head = tr("I file della macchina non sono validi o mancano.\n"
                  "Controllare la cartella della macchina nelle impostazioni.");
        break;
    default:
        head = tr("Errore nei file della macchina.");
        break;
    }
    r.message = joinNonEmpty({head, text1, text2, text3});
    return run(r, nullptr);
}

QMessageBox::StandardButton QOrvandoMessageBox::execFreeCmdModeAdvisor(int caseNo, const QString &text1,
                                                                        const QString &text2)
{
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("execFreeCmdModeAdvisor");
    r.caseNo = caseNo;
    r.texts << text1 << text2;
    r.title = tr("Comandi Liberi");
    r.icon = QMessageBox::Question;
    switch (caseNo) {
    case 0:
        r.message = tr("I Comandi Liberi sono bloccati.\nVuoi sbloccarli?\n(Ignora li lascia bloccati)");
        r.buttons = QMessageBox::Yes | QMessageBox::Ignore;
        r.defaultButton = QMessageBox::Ignore;
        break;
    case 1:
        r.message = tr("Il piano comandi del progetto non corrisponde a quello dei Comandi Liberi.\n"
                       "Continuare comunque?\n(Ignora annulla l'operazione)");
        r.buttons = QMessageBox::Yes | QMessageBox::Ignore;
        r.defaultButton = QMessageBox::Ignore;
        break;
    case 2:
        r.message = tr("Il progetto in Modalità Comandi Liberi è stato modificato.\n"
                       "Sì: continua e salva\nNo: abbandona le modifiche\nIgnora: annulla l'operazione");
        r.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Ignore;
        r.defaultButton = QMessageBox::Ignore;
        break;
    case 3:
        r.message = tr("Le modifiche ai comandi non sono ancora state confermate con OK.\n"
                       "Uscendo verranno perse. Continuare?");
        r.buttons = QMessageBox::Yes | QMessageBox::No;
        r.defaultButton = QMessageBox::No;
        r.icon = QMessageBox::Warning;
        break;
    case 4:
        r.message = tr("Le modifiche ai comandi non sono state applicate (Applica).\n"
                       "Uscendo verranno perse. Continuare?");
        r.buttons = QMessageBox::Yes | QMessageBox::No;
        r.defaultButton = QMessageBox::No;
        r.icon = QMessageBox::Warning;
        break;
    case 5:
        r.message = tr("Le modifiche ai comandi non sono state confermate (OK).\n"
                       "Uscendo verranno perse. Continuare?");
        r.buttons = QMessageBox::Yes | QMessageBox::No;
        r.defaultButton = QMessageBox::No;
        r.icon = QMessageBox::Warning;
        break;
    case 6:
        r.message = tr("Chiudere prima il rapporto dei Comandi Liberi.");
        r.icon = QMessageBox::Warning;
        break;
    case 7:
        r.message = tr("Il piano comandi è cambiato: i Comandi Liberi devono essere riallineati.\n"
                       "Procedere con il riallineamento?");
        r.buttons = QMessageBox::Yes | QMessageBox::No;
        r.defaultButton = QMessageBox::Yes;
        break;
    case 8:
        r.message = tr("Operazione non disponibile mentre il rapporto dei Comandi Liberi è aperto.");
        r.icon = QMessageBox::Warning;
        break;
    case 10:
        r.message = tr("Il comando è stato spostato in Modalità Comandi Liberi e non può essere cancellato.");
        r.icon = QMessageBox::Warning;
        break;
    case 11:
        r.message = tr("SCS è in Controllo Taglia: il riallineamento modificherà i comandi controllati.\n"
                       "Continuare?");
        r.buttons = QMessageBox::Yes | QMessageBox::No;
        r.defaultButton = QMessageBox::No;
        r.icon = QMessageBox::Warning;
        break;
    case 12:
        r.message = joinNonEmpty({tr("Importazione dei Comandi Liberi:"), text1, text2,
                                  tr("Continuare con l'importazione?")});
        r.buttons = QMessageBox::Yes | QMessageBox::No;
        r.defaultButton = QMessageBox::No;
        break;
    case 13:
        r.message = tr("L'indice di associazione %1 è già in uso nel progetto.\n"
                       "Scegliere un nuovo indice per l'indice importato %2.")
                        .arg(text1, text2);
        r.icon = QMessageBox::Information;
        break;
    case 14:
        r.message = tr("Il modulo \"%1\" esiste già ed è stato rinominato in \"%2\".").arg(text1, text2);
        r.icon = QMessageBox::Information;
        break;
    case 15: // a manual-commands file refused: text1 why, text2 the file
        r.message = tr("Il file comandi manuali \"%1\" non può essere importato:\n%2").arg(text2, text1);
        r.icon = QMessageBox::Warning;
        break;
    case 16: // a manual-commands file not written: text1 why, text2 the file
        r.message = tr("Il file comandi manuali \"%1\" non è stato salvato:\n%2").arg(text2, text1);
        r.icon = QMessageBox::Critical;
        break;
    default:
        r.message = joinNonEmpty({tr("Modalità Comandi Liberi."), text1, text2});
        r.icon = QMessageBox::Information;
        break;
    }
    return run(r, nullptr);
}

QMessageBox::StandardButton QOrvandoMessageBox::execScsAdvisor(int caseNo, const QString &text)
{
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("execScsAdvisor");
    r.caseNo = caseNo;
    r.texts << text;
    r.title = tr("SCS");
    r.icon = QMessageBox::Question;
    r.buttons = QMessageBox::Yes | QMessageBox::No;
    r.defaultButton = QMessageBox::No;
    switch (caseNo) {
    case 1:
        r.message = tr("Non è definita nessuna zona SCS.\nAbilitare comunque SCS?");
        break;
    case 2:
        r.message = tr("Disabilitando SCS le zone definite verranno eliminate.\nContinuare?");
        break;
    case 4:
        r.message = tr("Il progetto è in Controllo Taglia SCS:\n"
                       "alcune modifiche al progetto non sono possibili.");
        r.buttons = QMessageBox::Ok;
        r.defaultButton = QMessageBox::Ok;
        r.icon = QMessageBox::Information;
        break;
    case 6:
        r.message = tr("La dimensione del disegno è cambiata e il Controllo Taglia SCS verrà perso.\n"
                       "Continuare?");
        break;
    case 7:
        r.message = tr("Il progetto è in Controllo Taglia SCS.\n"
                       "Mantenere il Controllo Taglia nel nuovo progetto?\n"
                       "(No: il nuovo progetto torna in Acquisizione)");
        r.defaultButton = QMessageBox::Yes;
        break;
    case 10:
        r.message = tr("Il progetto è in Controllo Taglia SCS.\n"
                       "La modifica può alterare le zone controllate. Continuare?\n"
                       "(Sì: non chiedere più per questo progetto)");
        break;
    case 11:
        r.message = tr("Il progetto è in Controllo Taglia SCS.\n"
                       "Applica: modifica con il controllo\nAnnulla: rinuncia");
        r.buttons = QMessageBox::Apply | QMessageBox::Abort;
        r.defaultButton = QMessageBox::Abort;
        break;
    case 12:
        r.message = tr("Nelle zone SCS %1 manca un alimentatore che controlli le cadute.").arg(text);
        r.buttons = QMessageBox::Ok;
        r.defaultButton = QMessageBox::Ok;
        r.icon = QMessageBox::Warning;
        break;
    default:
        r.message = joinNonEmpty({tr("SCS."), text});
        r.buttons = QMessageBox::Ok;
        r.defaultButton = QMessageBox::Ok;
        r.icon = QMessageBox::Information;
        break;
    }
    return run(r, nullptr);
}

QMessageBox::StandardButton QOrvandoMessageBox::execIllegalNameAdvisor(int kind, const QString &text, int number)
{
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("execIllegalNameAdvisor");
    r.caseNo = kind;
    r.texts << text;
    r.number = number;
    r.title = tr("Nome non valido");
    r.icon = QMessageBox::Warning;
    switch (kind) {
    case eNameTooLong:
        r.message = tr("Il nome è troppo lungo: al massimo %1 caratteri.").arg(number);
        break;
    case eNameInvalidChars:
    case eNameInvalidChar:
        r.message = tr("Il nome contiene caratteri non ammessi.\nCaratteri non ammessi: %1").arg(text);
        break;
    case eNameIllegalLanguage:
        r.message = tr("Il nome contiene caratteri non ammessi dalla macchina (solo alfabeto latino).");
        break;
    case eNameNoExtension:
        r.message = tr("Il nome del file deve avere l'estensione del progetto.");
        break;
    default:
        r.message = joinNonEmpty({tr("Nome non valido."), text});
        break;
    }
    return run(r, nullptr);
}

QMessageBox::StandardButton QOrvandoMessageBox::execCreateSizeAdvisor(int caseNo, const QString &text, int number)
{
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("execCreateSizeAdvisor");
    r.caseNo = caseNo;
    r.texts << text;
    r.number = number;
    r.title = tr("Nuova Taglia");
    r.icon = QMessageBox::Warning;
    switch (caseNo) {
    case 0: r.message = tr("Nuova taglia creata."); r.icon = QMessageBox::Information; break;
    case 1: r.message = tr("Nuove dimensioni create."); r.icon = QMessageBox::Information; break;
    case 2: r.message = tr("Impossibile ridimensionare la matrice pixel."); break;
    case 3: r.message = tr("Impossibile ridimensionare il disegno."); break;
    case 5: r.message = tr("Tutti i passi risultano marcati: impossibile derivare la taglia."); break;
    case 6:
        r.message = tr("Il progetto è in Controllo Taglia SCS:\nil nuovo progetto sarà in Acquisizione.");
        r.icon = QMessageBox::Information;
        break;
    case 7: r.message = tr("Impossibile costruire i piani o i comandi della nuova taglia."); break;
    case 8: r.message = tr("Impossibile costruire i piani delle nuove dimensioni."); break;
    case 10: r.message = tr("Le zone SCS non corrispondono alla nuova taglia."); break;
    case 11: r.message = tr("Impossibile riportare le strisce del motore maglia."); break;
    case 12: r.message = tr("Impossibile riportare le strisce del dispositivo %1.").arg(text); break;
    case 13: r.message = tr("Impossibile riportare i comandi di passo."); break;
    default: r.message = joinNonEmpty({tr("Errore nella derivazione della taglia."), text}); break;
    }
    return run(r, nullptr);
}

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

QMessageBox::StandardButton QOrvandoMessageBox::execModuleRulesAdvisor(const QStringList &brokenRules)
{
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("execModuleRulesAdvisor");
    r.texts = brokenRules;
    r.number = int(brokenRules.size());
    r.title = tr("Regole dei moduli");
    r.message = tr("Regole dei moduli non rispettate:") + QLatin1Char('\n') + brokenRules.join(QLatin1Char('\n'));
    r.icon = QMessageBox::Warning;
    return run(r, nullptr);
}

QMessageBox::StandardButton QOrvandoMessageBox::execProjectElabAdvisor(int caseNo, const QString &text1,
                                                                        const QString &text2)
{
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("execProjectElabAdvisor");
    r.caseNo = caseNo;
    r.texts << text1 << text2;
    r.title = tr("Elaborazione");
    switch (caseNo) {
    case 1:
        r.message = tr("Il progetto verrà rielaborato con i valori predefiniti.\nContinuare?");
        r.icon = QMessageBox::Question;
        r.buttons = QMessageBox::Yes | QMessageBox::No;
        r.defaultButton = QMessageBox::No;
        break;
    case 4:
        r.message = tr("Lo scarico non è compatibile con le pinze dei guidafili del pannello.");
        r.icon = QMessageBox::Warning;
        break;
    default:
        r.message = joinNonEmpty({tr("Elaborazione del progetto."), text1, text2});
        r.icon = QMessageBox::Information;
        break;
    }
    return run(r, nullptr);
}

QMessageBox::StandardButton QOrvandoMessageBox::execModifyProjAdvisor(int caseNo, const QString &text, int flags)
{
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("execModifyProjAdvisor");
    r.caseNo = caseNo;
    r.texts << text;
    r.number = flags;
    r.title = tr("Modifica progetto");
    r.icon = QMessageBox::Warning;
    if (caseNo == 0) {
        r.message = tr("I comandi seguenti sono andati persi:") + QLatin1Char('\n') + text;
    } else if (caseNo == 1) {
        QStringList lines;
        if (flags & 1)
            lines << tr("Alcuni comandi di passo o di striscia sono andati persi.");
        if (flags & 2)
            lines << tr("Alcuni comandi di passo o di striscia sono stati riportati ai valori predefiniti.");
        r.message = joinNonEmpty(lines);
    } else {
        r.message = joinNonEmpty({tr("Il progetto è stato modificato."), text});
    }
    return run(r, nullptr);
}

QMessageBox::StandardButton QOrvandoMessageBox::execCommandPlaneAdvisor(int caseNo, const QString &text)
{
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("execCommandPlaneAdvisor");
    r.caseNo = caseNo;
    r.texts << text;
    r.title = tr("Piano comandi");
    r.icon = QMessageBox::Warning;
    switch (caseNo) {
    case 1: r.message = tr("Il passo non ammette il motore maglia."); break;
    case 2: r.message = tr("L'alimentatore %1 non è in lavoro su questo passo.").arg(text); break;
    case 3: r.message = tr("Comando Plateau non ammesso al passo %1.").arg(text); break;
    case 4: r.message = tr("Comando Plateau non ammesso su questa macchina."); break;
    case 5: r.message = tr("Le camme 7 e 9 si sovrappongono al passo %1.").arg(text); break;
    case 6: r.message = tr("Comando PlatoMot non ammesso al passo %1.").arg(text); break;
    case 7: r.message = tr("Comando PlatoMot non ammesso su questa macchina."); break;
    case 8: r.message = tr("Il comando di arresto deve seguire il primo arresto."); break;
    default: r.message = joinNonEmpty({tr("Comando non ammesso."), text}); break;
    }
    return run(r, nullptr);
}

QMessageBox::StandardButton QOrvandoMessageBox::execProjectSchemeAdvisor(int caseNo, const QString &text)
{
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("execProjectSchemeAdvisor");
    r.caseNo = caseNo;
    r.texts << text;
    r.title = tr("Schema");
    r.icon = QMessageBox::Warning;
    switch (caseNo) {
    case 0: r.message = tr("Elemento troppo corto: almeno %1 passi.").arg(text); break;
    case 1: r.message = tr("Elementi troppo vicini: distanza minima %1 passi.").arg(text); break;
    case 3: r.message = tr("Gli elementi dello schema non possono sovrapporsi."); break;
    default: r.message = joinNonEmpty({tr("Schema non valido."), text}); break;
    }
    return run(r, nullptr);
}

QMessageBox::StandardButton QOrvandoMessageBox::execProjectSkelAdvisor(int caseNo, const QString &text)
{
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("execProjectSkelAdvisor");
    r.caseNo = caseNo;
    r.texts << text;
    r.title = tr("Scheletro");
    r.icon = QMessageBox::Warning;
    switch (caseNo) {
    case 0: r.message = tr("Elemento troppo corto: almeno %1 passi.").arg(text); break;
    case 1: r.message = tr("Spazio insufficiente tra gli elementi: almeno %1 passi.").arg(text); break;
    case 2: r.message = tr("L'elemento non può essere allungato."); break;
    case 3: r.message = tr("L'elemento non può essere accorciato."); break;
    case 4: r.message = tr("Servono almeno %1 passi liberi sopra l'elemento.").arg(text); break;
    case 5: r.message = tr("L'elemento non può iniziare prima del passo %1.").arg(text); break;
    default: r.message = joinNonEmpty({tr("Scheletro non valido."), text}); break;
    }
    return run(r, nullptr);
}

QMessageBox::StandardButton QOrvandoMessageBox::execProjectDocAdvisor(int caseNo, const QString &text, int number)
{
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("execProjectDocAdvisor");
    r.caseNo = caseNo;
    r.texts << text;
    r.number = number;
    r.title = tr("Archivio progetti");
    r.icon = QMessageBox::Warning;
    if (caseNo == 2)
        r.message = tr("La cartella di archivio memorizzata non è tra le cartelle disponibili:\n"
                       "viene usata la prima cartella dell'elenco.");
    else
        r.message = joinNonEmpty({tr("Archivio progetti."), text});
    return run(r, nullptr);
}
