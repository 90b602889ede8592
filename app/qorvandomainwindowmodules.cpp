// The pattern and module commands: the project's stitch and cylinder patterns
// and drawing modules (files of the archive folder, managed by the maker's
// QModuleManage), and the two module operations that change the drawing:
// a module placed as the selected area, and the colour zones of the cylinder
// plane replaced by modules.

#include "qorvandomainwindow.h"

#include "qorvandoprompt.h"

#include "drawingview/qprojectview.h"
#include "graphictools/qdockcolorbutton.h"
#include "graphictools/qmapdockcolor.h"
#include "import/qdlgimportcolorsremap.h"
#include "import/qdlgimportoption.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qdlgmodulemanage.h"
#include "qdlgmodulemglmanage.h"
#include "qdlgopzionimod.h"
#include "qdlgopzionipat.h"
#include "qmacsetting.h"
#include "qmoduledocc.h"
#include "qmoduledocm.h"
#include "qmodulemanage.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandofilewriter.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qorvandopicture.h"
#include "qprojectarchive.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "qwgtcolorass.h"
#include "qwaitcursor.h"
#include "tools.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QPixmap>

namespace {

constexpr int kModifiedPatterns = 0x1000;

// Checks an action for as long as a command runs.
class CheckedWhileRunning
{
public:
    explicit CheckedWhileRunning(QAction *action) : m_action(action)
    {
        if (m_action)
            m_action->setChecked(true);
    }
    ~CheckedWhileRunning()
    {
        if (m_action)
            m_action->setChecked(false);
    }

private:
    QAction *m_action;
};

QStringList archiveList(const QString &dir)
{
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        return {};
    return QDir(dir).entryList(QDir::Files, QDir::Unsorted);
}

QString archiveDirOf(QProjectChildWindow *child)
{
    return child && child->projectDoc() ? child->projectDoc()->getProjArchDir() : QString();
}

// The pattern and module commands work in the project's archive folder.
// Without one (it could not be made at the open, or it is gone) they did
// nothing and said nothing, or made an empty folder in its place, which the
// next save would have packed in place of the archive's files: they say
// why instead.
bool archiveFolderReady(QWidget *parent, QProjectChildWindow *child)
{
    const QString why = child->archiveFolderUnavailable();
    if (why.isEmpty())
        return true;
    QOrvandoMessageBox(why, parent).execWarningOk();
    return false;
}

// The selection of a rectangle the engine hands out under tool 33, as an
// 8-bit picture in the plane's colours; null without one.
QImage selectionPicture(QOrvandoMainWindow *main, QProjectImage *image)
{
    QGrhToolsAppSettings *settings = main->grhToolsAppSettings();
    const int tool = settings->toolParam()->idTool;
    settings->setTP_idTool(ToolsId_SelectionBitmap);
    HBITMAP bmp = ToolDrawOnLButtonDown(image->toolsDoc(), settings->toolParam());
    settings->setTP_idTool(tool);
    if (!bmp)
        return QImage();
    const QImage picture = OrvDibToImage(bmp);
    DeleteObject(bmp);
    return picture;
}

// Writes a picture whole or not at all, in the format its name says (BMP
// when the name says none).
QString writePicture(const QString &path, const QImage &picture)
{
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        format = "bmp";
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format.constData()))
        return QOrvandoMainWindow::tr("l'immagine non si può codificare come %1").arg(QString::fromLatin1(format));
    return QOrvandoFileWriter::write(path, bytes);
}

// Why a module may not be written at path, against the project's archive
// folder dir: the project packs only the files directly inside it, under
// the names it takes. Empty when it may (elsewhere too: the user's own).
QString archiveRefusal(const QString &dir, const QString &path)
{
    if (dir.isEmpty())
        return QString();
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (QOrvandoCom::isPathInside(dir, folder.absoluteFilePath()))
        return QOrvandoMainWindow::tr("Il modulo %1 non è stato salvato: il progetto non porta con sé le sottocartelle "
                                      "della cartella archivio %2. Salvalo direttamente nella cartella archivio.")
            .arg(QProjectArchive::shownName(target.fileName()), QDir::toNativeSeparators(dir));
    const QFileInfo archive(dir);
    const bool inside = QDir::cleanPath(folder.absoluteFilePath()) == QDir::cleanPath(archive.absoluteFilePath())
                        || (!folder.canonicalFilePath().isEmpty()
                            && folder.canonicalFilePath() == archive.canonicalFilePath());
    // A name made here also shows as itself (QModuleManage::checkedName).
    return inside && !QProjectArchive::isNewName(target.fileName()) ? QModuleManage::invalidNameText(target.fileName())
                                                                     : QString();
}

