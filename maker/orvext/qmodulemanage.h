#pragma once
// The manager of the pattern and module files of a project's archive folder,
// for one command. Kinds: 1 cylinder patterns and 3 drawing modules (pictures,
// "*.bmp"), 2 stitch patterns (QModuleDocM, "*.mmg").
//
// Names a user types or files bring are confined to the archive folder: a
// plain file name, no separators, no "..", none the project's archive could
// not carry.
//
// The zone finder of the module replacement lives here too: the 4-connected
// regions of one palette index of a plane, each found once (row runs joined
// by union-find).

#include "orvextglobal.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class QOrvandoDoc;
class QOrvandoMachine;
class QWgtColorAss;
class QWidget;

class ORVEXT_EXPORT QModuleManage : public QObject
{
    Q_OBJECT

public:
    enum eKind { eKindCylinder = 1, eKindStitch = 2, eKindModule = 3 };
    // Answers of openModule.
    enum eOpen { eOpenNone = 0, eOpenChosen = 1, eOpenPaste = 2, eOpenImportImage = 3, eOpenReplaceZones = 5 };
    // Chooses a file to import (caption, filter); empty = cancelled. While
    // set it answers instead of the file dialog.
    using FileHook = std::function<QString(const QString &caption, const QString &filter)>;

    QModuleManage(QOrvandoDoc *doc, QOrvandoMachine *machine, QWidget *parent = nullptr);
    ~QModuleManage() override;

    QString archiveDir() const;
    // The files of a kind in the archive folder, sorted by name.
    QStringList listModules(int kind) const;
    static QString fileFilter(int kind);
    static QString fileExtension(int kind);
    // A plain file name (trimmed, extension of the kind added), or empty
    // when the name would leave the folder or is one the project could not
    // carry in its archive (QProjectArchive::isSafeName).
    static QString checkedName(const QString &name, int kind);
    // What a user is told of a name checkedName refuses.
    static QString invalidNameText(const QString &name);

    // Asks a name, creates the pattern and opens its editor; the name of the
    // file written, or empty when nothing was made.
    QString newModuleMgl(bool fromProject, int mode);
    QString newModuleCyl(bool fromProject, int mode);
    // The module browser of a kind; see eOpen. rows: the colour rows of the
    // cylinder plane to which modules can be associated (kind 3).
    int openModule(int kind, int mode, const QList<QWgtColorAss *> &rows);
    // Full path of the module chosen in the browser.
    QString selectedModule() const { return m_strSelected; }
    void setSelectedModule(const QString &path);
    // Copies a file into the archive folder (pictures become "*.bmp"); 1 when
    // a module was added.
    int importModule(int kind, int mode);
    // The rows' associations chosen in the browser: palette index and module path.
    QList<QPair<int, QString>> lstAssoc() const { return m_listAssoc; }
    void setAssociations(const QList<QPair<int, QString>> &list) { m_listAssoc = list; }
    // Size of the selected module (cells or pixels), 0 when none.
    int moduleWidth() const { return m_nWidth; }
    int moduleHeight() const { return m_nHeight; }
    QString lastError() const { return m_strError; }

    static void setFileHook(FileHook hook);

    struct Zones
    {
        QList<QPoint> starts; // first cell of each zone in row order
        bool overLimit = false; // `limit` zones were reached: the scan stopped there
    };
    // bits: row 0 at the top, stride bytes from a row to the next.
    static Zones findZones(const uchar *bits, qsizetype stride, int width, int height, uchar index, int limit);

private:
    // Asks the name of a new pattern of a kind in the archive folder: its
    // path (name set), or empty when refused, cancelled or not to overwrite.
    QString askNewPatternPath(const QString &title, const QString &label, int kind, QString *name);
    bool confirmOverwrite(const QString &path) const;
    QString chooseFile(const QString &caption, const QString &filter) const;

    QOrvandoDoc *m_pDoc = nullptr;
    QOrvandoMachine *m_pMachine = nullptr;
    QWidget *m_pParent = nullptr;
    QString m_strSelected;
    QList<QPair<int, QString>> m_listAssoc;
    int m_nWidth = 0;
    int m_nHeight = 0;
    QString m_strError;
};
