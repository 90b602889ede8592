/*
 * Opens a picture file or a project, shows it fitted into a preview box and lets the user import
 * it whole or by area. The constructor does the loading: mode 1 reads a file through
 * QImportSource, mode 2 a project through the dialog's own machine, document and image objects.
 * Success leaves a bitmap in image and an engine document in toolDoc; a failure leaves a text in
 * loadError, shown in place of the picture. The two import buttons need both parts, run the option
 * or area dialog, copy its results into this one and close it with 1.
 */
#include "qdlgimportpreview.h"

#include "qdlgimportoption.h"
#include "qdlgimportselarea.h"
#include "qimportmessage.h"
#include "qimportsource.h"

#include "qmachineinfo.h"
#include "qmacparameter.h"
#include "qorvandodoc.h"
#include "qorvandohelp.h"
#include "qorvandomachine.h"
#include "qorvexticonbutton.h"
#include "qorvextmodal.h"
#include "qpreview.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Read-only, because onButPatternClicked reads the source size back from two of these fields.
QLineEdit *previewField(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

} // namespace

QDlgImportPreview::QDlgImportPreview(int sourceMode, const QString &path, QWidget *parent)
    : QDialog(parent)
    , mode(sourceMode)
    , sourcePath(path)
{
    setupUi();
    QOrvExtModal::setHouseFrame(this);
    connect(butHelp, &QPushButton::clicked, this, &QDlgImportPreview::onButHelpClicked);
    connect(butPattern, &QPushButton::clicked, this, &QDlgImportPreview::onButPatternClicked);
    connect(butArea, &QPushButton::clicked, this, &QDlgImportPreview::onButAreaClicked);
    connect(butExit, &QPushButton::clicked, this, &QDlgImportPreview::onButExitClicked);
    // Only loadFromProject fills gauge and feeds, so a picture file has nothing to show there. The
    // casts give the list a single element type, which the loop needs to compile.
    if (mode == 1)
        for (QWidget *w : {static_cast<QWidget *>(labGauge), static_cast<QWidget *>(edrGauge),
                           static_cast<QWidget *>(labCad), static_cast<QWidget *>(edrCad)})
            w->hide();

    const QString key = QStringLiteral("QDlgImportPreview");
    m_pHelp = new QOrvandoHelp(key);
    m_strHelp = m_pHelp->getButHelpString(key);
    if (m_pHelp->m_bButHelpEnabled && !m_strHelp.isEmpty()) {
        butHelp->setIconSize(QSize(1, 32));
        butHelp->setText(m_strHelp);
    }

    // Needed in mode 1 as well, since loadFromFile takes the machine hash codes from m_pImage.
    createProjectObjects();
    if (mode == 2) {
        if (m_pDoc->loadProject(sourcePath)) {
            m_pMachine->loadMachine();
            loadFromProject();
        } else {
            loadError = tr("Impossibile aprire il progetto %1:\n%2")
                            .arg(QDir::toNativeSeparators(sourcePath), m_pDoc->lastError());
        }
    } else if (mode == 1) {
        // Shown at once, whoever runs the dialog.
        loadFromFile();
        showImage();
    }
    // Comes last, so the message replaces a picture that showImage has already put up, as when the
    // image was read but the engine refused it.
    if (!loadError.isEmpty())
        showLoadError();
}

QDlgImportPreview::~QDlgImportPreview()
{
    releaseEngineDocument();
    deleteProjectObjects();
    delete m_pHelp;
    // The converted drawing goes with its private folder.
    m_pSource.reset();
}

int QDlgImportPreview::exec()
{
    return QOrvExtTestHook<QDlgImportPreview>::exec(this);
}

void QDlgImportPreview::setupUi()
{
    setObjectName(QStringLiteral("QDlgImportPreview"));
    resize(384, 477);
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));

    auto *top = new QVBoxLayout(this);
    auto *fields = new QGridLayout();
    labGauge = new QLabel(this);
    labGauge->setObjectName(QStringLiteral("labGauge"));
    edrGauge = previewField(QStringLiteral("edrGauge"), this);
    labCad = new QLabel(this);
    labCad->setObjectName(QStringLiteral("labCad"));
    edrCad = previewField(QStringLiteral("edrCad"), this);
    labAghi = new QLabel(this);
    labAghi->setObjectName(QStringLiteral("labAghi"));
    edrAghi = previewField(QStringLiteral("edrAghi"), this);
    labRanghi = new QLabel(this);
    labRanghi->setObjectName(QStringLiteral("labRanghi"));
    edrRanghi = previewField(QStringLiteral("edrRanghi"), this);
    fields->addWidget(labGauge, 0, 0);
    fields->addWidget(edrGauge, 0, 1);
    fields->addWidget(labCad, 0, 2);
    fields->addWidget(edrCad, 0, 3);
    fields->addWidget(labAghi, 1, 0);
    fields->addWidget(edrAghi, 1, 1);
    fields->addWidget(labRanghi, 1, 2);
    fields->addWidget(edrRanghi, 1, 3);
    top->addLayout(fields);

    labPlaneCyl = new QPreview(this);
    labPlaneCyl->setObjectName(QStringLiteral("labPlaneCyl"));
    labPlaneCyl->setFixedSize(360, 360);
    labPlaneCyl->setFrameShape(QFrame::Box);
    labPlaneCyl->setAlignment(Qt::AlignCenter);
    labPlaneCyl->setWordWrap(true);
    top->addWidget(labPlaneCyl, 0, Qt::AlignHCenter);

    auto *buttons = new QHBoxLayout();
    const QSize icon32(32, 32);
    const auto never = QOrvExtIconButton::EnterNeverPresses;
    butPattern =
        QOrvExtIconButton::make(this, QStringLiteral("butPattern"), QStringLiteral("ButImportDise.png"), icon32, never);
    butArea =
        QOrvExtIconButton::make(this, QStringLiteral("butArea"), QStringLiteral("ButImportArea.png"), icon32, never);
    butHelp = QOrvExtIconButton::make(this, QStringLiteral("butHelp"), QStringLiteral("ButHelp.png"), icon32, never);
    butExit = QOrvExtIconButton::make(this, QStringLiteral("butExit"), QStringLiteral("ButExit.png"), icon32, never);
    for (QPushButton *b : {butPattern, butArea, butHelp, butExit})
        buttons->addWidget(b);
    top->addLayout(buttons);
    retranslateUi();
}

