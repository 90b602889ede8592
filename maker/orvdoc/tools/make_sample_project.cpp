// Writes the sample files carried by the demo machine:
//   orvdoc_make_sample [demo machine folder]
// The folder defaults to maker/orvmac/demo of the source tree this tool was
// built from. It writes
//   Projects/LIN7-8-4/28-GG/13-DIAM/DEMO-Rombi.orv     bands and diamonds
//   Projects/LIN7-4-2/24-GG/11-DIAM/DEMO-Righe.orv     stripes, 4 feeds
//   Repository/LIN7-8-4/28-GG/13-DIAM/DEMO-Comandi.ofm manual commands
//   ProjectLink/LIN7-8-4/28-GG/13-DIAM/DEMO-Catena.ocn a concatenation
// Every project is made on a fresh copy of the demo machine and elaborated
// by OrvAut, so it always matches the description and the rules shipped
// with them; run the tool again (and commit the files) whenever the file
// formats, the demo machine or the elaboration change.
#include "qautengine.h"
#include "qfreemodedoc.h"
#include "qmacsetting.h"
#include "qorvandoaut.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectelaboratevellali.h"
#include "qprojectelaboratevellknit.h"
#include "qprojectlinkdoc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// The message of the last failure. The functions below only return false; main prints the text.
QString g_error;

// Returns false on every call, so a caller can record the reason and leave in one statement.
bool fail(const QString &why)
{
    g_error = why;
    return false;
}

// ---- the first sample: bands and staggered diamonds (its cylinder is
// known to users and tests: keep it cell for cell)

const int kRombiRows = 200;
// Colour ids of the cylinder plane; drawSample refuses them unless the machine's palette has them
// as plain user colours.
enum : uchar { kBand = 6, kStripe = 5, kFill = 9, kEdge = 8 };
const int kDiamond = 48; // side of a diamond's cell, needles and rows

// Bands at both ends, a thin stripe inside each, and between them three rows
// of diamonds, every other row shifted by half a diamond. Rows from the top.
uchar motif(int row, int col, int rows, uchar background)
{
    // Distance to the nearer end, which mirrors the pattern: rows 0 and 199 of 200 both give 0.
    const int fromEdge = qMin(row, rows - 1 - row);
    if (fromEdge < 10)
        return kBand;
    // Rows 10 to 13 from each end stay background and part the band from the stripe.
    if (fromEdge >= 14 && fromEdge < 18)
        return kStripe;
    // The three diamond rows are centred: with 200 rows, (200 - 144) / 2 = 28, so they fill rows
    // 28 to 171. drawSample repeats this formula for the Vell planes, so change both together.
    const int top = (rows - 3 * kDiamond) / 2;
    if (row < top || row >= top + 3 * kDiamond)
        return background;
    const int band = (row - top) / kDiamond;
    // Only the middle of the three rows is shifted, by 24 columns.
    const int shift = (band % 2) ? kDiamond / 2 : 0;
    // Distances from the cell centre, doubled so the centre sits between pixels.
    const int u = qAbs(2 * ((col + shift) % kDiamond) - (kDiamond - 1));
    const int v = qAbs(2 * ((row - top) % kDiamond) - (kDiamond - 1));
    // The sum of both distances is constant along a slanted line, which is what makes a diamond.
    // On a row next to the centre v is 1, so the fill takes columns 9 to 38 of the cell.
    const int d = u + v;
    if (d < 2 * 16)
        return kFill;
    // Outside the fill, the edge on that same row takes four columns on each side, 5 to 8 and 39
    // to 42.
    if (d < 2 * 20)
        return kEdge;
    return background;
}

// ---- the second sample: stripes and a checked band on four feeds

const int kRigheRows = 96;
// The row count is not needed here, but the parameter stays so that the function fits
// Sample::cylinder.
uchar stripes(int row, int col, int, uchar background)
{
    // The checks are 4 rows high and 8 columns wide: row 40 gives 10, so columns 0 to 7 get colour
    // 4 and columns 8 to 15 get 7.
    if (row >= 40 && row < 56)
        return ((row / 4 + col / 8) % 2) ? 7 : 4;
    // Stripes of 8 rows in a cycle of three: rows 0 to 7 get colour 10, 8 to 15 the background, 16
    // to 23 colour 4.
    return (row / 8) % 3 == 0 ? 10 : (row / 8) % 3 == 1 ? background : 4;
}

