// The machine description: the demo machine installs and loads with its
// catalogues; broken descriptions fail cleanly; machine values stream.
#include "support/programfolder.h"

#include "qmachineinfo.h"
#include "qorvandocom.h"
#include "qorvandomachine.h"
#include "qorvandoregistry.h"

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>

#ifdef Q_OS_UNIX
#  include <sys/stat.h>
#endif

namespace {

QJsonObject readJson(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(f.readAll()).object();
}

void writeJson(const QString &path, const QJsonObject &o)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(QJsonDocument(o).toJson());
}

void writeRaw(const QString &path, const QByteArray &data)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(data);
}

// The largest description or configurations file the machine reads.
const int kDescriptionLimit = 4 * 1024 * 1024;

// `json` with trailing spaces up to `size` bytes: the same JSON.
QByteArray padded(QByteArray json, int size)
{
    json.append(QByteArray(size - json.size(), ' '));
    return json;
}

// Edits a member inside the JSON: o[key] in the first configuration / device / plane.
QJsonObject editArrayItem(QJsonObject root, const char *array, int index, const std::function<void(QJsonObject &)> &edit)
{
    QJsonArray a = root.value(QLatin1String(array)).toArray();
    QJsonObject item = a.at(index).toObject();
    edit(item);
    a[index] = item;
    root[QLatin1String(array)] = a;
    return root;
}

// Marks every text of the machine's context it is asked for, so a test
// sees which texts reach the user through the translation.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "QOrvandoMachine") != 0)
            return QString();
        return QStringLiteral("[tr]") + QString::fromUtf8(source);
    }
};

} // namespace

class TstQOrvandoMachine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void demoInstallsWorkFolders();
    void demoLoadsWithItsCatalogues();
    void everyConfigurationLoads_data();
    void everyConfigurationLoads();
    void layoutCheck_data();
    void layoutCheck();
    void colourCatalogue();
    void commandCatalogue();
    void machineFilesOnDisk();
    void installRefusesUnsafeTargets_data();
    void installRefusesUnsafeTargets();
    void brokenDescriptions_data();
    void brokenDescriptions();
    void descriptionAtTheSizeLimitLoads();
    void machineInfoStream();
    void machineInfoCorruptStreams_data();
    void machineInfoCorruptStreams();
    void speedRule_data();
    void speedRule();

private:
    QString freshCopy();

    QTemporaryDir m_dir;
    QTranslator m_spanish;
    QString m_machine;
    int m_copies = 0;
};

void TstQOrvandoMachine::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path() + QStringLiteral("/settings"));
    m_machine = m_dir.path() + QStringLiteral("/AppData/RX4-LIN7");
    QString error;
    QVERIFY2(QOrvandoMachine::installDemoMachine(m_machine, &error), qPrintable(error));
    QVERIFY(error.isEmpty());
    QOrvandoRegistry().setMachinePath(m_machine);
    // The maker's catalogue as the program ships it beside itself.
    const QString catalogue = testsupport::programPath(QStringLiteral("es/orvcom_es.qm"));
    QVERIFY2(m_spanish.load(catalogue), qPrintable(catalogue));
}

QString TstQOrvandoMachine::freshCopy()
{
    const QString path = m_dir.path() + QStringLiteral("/copy%1").arg(++m_copies);
    QString error;
    if (!QOrvandoMachine::installDemoMachine(path, &error))
        qWarning("%s", qPrintable(error));
    return path;
}

void TstQOrvandoMachine::demoInstallsWorkFolders()
{
    // Every folder the start-up and the codification use exists below the machine.
    const QString M = QOrvandoRegistry::machinePath();
    const QStringList folders = {
        M + QOrvandoCom::projectArchFolder(),
        M + QOrvandoCom::machineCodeFolder() + QOrvandoCom::machineCodeDisFolder(),
        M + QOrvandoCom::machineCodeFolder() + QOrvandoCom::machineCodeCodFolder(),
        QOrvandoCom::machineD3pDisegniDir(), QOrvandoCom::machineD3pDisegniDevDir(),
        QOrvandoCom::machineD3pDisegniDbgDir(), QOrvandoCom::machineD3pDisDir(), QOrvandoCom::machineD3pCodDir(),
        QOrvandoCom::machineD3pChainDir(), QOrvandoCom::machineD3pCarcolDevDis(),
        M + "/" + QOrvandoCom::projectsDefFolder(), M + "/" + QOrvandoCom::repositoryDefFolder(),
        M + "/" + QOrvandoCom::projectLinkDefFolder(),
        M + QOrvandoCom::appExeFolder() + QOrvandoCom::appExeMshellFolder(),
    };
    for (const QString &f : folders)
        QVERIFY2(QFileInfo(f).isDir(), qPrintable(f));
    QCOMPARE(QOrvandoRegistry::machineList().value(QOrvandoMachine::demoMachineName()), m_machine);
    // Installing again over it is fine and keeps what is there.
    QFile extra(M + QStringLiteral("/Projects/mine.orv"));
    QVERIFY(extra.open(QIODevice::WriteOnly));
    extra.close();
    QString error;
    QVERIFY2(QOrvandoMachine::installDemoMachine(m_machine, &error), qPrintable(error));
    QVERIFY(extra.exists());
}