// A module file as the engine takes a picture: 8 bits of palette indexes.
// A picture with a colour table keeps its indexes; a true-colour one is
// reduced to 256 colours as the module import reduces it, since the
// toolkit's own conversion dithers a picture of more colours and a uniform
// area would come out in two. Null when the file does not load as a
// picture, or the reduction refuses it.
QImage modulePicture(const QString &path)
{
    const QImage picture = QOrvandoPicture::image(path, QOrvandoPicture::processBytes);
    if (picture.isNull() || picture.colorCount() > 0)
        return picture.convertToFormat(QImage::Format_Indexed8);
    HBITMAP reduced = ToolColorReduction(picture, 256);
    if (!reduced)
        return QImage();
    const QImage indexed = OrvDibToImage(reduced);
    DeleteObject(reduced);
    return indexed;
}

} // namespace

// ---- stitch and cylinder patterns

namespace {

// The pattern management of one kind (1 cylinder, 2 stitch).
void managePatterns(QOrvandoMainWindow *main, QProjectChildWindow *child, int kind)
{
    const bool stitch = kind == QModuleManage::eKindStitch;
    const QString dir = archiveDirOf(child);
    const QStringList before = archiveList(dir);
    QModuleManage manager(child->orvandoDoc(), child->orvandoMachine(), main);
    QDlgOpzioniPat options(main, kind);
    const int choice = options.exec();
    switch (choice) {
    case QDlgOpzioniPat::eNew:
    case QDlgOpzioniPat::eOpen:
    case QDlgOpzioniPat::eImport:
        if (!archiveFolderReady(main, child))
            return;
        break;
    default:
        break;
    }
    switch (choice) {
    case QDlgOpzioniPat::eNew: {
        const QString name = stitch ? manager.newModuleMgl(false, 0) : manager.newModuleCyl(false, 0);
        if (!name.isEmpty())
            child->setModified(true, kModifiedPatterns);
        break;
    }
    case QDlgOpzioniPat::eOpen: {
        bool marked = false;
        if (manager.openModule(kind, 1, {}) == QModuleManage::eOpenChosen) {
            const QString path = manager.selectedModule();
            // The file listed may be gone, or be something else, by now.
            const auto unreadable = [main, child, &path]() {
                QOrvandoMessageBox(QOrvandoMainWindow::tr("Il modulo %1 non si può aprire: %2")
                                       .arg(QProjectArchive::shownName(QFileInfo(path).fileName()),
                                            child->orvandoDoc()->lastError()),
                                   main)
                    .execWarningOk();
            };
            if (stitch) {
                QModuleDocM module;
                if (!child->orvandoDoc()->loadModuleM(&module, path)) {
                    unreadable();
                } else {
                    QDlgModuleMglManage editor(&module, child->orvandoDoc(), child->orvandoMachine(), 0, false, false,
                                               false, QString(), false, nullptr);
                    if (editor.exec() == QDialog::Accepted && !module.refDocInfo()->getName().isEmpty()) {
                        child->setModified(true, kModifiedPatterns);
                        marked = true;
                    }
                }
            } else {
                QModuleDocC module;
                if (!child->orvandoDoc()->loadModuleC(&module, path)) {
                    unreadable();
                } else {
                    QDlgModuleManage editor(&module, child->orvandoDoc(), child->orvandoMachine(), 0, 0, QString(),
                                            nullptr);
                    if (editor.exec() == QDialog::Accepted && !module.refDocInfo()->getName().isEmpty()) {
                        child->setModified(true, kModifiedPatterns);
                        marked = true;
                    }
                }
            }
            // Only the cylinder patterns look at the folder after an editor.
            if (stitch || marked)
                break;
        }
        if (archiveList(dir) != before)
            child->setModified(true, kModifiedPatterns);
        break;
    }
    case QDlgOpzioniPat::eImport:
        if (manager.importModule(kind, 1) == 1)
            child->setModified(true, kModifiedPatterns);
        break;
    default:
        break;
    }
}

} // namespace

