/*
 * Lets the user tie a module file to one drawing colour, by choosing it in a list, pasting a
 * copied one or making one from a stitch. A change loads the file with associaModule, writes its
 * name to the project with storeAssociation, redraws the preview and then tells listeners by
 * signal, so that they find the project already up to date. The loaded module and its file name
 * are separate state: the name keeps its list entry even when no module is loaded. The project's
 * archive folder supplies the files and receives the new ones.
 */
#include "qwgtmoduleasscolor.h"

#include "qdlgmodulemanage.h"
#include "qmacsetting.h"
#include "qmacstitches.h"
#include "qmoduleassociations.h"
#include "qmoduledocc.h"
#include "qmodulemanage.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qprojectarchive.h"
#include "qprojectdoc.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
constexpr int kPreviewSide = 40;
constexpr int kStitchModuleSide = 8; // a module made from a stitch: 8 x 8 cells
// Stitch and file entries keep their raw names in separate roles, so a search by file name can't
// hit a stitch entry.
constexpr int kStitchNameRole = Qt::UserRole + 1;
// A file entry's name, which its text shows escaped (QProjectArchive::shownName).
constexpr int kFileNameRole = Qt::UserRole + 2;
} // namespace

QWgtModuleAssColor::QWgtModuleAssColor(QOrvandoDoc *doc, QOrvandoMachine *machine, QWidget *parent)
    : QWidget(parent), m_pDoc(doc), m_pMachine(machine)
{
    setObjectName(QStringLiteral("QWgtModuleAssColor"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_pColour = new QLabel(this);
    m_pColour->setObjectName(QStringLiteral("labColour"));
    m_pColour->setFixedSize(56, kPreviewSide);
    m_pColour->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pColour);
    m_pCombo = new QComboBox(this);
    m_pCombo->setObjectName(QStringLiteral("cboAssColor"));
    m_pCombo->setMinimumWidth(120);
    layout->addWidget(m_pCombo, 1);
    m_pPreview = new QLabel(this);
    m_pPreview->setObjectName(QStringLiteral("labModulePreview"));
    m_pPreview->setFixedSize(kPreviewSide, kPreviewSide);
    m_pPreview->setFrameShape(QFrame::StyledPanel);
    m_pPreview->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pPreview);
    auto button = [this, layout](const QString &name, const QString &text, const QString &tip) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setFixedWidth(28);
        layout->addWidget(b);
        return b;
    };
    m_pEdit = button(QStringLiteral("butEdit"), QStringLiteral("E"), tr("Modifica il modulo"));
    m_pCopy = button(QStringLiteral("butCopy"), QStringLiteral("C"), tr("Copia il modulo"));
    m_pPaste = button(QStringLiteral("butPaste"), QStringLiteral("V"), tr("Associa il modulo copiato"));
    m_pAll = button(QStringLiteral("butAll"), QStringLiteral("T"),
                    tr("Sostituisce questo modulo in tutti i colori che lo usano"));
    // Stays off until setCopyModule supplies a path.
    m_pPaste->setEnabled(false);
    // activated comes from a choice by the user, not from setCurrentIndex, so selecting a row from
    // code does not store an association.
    connect(m_pCombo, &QComboBox::activated, this, &QWgtModuleAssColor::onComboChosen);
    connect(m_pEdit, &QPushButton::clicked, this, &QWgtModuleAssColor::editModule);
    connect(m_pCopy, &QPushButton::clicked, this, [this]() {
        if (m_pModule)
            emit signalWgtModuleAssCopied(m_pModule.get());
    });
    connect(m_pPaste, &QPushButton::clicked, this, [this]() {
        if (!m_strCopyPath.isEmpty() && associaModule(m_strCopyPath)) {
            storeAssociation();
            updateModulePreview(false);
            emit signalWgtModuleAssOperation(eAssociated);
        }
    });
    connect(m_pAll, &QPushButton::clicked, this, [this]() {
        // The module chosen in the list takes the place of this colour's
        // module in every colour that uses it.
        const QString chosen = m_pCombo->currentData(kFileNameRole).toString();
        if (!m_pModule || m_pCombo->currentData().toInt() != eEntryFile)
            return;
        const QString pathNew = QDir(archiveDir()).filePath(chosen);
        const QString pathRef = m_pModule->getPathFileName();
        if (pathNew != pathRef) {
            emit signalWgtModuleAllName(pathRef, pathNew);
            emit signalWgtModuleAllProj(this, pathRef, pathNew);
        }
    });
    updateModulePreview(false);
}

