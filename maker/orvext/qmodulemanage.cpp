/*
 * Lists, creates, imports and opens the pattern files in the project's archive folder, and finds
 * the connected zones of one colour index in a plane of bytes. Creating and importing share one
 * path: the name goes through checkedName(), an existing target needs the user's consent, and only
 * then does an editor or a save get the path. The last chosen file, its size, the colour
 * associations and the last error text stay in members for the caller to read afterwards. The zone
 * search uses none of that state.
 */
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
#include "qorvandoregularfile.h"
#include "qprojectarchive.h"
#include "qprojectdoc.h"
#include "qwgtcolorass.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QGuiApplication>
#include <QImageReader>
#include <QStandardPaths>

#include <QtAlgorithms>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// One hook shared by all managers, since the static lives in the function and not in an object.
// While it is empty, chooseFile() goes on to its own dialog.
QModuleManage::FileHook &fileHook()
{
    static QModuleManage::FileHook hook;
    return hook;
}

constexpr int kNewModuleSide = 8;

// The end (first other cell) of the run of `index` that goes on at x: eight
// cells at a time, the first differing byte of a word being its lowest.
int runEnd(const uchar *row, int x, int width, uchar index)
{
    // The product repeats the index in all eight bytes, so the XOR is zero in each byte whose cell
    // matches. With index 5 and cells 5 5 5 7, the first non-zero byte is the fourth: 25 trailing
    // zero bits, divided by 8, give offset 3. The little-endian read keeps the first cell in the
    // lowest byte on any host.
    const quint64 all = 0x0101010101010101ull * index;
    for (; x + 8 <= width; x += 8) {
        const quint64 differ = qFromLittleEndian<quint64>(row + x) ^ all;
        if (differ)
            return x + int(qCountTrailingZeroBits(differ) / 8);
    }
    // Fewer than eight cells are left here; reading another whole word would pass the end of the
    // row.
    while (x < width && row[x] == index)
        ++x;
    return x;
}

// The root of a label's set (path halving on the way).
int rootLabel(std::vector<int> &parent, int i)
{
    // Each visited label is pointed at its grandparent, so later searches are shorter. For the
    // chain 3, 2, 1, 0, a search from 3 links 3 to 1 and returns 0. The loop ends because joins
    // always link a higher label to a lower one.
    while (parent[size_t(i)] != i) {
        parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
        i = parent[size_t(i)];
    }
    return i;
}
} // namespace

QModuleManage::QModuleManage(QOrvandoDoc *doc, QOrvandoMachine *machine, QWidget *parent)
    : QObject(parent), m_pDoc(doc), m_pMachine(machine), m_pParent(parent)
{
}

QModuleManage::~QModuleManage() = default;

QString QModuleManage::archiveDir() const
{
    // Empty without a document or project; callers must test for that, because a QDir made from an
    // empty path means the current directory.
    return m_pDoc && m_pDoc->refProjectDoc() ? m_pDoc->refProjectDoc()->getProjArchDir() : QString();
}

QString QModuleManage::fileExtension(int kind)
{
    // Every kind but the stitch one shares .bmp, so listing cylinder patterns and modules gives
    // the same files.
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
    if (name.isEmpty() || name.contains(QLatin1String("..")) || name.startsWith(QLatin1Char('.')))
        return QString();
    // The suffix is compared without case and added only when missing: "rosa" becomes "rosa.bmp",
    // "rosa.BMP" stays, and "rosa.png" becomes "rosa.png.bmp". It is added before the last check
    // so that the length rule sees the full name.
    if (!name.endsWith(fileExtension(kind), Qt::CaseInsensitive))
        name += fileExtension(kind);
    // The rule the project's save packs the folder by: a file it could not
    // carry would stop every save until the user moved it away. A name
    // made here also shows as itself: no control, bidirectional control or
    // line separator ("fattura\u202Etxt.exe" shows as "fatturaexe.txt").
    return QProjectArchive::isNewName(name) ? name : QString();
}

QString QModuleManage::invalidNameText(const QString &name)
{
    return tr("Nome non valido: %1\nIl nome di un modulo non può iniziare con un punto, contenere .. né uno di "
              "/ \\ : * ? \" < > |, né caratteri di controllo, di direzione del testo o di fine riga, e non può "
              "superare i 255 byte.")
        .arg(QProjectArchive::shownName(name));
}

void QModuleManage::setFileHook(FileHook hook)
{
    fileHook() = std::move(hook);
}

QString QModuleManage::chooseFile(const QString &caption, const QString &filter) const
{
    // The hook is asked before the headless test, so it still answers where no dialog may open. An
    // empty path from any branch is taken as a cancel by importModule().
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
    return QOrvandoMessageBox(tr("Il file %1 esiste già: sostituirlo ?").arg(QProjectArchive::shownName(QFileInfo(path).fileName())), m_pParent)
               .execWarning()
           == QMessageBox::Yes;
}