void QOrvandoMainWindow::slotManagePatM()
{
    CheckedWhileRunning checked(m_pManagePatMAct);
    if (auto *child = qobject_cast<QProjectChildWindow *>(activeChild()); child && child->projectDoc())
        managePatterns(this, child, QModuleManage::eKindStitch);
}

void QOrvandoMainWindow::slotManagePatC()
{
    CheckedWhileRunning checked(m_pManagePatCAct);
    if (auto *child = qobject_cast<QProjectChildWindow *>(activeChild()); child && child->projectDoc())
        managePatterns(this, child, QModuleManage::eKindCylinder);
}

// ---- drawing modules

void QOrvandoMainWindow::moduliPattern()
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    if (!child || !child->projectDoc() || !child->projectImage()) {
        if (m_pModulesAct)
            m_pModulesAct->setChecked(false);
        return;
    }
    CheckedWhileRunning checked(m_pModulesAct);
    const bool protectOff = !m_pProteggiAreaAct || !m_pProteggiAreaAct->isEnabled()
                            || (!m_pInvertiSelAct->isChecked() && !m_pProteggiAreaAct->isChecked());
    const bool fromSelection = controlPointsState() == 1 && protectOff;
    QModuleManage manager(child->orvandoDoc(), child->orvandoMachine(), this);
    QDlgOpzioniMod options(fromSelection, this);
    const int choice = options.exec();
    switch (choice) {
    case QDlgOpzioniMod::eOpen:
    case QDlgOpzioniMod::eImport:
    case QDlgOpzioniMod::eSaveSelection:
        if (!archiveFolderReady(this, child))
            return;
        break;
    default:
        break;
    }
    switch (choice) {
    case QDlgOpzioniMod::eOpen: {
        const QString dir = archiveDirOf(child);
        const QStringList before = archiveList(dir);
        const QList<QWgtColorAss *> rows = moduleColourAssociations();
        const int answer = manager.openModule(QModuleManage::eKindModule, 1, rows);
        qDeleteAll(rows);
        switch (answer) {
        case QModuleManage::eOpenNone:
            if (archiveList(dir) != before)
                child->setModified(true, kModifiedPatterns);
            break;
        case QModuleManage::eOpenPaste: {
            // The module becomes the user pattern, which "Riempie con
            // pattern utente" fills zones with.
            const QImage picture = modulePicture(manager.selectedModule());
            if (picture.isNull())
                break;
            HBITMAP bmp = OrvDibFromImage(picture);
            ToolsId_PixmapToClipboard(bmp, child->projectImage()->toolsDoc());
            DeleteObject(bmp);
            esc2();
            if (m_pSavePatternAct)
                m_pSavePatternAct->setChecked(true);
            break;
        }
        case QModuleManage::eOpenImportImage:
            importModuleImage(&manager);
            break;
        case QModuleManage::eOpenReplaceZones:
            replaceModuleZones(&manager);
            break;
        default:
            break;
        }
        break;
    }
    case QDlgOpzioniMod::eImport:
        if (manager.importModule(QModuleManage::eKindModule, 1) == 1)
            child->setModified(true, kModifiedPatterns);
        break;
    case QDlgOpzioniMod::eSaveSelection: {
        const QString dir = archiveDirOf(child);
        if (!dir.isEmpty())
            // file-act: the project's archive folder made again, empty; the module goes through the writer
            QDir().mkpath(dir);
        // ".bmp" is added to a name without a suffix, as before; the
        // overwrite question is asked about the name so completed, which
        // is what gets written (Qt's own asked about the name as typed).
        const QString path = QOrvandoPrompt::getSaveFileName(this, tr("Salva con nome"), dir, tr("Moduli (*.bmp)"),
                                                             QStringLiteral(".bmp"));
        if (path.isEmpty())
            break;
        // A module the project could not carry at its save would stop it.
        const QString refusal = archiveRefusal(dir, path);
        if (!refusal.isEmpty()) {
            QOrvandoMessageBox(refusal, this).execWarningOk();
            break;
        }
        // The module saved is the user pattern from now on.
        child->doAreaOperation(QChildWindow::eAreaSavePattern, true);
        const QImage picture = selectionPicture(this, child->projectImage());
        const QString why = picture.isNull() ? tr("nessun rettangolo selezionato") : writePicture(path, picture);
        if (!why.isEmpty()) {
            QOrvandoMessageBox(
                tr("Il modulo %1 non è stato salvato: %2").arg(QProjectArchive::shownName(QFileInfo(path).fileName()), why),
                this)
                .execWarningOk();
            break;
        }
        child->setModified(true, kModifiedPatterns);
        break;
    }
    default:
        break;
    }
    updateMenus(true);
}

