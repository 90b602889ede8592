#pragma once
// The demo project open in a main window for the module and pattern tests,
// with what they share: the zone finder, a plane read and set, the mouse on
// the drawing, the module browser answered.

#include "support/demomachine.h"
#include "support/onscreen.h"
#include "support/fifowriter.h"
#include "support/projectsreadonce.h"

#include "core/qorvandoprompt.h"
#include "drawingview/qprojectview.h"
#include "graphictools/qdockcolor.h"
#include "graphictools/qdockcolorbutton.h"
#include "graphictools/qdockgrhtools.h"
#include "import/qdlgimportcolorsremap.h"
#include "import/qdlgimportoption.h"
#include "import/qdlgimportselcolor.h"
#include "projectwindow/qchildtitle.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qdlgmodulebrowser.h"
#include "qdlgmodulemanage.h"
#include "qmacsetting.h"
#include "qpreview.h"
#include "qmoduledocc.h"
#include "qmoduleassociations.h"
#include "qwgtmoduleasscolor.h"
#include "qdlgmodulemglmanage.h"
#include "qdlgnewname.h"
#include "qdlgopzionimod.h"
#include "qdlgopzionipat.h"
#include "qmoduledocm.h"
#include "qmodulemanage.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomainwindow.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qorvextmodal.h"
#include "qprojectarchive.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "qwgtcolorass.h"
#include "tools.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QDockWidget>
#include <QFile>
#include <QGraphicsScene>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopedPointer>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QtEndian>

#include <functional>

namespace appmodules {
constexpr int kZoom = 4;

inline int press(QDialog &dialog, const char *button)
{
    if (auto *b = dialog.findChild<QAbstractButton *>(QString::fromLatin1(button)))
        b->click();
    return dialog.result();
}

// "Gestione moduli" answered as a user imports the archive's `file` as it
// is: opened as a picture, at its own size, each colour kept.
inline void answerImportAsItIs(const QString &file)
{
    QDlgOpzioniMod::setTestHook([](QDlgOpzioniMod &) { return int(QDlgOpzioniMod::eOpen); });
    QDlgModuleBrowser::setTestHook([file](QDlgModuleBrowser &b) {
        b.selectFile(file);
        return int(QModuleManage::eOpenImportImage);
    });
    QOrvExtTestHook<QDlgImportOption>::set([](QDlgImportOption &o) { return press(o, "butOk"); });
    QOrvExtTestHook<QDlgImportColorsRemap>::set([](QDlgImportColorsRemap &r) {
        press(r, "butSameCol");
        return press(r, "butOk");
    });
}

// An 8-bit BMP of width x height palette indexes 0: its header and palette
// written, its pixels a hole of the file's size, taking no disk.
inline bool writeBlankBmp(const QString &path, int width, int height)
{
    constexpr quint32 offset = 14 + 40 + 256 * 4;
    const qint64 pixels = qint64((width + 3) & ~3) * height;
    QByteArray head(offset, '\0');
    head[0] = 'B';
    head[1] = 'M';
    qToLittleEndian<quint32>(quint32(offset + pixels), head.data() + 2);
    qToLittleEndian<quint32>(offset, head.data() + 10);
    qToLittleEndian<quint32>(40, head.data() + 14);
    qToLittleEndian<qint32>(width, head.data() + 18);
    qToLittleEndian<qint32>(height, head.data() + 22);
    qToLittleEndian<quint16>(1, head.data() + 26); // planes
    qToLittleEndian<quint16>(8, head.data() + 28); // bits a pixel
    qToLittleEndian<quint32>(256, head.data() + 46); // colours
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(head) == head.size()
           && f.resize(offset + pixels);
}

// A plane of `index` blobs: k squares of 3 x 3 cells on a background of 0,
// two cells apart so that no two touch.
inline QImage blobs(int width, int height, int k, uchar index)
{
    QImage image(width, height, QImage::Format_Indexed8);
    QVector<QRgb> grey(256);
    for (int i = 0; i < 256; ++i)
        grey[i] = qRgb(i, i, i);
    image.setColorTable(grey);
    image.fill(0);
    int placed = 0;
    for (int y = 1; y + 3 < height && placed < k; y += 5)
        for (int x = 1; x + 3 < width && placed < k; x += 5, ++placed)
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx)
                    image.setPixel(x + dx, y + dy, index);
    return image;
}

// The plain flood fill the zone finder must agree with: in row order, every
// cell of `index` not yet reached starts a zone, filled through its four
// neighbours; the scan stops when `limit` zones are found.
inline QModuleManage::Zones floodFillZones(const QImage &plane, int index, int limit)
{
    QModuleManage::Zones zones;
    QVector<bool> reached(plane.width() * plane.height(), false);
    for (int y = 0; y < plane.height(); ++y)
        for (int x = 0; x < plane.width(); ++x) {
            if (plane.pixelIndex(x, y) != index || reached[y * plane.width() + x])
                continue;
            zones.starts.append(QPoint(x, y));
            if (limit > 0 && zones.starts.size() >= limit) {
                zones.overLimit = true;
                return zones;
            }
            QVector<QPoint> todo{QPoint(x, y)};
            reached[y * plane.width() + x] = true;
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                for (const QPoint &n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)})
                    if (plane.valid(n) && plane.pixelIndex(n) == index && !reached[n.y() * plane.width() + n.x()]) {
                        reached[n.y() * plane.width() + n.x()] = true;
                        todo.append(n);
                    }
            }
        }
    return zones;
}

