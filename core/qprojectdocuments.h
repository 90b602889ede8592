#pragma once
// A project window's documents and its file, as a view, dock or dialog asks
// for them: the machine, the document and its plane image, the copies the
// window keeps (free mode, size derivation, article build), the modified
// flag and the file name. The project window implements it; a test's fake
// host may implement it on a document of its own.
//
// A view finds it on the window it is given (dynamic_cast); it is no
// QObject.

#include <QString>
#include <QVector>

class QOrvandoAut;
class QOrvandoDoc;
class QOrvandoMachine;
class QProjectDoc;
class QProjectImage;

class QProjectDocuments
{
public:
    // Modification kinds (bits of the kind word of setModified).
    enum eModificationKind {
        eModPlane = 0x1,
        eModNewProject = 0x2,
        eModScheme = 0x4,
        eModSkel = 0x8,
        eModBuildArt = 0x10,
        eModScsSwitch = 0x100,
        eModScsZone = 0x200,
        eModScsAcquire = 0x800,
        eModMemo = 0x1000,
        eModFreeMode = 0x2000,
        eModVellColors = 0x4000
    };

    virtual ~QProjectDocuments();

    virtual QOrvandoMachine *orvandoMachine() const = 0;
    virtual QOrvandoDoc *orvandoDoc() const = 0;
    virtual QProjectDoc *projectDoc() const = 0;
    virtual QProjectImage *projectImage() const = 0;
    // The working copy of free mode (null before the first copy).
    virtual QOrvandoDoc *workDoc() const = 0;
    // The copy a size derivation starts from.
    virtual QProjectDoc *sourceProjectDoc() const = 0;
    virtual void snapshotSourceDoc() = 0;
    // The article build's automatic elaboration and the document it works
    // on (null while none).
    virtual QOrvandoAut *buildArtAut() const = 0;
    virtual QOrvandoDoc *buildArtWorkDoc() const = 0;

    // ---- modified state and file
    // The modified flag alone; setModified is the way for everything else.
    virtual void setModifiedFlag(bool modified) = 0;
    // The drawing holds an edit not yet written (where the window cannot
    // tell the drawing's edits from the others, any unsaved change counts).
    virtual bool hasUnsavedDrawing() const = 0;
    virtual void setCurrentFile(const QString &name, bool underProjectsPath) = 0;
    // name, or the next free prefix<n> name; counter moves on past each tried.
    virtual QString uniqueProjectName(QString &name, int &counter) = 0;
    // Tells the SCS manager which feeds became available or unavailable.
    virtual void scsFeedsCheck(const QVector<int> &before) = 0;
    // The project with other ranks (mode 1 resize, 2 insert, 3 delete),
    // written under a name the user chooses; true only when written.
    virtual bool changeDimensions(int ranks, int mode, int position, int count1, int count2) = 0;

protected:
    QProjectDocuments() = default;
    QProjectDocuments(const QProjectDocuments &) = default;
    QProjectDocuments &operator=(const QProjectDocuments &) = default;
};