void QModuleManage::setSelectedModule(const QString &path)
{
    m_strSelected = path;
    // The size is cleared first, so a file that cannot be read stays selected with size 0 by 0 and
    // not with the size of the previous one.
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
    // Only an ordinary file: the open of a FIFO would wait for good.
    QFile file;
    if (QOrvandoRegularFile::open(file, path) != QOrvandoRegularFile::Opened)
        return;
    // The reader asks for the size without decoding the picture. An unknown size comes back as -1
    // by -1, which the lines below turn into 0 by 0.
    const QSize size = QImageReader(&file).size();
    m_nWidth = qMax(0, size.width());
    m_nHeight = qMax(0, size.height());
}

// Returns an empty path on a missing folder, a cancel, a bad name or a refused overwrite; only the
// bad name sets the error text. `name` must not be null and may be filled even when the path comes
// back empty, so callers test the path.
QString QModuleManage::askNewPatternPath(const QString &title, const QString &label, int kind, QString *name)
{
    const QString dir = archiveDir();
    // file-act: the project's archive folder made again, empty, when missing; files go through the writer
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return QString();
    QDlgNewName ask(title, label, m_pParent);
    if (ask.exec() != QDialog::Accepted)
        return QString();
    *name = checkedName(ask.newName(), kind);
    if (name->isEmpty()) {
        m_strError = invalidNameText(ask.newName());
        QOrvandoMessageBox(m_strError, m_pParent).execWarningOk();
        return QString();
    }
    const QString path = QDir(dir).filePath(*name);
    return confirmOverwrite(path) ? path : QString();
}

QString QModuleManage::newModuleMgl(bool fromProject, int mode)
{
    QString name;
    const QString path =
        askNewPatternPath(tr("Nuovo PAT maglia"), tr("Nome del nuovo pattern di maglia"), eKindStitch, &name);
    if (path.isEmpty())
        return QString();
    QModuleDocM module(kNewModuleSide, kNewModuleSide);
    module.setPathFileName(path);
    module.refDocInfo()->setName(name);
    QDlgModuleMglManage editor(&module, m_pDoc, m_pMachine, mode, false, fromProject, false, QString(), true,
                               m_pParent);
    if (editor.exec() != QDialog::Accepted)
        return QString();
    // Nothing is written here, so an accepted dialog counts only if a file stands at the path. The
    // name returned carries its extension.
    return QFileInfo::exists(path) ? name : QString();
}

