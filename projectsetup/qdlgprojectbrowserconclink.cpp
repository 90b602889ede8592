// The concatenation panel: up to five projects of the archive, each with its
// programmed pieces, and the general and bag piece counters; clear, new,
// save and open. Every edit goes straight into the current document; Save is
// offered while the concatenation shown (its name too) differs from the
// saved copy, the codify buttons while the two are equal and the file was
// really read or written.

#include "qdlgprojectbrowserconc.h"

#include "core/qorvandoprompt.h"
#include "qdlgnewname.h"
#include "qdocheader.h"
#include "qorvandocod.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qorvdocfile.h"
#include "qprojectarchive.h"
#include "qprojectlinkdoc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeView>

namespace {

constexpr int kPanelRows = QDlgProjectBrowserConcForm::kRows;

// A count field that holds no number (empty, a lone sign) counts as 0.
int countOf(const QLineEdit *edit)
{
    return edit->text().toInt();
}

QString linkArticleOf(const QString &fileName)
{
    return fileName.section(QLatin1Char('.'), 0, 0);
}

} // namespace

void QDlgProjectBrowserConc::connectPanel()
{
    if (m_bPanelConnected)
        return;
    m_bPanelConnected = true;
    connect(m_ui.butConcClr, &QPushButton::clicked, this, &QDlgProjectBrowserConc::onClickedClearConcatenato);
    connect(m_ui.trwBrowseConc, &QTreeView::doubleClicked, this, &QDlgProjectBrowserConc::onClickedButOpenConc);
    connect(m_ui.ckBoxGen, &QCheckBox::clicked, this, &QDlgProjectBrowserConc::onClickedChkGen);
    connect(m_ui.ckBoxBag1, &QCheckBox::clicked, this, &QDlgProjectBrowserConc::onClickedChkBag1);
    connect(m_ui.ckBoxBag2, &QCheckBox::clicked, this, &QDlgProjectBrowserConc::onClickedChkBag2);
    connect(m_ui.lineEditGen, &QLineEdit::textChanged, this, &QDlgProjectBrowserConc::onLineEditGenEnded);
    connect(m_ui.lineEditBag, &QLineEdit::textChanged, this, &QDlgProjectBrowserConc::onLineEditBagEnded);
    connect(m_ui.cboGen, &QComboBox::currentIndexChanged, this, &QDlgProjectBrowserConc::onCboGenChanged);
    connect(m_ui.cboBag1, &QComboBox::currentIndexChanged, this, &QDlgProjectBrowserConc::onComboBag1Changed);
    connect(m_ui.cboBag2, &QComboBox::currentIndexChanged, this, &QDlgProjectBrowserConc::onComboBag2Changed);
    for (int i = 0; i < kPanelRows; ++i)
        connect(m_ui.lePrg[i], &QLineEdit::textChanged, this, [this, i]() { onLineEditPrg(i); });
    connect(m_ui.butCodifyHdd, &QPushButton::clicked, this, &QDlgProjectBrowserConc::onClickedCodifyHdd);
    connect(m_ui.butCodifyMac, &QPushButton::clicked, this, &QDlgProjectBrowserConc::onClickedCodifyMac);
    connect(m_ui.butCodifyUsb, &QPushButton::clicked, this, &QDlgProjectBrowserConc::onClickedCodifyUsb);
}

void QDlgProjectBrowserConc::setCodifyEnabled(bool on)
{
    m_ui.butCodifyHdd->setEnabled(on);
    m_ui.butCodifyMac->setEnabled(on);
    m_ui.butCodifyUsb->setEnabled(on);
}

// The name and the machine fields reach the current document only when it
// is filled; the concatenation shown has them already.
void QDlgProjectBrowserConc::takeNameAndMachine(QProjectLinkDoc &d) const
{
    d.name = m_ui.edrConcName->text();
    d.setMachineName(m_ui.edrConcMachine->text());
    d.refMachineInfo()->setNameCfg(m_ui.edrConcMachCfg->text());
    d.refMachineInfo()->setGauge(m_ui.edrConcGauge->text().toInt());
    d.refMachineInfo()->setDiameter(m_ui.edrConcDiam->text().toInt());
}

// Save while the concatenation shown is not the one in its file, codify
// while it is. The current document alone does not tell: emptied or made
// new and filled again as it was saved, it equals the saved copy under
// another name or none, and keeps the file's counters while the panel shows
// them reset; what is compared is what a save or a codification would fill
// it with. A file gone (deleted, or its folder renamed) holds nothing.
void QDlgProjectBrowserConc::enableSave()
{
    QProjectLinkDoc shown = *m_pLinkDoc;
    showInto(shown);
    const bool inFile = isLinkOnDisk() && shown == *m_pLinkDocSaved;
    m_ui.butSaveConc->setEnabled(!inFile);
    setCodifyEnabled(inFile);
}

