#include "eventloop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>

namespace testsupport {

void settle(int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        // A call queued behind everything posted so far: once it ran, they
        // have been delivered too.
        QEventLoop loop;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        loop.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace testsupport