// What sets one sample apart from the other. The cylinder function is called with row, column, row
// count and background colour, and the memo holds the markers %1 to %6 that writeProject fills.
struct Sample
{
    const char *cfg;
    const char *file;
    int rows;
    std::function<uchar(int, int, int, uchar)> cylinder;
    const char *memo;
};

// The demo machine installed in a throw-away folder, with a configuration.
bool loadMachine(QOrvandoMachine &machine, const QString &folder, const char *cfg)
{
    machine.setMachinePath(folder);
    machine.setNameCfg(QString::fromLatin1(cfg));
    // The layout is loaded only if the machine itself could be; either failure passes on the
    // machine's own message.
    if (!machine.loadMachine() || !machine.loadMachineLayout())
        return fail(machine.lastError());
    return true;
}

QString sampleDir(const QString &demo, const QString &kind, const QOrvandoMachine &m)
{
    // The configuration, gauge and diameter form the path, so the machine must have been loaded
    // before.
    return QOrvandoCom::makeConfigGaugeDiamPath(demo + QLatin1Char('/') + kind, m.getNameCfg(), m.m_nGauge,
                                                m.m_nDiameter);
}

QImage previewOf(const QByteArray &cells, int cols, int rows, const QMacSetting *setting)
{
    // The image uses the bytes of cells without copying them. The fourth argument gives the true
    // row length, as Qt would otherwise expect rows padded to 4 bytes.
    QImage preview(reinterpret_cast<const uchar *>(cells.constData()), cols, rows, cols, QImage::Format_Indexed8);
    preview.setColorTable(setting->palettePlane(eProjViewPlaneCyl));
    // The conversion gives the preview pixels of its own, so it can outlive cells.
    return preview.convertToFormat(QImage::Format_RGB32);
}