void TstQOrvandoMachine::demoLoadsWithItsCatalogues()
{
    QOrvandoMachine mac;
    QVERIFY2(mac.verifyMachineFiles(), qPrintable(mac.lastError()));
    QVERIFY2(mac.loadMachine(), qPrintable(mac.lastError()));
    QCOMPARE(mac.getName(), QStringLiteral("RX4-LIN7"));
    QCOMPARE(mac.getNameCfg(), QStringLiteral("LIN7-8-4")); // the first configuration
    QCOMPARE(mac.refMacParameter()->countCadLav(), 8);
    QCOMPARE(mac.m_nFeeds, 8);
    QVERIFY(mac.m_nGauge > 0 && mac.m_nDiameter > 0 && mac.m_nNeedles > 0);
    QCOMPARE(mac.codifyOpParam(), 16);
    QCOMPARE(mac.m_nDiameterThreshold, 14);

    const int colours[QMacSetting::ePlaneCount] = {32, 16, 16, 16, 16, 24, 32};
    for (int p = 0; p < QMacSetting::ePlaneCount; ++p)
        QCOMPARE(mac.refMacSetting()->colorsCount(p), colours[p]);
    QCOMPARE(mac.refMacCommand()->getEnumCmdStripCount(), 11);
    QCOMPARE(mac.refMacCommand()->countDeviceInfo(), 11 + 29);
    QCOMPARE(mac.refMacCommand()->listDeviceInfo(QMacDeviceInfo::eKindFeeder).size(), 5);
    QCOMPARE(mac.refMacStitches()->listStitches().size(), 24);
    QCOMPARE(mac.refMacParameter()->refArticle()->listArticleSchemeItems().size(), 9);
    QCOMPARE(mac.refMacParameter()->refArticle()->listArticleSkelItems().size(), 8);
    QVERIFY(mac.refMacParameter()->refScs()->colors.size() >= 2);
    QVERIFY(mac.refMacYarns()->refYarnGroup(2));
    QVERIFY(mac.refMacYarns()->refYarnGroup(2)->hasGuide(5));
    QCOMPARE(mac.refMacYarns()->getStringYarnPos(QMacYarns::eYarnPosUp), QStringLiteral("Alto"));

    const QMachineInfo info = mac.machineInfo();
    QCOMPARE(info.getNameCfg(), info.nameCfgNoDescription());
    QVERIFY(info.hasCaduteVariabili());
    QVERIFY(info.getCadConfig(info.m_nFeeds / 2));
    QCOMPARE(info.getCadConfig(4)->size(), 4);
    QVERIFY(!info.getCadConfig(3));

    // The configuration list for the set-up dialog: copies the caller deletes.
    QOrvandoMachine set;
    QVERIFY(set.loadMachineCfg(m_machine + QOrvandoCom::machineDataFolder() + QOrvandoCom::machineConfigFile()));
    const QList<QMachineCfg *> cfgs = set.listMachineCfg();
    QCOMPARE(cfgs.size(), 3);
    QCOMPARE(cfgs[0]->getNameCfg(), QStringLiteral("LIN7-8-4"));
    QCOMPARE(cfgs[0]->listFinezze(), QList<int>({28, 32}));
    QCOMPARE(cfgs[0]->aghi(28, 15), QList<int>({1320, 1344}));
    QVERIFY(QFileInfo::exists(cfgs[0]->getImage()));
    QVERIFY(QFileInfo::exists(cfgs[0]->getPathMachineFile(QMachineCfg::eMachineFileDescription)));
    QCOMPARE(QVariant::fromValue(cfgs[1]).value<QMachineCfg *>(), cfgs[1]);
    QCOMPARE(set.getName(), QStringLiteral("RX4-LIN7"));
    qDeleteAll(cfgs);
}

void TstQOrvandoMachine::everyConfigurationLoads_data()
{
    QTest::addColumn<QString>("cfg");
    QTest::addColumn<int>("feeds");
    QTest::addColumn<bool>("variable");
    QTest::newRow("LIN7-8-4") << "LIN7-8-4" << 8 << true;
    QTest::newRow("LIN7-12-6") << "LIN7-12-6" << 12 << true;
    QTest::newRow("LIN7-4-2") << "LIN7-4-2" << 4 << false;
}

