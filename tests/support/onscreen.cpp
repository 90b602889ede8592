#include "onscreen.h"

#include "qorvextmodal.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QToolButton>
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

QWidget *roomyCopy(QWidget *w, QWidget *parent = nullptr)
{
    QWidget *copy = nullptr;
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        QAbstractButton *c = nullptr;
        if (qobject_cast<QCheckBox *>(w))
            c = new QCheckBox(parent);
        else if (qobject_cast<QRadioButton *>(w))
            c = new QRadioButton(parent);
        else if (auto *t = qobject_cast<QToolButton *>(w)) {
            auto *ct = new QToolButton(parent);
            ct->setToolButtonStyle(t->toolButtonStyle());
            ct->setAutoRaise(t->autoRaise());
            c = ct;
        } else if (auto *l = qobject_cast<QCommandLinkButton *>(w)) {
            c = new QCommandLinkButton(QString(), l->description(), parent);
        } else {
            auto *cp = new QPushButton(parent);
            cp->setFlat(qobject_cast<QPushButton *>(w)->isFlat());
            c = cp;
        }
        c->setText(b->text());
        c->setIcon(b->icon());
        c->setIconSize(b->iconSize());
        c->setCheckable(b->isCheckable());
        c->setChecked(b->isChecked());
        c->setEnabled(b->isEnabled());
        copy = c;
    } else {
        auto *l = qobject_cast<QLabel *>(w);
        auto *c = new QLabel(parent);
        c->setTextFormat(l->textFormat());
        c->setText(l->text());
        c->setAlignment(l->alignment());
        c->setWordWrap(l->wordWrap());
        c->setMargin(l->margin());
        c->setIndent(l->indent());
        c->setFrameStyle(l->frameStyle());
        c->setEnabled(l->isEnabled());
        copy = c;
    }
    copy->setLayoutDirection(w->layoutDirection());
    copy->setFont(w->font());
    copy->setStyleSheet(w->styleSheet());
    // A wrapping text keeps its width: it is given room below only.
    const auto *label = qobject_cast<QLabel *>(w);
    copy->resize(label && label->wordWrap() ? w->width() : w->width() + 400, w->height() + 200);
    return copy;
}

bool hasShownText(QWidget *w)
{
    if (auto *t = qobject_cast<QToolButton *>(w))
        return !t->text().isEmpty() && t->toolButtonStyle() != Qt::ToolButtonIconOnly;
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return !b->text().trimmed().isEmpty();
    if (auto *l = qobject_cast<QLabel *>(w))
        return !l->text().trimmed().isEmpty() && l->pixmap().isNull();
    return false;
}

// Qt's own parts of a widget (scroll bars' containers, a toolbar's
// extension button): laid out by Qt, not by the program.
bool qtPart(const QWidget *w)
{
    return w->objectName().startsWith(QLatin1String("qt_"));
}

QString nameOf(const QWidget *w)
{
    QString name = w->objectName();
    if (name.isEmpty() && (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w)))
        name = textOf(const_cast<QWidget *>(w));
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), name);
}

// Where a widget's text belongs: a push button's inside its frame (the
// style's contents area) with a pixel to spare, so that no glyph touches
// the frame; a label's inside its own frame.
QRect inside(QWidget *w)
{
    if (auto *b = qobject_cast<QPushButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        option.icon = b->icon();
        option.iconSize = b->iconSize();
        if (b->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (b->autoDefault() || b->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        return b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).adjusted(1, 1, -1, -1);
    }
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->contentsRect();
    return w->rect();
}

// The pixels of a button's text alone, its icon left where it is: the
// button drawn as it is and with its text in a transparent colour. Empty
// where a style sheet gives the text its colour.
QRect glyphsOf(QWidget *w)
{
    const bool ownPalette = w->testAttribute(Qt::WA_SetPalette);
    const QPalette kept = w->palette();
    const QImage drawn = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QPalette clear = kept;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        clear.setColor(g, QPalette::ButtonText, Qt::transparent);
    w->setPalette(clear);
    const QImage blank = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    w->setPalette(ownPalette ? kept : QPalette());
    if (!ownPalette)
        w->setAttribute(Qt::WA_SetPalette, false);
    QRect glyphs;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != blank.pixel(x, y))
                glyphs |= QRect(x, y, 1, 1);
    return glyphs;
}

// Whether a button draws an icon beside its text (the ink then also holds
// the icon's move as the text comes and goes).
bool withIcon(QWidget *w)
{
    auto *b = qobject_cast<QAbstractButton *>(w);
    return b && !b->icon().isNull() && b->iconSize().width() > 1;
}

