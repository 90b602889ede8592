#pragma once
// Codification of a project into the coded machine program (see
// qcodedprogram.h for the format). The program is handed to the shell
// program as a staging file in the machine's code folder:
//   machinePath + machineCodeFolderSlSr() + stagingName + ".cwk"
// where stagingName is the project title, with the free-mode prefix in
// free-command mode: the shell program's request names it by that text.
//
// Progress goes out as signalCodifyMsg (normal) or signalCodifyFreeMsg (free
// mode): (type, maximum, step, message code, text). Types 101/111 start,
// 102/112 progress, 103/113 end, 104/114 error. Message codes 301 to 309
// (texts in QDlgProgressBarInfo).

#include "orvcodglobal.h"

#include <QObject>
#include <QString>

class QCodedProgram;
class QOrvandoDoc;
class QProjectDoc;

class ORVCOD_EXPORT QOrvandoCod : public QObject
{
    Q_OBJECT

public:
    enum Message {
        MsgStart = 301,
        MsgPlanes = 302,
        MsgCommands = 303,
        MsgReady = 304,
        MsgNotElaborated = 305,
        MsgCommandOutside = 306,
        MsgWriteFailed = 307,
        MsgNoMachine = 308,
        MsgBadSize = 309
    };

    explicit QOrvandoCod(QOrvandoDoc *doc, QObject *parent = nullptr);
    ~QOrvandoCod() override;

    // common: coded for the in-house tool (Zelvor). False after an error
    // signal; lastError() says why.
    bool projectCodify(bool common);
    bool projectCodifyFree(bool common);

    QString lastError() const { return m_lastError; }
    QString stagingPath() const { return m_stagingPath; }

    // Builds the program in memory (no file, no signal); false with error.
    static bool buildProgram(QProjectDoc *project, bool freeMode, bool common, QCodedProgram *program,
                             QString *error, int *errorCode = nullptr);
    // The request's first text: the title, with the free-mode prefix when
    // the project is in free-command mode.
    static QString stagingName(const QProjectDoc *project);
    // The document name with the project extension replaced by the code
    // extension (which is appended when the name has no project extension).
    static QString codedFileName(const QProjectDoc *project);

signals:
    void signalCodifyMsg(const int type, const int maximum, const int step, const int code, const QString &text);
    void signalCodifyFreeMsg(const int type, const int maximum, const int step, const int code, const QString &text);

private:
    bool codify(bool freeMode, bool common);
    void message(bool freeMode, int type, int maximum, int step, int code, const QString &text);

    QOrvandoDoc *m_pDoc = nullptr;
    QString m_lastError;
    QString m_stagingPath;
};
