// The wait cursor guard: what it shows while it holds, while a box is shown
// midway, and what it leaves behind, with and without a cursor the caller
// had set before it.
#include "qwaitcursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QtTest>

namespace {

// The override cursors on Qt's stack, top first, found by taking them down;
// put back as they were.
QList<Qt::CursorShape> overrideStack()
{
    QList<Qt::CursorShape> shapes;
    while (const QCursor *cursor = QGuiApplication::overrideCursor()) {
        shapes << cursor->shape();
        QGuiApplication::restoreOverrideCursor();
    }
    for (auto it = shapes.crbegin(); it != shapes.crend(); ++it)
        QGuiApplication::setOverrideCursor(*it);
    return shapes;
}

} // namespace

class TstQWaitCursor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void stackFollowsTheSteps_data();
    void stackFollowsTheSteps();
};

void TstQWaitCursor::cleanup()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void TstQWaitCursor::stackFollowsTheSteps_data()
{
    QTest::addColumn<bool>("callerCursor"); // the caller set an arrow before the guard
    QTest::addColumn<QString>("steps");     // release (r) and hold (h), in order
    QTest::addColumn<QString>("held");      // the stack after the steps, top first
    using S = QString;
    for (const bool caller : {false, true}) {
        const S under = caller ? S(" arrow") : S();
        const char *who = caller ? "over a caller's cursor: " : "alone: ";
        auto row = [&](const char *name, const S &steps, const S &held) {
            QTest::newRow(qPrintable(S::fromLatin1(who) + S::fromLatin1(name)))
                << caller << steps << (held + under).trimmed();
        };
        row("made", S(), S("wait"));
        row("released for a box", S("r"), S());
        row("released twice", S("r r"), S());
        row("held again after the box", S("r h"), S("wait"));
        row("held twice", S("h h"), S("wait"));
        row("two boxes", S("r h r h"), S("wait"));
        row("released at the end", S("r h r"), S());
    }
}

void TstQWaitCursor::stackFollowsTheSteps()
{
    QFETCH(bool, callerCursor);
    QFETCH(QString, steps);
    QFETCH(QString, held);
    auto names = [](const QList<Qt::CursorShape> &shapes) {
        QStringList out;
        for (Qt::CursorShape s : shapes)
            out << (s == Qt::WaitCursor ? QStringLiteral("wait") : s == Qt::ArrowCursor ? QStringLiteral("arrow")
                                                                                         : QString::number(s));
        return out.join(QLatin1Char(' '));
    };
    if (callerCursor)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    {
        QWaitCursor wait;
        for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            step == QLatin1String("r") ? wait.release() : wait.hold();
        QCOMPARE(names(overrideStack()), held);
    }
    // Gone: the caller's own cursor, and only it, is left.
    QCOMPARE(names(overrideStack()), callerCursor ? QStringLiteral("arrow") : QString());
}

QTEST_MAIN(TstQWaitCursor)
#include "tst_qwaitcursor.moc"
