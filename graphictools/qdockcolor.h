#pragma once
// A colour bar: a dock showing the colour buttons of one palette plane of
// the active project's colour map. The main window creates four, types 0 to
// 3, and shows them on their planes while m_bShowDock is set. A left click
// on a cell chooses the drawing colour, a right click the background colour;
// Ctrl and Shift with a left click toggle protection and transparency.

#include <QButtonGroup>
#include <QDockWidget>
#include <QString>
#include <QVector>

class QAction;
class QActionGroup;
class QDockColorButton;
class QDockColorButtonEater;
class QDockColorLabel;
class QGridLayout;
class QGrhToolsAppSettings;
class QGraphicToolsShell;
class QPushButton;
class QScrollArea;
class QToolButton;

class QDockColor : public QDockWidget
{
    Q_OBJECT

public:
    // Which palette plane a bar serves: 0 cylinder, 1 VellKnit, 2 VellMap,
    // 3 VellShape, 4 VellSim, 5 yarn guide (plane 6), 6 stitch (plane 5).
    enum ColorBarType {
        eColorBarCylinder = 0,
        eColorBarVellKnit = 1,
        eColorBarVellMap = 2,
        eColorBarVellShape = 3,
        eColorBarVellSim = 4,
        eColorBarYarnGuide = 5,
        eColorBarStitch = 6
    };
    Q_ENUM(ColorBarType)

    QDockColor(QWidget *parent, ColorBarType type);
    ~QDockColor() override;

    ColorBarType colorBarType() const { return m_type; }
    // The palette plane of a bar type; kNoPlane outside 0 to 6.
    static constexpr int kNoPlane = 255;
    static int planeOfType(int type);

    void setMachineName(const QString &name) { m_strMachineName = name; }
    QString machineName() const { return m_strMachineName; }
    void setMachineCfgName(const QString &name) { m_strMachineCfgName = name; }
    QString machineCfgName() const { return m_strMachineCfgName; }

    void addButton(QDockColorButton *button);
    void relayout();
    void relayoutAndEnable();
    void setButtonSize(int pixels);
    int buttonSize() const { return m_nButtonSize; }
    void setLeftColor(QRgb rgb, quint8 index);
    void setRightColor(QRgb rgb, quint8 index);
    void moveStyleFlag(quint8 oldIndex, quint8 newIndex, quint32 bit);
    void clearColors();
    void syncWithActiveChild();
    void pushStylesToTools(int doc, int plane);
    void updateLabelImages();
    void updateButtonPosition(QDockColorButton *button, int plane);
    bool hasButtonWithFlags(quint32 mask) const;
    void setProtectedMode(bool on);
    bool isProtectedMode() const { return m_bProtectedMode; }
    void setFloodColor(const QColor &colour);

    const QVector<QDockColorButton *> &buttons() const { return m_vecButtons; }
    QDockColorLabel *colorLabel() const { return m_pLabel; }
    QToolButton *optionsButton() const { return m_pBtnOptions; }
    QPushButton *paletteButton() const { return m_pBtnTavolozza; }

    // Set and read by the main window: the bar may be shown.
    bool m_bShowDock = false;

signals:
    void signal_switchColor(QDockColorButton *button, QDockColor::ColorBarType type);

public slots:
    void slot_visibilityChanged(bool visible);
    void slot_leftMouseSelection(QDockColorButton *button);
    void slot_rightMouseSelection(QDockColorButton *button);
    void slot_highlightColor(quint8 index, bool clear);
    void slot_optionsTriggered(QAction *action);
    void slot_toggleStyle(quint32 added, quint32 removed, quint8 index);
    void slot_showOnlyColorUsed(bool showAll);
    void onClickedButTavolozza();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool hasActiveProject() const;
    QString cellPicturePath(const QDockColorButton *button) const;
    void choose(QDockColorButton *button, bool left);
    void afterChoice(bool giveFocus);

    QDockColorLabel *m_pLabel = nullptr;
    QToolButton *m_pBtnOptions = nullptr;
    QPushButton *m_pBtnTavolozza = nullptr;
    QScrollArea *m_pScrollArea = nullptr;
    QGridLayout *m_pColorLayout = nullptr;
    QWidget *m_pGridHost = nullptr;

    QString m_strMachineName;
    QString m_strMachineCfgName;
    ColorBarType m_type;
    QGraphicToolsShell *m_pMainWindow = nullptr;
    QButtonGroup m_buttonGroup;
    int m_nColumn = 0;
    int m_nRow = 0;
    int m_nButtonSize = 32;
    QVector<QDockColorButton *> m_vecButtons;
    QDockColorButtonEater *m_pEater = nullptr;
    QGrhToolsAppSettings *m_pToolSettings = nullptr;
    QActionGroup *m_pOptionsGroup = nullptr;
    QAction *m_pActStandard = nullptr;
    QAction *m_pActX2 = nullptr;
    QAction *m_pActX4 = nullptr;
    bool m_bProtectedMode = false;
};

Q_DECLARE_METATYPE(QDockColor::ColorBarType)