bool QDlgProjectBrowserConc::isLinkOnDisk() const
{
    return !m_strLinkFile.isEmpty() && QFileInfo(m_strLinkFile).isFile();
}

void QDlgProjectBrowserConc::checkLinkFile()
{
    // An empty panel stays empty: only one in step with its file changes.
    if (m_ui.butCodifyHdd->isEnabled() && !isLinkOnDisk())
        enableSave();
}

int QDlgProjectBrowserConc::firstFreeRow() const
{
    for (int i = 0; i < kPanelRows; ++i)
        if (m_ui.leArt[i]->text().isEmpty())
            return i;
    return -1;
}

// ---------------------------------------------------------------- rows

void QDlgProjectBrowserConc::addProjectToConcatenation(const QString &projectPath)
{
    // Each row is judged on its own project's header, not on what the
    // information panel showed last.
    QDocHeader header;
    QString why;
    if (!QOrvDocFile::loadProjectHeader(projectPath, header, &why)) {
        showError(tr("Il progetto %1 non si può leggere:\n%2").arg(QDir::toNativeSeparators(projectPath), why));
        return;
    }
    const int row = firstFreeRow();
    // A sixth project is refused with a word: ignored silently, the user
    // took it for joined.
    if (row < 0) {
        warn(tr("Attenzione!\nIl concatenato contiene già %1 progetti.").arg(kPanelRows));
        return;
    }
    const QString gauge = QString::number(header.gauge);
    const QString diameter = QString::number(header.diameter);
    if (row == 0) {
        m_ui.edrConcDiam->setText(diameter);
        m_ui.edrConcGauge->setText(gauge);
        m_ui.edrConcMachCfg->setText(header.getNameCfg());
        m_ui.edrConcMachine->setText(header.getMachineName());
    } else if (m_ui.edrConcDiam->text() != diameter || m_ui.edrConcGauge->text() != gauge) {
        warn(tr("Attenzione!\nIl Progetto NON è compatibile con i precedenti"));
        return;
    }
    m_ui.leArt[row]->setText(linkArticleOf(QFileInfo(projectPath).fileName()));
    m_ui.lePrg[row]->setEnabled(true);
    m_rowKind[row] = 1;
    m_pLinkDoc->addProject(m_ui.leArt[row]->text(), 1, countOf(m_ui.lePrg[row]), false, false);
    if (row == 0) {
        m_ui.butSaveConc->setEnabled(true);
        setCodifyEnabled(false);
    }
    enableSave();
}

void QDlgProjectBrowserConc::onLineEditPrg(int row)
{
    if (m_pLinkDoc->countProjects() > row)
        m_pLinkDoc->setProjectTarget(row, countOf(m_ui.lePrg[row]));
    enableSave();
}

// ---------------------------------------------------------------- counters

void QDlgProjectBrowserConc::onClickedChkGen()
{
    const bool machine = m_ui.ckBoxGen->isChecked();
    m_pLinkDoc->sockCountGenUseMachine = machine;
    m_ui.lineEditGen->setEnabled(!machine);
    m_ui.cboGen->setEnabled(!machine);
    enableSave();
}

void QDlgProjectBrowserConc::onLineEditGenEnded()
{
    m_pLinkDoc->sockCountGenProgrammed = countOf(m_ui.lineEditGen);
    enableSave();
}

void QDlgProjectBrowserConc::onCboGenChanged(int index)
{
    if (index < 0)
        return;
    m_pLinkDoc->genOperation = m_ui.cboGen->currentText();
    enableSave();
}

void QDlgProjectBrowserConc::onClickedChkBag1()
{
    const bool machine = m_ui.ckBoxBag1->isChecked();
    m_pLinkDoc->sockCountBagUseMachine = machine;
    m_ui.lineEditBag->setEnabled(!machine);
    m_ui.cboBag1->setEnabled(!machine);
    enableSave();
}

void QDlgProjectBrowserConc::onLineEditBagEnded()
{
    m_pLinkDoc->sockCountBagProgrammed = countOf(m_ui.lineEditBag);
    enableSave();
}

void QDlgProjectBrowserConc::onComboBag1Changed(int index)
{
    if (index < 0)
        return;
    m_pLinkDoc->bagOperation = m_ui.cboBag1->currentText();
    enableSave();
}