QString QModuleManage::newModuleCyl(bool fromProject, int mode)
{
    Q_UNUSED(fromProject);
    QString name;
    const QString path =
        askNewPatternPath(tr("Nuovo pat"), tr("Nome del nuovo pattern cilindro"), eKindCylinder, &name);
    if (path.isEmpty())
        return QString();
    // A new pattern starts in the plane's background colour.
    QImage image(kNewModuleSide, kNewModuleSide, QImage::Format_Indexed8);
    // Opaque black is the fallback when there is no machine setting. Otherwise each entry takes
    // the machine's colour with its alpha forced to full.
    QVector<QRgb> table(256, qRgb(0, 0, 0));
    if (m_pMachine && m_pMachine->refMacSetting())
        for (int i = 0; i < 256; ++i)
            table[i] = m_pMachine->refMacSetting()->colorRgb(0, i) | 0xff000000u;
    image.setColorTable(table);
    // A new QImage holds uninitialised pixels, so it must be filled before use.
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
    // Earlier results are dropped before anything can return, so a missing folder or a closed
    // browser cannot leave old associations or an old selection behind.
    m_listAssoc.clear();
    setSelectedModule(QString());
    const QString dir = archiveDir();
    if (dir.isEmpty())
        return eOpenNone;
    QDlgModuleBrowser browser(dir, kind, kind == eKindModule ? rows : QList<QWgtColorAss *>(), m_pParent);
    const int answer = browser.exec();
    if (!browser.selectedFile().isEmpty())
        setSelectedModule(QDir(dir).filePath(browser.selectedFile()));
    // Only marked rows with a module name become pairs of colour index and full path.
    for (QWgtColorAss *row : browser.rows())
        if (row->mark() && !row->moduleName().isEmpty())
            m_listAssoc.append({row->indexColor(), QDir(dir).filePath(row->moduleName())});
    // An answer counts only if it fits the kind and has its data: paste and image import need a
    // selected module, zone replacement at least one pair, and a plain choice is for the other
    // kinds. A paste answered while browsing cylinder patterns gives eOpenNone.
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
    // file-act: the project's archive folder made again, empty, when missing; files go through the writer
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return 0;
    const QString filter = kind == eKindStitch ? tr("PAT maglia (*.mmg)")
                                               : tr("Immagini (*.bmp *.png *.jpg *.jpeg *.gif *.tif *.tiff)");
    const QString source = chooseFile(tr("Importa"), filter);
    if (source.isEmpty())
        return 0;
    // Only the last suffix is removed: "fiore.v2.png" gives "fiore.v2", stored as "fiore.v2.bmp".
    const QString name = checkedName(QFileInfo(source).completeBaseName(), kind);
    if (name.isEmpty()) {
        m_strError = invalidNameText(QFileInfo(source).fileName());
        QOrvandoMessageBox(m_strError, m_pParent).execWarningOk();
        return 0;
    }
    const QString target = QDir(dir).filePath(name);
    // Importing a file onto itself ends here, before any overwrite question; canonical paths also
    // catch a link to the same file. A target that does not exist yet has an empty canonical path
    // and so differs from an existing source.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return 0;
    if (kind == eKindStitch) {
        QModuleDocM module;
        // The source is parsed before the overwrite question, so an unreadable file never puts an
        // existing module at stake. This test also covers a null document for the save below.
        if (!m_pDoc || !m_pDoc->loadModuleM(&module, source) || !module.isValid()) {
            m_strError = tr("%1 non è un PAT maglia: %2")
                             .arg(QProjectArchive::shownName(QFileInfo(source).fileName()), module.parseError());
            QOrvandoMessageBox(m_strError, m_pParent).execWarningOk();
            return 0;
        }
        if (!confirmOverwrite(target))
            return 0;
        if (!m_pDoc->saveModuleM(target, &module)) {
            m_strError = tr("Il modulo %1 non è stato salvato: %2").arg(QProjectArchive::shownName(name), m_pDoc->lastError());
            QOrvandoMessageBox(m_strError, m_pParent).execWarningOk();
            return 0;
        }
        return 1;
    }
    QModuleDocC picture;
    if (!picture.load(source)) {
        m_strError = tr("%1 non è un'immagine").arg(QProjectArchive::shownName(QFileInfo(source).fileName()));
        QOrvandoMessageBox(m_strError, m_pParent).execWarningOk();
        return 0;
    }
    if (!confirmOverwrite(target))
        return 0;
    QString why;
    if (!picture.save(target, &why)) {
        m_strError = tr("Il modulo %1 non è stato salvato: %2").arg(QProjectArchive::shownName(name), why);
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
    // Run-length labelling: a run of `index` in a row takes the label of the
    // runs above it that it shares a column with, joining their labels
    // (union-find); a run with none above starts a new label. Labels are
    // made in row order and a set's root is its lowest, so the roots, in
    // label order, are the zones, each with the first cell it was made at.
    // Only two rows of runs are kept: no plane-sized memory.
    struct Run
    {
        int x0, x1, label; // cells [x0, x1)
    };
    std::vector<Run> above, here;
    // Two runs in a row need a gap between them, so a row holds at most half its width rounded up:
    // width 5 gives 3, which is what is reserved.
    above.reserve(size_t(width / 2 + 1));
    here.reserve(size_t(width / 2 + 1));
    std::vector<int> parent;
    std::vector<QPoint> first;
    for (int y = 0; y < height; ++y) {
        const uchar *row = bits + qsizetype(y) * stride;
        here.clear();
        size_t a = 0; // first run above that may reach the next run here
        for (int x = 0; x < width;) {
            const void *hit = std::memchr(row + x, index, size_t(width - x));
            if (!hit)
                break;
            const int x0 = int(static_cast<const uchar *>(hit) - row);
            x = runEnd(row, x0 + 1, width, index);
            // Runs above that end at or before x0 cannot touch this run or a later one, so `a`
            // never moves back. A run above [0, 3) and one here starting at 3 meet only at a
            // corner and stay separate.
            while (a < above.size() && above[a].x1 <= x0)
                ++a;
            int label = -1;
            // The scan uses its own index because a wide run above may also touch the next run
            // here.
            for (size_t k = a; k < above.size() && above[k].x0 < x; ++k) {
                const int r = rootLabel(parent, above[k].label);
                if (label < 0) {
                    label = r;
                } else if (r != label) {
                    // The lower root always wins, which keeps the first cell of the zone. In a U
                    // shape, the arms start as labels 0 and 1; the run joining them sets the
                    // parent of 1 to 0, leaving one zone.
                    parent[size_t(std::max(r, label))] = std::min(r, label);
                    label = std::min(r, label);
                }
            }
            if (label < 0) {
                label = int(parent.size());
                // A new label is its own root, and `first` grows in step with `parent`, so one
                // label indexes both.
                parent.push_back(label);
                first.push_back(QPoint(x0, y));
            }
            here.push_back({x0, x, label});
        }
        std::swap(above, here);
    }
    for (size_t i = 0; i < parent.size(); ++i) {
        // Joined labels are skipped, so a zone is listed once. A limit of 0 or less lists them
        // all.
        if (parent[i] != int(i))
            continue;
        zones.starts.append(first[i]);
        if (limit > 0 && zones.starts.size() >= limit) {
            zones.overLimit = true;
            break;
        }
    }
    return zones;
}
