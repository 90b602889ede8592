#pragma once
// The open project document: the project data (QProjectDoc) on a machine,
// the store of plane bitmaps kept while the views work on another document,
// and the file operations of the project, free-command and concatenation
// files.
//
// A document is deep-copyable and assignable: the project window keeps a
// work copy, a saved-state copy and a size-source copy. Copies share the
// machine object (not owned) and nothing else.
//
// Loading reads into a fresh project and swaps it in only on success: a
// truncated, damaged, foreign or newer file leaves the document as it was.
#include "orvdocglobal.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

#include "qorvandocom.h"
#include "qorvandofilewriter.h"
#include "qprojectdoc.h"

class QFreeModeDoc;
class QModuleDocC;
class QModuleDocM;
class QOrvandoMachine;
class QProjectLinkDoc;

// Whether project and free-command bodies are written compressed: true in
// the program (compressing costs less time than the plain write it
// saves); false only where a plain body is wanted on purpose (tests of the
// readers).
ORVDOC_EXPORT extern bool glbSaveCompress;

class ORVDOC_EXPORT QOrvandoDoc : public QObject
{
    Q_OBJECT

public:
    explicit QOrvandoDoc(QOrvandoMachine *machine, QObject *parent = nullptr);
    // Deep copy of the project data and the bitmap store; same machine; no parent.
    QOrvandoDoc(const QOrvandoDoc &other);
    QOrvandoDoc &operator=(const QOrvandoDoc &other);
    ~QOrvandoDoc() override;

    QProjectDoc *refProjectDoc() const { return m_project.get(); }
    QOrvandoMachine *refMachine() const { return m_machine; }
    void setMachine(QOrvandoMachine *machine) { m_machine = machine; }
    // The machine-description flag byte (selects the codification parameter).
    quint8 macFlags() const;

    // ---- project files
    // Reads a project made for this document's machine; on success the paths
    // and the document name follow the file and the loaded flag is set, and
    // a path that is a link is kept with the file it led to (openedLink).
    bool loadProject(const QString &path);
    // Writes the project (compressed when glbSaveCompress is true). A link at
    // path is replaced, unless it is the link the project was opened through
    // and still leads to the file read: that file is then written, the link
    // stays. in: the folder of the file written (writtenName), opened
    // before by the project's lock; not open: opened by the writer.
    bool saveProject(const QString &path, const QOrvandoFileWriter::Folder &in = QOrvandoFileWriter::Folder());
    // The file a save to path replaces (QOrvandoFileWriter::writtenName).
    QString writtenName(const QString &path) const;
    // The link the project was read through, while the project stands for
    // the file it led to; empty for a project read from a plain file, a new
    // one, and one since written under a name that is no link.
    const QOrvandoFileWriter::OpenedLink &openedLink() const { return m_openedLink; }
    // error, when given, receives the reason of a failure.
    static bool loadProjectFile(const QString &path, QProjectDoc &doc, QString *error = nullptr);
    static bool saveProjectFile(const QString &path, const QProjectDoc &doc, QString *error = nullptr);
    // Only the header of a project file, into target's header.
    static bool loadProjectDocHeader(const QString &path, QProjectDoc *target);
    // The four bytes a project file starts with, for a machine name.
    static quint32 machineFileTag(const QString &machineName);
    // Why the last load or save of this document failed.
    QString lastError() const { return m_lastError; }

    // ---- test hook
    // Tests that open the same project file in many windows read it once:
    // given the path and the machine loadProject reads a project for, the
    // hook fills the fresh project with what that read gives and answers
    // true, or answers false and leaves the read to the file. An empty
    // function removes it.
    using ReadHook = std::function<bool(const QString &path, const QString &machine, QProjectDoc &project)>;
    static void setTestHook(ReadHook hook);

    // ---- concatenation files
    static bool loadProjectLink(const QString &path, QProjectLinkDoc *doc, QString *error = nullptr);
    static bool saveProjectLink(const QString &path, QProjectLinkDoc *doc, QString *error = nullptr);

    // ---- free-command files (the caller owns the documents returned)
    QFreeModeDoc *createFreeModeDoc(const QString &fileName, int lines, QOrvandoMachine *machine = nullptr);
    bool saveFreeModeDoc(const QString &fileName, QFreeModeDoc *doc);
    // Null when the file cannot be read or was made for another machine.
    QFreeModeDoc *loadFreeModeDoc(const QString &path);

    // ---- module documents
    QModuleDocM *loadModuleDocM(const QString &path);   // null on failure; caller owns
    bool loadModuleM(QModuleDocM *module, const QString &path);
    bool saveModuleM(const QString &path, QModuleDocM *module);
    bool loadModuleC(QModuleDocC *module, const QString &path);

    // ---- a new project
    // Builds the document of a new project for the machine's configuration,
    // gauge, diameter and needles: width = needles, rows drawing lines
    // (rows <= 0: the default). False (document unchanged) for a machine
    // without needles or a size the matrix refuses.
    bool createProjectDoc(const QString &currentFile, int rows = QOrvandoCom::m_nPatternRowsDef,
                          QOrvandoMachine *machine = nullptr);
    // Default accessory set-up: one SCS feeder on every feed.
    void initAccSetupDef();
    // Default values for every feeder of the set-up that has none yet.
    void initAliSetupDefValues();

    // ---- queries
    // Feeds (from 1) with a feeder able to control SCS.
    QVector<int> scsFeedsAvailable() const;
    // (feeder kind, feeder number) pairs able to control a feed.
    QList<QPair<int, int>> scsFeedersForControl(int feed) const;
    // Drawing-line ranges (first, last; from the bottom) that hold point or
    // feeder commands, from the start of the knitting.
    QList<QPair<int, int>> listLineRangesCommandBusy() const;
    // Rebuilds the drawing colours of the stitch plane from the cylinder plane.
    void buildMatrixDisMgl();

    // ---- the plane-bitmap store (plane images kept while the views work
    // on another document)
    QVector<QImage> *refBitmapStore() { return &m_bitmapStore; }
    bool hasBitmapStore() const { return !m_bitmapStore.isEmpty(); }
    void clearBitmapStore() { m_bitmapStore.clear(); }

    // ---- background work
    bool pendingThread() const { return m_pendingThread; }
    void setPendingThread(bool pending) { m_pendingThread = pending; }

private:
    QOrvandoMachine *m_machine = nullptr;
    std::unique_ptr<QProjectDoc> m_project;
    QVector<QImage> m_bitmapStore;
    bool m_pendingThread = false;
    QString m_lastError;
    QOrvandoFileWriter::OpenedLink m_openedLink;
};