void TstQOrvandoMachine::everyConfigurationLoads()
{
    QFETCH(QString, cfg);
    QFETCH(int, feeds);
    QFETCH(bool, variable);
    QOrvandoMachine mac;
    mac.setNameCfg(cfg);
    QVERIFY2(mac.verifyMachineFiles(), qPrintable(mac.lastError()));
    QVERIFY2(mac.loadMachine(), qPrintable(mac.lastError()));
    QCOMPARE(mac.refMacParameter()->countCadLav(), feeds);
    QCOMPARE(mac.machineInfo().hasCaduteVariabili(), variable);
    QVERIFY(mac.refMacConfig());
    QCOMPARE(mac.refMacConfig()->getNameCfg(), cfg);
    // The project keeps what the machine says, and gives it back.
    QOrvandoMachine other;
    other.applyMachineInfo(mac.machineInfo());
    QVERIFY(other.loadMachine());
    QCOMPARE(other.machineInfo(), mac.machineInfo());

    QOrvandoMachine unknown;
    unknown.setNameCfg(cfg + QStringLiteral("-X"));
    QVERIFY(!unknown.verifyMachineFiles());
    QVERIFY(!unknown.loadMachine());
    QVERIFY(!unknown.lastError().isEmpty());
}

void TstQOrvandoMachine::layoutCheck_data()
{
    QTest::addColumn<int>("gauge");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("needles");
    QTest::addColumn<bool>("ok");
    QTest::newRow("listed") << 28 << 15 << 1344 << true;
    QTest::newRow("other gauge") << 32 << 14 << 1404 << true;
    QTest::newRow("needles not listed") << 28 << 15 << 1000 << false;
    QTest::newRow("diameter not listed") << 28 << 20 << 1344 << false;
    QTest::newRow("zero needles") << 28 << 15 << 0 << false;
}

void TstQOrvandoMachine::layoutCheck()
{
    QFETCH(int, gauge);
    QFETCH(int, diameter);
    QFETCH(int, needles);
    QFETCH(bool, ok);
    QOrvandoMachine mac;
    mac.setNameCfg(QStringLiteral("LIN7-8-4"));
    QVERIFY(mac.loadMachine());
    mac.m_nGauge = gauge;
    mac.m_nDiameter = diameter;
    mac.m_nNeedles = needles;
    QCOMPARE(mac.loadMachineLayout(), ok);
}

void TstQOrvandoMachine::colourCatalogue()
{
    QOrvandoMachine mac;
    QVERIFY(mac.loadMachine());
    const QMacSetting *s = mac.refMacSetting();
    for (int p = 0; p < QMacSetting::ePlaneCount; ++p)
        for (int i = 0; i < s->colorsCount(p); ++i) {
            QCOMPARE(s->colorId(p, i), i); // entry number and palette index agree
            QCOMPARE(s->colorRgb(p, i) | 0xff000000u, s->colorRgb(p, i));
            QCOMPARE(s->palettePlane(p).at(i), s->colorRgb(p, i));
        }
    QCOMPARE(s->colorId(0, 99), -1);
    QCOMPARE(s->colorRgb(0, 200), QRgb(0));
    QVERIFY(!s->isUserColor(0, 31));
    QCOMPARE(s->colorAttributes(0, 1), quint32(QMacSetting::eAttrTransparent));
    QCOMPARE(s->colorAttributes(0, 3), quint32(QMacSetting::eAttrBlink));
    // Stitches: code -> palette index -> picture.
    for (int i = 0; i < s->colorsCount(5); ++i) {
        const int code = s->codeIdAssoc(5, i);
        QCOMPARE(s->getStitchColorFromStitchMgl(code), s->colorId(5, i));
        QVERIFY(s->refStitchPointImage(s->colorId(5, i)));
        QCOMPARE(s->refStitchPointImage(s->colorId(5, i))->width(), s->widthStitchPointImage(i));
        QVERIFY(mac.pixmapStitchMglPnt(code));
        QVERIFY(!mac.stitchTextMglPnt(code).isEmpty());
    }
    QCOMPARE(s->getStitchColorFromStitchMgl(250), -1);
    QVERIFY(!s->refStitchPointImage(250));
    QVERIFY(!mac.pixmapStitchMglPnt(250));
    QVERIFY(mac.refMacStitches()->isStitchSelectionLav(20));
    QVERIFY(!mac.refMacStitches()->isStitchSelectionLav(0));
    QVERIFY(mac.isStitchImageAlways(3));
    QVERIFY(!mac.pixmapStitchMglPntSpecial(mac.stitchSpecialViewSize(12), 5).isNull());
}