void QDlgProjectBrowserConc::onClickedChkBag2()
{
    m_pLinkDoc->sockCountBagArticleChange = m_ui.ckBoxBag2->isChecked();
    enableSave();
}

void QDlgProjectBrowserConc::onComboBag2Changed(int index)
{
    if (index < 0)
        return;
    m_pLinkDoc->sockCountBagNumber = m_ui.cboBag2->currentText().toInt();
    enableSave();
}

// ---------------------------------------------------------------- clear, new

void QDlgProjectBrowserConc::onClickedClearConcatenato()
{
    // The saved copy is still what its file holds: filled again as it was,
    // under its name, the concatenation is that file's and codifies.
    m_pLinkDoc->clearProjects();
    m_ui.edrConcName->clear();
    m_ui.edrConcDiam->clear();
    m_ui.edrConcGauge->clear();
    for (QCheckBox *b : {m_ui.ckBoxCntPzMac, m_ui.ckBoxGen, m_ui.ckBoxBag1, m_ui.ckBoxBag2})
        b->setChecked(false);
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui.lineEditGen, m_ui.cboGen, m_ui.lineEditBag, m_ui.cboBag1})
        w->setEnabled(true);
    {
        // Refilling the lists does not touch the document.
        const QSignalBlocker g(m_ui.cboGen), b1(m_ui.cboBag1), b2(m_ui.cboBag2);
        const QStringList operations{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        m_ui.cboGen->clear();
        m_ui.cboGen->addItems(operations);
        m_ui.cboBag1->clear();
        m_ui.cboBag1->addItems(operations);
        m_ui.cboBag2->clear();
        m_ui.cboBag2->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
        m_ui.cboGen->setCurrentIndex(0);
        m_ui.cboBag1->setCurrentIndex(0);
        m_ui.cboBag2->setCurrentIndex(0);
    }
    for (QLineEdit *e : {m_ui.lineEditGen, m_ui.lineEditBag}) {
        e->setValidator(new QIntValidator(e));
        e->setText(QStringLiteral("0"));
    }
    for (int i = 0; i < kPanelRows; ++i) {
        m_ui.leArt[i]->clear();
        m_ui.lePrg[i]->setValidator(new QIntValidator(m_ui.lePrg[i]));
        m_ui.lePrg[i]->setText(QStringLiteral("0"));
        m_ui.lePrg[i]->setEnabled(false);
        m_ui.ckBoxMgl[i]->setChecked(false);
        m_ui.ckBoxAli[i]->setChecked(false);
        m_rowKind[i] = 1;
    }
    m_ui.butSaveConc->setEnabled(false);
    setCodifyEnabled(false);
}

void QDlgProjectBrowserConc::onClickedButNewConc()
{
    QDlgNewName dlg(tr("Nuovo concatenato"), QString(), nullptr);
    if (dlg.exec() != QDialog::Accepted)
        return;
    onClickedClearConcatenato();
    m_ui.edrConcName->setText(dlg.newName());
    m_ui.butSaveConc->setEnabled(false);
}

// ---------------------------------------------------------------- fill, save, open

void QDlgProjectBrowserConc::fillLinkDoc()
{
    showInto(*m_pLinkDoc);
    m_pLinkDoc->unnamed = false;
}

// The unnamed flag is not shown: a file's own stays until a save or a
// codification fills the document.
void QDlgProjectBrowserConc::showInto(QProjectLinkDoc &d) const
{
    takeNameAndMachine(d);
    d.sockCountLockMachine = m_ui.ckBoxCntPzMac->isChecked();
    d.sockCountGenUseMachine = m_ui.ckBoxGen->isChecked();
    d.sockCountGenProgrammed = countOf(m_ui.lineEditGen);
    // A value the lists do not offer (read from a file) stays as it was.
    if (m_ui.cboGen->currentIndex() >= 0)
        d.genOperation = m_ui.cboGen->currentText();
    d.sockCountBagUseMachine = m_ui.ckBoxBag1->isChecked();
    d.sockCountBagProgrammed = countOf(m_ui.lineEditBag);
    if (m_ui.cboBag1->currentIndex() >= 0)
        d.bagOperation = m_ui.cboBag1->currentText();
    d.sockCountBagArticleChange = m_ui.ckBoxBag2->isChecked();
    if (m_ui.cboBag2->currentIndex() >= 0)
        d.sockCountBagNumber = m_ui.cboBag2->currentText().toInt();
    d.clearProjects();
    // Each row keeps the kind and the two flags it was read with: written
    // as 1, false and false, a save or codification changed what the file
    // holds for rows the user never touched.
    for (int i = 0; i < kPanelRows; ++i)
        if (!m_ui.leArt[i]->text().isEmpty())
            d.addProject(m_ui.leArt[i]->text(), m_rowKind[i], countOf(m_ui.lePrg[i]), m_ui.ckBoxMgl[i]->isChecked(),
                         m_ui.ckBoxAli[i]->isChecked());
}

