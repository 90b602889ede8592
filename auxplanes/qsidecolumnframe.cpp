/*
 * Ties a pixel row of a narrow column to a drawing line and a cluster, and paints, labels and
 * serves that column from this one mapping. Scroll and zoom are shared state: hit tests, bands and
 * cluster lines all read them, so they must be current before a paint or a mouse position is
 * handled. A paint goes through paintKept, which hands the kept picture a key and a callback; the
 * callback renders a tile by running the column's content with the scroll moved to the tile's top.
 * Menus, tooltips, dialog placement and the resampling of per-line bytes stand apart from that
 * path.
 */
#include "qsidecolumnframe.h"

#include "qorvandocom.h"
#include "qorvandomessagebox.h"
#include "qorvandopicture.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPoint>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>

namespace {
QSideColumnFrame::MenuHook &menuHook()
{
    // Held inside the function, so it is constructed on first use and can be set at any point of
    // the program's start.
    static QSideColumnFrame::MenuHook hook;
    return hook;
}

// The loading and take-down bands' grey.
const QColor kLoadingBands(192, 192, 192, 255);
} // namespace

QSideColumnFrame::QSideColumnFrame(QGraphicsView *view)
    : m_pView(view)
{
    if (view) {
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view->setMouseTracking(true);
        // The drawing view scrolls the column; it never scrolls by itself.
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A fixed one-unit scene rectangle, with the top-left alignment, keeps the view from
        // deriving its extent from the scene's items.
        view->setSceneRect(0, 0, 1, 1);
        // The column's fixed width is all content (the scheme's item column
        // ends at its last pixel).
        view->setFrameShape(QFrame::NoFrame);
        // Every paint covers what it exposes with opaque kept pictures: no
        // background fill first, no painter state saved around the scene.
        view->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
        // With DontSavePainterState the view does not restore the painter after drawing, so pen,
        // font or brush left by one step carry over to the next; painting code here sets what it
        // needs itself.
        view->setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
    }
    // A top-level label: the column is too narrow to hold its tooltip.
    m_pToolTip = new QLabel(nullptr, Qt::ToolTip);
    m_pToolTip->hide();
}

QSideColumnFrame::~QSideColumnFrame()
{
    // The label was created without a parent, so no widget tree deletes it.
    delete m_pToolTip;
}

void QSideColumnFrame::takeLinesPerCluster(int lpc)
{
    // A value of 0 or less is stored as 1, which keeps linesPerCluster() usable as a divisor.
    m_nLinesPerCluster = qMax(1, lpc);
}

int QSideColumnFrame::countClusters(int lpc)
{
    // The division drops a part cluster: 100 lines at 8 per cluster count as 12, the 4 left over
    // being in none. The lpc given here counts, not the stored one.
    m_nClusters = lpc > 0 ? m_size.height() / lpc : 0;
    return m_nClusters;
}

void QSideColumnFrame::followVScroll(int value)
{
    m_nVScroll = value;
    // Only this column: the drawing view, the rulers and the other columns
    // follow the same scroll bar themselves, so a scene-wide update would
    // repaint each of them once more.
    if (m_pView)
        m_pView->viewport()->update();
}

int QSideColumnFrame::lineAt(qreal y) const
{
    if (m_fZoom <= 0.0f)
        return 0;
    return static_cast<int>((static_cast<float>(y) + static_cast<float>(m_nVScroll)) / m_fZoom);
}

int QSideColumnFrame::clusterOfLine(int line, int count, int lpc)
{
    if (lpc <= 0)
        return 0;
    return count - line / lpc;
}

int QSideColumnFrame::lineTop(int line) const
{
    return static_cast<int>(static_cast<float>(line) * m_fZoom - static_cast<float>(m_nVScroll));
}

QRect QSideColumnFrame::lineBand(int first, int last, int x, int width) const
{
    const int height = static_cast<int>(static_cast<float>(last - first + 1) * m_fZoom);
    return QRect(x, lineTop(first), width, height);
}

QRect QSideColumnFrame::clusterBand(int first, int last, int count, int lpc, int x, int width) const
{
    // Clusters count upwards but lines count downwards, so the highest cluster fixes the top. For
    // clusters 2 to 3 of 12 at 8 lines each, 9 clusters or 72 lines lie above, and 88 - 72 = 16
    // lines lie inside.
    const int linesAbove = (count - last) * lpc;
    const int linesIn = (count - first + 1) * lpc - linesAbove;
    return QRect(x, lineTop(linesAbove), width, static_cast<int>(static_cast<float>(linesIn) * m_fZoom));
}

