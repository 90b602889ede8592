#include "qorvandomainwindow.h"

#include "qchildwindow.h"
#include "qdlglanguagechooser.h"
#include "qorvandomdiarea.h"

#include "commands/qdockcommand.h"
#include "drawingview/qprojectview.h"
#include "projectwindow/projectfilerules.h"
#include "projectwindow/qprojectchildwindow.h"

#include "graphictools/qdockcolor.h"
#include "graphictools/qdockgrhtools.h"

#include "qdlgopzionifile.h"
#include "qorvandocom.h"
#include "qorvandomachine.h"
#include "qorvandohelp.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "qfolderhandle.h"
#include "qunheldlock.h"
#include "tools.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSet>
#include <QSharedMemory>
#include <QSignalMapper>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QThread>
#include <QToolBar>

#include <cstdio>
#include <cstdlib>

QRect QOrvandoMainWindow::s_rectDockColorCylinder;
QRect QOrvandoMainWindow::s_rectDockColorVell;

QOrvandoMainWindow::QOrvandoMainWindow(QGraphicsScene *scene, QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , m_pScene(scene)
    , m_colorStripText(Qt::white)
{
    setupUi();
    // Not a step of the start as designed: a lock or settings file that is
    // no ordinary file held the start for good or ended it without a word.
    refuseStartFileThatIsNoFile();
    takeSingleInstanceLock();
    QDockGrhTools::registerMetaTypes();
    m_pRegistry = new QOrvandoRegistry();
    loadLanguage(false);
    // Not a step of the start as designed: settings that cannot be written
    // were lost at every start with nothing said.
    tellSettingsNotKept();
    QOrvandoCom::intTranslatableStrings();
    s_rectDockColorCylinder = QRect();
    s_rectDockColorVell = QRect();
    m_strStatusTexts[0] = QStringLiteral(" %1 ").arg(1);
    resetCoordinateFields();
    m_strStatusTexts[9] = m_strStatusTexts[3];

    // The tool state's requests that only this window can carry out.
    m_toolState.setToolDisplay([this](int engineTool) {
        return m_pDockGrhTools ? m_pDockGrhTools->selectToolByCommand(engineTool) : true;
    });
    connect(&m_toolState, &QDrawingToolState::toolChanging, this, [this](int current, int previous) {
        emit signal_grhToolChanging(ToolsId(current), ToolsId(previous));
    });
    connect(&m_toolState, &QDrawingToolState::dockToolChosen, this, &QOrvandoMainWindow::finishDockTool);
    connect(&m_toolState, &QDrawingToolState::colourPicked, this, &QOrvandoMainWindow::showPickedColour);
    connect(&m_toolState, &QDrawingToolState::switchColorRequested, this, &QOrvandoMainWindow::refreshToolSwitchColor);
    connect(&m_toolState, &QDrawingToolState::areaToolRequested, this, &QOrvandoMainWindow::selectAreaTool);
}

QOrvandoMainWindow::~QOrvandoMainWindow()
{
    // QWidget's own destructor hides the docks and toolbars, and their
    // visibility signals would reach this window's slots once only its
    // QWidget part is left.
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
    // Project windows go first, while the whole main window still exists:
    // they may call back into it as they go, and then find no MDI area.
    if (QOrvandoMdiArea *area = m_pMdiArea) {
        m_pMdiArea = nullptr;
        disconnect(area, nullptr, this, nullptr);
        delete area;
    }
    delete m_pDlgOpzioniFile;
    m_pDlgOpzioniFile = nullptr;
    // A program started through the relaunch process must outlive this one;
    // deleting a running QProcess would end it.
    if (m_pRelaunchProcess && m_pRelaunchProcess->state() == QProcess::NotRunning)
        delete m_pRelaunchProcess;
    m_pRelaunchProcess = nullptr;
    delete m_pRegistry;
    m_pRegistry = nullptr;
    delete m_pHelpMain;
    delete m_pHelpOrvando;
    delete m_pHelpFree;
    delete m_pHelpVell;
    delete m_pHelpGrhTools;
    // The area-operation groups have no parent; their actions go with them.
    for (QActionGroup *group : {m_pFillGroup, m_pFlipGroup, m_pRotateGroup, m_pTranslateGroup, m_pTransformGroup,
                                m_pProtectionGroup})
        delete group;
}

void QOrvandoMainWindow::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QOrvandoMainWindowClass"));
    resize(600, 400);
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);

    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    bar->setGeometry(QRect(0, 0, 600, 21));
    setMenuBar(bar);

    auto *toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("mainToolBar"));
    addToolBar(Qt::TopToolBarArea, toolBar);

    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("statusBar"));
    setStatusBar(status);

    setWindowTitle(QCoreApplication::translate("QOrvandoMainWindowClass", "QOrvandoMainWindow"));
    QMetaObject::connectSlotsByName(this);
}

QString QOrvandoMainWindow::singleInstanceKey()
{
    // Fixed, 16 characters.
    return QStringLiteral("TavesiOrvandoRX4");
}

