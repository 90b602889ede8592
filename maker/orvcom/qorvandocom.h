#pragma once
// Common services of the maker's libraries: versions, extensions, name rules,
// limits, fixed colours and the parts of the machine folder tree.
//
// Machine folder parts
// --------------------
// The machine path (QOrvandoRegistry::machinePath()) never ends with a
// separator. The callers glue the parts below to it, some with "/" and some
// without, so each part carries its own separators:
//   - a part named ...Sl starts with "/", ...Sr ends with "/", ...SlSr both;
//   - a plain part that callers glue without a separator starts with "/";
//   - a doubled separator ("M//Code") is harmless, a missing one never occurs.
//
//   machinePath + "/" + projectsDefFolder()       -> M/Projects
//   machinePath + projectArchFolder() + "/" + n   -> M/ProjectArch/n
//   machinePath + machineCodeFolder()              -> M/Code   (also M//Code)
//   code folder + machineCodeDisFolder() / ...Cod -> M/Code/Dis, M/Code/Cod
//   machinePath + machineCodeFolderSlSr()          -> M/Code/  (shell text 1)
//   machineCodeCodFolderSr(), machineCodeDisFolderSr(), machineD3pDirSr(),
//   machineD3pChainDirSr(), machineD3pDisDirSr() are relative to that code
//   folder ("Cod/", "Dis/", "D3P/", "D3P/Chain/", "D3P/Dis/").
//   machinePath + appExeFolder() + appExeMshellFolder() -> M/App/MuvoraShell
//
// D3P folders: the device-drawing tree lives at M/Code/D3P. The functions
// machineD3pDisegniDir(), machineD3pDisegniDevDir(), machineD3pDisegniDbgDir(),
// machineD3pDisDir(), machineD3pCodDir(), machineD3pChainDir() and
// machineD3pCarcolDevDis() return COMPLETE folder paths below the machine
// path (they are emptied as they are). machineD3pDir() is the prefix that
// goes in front of them and is therefore EMPTY, so
// machineD3pDir() + machineD3pDisegniDevDir() + "/" + file is a complete
// path as well. machineD3pRootDir() is the D3P folder itself. All of these
// are empty while no usable machine path is stored: callers must skip an
// empty folder (QDir("") is the working directory).
//
// Names that become paths are checked with isSafePathName(); anything that
// empties or deletes can ask isInsideMachinePath() first.

#include "orvcomglobal.h"

#include <QColor>
#include <QCoreApplication>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QVector>

class ORVCOM_EXPORT QOrvandoCom
{
    Q_DECLARE_TR_FUNCTIONS(QOrvandoCom)

public:
    // Edit modes handed to the command dialogs; eEditFreeMode is added in
    // free-command mode (0x1001 view, 0x1002 insert, ...).
    enum enEditCmdMode {
        eEditNone = 0,
        eEditView = 0x1,
        eEditInsert = 0x2,
        eEditModify = 0x4,
        eEditDelete = 0x8,
        eEditMove = 0x10,
        eEditFreeMode = 0x1000
    };

    // ---- versions, language, palettes
    static void intTranslatableStrings();
    static void initPalettePlaneDefault();
    // The default 256-entry palette of a plane (0..6); valid after
    // initPalettePlaneDefault (built on first use otherwise).
    static QVector<QRgb> palettePlaneDefault(int plane);
    // "M.m.r" texts; 1 when needed is newer than installed, 0 equal, -1 older.
    // Missing or non-numeric fields count as 0.
    static int compareVersionMMR(const QString &needed, const QString &installed);
    static QString productSoftwareMMR();
    static QString productDate();
    static QString orvandoDate();
    // Packed version: bits 24-31 major, 16-23 minor, 0-15 revision; 0 for an unknown name.
    static quint32 getOrvVersion(const QString &libName);
    static QString getOrvDate(const QString &libName);
    static QString formatVersion(quint32 packed); // "%1.%2.%3"

