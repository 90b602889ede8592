/*
 * Takes one source path through preview, scaling and colour remapping, and keeps what the user
 * accepted. Leaving at an earlier step returns at once, so the bitmap and control points of a
 * previous accepted import stay valid until a new one replaces them.
 */
#include "qimportchain.h"

#include "importlimits.h"
#include "qdlgimportcolorsremap.h"
#include "qdlgimportoption.h"
#include "qdlgimportpreview.h"
#include "qimportmessage.h"

#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"

// The initialisers build on each other in the order the members are declared: projectDoc must
// precede the two sizes. Without a document or project the sizes are 0.
QImportChain::QImportChain(QOrvandoDoc *doc, int kind)
    : orvandoDoc(doc)
    , projectDoc(doc ? doc->refProjectDoc() : nullptr)
    , sourceKind(kind)
    , docNeedles(projectDoc ? projectDoc->getWidth() : 0)
    , docRanks(projectDoc ? projectDoc->getHeight() : 0)
{
}

QImportChain::~QImportChain()
{
    DeleteObject(hBitmap);
}

int QImportChain::runChain(const QString &path, bool reloadAndShow, bool typeBeforeRemap, QWidget *messageParent)
{
    QDlgImportPreview preview(sourceKind, path, nullptr);
    preview.setDocSize(docNeedles, docRanks);
    if (reloadAndShow) {
        preview.loadFromFile();
        preview.showImage();
    }
    const int chosen = preview.exec();
    if (chosen != 1)
        return chosen;

    // The chain scales its own copy. The remapping gets a pointer to it, so it must outlive that
    // dialog.
    QImage picture = preview.image;
    const QSize target = QDlgImportOption::targetSize(preview.sizeFlags, picture.size(),
                                                      QSize(preview.userNeedles, preview.userRanks),
                                                      QSize(docNeedles, docRanks));
    if (target != picture.size()) {
        if (!ImportLimits::sizeAllowed(target.width(), target.height())) {
            QImportMessage::information(messageParent, tr("Importa Disegno"),
                                        tr("Il disegno non si può portare a %1 aghi x %2 ranghi.")
                                            .arg(target.width())
                                            .arg(target.height()));
            return eChainBack;
        }
        // The fast transformation picks existing pixels; a smooth one would blend neighbours into
        // colours the drawing does not have.
        picture = picture.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (picture.isNull()) {
            QImportMessage::information(messageParent, tr("Importa Disegno"),
                                        tr("Memoria insufficiente per un disegno di %1 aghi x %2 ranghi.")
                                            .arg(target.width())
                                            .arg(target.height()));
            return eChainBack;
        }
    }
    // Set this early, the type changes even when the remapping is then left without accepting.
    if (typeBeforeRemap)
        ctrlPointType = preview.ctrlPointType;

    QMacSetting *setting = orvandoDoc && orvandoDoc->refMachine() ? orvandoDoc->refMachine()->refMacSetting() : nullptr;
    QDlgImportColorsRemap remap(setting, &picture, preview.areaSelected, preview.ctrlPointType, preview.toolDoc,
                                sourceKind == eSourceProject, false, nullptr);
    const int result = remap.exec();
    if (result == eChainAccepted) {
        // The previous result is freed only now that a new one is ready to take its place.
        DeleteObject(hBitmap);
        hBitmap = remap.takeResultBitmap();
        ctrlPoints = remap.controlPoints();
        if (!typeBeforeRemap)
            ctrlPointType = remap.ctrlPointType();
    }
    // The remapping goes before the preview, whose engine document it reads.
    return result;
}