QString QOrvandoMainWindow::singleInstanceFolder()
{
#ifdef Q_OS_UNIX
    // Tests run side by side, each with its own home: in test mode the lock
    // lives there, so one test's window never ends another test's process.
    QString folder = QStandardPaths::isTestModeEnabled()
                         ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                         : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QString();
    return folder;
#else
    return QString();
#endif
}

QStringList QOrvandoMainWindow::startFiles()
{
    QStringList files;
#ifdef Q_OS_UNIX
    const QString folder = singleInstanceFolder();
    if (!folder.isEmpty())
        files << folder + QLatin1Char('/') + singleInstanceKey() + QStringLiteral(".lock");
#endif
    return files + QOrvandoRegistry::storeFiles();
}

void QOrvandoMainWindow::refuseStartFileThatIsNoFile()
{
    // The lock and the settings open their files by name, and an open waits
    // for good on a FIFO, reads for ever from a link to an endless device,
    // and fails on a folder with nothing said: so each is looked at first,
    // before anything opens it. A missing one is made as usual.
    // The settings' locks are the toolkit's own (QSettings takes them with
    // QLockFile by name, beside the settings files in the user's own
    // configuration folder): nothing here can take them another way, so
    // they are only looked at, before the settings are first read.
    for (const QString &path : startFiles()) {
        // A lock is made by name and never through a link: a link there,
        // dangling or not, held the settings' lock for good and ended the
        // start without a word. A settings file itself is read through one.
        const bool lock = path.endsWith(QStringLiteral(".lock"));
        if (lock) {
            // QLockFile takes the guard beside a lock to remove it, and
            // reads a guard it cannot take as it reads a lock: a guard that
            // is a link or no file held the start for good or ended it with
            // nothing said. One that no process holds is left over.
            const QString guard = QUnheldLock::guardOf(path);
            switch (QUnheldLock::kindOf(guard)) {
            case QUnheldLock::eKindMissing:
                break;
            case QUnheldLock::eKindFile:
                // Opened once, following no link and not waiting, never by
                // QLockFile (which opened it by name, and so waited for good
                // on a FIFO swapped in meanwhile); one that is held stays.
                QUnheldLock::removeLooked(guard, QUnheldLock::Look());
                break;
            case QUnheldLock::eKindLink:
                refuseStartFile(eStartFileLink, guard);
            case QUnheldLock::eKindOther:
                refuseStartFile(eStartFileNotFile, guard);
            }
        }
        const QUnheldLock::eKind kind = QUnheldLock::kindOf(path);
        const QFileInfo info(path);
        if (lock && kind == QUnheldLock::eKindLink)
            refuseStartFile(eStartFileLink, path);
        if (info.exists() && !info.isFile())
            refuseStartFile(eStartFileNotFile, path);
        // Read whole, a settings file of a gigabyte took a minute and twice
        // its size in memory, and what did not parse was dropped unsaid.
        if (!lock && info.isFile() && info.size() > QOrvandoRegistry::maxStoreFileBytes)
            refuseStartFile(eStartFileTooLarge, path);
        // A lock file no process holds is left over, whatever it says: an
        // empty or unreadable one ended the start without a word (the
        // single-instance lock) or held it for half a minute (the settings'
        // locks). One that is held stays; one that nobody holds and that
        // cannot be removed would be waited for without end.
        if (lock && kind == QUnheldLock::eKindFile && !QUnheldLock::removeUnheld(path)
            && QUnheldLock::kindOf(path) == QUnheldLock::eKindFile && !QUnheldLock::isHeld(path))
            refuseStartFile(eStartFileStuckLock, path);
    }
}

void QOrvandoMainWindow::refuseStartFile(eStartFileFault fault, const QString &path)
{
    // The settings may be what cannot be read: the message goes in the
    // system's language.
    int language = QOrvandoRegistry::eLangEnglish;
    switch (QLocale::system().language()) {
    case QLocale::Italian: language = QOrvandoRegistry::eLangItalian; break;
    case QLocale::Spanish: language = QOrvandoRegistry::eLangSpanish; break;
    case QLocale::Chinese: language = QOrvandoRegistry::eLangChineseSimplified; break;
    default: break;
    }
    QDlgLanguageChooser(nullptr, nullptr, &m_translatorOrvando, &m_translatorOrvExt, &m_translatorOrvCom,
                        &m_translatorQt)
        .applyLanguage(language);
    const QFileInfo info(path);
    QString text;
    switch (fault) {
    case eStartFileLink:
        text = tr("Orvando non può partire: il file %1 nella cartella\n%2\nè un link simbolico, non un file "
                  "ordinario.\nToglierlo e avviare di nuovo Orvando.");
        break;
    case eStartFileNotFile:
        text = tr("Orvando non può partire: il file %1 nella cartella\n%2\nnon è un file ordinario "
                  "(è una cartella, una FIFO o un dispositivo).\nToglierlo e avviare di nuovo Orvando.");
        break;
    case eStartFileTooLarge:
        text = tr("Orvando non può partire: il file %1 nella cartella\n%2\nmisura %3 byte, più di quanti Orvando "
                  "ne scriva in un file di impostazioni (al massimo %4).\nToglierlo e avviare di nuovo Orvando.");
        break;
    case eStartFileStuckLock:
        text = tr("Orvando non può partire: il file di blocco %1 nella cartella\n%2\nnon è tenuto da nessun "
                  "programma, ma non può essere tolto.\nToglierlo e avviare di nuovo Orvando.");
        break;
    }
    const QString name = info.fileName();
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    text = fault == eStartFileTooLarge ? text.arg(name, folder, QString::number(info.size()),
                                                  QString::number(QOrvandoRegistry::maxStoreFileBytes))
                                       : text.arg(name, folder);
    QOrvandoMessageBox(text, nullptr).execWarningOk();
    // A start that cannot run ends as a failed one, as a too old
    // environment does.
    std::exit(1);
}

