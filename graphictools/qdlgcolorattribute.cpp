/*
 * Lists the colours in use on the current plane as check boxes and, on OK, writes their states
 * back to the colour buttons. The constructor only stores its arguments; build must follow, as it
 * creates the widgets and then fills the table from the active project. The fill leaves behind the
 * plane, the histogram, the button count and the starting states, which the slots rely on later. A
 * click compares the rows with those starting states to enable OK, and the OK slot walks the same
 * buttons again, passing the listed ones to the virtual writeFlag.
 */
#include "qdlgcolorattribute.h"

#include "graphictools/qdockcolorbutton.h"
#include "graphictools/qmapdockcolor.h"
#include "graphictools/qmapdockcolors.h"
#include "qchildwindow.h"
#include "qgraphictoolsshell.h"
#include "qorvandomdiarea.h"

#include "qmachineinfo.h"
#include "qorvandohelp.h"
#include "qorvexticonbutton.h"
#include "qorvextmodal.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QDlgColorAttribute::TestHook &colorAttributeTestHook()
{
    // One hook serves every dialog built on this base, and it is constructed on first use, so no
    // static initialisation order matters.
    static QDlgColorAttribute::TestHook hook;
    return hook;
}
} // namespace

QDlgColorAttribute::QDlgColorAttribute(const Traits &traits, QGraphicToolsShell *mainWindow, QWidget *parent)
    : QDialog(parent)
    , m_traits(traits)
    , m_pMainWindow(mainWindow)
{
}

QDlgColorAttribute::~QDlgColorAttribute()
{
    // Still null if build never ran, in which case the delete does nothing.
    delete m_pHelp;
}

void QDlgColorAttribute::build()
{
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                   & ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));
    // Creates the help button that showLabelOn needs and the table that setupColorTable fills, so
    // it comes before both.
    setupUi();
    const QString key = QLatin1String(m_traits.className);
    m_pHelp = new QOrvandoHelp(key);
    m_strHelp = m_pHelp->getButHelpString(key);
    m_pHelp->showLabelOn(m_pButHelp, key);
    setupColorTable();
}

void QDlgColorAttribute::setTestHook(TestHook hook)
{
    colorAttributeTestHook() = std::move(hook);
}

int QDlgColorAttribute::exec()
{
    // Works on a copy, so a hook that replaces or clears itself while running does not destroy the
    // function being called. Without a hook, an empty function is passed on.
    const TestHook hook = colorAttributeTestHook();
    std::function<int()> own;
    if (hook)
        own = [this, hook]() { return hook(*this); };
    return QOrvExtModal::run(this, QLatin1String(m_traits.className), own);
}

void QDlgColorAttribute::setupUi()
{
    setObjectName(QLatin1String(m_traits.className));
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    // Trait texts arrive untranslated and are looked up in this class's context, so a subclass
    // must mark them under QDlgColorAttribute and not under its own name.
    setWindowTitle(tr(m_traits.title));
    resize(m_traits.size);
    m_pLbTitle = new QLabel(tr(m_traits.labelText), this);
    m_pLbTitle->setObjectName(QStringLiteral("lbTitle"));
    m_pLbTitle->setAlignment(m_traits.labelAlignment);
    m_pTable = new QTableWidget(this);
    m_pTable->setObjectName(QLatin1String(m_traits.tableName));
    QFont font(QStringLiteral("MS Shell Dlg 2"));
    font.setPointSize(8);
    m_pTable->setFont(font);
    m_pTable->setShowGrid(false);
    m_pTable->setWordWrap(false);
    m_pTable->setCornerButtonEnabled(false);
    m_pTable->horizontalHeader()->hide();
    m_pTable->verticalHeader()->hide();
    m_pTable->horizontalHeader()->setHighlightSections(false);
    m_pTable->verticalHeader()->setHighlightSections(false);
    m_pButHelp = QOrvExtIconButton::make(this, QStringLiteral("butHelp"), QStringLiteral("ButHelp.png"), QSize(32, 32),
                                         tr("Help  "));
    m_pButHelp->setLayoutDirection(Qt::LeftToRight);
    m_pButHelp->setAutoFillBackground(true);
    m_pButOk = QOrvExtIconButton::make(this, QStringLiteral("butOk"), QStringLiteral("ButOk.png"), QSize(64, 32));
    m_pButExit = QOrvExtIconButton::make(this, QStringLiteral("butExit"), QStringLiteral("ButExit.png"), QSize(32, 32),
                                         tr("Esci   "));
    // The fixed form ends here without a layout, so the all-on and all-off buttons are not created
    // for it, whatever the trait texts say.
    if (m_traits.fixedPlaces) {
        setFixedSize(m_traits.size);
        m_pLbTitle->setGeometry(10, 5, 320, 20);
        m_pTable->setGeometry(20, 25, 301, 282);
        m_pButHelp->setGeometry(50, 315, 72, 36);
        m_pButOk->setGeometry(130, 315, 72, 36);
        m_pButExit->setGeometry(210, 315, 72, 36);
        return;
    }
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->addWidget(m_pLbTitle);
    layout->addWidget(m_pTable);
    auto *row = new QHBoxLayout();
    row->setSpacing(6);
    if (m_traits.allOffText) {
        m_pButAllOff = QOrvExtIconButton::make(this, QStringLiteral("butAllDeselect"), QString(), QSize(),
                                               tr(m_traits.allOffText));
        m_pButAllOn = QOrvExtIconButton::make(this, QStringLiteral("butAllSelected"), QString(), QSize(),
                                              tr(m_traits.allOnText));
        m_pButAllOff->setMinimumHeight(40);
        m_pButAllOn->setMinimumHeight(40);
        row->addWidget(m_pButAllOff);
        row->addWidget(m_pButAllOn);
    }
    row->addWidget(m_pButHelp);
    row->addWidget(m_pButOk);
    row->addWidget(m_pButExit);
    layout->addLayout(row);
}