// The cylinder, the set-ups and the Vell planes of a sample.
bool drawSample(QOrvandoDoc &doc, const Sample &s, bool rich)
{
    QOrvandoMachine *machine = doc.refMachine();
    const QMacSetting *setting = machine->refMacSetting();
    QProjectDoc *project = doc.refProjectDoc();
    QMatrixPixel *matrix = project->refMatrixPixel();
    // Forced into one byte, since a cell of the plane holds its colour id in a byte.
    const uchar background = uchar(qBound(0, setting->getPlaneColorDefault(eProjViewPlaneCyl), 255));
    const int rows = matrix->rows();
    const int cols = matrix->columns();
    QByteArray cells(qsizetype(rows) * cols, '\0');
    // Cells per colour id. It limits the palette check below to the colours really drawn and then
    // feeds updateMapPatCol.
    unsigned int histogram[256] = {};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const uchar v = s.cylinder(r, c, rows, background);
            cells[qsizetype(r) * cols + c] = char(v);
            ++histogram[v];
        }
    for (int v = 0; v < 256; ++v) {
        if (!histogram[v])
            continue;
        // Each drawn colour must be in the palette, be a user colour and carry no attributes; the
        // background alone may have some. This catches a change of the demo machine's palette
        // before a project is built on it.
        const int entry = setting->entryOfColorId(eProjViewPlaneCyl, v);
        if (entry < 0 || !setting->isUserColor(eProjViewPlaneCyl, entry)
            || (v != background && setting->colorAttributes(eProjViewPlaneCyl, entry) != 0))
            return fail(QStringLiteral("cylinder colour %1 is no plain user colour of the demo machine").arg(v));
    }
    if (!matrix->setPlaneData(eProjViewPlaneCyl, cells))
        return fail(QStringLiteral("the cylinder plane cannot be set"));
    project->updateMapPatCol(histogram);
    project->setPreview(previewOf(cells, cols, rows, setting));

    const int feeds = project->projectFeeds();
    // Taken only now, since the colours come from the project and the plane has just been set. The
    // order of this list decides which module and which yarn guide each colour gets below.
    const QList<int> colors = QAutEngine::cylinderColors(*project);

    // Modules: each colour named after a stitch of the machine.
    const QStringList modules = rich ? QStringList{QStringLiteral("Maglia"), QStringLiteral("Flottante"),
                                                   QStringLiteral("Tuck"), QStringLiteral("Jacquard 1"),
                                                   QStringLiteral("Spugna")}
                                     : QStringList{QStringLiteral("Maglia"), QStringLiteral("Rete"),
                                                   QStringLiteral("Jacquard 2"), QStringLiteral("Vanisè")};
    // Names are handed out by position, and a colour beyond the list falls back to the first
    // stitch. The motif has at most five colours with its background and the stripes four, which
    // is the length of each list.
    for (int k = 0; k < colors.size(); ++k)
        project->refModuleAssociations()->setModuleAssoc(colors[k], modules.value(k, QStringLiteral("Maglia")));

    // Loading and take-down.
    project->refCaricoDoc()->setCarico(rich ? 2 : 1);
    project->refCaricoDoc()->setCadCarico(1);
    project->refCaricoDoc()->machineInfo = *project->refMachineInfo();
    project->refScaricoDoc()->setScarico(rich ? 3 : 2);
    project->refScaricoDoc()->setCadScarico(1);
    project->refScaricoDoc()->machineInfo = *project->refMachineInfo();

    // Yarn guides: one per colour on every feed, the machine's guides in
    // group order; clamps and feeders on some; the loading and take-down map.
    QProjectGuiSetup *gui = project->refProjectGuiSetup();
    // Start empty, so that only the guides set here take part.
    gui->clear();
    const int guides[] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int f = 1; f <= feeds; ++f) {
        // The limit of 8 is the length of guides; further colours would get no guide.
        for (int k = 0; k < colors.size() && k < 8; ++k)
            gui->addGuiSetup(f, guides[k]);
        // Odd feeds get a clamp on the second guide, and the division comes before the remainder,
        // so feeds 1, 3, 5, 7 use clamps 1, 2, 1, 2.
        if (f % 2)
            gui->setGuiPinza(f, guides[1], 1 + f / 2 % 2);
        // The third guide exists only if there is a third colour, hence the test on the size.
        if (rich && f % 4 == 1 && colors.size() > 2)
            gui->setGuiAlim(f, guides[2], QProjectSetup::AlimUltr, 1);
        project->refGuiMap()->addCaricoCadGuiCfg(f)->setGuiPanel(1, guides[0]);
        QCadGuiCfg *sca = project->refGuiMap()->addScaricoCadGuiCfg(f);
        // Take-down uses the first colour's guide like the loading and adds the second colour's
        // guide when there is one.
        sca->setGuiPanel(1, guides[0]);
        if (colors.size() > 1)
            sca->setGuiPanel(2, guides[1]);
    }

    // Feeders: every kind of the catalogue on the rich sample.
    QProjectSetup *setup = project->refProjectSetup();
    setup->clear();
    for (int f = 1; f <= feeds; ++f) {
        // Masks count feeders from bit 0, so 0x1 mounts feeder 1.
        setup->setAlimSetup(QProjectSetup::AlimVScs, f, 0x1);
        if (rich) {
            if (f % 4 == 1)
                setup->setAlimSetup(QProjectSetup::AlimVMap, f, 0x1);
            // 0x3 mounts feeders 1 and 2, which is why this kind gets two sets of defaults below.
            if (f % 4 == 2)
                setup->setAlimSetup(QProjectSetup::AlimUltr, f, 0x3);
            if (f % 4 == 3)
                setup->setAlimSetup(QProjectSetup::AlimVShp, f, 0x1);
        }
        // Every feed on the plain sample, but only each fourth feed on the rich one, where the
        // other feeds have a kind of their own.
        if (!rich || f % 4 == 0)
            setup->setAlimSetup(QProjectSetup::AlimElan, f, 0x1);
    }
    // The defaults are set for both samples, also for kinds the plain one does not mount.
    setup->setAlimDefValues(QProjectSetup::AlimVScs, 1, 40, 60, 0);
    setup->setAlimDefValues(QProjectSetup::AlimVMap, 1, 20, 80, 1);
    setup->setAlimDefValues(QProjectSetup::AlimUltr, 1, 30, 30, 0);
    setup->setAlimDefValues(QProjectSetup::AlimUltr, 2, 35, 35, 0);
    setup->setAlimDefValues(QProjectSetup::AlimVShp, 1, 10, 90, 2);
    setup->setAlimDefValues(QProjectSetup::AlimElan, 1, 50, 50, 0);

    // The plain sample ends here and has no Vell cells, scheme item, skeleton item or SCS zone.
    if (!rich)
        return true;

    // Vell planes and gradients: VellKnit on the diamonds, a VellMap band, a
    // VellShape block.
    const int top = (rows - 3 * kDiamond) / 2;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const uchar cyl = uchar(cells[qsizetype(r) * cols + c]);
            // Gradients 1 and 2 alternate every 48 columns. The shift of the middle row is not
            // followed, so its diamonds change gradient at their centre.
            if (cyl == kFill)
                matrix->setPixelPaletteIndex(r, c, (c / kDiamond) % 2 ? 2 : 1, eProjViewPlaneVellKnit);
            // The four rows just above the diamonds, 24 to 27 when there are 200.
            if (r >= top - 4 && r < top)
                matrix->setPixelPaletteIndex(r, c, 1, eProjViewPlaneVellMap);
            // The height of the middle diamond row, over the left quarter of the needles.
            if (r >= top + kDiamond && r < top + 2 * kDiamond && c < cols / 4)
                matrix->setPixelPaletteIndex(r, c, 3, eProjViewPlaneVellShape);
        }
    // The numbers given to the gradients here and below must be the palette indexes painted above,
    // as they tie the cells to their gradient.
    QDataVellKnitGradient *k1 = project->refDataVellKnit()->addVellKnit(1);
    k1->flags = QDataVellKnitGradient::Horizontal;
    k1->start = 20;
    k1->end = 80;
    QDataVellKnitGradient *k2 = project->refDataVellKnit()->addVellKnit(2);
    k2->flags = 0; // vertical
    k2->start = 90;
    k2->end = 30;
    QDataVellAliGradient *map = project->refDataVellAli()->addVellMap(1);
    map->flags = QDataVellAliGradient::Neutral;
    map->start = 60;
    QDataVellAliGradient *shp = project->refDataVellAli()->addVellShp(3);
    shp->flags = QDataVellAliGradient::Horizontal;
    shp->start = 0;
    shp->end = 100;

    // Scheme (a narrower item), skeleton (a welt hook) and SCS zones.
    project->refScheme()->addItem(12, 14, project->refScheme()->defaultItemId, false);
    // The pointer is tested because the item's further fields can be set only if it was really
    // added.
    if (QProjectSkelItem *hook = project->refSkel()->addItem(1, 2, QProjectSkel::SkelHook)) {
        hook->flags = QProjectSkelItem::FlagYarnHook;
        hook->hook = 1;
        hook->hookPos = 1;
    }
    project->refSkel()->addItem(20, 21, QProjectSkel::SkelSecond);
    QProjectScs *scs = project->refScs();
    scs->flags = QProjectScs::ScsEnabled | QProjectScs::ScsAcquisition;
    // Two zones that differ only in their cluster and in the steps worked out from it.
    for (int cluster : {4, 12}) {
        auto *zone = new QProjectScsZone;
        zone->name = QStringLiteral("Zona %1").arg(cluster);
        // These feeds count from 1, whereas the absorptions below count from 0.
        zone->feedsEnabled = {1, 3, 5, 7};
        QProjectScsZoneMgl *range = zone->addZoneMgl();
        // With 8 feeds, cluster 4 gives steps 4 to 6 and cluster 12 gives steps 12 to 14.
        range->firstStep = cluster * 8 / feeds;
        range->lastStep = range->firstStep + 2;
        range->name = QStringLiteral("Maglia");
        // Every feed starts at -1, no absorption; then indexes 0 and 2 are set, which are the
        // enabled feeds 1 and 3.
        range->setAssorbimenti(QVector<int>(feeds, -1));
        range->setAssorbimento(0, 120);
        range->setAssorbimento(2, 118);
        scs->insertZone(cluster, zone);
    }
    // Both builds come last because they work on the zones and items added above and are given the
    // scheme as changed here.
    scs->buildScsMgl(project->refScheme());
    project->refSkel()->buildSkelMgl(project->refScheme());
    return true;
}