void QOrvandoMainWindow::tellSettingsNotKept()
{
    const QString file = QOrvandoRegistry::unwritableStoreFile();
    if (file.isEmpty())
        return;
    const QFileInfo info(file);
    QOrvandoMessageBox(tr("Le impostazioni di Orvando non possono essere conservate: il file %1 nella cartella\n%2\n"
                          "non può essere scritto.\nOrvando prosegue, ma quanto scelto (la lingua, le cartelle, la "
                          "macchina) non sarà ricordato al prossimo avvio.")
                           .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath())),
                       nullptr)
        .execWarningOk();
}

void QOrvandoMainWindow::takeSingleInstanceLock()
{
#ifdef Q_OS_UNIX
    // A segment's System V key keeps only part of its key file's inode and
    // device, so a live segment of any other program may share it. The lock
    // file beside the key file decides instead: it names its holder, and a
    // holder that died (a crash) leaves a stale lock the next start takes.
    const QString folder = singleInstanceFolder();
    if (!folder.isEmpty()) {
        const QString keyFile = folder + QLatin1Char('/') + singleInstanceKey();
        // Still a QLockFile, handed its path after the look by name of
        // refuseStartFileThatIsNoFile, unlike the archive and project locks
        // (QLockHandle): its folder is the user's runtime folder, which the
        // toolkit keeps owned by the user and closed to everyone else
        // (mode 0700), or a test's own home, so no other user or program of
        // a shared machine folder can swap anything in between there.
        m_pInstanceLock = std::make_unique<QLockFile>(keyFile + QStringLiteral(".lock"));
        // Only a holder that is gone makes the lock stale, not its age: a
        // window kept for long is still there. (A lock file that no process
        // holds went before, whatever it says: see refuseStartFileThatIsNoFile.)
        m_pInstanceLock->setStaleLockTime(0);
        if (m_pInstanceLock->tryLock(500)) {
            // Tests run side by side, each in its own folder: the lock is
            // enough there, and a test that crashes leaves no segment.
            if (!QStandardPaths::isTestModeEnabled())
                createSingleInstanceSegment(keyFile);
            return;
        }
        if (m_pInstanceLock->error() == QLockFile::LockFailedError) {
            // Only a running instance ends the start quietly: a lock that
            // nobody holds and that stays (its guard held, a lock put back
            // meanwhile) ended it without a word.
            const QString lockPath = keyFile + QStringLiteral(".lock");
            if (!QUnheldLock::isHeld(lockPath) && QUnheldLock::kindOf(lockPath) == QUnheldLock::eKindFile) {
                m_pInstanceLock.reset();
                refuseStartFile(eStartFileStuckLock, lockPath);
            }
            if (QStandardPaths::isTestModeEnabled())
                refuseSecondInstanceInTestMode(m_pInstanceLock.get());
            std::exit(0);
        }
        // The lock file cannot be written: the segment decides, as below.
        m_pInstanceLock.reset();
    }
#endif
    // Where no lock file can be kept the segment decides. A crashed instance
    // leaves its segment behind on Unix; attaching and detaching once
    // removes a segment nobody holds, a live one stays. A process that has
    // just been killed may still count as attached for a moment, so a
    // refused segment is tried again a few times, each time with a fresh
    // object (a failed one cannot attach again).
    for (int round = 0; round < 4; ++round) {
        if (round > 0)
            QThread::msleep(100);
        delete m_pSingleInstance;
        m_pSingleInstance = new QSharedMemory(this);
        m_pSingleInstance->setKey(singleInstanceKey());
        if (m_pSingleInstance->attach(QSharedMemory::ReadOnly))
            m_pSingleInstance->detach();
        if (m_pSingleInstance->create(1, QSharedMemory::ReadOnly))
            return;
        if (m_pSingleInstance->error() != QSharedMemory::AlreadyExists) {
            // No segment can be made at all: nothing says another instance
            // runs, so this one starts.
            delete m_pSingleInstance;
            m_pSingleInstance = nullptr;
            return;
        }
    }
    if (QStandardPaths::isTestModeEnabled())
        refuseSecondInstanceInTestMode(nullptr);
    std::exit(0);
}

