#pragma once
// The skeleton column: the items (hooks and the like) over ranges of clusters of the drawing.
//
// A graphics view on the shared (empty) scene, one of three narrow columns
// right of the drawing view; its frame (line axis, clusters, scroll, zoom,
// tooltip, stretch buffers) is the shared QSideColumnFrame. The model
// belongs to the project document; the view only points to it and keeps
// copies of it for undoing resizes.

#include "qclusterselection.h"
#include "qprojectskel.h"
#include "qsidecolumnframe.h"
#include "qsidecolumnhistory.h"

#include <QFont>
#include <QGraphicsView>
#include <QSize>
#include <QVector>

class QProjectChildWindow;

class QSkelView : public QGraphicsView
{
    Q_OBJECT

public:
    QSkelView(QGraphicsScene *scene, QProjectChildWindow *window);
    ~QSkelView() override;

    // The column shows this model from now on; size: needles x lines.
    void setSkel(QProjectSkel *model, const QSize &size);
    // The same, also taking lines per cluster and loading the column's
    // pictures and names from the machine description.
    void loadSkelResources(QProjectSkel *model, const QSize &size);
    // Follows a new line count; the model is realigned only when it does
    // not grow.
    void alignClusters(int lines);
    // Follows a resize of the drawing (new lines, the line where lines were
    // inserted or removed, stretch, keep an undo copy).
    void resizeSkel(int newLines, int atLine, bool stretch, bool keepUndo);
    int undo(int lines);
    int redo(int lines);
    // With true deletes every undo and redo copy; with false nothing.
    void clearUndo(bool clear);

    QProjectSkel *model() const { return m_pModel; }
    const QSideColumnFrame &frame() const { return m_frame; }
    const QSideColumnHistory<QProjectSkel> &history() const { return m_history; }
    QSize drawingSize() const { return m_frame.drawingSize(); }
    int clusterCount() const { return m_frame.clusterCount(); }
    int vScroll() const { return m_frame.vScroll(); }
    float zoom() const { return m_frame.zoom(); }
    int skelMode() const;
    // Work buffers of the last stretch: a byte per old line, per new line,
    // and what the model's remap received.
    const QVector<uchar> &oldLineBytes() const { return m_frame.oldLineBytes(); }
    const QVector<uchar> &newLineBytes() const { return m_frame.newLineBytes(); }
    const QVector<uchar> &remapBytes() const { return m_frame.remapBytes(); }

public slots:
    void slotDrawViewVScrollValueChanged(int value);
    void slotDrawViewChangedZoom(const qint32 zoom);

protected:
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    QProjectChildWindow *m_pWindow = nullptr;
    QProjectSkel *m_pModel = nullptr;
    QSideColumnFrame m_frame;
    QFont m_font;
    QClusterSelection m_selection;
    QSideColumnHistory<QProjectSkel> m_history;
};
