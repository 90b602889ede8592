// A Vell plane drawn in free-command mode: "Importa piano cilindro" floats
// the cylinder on the Vell plane shown, and laid there it stays when the
// leave keeps the changes (in the window and the file read back) and goes
// back to the plane the mode started from when the leave drops them.

#include "freemodewindowfixture.h"

#include "drawingview/qprojectview.h"
#include "import/qdlgimportcolorsremap.h"
#include "projectwindow/qchildtitle.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qmatrixpixel.h"
#include "qorvandodoc.h"
#include "qorvandomainwindow.h"
#include "qorvandomessagebox.h"
#include "qorvextmodal.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"
#include "winbitmap.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

namespace {

// The cells of an 8-bit picture, row by row from the top, as a matrix
// plane holds them.
QByteArray cellsOf(const QImage &picture)
{
    QByteArray cells;
    for (int y = 0; y < picture.height(); ++y)
        cells.append(reinterpret_cast<const char *>(picture.constScanLine(y)), picture.width());
    return cells;
}

// The plane shown by its button in the window's title strip, as a user
// picks it.
void showPlane(QProjectChildWindow *w, int plane)
{
    if (w->viewPlane() == plane)
        return;
    QPushButton *button = w->titleStrip()->planeButton(plane);
    QVERIFY2(button && button->isEnabled(), qPrintable(QStringLiteral("plane %1").arg(plane)));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(w->viewPlane(), plane);
}

int press(QDialog &dialog, const char *button)
{
    if (auto *b = dialog.findChild<QAbstractButton *>(QString::fromLatin1(button)))
        b->click();
    return dialog.result();
}

} // namespace

class TstAppFreeModeVell : public QObject, protected FreeModeWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpOnce(); }
    void init() { setUp(); }
    void cleanup()
    {
        tearDown();
        QOrvExtTestHook<QDlgImportColorsRemap>::set(nullptr);
    }
    void importedVellPlaneFollowsTheLeave_data();
    void importedVellPlaneFollowsTheLeave();
};

void TstAppFreeModeVell::importedVellPlaneFollowsTheLeave_data()
{
    QTest::addColumn<bool>("saveFirst"); // "Salva" in free mode before leaving
    QTest::addColumn<bool>("keep");      // the answer to "keep the changes?"
    QTest::newRow("left keeping the changes") << false << true;
    QTest::newRow("left without the changes") << false << false;
    // Saved, the window is not modified: the leave asks nothing and keeps.
    QTest::newRow("saved, then left") << true << true;
}

// "Importa piano cilindro" on the VellKnit plane in free-command mode, the
// plane laid down: a leave that keeps the changes keeps it, in the window
// and in the file read back (a save in the mode writes it too); a leave
// without them gives the plane back as it was when the mode started.
void TstAppFreeModeVell::importedVellPlaneFollowsTheLeave()
{
    QFETCH(bool, saveFirst);
    QFETCH(bool, keep);
    const int knit = 1;
    {
        // The demo's VellKnit plane is its cylinder's: one colour instead,
        // so that the import shows.
        QProjectDoc doc;
        QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, doc));
        QMatrixPixel *cells = doc.refMatrixPixel();
        const QByteArray plain(cells->planeData(knit).size(), char(cells->planeData(knit).at(0)));
        QVERIFY(cells->setPlaneData(knit, plain));
        QVERIFY(QOrvandoDoc::saveProjectFile(m_copy, doc));
    }
    QProjectDoc before;
    QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, before));
    const QByteArray planeBefore = before.refMatrixPixel()->planeData(knit);
    QProjectChildWindow *w = openInFreeMode();
    QVERIFY(w);
    showPlane(w, knit);
    QAction *importPlane = act(QStringLiteral("Importa piano cilindro"));
    QVERIFY(importPlane->isEnabled());
    QOrvExtTestHook<QDlgImportColorsRemap>::set([](QDlgImportColorsRemap &r) { return press(r, "butOk"); });
    importPlane->trigger();
    const int doc = w->projectImage()->toolsDoc();
    QVERIFY(ToolsWORKINGAREA_GetPlaneDibSize(doc) > 0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w->projectView(), &enter);
    QCOMPARE(ToolsWORKINGAREA_GetPlaneDibSize(doc), 0);
    const QByteArray laid = cellsOf(OrvDibToImage(ToolsGetPlaneDIB(w->projectImage()->toolsDoc(), knit)));
    QVERIFY(laid != planeBefore);

    if (saveFirst) {
        QAction *save = act(QStringLiteral("Salva"));
        QVERIFY(save->isEnabled());
        save->trigger();
        QProjectDoc saved;
        QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, saved));
        QVERIFY(saved.refMatrixPixel()->planeData(knit) == laid);
    }
    for (int caseNo : {3, 4, 5})
        m_answers.insert(caseNo, QMessageBox::Yes);
    m_answers.insert(QOrvandoMessageBox::eFreeCmdModified, keep ? QMessageBox::Yes : QMessageBox::No);
    act(QStringLiteral("Passa in Modalità &Automatica"))->trigger();
    QVERIFY(!w->isFreeModeActive());
    for (const QOrvandoAdvisorRequest &r : std::as_const(m_advisors))
        QVERIFY2(r.advisor != QLatin1String("execWarningOk"), qPrintable(r.message));

    const QByteArray expected = keep ? laid : planeBefore;
    // What the window shows on the plane,
    showPlane(w, knit);
    QVERIFY(cellsOf(OrvDibToImage(ToolsGetPlaneDIB(w->projectImage()->toolsDoc(), knit))) == expected);
    // and what the file saved on the way out holds.
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, reread));
    QVERIFY(!reread.isFreeCmdMode());
    QVERIFY(reread.refMatrixPixel()->planeData(knit) == expected);
    QVERIFY(reread.refMatrixPixel()->planeData(0) == before.refMatrixPixel()->planeData(0));
}

QTEST_MAIN(TstAppFreeModeVell)
#include "tst_appfreemodevell.moc"