void QOrvandoMainWindow::createSingleInstanceSegment(const QString &keyFile)
{
    // The one-byte segment under the key file, held for the whole run. A
    // crashed instance's segment goes first (attached and detached once,
    // it is removed when nobody holds it). One that another program holds
    // under the same key stays, and this instance runs without its own:
    // the lock already says it is the only one.
    m_pSingleInstance = new QSharedMemory(this);
    m_pSingleInstance->setNativeKey(keyFile);
    if (m_pSingleInstance->attach(QSharedMemory::ReadOnly))
        m_pSingleInstance->detach();
    if (m_pSingleInstance->create(1, QSharedMemory::ReadOnly))
        return;
    delete m_pSingleInstance;
    m_pSingleInstance = nullptr;
}

void QOrvandoMainWindow::refuseSecondInstanceInTestMode(QLockFile *lock)
{
    // A second instance of the program ends quietly with 0. In a test that
    // would end the test program as a success with its remaining cases never
    // run (a window built before the previous one released the lock): fail
    // loudly instead, saying who holds the lock.
    QString holder = QStringLiteral("another process");
    qint64 pid = 0;
    QString host;
    QString app;
    if (lock && lock->getLockInfo(&pid, &host, &app))
        holder = pid == QCoreApplication::applicationPid()
                     ? QStringLiteral("another main window of this process")
                     : QStringLiteral("process %1 (%2)").arg(pid).arg(app);
    const QString text =
        QStringLiteral("FAIL: a main window in test mode cannot take the single-instance lock, held by %1\n")
            .arg(holder);
    std::fflush(stdout);
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(3);
}

// ---- start-up

bool QOrvandoMainWindow::optionValue(const QStringList &args, const QString &option, QString *value)
{
    const int i = args.indexOf(option);
    if (i < 0 || i + 1 >= args.size())
        return false;
    if (value)
        *value = args.at(i + 1);
    return true;
}

bool QOrvandoMainWindow::isMachineFolder(const QString &path)
{
    if (path.trimmed().isEmpty())
        return false;
    const QString root = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QFileInfo description(root + QOrvandoCom::machineDataFolder() + QOrvandoCom::machineDescriptionFile());
    return description.isFile();
}

QString QOrvandoMainWindow::demoMachineFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        return QString();
    return base + QStringLiteral("/Machine");
}

bool QOrvandoMainWindow::init(QStringList args)
{
    m_listArgs = args;
    QString value;

    m_strRevision.clear();
    if (optionValue(m_listArgs, QStringLiteral("-r"), &value))
        m_strRevision = value;

    m_strStartupProject.clear();
    if (optionValue(m_listArgs, QStringLiteral("-p"), &value))
        m_strStartupProject = value;

    // The machine folder decides which folders start-up empties: only a
    // folder that holds a machine is taken.
    if (optionValue(m_listArgs, QStringLiteral("-m"), &value)) {
        if (isMachineFolder(value)) {
            m_pRegistry->setMachinePath(value);
        } else {
            QOrvandoMessageBox box(tr("La cartella indicata con -m non contiene una macchina:\n%1\n"
                                      "Si prosegue con la cartella macchina memorizzata.")
                                       .arg(QDir::toNativeSeparators(value)),
                                   this);
            box.execWarningOk();
        }
    }

    useDemoMachineIfNeeded();

    // Checked against the machine folder in use, so after it: a stored name
    // of no machine would stay in the title of every later start and make
    // every project refused as one of another machine.
    if (optionValue(m_listArgs, QStringLiteral("-n"), &value))
        takeMachineNameOption(value);

    return checkEnvironmentVersion();
}

void QOrvandoMainWindow::takeMachineNameOption(const QString &name)
{
    const QString folder = QOrvandoRegistry::machinePath();
    QOrvandoMachine machine;
    machine.setMachinePath(folder);
    if (machine.loadMachine() && machine.getName() == name) {
        m_pRegistry->setLastMachine(name);
        m_pRegistry->setMachineName(name);
        m_pRegistry->setLastCfg(name);
        return;
    }
    QOrvandoMessageBox box(tr("Il nome indicato con -n non è quello della macchina nella cartella macchina:\n%1\n"
                              "Si prosegue con il nome di macchina memorizzato.")
                               .arg(QDir::toNativeSeparators(folder)),
                           this);
    box.execWarningOk();
}

void QOrvandoMainWindow::useDemoMachineIfNeeded()
{
    const QString stored = QOrvandoRegistry::storedMachinePath();
    if (isMachineFolder(stored)) {
        QOrvandoRegistry::endSessionMachine();
        return;
    }
    const QString folder = demoMachineFolder();
    QString error;
    if (folder.isEmpty() || !QOrvandoMachine::installDemoMachine(folder, &error)) {
        QOrvandoMessageBox box(tr("Impossibile preparare la macchina dimostrativa in\n%1\n%2")
                                   .arg(QDir::toNativeSeparators(folder), error),
                               this);
        box.execWarningOk();
        return;
    }
    if (!stored.isEmpty()) {
        // The stored machine may come back (a drive mounted again): keep it
        // stored and run on the demo this time only.
        QOrvandoMessageBox box(tr("La cartella macchina memorizzata non contiene una macchina:\n%1\n"
                                  "Per questa sessione si usa la macchina dimostrativa; "
                                  "la cartella memorizzata resta impostata.")
                                   .arg(QDir::toNativeSeparators(stored)),
                               this);
        box.execWarningOk();
        QOrvandoRegistry::setSessionMachine(folder, QOrvandoMachine::demoMachineName());
        return;
    }
    m_pRegistry->setMachinePath(folder);
    m_pRegistry->setMachineName(QOrvandoMachine::demoMachineName());
    m_pRegistry->setLastMachine(QOrvandoMachine::demoMachineName());
}