QString QDlgProjectBrowserConc::SaveLinkFile(const QString &fileName)
{
    const QString root = QOrvandoRegistry().getProjectLinkPath();
    const QString folder = QOrvandoCom::makeConfigGaugeDiamPath(root, m_ui.edrConcMachCfg->text(),
                                                                m_ui.edrConcGauge->text().toInt(),
                                                                m_ui.edrConcDiam->text().toInt());
    const QString start = QDir().mkpath(folder) ? folder : root;
    m_linkModel.refresh(folder);
    const QString startPath = start + QLatin1Char('/') + fileName;
    for (;;) {
        // The archive lists concatenations by their extension: it is added
        // to a name that does not end with it, as before, and the overwrite
        // question is asked about the name so completed, which is what gets
        // written (Qt's own asked about the name as typed).
        const QString path = QOrvandoPrompt::getSaveFileName(this, tr("Salva con nome"), startPath,
                                                             tr("File comandi concatenati (*.ocn)"),
                                                             QOrvandoCom::concatenateFilesExt(),
                                                             QOrvandoPrompt::eSuffixUnlessPresent);
        if (path.isEmpty())
            return QString();
        const QString name = QFileInfo(path).fileName();
        // The program coded from it takes the name before the first dot
        // (machine names are short): "Autunno.2.ocn" would be coded as
        // "Autunno", the program of "Autunno.ocn", and replace it at an
        // export. Such a name is refused here, where the collision would
        // arise; files that exist keep opening and coding as they do.
        const QString stem = name.chopped(QOrvandoCom::concatenateFilesExt().size());
        if (stem.contains(QLatin1Char('.'))) {
            QOrvandoMessageBox(tr("Il nome %1 contiene un punto prima di %2: il programma del concatenato prende solo "
                                  "il nome che precede il primo punto (%3), lo stesso del concatenato %3%2.\n"
                                  "Scegliere un nome senza punti.")
                                   .arg(name, QOrvandoCom::concatenateFilesExt(), linkArticleOf(name)),
                               this)
                .execWarningOk();
            continue;
        }
        bool refused = false;
        const QString invalid = QOrvandoCom::namesInvalidChars();
        for (const QChar c : invalid) {
            if (name.contains(c)) {
                QOrvandoMessageBox::execIllegalNameAdvisor(QOrvandoMessageBox::eNameInvalidChar, invalid, 0);
                refused = true;
            }
        }
        const QByteArray latin = name.toLatin1();
        if (latin.contains('?') || latin.size() != name.size()) {
            QOrvandoMessageBox::execIllegalNameAdvisor(QOrvandoMessageBox::eNameIllegalLanguage, QString(), 0);
            refused = true;
        } else if (!refused && !QProjectArchive::isNewName(name)) {
            // The archive's rule for a new name: no control characters, the C1
            // ones too (Latin-1 lets them through).
            QOrvandoMessageBox::execIllegalNameAdvisor(QOrvandoMessageBox::eNameControlChars, QString(), 0);
            refused = true;
        }
        if (!refused)
            return path;
    }
}

void QDlgProjectBrowserConc::onClickedButSaveConc()
{
    fillLinkDoc();
    const QString path = SaveLinkFile(m_ui.edrConcName->text() + QOrvandoCom::concatenateFilesExt());
    if (path.isEmpty()) {
        enableSave();
        return;
    }
    const QString name = linkArticleOf(QFileInfo(path).fileName());
    m_ui.edrConcName->setText(name);
    m_pLinkDoc->name = name;
    QString why;
    if (!QOrvandoDoc::saveProjectLink(path, m_pLinkDoc.get(), &why)) {
        m_strLinkFile.clear();
        showError(tr("Il concatenato non è stato salvato in %1:\n%2").arg(QDir::toNativeSeparators(path), why));
        m_ui.butSaveConc->setEnabled(true);
        setCodifyEnabled(false);
        return;
    }
    *m_pLinkDocSaved = *m_pLinkDoc;
    m_strLinkFile = path;
    m_linkModel.refresh(path);
    enableSave();
}

