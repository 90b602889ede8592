#pragma once
// One row of a colour-association list: a palette index of a plane, its
// colour and the colour it is to become (shown as a band from one to the
// other), a description and a module name. The row can be highlighted and
// reports a click with itself (signal_btnColorAssClicked, and
// signal_changeColor: the user asks to change the colour it is to become).
// The colour-remapping dialog shows the description on the band.

#include "orvextglobal.h"

#include <QColor>
#include <QRgb>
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
    // The same index and colour under the names the import dialogs use.
    quint8 indexColor() const { return m_nIndex; }
    void setIndexColor(quint8 index) { setPaletteIndex(index); }
    QRgb rgb() const { return m_color.rgba(); }
    void setRgb(QRgb rgb) { setColor(QColor::fromRgba(rgb | 0xff000000u)); }
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    // The band runs from `from` (left) to `to` (right).
    void setGradient(const QColor &from, const QColor &to);
    void setGradient(QRgb from, QRgb to)
    {
        setGradient(QColor::fromRgba(from | 0xff000000u), QColor::fromRgba(to | 0xff000000u));
    }
    QColor gradientFrom() const { return m_from; }
    QColor gradientTo() const { return m_to; }
    QString description() const { return m_strDescription; }
    void setDescription(const QString &text);
    // Writes the description over the band (off: the band is plain).
    void setDescriptionShown(bool on)
    {
        m_bShowDescription = on;
        update();
    }
    QString moduleName() const { return m_strModule; }
    void setModuleName(const QString &name) { m_strModule = name; update(); }
    bool mark() const { return m_bMark; }
    void setMark(bool on) { m_bMark = on; update(); }
    bool isHighlighted() const { return m_bHighlight; }
    void hiLight(bool on);

    QSize sizeHint() const override;

signals:
    void signal_btnColorAssClicked(QWgtColorAss *row);
    void signal_changeColor(QWgtColorAss *row);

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
    bool m_bShowDescription = false;
};