void TstQOrvandoMachine::commandCatalogue()
{
    QOrvandoMachine mac;
    QVERIFY(mac.loadMachine());
    QMacCommand *c = mac.refMacCommand();
    const int strips = c->getEnumCmdStripCount();
    int kinds[5] = {};
    for (int i = 0; i < c->countDeviceInfo(); ++i) {
        const QMacDeviceInfo *d = c->refDeviceInfo(i);
        QVERIFY(d);
        QCOMPARE(d->kind() == QMacDeviceInfo::eKindStrip, i < strips); // strips first
        ++kinds[d->kind()];
        QVERIFY(!d->commandName().isEmpty());
        QCOMPARE(c->refDeviceInfo(d->kind(), d->type()), d);
        QCOMPARE(c->refDeviceInfoById(d->id()), d);
        if (d->m_bPresent) {
            QVERIFY(!d->pixmapDefault().isNull());
            QVERIFY(!d->pixmapColor().isNull());
            QVERIFY(!d->pixmap(1, -1).isNull());
        }
        QVERIFY(d->pixmap(0, d->pixmapCount()).isNull());
    }
    QCOMPARE(kinds[1], 16);
    QCOMPARE(kinds[3], 9);
    QCOMPARE(kinds[4], 4);
    QVERIFY(!c->refDeviceInfo(-1));
    QVERIFY(!c->refDeviceInfo(c->countDeviceInfo()));
    QVERIFY(!c->refDeviceInfo(1, 9)); // no such point type
    QVERIFY(c->refDeviceInfo(6, 5));
    QVERIFY(c->refDeviceInfo(6, 8));
    QCOMPARE(c->refDeviceInfo(2, 6)->helpKey(), QStringLiteral("QDlgCmdAliU.F."));
    QVERIFY(!c->refDeviceInfo(2, 5)->pixmapIdle().isNull());

    // Yarn guides: nine simulation colours and two combo sets.
    const QMacDeviceInfo *gui = c->refDeviceInfo(1, 2);
    QVERIFY(gui->imageSimGetColor(8) != gui->imageSimGetColor(1));
    QCOMPARE(gui->getComboDataValues(0).size(), gui->getComboDataStrings(0).size());
    QVERIFY(gui->getComboDataValues(2).isEmpty());
    int mn = 0, mx = 0, value = -1, step = 0;
    QVERIFY(c->refDeviceInfo(2, 0)->getSliderData(0, mn, mx, value, step));
    QCOMPARE(value, 6);
    QVERIFY(!c->refDeviceInfo(2, 0)->getSliderData(1, mn, mx, value, step));

    // Filters.
    QMacDeviceInfo *cam = c->refDeviceInfo(1, 1);
    cam->addFilterActive((2u << 16) | 3u);
    QVERIFY(cam->hasFilterActive((2u << 16) | 3u));
    cam->clrFilterActive();
    QVERIFY(!cam->hasFilterActive((2u << 16) | 3u));

    // Moving a column keeps the ids.
    QMacDeviceInfo *a = c->refDeviceInfo(12);
    QMacDeviceInfo *b = c->refDeviceInfo(13);
    QVERIFY(c->swapDeviceInfo(12, 13));
    QCOMPARE(c->refDeviceInfo(12), b);
    QCOMPARE(c->refDeviceInfoById(a->id()), a);
    QVERIFY(!c->swapDeviceInfo(12, c->countDeviceInfo()));
    QVERIFY(!c->swapDeviceInfo(-1, 0));
    QCOMPARE(c->listDeviceInfo().size(), c->countDeviceInfo() + 5);
}

void TstQOrvandoMachine::machineFilesOnDisk()
{
    // The pictures the views load by the documented joins exist.
    QOrvandoMachine mac;
    QVERIFY(mac.loadMachine());
    const QString M = QOrvandoRegistry::machinePath();
    const QMacSetting *s = mac.refMacSetting();
    for (int i = 0; i < s->colorsCount(5); ++i) {
        const QString pic = QStringLiteral("%1/%2/%3").arg(M, mac.machineInfo().nameCfgNoDescription(), s->colorBmpPntPal(5, i));
        QVERIFY2(QFileInfo::exists(pic), qPrintable(pic));
    }
    const QMacArticle *art = mac.refMacParameter()->refArticle();
    for (int id : art->listArticleSchemeItems()) {
        QVERIFY(QFileInfo::exists(M + QOrvandoCom::machineResourceFolder() + art->refArticleSchemeItem(id)->icon));
        QVERIFY(QFileInfo::exists(M + QOrvandoCom::machineResourceFolder() + art->refArticleSchemeItem(id)->image));
    }
    for (int id : art->listArticleSkelItems())
        QVERIFY(QFileInfo::exists(M + QOrvandoCom::machineResourceFolder() + art->refArticleSkelItem(id)->icon));
    QVERIFY(QFileInfo::exists(M + QOrvandoCom::machineResourceFolder() + mac.refMacParameter()->refScs()->image));
}

void TstQOrvandoMachine::installRefusesUnsafeTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("empty") << QString();
    QTest::newRow("root") << QStringLiteral("/");
    QTest::newRow("checkout root") << m_dir.path() + QStringLiteral("/checkout");
    QTest::newRow("the demo sources") << QStringLiteral(ORVMAC_TEST_SOURCE_TREE "/maker/orvmac/demo");
    QTest::newRow("new folder in the sources") << QStringLiteral(ORVMAC_TEST_SOURCE_TREE "/maker/orvmac/demo-copy");
}

