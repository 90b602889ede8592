#pragma once
// One row of a colour-association list: a palette index of a plane, its
// colour and the colour it is to become (shown as a band from one to the
// other), a description and a module name. The row can be highlighted and
// reports a click with itself.

#include "orvextglobal.h"

#include <QColor>
#include <QString>
#include <QWidget>

class ORVEXT_EXPORT QWgtColorAss : public QWidget
{
    Q_OBJECT

public:
    explicit QWgtColorAss(QWidget *parent = nullptr, int plane = 0);
    ~QWgtColorAss() override;

    int plane() const { return m_nPlane; }
    quint8 paletteIndex() const { return m_nIndex; }
    void setPaletteIndex(quint8 index) { m_nIndex = index; update(); }
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    // The band runs from `from` (left) to `to` (right).
    void setGradient(const QColor &from, const QColor &to);
    QColor gradientFrom() const { return m_from; }
    QColor gradientTo() const { return m_to; }
    QString description() const { return m_strDescription; }
    void setDescription(const QString &text);
    QString moduleName() const { return m_strModule; }
    void setModuleName(const QString &name) { m_strModule = name; update(); }
    bool mark() const { return m_bMark; }
    void setMark(bool on) { m_bMark = on; update(); }
    bool isHighlighted() const { return m_bHighlight; }
    void hiLight(bool on);

    QSize sizeHint() const override;

signals:
    void signal_btnColorAssClicked(QWgtColorAss *row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_nPlane = 0;
    quint8 m_nIndex = 0;
    QColor m_color;
    QColor m_from;
    QColor m_to;
    QString m_strDescription;
    QString m_strModule;
    bool m_bMark = false;
    bool m_bHighlight = false;
};
