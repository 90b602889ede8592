/*
 * Offers the user colours of a machine setting as a grid of cells and hands back the cell that was
 * clicked. The constructor prepares only an empty scroll area and grid; fillColors must be called
 * before exec to put cells in it. A click reaches slot_leftMouseSelection, which stores the button
 * and ends the dialog with 1. The buttons belong to the dialog, so the caller must read the colour
 * before destroying it.
 */
#include "qdlgimportselcolor.h"

#include "graphictools/qdockcolorbutton.h"
#include "graphictools/qdockcolorbuttoneater.h"

#include "qmacsetting.h"
#include "qorvextmodal.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>

QDlgImportSelColor::QDlgImportSelColor(QMacSetting *setting, QWidget *parent)
    : QDialog(parent)
    , m_pSetting(setting)
{
    setObjectName(QStringLiteral("QDlgImportSelColor"));
    resize(180, 414);
    setMinimumSize(180, 300);
    // Minimum and maximum width are equal, so the user can change only the height, between 300 and
    // 490.
    setMaximumSize(180, 490);
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    setWindowTitle(tr("Colori"));
    // Unlike the other import dialogs the picker keeps its close button.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
                   & ~Qt::WindowContextHelpButtonHint);

    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 5, 0, 0);
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    // fillColors takes its column count from this width: (181 - 12) / 32 gives 5 in whole numbers.
    scrollArea->resize(181, 401);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollArea->setWidget(scrollAreaWidgetContents);
    top->addWidget(scrollArea);
    // Owned by the cells' widget at once, so a picker never filled frees it too.
    gridLayout = new QGridLayout(scrollAreaWidgetContents);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(3);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
}

QDlgImportSelColor::~QDlgImportSelColor()
{
    // The cells still exist here; Qt drops a destroyed event filter from the objects it was
    // installed on.
    delete m_pEater;
}

int QDlgImportSelColor::exec()
{
    return QOrvExtTestHook<QDlgImportSelColor>::exec(this);
}

bool QDlgImportSelColor::fillColors()
{
    if (!m_pSetting)
        return false;
    delete m_pEater;
    m_pEater = new QDockColorButtonEater(scrollAreaWidgetContents, nullptr);
    // Five cells of 32 pixels fit the picker's width.
    const int columns = qMax(1, (scrollArea->width() - 12) / 32);
    int row = 0, column = 0;
    const int count = m_pSetting->colorsCount(0);
    // Stops after index 254 even if the palette reports more colours.
    for (int k = 0; k < count && k < 255; ++k) {
        // Skipped colours do not advance row or column, so the grid has no gaps.
        if (!m_pSetting->isUserColor(0, k))
            continue;
        // Created without a parent; adding it to the grid makes it a child of the widget that
        // carries the cells.
        auto *button = new QDockColorButton(nullptr);
        button->setRgb(m_pSetting->colorRgb(0, k));
        button->setIndexColor(quint8(m_pSetting->colorId(0, k)));
        button->setFixedSize(32, 32);
        button->setIconSize(QSize(32, 32));
        button->installEventFilter(m_pEater);
        gridLayout->addWidget(button, row, column);
        connect(button, &QDockColorButton::signal_leftMouseSelection, this,
                &QDlgImportSelColor::slot_leftMouseSelection);
        // With five columns, seven user colours fill row 0 and the first two places of row 1.
        if (column < columns - 1) {
            ++column;
        } else {
            column = 0;
            ++row;
        }
    }
    return true;
}

QList<QDockColorButton *> QDlgImportSelColor::buttons() const
{
    QList<QDockColorButton *> list;
    for (int i = 0; i < gridLayout->count(); ++i)
        if (auto *b = qobject_cast<QDockColorButton *>(gridLayout->itemAt(i)->widget()))
            list.append(b);
    return list;
}

void QDlgImportSelColor::keyPressEvent(QKeyEvent *event)
{
    // Left by a click on a colour or by the title bar's close button only.
    event->accept();
}

void QDlgImportSelColor::slot_leftMouseSelection(QDockColorButton *button)
{
    selectedButton = button;
    done(1);
}
