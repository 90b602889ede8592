#pragma once
// The project: drawing size and planes (pixel matrix, stitch and yarn-guide
// planes), the machine values, names and paths, the mode word and the
// article-build status word, commands, scheme, skeleton, SCS, free-mode and
// elaboration data, set-ups and the packed archive folder.
//
// Two words, never mixed:
//   mode word        0x1 protected, 0x2 free-command mode, 0x10 last
//                    codified in free-command mode (setProtectedMode,
//                    setFreeCmdMode, setFreeCmdCoded);
//   project status   the article-build progress bits and 0x10000 SCS
//                    changed (get/set/add/clear/resetProjectStatus).
// Resetting the article-build progress never drops the modes.
//
// Lines are counted from 0 at the bottom of the elaborated drawing (loading
// lines first, then the drawing, then the take-down lines); matrix rows and
// plane rows from the top, as the bitmaps show them.
#include "orvdocglobal.h"
#include "projviewplane.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QVector>

#include <memory>

#include "qcommand.h"
#include "qdatavellali.h"
#include "qdatavellknit.h"
#include "qdocheader.h"
#include "qdocinfo.h"
#include "qlockhandle.h"
#include "qmachineinfo.h"
#include "qmatrixpixel.h"
#include "qmglcaricodoc.h"
#include "qmglscaricodoc.h"
#include "qmoduleassociations.h"
#include "qorvdocblock.h"
#include "qprojectarchive.h"
#include "qprojectdataela.h"
#include "qprojectfreemode.h"
#include "qprojectguimap.h"
#include "qprojectguisetup.h"
#include "qprojectscheme.h"
#include "qprojectscs.h"
#include "qprojectsetup.h"
#include "qprojectskel.h"
#include "qprojectstepinfo.h"

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QProjectDoc
{
    Q_DECLARE_TR_FUNCTIONS(QProjectDoc)
public:
    enum enModeWord { ModeProtected = 0x1, ModeFreeCmd = 0x2, ModeFreeCmdCoded = 0x10 };
    enum enProjectStatus {
        StatusStart = 0x1,
        StatusAssociaPat = 0x8,        // colour-PAT association elaborated
        StatusAssociaPatNext = 0x10,   // with 0x8: take-down may be set
        StatusScarico = 0x20,          // take-down set
        StatusGuiMap = 0x100,          // yarn guides mapped
        StatusElabora = 0x200,         // elaborated
        StatusCommand = 0x400,         // command plane confirmed
        StatusGuiAssoc = 0x1000,       // yarn guides / accessories associated
        StatusScsModified = 0x10000,   // SCS data changed
        StatusElaboraDef = 0x100000    // elaborated with default values
    };
    // Order of listProjectColors.
    enum enProjectColorOrder { ColorOrderIndex = 0, ColorOrderUse = 1, ColorOrderFirst = 2 };

    QProjectDoc();
    QProjectDoc(const QProjectDoc &other);
    QProjectDoc &operator=(const QProjectDoc &other);
    // Takes the other's commands and free-mode data over instead of copying
    // them (a project just read), and copies the rest.
    QProjectDoc &operator=(QProjectDoc &&other);
    ~QProjectDoc();

    // Compares what a project file keeps (not paths, view state or flags of the session).
    bool operator==(const QProjectDoc &o) const;
    bool operator!=(const QProjectDoc &o) const { return !(*this == o); }

    // A fresh project for the machine values: needles x rows drawing, empty
    // side planes with clusters of one step, nothing elaborated.
    bool initProject(const QMachineInfo &info, int rows, const QString &docName);

    // ---- size
    int getWidth() const { return m_matrix.columns(); }
    int getHeight() const { return m_matrix.rows(); }
    QSize getSize() const { return QSize(getWidth(), getHeight()); }
    int projectNeedles() const { return m_machineInfo.m_nNeedles > 0 ? m_machineInfo.m_nNeedles : getWidth(); }
    int projectFeeds() const { return m_machineInfo.m_nFeeds > 0 ? m_machineInfo.m_nFeeds : 8; }
    bool hasFeedsVariable() const { return m_machineInfo.m_bCaduteVariabili; }
    int getCaricoSize() const { return m_carico.getCarico(); }
    int getScaricoSize() const { return m_scarico.getScarico(); }
    int getCaricoLines() const { return getCaricoSize() * projectFeeds(); }
    int getScaricoLines() const { return getScaricoSize() * projectFeeds(); }
    // Elaborated lines: what the last elaboration made, else loading +
    // drawing + take-down lines.
    int projectElaLines() const;
    int projectElaSteps() const { return projectElaLines() / projectFeeds(); }
    int projectElaLineIniDis() const;   // first drawing line
    int projectElaLineIniSca() const;   // first take-down line
    // Rows of a plane: planes 0-4 the drawing, 5 and 6 the elaborated lines.
    int heightPlane(int plane) const;
    int heightShowPlane() const { return projectElaLines(); }
    bool isLineInCarico(int line) const { return line >= 0 && line < getCaricoLines(); }
    bool resizeMatrixPixel(int width, int height) { return m_matrix.resizeMatrixPixel(width, height); }

    // ---- names and paths
    QString getPathFileName() const { return m_pathFileName; }
    void setPathFileName(const QString &path) { m_pathFileName = path; }
    QString getProjPath() const { return m_projPath; }
    void setProjPath(const QString &path) { m_projPath = path; }
    QString projectTitle() const;
    void setProjectTitle(const QString &title) { m_title = title; }
    QString makeGaugeDiamSubDir() const; // "<gauge>-GG/<diameter>-DIAM"

    // ---- archive folder
    QString getProjArchDir() const { return m_archDir; }
    QString getProjArchDirOrg() const { return m_archDirOrg; }
    void setProjArchDir(const QString &dir) { m_archDir = m_archDirOrg = dir; }
    // Makes a new archive folder "<archive root>/<file name>_arch<n>" (first
    // free n from 1) and unpacks the packed archive into it. archRoot empty =
    // the machine path + the archive folder of OrvCom. False with the reason
    // in *error when the folder cannot be made or a file cannot be unpacked;
    // the project then has no archive folder and keeps its packed archive.
    // Once the folder holds them, the project no longer holds the archive's
    // files (releasePackedArchive). With lock, the folder's advisory lock
    // (lockArchFolder) is handed there, held; a number whose lock another
    // holder keeps is never taken, even when its folder is gone.
    bool createProjArch(const QString &projectPath, const QString &archRoot = QString(), QString *error = nullptr,
                        std::unique_ptr<QLockHandle> *lock = nullptr);
    // The advisory lock of an archive folder lies beside it in the archive
    // root, "<folder>.lock" (never inside: a write packs every entry there).
    // Its holder keeps it as long as the folder lives, so that the start of
    // another program sharing the machine folder leaves the folder alone.
    // It is kept as the project's own lock is (QLockHandle: QLockFile's
    // record and advisory lock), so QUnheldLock tells a held one from one
    // left over.
    static QString archLockPath(const QString &archFolder);
    // How long a pass over many archive numbers (the open, the start's
    // clean-up) waits at most, all numbers together, for a lock just made
    // by another program; a guard another program keeps is never waited for.
    static constexpr int archLockBoundMs = 2000;
    // The lock of a folder taken; null when it cannot be (held elsewhere,
    // its guard kept by another program, or something that is no lock file
    // lies there), *heldElsewhere then true; null with it false when the
    // archive root takes no lock file. A leftover nobody keeps is taken
    // over. deadline: see archLockBoundMs.
    static std::unique_ptr<QLockHandle> lockArchFolder(const QString &archFolder, bool *heldElsewhere = nullptr,
                                                       const QDeadlineTimer &deadline = QDeadlineTimer(archLockBoundMs));
    // Lets go of a lock that lockArchFolder took: its file goes, unless it
    // is no longer this program's (removed by hand, perhaps taken by
    // another program since), which stays as it is.
    static void releaseArchLock(std::unique_ptr<QLockHandle> lock);
    // Deletes the archive folder; only a folder named "..._arch<n>" directly
    // inside the archive root is ever deleted, opened as an entry of the
    // root and emptied through that descriptor (a link there stays: false).
    bool deleteProjArch(const QString &archRoot = QString());
    // Packs the archive folder's files into the project (before a write):
    // as many as the file may carry beside its modules and its blocks of a
    // newer version, so that the written file opens again. False, the
    // packed files unchanged and the reason in *error, when they cannot.
    bool importProjArch(QString *error = nullptr);
    // With an archive folder, forgets the files packed into the project
    // (after a write): the folder holds them, and the next write packs them
    // again. Without one, the packed files are the only copy: kept.
    void releasePackedArchive();
    static QString defaultArchRoot();

    // ---- mode word
    quint32 modeWord() const { return m_modeWord; }
    void setModeWord(quint32 w) { m_modeWord = w; }
    bool isProtectedMode() const { return m_modeWord & ModeProtected; }
    void setProtectedMode(bool on) { setBit(m_modeWord, ModeProtected, on); }
    bool isFreeCmdMode() const { return m_modeWord & ModeFreeCmd; }
    void setFreeCmdMode(bool on) { setBit(m_modeWord, ModeFreeCmd, on); }
    bool isFreeCmdCoded() const { return m_modeWord & ModeFreeCmdCoded; }
    void setFreeCmdCoded(bool on) { setBit(m_modeWord, ModeFreeCmdCoded, on); }

    // ---- article-build status
    quint32 getProjectStatus() const { return m_status; }
    void setProjectStatus(quint32 s) { m_status = s; }
    void addProjectStatus(quint32 bits) { m_status |= bits; }
    void clearProjectStatus(quint32 mask) { m_status &= ~mask; }
    void resetProjectStatus() { m_status = 0; }
    bool hasProjectAssociaPatConfirmed() const { return m_status & StatusAssociaPat; }
    bool hasProjectScaricoConfirmed() const { return m_status & StatusScarico; }
    bool hasProjectGuiConfirmed() const { return m_status & StatusGuiMap; }
    bool hasProjectAssociaAccConfirmed() const { return m_status & StatusGuiAssoc; }
    bool hasProjectElaboraConfirmed() const { return m_status & StatusElabora; }
    bool hasProjectCommandConfirmed() const { return m_status & StatusCommand; }
    bool hasProjectScsModified() const { return m_status & StatusScsModified; }
    // The elaboration left its data (needed to codify).
    bool hasProjectDataElaDev() const { return m_dataEla.elaLines > 0; }
    bool isProjectFirstElabora() const { return m_dataEla.elaLines == 0; }

    // ---- SCS mode
    bool scsIsEnabled() const { return m_scs.isEnabled(); }
    bool scsIsModeControl() const { return m_scs.isModeControl(); }
    bool modeScsCtrlOrProtected() const { return scsIsModeControl() || isProtectedMode(); }
    void discardScsZone() { m_scs.discardZoneData(); }

    // ---- session state, read and written directly (not kept in the file)
    bool freeCmdAttention = false;  // manual command plane needs realigning
    bool loaded = false;            // read from a file
    int highlightColumn = -1;       // device column, 0-based
    int currentCommandDevice = -1;
    int highlightStep = -1;
    int selectedStepRow = -1;
    // A copy of the command (null clears the clipboard).
    void setCommandClipboard(int type, const QCommandDevice *cmd);
    QCommandDevice *commandClipboard() const { return m_clipboard.get(); }
    int commandClipboardType() const { return m_clipboardType; }

    // ---- counters
    quint32 projectRevision() const { return m_revision; }
    void setProjectRevision(quint32 r) { m_revision = r; }
    void incProjectRevision() { ++m_revision; }
    // The automatic command set's stamp (the elaboration stamp).
    int commandSetStamp() const { return m_dataEla.elaStamp; }

    // ---- derived planes
    // Stitch plane: one code per cell, needles x elaborated lines, top row
    // first; null while there is none. Yarn-guide movement plane: one mask
    // per cell (bit m = guide m+1), same grid.
    QVector<uchar> *refMglPlane() { return m_planeMgl.isEmpty() ? nullptr : &m_planeMgl; }
    QVector<ushort> *refGuiMovPlane() { return m_planeGuiMov.isEmpty() ? nullptr : &m_planeGuiMov; }
    void setMglPlane(const QVector<uchar> &cells, int stamp);
    void setGuiMovPlane(const QVector<ushort> &cells) { m_planeGuiMov = cells; }
    void clearDerivedPlanes();
    int mglPlaneStamp() const { return m_planeMglStamp; }
    // Cylinder palette indexes of the drawing lines, needles x drawing rows
    // (built by QOrvandoDoc::buildMatrixDisMgl).
    QVector<uchar> getPlaneDisMgl() const { return m_planeDisMgl; }
    void setPlaneDisMgl(const QVector<uchar> &v) { m_planeDisMgl = v; }

    // ---- writing helpers
    void compileHeader();
    QImage refPreview() const { return m_header.refPreview(); }
    void setPreview(const QImage &image) { m_header.setPreview(image); }
    // Palette indexes used on the cylinder (histogram of plane 0, 256 counts).
    void updateMapPatCol(const unsigned int *histogram);
    QList<int> mapPatCol() const { return m_mapPatCol; }
    QList<int> listProjectColors(int order = ColorOrderFirst) const;

    // Needle/line selections of the movement exchange (x needle, y line).
    QList<QPoint> movXcgSele() const { return m_movXcgSele; }
    void setMovXcgSele(const QList<QPoint> &s) { m_movXcgSele = s; }
    void newSizeMovXcgSele(int oldNeedles, int newNeedles);
    // Lines inserted (counts > 0) or deleted (< 0) at line: selections above move.
    void remapMovXcgSele(int line, int countAbove, int countBelow);
    void resetMovXcgSele() { m_movXcgSele.clear(); }

    // ---- parts (never null)
    QMachineInfo *refMachineInfo() { return &m_machineInfo; }
    const QMachineInfo *refMachineInfo() const { return &m_machineInfo; }
    QDocInfo *refDocInfo() { return &m_docInfo; }
    const QDocInfo *refDocInfo() const { return &m_docInfo; }
    QDocHeader *refDocHeader() { return &m_header; }
    const QDocHeader *refDocHeader() const { return &m_header; }
    QMatrixPixel *refMatrixPixel() { return &m_matrix; }
    const QMatrixPixel *refMatrixPixel() const { return &m_matrix; }
    QCommand *refCommands() { return &m_commands; }
    const QCommand *refCommands() const { return &m_commands; }
    QProjectScheme *refScheme() { return &m_scheme; }
    QProjectSkel *refSkel() { return &m_skel; }
    QProjectScs *refScs() { return &m_scs; }
    QProjectFreeMode *refFreeMode() { return &m_freeMode; }
    QProjectDataEla *refDataEla() { return &m_dataEla; }
    QProjectSetup *refProjectSetup() { return &m_setup; }
    QProjectGuiSetup *refProjectGuiSetup() { return &m_guiSetup; }
    QProjectGuiMap *refGuiMap() { return &m_guiMap; }
    QMglCaricoDoc *refCaricoDoc() { return &m_carico; }
    QMglScaricoDoc *refScaricoDoc() { return &m_scarico; }
    QProjectStepInfo *refStepInfo() { return &m_stepInfo; }
    QModuleAssociations *refModuleAssociations() { return &m_moduleAssoc; }
    QDataVellKnit *refDataVellKnit() { return &m_vellKnit; }
    QDataVellAli *refDataVellAli() { return &m_vellAli; }
    QProjectArchive *refProjectArchive() { return &m_archive; }

    // ---- file records (the framing is QOrvDocFile's)
    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);
    // Blocks of a newer version, written back as they were read.
    const QOrvDocBlockList &unknownBlocks() const { return m_unknownBlocks; }

