#pragma once
// The rules a project file follows on its way to disk, kept apart from the
// window so they can be checked on their own: where Save As starts, which
// names are refused and with which message, unique names for new projects,
// the SCS feed states after an accessory change, trimming the commands to
// the elaborated size, and the project's archive folder after a rename.

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

#include "qorvandofilewriter.h"

class QProjectDoc;

namespace ProjectFileRules {

// ---- folders
// The configuration, gauge and diameter parts of a project folder:
// "/<cfg>", "/<gauge>-GG", "/<diameter>-DIAM".
QString configPart(const QString &cfgName);
QString gaugePart(int gauge);
QString diameterPart(int diameter);
// The folder Save As proposes below the projects folder p (backslashes
// become slashes; tests are case-sensitive):
//   p holds all three parts         -> p
//   p holds the configuration part  -> p cut before it, then the three parts
//   otherwise                       -> p followed by the three parts
QString saveFolder(const QString &projectsPath, const QString &cfgPart, const QString &gaugePart,
                   const QString &diamPart);

// ---- names
enum eNameCheck {
    eNameOk = 0,
    eNameProtected,        // a folder name of the archive, or a DEMO path
    eNameNoExtension,      // not ending with the project extension
    eNameTooLong,          // file name longer than the limit
    eNameInvalidChars,     // one or more of the invalid characters
    eNameControlChars,     // a control, text-direction or line-end character
    eNameIllegalLanguage,  // outside Latin-1, or a "?"
    eNameSameAsProject,    // the project's own file (by name, or the same file under another) where that is refused
    eNameLink              // a link (to a file or dangling), not the one the project was opened through
};
struct NameCheck
{
    eNameCheck result = eNameOk;
    QString invalidChars; // the invalid characters found, in list order
    QString path;         // the path checked (named by eNameLink)
};
// Checks a path chosen to save a project under (the file name part, and
// the protected folders of the whole path). opened: the link the project
// was opened through, the one link taken while it still leads to the file
// read (the writer judges that again at the write).
NameCheck checkSaveName(const QString &path, bool allowSameName, const QString &projectPath,
                        const QOrvandoFileWriter::OpenedLink &opened = QOrvandoFileWriter::OpenedLink());
// The message for a save or import target that is a link.
QString linkTargetText(const QString &path);
// A path no project is saved under (a DEMO path: the demonstration projects
// keep their content; a folder name of the archive).
bool isProtectedPath(const QString &path);
// The message of a failed check, through the maker's advisors (one per
// invalid character); nothing for eNameOk and eNameSameAsProject.
void showNameCheck(const NameCheck &check);
// The protected-folder warning text.
QString protectedFolderText();
// A name typed by the user for a file in a known folder (no separators,
// no "." or "..", the project name rules).
NameCheck checkPlainProjectName(const QString &name);

// ---- new projects
// name, or prefix<counter><ext> with the counter counting up, until taken()
// is false for it; the counter moves on past each name tried.
QString uniqueProjectName(QString name, int &counter, const std::function<bool(const QString &)> &taken);

// ---- SCS feeds
// One state per feed 1..feeds: 1 newly available, 2 no longer available,
// 0 unchanged. Empty when the two lists are equal (nothing to tell).
QVector<int> scsFeedStates(const QVector<int> &before, const QVector<int> &now, int feeds);

// ---- writing
// Drops commands at or beyond the elaborated size: points and feeders on lines
// >= projectElaLines, steps and strips >= projectElaSteps, in the project
// and in its free-mode data, and the free-mode step associations from the
// last range that reaches that size.
void trimCommandsToElaboratedSize(QProjectDoc &doc);
// Whether trimCommandsToElaboratedSize would drop anything.
bool hasCommandsBeyondElaboratedSize(const QProjectDoc &doc);

// ---- archive folder
// The number after the last "_arch" of a folder name; -1 when none.
int archiveNumber(const QString &archiveFolder);
// root/<docName>_arch<n> with the first n from number up that is free
// (exists() false); empty when the name is no plain file name.
QString archiveFolderFor(const QString &root, const QString &docName, int number,
                         const std::function<bool(const QString &)> &exists);

} // namespace ProjectFileRules
