/*
 * Shows the progress of a job that its caller drives: the caller sets title and range, moves the
 * bar and appends lines to the list. Calls that take a message number look up its text with
 * messageText() and then follow the same path as plain text, ending in addLine(). The enabled
 * state of the Close button is also the flag that says whether the window may be closed, and the
 * key and close handlers read it. Call resetAll() between jobs, since lines and error count
 * otherwise carry on.
 */
#include "qdlgprogressbarinfo.h"

#include "qorvextmodal.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

QDlgProgressBarInfo::QDlgProgressBarInfo(QWidget *parent, QWidget *mainWindow)
    : QDialog(parent)
    , m_pMainWindow(mainWindow)
{
    setObjectName(QStringLiteral("QDlgProgressBarInfo"));
    QOrvExtModal::setHouseFrame(this);
    resize(480, 320);

    auto *layout = new QVBoxLayout(this);
    m_pTitle = new QLabel(this);
    QFont bold = m_pTitle->font();
    bold.setBold(true);
    m_pTitle->setFont(bold);
    layout->addWidget(m_pTitle);
    m_pBar = new QProgressBar(this);
    // A range of 0 to 0 makes QProgressBar show a busy indicator, which suits a job whose length
    // is not known until setRange() is called.
    m_pBar->setRange(0, 0);
    m_pBar->setValue(0);
    layout->addWidget(m_pBar);
    m_pList = new QListWidget(this);
    layout->addWidget(m_pList, 1);
    auto *row = new QHBoxLayout();
    row->addStretch(1);
    m_pClose = new QPushButton(tr("Chiudi"), this);
    m_pClose->setIcon(QIcon(QStringLiteral(":/Orvando/Resources/ButExit.png")));
    m_pClose->setEnabled(false);
    row->addWidget(m_pClose);
    layout->addLayout(row);
    // The window is hidden and not destroyed, so lines() and errorCount() can still be read after
    // the user has dismissed it.
    connect(m_pClose, &QPushButton::clicked, this, &QDialog::hide);
}

QDlgProgressBarInfo::~QDlgProgressBarInfo() = default;

// The texts are looked up at each call and go through tr(), so they follow the translation
// installed at that moment. A number without a case still gives a readable line: 26 becomes
// "Messaggio 26". A new message needs its case here, or the user sees just the number.
QString QDlgProgressBarInfo::messageText(int code)
{
    switch (code) {
    case 20: return tr("Programma codificato");
    case 21: return tr("Codifica fallita");
    case 22: return tr("Nessuna risposta dal processo di codifica: tempo scaduto");
    case 23: return tr("Codifica fallita: dati del progetto non validi");
    case 24: return tr("Codifica fallita: ambiente macchina non valido");
    case 25: return tr("Codifica interrotta per errore");
    // ---- SCS acquisition import: 30 is the reading of the acquisition (done
    // or failed), 31 its data that do not fit, 32 the conversion, 33 the end.
    case 30: return tr("Lettura dell'acquisizione SCS");
    case 31: return tr("I dati dell'acquisizione non corrispondono alle zone SCS del progetto");
    case 32: return tr("Conversione dell'acquisizione SCS non riuscita");
    case 33: return tr("Importazione annullata: le zone SCS del progetto non sono cambiate");
    // ---- elaboration (OrvAut; the numbers are those of orvautmessages.h)
    case 40: return tr("Elaborazione del progetto");
    case 41: return tr("Piano maglia costruito");
    case 42: return tr("Piano guidafili costruito");
    case 43: return tr("Comandi macchina elaborati");
    case 44: return tr("Elaborazione completata");
    case 45: return tr("Regole dei moduli verificate");
    case 46: return tr("Comandi VellKnit elaborati");
    case 47: return tr("Comandi VellMap e VellShape elaborati");
    case 48: return tr("Preparazione della codifica");
    case 49: return tr("Progetto pronto per la codifica");
    case 50: return tr("Piano maglia del modo comandi liberi costruito");
    case 51: return tr("Piano comandi del modo comandi liberi confermato");
    case 60: return tr("Elaborazione fallita: nessun progetto");
    case 61: return tr("Elaborazione fallita: il catalogo dei comandi della macchina è vuoto");
    case 62: return tr("Elaborazione fallita: un colore non ha guidafilo");
    case 63: return tr("Elaborazione fallita: le cadute non dividono il disegno");
    case 64: return tr("Funzione non disponibile in questa versione");
    case 65: return tr("Elaborazione fallita: disegno vuoto o di larghezza diversa dagli aghi");
    case 66: return tr("Elaborazione fallita: nessuna macchina");
    case 67: return tr("Elaborazione fallita: un colore non ha modulo maglia");
    case 68: return tr("Elaborazione fallita: alimentatore Vell non montato");
    case 69: return tr("Il progetto non è elaborato");
    case 70: return tr("Dati elaborati non coerenti con il disegno");
    case 71: return tr("Il progetto non è in modo comandi liberi");
    // ---- end of the elaboration block
    // OrvCod
    case 301: return tr("Codifica del progetto");
    case 302: return tr("Piani codificati");
    case 303: return tr("Comandi codificati");
    case 304: return tr("Programma pronto per il processo server");
    case 305: return tr("Codifica: progetto non elaborato");
    case 306: return tr("Codifica: comando fuori dal programma");
    case 307: return tr("Codifica: impossibile scrivere il programma");
    case 308: return tr("Codifica: cartella macchina mancante");
    case 309: return tr("Codifica: dimensioni o nome del progetto non validi");
    default: return tr("Messaggio %1").arg(code);
    }
}

