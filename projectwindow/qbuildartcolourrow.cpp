/*
 * Ties one palette colour to a module bitmap in the project's archive folder. The combo box offers
 * the bitmaps found there, and stitches of the machine from which a bitmap is made when chosen. A
 * choice runs through onActivated, which loads the module, records its file name in the project
 * under m_nIndex, refreshes the row and signals the change. The index has to be set first, as a
 * negative one makes onActivated return at once.
 */
#include "qbuildartcolourrow.h"

#include "qmacsetting.h"
#include "qmacstitches.h"
#include "qmoduledocc.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {
constexpr int kRowSwatch = 24;
constexpr int kRowModuleSide = 8; // a module made from a stitch: 8 x 8 cells
const QString kRowModuleSuffix = QStringLiteral(".bmp");
enum RowKind { RowKindNone = 0, RowKindFile = 1, RowKindStitch = 2 };
} // namespace

QBuildArtColourRow::QBuildArtColourRow(QOrvandoDoc *doc, QOrvandoMachine *machine, QWidget *parent)
    : QFrame(parent)
    , m_pDoc(doc)
    , m_pMachine(machine)
{
    setObjectName(QStringLiteral("QBuildArtColourRow"));
    setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(6);
    m_pSwatch = new QLabel(this);
    m_pSwatch->setObjectName(QStringLiteral("labColour"));
    m_pSwatch->setFixedSize(kRowSwatch, kRowSwatch);
    row->addWidget(m_pSwatch);
    m_pName = new QLabel(this);
    m_pName->setObjectName(QStringLiteral("labIndex"));
    m_pName->setMinimumWidth(70);
    row->addWidget(m_pName);
    m_pCombo = new QComboBox(this);
    m_pCombo->setObjectName(QStringLiteral("cboAssColor"));
    m_pCombo->setMinimumWidth(180);
    row->addWidget(m_pCombo, 1);
    m_pPreview = new QLabel(this);
    m_pPreview->setObjectName(QStringLiteral("labPreview"));
    m_pPreview->setFixedSize(kRowSwatch, kRowSwatch);
    row->addWidget(m_pPreview);
    // activated comes from a user's choice only, not from setCurrentIndex, so updateComboBox can
    // rebuild and select without starting onActivated again.
    connect(m_pCombo, qOverload<int>(&QComboBox::activated), this, &QBuildArtColourRow::onActivated);
}

QBuildArtColourRow::~QBuildArtColourRow() = default;

void QBuildArtColourRow::setIndexColor(int index)
{
    m_nIndex = index;
    m_pName->setText(tr("Colore %1").arg(index));
}

void QBuildArtColourRow::setRgb(QRgb rgb)
{
    m_rgb = rgb;
    QPixmap chip(kRowSwatch, kRowSwatch);
    chip.fill(QColor::fromRgb(rgb));
    // A width of 23 draws the border on pixels 0 to 23. The temporary painter ends with this
    // statement, before the pixmap is handed to the label.
    QPainter(&chip).drawRect(0, 0, kRowSwatch - 1, kRowSwatch - 1);
    m_pSwatch->setPixmap(chip);
}

void QBuildArtColourRow::setCboAssColorEnabled(bool on)
{
    m_pCombo->setEnabled(on);
}

void QBuildArtColourRow::setModuleName(const QString &name)
{
    m_strModule = name;
}

// Loads into a new object, so m_pModule holds only a module that was read; a failed load leaves
// none. The project's association is left to the callers.
bool QBuildArtColourRow::associaModule(const QString &path)
{
    auto module = std::make_unique<QModuleDocC>();
    if (!module->load(path)) {
        m_pModule.reset();
        return false;
    }
    m_pModule = std::move(module);
    m_strModule = QFileInfo(path).fileName();
    return true;
}

void QBuildArtColourRow::updateModulePreview(bool)
{
    if (!m_pModule) {
        m_pPreview->clear();
        return;
    }
    // scaled() without an aspect mode stretches the module to the square, whatever its
    // proportions.
    m_pPreview->setPixmap(QPixmap::fromImage(m_pModule->image().scaled(kRowSwatch, kRowSwatch)));
}

// Empty without a project document; updateComboBox then lists no files and moduleFromStitch makes
// none.
QString QBuildArtColourRow::archiveDir() const
{
    const QProjectDoc *p = m_pDoc ? m_pDoc->refProjectDoc() : nullptr;
    return p ? p->getProjArchDir() : QString();
}