QVector<QSideColumnFrame::ClusterLine> QSideColumnFrame::clusterLines(int total, int lpc) const
{
    QVector<ClusterLine> result;
    const int step = static_cast<int>(static_cast<float>(lpc) * m_fZoom);
    if (step <= 0 || total < 0)
        return result;
    // Counted from the bottom line (cluster 1) up, so a part cluster at the
    // top gets the top line.
    const int n = total / step;
    // The remainder is the height of the part cluster at the top. A total of 100 with a step of 8
    // gives n = 12 and a first line at 4 numbered 13, then 12 numbered 12, down to 100 numbered 1,
    // before the scroll is taken off.
    int y = total % step;
    result.reserve(n + 1);
    for (int k = n; k >= 0; --k) {
        result.append({y - m_nVScroll, k + 1});
        y += step;
    }
    return result;
}

// ---------------------------------------------------------------- painting

QVector<qint64> QSideColumnFrame::baseKey() const
{
    QVector<qint64> key;
    // Room for what a column adds without growing.
    key.reserve(32);
    // Kept in steps of 1/1024, so that fractional zooms differ in an integer key.
    key << qint64(m_fZoom * 1024.0f);
    if (m_pView) {
        const QWidget *port = m_pView->viewport();
        key << port->width() << qint64(port->palette().color(port->backgroundRole()).rgba());
    }
    return key;
}

void QSideColumnFrame::paintKept(QPainter *painter, const QRectF &exposed)
{
    const int width = m_pView ? m_pView->viewport()->width() : int(exposed.right()) + 1;
    // Stored before the picture is asked to paint, because renderTile fills its tiles with it.
    m_ground = m_pView ? m_pView->viewport()->palette().color(m_pView->viewport()->backgroundRole())
                       : QColor(Qt::white);
    // A key function set by the column replaces baseKey() entirely, so it has to include the
    // shared parts itself; a dependency left out of the key cannot mark a kept picture as
    // outdated.
    m_picture.paint(painter, exposed.toAlignedRect(), m_nVScroll, width, m_key ? m_key() : baseKey(),
                    [this](QPainter &p, int top, int height) { renderTile(p, top, height); });
}

void QSideColumnFrame::renderTile(QPainter &painter, int top, int height)
{
    const int width = m_pView ? m_pView->viewport()->width() : 0;
    const QRectF area(0, 0, width, height);
    painter.fillRect(area, m_ground);
    if (!m_content)
        return;
    // The content is painted with the rules of the view, scrolled to the
    // tile's top.
    const int kept = m_nVScroll;
    // lineTop and the other mapping methods subtract the scroll, so this makes them yield tile
    // coordinates: with a top of 256, drawing pixel 300 lands on tile row 44. The real scroll must
    // be put back afterwards, or hit tests and later paints would be shifted.
    m_nVScroll = top;
    m_content(painter, area);
    m_nVScroll = kept;
}

void QSideColumnFrame::paintEmpty(QPainter *painter, const QRectF &exposed) const
{
    // Read from the palette again, since m_ground is set in paintKept and may not be valid here.
    const QColor ground = m_pView ? m_pView->viewport()->palette().color(m_pView->viewport()->backgroundRole())
                                  : QColor(Qt::white);
    painter->fillRect(exposed, ground);
}

void QSideColumnFrame::paintGround(QPainter &painter, const QRectF &rect, int modelLines) const
{
    // Truncated in the same way as the total in paintClusterLines, so the white ends at the line
    // that closes cluster 1.
    const qreal bottom = qreal(static_cast<int>(static_cast<float>(modelLines) * m_fZoom)) - m_nVScroll;
    if (bottom > rect.y())
        painter.fillRect(QRectF(rect.x(), rect.y(), rect.width(), bottom - rect.y()), Qt::white);
}

