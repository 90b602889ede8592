#pragma once
// "Riduzione Colori": an imported picture brought into the machine's colours.
// The picture is reduced to a chosen number of colours by the drawing engine;
// each colour left takes one of the machine's user colours, in a fixed order
// first (defaultOrder()), and the user changes single associations with the
// colour picker. The result is the reduced picture with its colour table
// replaced by the associated machine colours. "Stessi colori" (a picture
// from a project or a module) reduces only to 256 colours and keeps them:
// the result is the reduced picture with its own colour table, each row
// named by the machine colour the paste gives its colour, so a project's
// cells keep their colours.
//
// Two uses:
//  - a picture (the import chain, the module import): the first constructor;
//    after exec() returned 1 the caller reads resultBitmap() (or takes it
//    over with takeResultBitmap()) and controlPoints();
//  - "Importa Piano": the second constructor, on a project's planes; the
//    user picks one of the four drawing planes and, after 1, the caller
//    takes clonePlaneBitmap().
//
// Ownership: the dialog owns its result bitmap and frees it with itself
// unless a caller took it over; every bitmap it makes on the way is freed.

#include <QDialog>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QVector>

#include "winbitmap.h"

class QGridLayout;
class QKeyEvent;
class QLabel;
class QMacSetting;
class QOrvandoHelp;
class QPreview;
class QProjectDoc;
class QProjectImage;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QWgtColorAss;

class QDlgImportColorsRemap : public QDialog
{
    Q_OBJECT

public:
    // A picture. areaSelected: draw the outline of the engine document's
    // control points of ctrlPointType over it; fromProject: offer "Stessi
    // colori"; hideBack: no Back button (a caller with nothing to go back to).
    QDlgImportColorsRemap(QMacSetting *setting, QImage *picture, bool areaSelected, int ctrlPointType,
                          int toolDoc, bool fromProject, bool hideBack, QWidget *parent = nullptr);
    // "Importa Piano": the planes of an open project; currentPlane is the
    // plane the window shows (it cannot be picked); showAtOnce shows the
    // cylinder plane and allows OK at once.
    QDlgImportColorsRemap(QMacSetting *setting, QProjectDoc *projectDoc, QProjectImage *projectImage,
                          int currentPlane, bool showAtOnce, QWidget *parent = nullptr);
    ~QDlgImportColorsRemap() override;

    // Runs the dialog modally, or through its test hook when one is set.
    // Ends with 1 (OK), 0 (Exit) or 2 (Back).
    int exec() override;

    // ---- results
    // The 8-bit result in the machine's colours; null until a reduction or a
    // "Stessi colori" pass made one. Owned by the dialog.
    HBITMAP resultBitmap() const { return m_hResult; }
    // The result, now the caller's to free (DeleteObject); the dialog keeps none.
    HBITMAP takeResultBitmap();
    // The control points of the control-point type in the engine document.
    QVector<QPoint> controlPoints() const;
    int ctrlPointType() const { return m_nCtrlPointType; }
    // "Importa Piano": a copy of the chosen plane's bitmap, the caller's to free.
    HBITMAP clonePlaneBitmap() const;
    int selectedPlane() const { return m_nSelectedPlane; }

    // ---- what the dialog shows (read by tests)
    // RGB of the machine colour each palette index of the result takes.
    const QVector<uint> &associations() const { return m_association; }
    QList<QWgtColorAss *> rows() const { return m_rows; }
    QImage sourcePicture() const { return m_source; }

    // The order in which a reduction hands out machine colours: 256 colour
    // numbers, the 45 colours 1..45 read row by row from a grid of 9 columns
    // of 5, then zeros.
    static const QVector<int> &defaultOrder();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void onButReduceClicked();
    void onButSameColClicked();
    void slot_changeColor(QWgtColorAss *row);
    void onRadioPlaneClicked(qint32 plane);
    void onRadioCilindroClicked();
    void onRadioVellKnitClicked();
    void onRadioVellMapClicked();
    void onRadioVellShapeClicked();
    void onButOkClicked();
    void onButExitClicked();
    void onButBackClicked();
    void onButHelpClicked();

private:
    void setupUi();
    void retranslateUi();
    void setupHelp(const QString &key);
    void commonSetup();
    void setSource(const QImage &picture);
    // [new] The source reduced by the engine to at most `colours` colours;
    // null when it fails.
    HBITMAP reducedSource(int colours) const;
    void clearRows();
    QWgtColorAss *addRow(int paletteIndex, QRgb rowRgb, QRgb from, QRgb to, int machineColour);
    void setResult(HBITMAP bmp);
    void showIn(QPreview *box, HBITMAP bmp);
    void showIn(QPreview *box, const QImage &picture);
    // The engine's up-to-date bitmap of a plane of the project (borrowed).
    HBITMAP planeBitmap(int plane) const;

    QPreview *labSrcImage = nullptr;
    QPreview *labDstImage = nullptr;
    QLabel *labSrc = nullptr;
    QLabel *labSrcAghi = nullptr;
    QLabel *labSrcNAghi = nullptr;
    QLabel *labSrcRanghi = nullptr;
    QLabel *labSrcNRanghi = nullptr;
    QLabel *labDst = nullptr;
    QLabel *labDstAghi = nullptr;
    QLabel *labDstNAghi = nullptr;
    QLabel *labDstRanghi = nullptr;
    QLabel *labDstNRanghi = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollContents = nullptr;
    QGridLayout *gridLayoutColors = nullptr;
    QRadioButton *raCilindro = nullptr;
    QRadioButton *raVellKnit = nullptr;
    QRadioButton *raVellMap = nullptr;
    QRadioButton *raVellShape = nullptr;
    QPushButton *butReduce = nullptr;
    QSpinBox *spinNColors = nullptr;
    QPushButton *butSameCol = nullptr;
    QPushButton *butBack = nullptr;
    QPushButton *butHelp = nullptr;
    QPushButton *butOk = nullptr;
    QPushButton *butExit = nullptr;

    QMacSetting *m_pSetting = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
    QProjectImage *m_pProjectImage = nullptr;
    // The input of every reduction: Format_Indexed8 with the picture's own
    // colours, or Format_RGB32 for a picture of more than 256 colours.
    QImage m_source;
    HBITMAP m_hResult = nullptr;
    int m_nCtrlPointType = 0;
    int m_nToolDoc = -1;
    int m_nCurrentPlane = 0;
    bool m_bFromProject = false;
    int m_nSelectedPlane = 0;
    QList<QWgtColorAss *> m_rows;
    QVector<uint> m_association;
    QOrvandoHelp *m_pHelp = nullptr;
    QString m_strHelp;
};