QList<QWgtColorAss *> QOrvandoMainWindow::moduleColourAssociations()
{
    QList<QWgtColorAss *> rows;
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    QProjectDoc *doc = child ? child->projectDoc() : nullptr;
    QProjectImage *image = child ? child->projectImage() : nullptr;
    if (!doc || !image)
        return rows;
    const QMachineInfo *info = doc->refMachineInfo();
    QMapDockColor *entry = m_mapDockColorsProject.find(info->getMachineName(), info->nameCfgNoDescription());
    if (!entry)
        return rows;
    const quint32 *histogram = image->getHistogram(0);
    if (!histogram)
        return rows;
    for (int i = 0; i < entry->buttonCount(0); ++i) {
        QDockColorButton *button = entry->buttonAt(0, i);
        if (!button || histogram[button->indexColor()] == 0)
            continue;
        auto *row = new QWgtColorAss(nullptr, 0);
        row->setIndexColor(button->indexColor());
        row->setRgb(button->rgb());
        const int switched = ToolsSwitchColorFind(image->toolsDoc(), 0, button->indexColor());
        if (switched >= 0 && switched <= 255)
            if (QDockColorButton *to = entry->buttonById(0, quint8(switched)))
                row->setGradient(button->rgb(), to->rgb());
        row->setDescription(button->description());
        row->setToolTip(button->description());
        row->setModuleName(QString());
        row->setMark(true);
        rows << row;
    }
    return rows;
}

bool QOrvandoMainWindow::importModuleImage(QModuleManage *manager)
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    if (!manager || !child || !child->projectDoc() || !child->projectImage())
        return false;
    QImage picture = QOrvandoPicture::image(manager->selectedModule(), QOrvandoPicture::processBytes);
    if (picture.isNull())
        return false;
    QProjectDoc *doc = child->projectDoc();
    const QSize document(doc->getWidth(), doc->heightPlane(0));
    QDlgImportOption option(manager->moduleWidth(), manager->moduleHeight(), document.width(), document.height(),
                            this);
    if (option.exec() != 1)
        return false;
    const int flags = option.sizeFlags();
    const QSize target = QDlgImportOption::targetSize(flags, picture.size(),
                                                      QSize(option.userNeedles, option.userRanks), document);
    if (target != picture.size())
        picture = picture.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QMacSetting *setting = child->orvandoMachine() ? child->orvandoMachine()->refMacSetting() : nullptr;
    QProjectImage *image = child->projectImage();
    // The remap works on this project's own engine document.
    QDlgImportColorsRemap remap(setting, &picture, false, 0, image->toolsDoc(), true, true, nullptr);
    if (remap.exec() != 1 || !remap.resultBitmap())
        return false;
    // The module floats over the plane shown, as an imported drawing does.
    // On VellSim, where the command is offered but no drawing tool works,
    // no area is taken, as when the engine refuses one: after the two
    // dialogs nothing is placed on any plane, the tool stays, and the view
    // stays on VellSim.
    return child->floatAsSelectedArea(remap.resultBitmap(), remap.controlPoints(), 0);
}