QWgtModuleAssColor::~QWgtModuleAssColor() = default;

// Empty without a project. updateComboBox and moduleFromStitch test for that, because a QDir built
// on an empty path means the current directory.
QString QWgtModuleAssColor::archiveDir() const
{
    return m_pDoc && m_pDoc->refProjectDoc() ? m_pDoc->refProjectDoc()->getProjArchDir() : QString();
}

void QWgtModuleAssColor::setIndexColor(int index)
{
    m_nIndex = index;
    m_pColour->setText(QString::number(index));
}

void QWgtModuleAssColor::setRgb(QRgb rgb)
{
    // Forces full opacity, whatever alpha the caller passes.
    m_rgb = rgb | 0xff000000u;
    const QColor c = QColor::fromRgb(m_rgb);
    const QColor text = c.lightness() > 128 ? Qt::black : Qt::white;
    m_pColour->setStyleSheet(QStringLiteral("background-color: %1; color: %2; border: 1px solid #606060;")
                                 .arg(c.name(), text.name()));
}

// The paste button also needs a copied path. The copy button is left out because it depends on the
// loaded module, which updateModulePreview looks after.
void QWgtModuleAssColor::setCboAssColorEnabled(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(m_pCombo), static_cast<QWidget *>(m_pEdit),
                       static_cast<QWidget *>(m_pPaste), static_cast<QWidget *>(m_pAll)})
        w->setEnabled(on && (w != m_pPaste || !m_strCopyPath.isEmpty()));
}

// Selects the entry of the name without loading a file. A name that isn't listed falls back to row
// 0 but is remembered, so the next updateComboBox adds and selects it.
void QWgtModuleAssColor::setModuleName(const QString &name)
{
    m_strModule = name;
    const QSignalBlocker block(m_pCombo);
    const int row = name.isEmpty() ? -1 : m_pCombo->findData(name, kFileNameRole);
    m_pCombo->setCurrentIndex(row >= 0 ? row : 0);
}

// Loads into a new object and swaps it in only when that succeeds; on failure the earlier module
// is released too, while m_strModule keeps its value. The project is not touched, so the caller
// has to follow up with storeAssociation. As the former module is let go here, receivers of its
// raw pointer must not hold on to it; setCopyModule keeps just the path.
bool QWgtModuleAssColor::associaModule(const QString &path)
{
    auto module = std::make_unique<QModuleDocC>();
    if (path.isEmpty() || !module->load(path)) {
        m_pModule.reset();
        return false;
    }
    m_pModule = std::move(module);
    m_strModule = QFileInfo(path).fileName();
    setModuleName(m_strModule);
    return true;
}

void QWgtModuleAssColor::updateModulePreview(bool emitRefresh)
{
    if (m_pModule && !m_pModule->image().isNull()) {
        const QImage &img = m_pModule->image();
        // Small modules grow by a whole factor so that cells stay equal in size: 8 x 8 gives 40 /
        // 8 = 5 and fills the square. From 21 cells upwards the factor is 1 and the picture is
        // fitted instead, so 100 x 50 becomes 40 x 20.
        const int zoom = qMax(1, kPreviewSide / qMax(1, qMax(img.width(), img.height())));
        const QImage shown = zoom > 1 ? img.scaled(img.size() * zoom)
                                      : img.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio);
        m_pPreview->setPixmap(QPixmap::fromImage(shown));
        m_pPreview->setToolTip(
            tr("%1: %2 x %3").arg(QProjectArchive::shownName(m_strModule)).arg(img.width()).arg(img.height()));
    } else {
        m_pPreview->clear();
        m_pPreview->setToolTip(tr("Nessun modulo"));
    }
    m_pCopy->setEnabled(m_pModule != nullptr);
    // Callers that send a more specific operation pass false, so listeners are not told twice.
    if (emitRefresh)
        emit signalWgtModuleAssOperation(eRefreshed);
}