private:
    static void setBit(quint32 &word, quint32 bit, bool on) { word = on ? (word | bit) : (word & ~bit); }
    void copyFrom(const QProjectDoc &o);

    QMachineInfo m_machineInfo;
    QDocInfo m_docInfo;
    QDocHeader m_header;
    QMatrixPixel m_matrix;
    QCommand m_commands;
    QProjectScheme m_scheme;
    QProjectSkel m_skel;
    QProjectScs m_scs;
    QProjectFreeMode m_freeMode;
    QProjectDataEla m_dataEla;
    QProjectSetup m_setup;
    QProjectGuiSetup m_guiSetup;
    QProjectGuiMap m_guiMap;
    QMglCaricoDoc m_carico;
    QMglScaricoDoc m_scarico;
    QProjectStepInfo m_stepInfo;
    QModuleAssociations m_moduleAssoc;
    QDataVellKnit m_vellKnit;
    QDataVellAli m_vellAli;
    QProjectArchive m_archive;

    quint32 m_modeWord = 0;
    quint32 m_status = 0;
    quint32 m_revision = 0;
    QString m_title;
    QVector<uchar> m_planeMgl;
    int m_planeMglStamp = 0;
    QVector<ushort> m_planeGuiMov;
    QVector<uchar> m_planeDisMgl;
    QList<int> m_mapPatCol;
    QList<QPoint> m_movXcgSele;
    QOrvDocBlockList m_unknownBlocks;

    // session only
    QString m_pathFileName;
    QString m_projPath;
    QString m_archDir;
    QString m_archDirOrg;
    std::unique_ptr<QCommandDevice> m_clipboard;
    int m_clipboardType = -1;
};