// Where a widget shows something, in its parent: a label without a frame
// shows its text only, any other widget its whole rectangle.
QRect shownPart(QWidget *w)
{
    auto *l = qobject_cast<QLabel *>(w);
    if (!l || l->frameShape() != QFrame::NoFrame || !l->pixmap().isNull())
        return w->geometry();
    if (!hasShownText(w))
        return QRect();
    return inkOf(w).translated(w->pos());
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

QStringList misfits(QWidget *window)
{
    QStringList found;
    const QString in = QStringLiteral(" in ") + nameOf(window);
    QList<QWidget *> all = window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (!w->isVisible() || w->isWindow() || qtPart(w))
            continue;
        QWidget *parent = w->parentWidget();
        // A neighbour drawn over it, or its parent cutting it off (what a
        // scroll area shows of its contents is the user's to scroll).
        // A small widget laid wholly on a larger one (a corner arrow on a
        // tool button) is there on purpose.
        const QRect shown = shownPart(w);
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size() && !shown.isEmpty(); ++i) {
            auto *s = qobject_cast<QWidget *>(siblings.at(i));
            if (!s || !s->isVisible() || s->isWindow() || qtPart(s))
                continue;
            const QRect other = shownPart(s);
            if (other.intersects(shown) && !other.contains(shown) && !shown.contains(other))
                found << nameOf(w) + QStringLiteral(" and ") + nameOf(s) + QStringLiteral(" overlap") + in;
        }
        const auto *area = qobject_cast<QAbstractScrollArea *>(parent->parentWidget());
        if (!shown.isEmpty() && !(area && area->viewport() == parent) && !parent->rect().contains(shown))
            found << QStringLiteral("%1 at %2,%3 %4x%5 lies partly outside %6 (%7x%8)%9")
                         .arg(nameOf(w)).arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                         .arg(nameOf(parent)).arg(parent->width()).arg(parent->height()).arg(in);
        if (auto *box = qobject_cast<QGroupBox *>(w)) {
            // Where the style draws the title: past the box's edge when it
            // is too long.
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.textAlignment = box->alignment();
            option.lineWidth = 1;
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            if (box->isCheckable())
                option.subControls |= QStyle::SC_GroupBoxCheckBox;
            if (box->isFlat())
                option.features |= QStyleOptionFrame::Flat;
            const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            if (!box->title().isEmpty() && !box->rect().contains(title))
                found << QStringLiteral("the title \"%1\" of %2 takes %3 pixels of its %4%5")
                             .arg(box->title(), nameOf(box)).arg(title.width()).arg(box->width()).arg(in);
            continue;
        }
        if (!hasShownText(w))
            continue;
        const QRect ink = inkOf(w);
        QWidget *copy = roomyCopy(w, parent);
        const QRect room = inkOf(copy);
        delete copy;
        if (ink.isEmpty() || room.isEmpty())
            found << QStringLiteral("\"%1\" (%2) draws no text%3").arg(textOf(w), nameOf(w), in);
        else if (ink.width() < room.width() - 1 || ink.height() < room.height() - 1)
            found << QStringLiteral("\"%1\" (%2) shows %3x%4 of its %5x%6 pixels in %7x%8%9")
                         .arg(textOf(w), nameOf(w)).arg(ink.width()).arg(ink.height()).arg(room.width())
                         .arg(room.height()).arg(w->width()).arg(w->height()).arg(in);
        else if (const QRect text = withIcon(w) ? glyphsOf(w) : ink; !text.isEmpty() && !inside(w).contains(text))
            found << QStringLiteral("\"%1\" (%2) is drawn over its frame: %3 pixels wide at %4 in %5x%6%7")
                         .arg(textOf(w), nameOf(w)).arg(text.width()).arg(text.x()).arg(w->width()).arg(w->height())
                         .arg(in);
    }
    return found;
}

QImage shownCells(QAbstractScrollArea *view, int zoom, const QRect &cells)
{
    const QImage shot = view->viewport()->grab().toImage();
    const int x0 = view->horizontalScrollBar()->value(), y0 = view->verticalScrollBar()->value();
    QImage out(cells.size(), QImage::Format_RGB32);
    for (int y = 0; y < cells.height(); ++y)
        for (int x = 0; x < cells.width(); ++x) {
            const QPoint at((cells.left() + x) * zoom + zoom / 2 - x0, (cells.top() + y) * zoom + zoom / 2 - y0);
            if (!shot.rect().contains(at))
                return QImage();
            out.setPixel(x, y, shot.pixel(at) | 0xff000000u);
        }
    return out;
}

int changedPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace testsupport