void TstQOrvandoMachine::installRefusesUnsafeTargets()
{
    QFETCH(QString, target);
    QVERIFY(QDir().mkpath(m_dir.path() + QStringLiteral("/checkout/.git")));
    const QStringList before = QDir(QStringLiteral(ORVMAC_TEST_SOURCE_TREE "/maker/orvmac")).entryList();
    QString error;
    // The reason reaches the user: it is in the program's language.
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    const bool installed = QOrvandoMachine::installDemoMachine(target, &error);
    QCoreApplication::removeTranslator(&marking);
    QVERIFY(!installed);
    QVERIFY2(error.startsWith(QLatin1String("[tr]")), qPrintable(error));
    QVERIFY(!QFileInfo::exists(m_dir.path() + QStringLiteral("/checkout/Data")));
    QCOMPARE(QDir(QStringLiteral(ORVMAC_TEST_SOURCE_TREE "/maker/orvmac")).entryList(), before);
}

void TstQOrvandoMachine::brokenDescriptions_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("why"); // part of the reason given
    QTest::addColumn<QString>("porque"); // the same part in Spanish
    // The reason in Italian (the source text) and with the Spanish catalogue.
    const char *rows[][3] = {
        {"machine folder missing", "cartella macchina mancante",
         "falta la carpeta de máquina"},
        {"machine folder is a file", "cartella macchina mancante",
         "falta la carpeta de máquina"},
        {"configurations missing", "file mancante",
         "falta el archivo"},
        {"configurations empty", "JSON non valido",
         "JSON no válido"},
        {"configurations not JSON", "JSON non valido",
         "JSON no válido"},
        {"configurations truncated", "JSON non valido",
         "JSON no válido"},
        {"wrong format name", "non è un file OrvandoMachineConfigurations",
         "no es un archivo OrvandoMachineConfigurations"},
        {"newer version", "versione di formato 2",
         "este programa no lee la versión de formato 2"},
        {"no configuration", "nessuna configurazione",
         "ninguna configuración"},
        {"configuration name with separator", "non è un semplice nome di cartella",
         "no es un nombre de carpeta simple"},
        {"configuration name dot-dot", "non è un semplice nome di cartella",
         "no es un nombre de carpeta simple"},
        {"picture outside the machine", "esce dalla sua cartella",
         "sale de su carpeta"},
        {"description file outside the machine", "esce dalla sua cartella",
         "sale de su carpeta"},
        {"feeds zero", "\"feeds\" è fuori dall'intervallo",
         "\"feeds\" está fuera del intervalo"},
        {"feeds huge", "\"feeds\" è fuori dall'intervallo",
         "\"feeds\" está fuera del intervalo"},
        {"feeds not a number", "\"feeds\" non è un numero",
         "\"feeds\" no es un número"},
        {"gauge without diameters", "nessun diametro",
         "ningún diámetro"},
        {"needle count negative", "fuori dall'intervallo 1..9999",
         "fuera del intervalo 1..9999"},
        {"description missing", "machine.json: file mancante",
         "machine.json: falta el archivo"},
        {"description not an object", "non è un oggetto JSON",
         "no es un objeto JSON"},
        {"description truncated", "JSON non valido",
         "JSON no válido"},
        {"28 device columns", "28 colonne di dispositivi, ne sono attese 29",
         "28 columnas de dispositivos, se esperan 29"},
        {"device id twice", "\"id\" 0 compare due volte",
         "\"id\" 0 aparece dos veces"},
        {"device kind and type twice", "la coppia \"kind\" 1, \"type\" 0 compare due volte",
         "el par \"kind\" 1, \"type\" 0 aparece dos veces"},
        {"strip after the columns", "i dispositivi striscia devono venire per primi",
         "los dispositivos de franja deben ir primero"},
        {"unknown device flag", "indicatore sconosciuto \"teleport\"",
         "indicador desconocido \"teleport\""},
        {"colour id 255", "fuori dall'intervallo 0..254",
         "fuera del intervalo 0..254"},
        {"colour ids not ascending", "unici e crescenti",
         "únicos y crecientes"},
        {"colour not #rrggbb", "non è nella forma #rrggbb",
         "no tiene la forma #rrggbb"},
        {"300 colours", "più di 255 voci",
         "más de 255 elementos"},
        {"plane 9", "fuori dall'intervallo 0..6",
         "fuera del intervalo 0..6"},
        {"plane twice", "\"plane\" 0 compare due volte",
         "\"plane\" 0 aparece dos veces"},
        {"scs one colour", "almeno due colori",
         "al menos dos colores"},
        {"machine name differs", "RX4-OTHER",
         "máquina \"RX4-OTHER\", las configuraciones son para"},
        {"resource name with dot-dot", "esce dalla sua cartella",
         "sale de su carpeta"},
        {"text too long", "troppo lungo",
         "demasiado largo"},
        {"combo values and strings differ", "numero diverso di voci",
         "número distinto de elementos"},
        {"feeds beyond any integer", "\"feeds\" è fuori dall'intervallo",
         "\"feeds\" está fuera del intervalo"},
        {"needle count beyond any integer", "fuori dall'intervallo 1..9999",
         "fuera del intervalo 1..9999"},
        {"description is a folder", "machine.json: il file non può essere letto",
         "machine.json: no se puede leer el archivo"},
        {"description one byte past the size limit", "machine.json: file troppo grande",
         "machine.json: archivo demasiado grande"},
#ifdef Q_OS_UNIX
        {"description is a pipe", "machine.json: il file non può essere letto",
         "machine.json: no se puede leer el archivo"},
#endif
    };
    for (int i = 0; i < int(sizeof(rows) / sizeof(rows[0])); ++i)
        QTest::newRow(rows[i][0]) << i << QString::fromUtf8(rows[i][1]) << QString::fromUtf8(rows[i][2]);
}

