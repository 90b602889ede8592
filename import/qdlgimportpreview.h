#pragma once
// "Anteprima importa disegno": the source of an import loaded and shown, and
// the user's way on: the whole drawing at a chosen size ("Disegno ", the
// size options) or an area cut out of it ("Area   ", the area selection).
//
// Mode 1 loads a picture file (QImportSource: read and converted once, a
// drawing converted in a private temporary folder), mode 2 another project
// through a document, machine and project image of the dialog's own. Either
// way the dialog makes a one-plane engine document "Import" of the source,
// which the area selection and the colour remapping work on; it releases it
// when it is destroyed.
//
// The caller constructs it (which loads the source), gives it the drawing's
// size, runs it and, after 1, reads the public results; then destroys it.
// A source that did not load is shown with the reason in the preview box, and
// both ways on refuse it with a message.

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QString>

#include <memory>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QImportSource;
class QOrvandoDoc;
class QOrvandoHelp;
class QOrvandoMachine;
class QPixmap;
class QPreview;
class QProjectImage;
class QPushButton;

class QDlgImportPreview : public QDialog
{
    Q_OBJECT

public:
    QDlgImportPreview(int mode, const QString &sourcePath, QWidget *parent = nullptr);
    ~QDlgImportPreview() override;

    // Runs the dialog modally, or through its test hook when one is set.
    int exec() override;

    void setDocSize(int needles, int ranks);
    // Loads a picture source (mode 1) and makes its engine document; the
    // file is read once: a later call answers what the first one gave.
    bool loadFromFile();
    // Mode 1: shows the picture and its size; clears areaSelected.
    void showImage();
    // Loads a project source (mode 2) after its document was read.
    void loadFromProject();
    // A fresh machine, document and project image of the dialog's own.
    void createProjectObjects();

    // Shows a picture in a preview box, whole, at the largest zoom that fits.
    static void showFitted(QPreview *box, const QPixmap &pixmap);

    // ---- the source and the results (read directly by the caller)
    int mode = 0;           // 1 picture file, 2 project
    QString sourcePath;
    QImage image;           // Format_Indexed8; after an area selection, the area
    QString tempBmpPath;    // the BMP a drawing was converted into (private folder), else empty
    int toolDoc = -1;
    bool areaSelected = false;
    int ctrlPointType = 0;  // 0 none or by colour, 1 rectangle, 2 free-hand, 3 ellipse, 4 circle
    // Where the cut area's top-left cell lay in the source; the engine
    // document's selection was moved by the opposite, so its control points
    // address the cells of `image`.
    QPoint areaOrigin;
    int docNeedles = 0;
    int docRanks = 0;
    int userNeedles = 0;
    int userRanks = 0;
    int sizeFlags = 0;      // see QDlgImportOption::eSizeFlag; 2 = an area was cut out
    int gauge = 0;
    int feeds = 0;
    int needles = 0;
    int ranks = 0;
    // Why the source did not load; empty when it did.
    QString loadError;

    QOrvandoMachine *orvandoMachine() const { return m_pMachine; }
    QOrvandoDoc *orvandoDoc() const { return m_pDoc; }
    QProjectImage *projectImage() const { return m_pImage; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void onButPatternClicked();
    void onButAreaClicked();
    void onButExitClicked();
    void onButHelpClicked();

private:
    void setupUi();
    void retranslateUi();
    void deleteProjectObjects();
    void releaseEngineDocument();
    void showLoadError();
    // False (with a message) when there is nothing to go on with.
    bool sourceUsable();

    QLabel *labGauge = nullptr;
    QLineEdit *edrGauge = nullptr;
    QLabel *labCad = nullptr;
    QLineEdit *edrCad = nullptr;
    QLabel *labAghi = nullptr;
    QLineEdit *edrAghi = nullptr;
    QLabel *labRanghi = nullptr;
    QLineEdit *edrRanghi = nullptr;
    QPreview *labPlaneCyl = nullptr;
    QPushButton *butPattern = nullptr;
    QPushButton *butArea = nullptr;
    QPushButton *butHelp = nullptr;
    QPushButton *butExit = nullptr;

    QOrvandoMachine *m_pMachine = nullptr;
    QOrvandoDoc *m_pDoc = nullptr;
    QProjectImage *m_pImage = nullptr;
    std::unique_ptr<QImportSource> m_pSource;
    bool m_bFileRead = false;
    bool m_bFileLoaded = false;
    quint32 m_histogram[256] = {};
    QOrvandoHelp *m_pHelp = nullptr;
    QString m_strHelp;
};