// A few user commands, so the samples show how they stand beside the
// elaboration's own.
void addUserCommands(QProjectDoc *project)
{
    const int feeds = project->projectFeeds();
    // Placed relative to the loading steps, so the commands move along when the loading gets
    // longer.
    const int first = project->getCaricoSize() + 1;
    QCommand *c = project->refCommands();
    QCommandDevice *plateau = c->addCommandStep(2, first + 2);
    plateau->cmdKind = QCommandDevice::KindStep;
    plateau->type = 2;
    // Flag 1 keeps these commands apart from the elaboration's own, which addFreeMode looks for by
    // flag 0.
    plateau->userFlag = 1;
    plateau->value = 1;
    // A step becomes a line by multiplying with the feeds, so this command stands on the first
    // line of step first + 4.
    QCommandDevice *user = c->addCommandPoint(11, 10, (first + 4) * feeds);
    user->cmdKind = QCommandDevice::KindPoint;
    user->type = 11;
    user->userFlag = 1;
    user->value = 3;
}

// Free-command data of the rich sample: step associations with stitch
// modules, an inserted cam pair, a deleted and a changed generated command.
bool addFreeMode(QOrvandoDoc &doc, QOrvandoAut &aut)
{
    // Expects an elaborated project: the snapshots below copy its commands, stitch plane and
    // set-ups as the starting point of the free edits.
    QProjectDoc *project = doc.refProjectDoc();
    QProjectFreeMode *fm = project->refFreeMode();
    const int steps = project->projectElaSteps();
    const int first = project->getCaricoSize();
    const int width = project->getWidth();
    fm->clearFreeMode();
    // One entry per elaborated step, all without association; the two ranges then overwrite their
    // part.
    fm->initStepsAssociation(steps);
    fm->setStepRangeAssociation(first + 4, first + 6, 1, qRgb(230, 120, 40));
    fm->setStepRangeAssociation(first + 12, first + 13, 2, qRgb(60, 160, 220));
    // Association 1 gives its module by needles, over the first half of the width; association 2
    // switches to degrees, so its 90 and 180 are angles.
    fm->addModuleMglAssociation(1)->addModuleAssoc(1, width / 2, QStringLiteral("Tuck"));
    QModuleMglAssociation *two = fm->addModuleMglAssociation(2);
    two->mode = QModuleMglAssociation::ModeDegrees;
    two->addModuleAssoc(90, 180, QStringLiteral("Rete"));
    fm->startCommands = *project->refCommands();
    fm->startStitchCells = *project->refMglPlane();
    fm->planeInfo = project->refDataEla()->planeInfo;
    fm->carico = *project->refCaricoDoc();
    fm->scarico = *project->refScaricoDoc();
    fm->guiSetup = *project->refProjectGuiSetup();
    // The stamps tie the free data to this build. They must be read after writeProject has raised
    // elaStamp, or they would belong to the state before it.
    fm->buildStamp = project->mglPlaneStamp();
    fm->elaStamp = project->commandSetStamp();

    // The free edits, on a work copy of the document.
    QOrvandoDoc work(doc);
    QOrvandoAut workAut(&work);
    QProjectDoc *w = work.refProjectDoc();
    w->setFreeCmdMode(true);
    if (!workAut.buildMglPlaneFreeMode())
        return fail(workAut.lastError());
    auto *cam = new QCommandDevice;
    cam->cmdKind = QCommandDevice::KindPoint;
    cam->pointKind = 2;
    cam->number = 1;
    cam->value = 1;
    cam->needle = 24;
    // An empty result means that the cam was not placed.
    if (workAut.elaborateCommandPointFree(0, (first + 8) * project->projectFeeds(), 1, cam).isEmpty())
        return fail(workAut.lastError());
    QCommand *wc = w->refCommands();
    // The list is made before anything is removed, so clearing a command does not disturb the
    // loop.
    const QList<QCommand::LineNeedle> guides = wc->listCommandPoint(2);
    for (const auto &ln : guides) {
        const QCommandDevice *g = wc->refCommandPoint(2, ln.second, ln.first);
        // The first generated guide command with value 0 after the loading lines is taken. If none
        // fits, the sample simply has no deleted command; that is no failure.
        if (g && g->userFlag == 0 && g->value == 0 && ln.first > first * project->projectFeeds()) {
            // The copy has to be made before the command is cleared, as g points to the one being
            // removed.
            fm->deletedGenerated.insertCommandPoint(2, ln.second, ln.first, new QCommandDevice(*g));
            wc->clearCommandPoint(2, ln.second, ln.first);
            break;
        }
    }
    const int motorLine = (first + 3) * project->projectFeeds();
    if (QCommandDevice *motor = wc->refCommandPoint(0, 0, motorLine)) {
        // The untouched command is saved first, since the next lines change it in place.
        fm->modifiedGenerated.insertCommandPoint(0, 0, motorLine, new QCommandDevice(*motor));
        // Flag 2 marks a generated command that was changed, where added ones carry 1.
        motor->userFlag = 2;
        motor->change = 3;
        motor->value += 20;
    }
    // The check is made only if the commands could be applied; both report through the same
    // lastError().
    if (!workAut.applyPlaneCommandsFreeMode() || !workAut.okPlaneCommandsFreeMode())
        return fail(workAut.lastError());

    // Results of the work copy go back into the project's free data: the edited commands from its
    // command set, the planes and automatic commands from its own free-mode data.
    fm->freeCommands = *w->refCommands();
    fm->autoCommands = w->refFreeMode()->autoCommands;
    fm->stitchCells = w->refFreeMode()->stitchCells;
    fm->freePlaneInfo = w->refFreeMode()->freePlaneInfo;
    // The saved planes start out equal to the current ones.
    fm->savedPlaneInfo = fm->planeInfo;
    fm->savedFreePlaneInfo = fm->freePlaneInfo;
    fm->matrixPixel = *project->refMatrixPixel();
    fm->scs = *project->refScs();
    fm->saveCounter = 1;
    fm->hasData = true;
    fm->setMemo(QStringLiteral("Comandi liberi di esempio: due associazioni di passi, una camma inserita, "
                               "un guidafilo tolto e un motore maglia modificato."));
    Q_UNUSED(aut);
    return true;
}

