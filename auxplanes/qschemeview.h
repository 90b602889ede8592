#pragma once
// The scheme column: the feed organisation of the drawing's lines (which clusters use another number of feeds per step).
//
// A graphics view on the shared (empty) scene, one of three narrow columns
// right of the drawing view; its frame (line axis, clusters, scroll, zoom,
// tooltip) is the shared QSideColumnFrame. The model belongs to the project
// document; the view only points to it and keeps copies of it for undoing
// resizes.

#include "qclusterselection.h"
#include "qprojectscheme.h"
#include "qsidecolumnframe.h"
#include "qsidecolumnhistory.h"

#include <QFont>
#include <QGraphicsView>
#include <QSize>

class QProjectChildWindow;

class QSchemeView : public QGraphicsView
{
    Q_OBJECT

public:
    QSchemeView(QGraphicsScene *scene, QProjectChildWindow *window, int itemX, int itemWidth);
    ~QSchemeView() override;

    // The column shows this model from now on; size: needles x lines.
    void setScheme(QProjectScheme *model, const QSize &size);
    // The same, also taking lines per cluster and loading the column's
    // pictures and names from the machine description.
    void loadSchemeResources(QProjectScheme *model, const QSize &size);
    // Follows a new line count; the model is realigned only when it does
    // not grow.
    void alignClusters(int lines);
    // Follows a resize of the drawing (new lines, the line where lines were
    // inserted or removed, stretch, keep an undo copy).
    void resizeScheme(int newLines, int atLine, bool stretch, bool keepUndo);
    int undo(int lines);
    int redo(int lines);
    // With true deletes every undo and redo copy; with false nothing.
    void clearUndo(bool clear);

    QProjectScheme *model() const { return m_pModel; }
    const QSideColumnFrame &frame() const { return m_frame; }
    const QSideColumnHistory<QProjectScheme> &history() const { return m_history; }
    QSize drawingSize() const { return m_frame.drawingSize(); }
    int clusterCount() const { return m_frame.clusterCount(); }
    int vScroll() const { return m_frame.vScroll(); }
    float zoom() const { return m_frame.zoom(); }
    int itemX() const { return m_nItemX; }
    int itemWidth() const { return m_nItemWidth; }
    int schemeMode() const;
    // The line count the cluster alignment refers to.
    int referenceLines() const { return m_nReferenceLines; }

public slots:
    void slotDrawViewVScrollValueChanged(int value);
    void slotDrawViewChangedZoom(const qint32 zoom);

protected:
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    QProjectChildWindow *m_pWindow = nullptr;
    QProjectScheme *m_pModel = nullptr;
    QSideColumnFrame m_frame;
    int m_nReferenceLines = 0;
    int m_nItemX = 24;
    int m_nItemWidth = 32;
    QFont m_font;
    QClusterSelection m_selection;
    QSideColumnHistory<QProjectScheme> m_history;
};
