#pragma once
// A status-bar field: a 16-pixel icon followed by one text (mode 0) or two
// texts (mode 1), each left-aligned with a minimum width.

#include "orvextglobal.h"

#include <QIcon>
#include <QString>
#include <QWidget>

class QLabel;

class ORVEXT_EXPORT QIconLabel : public QWidget
{
    Q_OBJECT

public:
    explicit QIconLabel(int mode = 0, QWidget *parent = nullptr);

    int mode() const { return m_nMode; }
    void setIcon(const QIcon &icon);
    // Icons of the two texts (mode 1 only).
    void setTextIcons(const QIcon &first, const QIcon &second);
    void setMinimumTextWidth(int first, int second = 0);

    void setText(const QString &text); // mode 0: the text; mode 1: the first text
    void setText1(const QString &text);
    void setText2(const QString &text);
    QString text() const;
    QString text1() const;
    QString text2() const;

private:
    int m_nMode;
    QLabel *m_pIcon;
    QLabel *m_pIcon1 = nullptr;
    QLabel *m_pIcon2 = nullptr;
    QLabel *m_pText1;
    QLabel *m_pText2 = nullptr;
};
