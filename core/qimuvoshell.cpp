#include "qimuvoshell.h"

#include "muvorashellblock.h"
#include "qorvandocom.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSharedMemory>

#include <atomic>
#include <cstring>

using namespace MuvoraBlock;

QIMuvoShell::QIMuvoShell(QObject *parent) : QObject(parent) {}

QIMuvoShell::~QIMuvoShell()
{
    // Deleting the memory object detaches this program; a shell program that
    // still runs keeps the segment until it ends, and is not stopped.
    delete m_sharedMemory;
    if (m_process) {
        disconnect(m_process, nullptr, this, nullptr);
        if (m_process->state() == QProcess::NotRunning)
            delete m_process;
        // else left to end on its own
    }
}

bool QIMuvoShell::init()
{
    if (m_sharedMemory)
        return m_block != nullptr;
    // A segment left by a crashed run would refuse the creation: attaching
    // and detaching once removes it when nobody else holds it. When its key
    // file is gone (the runtime folder was emptied), attaching cannot find it
    // until create() has made the key file again, so one more round then,
    // on a new object: a failed create() leaves the object unusable.
    bool created = false;
    for (int round = 0; round < 2 && !created; ++round) {
        delete m_sharedMemory;
        m_sharedMemory = new QSharedMemory();
        if (usesNativeKey())
            m_sharedMemory->setNativeKey(nativeKey());
        else
            m_sharedMemory->setKey(keyName());
        if (m_sharedMemory->attach())
            m_sharedMemory->detach();
        created = m_sharedMemory->create(kSize, QSharedMemory::ReadWrite);
        if (!created && m_sharedMemory->error() != QSharedMemory::AlreadyExists)
            break;
    }
    if (!created)
        return false;
    m_block = static_cast<uchar *>(m_sharedMemory->data());
    std::memset(m_block, 0, kSize);
    m_process = new QProcess();
    connect(m_process, &QProcess::finished, this, &QIMuvoShell::slotFinishedProcess);
    connect(m_process, &QProcess::errorOccurred, this, &QIMuvoShell::slotErrorProcess);
    return true;
}

bool QIMuvoShell::isBusy() const
{
    return m_process && (m_process->state() != QProcess::NotRunning || !m_bEnded);
}

QString QIMuvoShell::programPath() const
{
    return m_shellFolder + QLatin1Char('/') + QOrvandoCom::muvoraShellProcess();
}

QString QIMuvoShell::busyText()
{
    return tr("Il processo server sta già eseguendo una richiesta: attendere che finisca.");
}

void QIMuvoShell::clearMemory()
{
    if (writable())
        std::memset(m_block, 0, kSize);
}

void QIMuvoShell::writeSlot(int k, const QString &text)
{
    if (writable())
        writeText(requestSlot(m_block, k), text);
}

void QIMuvoShell::setRequestTexts(const QString &t1, const QString &t2, const QString &t3, const QString &t4,
                                  const QString &t5, const QString &t6, const QString &t7, const QString &t8)
{
    const QString texts[] = {t1, t2, t3, t4, t5, t6, t7, t8};
    for (int i = 0; i < 8; ++i)
        writeSlot(1 + i, texts[i]);
}

void QIMuvoShell::setRequestTexts2(const QString &t0, const QString &t9, const QString &t10, const QString &t11,
                                   const QString &t12, const QString &t13)
{
    writeSlot(0, t0);
    const QString texts[] = {t9, t10, t11, t12, t13};
    for (int i = 0; i < 5; ++i)
        writeSlot(9 + i, texts[i]);
}

void QIMuvoShell::setRequestHeader(int opCode, int opParam, int machineCodeEnvIdent, int projectRevision)
{
    if (!writable())
        return;
    writeWord(m_block, kOpCode, opCode);
    writeWord(m_block, kOpParam, opParam);
    writeWord(m_block, kEnvIdent, machineCodeEnvIdent);
    writeWord(m_block, kRevision, projectRevision);
}

bool QIMuvoShell::startShell()
{
    if (!writable())
        return false;
    m_finishStatus = 0;
    m_answersRead = 0;
    const QString program = programPath();
    m_process->setWorkingDirectory(m_shellFolder);
    if (m_shellFolder.isEmpty() || !QFileInfo(program).isFile())
        return false;
    // The block is complete before the program starts; no argument list,
    // no command line: the program reads everything from the block.
    m_bEnded = false;
    m_process->setProgram(program);
    m_process->setArguments({});
    m_process->start(QIODevice::ReadWrite);
    return true;
}

int QIMuvoShell::readAnswer(QString &line)
{
    if (!m_block)
        return m_finishStatus;
    const qint32 count = readWord(m_block, kAnswerCount);
    std::atomic_thread_fence(std::memory_order_acquire);
    // A count beyond the slots cannot come from a sound shell program:
    // failure, and nothing is read past the block.
    if (count < 0 || count > kTextSlots)
        return StatusFailed;
    if (m_answersRead >= count)
        return m_finishStatus;
    QString text;
    if (!readText(answerSlot(m_block, m_answersRead), &text))
        return StatusFailed;
    line = text;
    ++m_answersRead;
    return kAnswerLine;
}

bool QIMuvoShell::requestSendToMachine(const QString &folder, const QString &file, int opParam)
{
    if (!writable())
        return false;
    clearMemory();
    writeSlot(14, folder);
    writeSlot(15, file);
    writeWord(m_block, kOpParam, opParam);
    writeWord(m_block, kOpCode, OpSend);
    return startShell();
}

bool QIMuvoShell::requestReceiveFromMachine(const QString &folder, const QString &file, int opParam)
{
    if (!writable())
        return false;
    clearMemory();
    writeSlot(16, folder);
    writeSlot(17, file);
    writeWord(m_block, kOpParam, opParam);
    writeWord(m_block, kOpCode, OpReceive);
    return startShell();
}

bool QIMuvoShell::requestDevDisFile(const QString &file, const QString &folder)
{
    if (!writable())
        return false;
    clearMemory();
    writeSlot(18, file);
    writeSlot(19, folder);
    writeWord(m_block, kOpCode, OpDevDis);
    return startShell();
}

bool QIMuvoShell::waitForFinished(int msecs)
{
    QDeadlineTimer deadline(msecs);
    while (isBusy()) {
        if (deadline.hasExpired())
            return false;
        if (m_process->state() != QProcess::NotRunning)
            m_process->waitForFinished(20);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void QIMuvoShell::slotFinishedProcess(int, QProcess::ExitStatus)
{
    m_bEnded = true;
    const qint32 status = m_block ? readWord(m_block, kShellStatus) : 0;
    // The status word the shell program wrote; an end without one of the
    // final statuses (a crash before it, a stray value) is a failure: a
    // caller polling for a status would otherwise wait until its time-out.
    if (isFinalStatus(status))
        m_finishStatus = status;
    else
        m_finishStatus = StatusFailed;
}

void QIMuvoShell::slotErrorProcess(QProcess::ProcessError error)
{
    m_finishStatus = StatusFailed;
    // A program that never started sends no finished signal.
    if (error == QProcess::FailedToStart)
        m_bEnded = true;
}
