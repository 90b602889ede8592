#pragma once
// The graphic-tools dock: the palette of drawing tools (dock tool ids 0 to
// 28) and the pen options. The main window creates one, hidden, and shows it
// on the drawing planes while m_bShowDock is set.

#include <QDockWidget>
#include <QMap>

class QOrvandoMainWindow;

class QDockGrhTools : public QDockWidget
{
    Q_OBJECT

public:
    // Area operations handed through the project window to the drawing view.
    enum AreaOperation {
        eAreaCopy = 0,
        eAreaPaste = 1,
        eAreaFlipHorizontal = 2,
        eAreaFlipVertical = 3,
        eAreaRotate = 4,
        eAreaTranslateHorizontal = 5,
        eAreaTranslateVertical = 6,
        eAreaTranslateBoth = 7,
        eAreaDragTrace = 8,
        eAreaDragFill = 9,
        eAreaScale = 10,
        eAreaAllNeedles = 11,
        eAreaAllRanks = 12,
        eAreaCut = 13,
        eAreaDelete = 14,
        eAreaMove = 15,
        eAreaEscape1 = 16,
        eAreaEscape2 = 17,
        eAreaSavePattern = 18
    };
    Q_ENUM(AreaOperation)

    explicit QDockGrhTools(QWidget *parent = nullptr);
    ~QDockGrhTools() override;

    // Registers AreaOperation with the meta-type system (once per process).
    static void registerMetaTypes();

    // Set and read by the main window: the dock may be shown.
    bool m_bShowDock = false;
    // The dock tool id sent last.
    int m_nToolId = 0;
    // Tool group -> chosen sub-tool.
    QMap<int, int> m_mapSubTool;

signals:
    void signal_toolId(qint32 toolId);
    void signal_areaOperationAction(qint32 operation, bool flag);

private:
    QOrvandoMainWindow *m_pMainWindow = nullptr;
};

Q_DECLARE_METATYPE(QDockGrhTools::AreaOperation)
