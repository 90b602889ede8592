#pragma once
// The link to the shell program Muvora: one shared-memory request block
// (layout in muvorashellblock.h) that the link fills before it starts the
// shell program, and that the shell program answers into. One request at a
// time: while the shell program runs every writing call is refused, so a
// running request's block is never written over.
//
// Final statuses (finishStatus, readAnswer): 0 none yet, 1 done, 3 failure
// (also: the process could not start, crashed, ended without a status, or
// the block holds an impossible answer), 11 and 12 the shell program's two
// further failures.

#include <QObject>
#include <QProcess>
#include <QString>

class QSharedMemory;

class QIMuvoShell : public QObject
{
    Q_OBJECT

public:
    explicit QIMuvoShell(QObject *parent = nullptr);
    ~QIMuvoShell() override;

    bool init();
    bool isReady() const { return m_block != nullptr; }
    // True while the shell program of the last request runs.
    bool isBusy() const;

    void setShellFolder(const QString &folder) { m_shellFolder = folder; }
    QString shellFolder() const { return m_shellFolder; }
    QString programPath() const;

    void clearMemory();
    void setRequestTexts(const QString &t1, const QString &t2, const QString &t3, const QString &t4,
                         const QString &t5, const QString &t6, const QString &t7, const QString &t8);
    void setRequestTexts2(const QString &t0, const QString &t9, const QString &t10, const QString &t11,
                          const QString &t12, const QString &t13);
    void setRequestHeader(int opCode, int opParam, int machineCodeEnvIdent, int projectRevision);
    // False when the block is missing, a request still runs or the program
    // file is missing; nothing is started then.
    bool startShell();
    // kAnswerLine with the next answer line, else the final status
    // (MuvoraBlock::Status, 0 none yet; line untouched).
    static constexpr int kAnswerLine = 2;
    int readAnswer(QString &line);
    int finishStatus() const { return m_finishStatus; }
    // The running shell program's process id (0 when none runs).
    qint64 processId() const { return m_process ? m_process->processId() : 0; }

    bool requestSendToMachine(const QString &folder, const QString &file, int opParam);
    bool requestReceiveFromMachine(const QString &folder, const QString &file, int opParam);
    bool requestDevDisFile(const QString &file, const QString &folder);

    // Waits (processing events) until the running shell program ends; false
    // on time-out. For callers that cannot poll (and tests).
    bool waitForFinished(int msecs);

    // The text shown when a request is refused because another one runs.
    static QString busyText();

public slots:
    void slotFinishedProcess(int exitCode, QProcess::ExitStatus exitStatus);
    void slotErrorProcess(QProcess::ProcessError error);

private:
    bool writable() const { return m_block && !isBusy(); }
    void writeSlot(int k, const QString &text);

    QSharedMemory *m_sharedMemory = nullptr;
    uchar *m_block = nullptr;
    QProcess *m_process = nullptr;
    QString m_shellFolder;
    int m_finishStatus = 0;
    int m_answersRead = 0;
    bool m_bEnded = true;
};
