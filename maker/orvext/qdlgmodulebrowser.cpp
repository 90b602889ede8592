/*
 * Lists the files of one folder that fit a kind, previews the selected one, and ends with a code
 * that tells the caller what to do with it. The dialog carries out only deletion and the linking
 * of files to colours itself; for the rest the caller reads the result of exec() and
 * selectedFile(). refresh() fills the list, and each change of selection runs updatePreview() and
 * updateButtons(). For the module kind, colour rows lent by the caller are shown as well, and
 * associate() stores the file names in them. The destructor hands these rows back.
 */
#include "qdlgmodulebrowser.h"

#include "qfolderhandle.h"
#include "qmodulemanage.h"
#include "qorvandomessagebox.h"
#include "qorvextmodal.h"
#include "qmoduledocm.h"
#include "qorvandopicture.h"
#include "qprojectarchive.h"
#include "qwgtcolorass.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Side of the square preview, and also the size from which updatePreview() works out its zoom.
constexpr int kPreviewSide = 220;
// A listed file's name, which its text shows escaped.
constexpr int kFileNameRole = Qt::UserRole + 1;
// A list icon is read whole and scaled down: a smaller allowance than the
// preview's.
constexpr qint64 kIconBytes = qint64(64) << 20;

// Calls the dialog's tr() because a free function has none of its own, which puts the titles in
// the same translation context as the dialog's other texts.
QString kindTitle(int kind)
{
    switch (kind) {
    case QModuleManage::eKindCylinder: return QDlgModuleBrowser::tr("Gestione pat");
    case QModuleManage::eKindStitch: return QDlgModuleBrowser::tr("Gestione PAT maglia");
    default: return QDlgModuleBrowser::tr("Gestione moduli");
    }
}
} // namespace

