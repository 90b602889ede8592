#pragma once
// The SCS column: the zones of size control over the drawing's clusters,
// each in a colour of the machine's SCS list (the list's last colour marks
// a zone with no feed enabled), with the SCS icon at large zooms. The user
// inserts, edits and deletes zones from the column's menu (right button on
// the cylinder plane); in command mode a left click switches the SCS strip
// of the drawing view on and off.
//
// One of three narrow columns right of the drawing view, a
// QSideColumnModelView on the project's SCS zones.

#include "qprojectscs.h"
#include "qsidecolumnmodelview.h"

#include <QColor>
#include <QPixmap>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QVector>

class QChildWindow;

class QScsView : public QSideColumnModelView<QProjectScs>
{
    Q_OBJECT

public:
    // Zone menu entries (the data each carries).
    enum eMenu { eMenuCancel = 0, eMenuInsert = 1, eMenuEdit = 2, eMenuDelete = 3, eMenuDetails = 6 };

    QScsView(QGraphicsScene *scene, QChildWindow *window);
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

    // A zone holds feeds 1 to 8 at most: they alone follow the feeds
    // available to SCS (QProjectScsManager::updateZonesFeeds).
    static constexpr int kZoneFeeds = 8;

    // A new zone at a cluster through the zone dialog, every feed from 1 to
    // 8 available to SCS enabled at first. Refused, with its warning, at the
    // drawing's highest cluster and right next to another zone. True when a
    // zone was inserted.
    bool insertZone(int cluster);
    // Changes the zone at a cluster through the zone dialog; the zone keeps
    // its clusters. True when it changed.
    bool editZone(int cluster);
    // The menu of a cluster; true when the zones changed.
    bool zoneMenu(int cluster);

    int scsFramework() const { return readingMode(); }

    // The fill of the zone at place index (from 0) of the zone list, and of
    // a zone without enabled feeds: every colour of the machine's list but
    // the last in turn, the last for no feed; a list of one colour serves
    // both, an empty list gives fixed greys.
    static QColor zoneColor(const QVector<QRgb> &colors, int index, bool hasFeeds);
    const QVector<QRgb> &colors() const { return m_colors; }
    QString imageSource() const { return m_strImage; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // Unlike the other columns, the count divides by the lines per cluster
    // stored at the last resource load.
    int countingLpc() const override { return m_frame.linesPerCluster(); }

private:
    void paintColumn(QPainter &painter, const QRectF &rect) override;
    void paintZones(QPainter &painter, const QRectF &rect);
    QVector<qint64> paintKey() const override;
    QString toolTipAt(qreal y) const override;
    // The zone dialog on zone, offering feeds 1 to 8; true when accepted.
    bool runZoneDialog(class QProjectScsZone *zone);

    QPixmap m_icon;
    QVector<QRgb> m_colors;
    QString m_strImage; // the tooltip's picture (QSideColumnFrame::toolTipPicture)
};
