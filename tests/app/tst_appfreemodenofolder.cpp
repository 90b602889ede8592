// A free-mode import of steps while the project's archive folder is gone:
// refused, or its modules kept back at its OK, the reason told with the
// folder's name, and the folder never made again empty (the next save would
// pack it in place of the archive's files).

#include "freemodewindowfixture.h"

#include "projectwindow/qprojectchildwindow.h"

#include "qfreemodedoc.h"
#include "qmoduledocm.h"
#include "qmodulemglassociation.h"
#include "qorvandodoc.h"
#include "qorvandomainwindow.h"
#include "qorvandomessagebox.h"
#include "qorvdocfile.h"
#include "qprojectarchive.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TstAppFreeModeNoFolder : public QObject, protected FreeModeWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpOnce(); }
    void init() { setUp(); }
    void cleanup();
    void importWithoutItsArchiveFolder_data();
    void importWithoutItsArchiveFolder();
};

void TstAppFreeModeNoFolder::cleanup()
{
    tearDown();
}

void TstAppFreeModeNoFolder::importWithoutItsArchiveFolder_data()
{
    QTest::addColumn<bool>("beforeImport"); // gone before the import, else between it and its OK
    QTest::newRow("the folder gone before the import") << true;
    QTest::newRow("the folder gone before the import's OK") << false;
}

// The archive folder removed while the project is open: an import of steps
// that carries modules is refused, or its OK keeps them back, and either
// says why, naming the folder; the folder is never made again empty (the
// save would pack it in place of the archive's files).
void TstAppFreeModeNoFolder::importWithoutItsArchiveFolder()
{
    QFETCH(bool, beforeImport);
    QVERIFY(giveTheCopyItsModule());
    QProjectChildWindow *w = openInFreeMode();
    QVERIFY(w);
    const QString folder = w->projectDoc()->getProjArchDir();
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString file = exportSteps(outside.path(), 7, 2);
    QVERIFY(!file.isEmpty());
    if (beforeImport)
        QVERIFY(QDir(folder).removeRecursively());
    m_advisors.clear();
    QCOMPARE(importSteps(outside.path(), file, 21, 2), !beforeImport);
    if (!beforeImport) {
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(applyAndConfirm(w));
    }
    QVERIFY(!QFileInfo::exists(folder));
    QStringList told;
    for (const QOrvandoAdvisorRequest &r : std::as_const(m_advisors))
        if (r.advisor == QLatin1String(beforeImport ? "execFreeCmdModeAdvisor" : "execWarningOk"))
            told << r.texts << r.message;
    QVERIFY2(told.join(QLatin1Char('\n')).contains(QDir::toNativeSeparators(folder)), qPrintable(told.join(QLatin1Char('|'))));
}

QTEST_MAIN(TstAppFreeModeNoFolder)
#include "tst_appfreemodenofolder.moc"