void QDlgProgressBarInfo::resetAll()
{
    m_pList->clear();
    m_pTitle->clear();
    // Back to the busy indicator, so that the next job does not start with the range of the one
    // before.
    m_pBar->setRange(0, 0);
    m_pBar->setValue(0);
    m_pClose->setEnabled(false);
    // Cleared together with the list, so that the count agrees with the error lines on show.
    m_nErrors = 0;
}

void QDlgProgressBarInfo::setTitleLabel(const QString &title)
{
    m_pTitle->setText(title);
}

QString QDlgProgressBarInfo::titleLabel() const
{
    return m_pTitle->text();
}

// The main window is kept as a plain pointer, so it must still exist whenever this is called.
void QDlgProgressBarInfo::centerWindow()
{
    QRect around;
    if (m_pMainWindow)
        around = m_pMainWindow->frameGeometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        around = screen->availableGeometry();
    // With neither a main window nor a screen the rectangle stays invalid and the dialog does not
    // move. Otherwise the dialog's own centre is taken off the target centre to get its top left
    // corner: for a 480 by 320 dialog and a centre of (960, 540), rect().center() is (239, 159)
    // and the dialog moves to (721, 381).
    if (around.isValid())
        move(around.center() - rect().center());
}

void QDlgProgressBarInfo::addLine(const QString &text, bool last, bool error)
{
    // Giving the list as parent appends the item and hands over its ownership, so clear() in
    // resetAll() deletes it.
    auto *item = new QListWidgetItem(text, m_pList);
    if (last) {
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
    }
    if (error)
        item->setForeground(Qt::red);
    // Keeps the newest line in view when the list is longer than the window.
    m_pList->scrollToItem(item);
}

void QDlgProgressBarInfo::addDescription(int code, bool last)
{
    addLine(messageText(code), last, false);
}

void QDlgProgressBarInfo::addDescription(const QString &text, bool last)
{
    addLine(text, last, false);
}

void QDlgProgressBarInfo::addError(int code)
{
    addError(messageText(code));
}

void QDlgProgressBarInfo::addError(const QString &text)
{
    // Errors are counted in this overload alone. The one taking a number forwards here, so
    // counting there as well would count an error twice.
    ++m_nErrors;
    addLine(text, true, true);
}

void QDlgProgressBarInfo::setRange(int minimum, int maximum)
{
    // A maximum below the minimum is raised to it, so setRange(5, 2) gives 5 to 5.
    m_pBar->setRange(minimum, qMax(minimum, maximum));
}

void QDlgProgressBarInfo::setStep(int step)
{
    // QProgressBar ignores a value outside its range and would stay at the old step. Clamping
    // moves it to the nearest end instead: step 12 in a range of 0 to 10 shows 10.
    m_pBar->setValue(qBound(m_pBar->minimum(), step, m_pBar->maximum()));
}

void QDlgProgressBarInfo::enableClose(bool on)
{
    m_pClose->setEnabled(on);
}

void QDlgProgressBarInfo::forceClose()
{
    // Enabled before hiding, so that the window can be closed if it is shown again without a
    // reset.
    m_pClose->setEnabled(true);
    hide();
}

QStringList QDlgProgressBarInfo::lines() const
{
    QStringList out;
    for (int i = 0; i < m_pList->count(); ++i)
        out << m_pList->item(i)->text();
    return out;
}

bool QDlgProgressBarInfo::isCloseEnabled() const
{
    return m_pClose->isEnabled();
}

int QDlgProgressBarInfo::step() const
{
    return m_pBar->value();
}

int QDlgProgressBarInfo::maximum() const
{
    return m_pBar->maximum();
}

void QDlgProgressBarInfo::keyPressEvent(QKeyEvent *event)
{
    // A running job is not abandoned by a key.
    if (event->key() == Qt::Key_Escape && !m_pClose->isEnabled()) {
        // QDialog answers Escape by rejecting the dialog, so the key has to be stopped here; the
        // check in closeEvent() alone is not enough.
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void QDlgProgressBarInfo::closeEvent(QCloseEvent *event)
{
    // Covers the window's own close button and calls to close(). forceClose() uses hide(), which
    // sends no close event and so does not depend on this check.
    if (!m_pClose->isEnabled()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