void QSideColumnFrame::paintClusterLines(QPainter &painter, const QRectF &rect, int modelLines, int lpc, int x1,
                                         bool numbers) const
{
    // The same layout as clusterLines, but computed for the exposed part alone, without building a
    // list.
    const int total = static_cast<int>(static_cast<float>(modelLines) * m_fZoom);
    const int step = static_cast<int>(static_cast<float>(lpc) * m_fZoom);
    if (step <= 0 || total < 0)
        return;
    numbers = numbers && numbersShown();
    const int x2 = static_cast<int>(rect.x() + rect.width());
    const int n = total / step;
    const int first = total % step;
    // Only the lines (and the numbers standing above them) that show.
    static const int labelHeight = QFontMetrics(labelFont()).height();
    const int textHeight = numbers ? labelHeight : 0;
    // The range is widened by a pixel and a text height, since a number stands above its line and
    // can show while the line itself is below the rectangle. With 96 lines, a step of 32, scroll
    // 100, rows 0 to 64 and a text height of 13, j runs from 99 / 32 = 3 to 178 / 32 + 1 = 6.
    // Clamping to 0 and n keeps it on existing lines.
    const int from = qMax(0, (static_cast<int>(rect.top()) - 1 + m_nVScroll - first) / step);
    const int to = qMin(n, (static_cast<int>(rect.bottom()) + textHeight + 1 + m_nVScroll - first) / step + 1);
    painter.setPen(Qt::black);
    for (int j = from; j <= to; ++j) {
        const int y = first + j * step - m_nVScroll;
        painter.drawLine(x1, y, x2, y);
        if (numbers)
            paintNumber(painter, x1 + 1, y - 1, n - j + 1);
    }
}

void QSideColumnFrame::paintNumber(QPainter &painter, int x, int y, int number) const
{
    static const int ascent = QFontMetrics(labelFont()).ascent();
    auto it = m_numbers.find(number);
    if (it == m_numbers.end()) {
        // Bounds the cache by dropping it whole; this has to come before the insert, which gives
        // the iterator used below.
        if (m_numbers.size() > 4096)
            m_numbers.clear();
        QStaticText text(QString::number(number));
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), labelFont());
        it = m_numbers.insert(number, text);
    }
    // Has to be the font the text was prepared with, otherwise the layout is done again at
    // drawing.
    painter.setFont(labelFont());
    // Static text is placed by its top left corner, so the ascent turns the baseline y into a top.
    painter.drawStaticText(QPoint(x, y - ascent), *it);
}

void QSideColumnFrame::paintHighlight(QPainter &painter, int first, int last, int width, const QColor &color) const
{
    // -1 at either end stands for no highlight.
    if (first == -1 || last == -1)
        return;
    painter.fillRect(lineBand(first, last, 0, width), color);
}

void QSideColumnFrame::paintLoadingBands(QPainter &painter, const QProjectDoc *doc, int width) const
{
    if (!doc)
        return;
    const int ela = doc->projectElaLines();
    const int car = doc->getCaricoLines();
    const int sca = doc->getScaricoLines();
    painter.fillRect(QRect(0, lineTop(ela - car), width, static_cast<int>(static_cast<float>(car) * m_fZoom)),
                     kLoadingBands);
    painter.fillRect(QRect(0, lineTop(0), width, static_cast<int>(static_cast<float>(sca) * m_fZoom)),
                     kLoadingBands);
}

QFont QSideColumnFrame::labelFont()
{
    return QFont(QStringLiteral("Tahoma"), 8, QFont::Normal, false);
}

QString QSideColumnFrame::resourceFolder()
{
    return QOrvandoRegistry().machinePath() + QOrvandoCom::machineResourceFolder();
}

// ---------------------------------------------------------------- tooltip

void QSideColumnFrame::showToolTip(const QString &html, const QPoint &globalPos)
{
    m_pToolTip->setText(html);
    // The label must take the size of its new text first, as the move uses its width to put the
    // right edge at the given point.
    m_pToolTip->adjustSize();
    m_pToolTip->move(globalPos.x() - m_pToolTip->width(), globalPos.y());
    m_pToolTip->show();
}

void QSideColumnFrame::hideToolTip()
{
    m_pToolTip->hide();
}

QString QSideColumnFrame::toolTipHead(const QString &imageSource)
{
    return QStringLiteral("<div style=&#34;text-align&#58;><center><img src = '%1' height='32' width='32' "
                          "alt='sometext'/></center>")
        .arg(html(imageSource));
}