QString QDlgColorAttribute::rowText(int position) const
{
    // Positions count from 0 but are shown from 1: position 0 of the blink dialog reads "Colore 1
    // - Blink".
    return tr(m_traits.rowText).arg(position + 1);
}

void QDlgColorAttribute::setupColorTable()
{
    connect(m_pButHelp, &QPushButton::clicked, this, &QDlgColorAttribute::onButHelpClicked);
    connect(m_pButOk, &QPushButton::clicked, this, &QDlgColorAttribute::onButOkClicked);
    connect(m_pButExit, &QPushButton::clicked, this, &QDlgColorAttribute::onButExitClicked);
    if (m_pButAllOn)
        connect(m_pButAllOn, &QPushButton::clicked, this, &QDlgColorAttribute::onButAllOnClicked);
    if (m_pButAllOff)
        connect(m_pButAllOff, &QPushButton::clicked, this, &QDlgColorAttribute::onButAllOffClicked);
    // The early returns below leave an empty table with OK disabled, while Help and Exit already
    // work.
    m_pButOk->setEnabled(false);

    QProjectDoc *doc = m_pMainWindow ? m_pMainWindow->activeProjectDoc() : nullptr;
    QProjectImage *image = m_pMainWindow ? m_pMainWindow->activeProjectImage() : nullptr;
    if (!doc || !image)
        return;
    const QMachineInfo *info = doc->refMachineInfo();
    m_pMapDockColor =
        m_pMainWindow->mapDockColorsProject()->find(info->getMachineName(), info->nameCfgNoDescription());
    if (!m_pMapDockColor)
        return;
    QChildWindow *child = m_pMainWindow->mdiArea() ? m_pMainWindow->mdiArea()->activeChild() : nullptr;
    if (!child)
        return;
    const int plane = child->currentPlane();
    // A plane outside the range is refused before m_nPlane is set, so plane() keeps returning -1.
    if (plane < eProjViewPlaneCyl || plane > m_traits.lastPlane)
        return;
    m_nPlane = plane;
    image->updateMatrixPixel(plane);
    // A borrowed pointer that is read again at OK, so the image's histogram must stay valid for as
    // long as the dialog is open.
    m_pHistogram = image->getHistogram(plane);
    m_nButtonCount = m_pMapDockColor->buttonCount(plane);
    if (!m_pHistogram || m_nButtonCount <= 0)
        return;

    // Room for the largest possible number of rows; unused colours are skipped and the surplus is
    // cut off after the loop.
    m_pTable->setRowCount(m_nButtonCount);
    m_pTable->setColumnCount(1);
    const QFont font = m_pTable->font();
    int charSize = font.pointSize();
    // QFont returns -1 as point size when the font was set in pixels, hence the second query and
    // the final fallback of 8.
    if (charSize == -1)
        charSize = font.pixelSize();
    if (charSize == -1)
        charSize = 8;
    const QImage marker(QStringLiteral(":/Orvando/Resources/") + QLatin1String(m_traits.markerIcon));
    const QSize markerSize = marker.isNull() ? QSize(24, 24) : marker.size();
    QImage swatch(markerSize, QImage::Format_ARGB32_Premultiplied);
    QImage result(markerSize, QImage::Format_ARGB32_Premultiplied);
    m_pTable->setIconSize(markerSize);
    int rows = 0;
    int columnWidth = m_pTable->columnWidth(0);
    // Every colour of the bar can carry the attribute, the last one too.
    for (int p = 0; p < m_nButtonCount; ++p) {
        QDockColorButton *button = m_pMapDockColor->buttonAt(plane, p);
        // The histogram is indexed by the button's colour index, not by its position in the bar.
        // Skipping makes rows and positions differ: if position 1 is unused, position 2 lands in
        // row 1.
        if (!button || m_pHistogram[button->indexColor()] == 0)
            continue;
        swatch.fill(QColor::fromRgb(button->rgb()));
        {
            QPainter painter(&result);
            // The result image is reused for each row, so Source mode first overwrites the
            // previous row's pixels with transparency instead of blending over them.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(result.rect(), Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.drawImage(0, 0, swatch);
            // Darken keeps the darker value of each channel: black marker pixels show on any
            // colour, and white ones let the colour through.
            painter.setCompositionMode(QPainter::CompositionMode_Darken);
            if (!marker.isNull())
                painter.drawImage(0, 0, marker);
        }
        auto *check = new QCheckBox(rowText(p));
        check->setLayoutDirection(Qt::RightToLeft);
        check->setIcon(QIcon(QPixmap::fromImage(result)));
        check->setIconSize(markerSize);
        check->setProperty("position", p);
        // The clicked signal comes from the user only; setChecked does not emit it, so ticking the
        // box below does not run the slot before the starting states exist.
        connect(check, &QCheckBox::clicked, this, &QDlgColorAttribute::onCheckClicked);
        // The table takes ownership of the check box, which was created without a parent.
        m_pTable->setCellWidget(rows, 0, check);
        m_pTable->setRowHeight(rows, markerSize.height());
        // The count of characters times the font's size falls short where
        // characters are wider than that (Chinese): then what the row draws.
        const int need = qMax(markerSize.width() + int(check->text().size()) * charSize + m_traits.extraWidth,
                              check->sizeHint().width());
        if (need > columnWidth) {
            columnWidth = need;
            m_pTable->setColumnWidth(0, columnWidth);
        }
        check->setChecked(button->styleFlags() & m_traits.flag);
        ++rows;
    }
    m_pTable->setRowCount(rows);
    m_nRowCount = rows;
    m_initialStates.clear();
    for (int r = 0; r < rows; ++r)
        m_initialStates << quint8(rowCheck(r)->isChecked() ? 1 : 0);
}

