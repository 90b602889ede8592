#pragma once
// The scheme column: the drawing's clusters and the scheme items laid over
// ranges of them (another feed organisation of the machine article than the
// scheme's default), with a step ruler in its left 24 pixels and the items
// in the item column right of it. The user selects a range of clusters and
// lays a new item over it (right button), or changes and removes an item
// from its menu.
//
// A graphics view on the shared (empty) scene, one of three narrow columns
// right of the drawing view; its frame (line axis, clusters, scroll, zoom,
// painting, tooltip, menus) is the shared QSideColumnFrame. The model
// belongs to the project document; the view only points to it and keeps
// copies of it for undoing resizes.

#include "qclusterselection.h"
#include "qprojectscheme.h"
#include "qsidecolumnframe.h"
#include "qsidecolumnhistory.h"
#include "qsidecolumnrevision.h"

#include <QColor>
#include <QFont>
#include <QGraphicsView>
#include <QMap>
#include <QPixmap>
#include <QSize>
#include <QString>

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
    // pictures, colours and names from the machine article.
    void loadSchemeResources(QProjectScheme *model, const QSize &size);
    // Follows a new line count; the model is realigned only when it does
    // not grow.
    void alignClusters(int lines);
    // Follows a resize of the drawing: newLines lines, lines inserted or
    // removed at atLine (from the top) or the drawing scaled (stretch);
    // keepUndo keeps a copy of the model for the drawing's undo.
    void resizeScheme(int newLines, int atLine, bool stretch, bool keepUndo);
    // The drawing's undo or redo brought it back to lines lines: the model
    // as it was (when a copy is kept) and the line count follow. 1 when a
    // copy was restored.
    int undo(int lines);
    int redo(int lines);
    // With true deletes every undo and redo copy; with false nothing.
    void clearUndo(bool clear);

    QProjectScheme *model() const { return m_pModel; }
    const QSideColumnFrame &frame() const { return m_frame; }
    const QSideColumnHistory<QProjectScheme> &history() const { return m_history; }
    const QClusterSelection &selection() const { return m_selection; }
    QSize drawingSize() const { return m_frame.drawingSize(); }
    int clusterCount() const { return m_frame.clusterCount(); }
    int vScroll() const { return m_frame.vScroll(); }
    float zoom() const { return m_frame.zoom(); }
    int itemX() const { return m_nItemX; }
    int itemWidth() const { return m_nItemWidth; }
    int schemeMode() const;
    // The line count the cluster alignment refers to.
    int referenceLines() const { return m_nReferenceLines; }

    // The machine article's scheme items as loaded (invalid colour, null
    // picture, empty texts for an id the article does not have).
    QColor itemColor(int id) const { return m_colors.value(id); }
    QPixmap itemIcon(int id) const { return m_icons.value(id); }
    QString itemImage(int id) const { return m_images.value(id); }
    QString itemName(int id) const { return m_names.value(id); }

    // Edits, as the presses and menus use them. checkItemRange shows the
    // scheme advisor of a refusal; insertItem lays a new item over the
    // selected range through the item dialog (false when cancelled or
    // refused); editItem and itemMenu act on the item at a cluster and tell
    // whether the scheme changed.
    bool checkItemRange(int low, int high) const;
    bool insertItem();
    bool editItem(int cluster);
    bool itemMenu(int cluster);

public slots:
    void slotDrawViewVScrollValueChanged(int value);
    void slotDrawViewChangedZoom(const qint32 zoom);

protected:
    void paintEvent(QPaintEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool canEdit() const;
    bool pressFreeCluster(int cluster);
    void paintColumn(QPainter &painter, const QRectF &rect);
    void paintItems(QPainter &painter, const QRectF &rect);
    void paintStepRuler(QPainter &painter, const QRectF &rect);
    // The step ruler's lines (content y, from the drawing's top) and the
    // numbers above them.
    QVector<QSideColumnFrame::ClusterLine> stepRulerMarks() const;
    QVector<qint64> paintKey() const;
    QString toolTipAt(qreal y) const;
    int lpc() const { return m_pModel ? m_pModel->linesPerCluster : 0; }
    void changed();

    QProjectChildWindow *m_pWindow = nullptr;
    QProjectScheme *m_pModel = nullptr;
    QSideColumnFrame m_frame;
    int m_nReferenceLines = 0;
    int m_nItemX = 24;
    int m_nItemWidth = 32;
    QFont m_font;
    int m_nTextHeight = 0;
    mutable QSideColumnRevision<QProjectScheme> m_revision;
    QClusterSelection m_selection;
    QSideColumnHistory<QProjectScheme> m_history;
    QMap<int, QPixmap> m_icons;
    QMap<int, QColor> m_colors;
    QMap<int, QString> m_images;
    QMap<int, QString> m_names;
    int m_nResources = 0;
};
