#pragma once
// The scheme column: the drawing's clusters and the scheme items laid over
// ranges of them (another feed organisation of the machine article than the
// scheme's default), with a step ruler in its left 24 pixels and the items
// in the item column right of it. The user selects a range of clusters and
// lays a new item over it (right button), or changes and removes an item
// from its menu.
//
// One of three narrow columns right of the drawing view, a
// QSideColumnModelView on the project's scheme.

#include "projviewplane.h"
#include "qprojectscheme.h"
#include "qsidecolumnmodelview.h"

#include <QColor>
#include <QFont>
#include <QMap>
#include <QPixmap>
#include <QSize>
#include <QString>

class QChildWindow;
class QSideViewHooks;

class QSchemeView : public QSideColumnModelView<QProjectScheme>
{
    Q_OBJECT

public:
    // window: the project window, which also refreshes the other side views
    // (QSideViewHooks) after an item changes.
    QSchemeView(QGraphicsScene *scene, QChildWindow *window, int itemX, int itemWidth);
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

    int itemX() const { return m_nItemX; }
    int itemWidth() const { return m_nItemWidth; }
    int schemeMode() const { return readingMode(); }
    // The line count the cluster alignment refers to: the drawing's.
    int referenceLines() const { return m_frame.lines(); }

    // The machine article's scheme items as loaded (invalid colour, null
    // picture, empty texts for an id the article does not have).
    QColor itemColor(int id) const { return m_colors.value(id); }
    QPixmap itemIcon(int id) const { return m_icons.value(id); }
    QString itemImageSource(int id) const { return m_images.value(id); }
    QString itemName(int id) const { return m_names.value(id); }

    // Edits, as the presses and menus use them. checkItemRange shows the
    // scheme advisor of a refusal; insertItem lays a new item over the
    // selected range through the item dialog (false when cancelled or
    // refused); editItem and itemMenu act on the item at a cluster and tell
    // whether the scheme changed.
    bool checkItemRange(int low, int high) const;
    bool insertItem() override;
    bool editItem(int cluster);
    bool itemMenu(int cluster) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    bool planeHoldsItems(int plane) const override { return plane == eProjViewPlaneCyl; }
    bool pressFreeCluster(int cluster) override;
    bool hasItemMenu(int cluster) const override;
    bool checkRange(int low, int high) const override { return checkItemRange(low, high); }
    void setHighlight(int first, int last) override;

private:
    void paintColumn(QPainter &painter, const QRectF &rect) override;
    void paintItems(QPainter &painter, const QRectF &rect);
    void paintStepRuler(QPainter &painter, const QRectF &rect);
    // The step ruler's lines (content y, from the drawing's top) and the
    // numbers above them.
    QVector<QSideColumnFrame::ClusterLine> stepRulerMarks() const;
    QVector<qint64> paintKey() const override;
    QString toolTipAt(qreal y) const override;

    QSideViewHooks *m_pViewHooks = nullptr;
    int m_nItemX = 24;
    int m_nItemWidth = 32;
    QFont m_font;
    int m_nTextHeight = 0;
    QMap<int, QPixmap> m_icons;
    QMap<int, QColor> m_colors;
    QMap<int, QString> m_images; // the tooltip's picture (QSideColumnFrame::toolTipPicture)
    QMap<int, QString> m_names;
};