bool writeProject(QOrvandoDoc &doc, const Sample &s, const QString &path, bool rich)
{
    QOrvandoMachine *machine = doc.refMachine();
    // Creates the document that drawSample fills, so it has to come first.
    if (!doc.createProjectDoc(path, s.rows))
        return fail(QStringLiteral("the project cannot be created"));
    if (!drawSample(doc, s, rich))
        return false;
    QProjectDoc *project = doc.refProjectDoc();
    // Added before the elaboration, so that it runs with the user's commands already there.
    addUserCommands(project);

    // The article build as a user would run it: modules, elaboration,
    // Vell commands.
    QOrvandoAut aut(&doc);
    QStringList faults;
    // The faults are gathered in a list and reported together, one per line.
    if (!aut.verifyModuleRules(faults))
        return fail(faults.join(QLatin1Char('\n')));
    if (!aut.projectElaborate(true))
        return fail(aut.lastError());
    // The Vell commands are built on top of the elaborated ones, so these two steps cannot move
    // before projectElaborate. They also run for the plain sample.
    QProjectElaborateVellKnit knit(&doc, 2);
    if (!knit.buildCommandsVellKnit())
        return fail(knit.lastError());
    QProjectElaborateVellAli ali(&doc, 2);
    if (!ali.buildCommandsVellAli())
        return fail(ali.lastError());
    // Reached only when each step above has succeeded. The steps were called directly, so the
    // flags are set here in one go.
    project->addProjectStatus(QProjectDoc::StatusStart | QProjectDoc::StatusAssociaPat | QProjectDoc::StatusAssociaPatNext
                              | QProjectDoc::StatusScarico | QProjectDoc::StatusGuiMap | QProjectDoc::StatusGuiAssoc
                              | QProjectDoc::StatusElabora | QProjectDoc::StatusCommand);
    // Confirming the commands in the article build raises the command-set
    // stamp; manual commands are aligned with it (and only then codified).
    ++project->refDataEla()->elaStamp;
    // Only the rich sample gets free data, and writeFreeModeFile depends on it later.
    if (rich && !addFreeMode(doc, aut))
        return false;

    const int rows = project->getHeight();
    const int cols = project->getWidth();
    // Each arg() fills the lowest marker still open: name and configuration take %1 and %2, then
    // gauge, diameter, needles and rows take %3 to %6. The order of the calls must match the memo
    // texts in run().
    project->refDocInfo()->setMemo(QString::fromUtf8(s.memo)
                                       .arg(machine->getName(), machine->getNameCfg())
                                       .arg(machine->m_nGauge)
                                       .arg(machine->m_nDiameter)
                                       .arg(cols)
                                       .arg(rows));
    project->refDocInfo()->setHeight(rows);
    // Comes after the memo and the height, so that the header is made from the final values.
    project->compileHeader();
    project->incProjectRevision(); // as the editor's first save of a new project

    // An existing folder also counts as success, so the tool can be run again over its own files.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(QStringLiteral("%1: cannot be created").arg(QFileInfo(path).absolutePath()));
    // A global switch that is not set back, so it holds for the later saves of this run too.
    glbSaveCompress = true;
    if (!doc.saveProject(path))
        return fail(doc.lastError());
    // Paths of written files go to standard output, errors to standard error.
    std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
    return true;
}

