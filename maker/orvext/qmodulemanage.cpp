#include "qmodulemanage.h"

#include "qdlgmodulebrowser.h"
#include "qdlgmodulemanage.h"
#include "qdlgmodulemglmanage.h"
#include "qdlgnewname.h"
#include "qmacsetting.h"
#include "qmoduledocc.h"
#include "qmoduledocm.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qwgtcolorass.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QGuiApplication>
#include <QImageReader>
#include <QStandardPaths>

#include <vector>

namespace {
QModuleManage::FileHook &fileHook()
{
    static QModuleManage::FileHook hook;
    return hook;
}

constexpr int kNewModuleSide = 8;
} // namespace

QModuleManage::QModuleManage(QOrvandoDoc *doc, QOrvandoMachine *machine, QWidget *parent)
    : QObject(parent), m_pDoc(doc), m_pMachine(machine), m_pParent(parent)
{
}

QModuleManage::~QModuleManage() = default;

QString QModuleManage::archiveDir() const
{
    return m_pDoc && m_pDoc->refProjectDoc() ? m_pDoc->refProjectDoc()->getProjArchDir() : QString();
}

QString QModuleManage::fileExtension(int kind)
{
    return kind == eKindStitch ? QStringLiteral(".mmg") : QStringLiteral(".bmp");
}

QString QModuleManage::fileFilter(int kind)
{
    return QLatin1Char('*') + fileExtension(kind);
}

QStringList QModuleManage::listModules(int kind) const
{
    const QString dir = archiveDir();
    if (dir.isEmpty())
        return {};
    return QDir(dir).entryList({fileFilter(kind)}, QDir::Files, QDir::Name);
}

QString QModuleManage::checkedName(const QString &typed, int kind)
{
    QString name = typed.trimmed();
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1String("..")) || name.startsWith(QLatin1Char('.')) || QDir::isAbsolutePath(name))
        return QString();
    if (!name.endsWith(fileExtension(kind), Qt::CaseInsensitive))
        name += fileExtension(kind);
    return name;
}

void QModuleManage::setFileHook(FileHook hook)
{
    fileHook() = std::move(hook);
}

QString QModuleManage::chooseFile(const QString &caption, const QString &filter) const
{
    if (const FileHook &hook = fileHook())
        return hook(caption, filter);
    // Nothing may wait for a user who is not there.
    if (QStandardPaths::isTestModeEnabled() || QGuiApplication::platformName() == QLatin1String("offscreen"))
        return QString();
    return QFileDialog::getOpenFileName(m_pParent, caption, QDir::homePath(), filter);
}

bool QModuleManage::confirmOverwrite(const QString &path) const
{
    if (!QFileInfo::exists(path))
        return true;
    return QOrvandoMessageBox(tr("Il file %1 esiste già: sostituirlo ?").arg(QFileInfo(path).fileName()), m_pParent)
               .execWarning()
           == QMessageBox::Yes;
}

void QModuleManage::setSelectedModule(const QString &path)
{
    m_strSelected = path;
    m_nWidth = m_nHeight = 0;
    if (path.isEmpty())
        return;
    if (path.endsWith(fileExtension(eKindStitch), Qt::CaseInsensitive)) {
        QModuleDocM module;
        if (m_pDoc && m_pDoc->loadModuleM(&module, path)) {
            m_nWidth = module.getWidth();
            m_nHeight = module.getHeight();
        }
        return;
    }
    const QSize size = QImageReader(path).size();
    m_nWidth = qMax(0, size.width());
    m_nHeight = qMax(0, size.height());
}

QString QModuleManage::newModuleMgl(bool fromProject, int mode)
{
    const QString dir = archiveDir();
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return QString();
    QDlgNewName ask(tr("Nuovo PAT maglia"), tr("Nome del nuovo pattern di maglia"), m_pParent);
    if (ask.exec() != QDialog::Accepted)
        return QString();
    const QString name = checkedName(ask.newName(), eKindStitch);
    if (name.isEmpty()) {
        m_strError = tr("Nome non valido: %1").arg(ask.newName());
        QOrvandoMessageBox(m_strError, m_pParent).execWarningOk();
        return QString();
    }
    const QString path = QDir(dir).filePath(name);
    if (!confirmOverwrite(path))
        return QString();
    QModuleDocM module(kNewModuleSide, kNewModuleSide);
    module.setPathFileName(path);
    module.refDocInfo()->setName(name);
    QDlgModuleMglManage editor(&module, m_pDoc, m_pMachine, mode, false, fromProject, false, QString(), true,
                               m_pParent);
    if (editor.exec() != QDialog::Accepted)
        return QString();
    return QFileInfo::exists(path) ? name : QString();
}

QString QModuleManage::newModuleCyl(bool fromProject, int mode)
{
    Q_UNUSED(fromProject);
    const QString dir = archiveDir();
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return QString();
    QDlgNewName ask(tr("Nuovo pat"), tr("Nome del nuovo pattern cilindro"), m_pParent);
    if (ask.exec() != QDialog::Accepted)
        return QString();
    const QString name = checkedName(ask.newName(), eKindCylinder);
    if (name.isEmpty()) {
        m_strError = tr("Nome non valido: %1").arg(ask.newName());
        QOrvandoMessageBox(m_strError, m_pParent).execWarningOk();
        return QString();
    }
    const QString path = QDir(dir).filePath(name);
    if (!confirmOverwrite(path))
        return QString();
    // A new pattern starts in the plane's background colour.
    QImage image(kNewModuleSide, kNewModuleSide, QImage::Format_Indexed8);
    QVector<QRgb> table(256, qRgb(0, 0, 0));
    if (m_pMachine && m_pMachine->refMacSetting())
        for (int i = 0; i < 256; ++i)
            table[i] = m_pMachine->refMacSetting()->colorRgb(0, i) | 0xff000000u;
    image.setColorTable(table);
    image.fill(0);
    QModuleDocC module;
    module.setImage(image);
    module.setPathFileName(path);
    module.refDocInfo()->setName(name);
    QDlgModuleManage editor(&module, m_pDoc, m_pMachine, mode, 0, QString(), m_pParent);
    if (editor.exec() != QDialog::Accepted)
        return QString();
    return QFileInfo::exists(path) ? name : QString();
}

