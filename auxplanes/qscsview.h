#pragma once
// The SCS column: the zones of size control over the drawing's clusters; in command mode a click toggles the SCS strip of the drawing view.
//
// A graphics view on the shared (empty) scene, one of three narrow columns
// right of the drawing view; its frame (line axis, clusters, scroll, zoom,
// tooltip) is the shared QSideColumnFrame. The model belongs to the project
// document; the view only points to it and keeps copies of it for undoing
// resizes.

#include "qprojectscs.h"
#include "qsidecolumnframe.h"
#include "qsidecolumnhistory.h"

#include <QGraphicsView>
#include <QSize>

class QProjectChildWindow;

class QScsView : public QGraphicsView
{
    Q_OBJECT

public:
    QScsView(QGraphicsScene *scene, QProjectChildWindow *window);
    ~QScsView() override;

    // The column shows this model from now on; size: needles x lines.
    void setScs(QProjectScs *model, const QSize &size);
    // The same, also taking lines per cluster and loading the column's
    // pictures and names from the machine description.
    void loadScsResources(QProjectScs *model, const QSize &size);
    // Follows a new line count; the model is realigned only when it does
    // not grow.
    void alignClusters(int lines);
    // Follows a resize of the drawing (new lines, the line where lines were
    // inserted or removed, stretch, keep an undo copy).
    void resizeScs(int newLines, int atLine, bool stretch, bool keepUndo);
    int undo(int lines);
    int redo(int lines);
    // With true deletes every undo and redo copy; with false nothing.
    void clearUndo(bool clear);

    QProjectScs *model() const { return m_pModel; }
    const QSideColumnFrame &frame() const { return m_frame; }
    const QSideColumnHistory<QProjectScs> &history() const { return m_history; }
    QSize drawingSize() const { return m_frame.drawingSize(); }
    int clusterCount() const { return m_frame.clusterCount(); }
    int vScroll() const { return m_frame.vScroll(); }
    float zoom() const { return m_frame.zoom(); }
    int scsFramework() const;

public slots:
    void slotDrawViewVScrollValueChanged(int value);
    void slotDrawViewChangedZoom(const qint32 zoom);

protected:
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    QProjectChildWindow *m_pWindow = nullptr;
    QProjectScs *m_pModel = nullptr;
    QSideColumnFrame m_frame;
    QSideColumnHistory<QProjectScs> m_history;
};