// The manual-commands file: the steps of the first free-mode association.
bool writeFreeModeFile(QOrvandoDoc &doc, const QString &path)
{
    // Needs the free data that addFreeMode left in this document, so it can follow only the rich
    // sample.
    QProjectDoc *project = doc.refProjectDoc();
    QProjectFreeMode *fm = project->refFreeMode();
    const int feeds = project->projectFeeds();
    const int width = project->getWidth();
    const int elaLines = project->projectElaLines();
    const QList<QStepAssociations::Range> ranges = fm->listStepsAssociationRanges();
    if (ranges.isEmpty())
        return fail(QStringLiteral("the sample has no step association"));
    const int firstStep = ranges.first().first;
    const int lastStep = ranges.first().second;
    const int firstLine = firstStep * feeds;
    const int lines = (lastStep - firstStep + 1) * feeds;

    // Owned here, so the early returns below free it.
    std::unique_ptr<QFreeModeDoc> ofm(doc.createFreeModeDoc(path, lines));
    QCommand *out = ofm->refCommands();
    const QCommand &in = fm->freeCommands;
    for (int type : in.listCommandPointsId())
        for (const auto &ln : in.listCommandPointRange(type, firstLine, firstLine + lines - 1)) {
            auto *d = new QCommandDevice(*in.refCommandPoint(type, ln.second, ln.first));
            // The copy is moved to the start of the file: its own line field and the line it is
            // inserted under must shift by the same amount.
            d->line -= firstLine;
            d->setOption(QCommandDevice::OptImported, 1);
            out->insertCommandPoint(type, ln.second, ln.first - firstLine, d);
        }
    for (int kind : in.listCommandStepsId())
        for (int step : in.listCommandStep(kind))
            if (step >= firstStep && step <= lastStep)
                out->insertCommandStep(kind, step - firstStep, new QCommandDevice(*in.refCommandStep(kind, step)));
    // Both planes get their full size first, because the loop writes by index.
    ofm->stitchCells.resize(qsizetype(width) * lines);
    ofm->stitchInfo.resize(qsizetype(width) * lines);
    for (int i = 0; i < lines; ++i) {
        // Top line of the range first.
        const int row = elaLines - 1 - (firstLine + lines - 1 - i);
        for (int c = 0; c < width; ++c) {
            // value() gives a default cell where the source plane is too short, instead of reading
            // past its end.
            ofm->stitchCells[qsizetype(i) * width + c] = fm->stitchCells.value(qsizetype(row) * width + c);
            ofm->stitchInfo[qsizetype(i) * width + c] = fm->freePlaneInfo.value(qsizetype(row) * width + c);
        }
    }
    QList<int> index;
    QList<QRgb> rgb;
    for (int s = firstStep; s <= lastStep; ++s) {
        // The file counts steps from 0, so its first entry is the association of firstStep.
        index << fm->listStepsAssociation().value(s);
        rgb << fm->listStepsRgbAssociation().value(s);
    }
    ofm->setStepsAssociation(index, rgb);
    for (int i : fm->listModuleMglAssociationIndex())
        if (index.contains(i))
            *ofm->addModuleMglAssociation(i) = *fm->refModuleMglAssociation(i);
    *ofm->refProjectGuiSetup() = *project->refProjectGuiSetup();
    // Steps count from 0 in the data but from 1 in the text, hence the + 1.
    ofm->setMemo(QStringLiteral("Comandi manuali di esempio: passi %1-%2 del progetto DEMO-Rombi.")
                     .arg(firstStep + 1)
                     .arg(lastStep + 1));
    ofm->compileHeader();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(QStringLiteral("%1: cannot be created").arg(QFileInfo(path).absolutePath()));
    if (!doc.saveFreeModeDoc(path, ofm.get()))
        return fail(doc.lastError());
    std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
    return true;
}

