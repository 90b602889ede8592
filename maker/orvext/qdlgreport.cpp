/*
 * Shows a text report on a project below a title that can be edited. The constructor fills both
 * from the document; on OK, accept() lets apply() check and store the title, and its answer
 * decides whether the dialog stays open or with what result it closes. Without a document, or with
 * the article build open, the title is locked and apply() stores nothing.
 */
#include "qdlgreport.h"

#include "qorvextmodal.h"

#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

QDlgReport::QDlgReport(QOrvandoDoc *doc, bool articleBuildOpen, QWidget *parent)
    : QDialog(parent)
    , m_pDoc(doc)
    , m_bReadOnly(articleBuildOpen || !doc)
{
    setObjectName(QStringLiteral("QDlgReportClass"));
    setWindowTitle(tr("Report progetto"));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    m_pTitle = new QLineEdit(this);
    m_pTitle->setObjectName(QStringLiteral("ediTitle"));
    m_pTitle->setMaxLength(QOrvandoCom::m_nProjNameMaxLength);
    m_pTitle->setReadOnly(m_bReadOnly);
    if (doc) {
        const QProjectDoc *project = doc->refProjectDoc();
        // The stored title only: an empty field means "the project name".
        QString title = project->projectTitle();
        QString name = project->refDocInfo()->getName();
        // The extension is dropped so that title and name can be compared: for "calza.orv" the
        // name becomes "calza", and a stored title "calza" leaves the field empty with "calza" as
        // its placeholder.
        if (name.endsWith(QOrvandoCom::projectFilesExt()))
            name.chop(QOrvandoCom::projectFilesExt().size());
        m_pTitle->setText(title == name ? QString() : title);
        m_pTitle->setPlaceholderText(name);
    }
    form->addRow(tr("Titolo"), m_pTitle);
    layout->addLayout(form);

    m_pReport = new QPlainTextEdit(this);
    m_pReport->setObjectName(QStringLiteral("ediReport"));
    m_pReport->setReadOnly(true);
    // The report is built once, here, so it shows the project as it was when the dialog was
    // created. buildReport() reads m_pDoc, which the initialiser list has already set.
    m_pReport->setPlainText(buildReport());
    layout->addWidget(m_pReport, 1);
    QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), tr("Annulla"));
    resize(520, 420);
}

QDlgReport::~QDlgReport() = default;

QString QDlgReport::buildReport() const
{
    if (!m_pDoc)
        return QString();
    QProjectDoc *p = m_pDoc->refProjectDoc();
    const QMachineInfo *m = p->refMachineInfo();
    QStringList lines;
    lines << tr("Progetto: %1").arg(p->refDocInfo()->getName());
    lines << tr("File: %1").arg(p->getPathFileName());
    lines << tr("Macchina: %1").arg(m->getMachineName());
    lines << tr("Configurazione: %1").arg(m->getNameCfg());
    lines << tr("Finezza: %1   Diametro: %2   Aghi: %3").arg(m->getGauge()).arg(m->getDiameter()).arg(m->getNeedles());
    lines << tr("Disegno: %1 x %2").arg(p->getWidth()).arg(p->getHeight());
    lines << tr("Revisione: %1").arg(p->projectRevision());
    lines << tr("Elaborato: %1").arg(p->hasProjectElaboraConfirmed() ? tr("sì") : tr("no"));
    lines << tr("Piano comandi confermato: %1").arg(p->hasProjectCommandConfirmed() ? tr("sì") : tr("no"));
    lines << tr("Modalità protetta: %1").arg(p->isProtectedMode() ? tr("sì") : tr("no"));
    lines << tr("Piano comandi libero: %1").arg(p->isFreeCmdMode() ? tr("sì") : tr("no"));
    // The mode is asked for just when SCS is enabled, which gives three possible texts.
    lines << tr("SCS: %1").arg(p->scsIsEnabled() ? (p->scsIsModeControl() ? tr("controllo taglia") : tr("attivo"))
                                                 : tr("non attivo"));
    return lines.join(QLatin1Char('\n'));
}

QString QDlgReport::reportText() const
{
    return m_pReport->toPlainText();
}

// Outer spaces are removed before the title is checked or stored, so a title of blanks counts as
// empty.
QString QDlgReport::titleText() const
{
    return m_pTitle->text().trimmed();
}

void QDlgReport::setTitleText(const QString &title)
{
    if (!m_bReadOnly)
        m_pTitle->setText(title);
}

bool QDlgReport::isValidTitle(const QString &title)
{
    // Empty is accepted ahead of the name checks, because it stands for having no title of its
    // own.
    if (title.isEmpty())
        return true;
    return title.size() <= QOrvandoCom::m_nProjNameMaxLength && QOrvandoCom::isSafePathName(title)
           && !QOrvandoCom::projectNameContainsInvalidChars(title) && !QOrvandoCom::projectNameHasIllegalLanguage(title);
}

// Returns -1 for a refused title, 1 when the document's title changed and 0 when nothing changed.
int QDlgReport::apply()
{
    if (m_bReadOnly || !m_pDoc)
        return 0;
    const QString title = titleText();
    if (!isValidTitle(title)) {
        // One message is shown even if several rules are broken: length comes first, then
        // language. What remains, names refused by isSafePathName() included, falls to the last
        // branch, which is why "." and ".." are added to the characters listed there.
        if (title.size() > QOrvandoCom::m_nProjNameMaxLength)
            QOrvandoMessageBox::execIllegalNameAdvisor(QOrvandoMessageBox::eNameTooLong, QString(),
                                                       QOrvandoCom::m_nProjNameMaxLength);
        else if (QOrvandoCom::projectNameHasIllegalLanguage(title))
            QOrvandoMessageBox::execIllegalNameAdvisor(QOrvandoMessageBox::eNameIllegalLanguage, QString(), 0);
        else
            QOrvandoMessageBox::execIllegalNameAdvisor(QOrvandoMessageBox::eNameInvalidChars,
                                                       QOrvandoCom::namesInvalidChars() + QStringLiteral(" . .."), 0);
        return -1;
    }
    QProjectDoc *p = m_pDoc->refProjectDoc();
    const QString before = p->projectTitle();
    p->setProjectTitle(title);
    // The title is read back from the document and not compared with the input, so the answer
    // tells what was really stored.
    return p->projectTitle() != before ? 1 : 0;
}

void QDlgReport::accept()
{
    const int r = apply();
    if (r < 0)
        return; // stays open with the title to mend
    // done(r) replaces QDialog::accept() to pass on the answer of apply(). OK with an unchanged
    // title therefore gives 0, the same number as a cancel.
    done(r);
}

int QDlgReport::exec()
{
    return QOrvExtTestHook<QDlgReport>::exec(this);
}

void QDlgReport::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgReport>::set(std::move(hook));
}