bool QOrvandoMainWindow::checkEnvironmentVersion()
{
    const QString needed = m_pRegistry->getOrvandoEnvVersNeeded();
    const QString installed = m_pRegistry->getOrvandoEnvVersInst();
    if (QOrvandoCom::compareVersionMMR(needed, installed) >= 1) {
        QOrvandoMessageBox::execApplAdvisor(QOrvandoMessageBox::eApplEnvironmentTooOld, needed, 0);
        return false;
    }
    return true;
}

void QOrvandoMainWindow::postInit()
{
    initWindow();
    QOrvandoCom::initPalettePlaneDefault();
    cleanProjectArchive();
    cleanMachineCodeFolders();
    cleanDeviceDrawingFolders();

    m_pRelaunchProcess = new QProcess();

    createShellLink();

    m_pDlgOpzioniFile = new QDlgOpzioniFile(this, Qt::WindowFlags());
    m_pDlgOpzioniFile->hide();
    connect(m_pDlgOpzioniFile, &QDlgOpzioniFile::signalDlgOpzioniFile, this, &QOrvandoMainWindow::slotDlgOpzioni);
}

void QOrvandoMainWindow::initWindow()
{
    setContextMenuPolicy(Qt::NoContextMenu);
    statusBar()->setStyleSheet(QStringLiteral("QStatusBar::item { border: 0px solid black }; "));
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/OrvandoICO.png")));
    updateWindowTitle();

    initDefaultFolders();

    m_pMdiArea = new QOrvandoMdiArea(this);
    m_toolState.setMdiArea(m_pMdiArea);
    m_pWindowMapper = new QSignalMapper(this);
    connect(m_pWindowMapper, &QSignalMapper::mappedObject, this,
            [this](QObject *object) { slotMappedActiveSubWindow(qobject_cast<QWidget *>(object)); });
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, &QOrvandoMainWindow::onSubWindowActivated);

    connect(&m_mapDockColorsProject, &QMapDockColors::signal_cleanDockColorsProject, this,
            &QOrvandoMainWindow::slot_cleanDockColorsProject);
    connect(&m_mapDockColorsModule, &QMapDockColors::signal_cleanDockColorsModule, this,
            &QOrvandoMainWindow::slot_cleanDockColorsModule);

    m_pMdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pMdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pMdiArea->setViewMode(QMdiArea::TabbedView);
    m_pMdiArea->setTabPosition(QTabWidget::South);
    m_pMdiArea->setTabShape(QTabWidget::Rounded);
    // A project's tab shows its whole path: where the area is narrower, the
    // path gives way in its middle and the file name stays in sight.
    if (auto *tabs = m_pMdiArea->findChild<QTabBar *>())
        tabs->setElideMode(Qt::ElideMiddle);
    setCentralWidget(m_pMdiArea);
    m_toolState.setCoordinateActive(false);
    m_toolState.setRedCrossShown(false);
    m_toolState.setBlueCrossShown(false);

    createGridColorTable();
    createActions();
    m_toolState.setAreaOperationActions({m_pTranslateGroup, m_pFlipGroup, m_pTransformGroup}, m_pTransformGroup,
                                        m_pProteggiAreaAct, m_pInvertiSelAct, m_pTogliSelAct, m_pSameSizeAct);
    createStatusBar();
    createToolButtons();
    createMenus();
    createToolBars();
    createDockWindows();
    restorePlacement();
    updateMenus(true);

    if (m_pToolBarGrhOptions && !m_pToolBarGrhOptions->isVisible())
        m_pToolBarGrhOptions->setVisible(true);
    showPanelsForView(-1, false);
}

void QOrvandoMainWindow::initDefaultFolders()
{
    const QString machine = m_pRegistry->getMachinePath();
    if (machine.isEmpty()) {
        // Without a machine folder there is no sensible default; storing
        // one now would stick for good (a non-empty list is never reset).
        m_strProjectsDefFolder.clear();
        m_strRepositoryDefFolder.clear();
        m_strProjectLinkDefFolder.clear();
        return;
    }
    m_strProjectsDefFolder = machine + QLatin1Char('/') + QOrvandoCom::projectsDefFolder();
    m_strRepositoryDefFolder = machine + QLatin1Char('/') + QOrvandoCom::repositoryDefFolder();
    m_strProjectLinkDefFolder = machine + QLatin1Char('/') + QOrvandoCom::projectLinkDefFolder();

    if (m_pRegistry->getProjectsPathList().isEmpty()) {
        m_pRegistry->setProjectsPathList(QStringList(m_strProjectsDefFolder));
        m_pRegistry->setProjectsPath(m_strProjectsDefFolder);
    }
    if (m_pRegistry->getRepositoryPathList().isEmpty()) {
        m_pRegistry->setRepositoryPathList(QStringList(m_strRepositoryDefFolder));
        m_pRegistry->setRepositoryPath(m_strRepositoryDefFolder);
    }
    if (m_pRegistry->getProjectLinkPathList().isEmpty()) {
        m_pRegistry->setProjectLinkPathList(QStringList(m_strProjectLinkDefFolder));
        m_pRegistry->setProjectLinkPath(m_strProjectLinkDefFolder);
    }
}

