/*
 * Builds a one-row table of device icons and turns clicks on it into signals; it neither scrolls
 * the grid nor stores the highlight itself. Panel column 0 holds the two buttons, and panel column
 * n stands for device n - 1, a shift that all the methods here have to keep. init must succeed
 * first: it sets the documents, creates the buttons and lets buildColumns fill the cells. The
 * count of shown columns includes the button column and decides the strip's fixed width, so it has
 * to change together with the hidden state of the columns.
 */
#include "qcommandpanel.h"

#include "qcommanditemdelegate.h"

#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qorvandodoc.h"
#include "qorvandohelp.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kButtonColumnWidth = 40;
constexpr int kExtraWidth = 42;

// An entry applies only when both kind and type match; a device whose pair is not in the table
// gets an empty topic.
struct HelpKey
{
    int kind;
    int type;
    const char *key;
};

// The help topic of each device, by kind and type.
const HelpKey kHelpKeys[] = {
    {1, 0, "QDlgCmdDeviceMpp"},          {1, 1, "QDlgCmdDeviceCam"},
    {1, 2, "QDlgCmdDeviceGui"},          {1, 3, "QDlgCmdDevicePin"},
    {1, 4, "QDlgCmdDeviceAgo"},          {1, 5, "QDlgCmdDeviceLin"},
    {1, 6, "QDlgCmdDeviceApriAgo"},      {1, 7, "QDlgCmdDeviceAlzaCol"},
    {1, 8, "QDlgCmdDevicePrM"},          {1, 10, "QDlgCmdDeviceAspBocche"},
    {1, 11, "QDlgCmdDeviceUser"},        {1, 15, "QDlgCmdDeviceSoffioUncini"},
    {1, 16, "QDlgCmdDeviceFiloRotto"},   {1, 17, "QDlgCmdDeviceSoffioColtelli"},
    {1, 18, "QDlgCmdDeviceSoffioBocchette"}, {1, 19, "QDlgCmdDeviceCamSpugna"},
    {2, 0, "QDlgCmdMotMgl"},             {2, 1, "QDlgCmdAliVecA"},
    {2, 5, "QDlgCmdAliSpin"},            {2, 6, "QDlgCmdAliU.F."},
    {2, 8, "QDlgCmdAliVShp"},            {2, 9, "QDlgCmdAliElan"},
    {3, 0, "QDlgCmdDeviceVel"},          {3, 2, "QDlgCmdDevicePlateau"},
    {3, 3, "QDlgCmdDeviceFrenafilo"},    {3, 4, "QDlgCmdDeviceCopPlatine"},
    {3, 5, "QDlgCmdDeviceVpe"},          {3, 6, "QDlgCmdDevicePlatoMot"},
    {3, 7, "QDlgCmdDeviceBordo"},        {3, 8, "QDlgCmdDeviceStopEspuArt"},
};

} // namespace

QCommandPanel::QCommandPanel(QWidget *parent, int position)
    : QTableWidget(parent)
    , m_nPosition(position)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QTableWidget::cellClicked, this, &QCommandPanel::slot_cellClicked);
}

QCommandPanel::~QCommandPanel()
{
    // A cell without a widget gives null here, which delete accepts.
    for (int c = 0; c < columnCount(); ++c)
        delete cellWidget(0, c);
}