void QBuildArtColourRow::updateComboBox()
{
    m_pCombo->clear();
    m_pCombo->addItem(tr("- nessun modulo -"), RowKindNone);
    const QString dir = archiveDir();
    QStringList files;
    if (!dir.isEmpty())
        files = QDir(dir).entryList({QStringLiteral("*") + kRowModuleSuffix}, QDir::Files, QDir::Name);
    for (const QString &f : files)
        m_pCombo->addItem(f, RowKindFile);
    if (const QMacStitches *stitches = m_pMachine ? m_pMachine->refMacStitches() : nullptr)
        for (int code : stitches->listStitches()) {
            // A stitch is offered only while it has no bitmap: with rib.bmp in the folder, a
            // stitch Rib is left out, since case is ignored.
            const QString text = stitches->stitchText(code);
            if (stitches->isStitchSelectionLav(code) || text.isEmpty() || files.contains(text + kRowModuleSuffix, Qt::CaseInsensitive))
                continue;
            m_pCombo->addItem(tr("%1 (nuovo modulo)").arg(text), RowKindStitch);
            // The shown text carries an addition and the first user role holds the kind, so the
            // bare stitch name needs a role of its own.
            m_pCombo->setItemData(m_pCombo->count() - 1, text, Qt::UserRole + 1);
        }
    int current = 0;
    // findText gives -1 for a module whose file is not listed; qMax turns that into row 0, the
    // entry for no module.
    if (m_pModule)
        current = qMax(0, m_pCombo->findText(QFileInfo(m_pModule->getPathFileName()).fileName()));
    m_pCombo->setCurrentIndex(current);
}

// Gives the path of the stitch's bitmap, writing it first if needed; an existing file is taken as
// it is. Empty means failure. Names with a slash or backslash are refused, as they would point
// outside the archive folder.
QString QBuildArtColourRow::moduleFromStitch(const QString &stitch)
{
    const QString dir = archiveDir();
    if (dir.isEmpty() || stitch.contains(QLatin1Char('/')) || stitch.contains(QLatin1Char('\\')))
        return QString();
    const QString path = QDir(dir).filePath(stitch + kRowModuleSuffix);
    if (QFileInfo::exists(path))
        return path;
    // The module is the colour itself, a picture of its palette index.
    QImage image(kRowModuleSide, kRowModuleSide, QImage::Format_Indexed8);
    QVector<QRgb> table(256, 0xff000000);
    const QMacSetting *setting = m_pMachine ? m_pMachine->refMacSetting() : nullptr;
    // The pixels store the palette index and this table only decides how it shows. Alpha is forced
    // to opaque; without machine settings a grey ramp serves, index 200 giving grey 200.
    for (int i = 0; i < 256; ++i)
        table[i] = setting ? (setting->colorRgb(0, i) | 0xff000000) : qRgb(i, i, i);
    image.setColorTable(table);
    image.fill(uint(qBound(0, m_nIndex, 255)));
    QModuleDocC module;
    module.setImage(image);
    QString error;
    if (!module.save(path, &error)) {
        QOrvandoMessageBox::ShowInfoMessage(tr("Il modulo %1 non può essere scritto: %2").arg(path, error));
        return QString();
    }
    return path;
}

// setCurrentIndex does not emit activated, so onActivated is called by hand. True says that the
// text was found, not that a module was loaded.
bool QBuildArtColourRow::chooseModule(const QString &text)
{
    const int row = m_pCombo->findText(text);
    if (row < 0)
        return false;
    m_pCombo->setCurrentIndex(row);
    onActivated(row);
    return true;
}

void QBuildArtColourRow::onActivated(int row)
{
    QProjectDoc *p = m_pDoc ? m_pDoc->refProjectDoc() : nullptr;
    if (!p || m_nIndex < 0)
        return;
    const int kind = m_pCombo->itemData(row).toInt();
    if (kind == RowKindNone) {
        // Remembered before the reset, so that OpRemoved is sent only when a module was really
        // held; choosing the empty row again sends nothing.
        const bool had = bool(m_pModule);
        m_pModule.reset();
        m_strModule.clear();
        p->refModuleAssociations()->setModuleAssoc(m_nIndex, QString());
        updateModulePreview(false);
        if (had)
            emit signalWgtModuleAssOperation(OpRemoved);
        return;
    }
    const QString path = kind == RowKindFile ? QDir(archiveDir()).filePath(m_pCombo->itemText(row))
                                          : moduleFromStitch(m_pCombo->itemData(row, Qt::UserRole + 1).toString());
    if (path.isEmpty() || !associaModule(path)) {
        // The box already shows the row the user picked; the rebuild brings the selection back to
        // what m_pModule holds.
        updateComboBox();
        return;
    }
    // Must follow associaModule, which sets m_strModule to the loaded file's name.
    p->refModuleAssociations()->setModuleAssoc(m_nIndex, m_strModule);
    // After a stitch choice this replaces the stitch's entry with the bitmap just written, and
    // selects it.
    updateComboBox();
    updateModulePreview(false);
    emit signalWgtModuleAssOperation(OpAssociated);
}

void QBuildArtColourRow::setupUiGuiMap()
{
    updateModulePreview(false);
}

void QBuildArtColourRow::setCopyModule(bool, QModuleDocC *)
{
    // Copying a module between colours belongs to the module editor.
}

// Takes a path from the caller instead of a row and emits no signal. List and preview are
// refreshed even when the load fails.
void QBuildArtColourRow::replaceModuleGf(const QString &path)
{
    QProjectDoc *p = m_pDoc ? m_pDoc->refProjectDoc() : nullptr;
    if (associaModule(path) && p)
        p->refModuleAssociations()->setModuleAssoc(m_nIndex, m_strModule);
    updateComboBox();
    updateModulePreview(false);
}

void QBuildArtColourRow::replaceInsideModuleGf(const QString &)
{
    // Modules inside modules belong to the module editor.
}