void QOrvandoMainWindow::postShow()
{
    if (!m_strStartupProject.isEmpty()) {
        openStartupProject();
        return;
    }
    if (m_pDlgOpzioniFile)
        m_pDlgOpzioniFile->show();
}

void QOrvandoMainWindow::updateWindowTitle()
{
    setWindowTitle(QStringLiteral("ORVANDO") + QLatin1Char('/') + m_pRegistry->getMachineName());
}

// ---- work folders

void QOrvandoMainWindow::cleanProjectArchive()
{
    const QString machine = m_pRegistry->getMachinePath();
    if (!isMachineFolder(machine))
        return;
    const QString archive = machine + QOrvandoCom::projectArchFolder();
    QFolderHandle root = QFolderHandle::open(archive, true);
    if (!root.isOpen()) {
        if (root.error() == ENOENT) {
            // file-act: the archive root itself, the start of every walk below it
            QDir().mkpath(archive);
        }
        return;
    }
    // An archive folder that is a link out of the machine folder is left
    // alone: its sub-folders are not ours to remove. Judged from the folder
    // opened, which is the one emptied.
    if (!root.isInside(QOrvandoRegistry::machinePath()))
        return;
    QList<QFolderHandle::Entry> entries;
    if (!root.entries(&entries))
        return;
    // One bound over every number: a lock another program is making is
    // waited for a moment, all numbers together; a guard another keeps is
    // an answer (someone is judging that lock), never a wait.
    const QDeadlineTimer numbers(QProjectDoc::archLockBoundMs);
    QSet<QString> names;
    for (const QFolderHandle::Entry &e : std::as_const(entries))
        names.insert(e.name);
    const QString lockExt = QStringLiteral(".lock");
    // Sub-folders are the archives of projects left open by an earlier run;
    // links are not followed. A folder at the lock of another folder is no
    // archive: it keeps that folder, as any lock that is no lock file does.
    for (const QFolderHandle::Entry &e : std::as_const(entries)) {
        if (e.kind != QFolderHandle::eKindFolder
            || (e.name.endsWith(lockExt) && names.contains(e.name.chopped(lockExt.size()))))
            continue;
        const QString sub = archive + QLatin1Char('/') + e.name;
        // Not every sub-folder is left over: a project open in another
        // program sharing the machine folder (another user, another host)
        // holds the lock beside its folder, and its folder is the only copy
        // of the files it will pack at its next save. That folder stays; a
        // lock nobody holds goes. The folder is emptied under its lock,
        // taken here as the open takes it, so no open takes that number
        // meanwhile. Unlike a plain clean-up of every sub-folder, a lock
        // that is no lock file (a FIFO, a link, a folder) keeps its folder
        // too, as it keeps the number from the open: it was counted as held
        // by nobody here and held at the open.
        bool heldElsewhere = false;
        std::unique_ptr<QLockHandle> lock = QProjectDoc::lockArchFolder(sub, &heldElsewhere, numbers);
        if (heldElsewhere)
            continue;
        // Emptied of its files and removed through one descriptor, opened
        // as an entry of the archive root's without following a link: a
        // folder swapped for a link after a look by name lost the files of
        // the folder the link leads to.
        const QFolderHandle folder = root.openSub(e.name);
        if (folder.isOpen() && folder.removeFiles())
            root.removeEmptySub(e.name, folder);
        QProjectDoc::releaseArchLock(std::move(lock));
    }
    // The lock of a folder that is gone, nobody holding it, is left over too.
    for (const QFolderHandle::Entry &e : std::as_const(entries)) {
        if (e.kind != QFolderHandle::eKindFile || !e.name.endsWith(lockExt))
            continue;
        const QString lock = archive + QLatin1Char('/') + e.name;
        const QString folder = lock.chopped(lockExt.size());
        if (ProjectFileRules::archiveNumber(folder) >= 0 && !names.contains(QFileInfo(folder).fileName()))
            QUnheldLock::removeUnheld(lock, numbers);
    }
}

void QOrvandoMainWindow::cleanMachineCodeFolders()
{
    const QString machine = m_pRegistry->getMachinePath();
    if (!isMachineFolder(machine))
        return;
    const QString code = machine + QOrvandoCom::machineCodeFolder();
    emptyFolder(code + QOrvandoCom::machineCodeDisFolder());
    emptyFolder(code + QOrvandoCom::machineCodeCodFolder());
}

