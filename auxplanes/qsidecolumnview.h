#pragma once
// What the three side columns right of the drawing view (scheme, skeleton,
// SCS) are as views: a graphics view on the shared (empty) scene that
// belongs to a project window and owns its QSideColumnFrame; it follows the
// drawing view's scroll and zoom, paints its frame's kept pictures, shows
// the tooltip of the row under the pointer, and follows the drawing's undo
// and redo. The scheme and skeleton columns also share their presses: the
// left button selects a range of clusters, the right button lays a new item
// over it or opens the menu of the item pressed.
//
// What a column shows and holds (its model, paint, tooltip, items and
// their rules) is its own, through the hooks below.

#include "qclusterselection.h"
#include "qsidecolumnframe.h"

#include <QGraphicsView>
#include <QSize>
#include <QString>
#include <QVector>

class QChildWindow;
class QMacParameter;
class QProjectDoc;
class QProjectDocuments;
class QProjectModes;

class QSideColumnView : public QGraphicsView
{
    Q_OBJECT

public:
    ~QSideColumnView() override;

    const QSideColumnFrame &frame() const { return m_frame; }
    const QClusterSelection &selection() const { return m_selection; }
    QSize drawingSize() const { return m_frame.drawingSize(); }
    int clusterCount() const { return m_frame.clusterCount(); }
    int vScroll() const { return m_frame.vScroll(); }
    float zoom() const { return m_frame.zoom(); }

public slots:
    void slotDrawViewVScrollValueChanged(int value);
    void slotDrawViewChangedZoom(const qint32 zoom);

protected:
    // window: the project window, the parent; a column reads its documents
    // and modes (QProjectDocuments, QProjectModes), and marks it modified
    // with modifiedKind when it edits.
    QSideColumnView(QGraphicsScene *scene, QChildWindow *window, int modifiedKind);

    // ---- what each column has of its own
    virtual bool hasModel() const = 0;
    // The column's picture for a rectangle of the view (see QSideColumnFrame).
    virtual void paintColumn(QPainter &painter, const QRectF &rect) = 0;
    virtual QVector<qint64> paintKey() const = 0;
    // The tooltip of view row y; empty for none.
    virtual QString toolTipAt(qreal y) const = 0;
    // The lines per cluster the cluster count divides by.
    virtual int countingLpc() const = 0;

    // How the models are read now: 3 (elaborated lines) in command mode or
    // on the stitch or yarn-guide plane, 1 (drawing lines) otherwise.
    int readingMode() const;
    // The document the loading bands come from: the article build's work
    // copy in command mode, else the project.
    const QProjectDoc *bandsDocument() const;
    // The machine's parameters (its article, its SCS list); null without a
    // machine.
    const QMacParameter *machineParameter() const;
    // Something shown changed: the column paints again.
    void changed();
    // After the drawing's undo or redo brought it back to lines lines (done:
    // a kept copy of the model was restored): the count follows. 1 when done.
    int followUndo(bool done, int lines);

    void paintEvent(QPaintEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

    // ---- the presses of the item columns (scheme, skeleton)
    // belowIsFirst: a press below the drawing acts on cluster 1 (else on
    // nothing).
    void pressItems(QMouseEvent *event, bool belowIsFirst);
    // The column's plane allows its edits, whatever the project's mode.
    bool editablePlane() const;
    // The project allows them too.
    bool canEdit() const;
    // Opens the menu of the item at a cluster when it has one; an edit
    // marks the project window modified.
    void openItemMenu(int cluster);
    // The planes the column edits its items on.
    virtual bool planeHoldsItems(int plane) const;
    // A left press starting a range: true when the range may start at the
    // cluster (else, with the item's menu or a refusal, it does not).
    virtual bool pressFreeCluster(int cluster);
    virtual bool hasItemMenu(int cluster) const;
    // The menu of the item at a cluster; true when the column changed.
    virtual bool itemMenu(int cluster);
    // The selected range low..high may take a new item (a refusal shows
    // its advisor).
    virtual bool checkRange(int low, int high) const;
    // A new item over the selected range through the item dialog.
    virtual bool insertItem();
    // The drawing lines (from the top) the selected range covers, or
    // (-1, -1), shown highlighted.
    virtual void setHighlight(int first, int last);

    QChildWindow *m_pChildWindow = nullptr;
    // The parts of the window a column asks for; null when it has none.
    QProjectDocuments *m_pDocuments = nullptr;
    QProjectModes *m_pModes = nullptr;
    QSideColumnFrame m_frame;
    QClusterSelection m_selection;
    const int m_nModifiedKind;
};