void QDlgImportPreview::retranslateUi()
{
    setWindowTitle(tr("Anteprima importa disegno "));
    labGauge->setText(tr("Finezza"));
    labCad->setText(tr("Cadute"));
    labAghi->setText(tr("Aghi"));
    labRanghi->setText(tr("Ranghi"));
    butPattern->setText(tr("Disegno "));
    butArea->setText(tr("Area   "));
    butHelp->setText(tr("Help  "));
    butExit->setText(tr("Esci   "));
}

void QDlgImportPreview::keyPressEvent(QKeyEvent *event)
{
    // The dialog is left through its buttons only.
    event->accept();
}

// Has to be called before the user presses the pattern button, which passes these values to the
// option dialog as the drawing's size.
void QDlgImportPreview::setDocSize(int docNeedlesIn, int docRanksIn)
{
    docNeedles = docNeedlesIn;
    docRanks = docRanksIn;
}

// The order follows the references: the document takes the machine, and the image takes the
// document. None of them has a Qt parent, so deleteProjectObjects must free them.
void QDlgImportPreview::createProjectObjects()
{
    deleteProjectObjects();
    m_pMachine = new QOrvandoMachine(nullptr);
    m_pDoc = new QOrvandoDoc(m_pMachine, nullptr);
    m_pImage = new QProjectImage(nullptr);
    m_pImage->setOrvandoRef(m_pDoc);
}

void QDlgImportPreview::deleteProjectObjects()
{
    // The image first: it refers to the document.
    delete m_pImage;
    // The pointers are cleared so that a repeated call deletes nothing.
    m_pImage = nullptr;
    delete m_pDoc;
    m_pDoc = nullptr;
    delete m_pMachine;
    m_pMachine = nullptr;
}

// Here -1 means that no document is held, so a repeated call does nothing. Both loaders call this
// before they store a new id, otherwise the earlier document could no longer be released.
void QDlgImportPreview::releaseEngineDocument()
{
    if (toolDoc != -1)
        ToolsDeallocDocument(toolDoc);
    toolDoc = -1;
}

void QDlgImportPreview::showFitted(QPreview *box, const QPixmap &pixmap)
{
    box->setPixmap(pixmap);
    // A null pixmap has width and height 0 and would make the zoom below divide by zero.
    if (pixmap.isNull())
        return;
    // The smaller ratio lets the whole picture fit: 720 x 480 in a 360 x 360 box gives min(0.5,
    // 0.75) = 0.5. A 90 x 120 picture gives min(4, 3) = 3, so small pictures are enlarged.
    box->m_fZoom = qMin(float(box->width()) / float(pixmap.width()), float(box->height()) / float(pixmap.height()));
    box->update();
}

void QDlgImportPreview::showLoadError()
{
    labPlaneCyl->cleanImage();
    labPlaneCyl->setText(loadError);
}

// Reads the file once; later calls return the remembered outcome without loading again.
bool QDlgImportPreview::loadFromFile()
{
    if (mode != 1)
        return false;
    if (m_bFileRead)
        return m_bFileLoaded;
    m_bFileRead = true;
    // Override cursors are stacked, so this one needs its matching restore; no path between the
    // two returns early.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_pSource = std::make_unique<QImportSource>();
    bool ok = m_pSource->load(sourcePath);
    if (ok) {
        image = m_pSource->image();
        // A converted drawing is removed together with m_pSource, so its path must be used while
        // the dialog exists.
        tempBmpPath = m_pSource->convertedPath();
        needles = image.width();
        ranks = image.height();
        releaseEngineDocument();
        // Stable hashes of the dialog's own (unloaded) machine information.
        toolDoc = QImportSource::makeEngineDocument(image, m_histogram, m_pImage->hashCodeMachine(),
                                                    m_pImage->hashCodeMachineConfig());
        // The image stays set after this refusal, so a filled image alone does not prove a usable
        // source; sourceUsable tests toolDoc too.
        if (toolDoc < 0) {
            ok = false;
            loadError = tr("Il motore di disegno non accetta l'immagine %1 (%2 x %3)")
                            .arg(QDir::toNativeSeparators(sourcePath))
                            .arg(image.width())
                            .arg(image.height());
        }
    } else {
        loadError = m_pSource->errorString();
    }
    QApplication::restoreOverrideCursor();
    m_bFileLoaded = ok;
    return ok;
}

