#pragma once
// The SCS column: the zones of size control over the drawing's clusters; in command mode a click toggles the SCS strip of the drawing view.
//
// A graphics view on the shared (empty) scene, one of three narrow columns
// right of the drawing view. Its vertical axis is the drawing's line axis:
// line 0 at the top, one line zoom pixels high, scrolled with the drawing
// view. Lines are grouped into clusters of linesPerCluster lines, numbered
// from 1 at the bottom. The model belongs to the project document; the
// view only points to it and keeps copies of it for undoing resizes.

#include "qprojectscs.h"

#include <QFont>
#include <QGraphicsView>
#include <QList>
#include <QSize>
#include <QVector>

class QLabel;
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
    QSize drawingSize() const { return m_size; }
    int linesPerCluster() const { return m_nLinesPerCluster; }
    int clusterCount() const { return m_nClusters; }
    int vScroll() const { return m_nVScroll; }
    float zoom() const { return m_fZoom; }
    int undoCount() const { return m_listUndo.size(); }
    int redoCount() const { return m_listRedo.size(); }
    int scsFramework() const;

public slots:
    void slotDrawViewVScrollValueChanged(int value);
    void slotDrawViewChangedZoom(const qint32 zoom);

protected:
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    QProjectChildWindow *m_pWindow = nullptr;
    QProjectScs *m_pModel = nullptr;
    QSize m_size;
    int m_nLinesPerCluster = 8;
    int m_nClusters = 0;
    int m_nVScroll = 0;
    float m_fZoom = 1.0f;
    QList<QProjectScs *> m_listUndo;
    QList<QProjectScs *> m_listRedo;
    QVector<uchar> m_vOldLines;
    QVector<uchar> m_vNewLines;
    QVector<uchar> m_vRemap;
    QLabel *m_pToolTip = nullptr;
};