// Rebuilds the list as blank entry, archive files, the associated name and then stitches without a
// file. Signals are blocked because clearing and refilling would otherwise report index changes.
void QWgtModuleAssColor::updateComboBox()
{
    const QSignalBlocker block(m_pCombo);
    m_pCombo->clear();
    // Has to stay first: setModuleName and the selection at the end use row 0 as the fallback.
    m_pCombo->addItem(QString(), eEntryNone);
    const QString dir = archiveDir();
    QStringList files;
    if (!dir.isEmpty())
        files = QDir(dir).entryList({QModuleManage::fileFilter(QModuleManage::eKindCylinder)}, QDir::Files, QDir::Name);
    for (const QString &f : std::as_const(files))
        addFileEntry(f);
    // Keeps an associated module visible even if the archive folder doesn't hold it; addFileEntry
    // ignores it when it is already listed.
    if (!m_strModule.isEmpty())
        addFileEntry(m_strModule);
    // A stitch that has no module file yet can be chosen as one.
    const QString ext = QModuleManage::fileExtension(QModuleManage::eKindCylinder);
    if (const QMacStitches *stitches = m_pMachine ? m_pMachine->refMacStitches() : nullptr)
        for (int code : stitches->listStitches()) {
            const QString text = stitches->stitchText(code);
            // The comparison ignores case, so a file that differs from the stitch's text only in
            // case still hides the stitch.
            if (stitches->isStitchSelectionLav(code) || text.isEmpty() || files.contains(text + ext, Qt::CaseInsensitive))
                continue;
            m_pCombo->addItem(tr("%1 (nuovo modulo)").arg(text), eEntryStitch);
            m_pCombo->setItemData(m_pCombo->count() - 1, text, kStitchNameRole);
        }
    // findData gives -1 for a missing name, which qMax turns into the blank row.
    m_pCombo->setCurrentIndex(m_strModule.isEmpty() ? 0 : qMax(0, m_pCombo->findData(m_strModule, kFileNameRole)));
}

void QWgtModuleAssColor::addFileEntry(const QString &name)
{
    // Duplicates are judged by the raw, case-sensitive name, not by the escaped text on show.
    if (m_pCombo->findData(name, kFileNameRole) >= 0)
        return;
    m_pCombo->addItem(QProjectArchive::shownName(name), eEntryFile);
    m_pCombo->setItemData(m_pCombo->count() - 1, name, kFileNameRole);
}

// Returns the path of the stitch's module file, creating it if needed, or an empty string when
// there is no folder, no usable name or the file can't be written.
QString QWgtModuleAssColor::moduleFromStitch(const QString &stitch)
{
    const QString dir = archiveDir();
    const QString name = QModuleManage::checkedName(stitch, QModuleManage::eKindCylinder);
    if (dir.isEmpty() || name.isEmpty())
        return QString();
    const QString path = QDir(dir).filePath(name);
    // A file already there is used as it stands and never overwritten.
    if (QFileInfo::exists(path))
        return path;
    // The module is the colour itself: a picture of its palette index.
    QImage image(kStitchModuleSide, kStitchModuleSide, QImage::Format_Indexed8);
    QVector<QRgb> table(256, 0xff000000u);
    const QMacSetting *setting = m_pMachine ? m_pMachine->refMacSetting() : nullptr;
    // Without machine settings a grey ramp stands in for the palette, so entry 100 becomes (100,
    // 100, 100).
    for (int i = 0; i < table.size(); ++i)
        table[i] = setting ? (setting->colorRgb(0, i) | 0xff000000u) : qRgb(i, i, i);
    image.setColorTable(table);
    // On an indexed image fill writes the palette index, not a colour, so all 64 cells hold
    // m_nIndex. The bound keeps it inside the table: 300 would become 255.
    image.fill(uint(qBound(0, m_nIndex, 255)));
    QModuleDocC module;
    module.setImage(image);
    QString error;
    // The user is told here, so the caller only has to handle the empty path.
    if (!module.save(path, &error)) {
        QOrvandoMessageBox::ShowInfoMessage(tr("Il modulo %1 non può essere scritto: %2").arg(path, error), this);
        return QString();
    }
    return path;
}