QCheckBox *QDlgColorAttribute::rowCheck(int row) const
{
    return row >= 0 && row < m_nRowCount ? qobject_cast<QCheckBox *>(m_pTable->cellWidget(row, 0)) : nullptr;
}

// Searches by label because row numbers skip the unused colours. The whole text is compared, so
// number 1 is not mistaken for 10; this needs a row text that contains the position.
QCheckBox *QDlgColorAttribute::rowOfPosition(int position) const
{
    const QString text = rowText(position);
    for (int r = 0; r < m_nRowCount; ++r)
        if (QCheckBox *check = rowCheck(r); check && check->text() == text)
            return check;
    return nullptr;
}

void QDlgColorAttribute::updateOk()
{
    // Compares with the starting states rather than noting that a click happened, so ticking a box
    // and unticking it again disables OK.
    bool changed = false;
    for (int r = 0; r < m_nRowCount && !changed; ++r)
        changed = rowCheck(r) && quint8(rowCheck(r)->isChecked() ? 1 : 0) != m_initialStates.value(r);
    m_pButOk->setEnabled(changed);
}

void QDlgColorAttribute::onCheckClicked()
{
    updateOk();
}

void QDlgColorAttribute::onButAllOnClicked()
{
    for (int r = 0; r < m_nRowCount; ++r)
        if (QCheckBox *check = rowCheck(r))
            check->setChecked(true);
    // Needed here because setChecked does not emit the signal that would otherwise refresh OK.
    updateOk();
}

void QDlgColorAttribute::onButAllOffClicked()
{
    for (int r = 0; r < m_nRowCount; ++r)
        if (QCheckBox *check = rowCheck(r))
            check->setChecked(false);
    updateOk();
}

void QDlgColorAttribute::writeFlag(QDockColorButton *button, bool checked)
{
    if (m_traits.toggleThroughButton) {
        // Through the button, which tells the engine of every project of
        // this configuration; nothing is sent when nothing changes.
        if (bool(button->styleFlags() & m_traits.flag) != checked)
            button->toggleStyleFlag(m_traits.flag);
    } else if (checked) {
        button->setStyleFlag(m_traits.flag);
    } else {
        button->clearStyleFlag(m_traits.flag);
    }
    button->update();
}

void QDlgColorAttribute::onButOkClicked()
{
    // Both pointers are set only if the fill got as far as the histogram; otherwise OK closes
    // without writing.
    if (m_pMapDockColor && m_pHistogram) {
        for (int p = 0; p < m_nButtonCount; ++p) {
            QDockColorButton *button = m_pMapDockColor->buttonAt(m_nPlane, p);
            if (!button || m_pHistogram[button->indexColor()] == 0)
                continue;
            // Applies the same filter as the fill, then passes on every listed colour, changed or
            // not, so an override of writeFlag sees them all.
            if (QCheckBox *check = rowOfPosition(p))
                writeFlag(button, check->isChecked());
        }
    }
    done(1);
}

void QDlgColorAttribute::onButExitClicked()
{
    // Closes with result 0 and leaves the style flags untouched, since the ticks live only in the
    // check boxes until OK.
    done(0);
}

void QDlgColorAttribute::onButHelpClicked()
{
    m_pHelp->display(m_strHelp);
}

void QDlgColorAttribute::keyPressEvent(QKeyEvent *event)
{
    // The QDialog handler is bypassed in both branches, so Escape does not reject the dialog.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}
