#pragma once
// The SCS column: the zones of size control over the drawing's clusters,
// each in a colour of the machine's SCS list (the list's last colour marks
// a zone with no feed enabled), with the SCS icon at large zooms. The user
// inserts, edits and deletes zones from the column's menu (right button on
// the cylinder plane); in command mode a left click switches the SCS strip
// of the drawing view on and off.
//
// A graphics view on the shared (empty) scene, one of three narrow columns
// right of the drawing view; its frame (line axis, clusters, scroll, zoom,
// painting, tooltip, menus) is the shared QSideColumnFrame. The model
// belongs to the project document; the view only points to it and keeps
// copies of it for undoing resizes.

#include "qprojectscs.h"
#include "qsidecolumnframe.h"
#include "qsidecolumnhistory.h"
#include "qsidecolumnrevision.h"

#include <QColor>
#include <QGraphicsView>
#include <QPixmap>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QVector>

class QProjectHost;

class QScsView : public QGraphicsView
{
    Q_OBJECT

public:
    // Zone menu entries (the data each carries).
    enum eMenu { eMenuCancel = 0, eMenuInsert = 1, eMenuEdit = 2, eMenuDelete = 3, eMenuDetails = 6 };

    QScsView(QGraphicsScene *scene, QProjectHost *window);
    ~QScsView() override;

    // The column shows this model from now on; size: needles x lines.
    void setScs(QProjectScs *model, const QSize &size);
    // The same, also taking lines per cluster and loading the SCS icon,
    // picture and colours from the machine description.
    void loadScsResources(QProjectScs *model, const QSize &size);
    // Follows a new line count; the model is realigned only when it does
    // not grow.
    void alignClusters(int lines);
    // Follows a resize of the drawing (see QSkelView::resizeSkel).
    void resizeScs(int newLines, int atLine, bool stretch, bool keepUndo);
    int undo(int lines);
    int redo(int lines);
    // With true deletes every undo and redo copy; with false nothing.
    void clearUndo(bool clear);

    // A new zone at a cluster through the zone dialog, every feed available
    // to SCS enabled at first. Refused, with its warning, at the drawing's
    // highest cluster and right next to another zone. True when a zone was
    // inserted.
    bool insertZone(int cluster);
    // Changes the zone at a cluster through the zone dialog; the zone keeps
    // its clusters. True when it changed.
    bool editZone(int cluster);
    // The menu of a cluster; true when the zones changed.
    bool zoneMenu(int cluster);

    QProjectScs *model() const { return m_pModel; }
    const QSideColumnFrame &frame() const { return m_frame; }
    const QSideColumnHistory<QProjectScs> &history() const { return m_history; }
    QSize drawingSize() const { return m_frame.drawingSize(); }
    int clusterCount() const { return m_frame.clusterCount(); }
    int vScroll() const { return m_frame.vScroll(); }
    float zoom() const { return m_frame.zoom(); }
    int scsFramework() const;

    // The fill of the zone at place index (from 0) of the zone list, and of
    // a zone without enabled feeds: every colour of the machine's list but
    // the last in turn, the last for no feed; a list of one colour serves
    // both, an empty list gives fixed greys.
    static QColor zoneColor(const QVector<QRgb> &colors, int index, bool hasFeeds);
    const QVector<QRgb> &colors() const { return m_colors; }
    QString imagePath() const { return m_strImage; }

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
    void paintColumn(QPainter &painter, const QRectF &rect);
    void paintZones(QPainter &painter, const QRectF &rect);
    QVector<qint64> paintKey() const;
    QString toolTipAt(qreal y) const;
    // The zone dialog on zone; true when accepted.
    bool runZoneDialog(class QProjectScsZone *zone);
    void changed();

    QProjectHost *m_pWindow = nullptr;
    QProjectScs *m_pModel = nullptr;
    QSideColumnFrame m_frame;
    QSideColumnHistory<QProjectScs> m_history;
    mutable QSideColumnRevision<QProjectScs> m_revision;
    QPixmap m_icon;
    QVector<QRgb> m_colors;
    QString m_strImage;
    int m_nResources = 0;
};