void QDlgImportPreview::showImage()
{
    if (mode != 1)
        return;
    if (!image.isNull()) {
        showFitted(labPlaneCyl, QPixmap::fromImage(image));
        edrAghi->setText(QString::number(image.width()));
        edrRanghi->setText(QString::number(image.height()));
    }
    areaSelected = false;
}

// The number fields are filled before the bitmap is loaded and so keep their values when that
// fails. The early return then leaves image empty, which makes sourceUsable refuse.
void QDlgImportPreview::loadFromProject()
{
    QProjectDoc *project = m_pDoc->refProjectDoc();
    gauge = project->refMachineInfo()->getGauge();
    feeds = m_pMachine->refMacParameter() ? m_pMachine->refMacParameter()->countCadLav() : 0;
    needles = project->getWidth();
    ranks = project->getHeight();
    edrGauge->setText(QString::number(gauge));
    edrCad->setText(QString::number(feeds));
    edrAghi->setText(QString::number(needles));
    edrRanghi->setText(QString::number(ranks));

    m_pImage->loadMacColor();
    if (!m_pImage->loadHBitmapPlanes()) {
        loadError = tr("Il disegno del progetto %1 non si può leggere").arg(QDir::toNativeSeparators(sourcePath));
        return;
    }
    m_pImage->createDrawHBitmapPlane(0);
    image = OrvDibToImage(m_pImage->hBitmapPlane(0));
    showFitted(labPlaneCyl, QPixmap::fromImage(image));
    releaseEngineDocument();
    // The engine copies the plane; the project image keeps (and frees) its own.
    toolDoc = QImportSource::makeEngineDocument(image, m_pImage->getPlaneHistogram(), m_pImage->hashCodeMachine(),
                                                m_pImage->hashCodeMachineConfig());
    if (toolDoc < 0)
        loadError = tr("Il disegno del progetto %1 non si può leggere").arg(QDir::toNativeSeparators(sourcePath));
}

bool QDlgImportPreview::sourceUsable()
{
    if (!image.isNull() && toolDoc > 0)
        return true;
    QString text = tr("Nessun disegno da importare.");
    // Loading is not tried again at this point, so the reason stored earlier is repeated to the
    // user.
    if (!loadError.isEmpty())
        text += QLatin1Char('\n') + loadError;
    QImportMessage::information(this, tr("Importa Disegno"), text);
    return false;
}

void QDlgImportPreview::onButPatternClicked()
{
    const int sourceNeedles = edrAghi->text().toInt();
    const int sourceRanks = edrRanghi->text().toInt();
    if (!sourceUsable())
        return;
    // If this dialog is cancelled, the preview stays open with its results unchanged.
    QDlgImportOption options(sourceNeedles, sourceRanks, docNeedles, docRanks, nullptr);
    if (options.exec() != 1)
        return;
    // The user's numbers are copied separately because the flag word does not hold them; for an
    // adapted size they keep their earlier values.
    sizeFlags = options.sizeFlags();
    if (options.userDim) {
        userNeedles = options.userNeedles;
        userRanks = options.userRanks;
    }
    done(1);
}

void QDlgImportPreview::onButAreaClicked()
{
    // Other modes load nothing in the constructor, so there is no area to choose from.
    if (mode != 1 && mode != 2) {
        done(0);
        return;
    }
    if (!sourceUsable())
        return;
    // The area dialog's preview takes the bitmap over.
    HBITMAP bitmap = mode == 2 ? OrvDibFromImage(image) : ToolsCloneDib(ToolsGetCurrentPlaneDIB(toolDoc));
    // In mode 1 the bitmap is a clone, because toolDoc stays in use and is released separately;
    // handing over its own plane would give that plane two owners.
    QDlgImportSelArea area(mode, gauge, feeds, needles, ranks, image, toolDoc, bitmap, this);
    if (area.exec() != 1)
        return;
    // This word lacks eSizeOption, so QDlgImportOption::targetSize returns the picture's own size
    // for it and no scaling follows from it.
    sizeFlags = QDlgImportOption::eSizeArea;
    // From here image holds the area dialog's result, while needles, ranks and toolDoc still
    // describe the whole source.
    image = area.image;
    areaSelected = area.areaSelected;
    ctrlPointType = area.ctrlPointType;
    areaOrigin = area.areaOrigin;
    done(1);
}

void QDlgImportPreview::onButExitClicked()
{
    done(0);
}

void QDlgImportPreview::onButHelpClicked()
{
    m_pHelp->display(m_strHelp);
}