bool writeLinkFile(const QOrvandoMachine &machine, const QString &path, const QStringList &projects)
{
    QProjectLinkDoc link;
    *link.refMachineInfo() = machine.machineInfo();
    link.name = QFileInfo(path).fileName();
    link.unnamed = false;
    link.sockCountGenProgrammed = 24;
    link.sockCountBagProgrammed = 12;
    // The target doubles with each entry: 6 for the first project, 12 for the second.
    int target = 6;
    for (const QString &p : projects) {
        link.addProject(p, 1, target, false, false);
        target *= 2;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(QStringLiteral("%1: cannot be created").arg(QFileInfo(path).absolutePath()));
    if (!QOrvandoDoc::saveProjectLink(path, &link))
        return fail(QStringLiteral("%1: cannot be written").arg(path));
    std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
    return true;
}

bool run(const QString &demo)
{
    QTemporaryDir tmp;
    // Everything but the sample files goes into this folder, which is removed when run() returns.
    if (!tmp.isValid())
        return fail(QStringLiteral("no temporary folder"));
    // Installing registers the machine in the settings: keep that away from
    // the user's own (effective where settings are files).
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tmp.filePath(QStringLiteral("settings")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp.filePath(QStringLiteral("settings")));
    // Remembered before the installation, which registers the demo machine under the same name
    // with the temporary folder.
    const QString registered = QOrvandoRegistry::machineList().value(QOrvandoMachine::demoMachineName());
    const QString folder = tmp.filePath(QStringLiteral("machine"));
    QString error;
    const bool installed = QOrvandoMachine::installDemoMachine(folder, &error);
    // Put back before the result is tested, so the user's entry is also restored when the
    // installation fails.
    if (!registered.isEmpty())
        QOrvandoRegistry::registerMachine(QOrvandoMachine::demoMachineName(), registered);
    if (!installed)
        return fail(error);

    // The memo's markers are explained at writeProject, which fills them.
    const Sample rombi{"LIN7-8-4", "DEMO-Rombi.orv", kRombiRows, motif,
                       "Progetto di esempio della macchina dimostrativa %1, configurazione %2 "
                       "(finezza %3, diametro %4\", %5 aghi, %6 ranghi).\n"
                       "Sul cilindro: bordi e righe in alto e in basso, al centro tre file di rombi sfalsati.\n"
                       "Elaborato: comandi macchina, piano maglia e piano guidafili; VellKnit, VellMap e "
                       "VellShape; comandi liberi con associazioni di passi.\n"
                       "Il file è protetto: per modificarlo salvarne una copia con un altro nome."};
    const Sample righe{"LIN7-4-2", "DEMO-Righe.orv", kRigheRows, stripes,
                       "Secondo progetto di esempio della macchina dimostrativa %1, configurazione %2 "
                       "(finezza %3, diametro %4\", %5 aghi, %6 ranghi).\n"
                       "Righe a tre colori e una fascia a quadretti su quattro cadute.\n"
                       "Il file è protetto: per modificarlo salvarne una copia con un altro nome."};

    // Declared before the document, which holds a pointer to it, and used once more for the
    // concatenation at the end.
    QOrvandoMachine m1;
    if (!loadMachine(m1, folder, rombi.cfg))
        return false;
    QOrvandoDoc doc1(&m1);
    const QString rombiPath = sampleDir(demo, QOrvandoCom::projectsDefFolder(), m1) + QLatin1Char('/') + QLatin1String(rombi.file);
    // A failure ends the run here, but files written before it stay in the folder.
    if (!writeProject(doc1, rombi, rombiPath, true))
        return false;
    // Takes the same document, as the free data it exports is still in memory there.
    if (!writeFreeModeFile(doc1, sampleDir(demo, QOrvandoCom::repositoryDefFolder(), m1) + QStringLiteral("/DEMO-Comandi")
                                         + QOrvandoCom::freeModeFilesExt()))
        return false;

    // A machine of its own, so that m1 keeps the first configuration for the concatenation.
    QOrvandoMachine m2;
    if (!loadMachine(m2, folder, righe.cfg))
        return false;
    QOrvandoDoc doc2(&m2);
    const QString righePath = sampleDir(demo, QOrvandoCom::projectsDefFolder(), m2) + QLatin1Char('/') + QLatin1String(righe.file);
    if (!writeProject(doc2, righe, righePath, false))
        return false;

    // A concatenation of the first configuration: the sample twice.
    return writeLinkFile(m1,
                         sampleDir(demo, QOrvandoCom::projectLinkDefFolder(), m1) + QStringLiteral("/DEMO-Catena")
                             + QOrvandoCom::concatenateFilesExt(),
                         {QString::fromLatin1(rombi.file), QString::fromLatin1(rombi.file)});
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 2) {
        std::fprintf(stderr, "usage: orvdoc_make_sample [demo machine folder]\n");
        return 1;
    }
#ifdef ORVDOC_DEMO_SOURCE
    // The default folder is fixed when the tool is built. Without the definition the path is empty
    // and the argument becomes necessary.
    QString demo = QStringLiteral(ORVDOC_DEMO_SOURCE);
#else
    QString demo;
#endif
    // The argument replaces the default and is decoded with the system's local encoding.
    if (argc == 2)
        demo = QString::fromLocal8Bit(argv[1]);
    // The description file proves that this is a demo machine folder, so a mistyped path does not
    // get new folders. The folder only receives the samples; the machine used is the one
    // installDemoMachine sets up.
    if (demo.isEmpty() || !QFileInfo(demo + QStringLiteral("/Data/machine.json")).isFile()) {
        std::fprintf(stderr, "orvdoc_make_sample: %s: no demo machine folder\n", qPrintable(demo));
        return 1;
    }
    if (!run(demo)) {
        std::fprintf(stderr, "orvdoc_make_sample: %s\n", qPrintable(g_error));
        return 1;
    }
    return EXIT_SUCCESS;
}