QList<int> QOrvandoMainWindow::replaceModuleZones(QModuleManage *manager)
{
    QList<int> refused;
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    if (!manager || !child || !child->projectDoc() || !child->projectImage() || !child->projectView())
        return refused;
    // An area floating on the plane shown holds the view there (its plane
    // buttons are off meanwhile); leaving the plane would throw it away.
    if (!child->canLeaveGraphicTool()) {
        QOrvandoMessageBox(tr("Un'area è in sospeso sul piano mostrato: i moduli non vengono sostituiti.\n"
                              "Posare l'area (Invio) o perderla (Esc), poi ripetere la sostituzione."),
                           this)
            .execWarningOk();
        return refused;
    }
    QWaitCursor wait;
    QGrhToolsAppSettings *settings = grhToolsAppSettings();
    const int tool = settings->toolParam()->idTool;
    const int areaOperation = settings->TP_areaOperation();
    // The zones are the cylinder's and the fills act on the plane the view
    // shows, so the cylinder is shown, with its own panels as its plane
    // button gives them: the user sees what was replaced and can draw on.
    if (child->currentPlane() != eProjViewPlaneCyl)
        child->setViewPlane(eProjViewPlaneCyl, !child->isBuildArtOpen());
    QProjectImage *image = child->projectImage();
    QProjectView *view = child->projectView();
    const int doc = image->toolsDoc();

    // Zones are found on the plane as it is before any replacement: the
    // 4-connected regions of the association's palette index, each once.
    struct Zone
    {
        QString module;
        QPoint at;
    };
    QList<Zone> zones;
    HBITMAP plane = ToolsGetPlaneDIB(doc, 0);
    int width = 0, height = 0;
    ToolsGetDocSize(doc, 0, &width, &height);
    if (!plane || width <= 0 || height <= 0)
        return refused;
    const uchar *top = OrvDibConstScanLine(plane, 0);
    const qsizetype step = height > 1 ? OrvDibConstScanLine(plane, 1) - top : 0;
    for (const QPair<int, QString> &association : manager->lstAssoc()) {
        const int index = association.first;
        if (index < 0 || index > 255)
            continue;
        const QModuleManage::Zones found =
            QModuleManage::findZones(top, step, width, height, uchar(index), kModuleZoneLimit);
        if (found.overLimit) {
            refused << index;
            QApplication::setOverrideCursor(Qt::ArrowCursor);
            QOrvandoMessageBox(tr("Annullata sostituzione modulo %1 sul colore %2 per raggiunto il limite massimo "
                                  "di %3 zone\n")
                                   .arg(QProjectArchive::shownName(QFileInfo(association.second).fileName()))
                                   .arg(index)
                                   .arg(kModuleZoneLimit),
                               QApplication::activeWindow())
                .execWarningOk();
            QApplication::restoreOverrideCursor();
            continue;
        }
        for (const QPoint &p : found.starts)
            zones.append({association.second, p});
    }

    // A module that does not load leaves its zones as they are. The last
    // fill made closes the replacement's step of the history, so the zones
    // of a module that failed must not count as the last ones.
    QHash<QString, QImage> modules;
    for (const Zone &zone : std::as_const(zones))
        if (!modules.contains(zone.module))
            modules.insert(zone.module, modulePicture(zone.module));
    zones.removeIf([&modules](const Zone &zone) { return modules.value(zone.module).isNull(); });
    view->viewport()->repaint();
    for (int i = 0; i < zones.size(); ++i) {
        HBITMAP bmp = OrvDibFromImage(modules.value(zones[i].module));
        ToolsId_PixmapToClipboard(bmp, doc);
        DeleteObject(bmp);
        int x = 0, y = 0;
        ToolsDocToView(doc, zones[i].at.x(), zones[i].at.y(), &x, &y);
        view->fillWithPattern(QPoint(x, y), i == zones.size() - 1);
    }
    settings->setTP_idTool(tool);
    settings->setTP_areaOperation(areaOperation);
    return refused;
}