int QModuleManage::openModule(int kind, int mode, const QList<QWgtColorAss *> &rows)
{
    Q_UNUSED(mode);
    m_listAssoc.clear();
    setSelectedModule(QString());
    const QString dir = archiveDir();
    if (dir.isEmpty())
        return eOpenNone;
    QDlgModuleBrowser browser(dir, kind, kind == eKindModule ? rows : QList<QWgtColorAss *>(), m_pParent);
    const int answer = browser.exec();
    if (!browser.selectedFile().isEmpty())
        setSelectedModule(QDir(dir).filePath(browser.selectedFile()));
    for (QWgtColorAss *row : browser.rows())
        if (row->mark() && !row->moduleName().isEmpty())
            m_listAssoc.append({row->indexColor(), QDir(dir).filePath(row->moduleName())});
    switch (answer) {
    case eOpenChosen:
        return kind != eKindModule && !m_strSelected.isEmpty() ? eOpenChosen : eOpenNone;
    case eOpenPaste:
    case eOpenImportImage:
        return kind == eKindModule && !m_strSelected.isEmpty() ? answer : eOpenNone;
    case eOpenReplaceZones:
        return kind == eKindModule && !m_listAssoc.isEmpty() ? answer : eOpenNone;
    default:
        return eOpenNone;
    }
}

int QModuleManage::importModule(int kind, int mode)
{
    Q_UNUSED(mode);
    const QString dir = archiveDir();
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return 0;
    const QString filter = kind == eKindStitch ? tr("PAT maglia (*.mmg)")
                                               : tr("Immagini (*.bmp *.png *.jpg *.jpeg *.gif *.tif *.tiff)");
    const QString source = chooseFile(tr("Importa"), filter);
    if (source.isEmpty())
        return 0;
    const QString name = checkedName(QFileInfo(source).completeBaseName(), kind);
    const QString target = QDir(dir).filePath(name);
    if (name.isEmpty() || QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return 0;
    if (kind == eKindStitch) {
        QModuleDocM module;
        if (!m_pDoc || !m_pDoc->loadModuleM(&module, source) || !module.isValid()) {
            m_strError = tr("%1 non è un PAT maglia: %2").arg(QFileInfo(source).fileName(), module.parseError());
            QOrvandoMessageBox(m_strError, m_pParent).execWarningOk();
            return 0;
        }
        if (!confirmOverwrite(target))
            return 0;
        if (!m_pDoc->saveModuleM(target, &module)) {
            m_strError = tr("Il modulo %1 non è stato salvato: %2").arg(name, m_pDoc->lastError());
            QOrvandoMessageBox(m_strError, m_pParent).execWarningOk();
            return 0;
        }
        return 1;
    }
    QModuleDocC picture;
    if (!picture.load(source)) {
        m_strError = tr("%1 non è un'immagine").arg(QFileInfo(source).fileName());
        QOrvandoMessageBox(m_strError, m_pParent).execWarningOk();
        return 0;
    }
    if (!confirmOverwrite(target))
        return 0;
    QString why;
    if (!picture.save(target, &why)) {
        m_strError = tr("Il modulo %1 non è stato salvato: %2").arg(name, why);
        QOrvandoMessageBox(m_strError, m_pParent).execWarningOk();
        return 0;
    }
    return 1;
}

QModuleManage::Zones QModuleManage::findZones(const uchar *bits, qsizetype stride, int width, int height,
                                              uchar index, int limit)
{
    Zones zones;
    if (!bits || width <= 0 || height <= 0)
        return zones;
    // visited: cells already given to a zone. Each zone is grown by runs
    // (scanline fill) so that every cell is pushed at most once per row run.
    std::vector<uchar> visited(size_t(width) * size_t(height), 0);
    std::vector<QPoint> stack;
    auto at = [&](int x, int y) { return bits[qsizetype(y) * stride + x]; };
    auto seen = [&](int x, int y) -> uchar & { return visited[size_t(y) * size_t(width) + size_t(x)]; };
    for (int y = 0; y < height; ++y) {
        const uchar *row = bits + qsizetype(y) * stride;
        for (int x = 0; x < width; ++x) {
            if (row[x] != index || seen(x, y))
                continue;
            zones.starts.append(QPoint(x, y));
            if (limit > 0 && zones.starts.size() >= limit) {
                zones.overLimit = true;
                return zones;
            }
            stack.clear();
            stack.push_back(QPoint(x, y));
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                if (seen(p.x(), p.y()))
                    continue;
                int left = p.x(), right = p.x();
                while (left > 0 && at(left - 1, p.y()) == index && !seen(left - 1, p.y()))
                    --left;
                while (right + 1 < width && at(right + 1, p.y()) == index && !seen(right + 1, p.y()))
                    ++right;
                for (int i = left; i <= right; ++i)
                    seen(i, p.y()) = 1;
                for (int ny : {p.y() - 1, p.y() + 1}) {
                    if (ny < 0 || ny >= height)
                        continue;
                    bool inRun = false;
                    for (int i = left; i <= right; ++i) {
                        const bool take = at(i, ny) == index && !seen(i, ny);
                        if (take && !inRun)
                            stack.push_back(QPoint(i, ny));
                        inRun = take;
                    }
                }
            }
        }
    }
    return zones;
}
