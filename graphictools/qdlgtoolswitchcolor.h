#pragma once
// The colour switch of the switch-colours tool: one row per colour that
// occurs in the current selection of the plane (in the whole drawing when
// nothing is selected), each showing the colour it will become. The user
// clicks a row, then a cell of the colour bar; the engine records the pair.
// "Applica cambio colore" applies every recorded pair at once (one undo
// step); "Azzera" and "Esci" drop the pairs not applied, so the plane only
// ever changes into what the list showed.
//
// One object lives with the main window, hidden until the tool is chosen.

#include "graphictools/qdockcolor.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

class QChildWindow;
class QDockColorButton;
class QLabel;
class QOrvandoHelp;
class QDrawingToolState;
class QGraphicToolsShell;
class QProjectDoc;
class QProjectHost;
class QProjectImage;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWgtColorAss;

class QDlgToolSwitchColor : public QDialog
{
    Q_OBJECT

public:
    explicit QDlgToolSwitchColor(QWidget *parent = nullptr);
    ~QDlgToolSwitchColor() override;

    // Rebuilds the plane name and the list for the active project's plane.
    void updateSwitchColor(QProjectDoc *doc);
    // Hides the dialog and goes back to the rectangular selection.
    void closeTool();
    // Ends the tool as "Esci" does: the pairs its window recorded and did
    // not apply go, then closeTool.
    void endTool();

    // The histogram of the plane counted inside (or outside) the current
    // selection, as the list uses it; also handed to the engine.
    static void computeAreaHistogram(QDrawingToolState *tools, QProjectDoc *doc, QProjectImage *image,
                                     int plane);

    QList<QWgtColorAss *> rows() const;
    QWgtColorAss *selectedRow() const { return m_pSelected; }
    QLabel *planeLabel() const { return m_pLblDraw; }
    QPushButton *buttonApply() const { return m_pButApply; }
    QPushButton *buttonReset() const { return m_pButAzzera; }
    QPushButton *buttonExit() const { return m_pButExit; }

public slots:
    void slot_btnColorClicked(QWgtColorAss *row);
    void slot_switchColor(QDockColorButton *button, QDockColor::ColorBarType type);
    void onButAzzeraClicked();
    void onButApplyClicked();
    void onButExitClicked();
    void onButHelpClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setupUi();
    void clearRows();
    bool applySwitch();
    // Forgets every pair of the plane that was recorded and not applied.
    void dropPendingPairs();
    QProjectDoc *activeDoc() const;
    // The project window whose plane the list shows; its pairs are recorded,
    // applied and dropped there alone. Null once that window is closed.
    QProjectHost *listedWindow() const;

    QGraphicToolsShell *m_pMainWindow = nullptr;
    QPointer<QChildWindow> m_pListedWindow;
    QWgtColorAss *m_pSelected = nullptr;
    bool m_bReset = false;
    QOrvandoHelp *m_pHelp = nullptr;
    QString m_strHelp;

    QLabel *m_pLblIconDraw = nullptr;
    QLabel *m_pLblDraw = nullptr;
    QScrollArea *m_pScrollAreaDraw = nullptr;
    QVBoxLayout *m_pLytColorContainerDraw = nullptr;
    QPushButton *m_pButAzzera = nullptr;
    QPushButton *m_pButApply = nullptr;
    QPushButton *m_pButHelp = nullptr;
    QPushButton *m_pButExit = nullptr;
};
