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

class QCodedConcatenation;
class QCodedProgram;
class QOrvandoDoc;
class QProjectDoc;
class QProjectLinkDoc;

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

    // ---- concatenations (see qcodedconcatenation.h for the ".ccn" format)
    // Codes the concatenation and writes it, as its name + codeCnFilesExt,
    // into the machine's code folder (Code/Cod/, taken for the hard disk and
    // the machine) and its USB copy (Code/D3P/Cod/). Each entry's project is
    // found by its article name in the projects archive (the stored one, or
    // projectsRoot) and coded as the project's own codification codes it.
    // False, with the reason in *error and no file written, when a project
    // is missing, ambiguous, incompatible or not elaborated, or a write fails.
    static bool CodeCn(QProjectLinkDoc *link, QString *error = nullptr);
    static bool CodeCn(const QProjectLinkDoc &link, const QString &projectsRoot, QString *error);
    // The coded concatenation in memory (no file).
    static bool buildConcatenation(const QProjectLinkDoc &link, const QString &projectsRoot,
                                   QCodedConcatenation *out, QString *error);
    // The article a row of a concatenation names, as the row shows it (a
    // trailing project extension left out): empty when the name cannot be
    // one file name of the archive. A file whose rows fail it is refused.
    static QString linkedArticle(const QString &rowName);
    // The project file of an article (see linkedArticle): the article's
    // file, else the one file whose name up to its first dot is the article.
    // Looked for first in the folder of the concatenation's configuration,
    // gauge and diameter, then anywhere below the root (symbolic links not
    // followed); empty, with the reason, when none or more than one is found.
    static QString findLinkedProject(const QString &projectsRoot, const QProjectLinkDoc &link,
                                     const QString &article, QString *error);
    // The file name of a concatenation's code: its name + codeCnFilesExt;
    // empty when the name cannot be one file name.
    static QString codeCnFileName(const QProjectLinkDoc &link);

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
