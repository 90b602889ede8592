#pragma once
// A colour bar: a dock showing the colour buttons of one palette plane of
// the active project's colour map. The main window creates four, types 0 to
// 3, and shows them on their planes while m_bShowDock is set.

#include <QDockWidget>
#include <QString>

class QOrvandoMainWindow;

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

    // Set and read by the main window: the bar may be shown.
    bool m_bShowDock = false;

private:
    ColorBarType m_type;
    QOrvandoMainWindow *m_pMainWindow = nullptr;
};

Q_DECLARE_METATYPE(QDockColor::ColorBarType)