void TstQOrvandoMachine::brokenDescriptions()
{
    QFETCH(int, fault);
    QFETCH(QString, why);
    QFETCH(QString, porque);
    const QString M = freshCopy();
    const QString cfgPath = M + QOrvandoCom::machineDataFolder() + QOrvandoCom::machineConfigFile();
    const QString macPath = M + QOrvandoCom::machineDataFolder() + QOrvandoCom::machineDescriptionFile();
    QJsonObject cfg = readJson(cfgPath);
    QJsonObject mac = readJson(macPath);
    QVERIFY(!cfg.isEmpty() && !mac.isEmpty());
    QString folder = M;
    auto cfgEdit = [&](const std::function<void(QJsonObject &)> &e) { writeJson(cfgPath, editArrayItem(cfg, "configurations", 0, e)); };
    auto devEdit = [&](int i, const std::function<void(QJsonObject &)> &e) { writeJson(macPath, editArrayItem(mac, "devices", i, e)); };
    auto planeEdit = [&](int i, const std::function<void(QJsonObject &)> &e) { writeJson(macPath, editArrayItem(mac, "planes", i, e)); };
    auto colourEdit = [&](int i, const std::function<void(QJsonObject &)> &e) {
        planeEdit(0, [&](QJsonObject &p) {
            QJsonArray cs = p[QStringLiteral("colors")].toArray();
            QJsonObject c = cs[i].toObject();
            e(c);
            cs[i] = c;
            p[QStringLiteral("colors")] = cs;
        });
    };
    QByteArray text;
    switch (fault) {
    case 0: folder = M + QStringLiteral("/nothing-here"); break;
    case 1: folder = cfgPath; break;
    case 2: QFile::remove(cfgPath); break;
    case 3: writeRaw(cfgPath, QByteArray()); break;
    case 4: writeRaw(cfgPath, "configurations = LIN7-8-4\n"); break;
    case 5:
        text = QJsonDocument(cfg).toJson();
        writeRaw(cfgPath, text.left(text.size() / 2));
        break;
    case 6: cfg[QStringLiteral("format")] = QStringLiteral("SomethingElse"); writeJson(cfgPath, cfg); break;
    case 7: cfg[QStringLiteral("version")] = 2; writeJson(cfgPath, cfg); break;
    case 8: cfg[QStringLiteral("configurations")] = QJsonArray(); writeJson(cfgPath, cfg); break;
    case 9: cfgEdit([](QJsonObject &c) { c[QStringLiteral("name")] = QStringLiteral("LIN7/8-4"); }); break;
    case 10: cfgEdit([](QJsonObject &c) { c[QStringLiteral("name")] = QStringLiteral(".."); }); break;
    case 11: cfgEdit([](QJsonObject &c) { c[QStringLiteral("image")] = QStringLiteral("../../etc/passwd"); }); break;
    case 12:
        cfgEdit([](QJsonObject &c) {
            QJsonArray files;
            files.append(QJsonObject{{"kind", 1}, {"path", "/etc/machine.json"}, {"version", "1"}});
            c[QStringLiteral("files")] = files;
        });
        break;
    case 13: cfgEdit([](QJsonObject &c) { c[QStringLiteral("feeds")] = 0; }); break;
    case 14: cfgEdit([](QJsonObject &c) { c[QStringLiteral("feeds")] = 1e12; }); break;
    case 15: cfgEdit([](QJsonObject &c) { c[QStringLiteral("feeds")] = QStringLiteral("8"); }); break;
    case 16:
        cfgEdit([](QJsonObject &c) {
            QJsonArray layout;
            layout.append(QJsonObject{{"gauge", 28}, {"diameters", QJsonArray()}});
            c[QStringLiteral("layout")] = layout;
        });
        break;
    case 17:
        cfgEdit([](QJsonObject &c) {
            QJsonArray layout;
            QJsonArray ds;
            ds.append(QJsonObject{{"diameter", 13}, {"needles", QJsonArray{-1152}}});
            layout.append(QJsonObject{{"gauge", 28}, {"diameters", ds}});
            c[QStringLiteral("layout")] = layout;
        });
        break;
    case 18: QFile::remove(macPath); break;
    case 19: writeRaw(macPath, "[1, 2, 3]"); break;
    case 20:
        text = QJsonDocument(mac).toJson();
        writeRaw(macPath, text.left(text.size() - 10));
        break;
    case 21: {
        QJsonArray d = mac[QStringLiteral("devices")].toArray();
        d.removeLast();
        mac[QStringLiteral("devices")] = d;
        writeJson(macPath, mac);
        break;
    }
    case 22: devEdit(20, [](QJsonObject &d) { d[QStringLiteral("id")] = 0; }); break;
    case 23: devEdit(20, [](QJsonObject &d) { d[QStringLiteral("kind")] = 1; d[QStringLiteral("type")] = 0; }); break;
    case 24: {
        QJsonArray d = mac[QStringLiteral("devices")].toArray();
        const QJsonValue first = d.at(0);
        d.removeFirst();
        d.append(first);
        mac[QStringLiteral("devices")] = d;
        writeJson(macPath, mac);
        break;
    }
    case 25: devEdit(3, [](QJsonObject &d) { d[QStringLiteral("flags")] = QJsonArray{QStringLiteral("teleport")}; }); break;
    case 26: colourEdit(5, [](QJsonObject &c) { c[QStringLiteral("id")] = 255; }); break;
    case 27: colourEdit(5, [](QJsonObject &c) { c[QStringLiteral("id")] = 2; }); break;
    case 28: colourEdit(5, [](QJsonObject &c) { c[QStringLiteral("rgb")] = QStringLiteral("red"); }); break;
    case 29:
        planeEdit(1, [](QJsonObject &p) {
            QJsonArray cs;
            for (int i = 0; i < 300; ++i)
                cs.append(QJsonObject{{"id", i}, {"rgb", "#000000"}, {"user", true}});
            p[QStringLiteral("colors")] = cs;
        });
        break;
    case 30: planeEdit(1, [](QJsonObject &p) { p[QStringLiteral("plane")] = 9; }); break;
    case 31: planeEdit(1, [](QJsonObject &p) { p[QStringLiteral("plane")] = 0; }); break;
    case 32:
        mac[QStringLiteral("scs")] = QJsonObject{{"icon", "scs.png"}, {"image", "scs_big.png"}, {"colors", QJsonArray{"#ffffff"}}};
        writeJson(macPath, mac);
        break;
    case 33: mac[QStringLiteral("name")] = QStringLiteral("RX4-OTHER"); writeJson(macPath, mac); break;
    case 34:
        mac[QStringLiteral("scs")] = QJsonObject{{"icon", "../../../../etc/x.png"}, {"image", "a.png"},
                                                 {"colors", QJsonArray{"#ffffff", "#000000"}}};
        writeJson(macPath, mac);
        break;
    case 35: devEdit(1, [](QJsonObject &d) { d[QStringLiteral("name")] = QString(5000, QLatin1Char('x')); }); break;
    case 36:
        devEdit(12, [](QJsonObject &d) {
            d[QStringLiteral("combo0")] = QJsonObject{{"values", QJsonArray{1, 2}}, {"strings", QJsonArray{"uno"}}};
        });
        break;
    case 39:
        QFile::remove(macPath);
        QDir().mkpath(macPath);
        break;
    case 40: writeRaw(macPath, padded(QJsonDocument(mac).toJson(), kDescriptionLimit + 1)); break;
#ifdef Q_OS_UNIX
    case 41:
        QFile::remove(macPath);
        QCOMPARE(::mkfifo(QFile::encodeName(macPath).constData(), 0600), 0);
        break;
#endif
    case 37: cfgEdit([](QJsonObject &c) { c[QStringLiteral("feeds")] = 1e300; }); break;
    case 38:
        cfgEdit([](QJsonObject &c) {
            QJsonArray ds;
            ds.append(QJsonObject{{"diameter", 13}, {"needles", QJsonArray{-1e300}}});
            c[QStringLiteral("layout")] = QJsonArray{QJsonObject{{"gauge", 28}, {"diameters", ds}}};
        });
        break;
    }

    QOrvandoMachine m;
    m.setMachinePath(folder);
    QVERIFY(!m.verifyMachineFiles());
    QVERIFY2(m.lastError().contains(why), qPrintable(m.lastError()));
    QVERIFY(!m.loadMachine());
    QVERIFY2(m.lastError().contains(why), qPrintable(m.lastError()));
    // The reason says which file of the machine folder it is about.
    QVERIFY2(m.lastError().contains(QDir::toNativeSeparators(folder)), qPrintable(m.lastError()));
    QVERIFY(!m.isLoaded());
    // Nothing half-read is left behind: the parts are empty but usable.
    QCOMPARE(m.refMacCommand()->countDeviceInfo(), 0);
    QCOMPARE(m.refMacSetting()->colorsCount(0), 0);
    QVERIFY(m.refMacParameter()->countCadLav() >= 1);
    QVERIFY(!m.loadMachineLayout());

    // The program shows the reason at start, in the language chosen: with
    // the Spanish catalogue no part of it is left in the source text.
    const QString italian = m.lastError();
    QVERIFY(QCoreApplication::installTranslator(&m_spanish));
    QOrvandoMachine es;
    es.setMachinePath(folder);
    const bool loaded = es.loadMachine();
    QCoreApplication::removeTranslator(&m_spanish);
    QVERIFY(!loaded);
    QVERIFY2(es.lastError().contains(porque), qPrintable(es.lastError()));
    QVERIFY2(es.lastError() != italian, qPrintable(italian));
}