// Returns an empty string when the picture cannot be read or encoded. Scaling keeps the
// proportions, so 200 x 100 becomes 64 x 32; a picture within 64 x 64 keeps its size.
QString QSideColumnFrame::toolTipPicture(const QString &path)
{
    QImage picture = QOrvandoPicture::image(path);
    if (picture.isNull())
        return QString();
    // Shown at 32 x 32: a large picture would make every tooltip text large.
    if (picture.width() > 64 || picture.height() > 64)
        picture = picture.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return QString();
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// The apostrophe is replaced after the general escaping; done before, the ampersand of its entity
// would be escaped in turn.
QString QSideColumnFrame::html(const QString &text)
{
    // Also the quote, since a path stands inside a quoted attribute.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

// ---------------------------------------------------------------- menus and dialogs

int QSideColumnFrame::execMenu(QWidget *parent, const QVector<MenuRow> &rows)
{
    // The hook is asked before the test mode check, so a test with a hook gets its answer and one
    // without gets -1.
    if (menuHook())
        return menuHook()(rows);
    if (QStandardPaths::isTestModeEnabled())
        return -1;
    QMenu menu(parent);
    for (const MenuRow &row : rows) {
        QAction *action = menu.addAction(QIcon(row.icon), row.text);
        action->setData(row.data);
    }
    const QAction *chosen = menu.exec(QCursor::pos());
    // Read while the menu still exists, since it owns the actions; a dismissed menu gives a null
    // action.
    return chosen ? chosen->data().toInt() : -1;
}

void QSideColumnFrame::setMenuHook(MenuHook hook)
{
    // An empty hook brings the real menu back.
    menuHook() = std::move(hook);
}

bool QSideColumnFrame::explainReadOnly(const QProjectDoc *project)
{
    if (!project)
        return false;
    // Checked first, so a project that is both under size control and protected gets one message,
    // the SCS one.
    if (project->scsIsModeControl()) {
        QOrvandoMessageBox::execScsAdvisor(4, QString());
        return true;
    }
    if (project->isProtectedMode()) {
        QOrvandoMessageBox box(QCoreApplication::translate(
            "QSideColumnFrame", "Il progetto è protetto:\nschema, scheletro e zone SCS non si possono modificare."));
        box.execWarningClose();
        return true;
    }
    return false;
}

void QSideColumnFrame::placeLeftOfPointer(QWidget *dialog)
{
    if (!dialog)
        return;
    // Settles the dialog's size before its width and height are used for the position.
    dialog->adjustSize();
    const QPoint pointer = QCursor::pos();
    QPoint at(pointer.x() - dialog->width() - 60, pointer.y());
    // Kept on the screen the pointer is on.
    if (const QScreen *screen = QGuiApplication::screenAt(pointer)) {
        const QRect free = screen->availableGeometry();
        // The inner qMax keeps the upper bound from falling below the lower one when the dialog is
        // wider than the screen; its left edge then stays visible. On a screen starting at 0, a
        // pointer at 300 and a dialog 400 wide give -160, which becomes 0.
        at.setX(qBound(free.left(), at.x(), qMax(free.left(), free.right() - dialog->width())));
        at.setY(qBound(free.top(), at.y(), qMax(free.top(), free.bottom() - dialog->height())));
    }
    dialog->move(at);
}

// ---------------------------------------------------------------- stretch

void QSideColumnFrame::stretchLineBytes(int newLines)
{
    m_vNewLines.clear();
    const int oldLines = m_vOldLines.size();
    if (newLines > 0 && oldLines > 0) {
        // One byte per row as a palette index that is its own blue value,
        // scaled like the drawing (nearest row), read back from blue.
        QImage image(4, oldLines, QImage::Format_Indexed8);
        QVector<QRgb> table(256);
        for (int i = 0; i < 256; ++i)
            table[i] = qRgb(0, 0, i);
        image.setColorTable(table);
        // A new QImage has undefined pixels and the loop below writes column 0 alone.
        image.fill(0);
        for (int i = 0; i < oldLines; ++i)
            image.setPixel(0, i, m_vOldLines.at(i));
        // Fast transformation picks existing rows without blending, which matters because the
        // bytes are codes and not shades: rows 5, 9 stretched to four lines give 5, 5, 9, 9.
        const QImage scaled = image.scaled(4, newLines, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_vNewLines.reserve(newLines);
        for (int i = 0; i < newLines; ++i)
            m_vNewLines.append(static_cast<uchar>(scaled.pixel(0, i) & 0xff));
    } else if (newLines > 0) {
        // Without old lines each new line gets 0; with newLines at 0 or less both result buffers
        // end up empty.
        m_vNewLines.fill(0, newLines);
    }
    // A separate value, so changes made to the remap bytes leave the new-line bytes as resampled.
    m_vRemap = m_vNewLines;
}
