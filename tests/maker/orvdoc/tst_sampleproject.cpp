// The sample project the demo machine carries (Projects/LIN7-8-4/.../
// DEMO-Rombi.orv) is installed with the machine and still reads.
//
// When this fails after a change of the project format or of the demo
// machine, make the sample again and commit it:
//   cmake --build <build> --target orvdoc_make_sample && <build>/bin/orvdoc_make_sample
// (it writes into maker/orvmac/demo of the source tree).
#include <QtTest>

#include "qmacsetting.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"

#include <memory>

namespace {
const char *const kCfg = "LIN7-8-4";
const int kGauge = 28;
const int kDiameter = 13;
const int kNeedles = 1152;
const int kRows = 200;
const char *const kHint = "; run orvdoc_make_sample and commit the new sample";
} // namespace

class TstSampleProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sampleLoadsOnTheDemoMachine();
    void cylinderCarriesTheMotif();

private:
    QString samplePath() const;

    QTemporaryDir m_dir;
    QString m_folder;
    std::unique_ptr<QOrvandoMachine> m_machine;
};

void TstSampleProject::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    m_folder = m_dir.filePath(QStringLiteral("machine"));
    QString error;
    QVERIFY2(QOrvandoMachine::installDemoMachine(m_folder, &error), qPrintable(error));
    m_machine = std::make_unique<QOrvandoMachine>();
    m_machine->setMachinePath(m_folder);
    m_machine->setNameCfg(QString::fromLatin1(kCfg));
    QVERIFY2(m_machine->loadMachine(), qPrintable(m_machine->lastError()));
}

QString TstSampleProject::samplePath() const
{
    return QOrvandoCom::makeConfigGaugeDiamPath(m_folder + QLatin1Char('/') + QOrvandoCom::projectsDefFolder(),
                                                QString::fromLatin1(kCfg), kGauge, kDiameter)
           + QStringLiteral("/DEMO-Rombi.orv");
}

void TstSampleProject::sampleLoadsOnTheDemoMachine()
{
    const QString path = samplePath();
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path + QStringLiteral(": not installed")));

    QOrvandoDoc doc(m_machine.get());
    QVERIFY2(doc.loadProject(path), qPrintable(doc.lastError() + QLatin1String(kHint)));
    const QProjectDoc *p = doc.refProjectDoc();
    const QMachineInfo *info = p->refMachineInfo();
    QCOMPARE(info->getMachineName(), QOrvandoMachine::demoMachineName());
    QCOMPARE(info->getNameCfg(), QString::fromLatin1(kCfg));
    QCOMPARE(info->m_nGauge, kGauge);
    QCOMPARE(info->m_nDiameter, kDiameter);
    QCOMPARE(info->m_nNeedles, kNeedles);
    QCOMPARE(p->getSize(), QSize(kNeedles, kRows));
    // The machine takes the project's size: it must be a layout of the demo.
    QVERIFY2(m_machine->loadMachineLayout(), qPrintable(m_machine->lastError() + QLatin1String(kHint)));
    QCOMPARE(info->m_nFeeds, m_machine->m_nFeeds);

    QVERIFY(!p->refDocInfo()->getMemo().isEmpty());
    // What a browser shows without loading the project agrees with it.
    QProjectDoc header;
    QVERIFY(QOrvandoDoc::loadProjectDocHeader(path, &header));
    QCOMPARE(header.refDocHeader()->machineName, QOrvandoMachine::demoMachineName());
    QCOMPARE(header.refDocHeader()->needles, uint(kNeedles));
    QCOMPARE(header.refDocHeader()->ranks, uint(kRows));
    QVERIFY(!header.refDocHeader()->refPreview().isNull());
}

void TstSampleProject::cylinderCarriesTheMotif()
{
    QOrvandoDoc doc(m_machine.get());
    QVERIFY2(doc.loadProject(samplePath()), qPrintable(doc.lastError() + QLatin1String(kHint)));
    const QProjectDoc *p = doc.refProjectDoc();
    const QMacSetting *setting = m_machine->refMacSetting();
    const int background = setting->getPlaneColorDefault(eProjViewPlaneCyl);

    // Background and at least three drawing colours, all of the machine's
    // cylinder palette (a renumbered palette would leave unknown indexes).
    const QList<int> used = p->listProjectColors(QProjectDoc::ColorOrderIndex);
    QVERIFY(used.contains(background));
    QVERIFY2(used.size() >= 4, qPrintable(QStringLiteral("%1 colours on the cylinder").arg(used.size())));
    for (int c : used)
        QVERIFY2(setting->entryOfColorId(eProjViewPlaneCyl, c) >= 0,
                 qPrintable(QStringLiteral("colour %1 is not a cylinder colour of the demo").arg(c)));
    QCOMPARE(p->mapPatCol(), used);

    // Drawn from top to bottom, not a single band.
    const QByteArray plane = p->refMatrixPixel()->planeData(eProjViewPlaneCyl);
    QCOMPARE(plane.size(), qsizetype(kNeedles) * kRows);
    int rowsDrawn = 0;
    for (int r = 0; r < kRows; ++r) {
        const QByteArray row = plane.mid(qsizetype(r) * kNeedles, kNeedles);
        rowsDrawn += row.count(char(background)) < kNeedles ? 1 : 0;
    }
    QVERIFY2(rowsDrawn >= kRows / 2, qPrintable(QStringLiteral("%1 rows drawn").arg(rowsDrawn)));
    QVERIFY(p->refMatrixPixel()->pixelPaletteIndex(0, 0, 0) != background);
    QVERIFY(p->refMatrixPixel()->pixelPaletteIndex(kRows - 1, 0, 0) != background);
}

QTEST_GUILESS_MAIN(TstSampleProject)
#include "tst_sampleproject.moc"
