/*
 * Builds a row of child labels once in the constructor and afterwards changes only their pixmaps,
 * texts and minimum widths. The mode is fixed at construction and decides whether the second text
 * and the two text icons exist. In mode 0 their pointers stay null, so the calls that reach them
 * check first: setters do nothing and the getter returns an empty string.
 */
#include "qiconlabel.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
QLabel *iconLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(16, 16);
    return label;
}

QLabel *textLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}
} // namespace

// A mode other than 1 is stored as 0, so a caller passing 7 gets the one-text layout and mode()
// answers 0.
QIconLabel::QIconLabel(int mode, QWidget *parent)
    : QWidget(parent)
    , m_nMode(mode == 1 ? 1 : 0)
    , m_pIcon(iconLabel(this))
    , m_pText1(textLabel(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(2);
    layout->addWidget(m_pIcon);
    if (m_nMode == 1) {
        m_pIcon1 = iconLabel(this);
        m_pIcon2 = iconLabel(this);
        m_pText2 = textLabel(this);
        layout->addWidget(m_pIcon1);
        layout->addWidget(m_pText1);
        layout->addWidget(m_pIcon2);
        layout->addWidget(m_pText2);
    } else {
        layout->addWidget(m_pText1);
    }
}

void QIconLabel::setIcon(const QIcon &icon)
{
    m_pIcon->setPixmap(icon.pixmap(16, 16));
}

void QIconLabel::setTextIcons(const QIcon &first, const QIcon &second)
{
    // The two text icons are null in mode 0, so this test must come before they are used.
    if (m_nMode != 1)
        return;
    m_pIcon1->setPixmap(first.pixmap(16, 16));
    m_pIcon2->setPixmap(second.pixmap(16, 16));
}

void QIconLabel::setMinimumTextWidth(int first, int second)
{
    m_pText1->setMinimumWidth(first);
    if (m_pText2)
        m_pText2->setMinimumWidth(second);
}

void QIconLabel::setText(const QString &text)
{
    m_pText1->setText(text);
}

void QIconLabel::setText1(const QString &text)
{
    m_pText1->setText(text);
}

void QIconLabel::setText2(const QString &text)
{
    if (m_pText2)
        m_pText2->setText(text);
}

QString QIconLabel::text() const
{
    return m_pText1->text();
}

QString QIconLabel::text1() const
{
    return m_pText1->text();
}

QString QIconLabel::text2() const
{
    return m_pText2 ? m_pText2->text() : QString();
}