void QOrvandoMainWindow::cleanDeviceDrawingFolders()
{
    if (!isMachineFolder(m_pRegistry->getMachinePath()))
        return;
    emptyFolder(QOrvandoCom::machineD3pDisegniDir());
    emptyFolder(QOrvandoCom::machineD3pDisegniDevDir());
    emptyFolder(QOrvandoCom::machineD3pDisegniDbgDir());
    emptyFolder(QOrvandoCom::machineD3pDisDir());
    emptyFolder(QOrvandoCom::machineD3pCodDir());
    emptyFolder(QOrvandoCom::machineD3pChainDir());
}

void QOrvandoMainWindow::emptyFolder(const QString &folder)
{
    // An empty path would be the working folder; nothing outside the
    // machine folder is ever emptied, nor the machine folder itself.
    const QString machine = QOrvandoRegistry::machinePath();
    const QString below = QFolderHandle::relativeBeneath(machine, folder);
    if (folder.isEmpty() || below.isEmpty())
        return;
    // Unlike emptying the folder found at the path, each level below the
    // machine folder (itself opened as the user named it) is opened from
    // the one above without following a link, and the folder is judged
    // and emptied through that descriptor: a level on the way swapped for
    // a link (Code for one to a user's folder holding Dis and Cod) had the
    // files of the folder it leads to removed. A level that is a link is
    // left alone, as a folder that is one is; a missing folder is not
    // created.
    const QFolderHandle dir = QFolderHandle::openBeneath(machine, folder);
    if (!dir.isOpen())
        return;
    dir.removeFiles();
}

// ---- start dialog

void QOrvandoMainWindow::slotDlgOpzioni(const int code)
{
    if (m_pDlgOpzioniFile)
        m_pDlgOpzioniFile->hide();

    auto showAgain = [this]() { showStartDialog(); };

    switch (code) {
    case eStartNewProject:
        newProjectFile();
        if (!activeChild()) {
            if (m_pDockGrhTools)
                m_pDockGrhTools->hide();
            showAgain();
        }
        break;
    case eStartLastProject: {
        QStringList recent;
        m_pRegistry->loadRecentFileList(recent);
        if (!recent.isEmpty()) {
            loadProject(QOrvandoCom::projectFilesExt(), recent.first());
        }
        if (!activeChild())
            showAgain();
        break;
    }
    case eStartOpen:
        open();
        if (!activeChild())
            showAgain();
        break;
    case eStartImport:
        importProject();
        showAgain();
        break;
    case eStartBackToDialog:
        if (!activeChild())
            showAgain();
        break;
    case eStartExit:
        // The loop ends only when the window really closed: a project that
        // refused to close keeps the program running.
        if (close())
            QCoreApplication::exit(0);
        else if (!activeChild())
            showAgain();
        break;
    case eStartConcatenate:
        Concatena();
        showAgain();
        break;
    case eStartRecentFiles:
        showRecentFilesPopup();
        break;
    default:
        break;
    }
}

// ---- MDI area and active project

QChildWindow *QOrvandoMainWindow::activeChild() const
{
    return m_pMdiArea ? m_pMdiArea->activeChild() : nullptr;
}

QString QOrvandoMainWindow::strippedName(const QString &fullFileName)
{
    return QFileInfo(fullFileName).fileName();
}

QString QOrvandoMainWindow::windowMenuEntryText(int number, const QString &fileName) const
{
    if (number < 10)
        return tr("&%1 %2").arg(QString::number(number), fileName);
    return tr("%1 %2").arg(QString::number(number), fileName);
}

void QOrvandoMainWindow::updateWindowMenu()
{
    if (!m_pWindowMenu)
        return;
    m_pWindowMenu->clear();
    auto add = [this](QAction *action) {
        if (action)
            m_pWindowMenu->addAction(action);
    };
    add(m_pCloseAct);
    add(m_pCloseAllAct);
    m_pWindowMenu->addSeparator();
    add(m_pTileAct);
    add(m_pCascadeAct);
    m_pWindowMenu->addSeparator();
    add(m_pNextAct);
    add(m_pPreviousAct);
    add(m_pSeparatorAct);

    const QList<QMdiSubWindow *> windows =
        m_pMdiArea ? m_pMdiArea->subWindowList(QMdiArea::CreationOrder) : QList<QMdiSubWindow *>();
    if (m_pSeparatorAct)
        m_pSeparatorAct->setVisible(!windows.isEmpty());

    QChildWindow *active = activeChild();
    for (int i = 0; i < windows.size(); ++i) {
        QChildWindow *child = qobject_cast<QChildWindow *>(windows.at(i));
        const QString name = child ? child->userFriendlyCurrentFile() : windows.at(i)->windowTitle();
        QAction *action = m_pWindowMenu->addAction(windowMenuEntryText(i + 1, name));
        action->setCheckable(true);
        action->setChecked(child && child == active);
        connect(action, &QAction::triggered, m_pWindowMapper, qOverload<>(&QSignalMapper::map));
        m_pWindowMapper->setMapping(action, windows.at(i));
    }
}

void QOrvandoMainWindow::slotMappedActiveSubWindow(QWidget *window)
{
    if (!window || !m_pMdiArea)
        return;
    if (QMdiSubWindow *sub = qobject_cast<QMdiSubWindow *>(window))
        m_pMdiArea->setActiveSubWindow(sub);
}

