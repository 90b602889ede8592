/*
 * Moves a coded file from the machine's code folders to a folder the user picks. toHardDisk and
 * toUsb take much the same path: check the name, work out where the chooser opens, let the user
 * choose, move the file and store the folder in the settings. moveInto does the moving and shows
 * the message boxes, and its Result goes back to the caller. Two function-local statics can
 * replace the folder dialog and the list of mounted volumes, and a replacement holds for the whole
 * process until it is changed.
 */
#include "qcodedexport.h"

#include "core/qorvandoprompt.h"
#include "qdlgselusb.h"
#include "qorvandocom.h"
#include "qorvandofilewriter.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"

#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QPointer>
#include <QStorageInfo>

namespace {

// An empty function means that chooseFolder opens the real dialog.
std::function<QString(const QString &)> &folderChooser()
{
    static std::function<QString(const QString &)> chooser;
    return chooser;
}

struct UsbVolumes
{
    // Tells a replaced but empty mount list, which stands for a system without drives, from no
    // replacement at all.
    bool set = false;
    QList<OrvMountInfo> mounts;
    QString sysBlockDir;
};

UsbVolumes &usbVolumes()
{
    static UsbVolumes volumes;
    return volumes;
}

// Moves source to destination (a rename where it can be, else a copy and the
// source removed), tells the user.
QCodedExport::Result moveInto(QWidget *parent, const QString &source, const QString &destination,
                              const QString &savedText)
{
    QCodedExport::Result result;
    result.destination = destination;
    // Checked first, so that a missing source or a folder gets its own reason and the writer is
    // not called.
    if (!QFileInfo(source).isFile())
        result.why = QCodedExport::tr("Impossibile leggere il file %1").arg(QDir::toNativeSeparators(source));
    else
        result.why = QOrvandoFileWriter::moveInto(source, destination);
    // An empty reason is the sign of success; the box comes after the move, so it names a file
    // already in place.
    if (result.why.isEmpty()) {
        result.outcome = QCodedExport::eMoved;
        QOrvandoMessageBox::ShowInfoMessage(savedText.arg(QDir::toNativeSeparators(destination)), parent);
    } else {
        result.outcome = QCodedExport::eFailed;
        QCodedExport::showWriteError(parent, result.why);
    }
    return result;
}

} // namespace

// ---------------------------------------------------------------- paths

QString QCodedExport::hardDiskSource(const QString &name)
{
    return QOrvandoRegistry::machinePath() + QLatin1Char('/') + QOrvandoCom::machineCodeFolder()
           + QOrvandoCom::machineCodeCodFolderSlSr() + name;
}

QString QCodedExport::usbSource(const QString &name)
{
    return QOrvandoRegistry::machinePath() + QOrvandoCom::machineCodeFolderSl() + QOrvandoCom::machineD3pCodDirSlSr()
           + name;
}

QString QCodedExport::machineFolder()
{
    return QOrvandoRegistry::machinePath() + QOrvandoCom::machineCodeFolderSlSr();
}

QString QCodedExport::machineFile(const QString &name)
{
    return QOrvandoCom::machineCodeCodFolderSr() + name;
}

// ---------------------------------------------------------------- exports

QCodedExport::Result QCodedExport::toHardDisk(QWidget *parent, const QString &name, QOrvandoRegistry *settings)
{
    Result result;
    // A refused name ends as eCancelled before any dialog opens, with no box and no reason.
    if (!QOrvandoCom::isSafePathName(name))
        return result;
    QString start = settings->getHddPath();
    if (start.isEmpty() || !QFileInfo::exists(start))
        start = QDir::homePath();
    // The window that asks may close while the chooser is open: then its
    // chooser went with it, and so do its settings.
    const QPointer<QWidget> alive(parent);
    const QString folder = chooseFolder(parent, start);
    if (folder.isEmpty() || (parent && !alive))
        return result;
    const QString source = hardDiskSource(name);
    // Tested before the move, which would otherwise have the file itself as its target.
    if (sameFolder(QFileInfo(source).absolutePath(), folder)) {
        result.outcome = eAlreadyThere;
        result.destination = QDir::cleanPath(source);
    } else {
        result = moveInto(parent, source, QDir::cleanPath(folder) + QLatin1Char('/') + name,
                          tr("Il codificato è stato salvato in \n%1"));
    }
    // Reached after a failed move too, so the next export can start in the folder just chosen.
    settings->setHddPath(folder);
    return result;
}