QDlgModuleBrowser::QDlgModuleBrowser(const QString &folder, int kind, const QList<QWgtColorAss *> &rows,
                                     QWidget *parent)
    : QDialog(parent), m_strFolder(folder), m_nKind(kind), m_listRows(rows)
{
    setObjectName(QStringLiteral("QDlgModuleBrowserClass"));
    setWindowTitle(kindTitle(kind));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout();
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QStringLiteral("lstModules"));
    m_pList->setIconSize(QSize(32, 32));
    m_pList->setMinimumWidth(220);
    top->addWidget(m_pList, 1);
    auto *right = new QVBoxLayout();
    m_pPreview = new QLabel(this);
    m_pPreview->setObjectName(QStringLiteral("labPreview"));
    m_pPreview->setFixedSize(kPreviewSide, kPreviewSide);
    m_pPreview->setAlignment(Qt::AlignCenter);
    m_pPreview->setFrameShape(QFrame::StyledPanel);
    right->addWidget(m_pPreview);
    m_pInfo = new QLabel(this);
    m_pInfo->setObjectName(QStringLiteral("labInfo"));
    right->addWidget(m_pInfo);
    right->addStretch(1);
    top->addLayout(right);
    layout->addLayout(top, 1);

    // Other kinds, or a call without rows, get no association box. updateButtons() therefore tests
    // the associate button's pointer before using it.
    if (m_nKind == QModuleManage::eKindModule && !m_listRows.isEmpty()) {
        auto *box = new QGroupBox(tr("Colori del disegno e moduli associati"), this);
        auto *boxLayout = new QVBoxLayout(box);
        auto *scroll = new QScrollArea(box);
        auto *inner = new QWidget(scroll);
        auto *rowsLayout = new QVBoxLayout(inner);
        rowsLayout->setSpacing(2);
        for (QWgtColorAss *row : std::as_const(m_listRows)) {
            // While the dialog lives, the row belongs to its widget tree and would be deleted with
            // it; the destructor undoes this.
            row->setParent(inner);
            row->setDescriptionShown(true);
            rowsLayout->addWidget(row);
            connect(row, &QWgtColorAss::signal_btnColorAssClicked, this, &QDlgModuleBrowser::setCurrentRow);
        }
        rowsLayout->addStretch(1);
        scroll->setWidget(inner);
        scroll->setWidgetResizable(true);
        scroll->setMinimumHeight(140);
        boxLayout->addWidget(scroll);
        auto *assocRow = new QHBoxLayout();
        m_pAssociate = new QPushButton(tr("Associa modulo al colore"), box);
        m_pAssociate->setObjectName(QStringLiteral("m_pbAssociate"));
        auto *clear = new QPushButton(tr("Togli modulo"), box);
        clear->setObjectName(QStringLiteral("m_pbClearAssociation"));
        assocRow->addWidget(m_pAssociate);
        assocRow->addWidget(clear);
        assocRow->addStretch(1);
        boxLayout->addLayout(assocRow);
        layout->addWidget(box);
        // Row and file are read at the moment of the click, so the button acts on whatever is
        // current then. The other button passes an empty name, which removes the link.
        connect(m_pAssociate, &QPushButton::clicked, this, [this]() { associate(m_pCurrentRow, selectedFile()); });
        connect(clear, &QPushButton::clicked, this, [this]() { associate(m_pCurrentRow, QString()); });
    }

    auto *buttons = new QHBoxLayout();
    // A code of 0 or more makes the button close the dialog with that code as the result of
    // exec(). A negative one leaves the button unconnected, for the caller of this helper to wire
    // up, as is done for deletion.
    auto add = [this, buttons](const QString &name, const QString &text, int code) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        buttons->addWidget(b);
        if (code >= 0)
            connect(b, &QPushButton::clicked, this, [this, code]() { done(code); });
        return b;
    };
    // Either these three buttons exist or the Open button does, never both. Code that handles
    // buttons has to allow for the missing ones.
    if (m_nKind == QModuleManage::eKindModule) {
        m_pPaste = add(QStringLiteral("m_pbPaste"), tr("Incolla"), QModuleManage::eOpenPaste);
        m_pImport = add(QStringLiteral("m_pbImportImage"), tr("Importa come immagine"),
                        QModuleManage::eOpenImportImage);
        m_pReplace = add(QStringLiteral("m_pbReplaceZones"), tr("Sostituisci zone"),
                         QModuleManage::eOpenReplaceZones);
    } else {
        m_pOpen = add(QStringLiteral("m_pbOpen"), tr("Apri"), QModuleManage::eOpenChosen);
    }
    m_pDelete = add(QStringLiteral("m_pbDelete"), tr("Elimina"), -1);
    connect(m_pDelete, &QPushButton::clicked, this, &QDlgModuleBrowser::deleteSelected);
    buttons->addStretch(1);
    add(QStringLiteral("m_btnCancel"), tr("Chiudi"), QModuleManage::eOpenNone);
    layout->addLayout(buttons);

    connect(m_pList, &QListWidget::currentRowChanged, this, [this]() {
        updatePreview();
        updateButtons();
    });
    // A double click stands for the Open button, so it does nothing for the module kind, which has
    // several actions and no Open.
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this]() {
        if (m_pOpen)
            done(QModuleManage::eOpenChosen);
    });
    // Runs once the buttons and connections exist, because filling the list selects a row and that
    // updates preview and buttons.
    refresh();
    if (!m_listRows.isEmpty())
        setCurrentRow(m_listRows.first());
    resize(640, m_listRows.isEmpty() ? 380 : 560);
}

// This body runs before the base class deletes the child widgets, so the rows are detached in time
// and survive the dialog.
QDlgModuleBrowser::~QDlgModuleBrowser()
{
    // The rows are the caller's: they leave with their associations.
    for (QWgtColorAss *row : std::as_const(m_listRows))
        row->setParent(nullptr);
}

