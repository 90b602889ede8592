#include "onscreen.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace testsupport {

bool shownWhole(const QImage &window, QWidget *widget, QString *why)
{
    const QString name = QStringLiteral("%1 \"%2\"").arg(QLatin1String(widget->metaObject()->className()),
                                                           widget->objectName());
    if (!widget->isVisible()) {
        *why = name + QStringLiteral(" is hidden");
        return false;
    }
    // The widget's own picture without the background it would be given:
    // only what it paints itself is looked for.
    QImage own(widget->size(), QImage::Format_ARGB32);
    own.fill(Qt::transparent);
    widget->render(&own, QPoint(), QRegion(), QWidget::DrawChildren);
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    const QRect place(at, widget->size());
    if (!window.rect().contains(place)) {
        *why = QStringLiteral("%1 at %2,%3 %4x%5 lies outside the window").arg(name).arg(place.x()).arg(place.y())
                   .arg(place.width()).arg(place.height());
        return false;
    }
    // Siblings stacked over it on purpose (a tool button's popup arrow)
    // hide their part of it.
    QRegion covered;
    if (QWidget *parent = widget->parentWidget()) {
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i)
            if (auto *s = qobject_cast<QWidget *>(siblings.at(i)); s && s->isVisible() && !s->isWindow())
                covered += s->geometry().translated(-widget->pos());
    }
    int differ = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x) {
            const QRgb p = own.pixel(x, y);
            if (qAlpha(p) == 255 && !covered.contains(QPoint(x, y))
                && (window.pixel(at.x() + x, at.y() + y) | 0xff000000u) != p)
                ++differ;
        }
    // A few pixels may differ where a focus frame or a blink was caught.
    if (differ > own.width() * own.height() / 50) {
        *why = QStringLiteral("%1: %2 of its pixels are not shown").arg(name).arg(differ);
        return false;
    }
    return true;
}

bool unclipped(QWidget *widget, const QWidget *outer)
{
    for (QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
        if (!p->rect().contains(QRect(widget->mapTo(p, QPoint(0, 0)), widget->size())))
            return false;
        if (p == outer)
            break;
    }
    return true;
}

namespace {

QString textOf(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    return qobject_cast<QLabel *>(w)->text();
}

void setTextOf(QWidget *w, const QString &text)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->setText(text);
    else
        qobject_cast<QLabel *>(w)->setText(text);
}

// The bounding box of the pixels the text changes.
QRect inkOf(QWidget *w)
{
    const QString text = textOf(w);
    setTextOf(w, QString());
    const QImage blank = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    setTextOf(w, text);
    const QImage drawn = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != blank.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QWidget *roomyCopy(QWidget *w)
{
    QWidget *copy = nullptr;
    if (auto *b = qobject_cast<QPushButton *>(w)) {
        auto *c = new QPushButton(b->text());
        c->setIcon(b->icon());
        c->setIconSize(b->iconSize());
        copy = c;
    } else {
        auto *l = qobject_cast<QLabel *>(w);
        auto *c = new QLabel(l->text());
        c->setAlignment(l->alignment());
        copy = c;
    }
    copy->setFont(w->font());
    copy->setStyleSheet(w->styleSheet());
    copy->resize(w->width() + 400, w->height() + 200);
    return copy;
}

} // namespace

bool textWhole(QWidget *widget, QString *why)
{
    const QString name = QStringLiteral("\"%1\" (%2)").arg(textOf(widget), widget->objectName());
    const QRect ink = inkOf(widget);
    QWidget *copy = roomyCopy(widget);
    const QRect room = inkOf(copy);
    delete copy;
    if (ink.isEmpty() || room.isEmpty()) {
        *why = name + QStringLiteral(" draws no text");
        return false;
    }
    if (qAbs(ink.width() - room.width()) > 1 || qAbs(ink.height() - room.height()) > 1) {
        *why = QStringLiteral("%1 draws %2x%3 of its %4x%5 pixels in %6x%7")
                   .arg(name).arg(ink.width()).arg(ink.height()).arg(room.width()).arg(room.height())
                   .arg(widget->width()).arg(widget->height());
        return false;
    }
    if (!widget->rect().adjusted(0, 0, -1, -1).contains(ink)) {
        *why = name + QStringLiteral(" reaches the widget's edge");
        return false;
    }
    return true;
}

} // namespace testsupport
