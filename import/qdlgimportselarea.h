#pragma once
// "Selezione area": an area cut out of the import source, traced on a
// zoomable picture of it (rectangle, free hand, ellipse, circle) by the
// preview widget on the source's engine document, with the dialog's own
// drawing-tool parameters. OK keeps the selected area as the picture and the
// kind of shape traced; the engine document's selection is then moved so
// that its control points address the cells of that picture (areaOrigin
// says by how much it was moved back).

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include "winbitmap.h"

class QGrhToolsAppSettings;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QOrvandoHelp;
class QPreview;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

class QDlgImportSelArea : public QDialog
{
    Q_OBJECT

public:
    // bitmap: the source's pixels for the preview widget, which takes it over.
    QDlgImportSelArea(int mode, int gauge, int feeds, int needles, int ranks, const QImage &image, int toolDoc,
                      HBITMAP bitmap, QWidget *parent = nullptr);
    ~QDlgImportSelArea() override;

    // Runs the dialog modally, or through its test hook when one is set.
    int exec() override;

    // Results, read after exec() returned 1.
    QImage image;
    bool areaSelected = false;
    int ctrlPointType = 0;
    QPoint areaOrigin;

    int mode = 1;
    int toolDoc = -1;
    int currentTool = 0;

    QPreview *preview() const { return m_pPreview; }
    QGrhToolsAppSettings *toolSettings() const { return m_pSettings; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void slot_butHelpClicked();
    void slot_butOkClicked();
    void slot_butExitClicked();
    void slot_butZoomMClicked();
    void slot_butZoomPClicked();
    void slot_updateZoom();
    void slot_updateTraceDimensions(QSize size);
    void slot_butSelRectClicked();
    void slot_butSelEllClicked();
    void slot_butSelCircleClicked();
    void slot_butSelFreeClicked();
    void slot_butSelColClicked();
    void slot_butSelColsClicked();

private:
    void setupUi();
    void retranslateUi();
    void initPreview();
    void initProjectPreview(int gauge, int feeds, int needles, int ranks);
    void initFilePreview();
    void showPicture();
    // One tool button clicked: its engine tool, area operation and
    // control-point type (-1: none given to the preview).
    void switchTool(QToolButton *button, int engineTool, int areaOperation, int ctrlType);
    void showZoom();

    QLabel *labGauge = nullptr;
    QLineEdit *edrGauge = nullptr;
    QLabel *labAghi = nullptr;
    QLineEdit *edrAghi = nullptr;
    QLabel *labRanghi = nullptr;
    QLineEdit *edrRanghi = nullptr;
    QLabel *labCad = nullptr;
    QLineEdit *edrCad = nullptr;
    QVBoxLayout *vLayoutSel = nullptr;
    QToolButton *butSelRect = nullptr;
    QToolButton *butSelEll = nullptr;
    QToolButton *butSelCircle = nullptr;
    QToolButton *butSelFree = nullptr;
    QToolButton *butSelCol = nullptr;
    QToolButton *butSelCols = nullptr;
    QScrollArea *scrollAreaImage = nullptr;
    QPushButton *butZoomM = nullptr;
    QLabel *zoomValue = nullptr;
    QPushButton *butZoomP = nullptr;
    QLabel *widthIcon = nullptr;
    QLabel *widthValue = nullptr;
    QLabel *heightIcon = nullptr;
    QLabel *heightValue = nullptr;
    QPushButton *butHelp = nullptr;
    QPushButton *butOk = nullptr;
    QPushButton *butExit = nullptr;

    QGrhToolsAppSettings *m_pSettings = nullptr;
    QPreview *m_pPreview = nullptr;
    QOrvandoHelp *m_pHelp = nullptr;
    QString m_strHelp;
};