void QDlgProjectBrowserConc::onClickedButOpenConc(const QModelIndex &clicked)
{
    if (!clicked.isValid())
        return;
    const QModelIndex index = clicked.siblingAtColumn(0);
    m_strSelectedLinkFile.clear();
    m_strSelectedLinkFileRoot.clear();
    const QString path = m_linkModel.filePath(index);
    const QFileInfo info(path);
    if (info.isDir()) {
        m_strSelectedLinkFolder = path;
        return;
    }
    onClickedClearConcatenato();
    QProjectLinkDoc loaded;
    QString why;
    if (!QOrvandoDoc::loadProjectLink(path, &loaded, &why)) {
        showError(tr("Il concatenato %1 non si può aprire:\n%2").arg(QDir::toNativeSeparators(path), why));
        return;
    }
    // Shown in part it would be saved or codified in part: refused whole.
    if (loaded.projectsInFile() > kPanelRows) {
        showError(tr("Il concatenato %1 contiene %2 progetti: se ne possono concatenare al massimo %3.")
                      .arg(QDir::toNativeSeparators(path))
                      .arg(loaded.projectsInFile())
                      .arg(kPanelRows));
        return;
    }
    // A row the codification could not take as a project of the archive
    // (a folder, a path leaving it) is not shown as if it could.
    for (int i = 0; i < loaded.countProjects(); ++i) {
        if (QOrvandoCod::linkedArticle(loaded.projectName(i)).isEmpty()) {
            showError(tr("Il concatenato %1 non si può aprire:\nla riga %2 nomina \"%3\", che non è il nome di un "
                         "progetto dell'archivio.")
                          .arg(QDir::toNativeSeparators(path))
                          .arg(i + 1)
                          .arg(loaded.projectName(i)));
            return;
        }
    }
    *m_pLinkDoc = loaded;
    *m_pLinkDocSaved = loaded;
    m_strLinkFile = path;
    showLinkDoc();
}

void QDlgProjectBrowserConc::showLinkDoc()
{
    // The connected slots write back the values shown: the documents stay equal.
    const QProjectLinkDoc d = *m_pLinkDoc;
    const QStringList operations{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    m_ui.edrConcName->setText(d.fileName());
    m_ui.edrConcMachine->setText(d.getMachineName());
    m_ui.edrConcMachCfg->setText(d.getNameCfg());
    m_ui.edrConcGauge->setText(QString::number(uint(d.refMachineInfo()->getGauge())));
    m_ui.edrConcDiam->setText(QString::number(uint(d.refMachineInfo()->getDiameter())));
    m_ui.ckBoxCntPzMac->setChecked(d.sockCountLockMachine);
    m_ui.ckBoxGen->setChecked(d.sockCountGenUseMachine);
    m_ui.lineEditGen->setText(QString::number(d.sockCountGenProgrammed));
    m_ui.cboGen->setCurrentIndex(int(operations.indexOf(d.sockCountGenOperation())));
    m_ui.ckBoxBag1->setChecked(d.sockCountBagUseMachine);
    m_ui.lineEditBag->setText(QString::number(d.sockCountBagProgrammed));
    m_ui.cboBag1->setCurrentIndex(int(operations.indexOf(d.sockCountBagOperation())));
    m_ui.ckBoxBag2->setChecked(d.sockCountBagArticleChange);
    m_ui.cboBag2->setCurrentIndex(d.sockCountBagNumber >= 0 && d.sockCountBagNumber < m_ui.cboBag2->count()
                                      ? d.sockCountBagNumber
                                      : -1);
    for (int i = 0; i < kPanelRows && i < d.countProjects(); ++i) {
        m_ui.leArt[i]->setText(d.projectName(i));
        m_ui.lePrg[i]->setText(QString::number(d.projectTarget(i)));
        m_ui.lePrg[i]->setEnabled(true);
        m_ui.ckBoxMgl[i]->setChecked(d.projectModifyMgl(i));
        m_ui.ckBoxAli[i]->setChecked(d.projectModifyAli(i));
        m_rowKind[i] = d.projectKind(i);
    }
    m_ui.lineEditGen->setEnabled(!m_ui.ckBoxGen->isChecked());
    m_ui.cboGen->setEnabled(!m_ui.ckBoxGen->isChecked());
    m_ui.lineEditBag->setEnabled(!m_ui.ckBoxBag1->isChecked());
    m_ui.cboBag1->setEnabled(!m_ui.ckBoxBag1->isChecked());
    enableSave();
}
