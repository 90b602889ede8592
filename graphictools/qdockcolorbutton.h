#pragma once
// One colour of a colour map: a cell of the colour bars with its palette
// index, its colour, its order and the style flag word handed to the
// drawing-tool engine (bit values fixed: see StyleFlag).

#include <QFont>
#include <QRgb>
#include <QString>
#include <QToolButton>

class QDockColorButton : public QToolButton
{
    Q_OBJECT

public:
    enum StyleFlag : quint32 {
        eTransparent = 0x1,
        eProtected = 0x2,
        eDoubleFrame = 0x4,
        eUserColor = 0x8,
        eAttribute10 = 0x10,
        eUsed = 0x20,
        eOnlyUsed = 0x40,
        eLeftSelected = 0x80,
        eRightSelected = 0x100,
        eBlink = 0x200
    };
    // The machine colour attribute bits copied into the word as they are.
    static constexpr quint32 kCopiedAttributes = 0x1 | 0x2 | 0x4 | 0x10 | 0x40 | 0x200;

    explicit QDockColorButton(QWidget *parent = nullptr);

    void setRow(int row) { m_nRow = row; }
    int row() const { return m_nRow; }
    void setColumn(int column) { m_nColumn = column; }
    int column() const { return m_nColumn; }
    void setRgb(QRgb rgb) { m_rgb = rgb; }
    QRgb rgb() const { return m_rgb; }
    void setIndexColor(quint8 index) { m_nIndexColor = index; }
    quint8 indexColor() const { return m_nIndexColor; }
    void setOrder(int order) { m_nOrder = order; }
    int order() const { return m_nOrder; }
    void setDescription(const QString &text) { m_strDescription = text; }
    QString description() const { return m_strDescription; }
    void setImagePalette(const QString &name) { m_strImagePalette = name; }
    QString imagePalette() const { return m_strImagePalette; }
    void setImageDraw(const QString &name) { m_strImageDraw = name; }
    quint32 styleFlags() const { return m_nStyleFlags; }
    void setStyleFlag(quint32 bits) { m_nStyleFlags |= bits; }
    void clearStyleFlag(quint32 bits) { m_nStyleFlags &= ~bits; }
    // Any of the bits set: all cleared; else all set. Repaints and reports.
    void toggleStyleFlag(quint32 bits);
    bool isBlinkOn() const { return m_bBlinkOn; }
    // The colour the index number is written in (white on dark colours).
    QColor textColor() const;

    static bool lessThan(const QDockColorButton *a, const QDockColorButton *b) { return a->m_nOrder < b->m_nOrder; }

    // Called by the cell event filter.
    void emitLeftSelection() { emit signal_leftMouseSelection(this); }
    void emitRightSelection() { emit signal_rightMouseSelection(this); }
    void emitEnter() { emit signal_mouseEnter(this); }
    void emitLeave() { emit signal_mouseLeave(this); }

public slots:
    void slotBlinkColor(bool blinkOn, bool blinkPhase);

signals:
    void signal_rightMouseSelection(QDockColorButton *button);
    void signal_leftMouseSelection(QDockColorButton *button);
    void signal_mouseEnter(QDockColorButton *button);
    void signal_mouseLeave(QDockColorButton *button);
    void signal_toggleStyle(quint32 added, quint32 removed, quint8 index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_nRow = -1;
    int m_nColumn = -1;
    QRgb m_rgb = 0xff000000;
    quint8 m_nIndexColor = 0;
    int m_nOrder = 0;
    quint32 m_nStyleFlags = 0;
    QString m_strDescription;
    QFont m_font;
    bool m_bBlinkOn = false;
    bool m_bBlinkPhase = false;
    QString m_strImagePalette;
    QString m_strImageDraw;
};
