#pragma once
// The label on top of a colour bar: the left (red frame) and right (blue
// frame) colour with their palette indexes, a mouse picture between them and
// the flood colour behind the left half. It knows nothing of colour maps.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QRect>

#include <memory>

class QDockColorLabel : public QLabel
{
    Q_OBJECT

public:
    explicit QDockColorLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QDockColorLabel() override;

    void setLeftColor(const QColor &colour);
    void setRightColor(const QColor &colour);
    QColor leftColor() const { return m_colorLeft; }
    QColor rightColor() const { return m_colorRight; }
    void setLeftIndex(quint8 index) { m_nLeftIndex = index; update(); }
    quint8 leftIndex() const { return m_nLeftIndex; }
    void setRightIndex(quint8 index) { m_nRightIndex = index; update(); }
    quint8 rightIndex() const { return m_nRightIndex; }
    void setLeftImage(const QString &fileName);
    void setRightImage(const QString &fileName);
    void clearLeftImage();
    void clearRightImage();
    void setFloodColor(const QColor &colour);
    QColor floodColor() const { return m_colorFlood; }
    QRect leftRect() const { return m_rectLeft; }
    QRect rightRect() const { return m_rectRight; }

signals:
    void signal_highlightColor(quint8 index, bool clear);
    void signal_showOnlyColorUsed(bool showAll);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintSquare(QPainter &painter, const QRect &square, const QColor &colour, const QPixmap *image, quint8 index,
                     const QColor &frame);

    QRect m_rectLeft;
    QRect m_rectRight;
    QColor m_colorLeft = Qt::transparent;
    QColor m_colorRight = Qt::transparent;
    quint8 m_nLeftIndex = 0;
    quint8 m_nRightIndex = 0;
    QColor m_colorFlood = Qt::transparent;
    std::unique_ptr<QPixmap> m_pLeftImage;
    std::unique_ptr<QPixmap> m_pRightImage;
    QPixmap m_pixMouse;
    QFont m_font;
};
