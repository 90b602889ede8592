#pragma once
// The strip of plane buttons under a project window's views. It shows which
// plane the drawing view displays and asks for another one when a button is
// clicked; the project window switches the view and then tells the strip
// the new current plane. The strip never switches a plane itself.
//
// Planes: 0 cylinder, 1 VellKnit, 2 VellMap (never enabled), 3 VellShape,
// 4 VellSim, 5 stitch, 6 yarn guide.

#include "projviewplane.h"

#include <QColor>
#include <QFrame>
#include <QString>
#include <QStringList>

class QHBoxLayout;
class QPushButton;
class QSpacerItem;

class QChildTitle : public QFrame
{
    Q_OBJECT

public:
    explicit QChildTitle(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QChildTitle() override;

    static constexpr int kPlaneCount = eProjViewPlaneCount;

    void setCurrentPlane(int plane);
    int currentPlane() const { return m_nCurrentPlane; }
    // Null for a value outside 0..6.
    QPushButton *planeButton(int plane) const;
    void resetButtonStyles();
    // Only the current plane's button highlighted again: a click lights its
    // button before the window decides, and a refused switch puts it out.
    void restoreHighlight();

    void setPlaneButtonEnabled(int plane, bool on);
    void setVellButtonsEnabled(bool on);
    void setVellKnitButtonEnabled(bool on);
    void setVellMapButtonEnabled(bool on);
    void setVellShapeButtonEnabled(bool on);
    void setVellSimButtonEnabled(bool on);

    // From now on the strip paints its white fill and grey panels.
    void setFillWhite();
    QColor fillColor() const { return m_fillColor; }
    void emitActionDrawView(int plane);

    // The texts of the seven buttons, in plane order, as built.
    QStringList buttonTexts() const { return m_listButtonTexts; }
    bool textsFlag() const { return m_bTextsFlag; }

    // The highlight style of a plane's button (empty outside 0..6).
    static QString highlightStyle(int plane);

    QSize minimumSizeHint() const override;

signals:
    void signalActionDrawView(enProjViewPlane plane);

private slots:
    void on_m_pbCyl_clicked();
    void on_m_pbVMgl_clicked();
    void on_m_pbVMap_clicked();
    void on_m_pbVShp_clicked();
    void on_m_pbVSim_clicked();
    void on_m_pbStitch_clicked();
    void on_m_pbFinger_clicked();
    void applyTexts(bool blank);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setupUi();
    void highlight(int plane);

    QHBoxLayout *m_hLayout = nullptr;
    QHBoxLayout *m_hLayout1 = nullptr;
    QHBoxLayout *m_hLayout2 = nullptr;
    QHBoxLayout *m_hLayout3 = nullptr;
    QPushButton *m_pbCyl = nullptr;
    QPushButton *m_pbVMgl = nullptr;
    QPushButton *m_pbVMap = nullptr;
    QPushButton *m_pbVShp = nullptr;
    QPushButton *m_pbVSim = nullptr;
    QPushButton *m_pbStitch = nullptr;
    QPushButton *m_pbFinger = nullptr;

    int m_nCurrentPlane = -1;
    QString m_strNormalStyle;
    QColor m_fillColor = Qt::transparent;
    bool m_bTextsFlag = false;
    // The least width of the repainted area that shows the texts.
    int m_nTextsWidth = 0;
    // The least width with icons only: what the strip asks of its window.
    int m_nIconsWidth = 0;
    QStringList m_listButtonTexts;
};
