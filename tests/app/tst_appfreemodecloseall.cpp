// "Chiudi tutto" with a project in free-command mode asking what "Chiudi
// progetto" asks, once, in every state the command dock may hold (its own
// program: with the close button and "Chiudi", one program passed its time
// under AddressSanitizer on a loaded machine).

#include "freemodewindowfixture.h"

#include <QTest>

class TstAppFreeModeCloseAll : public QObject, protected FreeModeWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpOnce(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }
    void everyCloseAsksOnce_data() { addCloseRows({QStringLiteral("Chiudi tutto")}); }
    void everyCloseAsksOnce() { checkCloseAsksOnce(); }
};

QTEST_MAIN(TstAppFreeModeCloseAll)
#include "tst_appfreemodecloseall.moc"