// Taken from the stored role, not from the visible text, which may be escaped and then would not
// name the file on disk.
QStringList QDlgModuleBrowser::files() const
{
    QStringList list;
    for (int i = 0; i < m_pList->count(); ++i)
        list << m_pList->item(i)->data(kFileNameRole).toString();
    return list;
}

QString QDlgModuleBrowser::selectedFile() const
{
    const QListWidgetItem *item = m_pList->currentItem();
    return item ? item->data(kFileNameRole).toString() : QString();
}

// Compares the real name exactly, including case. If nothing matches, the selection stays as it is
// and false is returned.
bool QDlgModuleBrowser::selectFile(const QString &name)
{
    for (int i = 0; i < m_pList->count(); ++i) {
        if (m_pList->item(i)->data(kFileNameRole).toString() == name) {
            m_pList->setCurrentRow(i);
            return true;
        }
    }
    return false;
}

// Links a file to a colour row, or unlinks it when the name is empty. A null row, as when none is
// current, or one that is not in the dialog's list is ignored.
void QDlgModuleBrowser::associate(QWgtColorAss *row, const QString &name)
{
    if (!row || !m_listRows.contains(row))
        return;
    // The band names the colour and, once it has one, its module.
    if (!row->property("colourDescription").isValid())
        row->setProperty("colourDescription", row->description());
    // The plain colour text was saved as a property before the first change, and each new text is
    // built from it. Linking M and then N thus reads colour and N, not colour, M and N, and
    // unlinking brings back the colour text alone.
    const QString colour = row->property("colourDescription").toString();
    row->setModuleName(name);
    row->setDescription(name.isEmpty() ? colour
                                       : colour + QStringLiteral("  \u2190  ") + QProjectArchive::shownName(name));
    row->setToolTip(row->description());
    // The replace button depends on the rows' module names, which have just changed.
    updateButtons();
}

// Returns true only when the file is gone. No selection, any answer other than Yes, or a failed
// removal leaves list and associations untouched.
bool QDlgModuleBrowser::deleteSelected()
{
    const QString name = selectedFile();
    if (name.isEmpty())
        return false;
    const QString shown = QProjectArchive::shownName(name);
    // The folder listed, opened before the question: by its name after the
    // answer, a folder swapped for a link while the question waited lost a
    // file of the user's of the same name.
    const QFolderHandle folder = QFolderHandle::open(m_strFolder);
    if (QOrvandoMessageBox(tr("Eliminare il file %1 ?").arg(shown), this).execWarning() != QMessageBox::Yes)
        return false;
    if (!folder.removeFile(name)) {
        QOrvandoMessageBox(tr("Il file %1 non si può eliminare").arg(shown), this).execWarningOk();
        return false;
    }
    // Rows that used the deleted file lose their link, so that none goes on naming a file that no
    // longer exists.
    for (QWgtColorAss *row : std::as_const(m_listRows))
        if (row->moduleName() == name)
            associate(row, QString());
    refresh();
    return true;
}

// Rebuilds the list from the folder and tries to keep the selection. The name is saved first
// because clearing the list drops the current item.
void QDlgModuleBrowser::refresh()
{
    const QString keep = selectedFile();
    m_pList->clear();
    const QFileInfoList entries =
        QDir(m_strFolder).entryInfoList({QModuleManage::fileFilter(m_nKind)}, QDir::Files, QDir::Name);
    for (const QFileInfo &entry : entries) {
        // A link to a FIFO or a device is listed as a file: it is no
        // pattern, and reading it could wait for good.
        if (!entry.isFile())
            continue;
        // Shown as itself: a name that holds a bidirectional control or a
        // line separator is shown with it escaped, never as another name.
        auto *item = new QListWidgetItem(QProjectArchive::shownName(entry.fileName()), m_pList);
        item->setData(kFileNameRole, entry.fileName());
        // Stitch files are not read as pictures here and get no icon. For the other kinds, a file
        // that yields no image is still listed, just without one.
        if (m_nKind != QModuleManage::eKindStitch) {
            // Read on the file opened: the file listed may have been
            // replaced since.
            const QImage image = QOrvandoPicture::image(entry.filePath(), kIconBytes);
            if (!image.isNull())
                item->setIcon(QPixmap::fromImage(image.scaled(32, 32, Qt::KeepAspectRatio)));
        }
    }
    // If the earlier file is gone, as after a deletion, or nothing was selected, the first entry
    // is taken.
    if (!selectFile(keep) && m_pList->count() > 0)
        m_pList->setCurrentRow(0);
    // Called directly too, because an empty folder selects no row on the first listing and so
    // signals no change; the buttons must still be disabled then.
    updatePreview();
    updateButtons();
}

