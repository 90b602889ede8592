/*
 * Keeps the colour cells of one machine configuration in seven lists, one per category, beside the
 * left and right colour chosen for each. Cells enter through addButton() and stay until the
 * destructor frees them, so pointers from the lookups last as long as this object. A category
 * outside 0 to 6 makes a setter do nothing and a lookup return null.
 */
#include "qmapdockcolor.h"

#include "qdockcolorbutton.h"

QMapDockColor::QMapDockColor(QObject *parent)
    : QObject(parent)
{
}

QMapDockColor::~QMapDockColor()
{
    // The cells live in the colour bars' grids: taken out first, then freed.
    for (QVector<QDockColorButton *> &category : m_buttons) {
        for (QDockColorButton *button : category) {
            button->setParent(nullptr);
            delete button;
        }
        category.clear();
    }
}

void QMapDockColor::setLeftRgb(int category, QRgb rgb)
{
    if (valid(category))
        m_choice[category].leftRgb = rgb;
}

void QMapDockColor::setRightRgb(int category, QRgb rgb)
{
    if (valid(category))
        m_choice[category].rightRgb = rgb;
}

void QMapDockColor::setLeftIndex(int category, quint8 index)
{
    if (valid(category))
        m_choice[category].leftIndex = index;
}

void QMapDockColor::setRightIndex(int category, quint8 index)
{
    if (valid(category))
        m_choice[category].rightIndex = index;
}

QDockColorButton *QMapDockColor::buttonAt(int category, int position) const
{
    if (!valid(category) || position < 0 || position >= m_buttons[category].size())
        return nullptr;
    return m_buttons[category].at(position);
}

// Searches in insertion order, so if two cells of a category share an index the first one added is
// returned; addButton() does not check for duplicates.
QDockColorButton *QMapDockColor::buttonById(int category, quint8 index) const
{
    if (!valid(category))
        return nullptr;
    for (QDockColorButton *button : m_buttons[category])
        if (button->indexColor() == index)
            return button;
    return nullptr;
}

QDockColorButton *QMapDockColor::addButton(int category, int order, quint8 index, QRgb rgb)
{
    auto *button = new QDockColorButton;
    button->setIndexColor(index);
    button->setOrder(order);
    button->setRgb(rgb);
    if (valid(category))
        m_buttons[category].append(button);
    return button;
}
