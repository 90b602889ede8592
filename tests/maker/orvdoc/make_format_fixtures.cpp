// Wrote the committed format fixtures (tests/maker/orvdoc/fixtures/formats,
// renamed v<major>.orv, .ofm, .ocn after the run: v1 by format 1.0, v2 by
// format 2.0, v3 by format 3.0): a project, a free-command file and a
// concatenation with every block filled. Run once when a format version is
// made; never again for that version, so that the tests keep opening the
// bytes users already have on disk.
#include "orvdoctestdata.h"
#include "qfreemodedoc.h"
#include "qmoduledocm.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvdocfile.h"
#include "qprojectdoc.h"
#include "qprojectlinkdoc.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

// Builds three documents in memory on top of a demo machine and saves them as fixture.orv,
// fixture.ofm and fixture.ocn in the folder given as the only argument. The project and the
// free-command document are filled, get their header compiled and are then saved; the
// concatenation is filled and saved directly. The first failure ends the run, so files saved
// before it stay in the folder. The exit code is 0 on success, 1 on a failed step and 2 on a wrong
// argument count.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir dir;
    QString error;
    // Owned here and declared before doc, which is built on the bare pointer, so the machine is
    // destroyed after it.
    std::unique_ptr<QOrvandoMachine> machine(OrvDocTest::demoMachine(dir, &error));
    if (!machine) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    QOrvandoDoc doc(machine.get());
    if (!doc.createProjectDoc(out + QStringLiteral("/fixture.orv"), 64))
        return 1;
    QProjectDoc *p = doc.refProjectDoc();
    OrvDocTest::fillProject(*p);
    p->refDocInfo()->setName(QStringLiteral("fixture.orv"));
    p->compileHeader();
    if (!QOrvDocFile::saveProject(out + QStringLiteral("/fixture.orv"), *p, true, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    QFreeModeDoc *fm = doc.createFreeModeDoc(out + QStringLiteral("/fixture.ofm"), 16);
    OrvDocTest::fillCommands(*fm->refCommands(), 3);
    // Both arrays get 96 * 16 = 1536 entries; 16 is the number given to createFreeModeDoc() above,
    // and the two have to agree.
    fm->stitchCells = QVector<uchar>(96 * 16, 4);
    fm->stitchInfo = QVector<unsigned int>(96 * 16, 0x12345678);
    fm->setStepsAssociation({0, 2, 2}, {0, qRgb(9, 8, 7), qRgb(9, 8, 7)});
    fm->addModuleMglAssociation(2)->addModuleAssoc(1, 10, QStringLiteral("m1.mgl"));
    QModuleDocM module;
    module.setData("module bytes");
    // Archived under the same name that the association above refers to, so the file holds both
    // the reference and the module bytes.
    fm->refProjectArchive()->addModule(QStringLiteral("m1.mgl"), module);
    fm->refProjectGuiSetup()->addGuiPinza(1, 1, 2);
    fm->setMemo(QStringLiteral("promemoria"));
    fm->compileHeader();
    QImage preview(10, 16, QImage::Format_ARGB32);
    preview.fill(Qt::blue);
    fm->setPreview(preview);
    // The result is kept so that fm, which this function has to delete, is freed on both outcomes
    // before an error is reported.
    const bool fmOk = QOrvDocFile::saveFreeMode(out + QStringLiteral("/fixture.ofm"), *fm, false, &error);
    delete fm;
    if (!fmOk) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    QProjectLinkDoc l;
    l.setMachineName(machine->getName());
    l.refMachineInfo()->m_strNameCfg = QStringLiteral("LIN7-8-4");
    l.refMachineInfo()->m_nGauge = 28;
    l.refMachineInfo()->m_nDiameter = 13;
    l.name = QStringLiteral("catena");
    l.unnamed = false;
    l.sockCountLockMachine = true;
    l.sockCountGenUseMachine = true;
    l.sockCountGenProgrammed = 120;
    l.genOperation = QStringLiteral("B");
    l.sockCountBagUseMachine = true;
    l.sockCountBagProgrammed = 12;
    l.bagOperation = QStringLiteral("C");
    l.sockCountBagArticleChange = true;
    l.sockCountBagNumber = 2;
    // art0, art1 and art2 get 1, 2, 3 and 0, 10, 20. The first flag is set only on art1 and the
    // second only on art2, so swapped flags can be told apart when the file is read.
    for (int i = 0; i < 3; ++i)
        l.addProject(QStringLiteral("art%1").arg(i), 1 + i, 10 * i, i == 1, i == 2);
    if (!QOrvDocFile::saveLink(out + QStringLiteral("/fixture.ocn"), l, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