void QDlgModuleBrowser::updatePreview()
{
    const QString name = selectedFile();
    // Both labels are emptied first, so no early return below can leave the previous file's
    // picture or size on show.
    m_pPreview->clear();
    m_pInfo->clear();
    if (name.isEmpty())
        return;
    const QString path = QDir(m_strFolder).filePath(name);
    if (m_nKind == QModuleManage::eKindStitch) {
        QModuleDocM module;
        QString why;
        // Two failures are told apart: a file that cannot be loaded shows the reason from load(),
        // while one that loads but is not valid shows its parse error. Stitch files show text
        // only.
        if (!module.load(path, &why))
            m_pInfo->setText(why);
        else
            m_pInfo->setText(module.isValid() ? tr("%1 aghi x %2 ranghi").arg(module.getWidth()).arg(module.getHeight())
                                              : module.parseError());
        return;
    }
    // As large as a pattern may be opened.
    const QImage image = QOrvandoPicture::image(path, QOrvandoPicture::processBytes);
    if (image.isNull()) {
        m_pInfo->setText(tr("non è un'immagine"));
        return;
    }
    // Whole-number zoom, so that pixels stay square: 50 x 30 gives 220 / 50 = 4 and shows 200 x
    // 120, while 10 x 10 would allow 22 but stops at 16. The inner qMax guards the division
    // against zero.
    const int zoom = qBound(1, kPreviewSide / qMax(1, qMax(image.width(), image.height())), 16);
    // Only an image larger than the square still exceeds it at zoom 1, and it is shrunk in
    // proportion: 500 x 200 becomes 220 x 88.
    const QImage shown = image.width() * zoom > kPreviewSide || image.height() * zoom > kPreviewSide
                             ? image.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio)
                             : image.scaled(image.size() * zoom);
    m_pPreview->setPixmap(QPixmap::fromImage(shown));
    // The size shown is that of the file's image, not of the scaled preview.
    m_pInfo->setText(tr("%1 x %2").arg(image.width()).arg(image.height()));
}

void QDlgModuleBrowser::updateButtons()
{
    const bool chosen = !selectedFile().isEmpty();
    // Which of these buttons exist depends on the kind and on the rows, hence the null test.
    for (QPushButton *b : {m_pOpen, m_pPaste, m_pImport, m_pDelete, m_pAssociate})
        if (b)
            b->setEnabled(chosen);
    if (m_pReplace) {
        bool any = false;
        // Replacing zones needs at least one row that is both marked and linked to a module; the
        // file selected in the list plays no part.
        for (QWgtColorAss *row : std::as_const(m_listRows))
            any = any || (!row->moduleName().isEmpty() && row->mark());
        m_pReplace->setEnabled(any);
    }
}

// Makes this the row the association buttons act on and highlights it alone, switching the
// highlight off on the others.
void QDlgModuleBrowser::setCurrentRow(QWgtColorAss *row)
{
    m_pCurrentRow = row;
    for (QWgtColorAss *r : std::as_const(m_listRows))
        r->hiLight(r == row);
}

int QDlgModuleBrowser::exec()
{
    return QOrvExtTestHook<QDlgModuleBrowser>::exec(this);
}

void QDlgModuleBrowser::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgModuleBrowser>::set(std::move(hook));
}