// The other side of "description one byte past the size limit".
void TstQOrvandoMachine::descriptionAtTheSizeLimitLoads()
{
    const QString M = freshCopy();
    const QString macPath = M + QOrvandoCom::machineDataFolder() + QOrvandoCom::machineDescriptionFile();
    QFile f(macPath);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    f.close();
    writeRaw(macPath, padded(text, kDescriptionLimit));
    QCOMPARE(QFileInfo(macPath).size(), qint64(kDescriptionLimit));
    QOrvandoMachine m;
    m.setMachinePath(M);
    QVERIFY2(m.verifyMachineFiles(), qPrintable(m.lastError()));
    QVERIFY2(m.loadMachine(), qPrintable(m.lastError()));
    QVERIFY(m.refMacCommand()->countDeviceInfo() > 0);
}

void TstQOrvandoMachine::machineInfoStream()
{
    QOrvandoMachine mac;
    QVERIFY(mac.loadMachine());
    QMachineInfo info = mac.machineInfo();
    info.m_strNameCfg = QString::fromUtf8("LIN7-8-4 è");
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << info << qint32(0x5a5a);
    }
    QMachineInfo back;
    QVERIFY(back != info);
    QDataStream in(bytes);
    qint32 tail = 0;
    in >> back >> tail;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back, info);
    QCOMPARE(tail, 0x5a5a); // the reader takes exactly its own bytes
    QMachineInfo copy = back;
    copy.m_nNeedles += 8;
    QVERIFY(copy != back);
}