QCodedExport::Result QCodedExport::toUsb(QWidget *parent, const QString &name, QOrvandoRegistry *settings)
{
    Result result;
    if (!QOrvandoCom::isSafePathName(name))
        return result;
    const QPointer<QWidget> alive(parent);
    // With several drives this runs a dialog of its own, during which the parent may close; hence
    // the check before the parent is used again.
    const QString start = usbStartFolder(settings->getUsbPath());
    if (parent && !alive)
        return result;
    const QString folder = chooseFolder(parent, start);
    if (folder.isEmpty() || (parent && !alive))
        return result;
    result = moveInto(parent, usbSource(name), fileInFolder(folder, name), tr("Codifica su USB salvata in \n%1"));
    settings->setUsbPath(folder);
    return result;
}

// ---------------------------------------------------------------- parts

bool QCodedExport::copyReplacing(const QString &src, const QString &dst, QString *why)
{
    QFile in(src);
    QString failure;
    if (!QFileInfo(src).isFile() || !in.open(QIODevice::ReadOnly))
        failure = tr("Impossibile leggere il file %1").arg(QDir::toNativeSeparators(src));
    else
        failure = QOrvandoFileWriter::copy(in, dst);
    // Written on success as well, as an empty text, so no reason from an earlier call remains.
    if (why)
        *why = failure;
    return failure.isEmpty();
}

bool QCodedExport::sameFolder(const QString &a, const QString &b)
{
    // canonicalFilePath gives an empty text for a path that does not exist; the two are then
    // compared as cleaned absolute paths, without resolving links.
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

QString QCodedExport::chooseFolder(QWidget *parent, const QString &start)
{
    if (folderChooser())
        return folderChooser()(start);
    return QOrvandoPrompt::getExistingDirectory(parent, tr("Sfoglia"), start);
}

QStringList QCodedExport::removableRoots()
{
    const UsbVolumes &fake = usbVolumes();
    if (fake.set)
        return OrvRemovableRoots(fake.mounts, fake.sysBlockDir);
    return OrvRemovableRoots(OrvMountedVolumes());
}

QString QCodedExport::usbStartFolder(const QString &remembered)
{
    const QStringList roots = removableRoots();
    if (roots.isEmpty())
        return QDir::homePath();
    if (roots.size() == 1)
        return roots.first();
    QFileIconProvider icons;
    QList<QIcon> iconList;
    QStringList names;
    // Icons and names are filled in the order of the roots, one each, so the three lists handed to
    // the dialog match by index.
    for (const QString &root : roots) {
        iconList.append(icons.icon(QFileIconProvider::Drive));
        names.append(QStorageInfo(root).displayName());
    }
    QDlgSelUsb dlg(roots, iconList, names, nullptr);
    return dlg.exec() == QDialog::Accepted ? dlg.usbPath() : remembered;
}

QString QCodedExport::fileInFolder(const QString &folder, const QString &name)
{
    // With the name a.cod, "E:/" gives E:/a.cod and "/media/usb" gives /media/usb/a.cod. The tests
    // on the ending recognise a drive root by its text alone.
    const bool root = folder.endsWith(QLatin1String(":/")) || folder.endsWith(QLatin1String(":\\"))
                      || folder.endsWith(QLatin1Char('/')) || QDir(folder).isRoot();
    return root ? folder + name : folder + QLatin1Char('/') + name;
}

void QCodedExport::showWriteError(QWidget *parent, const QString &why)
{
    QOrvandoPrompt::message(parent, QMessageBox::Critical, tr("Errore"),
                            why.isEmpty() ? tr("Errore scrittura file")
                                          : tr("Errore scrittura file") + QLatin1Char('\n') + why);
}

void QCodedExport::setFolderChooser(std::function<QString(const QString &)> chooser)
{
    folderChooser() = std::move(chooser);
}

void QCodedExport::setUsbVolumes(const QList<OrvMountInfo> &mounts, const QString &sysBlockDir)
{
    usbVolumes() = {true, mounts, sysBlockDir};
}

void QCodedExport::clearUsbVolumes()
{
    // Assigning a fresh value turns set back to false, so removableRoots asks the system again.
    usbVolumes() = UsbVolumes();
}