void QWgtModuleAssColor::setupUiGuiMap()
{
    setToolTip(m_pModule ? tr("Colore %1: modulo %2").arg(m_nIndex).arg(QProjectArchive::shownName(m_strModule))
                         : tr("Colore %1: nessun modulo").arg(m_nIndex));
}

void QWgtModuleAssColor::setCopyModule(bool on, QModuleDocC *module)
{
    // Keeps the path rather than the pointer, so a paste loads its own copy from the file and does
    // not depend on the source row's module living on.
    m_strCopyPath = on && module ? module->getPathFileName() : QString();
    // Follows the combo box, so a copied module does not re-enable pasting in a row that
    // setCboAssColorEnabled has switched off.
    m_pPaste->setEnabled(!m_strCopyPath.isEmpty() && m_pCombo->isEnabled());
}

void QWgtModuleAssColor::replaceModuleGf(const QString &path)
{
    if (!associaModule(path))
        return;
    storeAssociation();
    // The list is rebuilt after loading because the new file may not have been in it when
    // associaModule tried to select it.
    updateComboBox();
    updateModulePreview(false);
    emit signalWgtModuleAssOperation(eReplaced);
}

// Only offers the file in the list; the row's own association stays. The entry carries the bare
// name, which onComboChosen resolves in the archive folder, and the next rebuild drops it unless
// the folder holds such a file.
void QWgtModuleAssColor::replaceInsideModuleGf(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (!name.isEmpty())
        addFileEntry(name);
}

// Without a loaded module an empty name is written, even if m_strModule still holds one.
void QWgtModuleAssColor::storeAssociation()
{
    if (m_pDoc && m_pDoc->refProjectDoc())
        m_pDoc->refProjectDoc()->refModuleAssociations()->setModuleAssoc(m_nIndex, m_pModule ? m_strModule : QString());
}

void QWgtModuleAssColor::onComboChosen(int row)
{
    const int entry = m_pCombo->itemData(row).toInt();
    const QString name = m_pCombo->itemData(row, kFileNameRole).toString();
    if (entry == eEntryNone) {
        // Noted before the reset, so that eRemoved is sent only when a module was really loaded.
        const bool had = m_pModule != nullptr;
        m_pModule.reset();
        m_strModule.clear();
        storeAssociation();
        updateModulePreview(false);
        if (had)
            emit signalWgtModuleAssOperation(eRemoved);
        return;
    }
    // Choosing the module already loaded again neither reloads it nor sends a signal. If its file
    // failed to load earlier, m_pModule is null and the choice tries once more.
    if (entry == eEntryFile && name == m_strModule && m_pModule)
        return;
    // A stitch is first turned into a file, and from there both kinds of entry take the same path.
    const QString path = entry == eEntryStitch ? moduleFromStitch(m_pCombo->itemData(row, kStitchNameRole).toString())
                                               : QDir(archiveDir()).filePath(name);
    if (path.isEmpty() || !associaModule(path)) {
        // The name has to be cleared before the rebuild, which then settles on the blank row. This
        // exit comes before storeAssociation and sends no signal.
        m_strModule.clear();
        updateComboBox();
        updateModulePreview(false);
        return;
    }
    storeAssociation();
    if (entry == eEntryStitch)
        updateComboBox(); // the new file takes the stitch's place in the list
    updateModulePreview(false);
    emit signalWgtModuleAssOperation(eAssociated);
}

void QWgtModuleAssColor::editModule()
{
    if (!m_pModule)
        return;
    // The dialog gets the loaded module itself, not a copy, and exec blocks until it closes, so
    // the pointer must stay valid that long. Only an accepted dialog refreshes the preview and
    // sends signals.
    QDlgModuleManage editor(m_pModule.get(), m_pDoc, m_pMachine, 0, 0, QString(), window());
    if (editor.exec() != QDialog::Accepted)
        return;
    updateModulePreview(false);
    emit signalWgtModuleAssOperation(eEdited);
    emit signalWgtModuleAssModified(m_pModule.get());
}