bool QCommandPanel::init(QOrvandoDoc *doc, int columnWidth)
{
    m_pDoc = doc;
    m_pProjectDoc = doc ? doc->refProjectDoc() : nullptr;
    m_nColumnWidth = columnWidth;
    if (!m_pProjectDoc || !doc->refMachine() || !doc->refMachine()->refMacCommand())
        return false;
    setFixedHeight(columnWidth);
    setRowCount(1);
    // Two pixels less than the strip itself: a column width of 33 gives a strip 33 high with a row
    // of 31.
    setRowHeight(0, columnWidth - 2);
    const int count = doc->refMachine()->refMacCommand()->getEnumCmdStripCount() + 30;
    setColumnCount(count);

    const bool top = m_nPosition == 0;
    // The buttons have no parent yet; buildColumns gives them one when it puts them into its
    // holder, so they must exist before it is called. The pictures follow the position and have to
    // agree with what the two button slots emit for it.
    m_pbOver = new QPushButton(QIcon(top ? QStringLiteral(":/Orvando/Resources/ButGoTop.png")
                                         : QStringLiteral(":/Orvando/Resources/ButPageDown.png")),
                               QString());
    m_pbUnder = new QPushButton(QIcon(top ? QStringLiteral(":/Orvando/Resources/ButPageUp.png")
                                          : QStringLiteral(":/Orvando/Resources/ButGoBottom.png")),
                                QString());
    for (QPushButton *b : {m_pbOver, m_pbUnder}) {
        b->setMinimumSize(32, 16);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_pbOver, &QPushButton::clicked, this, &QCommandPanel::slot_pbOverClicked);
    connect(m_pbUnder, &QPushButton::clicked, this, &QCommandPanel::slot_pbUnderClicked);
    // On failure the width is left as it was, since the shown count may cover only part of the
    // columns.
    if (!buildColumns(count))
        return false;
    fixWidth();
    return true;
}

void QCommandPanel::fixWidth()
{
    // The button column is counted but is not as wide as the others, so it is taken out and
    // covered by the fixed part: 11 shown columns of 33 give 10 * 33 + 42 = 372.
    setFixedWidth((m_nShownCount - 1) * m_nColumnWidth + kExtraWidth);
}

bool QCommandPanel::buildColumns(int count)
{
    if (columnCount() < count || !m_pDoc || !m_pDoc->refMachine())
        return false;
    QMacCommand *catalogue = m_pDoc->refMachine()->refMacCommand();
    // Starts at 1 for the button column, which is shown whatever the devices are.
    m_nShownCount = 1;

    // The buttons move into a fresh holder; the old holder goes with them
    // taken out, so the buttons survive a rebuild.
    auto *holder = new QWidget();
    auto *box = new QVBoxLayout(holder);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    if (m_pbOver && m_pbUnder) {
        box->addWidget(m_pbOver);
        box->addWidget(m_pbUnder);
    }
    QWidget *old = cellWidget(0, 0);
    setCellWidget(0, 0, holder);
    Q_UNUSED(old) // deleted by setCellWidget
    setColumnWidth(0, kButtonColumnWidth);
    setColumnHidden(0, false);

    for (int i = 1; i < count; ++i) {
        auto *label = new QLabel();
        label->setAlignment(Qt::AlignCenter);
        setCellWidget(0, i, label);
        QMacDeviceInfo *device = catalogue ? catalogue->refDeviceInfo(i - 1) : nullptr;
        // The columns before this one stay built; the caller learns from the result that the strip
        // is incomplete.
        if (!device)
            return false;
        // The column is hidden rather than left out, so the later columns keep their device
        // numbers. Its label stays without a picture.
        if (!device->m_bPresent) {
            setColumnHidden(i, true);
            continue;
        }
        label->setPixmap(device->pixmapDefault());
        label->setToolTip(device->commandName());
        setColumnWidth(i, m_nColumnWidth);
        const bool shown = device->m_bColumnShown;
        setColumnHidden(i, !shown);
        if (shown)
            ++m_nShownCount;
    }
    return true;
}

void QCommandPanel::setColumnVisible(bool show, int device)
{
    // Device 0 is column 1, so device -1 would be the button column; the range check rejects it
    // and the buttons cannot be hidden this way.
    const int column = device + 1;
    if (column < 1 || column >= columnCount())
        return;
    // The count moves only when the column really changes state. Showing a column twice would
    // otherwise widen the strip by a column that is not there.
    if (show && isColumnHidden(column)) {
        setColumnHidden(column, false);
        ++m_nShownCount;
    } else if (!show && !isColumnHidden(column)) {
        setColumnHidden(column, true);
        --m_nShownCount;
    }
    fixWidth();
}

