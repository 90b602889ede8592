#pragma once
// The import of one source path as a chain of dialogs: the preview (where
// the user picks a size option or cuts out an area), the scaling the size
// option asks for, and the colour remapping onto the machine's colours. The
// two import dialogs (QDlgImportFile for projects, QDlgImportFileBrowse for
// picture files) carry it with its results.
//
// Results: the bitmap of the last accepted import (8 bits, machine colours;
// owned by the chain and freed with it or when a later import is accepted),
// its control points (in the bitmap's cells, as ToolsImportArea takes them)
// and their type (1 rectangle, 2 free-hand, 3 ellipse, 4 circle, 0 the whole
// picture).

#include <QCoreApplication>
#include <QPoint>
#include <QString>
#include <QVector>

#include "winbitmap.h"

class QOrvandoDoc;
class QProjectDoc;
class QWidget;

class QImportChain
{
    Q_DECLARE_TR_FUNCTIONS(QImportChain)

public:
    // Source kinds.
    enum eSourceKind { eSourcePicture = 1, eSourceProject = 2 };
    // Results of run().
    enum eChainResult { eChainExit = 0, eChainAccepted = 1, eChainBack = 2 };

    QImportChain(QOrvandoDoc *doc, int sourceKind);
    virtual ~QImportChain();
    QImportChain(const QImportChain &) = delete;
    QImportChain &operator=(const QImportChain &) = delete;

    // A copy of the control points of the last accepted import.
    QVector<QPoint> controlPoints() const { return ctrlPoints; }
    HBITMAP resultBitmap() const { return hBitmap; }

    QOrvandoDoc *orvandoDoc = nullptr;
    QProjectDoc *projectDoc = nullptr;
    int sourceKind = 0;
    int docNeedles = 0;
    int docRanks = 0;
    int ctrlPointType = 0;
    HBITMAP hBitmap = nullptr;
    QVector<QPoint> ctrlPoints;

protected:
    // The chain for one path: 0 the user left the preview or the remapping
    // with Exit, 1 the remapping was accepted (the results changed), 2 Back
    // in the remapping (or a size no picture can have), to run it again.
    // reloadAndShow: the file source's way of calling the preview;
    // typeBeforeRemap: the file source keeps the control-point type already
    // before the remapping runs.
    int runChain(const QString &path, bool reloadAndShow, bool typeBeforeRemap, QWidget *messageParent);
};
