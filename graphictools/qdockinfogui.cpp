/*
 * Builds a fixed form once and refills it for each document it is given. setupInfo is the entry
 * point: it keeps the document's project and guide map, pairs each project colour with its module
 * text, makes one panel per pair and hands the same document and map to the two fixed maps.
 * updateGuiSelected later gathers the selection from those maps and the panels into two vectors
 * that the dock keeps. The document, project and map are plain pointers that this code never
 * deletes, so they must outlive their use here.
 */
#include "qdockinfogui.h"

#include "qwgtguimap.h"

#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qmoduleassociations.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

QDockInfoGui::QDockInfoGui(QWidget *parent)
    : QDockWidget(parent)
{
    setupUi();
}

QDockInfoGui::~QDockInfoGui() = default;

// The form is laid out in fixed pixels. The layout has the top 862 and needs 200 + 5 + 425 + 5 +
// 200 = 835 of them; the colour key is placed by hand from 870 down. A change to one of these
// heights must keep the two apart.
void QDockInfoGui::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QDockInfoGui"));
    resize(475, 1053);
    widget = new QWidget();
    widget->setObjectName(QStringLiteral("widget"));
    widget->setFixedSize(476, 950);
    auto *layoutWidget = new QWidget(widget);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(0, 0, 476, 862);
    auto *verticalLayout = new QVBoxLayout(layoutWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(5);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    auto *verLayGuiSca = new QVBoxLayout();
    verLayGuiSca->setSpacing(6);
    wgtGuiSca = new QWgtGuiMapSca(layoutWidget);
    wgtGuiSca->setObjectName(QStringLiteral("wgtGuiSca"));
    wgtGuiSca->setFixedSize(450, 200);
    verLayGuiSca->addWidget(wgtGuiSca);
    verticalLayout->addLayout(verLayGuiSca);

    scrollAreaModules = new QScrollArea(layoutWidget);
    scrollAreaModules->setObjectName(QStringLiteral("scrollAreaModules"));
    scrollAreaModules->setFixedSize(474, 425);
    scrollAreaModules->setWidgetResizable(true);
    auto *contents = new QWidget();
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto *verLayScrollModules = new QVBoxLayout(contents);
    verLayScrollModules->setSpacing(5);
    verLayScrollModules->setContentsMargins(0, 0, 0, 0);
    verLayModules = new QVBoxLayout();
    verLayModules->setSpacing(2);
    verLayModules->setContentsMargins(verLayModules->contentsMargins().left(), 0, 0, 0);
    verLayScrollModules->addLayout(verLayModules);
    // The stretch takes the spare height, so a few panels stay packed at the top. Three panels
    // need 3 * 210 + 2 * 2 = 634, more than the 425 of the area, and scroll.
    verLayScrollModules->addStretch(1);
    scrollAreaModules->setWidget(contents);
    verticalLayout->addWidget(scrollAreaModules);

    auto *verLayGuiCar = new QVBoxLayout();
    verLayGuiCar->setSpacing(6);
    wgtGuiCar = new QWgtGuiMapCar(layoutWidget);
    wgtGuiCar->setObjectName(QStringLiteral("wgtGuiCar"));
    wgtGuiCar->setFixedSize(450, 200);
    verLayGuiCar->addWidget(wgtGuiCar);
    verticalLayout->addLayout(verLayGuiCar);

    for (int i = 0; i < 8; ++i) {
        // The key fills two columns of four, downwards: i = 5 gives column 1, row 1, so its swatch
        // is at x = 115, y = 890 and its text at x = 135.
        const int column = i / 4, row = i % 4;
        labColGf[i] = new QLabel(widget);
        labColGf[i]->setObjectName(QStringLiteral("labColGf_%1").arg(i + 1));
        labColGf[i]->setGeometry(25 + 90 * column, 870 + 20 * row, 16, 16);
        labColGf[i]->setFixedSize(16, 16);
        labColGf[i]->setFrameShape(QFrame::Box);
        labColGf[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labTxtGf[i] = new QLabel(widget);
        labTxtGf[i]->setObjectName(QStringLiteral("labTxtGf_%1").arg(i + 1));
        labTxtGf[i]->setGeometry(45 + 90 * column, 870 + 20 * row, 40, 16);
        labTxtGf[i]->setFixedSize(40, 16);
        labTxtGf[i]->setFrameShape(QFrame::Box);
        labTxtGf[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        labTxtGf[i]->setText(tr("GF %1").arg(i + 1));
    }
    // The legend is taller than most screens leave to a dock: it scrolls,
    // with room kept for the scroll bar beside it.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollAreaLegend"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of the form, which was made without a parent, and leaves it
    // at its fixed size.
    scroll->setWidget(widget);
    // The horizontal bar is off, so without this extra width the vertical bar would cover the
    // form's right edge. A bar 17 wide would give 476 + 17 = 493.
    const int width = widget->width() + scroll->verticalScrollBar()->sizeHint().width();
    scroll->setFixedWidth(width);
    setMinimumSize(width, 42);
    setMaximumSize(width, 1200);
    setWidget(scroll);
}

// Can be called again for another document. With a null document, or one without a project, both
// lists stay empty and the old panels are removed without new ones.
void QDockInfoGui::setupInfo(QOrvandoDoc *doc)
{
    m_pDoc = doc;
    m_pProjectDoc = doc ? doc->refProjectDoc() : nullptr;
    m_pGuiMap = m_pProjectDoc ? m_pProjectDoc->refGuiMap() : nullptr;
    m_listModules.clear();
    m_listColors = m_pProjectDoc ? m_pProjectDoc->listProjectColors(QProjectDoc::ColorOrderFirst) : QList<int>();
    // Appended in the order of m_listColors, so index i means the same colour in both lists;
    // rebuildModuleWidgets pairs them by that index.
    for (int colour : m_listColors)
        m_listModules.append(m_pProjectDoc->refModuleAssociations()->moduleAssoc(uchar(colour)));
    rebuildModuleWidgets();
    wgtGuiCar->setupInfo(doc, m_pGuiMap);
    wgtGuiCar->show();
    wgtGuiSca->setupInfo(doc, m_pGuiMap);
    wgtGuiSca->show();
    updateGuideColors();
}

void QDockInfoGui::rebuildModuleWidgets()
{
    // Deleting a panel also takes it out of the layout and its parent. Pointers taken from
    // moduleWidgets() before this are no longer valid.
    qDeleteAll(m_vModules);
    m_vModules.clear();
    for (int i = 0; i < m_listColors.size(); ++i) {
        auto *module = new QWgtGuiMapMod(scrollAreaModules);
        module->setupInfo(m_pDoc, m_listColors[i], m_listModules.value(i), m_pGuiMap);
        module->setMinimumHeight(210);
        module->setMaximumHeight(210);
        module->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The layout belongs to the contents of the scroll area, so the panel gets that widget as
        // its parent and scrolls with it.
        verLayModules->addWidget(module);
        m_vModules.append(module);
    }
}

void QDockInfoGui::updateGuideColors()
{
    if (!QOrvandoRegistry::environmentEnblPlaneGuiShowMov()) {
        for (int i = 0; i < 8; ++i) {
            labTxtGf[i]->hide();
            labColGf[i]->hide();
        }
        return;
    }
    // The machine and its command may each be missing, so every link is tested before the next one
    // is followed.
    const QOrvandoMachine *machine = m_pDoc ? m_pDoc->refMachine() : nullptr;
    const QMacDeviceInfo *guides = machine && machine->refMacCommand() ? machine->refMacCommand()->refDeviceInfo(1, 2)
                                                                        : nullptr;
    if (!guides)
        return;
    for (int n = 1; n <= 8; ++n) {
        QPixmap swatch(16, 16);
        swatch.fill(QColor::fromRgb(guides->imageSimGetColor(n) | 0xff000000u));
        // The colours are numbered from 1 but the labels from 0: colour 1 goes to labColGf[0],
        // colour 8 to labColGf[7].
        labColGf[n - 1]->setPixmap(swatch);
    }
}

// Both vectors are emptied first, so the result holds just the current selection, in the order
// loading map, take-down map, panels. The panels fill both vectors, but only the second is handed
// out; its address stays the same from call to call while its contents change.
QVector<int> *QDockInfoGui::updateGuiSelected()
{
    m_vFirst.clear();
    m_vSecond.clear();
    wgtGuiCar->addGuiSelected(&m_vFirst, &m_vSecond);
    wgtGuiSca->addGuiSelected(&m_vFirst, &m_vSecond);
    for (QWgtGuiMapMod *module : std::as_const(m_vModules))
        module->addGuiSelected(&m_vFirst, &m_vSecond);
    return &m_vSecond;
}
