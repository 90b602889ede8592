#pragma once
// The graphic-tools dock: the palette of drawing tools (dock tool ids 0 to
// 28) in groups with a popup bar of sub-tools each, and the pen options.
// The main window creates one, hidden, and shows it on the drawing planes
// while m_bShowDock is set; every choice goes out as signal_toolId.

#include "core/qchildwindow.h"
#include "core/qdrawingtoolstate.h"

#include <QButtonGroup>
#include <QDockWidget>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QVector>

class QComboBox;
#include <QDialog>
class QApplicationShell;
class QPushButton;
class QToolButton;

class QDockGrhTools : public QDockWidget
{
    Q_OBJECT

public:
    // Area operations handed through the project window to the drawing view.
    using AreaOperation = QChildWindow::AreaOperation;

    // Tool groups; 4 (text) and the eyedropper have no popup.
    enum Group { eGroupSelection = 0, eGroupPen = 1, eGroupShapes = 2, eGroupColours = 3, eGroupText = 4,
                 eGroupResize = 5, eGroupProfiles = 6 };
    // The dock id that stands for no tool.
    static constexpr int kNoTool = QDrawingToolState::kDockNoTool;
    // The dock's height where the main window has room; a shorter column
    // gets the two-column form (see placeForm), and the dock then keeps to
    // that form's height until allowFullHeight.
    static constexpr int kDockHeight = 490;

    explicit QDockGrhTools(QWidget *parent = nullptr);
    ~QDockGrhTools() override;

    // Registers AreaOperation with the meta-type system under this class's
    // name too (once per process).
    static void registerMetaTypes();

    // Shows the dock tool of an engine tool id and sends its dock id; false
    // (nothing changed) for an id without dock tool.
    bool selectToolByCommand(int engineTool);
    void updateToolsState(bool projectActive, bool ranksAllowed, bool restricted, int plane);
    // The edit and area-operation actions a dock tool allows on a plane.
    static quint32 toolActionMask(int toolId, int plane);

    // Lets the dock take its whole height again (the main window asks it
    // when its column may have grown).
    void allowFullHeight();
    bool isTwoColumns() const { return m_bTwoColumns; }

    QToolButton *groupButton(int group) const { return m_mapGroupButton.value(group); }
    QToolButton *arrowButton(int group) const { return m_mapArrowButton.value(group); }
    QToolButton *textButton() const { return m_pButText; }
    QToolButton *pickColorButton() const { return m_pButPickColor; }
    QDialog *popup(int group) const { return m_mapPopup.value(group); }
    QPushButton *popupButton(int group, int subTool) const;
    QComboBox *thicknessCombo() const { return m_pCmbThickness; }
    QToolButton *thicknessButton() const { return m_pButThickness; }
    QToolButton *penRoundButton() const { return m_pButPenRound; }
    QToolButton *penSquareButton() const { return m_pButPenSquare; }
    QToolButton *penPolylineButton() const { return m_pButPenPolyline; }
    int openPopup() const { return m_nOpenPopup; }
    // The chosen sub-tool of a group, -1 while none was chosen.
    int subTool(int group) const { return m_mapSubTool.value(group, -1); }

    // Set and read by the main window: the dock may be shown.
    bool m_bShowDock = false;
    // The dock tool id sent last; "no tool" until the first one is sent.
    int m_nToolId = kNoTool;

signals:
    void signal_toolId(qint32 toolId);
    void signal_areaOperationAction(qint32 operation, bool flag);

protected:
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void slotClickedMain(int group);
    void slotClickedArrow(int group);
    void slotPressedPopup(int group);
    void slotClickedButText();
    void slotClickedButPickColor();
    void slotChangedComboSpessore(int index);
    void slotClickedButSpessore();
    void slotClickedButPenRound();
    void slotClickedButPenSquare();
    void slotClickedButPenPolyline();

private:
    struct GroupTools
    {
        QStringList icons;
        QStringList toolTips;
        QVector<int> ids;
    };
    void showToolPopup(int group, QToolButton *anchor, int count);
    void hideOpenPopup();
    void selectSubTool(int group, int subTool);
    // The group and sub-tool of a dock id chosen; false for an id no
    // sub-tool carries.
    bool selectDockTool(int dockId);
    void sendToolId(int id);
    void uncheckTools();
    void setSubToolEnabled(int group, int subTool, bool on);
    bool isSubToolEnabled(int group, int subTool) const;
    void afterPenOption();
    // The form in one column, or in two where the dock is too short for one.
    void placeForm(bool twoColumns);

    QApplicationShell *m_pMainWindow = nullptr;
    QWidget *m_pWgtGrhTools = nullptr;
    QMap<int, QPointer<QDialog>> m_mapPopup;
    QMap<int, QVector<QPushButton *>> m_mapPopupButtons;
    QMap<int, QToolButton *> m_mapGroupButton;
    QMap<int, QToolButton *> m_mapArrowButton;
    QMap<int, GroupTools> m_mapTools;
    // Tool group -> chosen sub-tool, -1 while none was chosen.
    QMap<int, int> m_mapSubTool;
    int m_nOpenPopup = -1;
    bool m_bTwoColumns = false;
    QButtonGroup m_groupTools;
    QToolButton *m_pButText = nullptr;
    QToolButton *m_pButPickColor = nullptr;
    QToolButton *m_pButThickness = nullptr;
    QComboBox *m_pCmbThickness = nullptr;
    QToolButton *m_pButPenRound = nullptr;
    QToolButton *m_pButPenSquare = nullptr;
    QToolButton *m_pButPenPolyline = nullptr;
};