// The 4-connected zone of the cell's index around it: 1 inside, 0 outside.
inline QImage floodFillZone(const QImage &plane, QPoint from)
{
    QImage zone(plane.size(), QImage::Format_Indexed8);
    zone.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    zone.fill(0);
    const int index = plane.pixelIndex(from);
    QVector<QPoint> todo{from};
    zone.setPixel(from, 1);
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        for (const QPoint &n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)})
            if (plane.valid(n) && plane.pixelIndex(n) == index && !zone.pixelIndex(n)) {
                zone.setPixel(n, 1);
                todo.append(n);
            }
    }
    return zone;
}

inline QRect zoneBounds(const QImage &zone)
{
    QRect box;
    for (int y = 0; y < zone.height(); ++y)
        for (int x = 0; x < zone.width(); ++x)
            if (zone.pixelIndex(x, y))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// `count` palette indexes of the plane, each of a colour of its own and
// none of the background's colour.
inline QList<uchar> distinctColours(const QImage &plane, uchar background, int count)
{
    QList<uchar> found;
    for (int i = 1; i < 256 && found.size() < count; ++i) {
        bool distinct = uchar(i) != background && plane.color(i) != plane.color(background);
        for (uchar o : std::as_const(found))
            distinct = distinct && plane.color(i) != plane.color(o);
        if (distinct)
            found << uchar(i);
    }
    return found;
}

// The colours the drawing view shows at the centres of a block of cells.
inline QImage shownCells(QProjectView *view, const QRect &cells)
{
    return testsupport::shownCells(view, view->zoom(), cells);
}

// A plane's cells in their colours.
inline QImage cellColours(const QImage &plane, const QRect &cells)
{
    QImage out(cells.size(), QImage::Format_RGB32);
    for (int y = 0; y < cells.height(); ++y)
        for (int x = 0; x < cells.width(); ++x)
            out.setPixel(x, y, plane.color(plane.pixelIndex(cells.left() + x, cells.top() + y)) | 0xff000000u);
    return out;
}

// A plane drawn from rows of text: '.' is 0, a digit is that index.
inline QImage drawn(const QStringList &rows)
{
    QImage image = blobs(int(rows.first().size()), int(rows.size()), 0, 0);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows.at(y).size(); ++x)
            if (rows.at(y).at(x).isDigit())
                image.setPixel(x, y, uint(rows.at(y).at(x).digitValue()));
    return image;
}
} // namespace appmodules

class AppModulesFixture : public QObject
{
protected:
    void setUpCase();
    void tearDownCase();
    void setUpOne();
    void tearDownOne();

    QProjectChildWindow *active() const { return qobject_cast<QProjectChildWindow *>(m_window->activeChild()); }
    QProjectView *view() const { return active()->projectView(); }
    QString archive() const { return active()->projectDoc()->getProjArchDir(); }
    QImage plane(int p = 0) const;
    void setPlane(const QImage &indexes);
    // The demo project copied to a file of its own and opened from there,
    // to be saved and read back.
    QString openCopy(const QString &name);
    void reopen(const QString &path);
    // Colours of the cylinder's bar the machine does not protect.
    QList<uchar> fillableColours(const QImage &plane, uchar background, int count);
    void selectRect(QPoint from, QPoint to);
    // The cylinder drawn as `count` blobs of one colour on the demo's
    // background, and righe.bmp in the archive, a 2 x 1 module of two other
    // colours: the blob's colour and the module's, in that order.
    void drawBlobsAndModule(int count, QList<uchar> *colours);
    // "Gestione moduli": the colour's row of the module browser associated
    // with righe.bmp, and the zones replaced; false when no row has it.
    bool replaceZonesOf(uchar colour);
    void mouse(QEvent::Type type, QPoint cell, Qt::MouseButton button, Qt::MouseButtons buttons);
    QRgb cellRgb(const QImage &p, int x, int y) const { return p.color(p.pixelIndex(x, y)) | 0xff000000u; }
    // "Riempie con pattern utente" picked in the tool dock and clicked on the
    // first zone of another colour than the left edge, half-way down the
    // drawing `before`; the zone clicked and its bounds in the out-parameters.
    void fillZoneWithUserPattern(const QImage &before, QImage *zone, QRect *box);
    // What the plane `before` becomes when the zone is tiled from its top-left
    // cell with the picture `tile`, in colours.
    QVector<QRgb> tiled(const QImage &before, const QImage &zone, const QRect &box,
                        std::function<QRgb(int, int)> tile, QSize tileSize) const;

    QGraphicsScene m_scene;
    // The demonstration project read once for the program: each case's
    // window is handed a fresh copy of that read while the file holds the
    // same bytes.
    QScopedPointer<testsupport::ProjectsReadOnce> m_reads;
    QScopedPointer<QOrvandoMainWindow> m_window;
    QString m_file;
    QStringList m_warnings;
    QString m_saveAnswer;
};