    // ---- machine folder parts (see the top of this file)
    static QString projectsDefFolder();
    static QString repositoryDefFolder();
    static QString projectLinkDefFolder();
    static QString projectArchFolder();
    static QString machineCodeFolder();
    static QString machineCodeDisFolder();
    static QString machineCodeCodFolder();
    static QString machineCodeFolderSl();
    static QString machineCodeDisFolderSl();
    static QString machineCodeCodFolderSl();
    static QString machineCodeFolderSlSr();
    static QString machineCodeCodFolderSlSr();
    static QString machineCodeDisFolderSlSr();
    static QString machineCodeCodFolderSr();
    static QString machineCodeDisFolderSr();
    static QString machineD3pDir();           // empty prefix
    static QString machineD3pRootDir();       // complete
    static QString machineD3pDisegniDir();    // complete
    static QString machineD3pDisegniDevDir(); // complete
    static QString machineD3pDisegniDbgDir(); // complete
    static QString machineD3pDisDir();        // complete
    static QString machineD3pCodDir();        // complete
    static QString machineD3pChainDir();      // complete
    static QString machineD3pCarcolDevDis();  // complete
    static QString machineD3pCodDirSlSr();    // after machinePath + machineCodeFolderSl()
    static QString machineD3pDirSr();         // relative to the code folder
    static QString machineD3pChainDirSr();
    static QString machineD3pDisDirSr();
    static QString appExeFolder();
    static QString appExeMshellFolder();
    static QString muvoraShellProcess(); // file name of the shell program
    static QString scsImportProcess();   // file name of the SCS converter
    static QString machineResourceFolder(); // "/Resources/": machinePath + this + file
    static QString machineDataFolder();     // "/Data/"
    static QString machineConfigFile();     // the configuration list in the data folder
    static QString machineDescriptionFile(); // the machine description in the data folder
    // root/cfg/<gauge>-GG/<diameter>-DIAM
    static QString makeConfigGaugeDiamPath(const QString &root, const QString &cfgName, int gauge, int diameter);

    // ---- extensions, filters, prefixes
    static QString projectFilesExt();        // ".orv"
    static QString projectFilesFilter();     // "*.orv"
    static QString concatenateFilesExt();    // ".ocn"
    static QString concatenateFilesFilter(); // "*.ocn"
    static QString freeModeFilesExt();       // ".ofm"
    static QString codeFilesExt();
    static QString codeCnFilesExt();
    static QString lockFilesExt();
    static QString devDisFilesExt();
    static QString sockFilesExt();
    static QString pskFilesExt();
    static QString scoFilesExt();
    static QString corrFilesExt();
    static QString scsFilesExt();
    static QString moduleMglFilesExt();
    static QString moduleMglFilesFilter();
    static QString freeModeCodePrefix();
    static QString prefixProjectDoc();

    // ---- name rules
    static QString namesInvalidChars();
    static bool projectNameContainsInvalidChars(const QString &name);
    // True when the name has characters outside Latin-1 (or a "?").
    static bool projectNameHasIllegalLanguage(const QString &name);
    // A single path component: not empty, not "." or "..", no "/" "\\" ":"
    // or control characters, so folder + "/" + name stays inside folder.
    static bool isSafePathName(const QString &name);
    // folder + "/" + name when the name is safe, else an empty string.
    static QString safeChildPath(const QString &folder, const QString &name);
    // True when path lies strictly below folder (after cleaning and, for
    // existing paths, resolving links).
    static bool isPathInside(const QString &folder, const QString &path);
    // isPathInside(machinePath(), path); false while no machine path is stored.
    static bool isInsideMachinePath(const QString &path);

    // ---- texts
    static QString nameCylinderPlane();
    static QString nameVellKnitPlane();
    static QString nameVellMapPlane();
    static QString nameVellShapePlane();
    static QString nameStitchPlane();
    static QString cmdStripBlendFont();
    static QString cmdStripBlendEndVal();

    // ---- geometry helpers
    // Angle in degrees (0..359) turned through by needle needles on a
    // cylinder of width needles (a distance of 0 is 0°); without fromRight
    // the needles count from the left edge, the other way round.
    static int degreeFromNeedle(int needle, int width, bool fromRight);
    // Moves needle by offset; leaving 0..needles-1 wraps it around and moves
    // line by one whole feed cycle (feeds lines) per wrap. mode is
    // reserved (callers pass 0). Nothing moves when needles or feeds < 1.
    static void normaNeedleLineOfs(int &needle, int &line, int offset, int needles, int feeds, int mode);
    static int stitchViewMinZoomLevel();

    // ---- limits and fixed values
    static int m_nProjNameMaxLength;
    static int m_nPatternRowsDef;
    static int m_nMachineCodeEnvIdent;
    static int m_nCmdPlaneMinZoomLevel;
    static int m_nCmdIconMinZoomLevel;
    static int m_nCmdIconMinZoomFactor;
    static double m_nCmdStripFontFactor; // point size = zoom * factor
    static double m_nOpacityHalf;        // painter opacities
    static double m_nOpacityOne;
    static QColor m_colorHighLightRows;
    static QColor m_colorHighLightStep;
    static QColor m_colorHighLightLine;
    static QColor m_colorHighLightScheme;
    static QColor m_colorHighLightSkel;
    static QColor m_colorStripSCS;
};