// ---- file commands

void QOrvandoMainWindow::openStartupProject()
{
    loadProject(QOrvandoCom::projectFilesExt(), m_strStartupProject);
}

void QOrvandoMainWindow::checkNoChildLeft()
{
    if (!m_pMdiArea || !m_pMdiArea->subWindowList().isEmpty())
        return;
    setPanelsAllowed(false);
    showPanelsForView(0, false);
    updateMenus(false);
    if (m_pDlgOpzioniFile)
        showStartDialog();
}

void QOrvandoMainWindow::setPanelsAllowed(bool allowed)
{
    if (m_pDockGrhTools)
        m_pDockGrhTools->m_bShowDock = allowed;
    for (QDockColor *dock : {m_pDockColorCylinder, m_pDockColorVellKnit, m_pDockColorVellMap, m_pDockColorVellShape})
        if (dock)
            dock->m_bShowDock = allowed;
}

// ---- frame steps

// ---- what the drawing views use of the main window

void QOrvandoMainWindow::setZoomComboIndex(int level)
{
    m_nZoomComboLevel = level;
    if (!m_pZoomCombo)
        return;
    const QSignalBlocker block(m_pZoomCombo);
    m_pZoomCombo->setCurrentIndex(level - 1);
}

void QOrvandoMainWindow::updateMenus()
{
    updateMenus(true);
}

void QOrvandoMainWindow::toolButtonClicked(QAbstractButton *button)
{
    if (!activeChild() || !button)
        return;
    if (button == m_pUndoToolButton)
        emit signal_actionUndo();
    else if (button == m_pRedoToolButton)
        emit signal_actionRedo();
    else
        return;
    updateMenus(true);
}

void QOrvandoMainWindow::slot_changeDocSize(qint32 width, qint32 height, qint32 row, qint32 count, qint32 operation,
                                            bool stretch, bool undoRedo, bool endOfStep, bool temporary)
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    QProjectDoc *project = child ? child->projectDoc() : nullptr;
    QProjectImage *image = child ? child->projectImage() : nullptr;
    if (!project || !image || width <= 0 || height <= 0)
        return;
    const int oldWidth = project->getWidth();
    const int oldHeight = project->getHeight();
    // A lasting resize takes the engine's planes into the pixel matrix at
    // once, at their new size: the matrix is not resized before (its cells
    // would all be replaced). A temporary one resizes it alone.
    const bool sizeOk = qint64(width) * height <= QMatrixPixel::maxCells();
    if (!sizeOk || (temporary && !project->resizeMatrixPixel(width, height))) {
        QOrvandoMessageBox::ShowErrorMessage(QStringLiteral("QOrvandoMainWindow"), QStringLiteral("slot_changeDocSize"),
                                             tr("Ridimensionamento matrice pixel fallito"), this);
        return;
    }
    _TOOL_PARAMETERS *params = grhToolsAppSettings()->toolParam();
    if (undoRedo)
        params->resizeRequest = 0;
    quint32 result = 0;
    if (ToolsResizeDocument(image->toolsDoc(), width, height, row, count, operation, stretch, image->arPlane,
                            grhToolsAppSettings()->frgndColorIndex(), undoRedo, endOfStep, temporary, &result)
        != 0) {
        // The planes keep their size: so does the pixel matrix, filled
        // again from them.
        project->resizeMatrixPixel(oldWidth, oldHeight);
        image->importImagePlane();
        m_bResizeStepOpen = false;
        QOrvandoMessageBox::ShowErrorMessage(QStringLiteral("QOrvandoMainWindow"), QStringLiteral("slot_changeDocSize"),
                                             tr("Ridimensionamento del disegno fallito"), this);
        return;
    }
    // The side columns follow below; they leave the drawing's planes alone.
    if (temporary)
        result &= ~quint32(TOOLS_RES_PLANE);
    else
        image->importImagePlane();
    child->setRulersRange(width, height, int(result));
    // The engine records a resize in its undo history (not one made by its
    // undo or redo, nor a temporary one), and joins it with the next one
    // while endOfStep is false: the side columns keep their copy before the
    // first resize of a step, so one undo of the drawing brings back both.
    const bool keepUndo = !m_bResizeStepOpen;
    m_bResizeStepOpen = !undoRedo && !temporary && !endOfStep;
    if (!undoRedo && !temporary) {
        child->resizeSchemeView(height, row, stretch, keepUndo);
        child->resizeSkelView(height, row, stretch, keepUndo);
        child->resizeScsView(height, row, stretch, keepUndo);
    }
    updateMenus(true);
    slot_updateSwitchColor();
    emit signal_updateViewsScrollSize();
}

void QOrvandoMainWindow::slot_changeRowsSelected(qint32, qint32)
{
}

void QOrvandoMainWindow::slotCommandsModified()
{
    QDockCommand *dock = activeDockCommand();
    if (!activeChild())
        return;
    if (dock)
        dock->setApplyPending();
    updateMenus(true);
}