void QCommandPanel::paintLabel(int column, bool highlighted)
{
    auto *label = qobject_cast<QLabel *>(cellWidget(0, column));
    const QMacCommand *catalogue = m_pDoc && m_pDoc->refMachine() ? m_pDoc->refMachine()->refMacCommand() : nullptr;
    const QMacDeviceInfo *device = catalogue ? catalogue->refDeviceInfo(column - 1) : nullptr;
    if (!label || !device || !device->m_bPresent)
        return;
    // Always from the device's own picture: a look never builds on the
    // look before it. The picture is opaque, so the highlight goes over it.
    const QPixmap picture = device->pixmapDefault();
    if (picture.isNull())
        return;
    // Painted on a pixmap of its own, so the highlight does not get into the device's picture,
    // which the grid uses too.
    QPixmap result(picture.size());
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.drawPixmap(0, 0, picture);
    if (highlighted)
        QCommandItemDelegate::paintHighlight(&painter, result.rect(), true);
    // The painter has to let go of the pixmap before the label takes it.
    painter.end();
    label->setPixmap(result);
}

void QCommandPanel::paintLabelNormal(int column)
{
    paintLabel(column, false);
}

void QCommandPanel::paintLabelHighlighted(int column)
{
    paintLabel(column, true);
}

void QCommandPanel::moveHighlight(int device)
{
    if (!m_pProjectDoc)
        return;
    // The project's value is only read here, so the caller must change it after this call, not
    // before; otherwise the old label would stay yellow.
    const int old = m_pProjectDoc->highlightColumn;
    if (old != -1)
        paintLabelNormal(old + 1);
    // Choosing the highlighted device again turns the highlight off. With device 4 highlighted, a
    // call with 6 resets label 5 and paints label 7, while a call with 4 only resets label 5.
    if (device == old)
        return;
    paintLabelHighlighted(device + 1);
}

QString QCommandPanel::helpKey(int column) const
{
    QString key;
    QMacCommand *catalogue = m_pDoc && m_pDoc->refMachine() ? m_pDoc->refMachine()->refMacCommand() : nullptr;
    if (const QMacDeviceInfo *device = catalogue ? catalogue->refDeviceInfo(column - 1) : nullptr) {
        for (const HelpKey &h : kHelpKeys)
            if (h.kind == device->kind() && h.type == device->type())
                key = QString::fromLatin1(h.key);
    }
    // Appended whether or not a topic was found, so in free-command mode a device without an entry
    // gives just "Free".
    if (m_pProjectDoc && m_pProjectDoc->isFreeCmdMode())
        key += QStringLiteral("Free");
    return key;
}

void QCommandPanel::showHelpMenu(int column)
{
    if (column < 1)
        return;
    QMenu menu(this);
    QAction *help = menu.addAction(QIcon(QStringLiteral(":/Orvando/Resources/ButHelp.png")), tr("Help"));
    help->setData(3);
    QAction *chosen = menu.exec(QCursor::pos());
    // exec returns null when the menu is closed without a choice.
    if (!chosen || chosen->data().toInt() != 3)
        return;
    QOrvandoHelp helpObject;
    helpObject.display(helpObject.getButHelpString(helpKey(column)));
}

void QCommandPanel::slot_cellClicked(int, int column)
{
    if (m_bRightButton) {
        m_bRightButton = false;
        showHelpMenu(column);
        return;
    }
    // The signal carries the panel column, not the device: a click on device 6 sends 7. Clicks
    // beside the buttons in column 0 send nothing.
    if (column > 0)
        emit signalHighlightColumn(true, column);
}

void QCommandPanel::slot_pbOverClicked()
{
    // The upper button jumps to the top in the strip above the grid, but moves a single page in
    // the strip below it.
    if (m_nPosition == 1)
        emit signal_pageDown();
    else
        emit signal_goTop();
}

void QCommandPanel::slot_pbUnderClicked()
{
    // The reverse of the upper button: here the lower strip makes the jump and the upper strip
    // moves by a page.
    if (m_nPosition == 1)
        emit signal_goBottom();
    else
        emit signal_pageUp();
}

void QCommandPanel::mousePressEvent(QMouseEvent *event)
{
    // Set before the base class handles the press, and overwritten by each new press, so no older
    // button is remembered.
    m_bRightButton = event->button() == Qt::RightButton;
    QTableWidget::mousePressEvent(event);
}