void TstQOrvandoMachine::machineInfoCorruptStreams_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QMachineInfo info;
    info.m_strMachineName = QStringLiteral("RX4-LIN7");
    info.m_strNameCfg = QStringLiteral("LIN7-8-4");
    info.m_nFeeds = 8;
    info.m_hashCadConfig.insert(4, {1, 3, 5, 7});
    QByteArray good;
    QDataStream out(&good, QIODevice::WriteOnly);
    out << info;
    for (int cut : {0, 1, 5, 20, int(good.size()) - 1})
        QTest::newRow(qPrintable(QStringLiteral("cut at %1").arg(cut))) << good.left(cut);
    QByteArray badVersion = good;
    badVersion[0] = char(9);
    QTest::newRow("unknown version") << badVersion;
    QByteArray hugeText = good;
    hugeText[1] = char(0xff);
    hugeText[2] = char(0xff);
    hugeText[3] = char(0xff);
    hugeText[4] = char(0x7f);
    QTest::newRow("text length absurd") << hugeText;
    QByteArray negText = good;
    negText[4] = char(0xff);
    QTest::newRow("text length negative") << negText;
}

void TstQOrvandoMachine::machineInfoCorruptStreams()
{
    QFETCH(QByteArray, bytes);
    QMachineInfo target;
    target.m_strMachineName = QStringLiteral("kept");
    const QMachineInfo before = target;
    QDataStream in(bytes);
    in >> target;
    QVERIFY(in.status() != QDataStream::Ok);
    QCOMPARE(target, before);
}

void TstQOrvandoMachine::speedRule_data()
{
    QTest::addColumn<int>("newDiameter");
    QTest::addColumn<int>("oldDiameter");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("result");
    QTest::newRow("same") << 14 << 14 << 120 << 120;
    QTest::newRow("larger cylinder is slower") << 16 << 14 << 120 << 105;
    QTest::newRow("rounded") << 15 << 14 << 100 << 93;
    QTest::newRow("clamped high") << 4 << 14 << 300 << 400;
    QTest::newRow("clamped low") << 100 << 4 << 30 << 20;
    QTest::newRow("no diameter") << 0 << 14 << 120 << 120;
}

void TstQOrvandoMachine::speedRule()
{
    QFETCH(int, newDiameter);
    QFETCH(int, oldDiameter);
    QFETCH(int, value);
    QFETCH(int, result);
    QOrvandoMachine mac;
    QVERIFY(mac.loadMachine());
    QCOMPARE(mac.refMacRuleSpeed()->getCambioTagliaValue(newDiameter, oldDiameter, 28, value), result);
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    TstQOrvandoMachine t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_qorvandomachine.moc"
