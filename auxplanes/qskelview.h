#pragma once
// The skeleton column: items of the machine article (among them the hook
// item with its hook-loading options) over ranges of the drawing's
// clusters. The user selects a range of clusters and lays a new item over
// it (right button), or changes, extends, shrinks and removes an item from
// its menu; the machine's limits (length, clearance, room above, lowest
// start) are checked with the skeleton advisors.
//
// One of three narrow columns right of the drawing view, a
// QSideColumnModelView on the project's skeleton; its frame keeps the
// stretch buffers.

#include "qprojectskel.h"
#include "qsidecolumnmodelview.h"

#include <QColor>
#include <QFont>
#include <QMap>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVector>

class QCommandMotMgl;
class QChildWindow;

class QSkelView : public QSideColumnModelView<QProjectSkel>
{
    Q_OBJECT

public:
    // Item menu entries (the data each carries).
    enum eMenu { eMenuCancel = 0, eMenuEdit, eMenuEndUp, eMenuStartDown, eMenuEndDown, eMenuStartUp, eMenuDelete };
    // Sides a free cluster needs room on.
    enum eSide { eSideBoth = 0, eSideAbove = 1, eSideBelow = 2 };

    QSkelView(QGraphicsScene *scene, QChildWindow *window);
    ~QSkelView() override;

    // The column shows this model from now on; size: needles x lines.
    void setSkel(QProjectSkel *model, const QSize &size);
    // The same, also taking lines per cluster and loading the column's
    // pictures, colours and names from the machine article.
    void loadSkelResources(QProjectSkel *model, const QSize &size);
    // Follows a new line count; the model is realigned only when it does
    // not grow.
    void alignClusters(int lines);
    // Follows a resize of the drawing: newLines lines, lines inserted or
    // removed at atLine (from the top) or the drawing scaled (stretch);
    // keepUndo keeps a copy of the model for the drawing's undo. After a
    // stretch the work vectors below hold the skeleton's bytes per line.
    void resizeSkel(int newLines, int atLine, bool stretch, bool keepUndo);

    int skelMode() const { return readingMode(); }

    // Work vectors of the last stretch (size derivation reads the second
    // and third right after stretching): the skeleton's byte per old line,
    // the resampled byte per new line, and the same bytes as the
    // skeleton's remap left them (an item keeps its byte; a line differs
    // where the remap moved an item's edge to a cluster boundary).
    const QVector<uchar> &oldLineBytes() const { return m_frame.oldLineBytes(); }
    const QVector<uchar> &newLineBytes() const { return m_frame.newLineBytes(); }
    const QVector<uchar> &remapBytes() const { return m_frame.remapBytes(); }

    // The machine article's skeleton items as loaded.
    QColor itemColor(int id, int which) const { return which == 0 ? m_colors1.value(id) : m_colors2.value(id); }
    QPixmap itemIcon(int id) const { return m_icons.value(id); }
    QString itemImageSource(int id) const { return m_images.value(id); }
    QString itemName(int id) const { return m_names.value(id); }

    // Edits, as the presses and menus use them; every refusal shows the
    // skeleton advisor of its case and changes nothing.
    bool hasRoom(int cluster, int side) const;
    bool checkItemRange(int low, int high, int count) const;
    // A new item over the selected range through the item dialog; false
    // when the dialog is cancelled or the item cannot be laid.
    bool insertItem() override;
    bool editItem(int cluster);
    bool deleteItem(int cluster);
    bool extendItem(int cluster, int direction);
    bool shrinkItem(int cluster, int direction);
    bool itemMenu(int cluster) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    bool planeHoldsItems(int plane) const override;
    bool pressFreeCluster(int cluster) override;
    bool hasItemMenu(int cluster) const override;
    bool checkRange(int low, int high) const override { return checkItemRange(low, high, m_frame.clusterCount()); }
    void setHighlight(int first, int last) override;

private:
    void paintColumn(QPainter &painter, const QRectF &rect) override;
    void paintItems(QPainter &painter, const QRectF &rect);
    QVector<qint64> paintKey() const override;
    QString toolTipAt(qreal y) const override;
    QCommandMotMgl *stitchMotor() const;
    const class QMacSetting *setting() const;
    // Lays the item of range (first, last) over newFirst..newLast with all
    // its fields; false (nothing changed) when the model refuses.
    bool moveItem(const QPair<int, int> &range, int newFirst, int newLast);

    QFont m_font;
    QMap<int, QPixmap> m_icons;
    QMap<int, QColor> m_colors1;
    QMap<int, QColor> m_colors2;
    QMap<int, QString> m_images; // the tooltip's picture (QSideColumnFrame::toolTipPicture)
    QMap<int, QString> m_names;
};
