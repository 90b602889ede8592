/*
 * Shows the product's version and date in a one-row table, and those of ten modules in a second
 * table that starts hidden. The constructor builds the widgets with setupUi, fills both tables and
 * then calls showDetails; that order matters, because the later steps use pointers that setupUi
 * sets. Only the revision comes from the caller, the other versions and dates from QOrvandoCom.
 * The tables are filled once, so the toggle button merely shows or hides what is there.
 */
#include "qdlgorvandoabout.h"

#include "qorvandocom.h"

#include <QCommandLinkButton>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>

namespace {

// The context here must stay the same as in the QT_TRANSLATE_NOOP marks around the literals. The
// marks only let the translation tools find the text; the lookup at run time happens here.
QString tr2(const char *text)
{
    return QCoreApplication::translate("QDlgOrvandoAboutClass", text);
}

// Both tables come from here, so their columns stay alike. Only the columns are set up: the caller
// sets the row count before filling.
QTableWidget *versionTable(QWidget *parent, const char *name, QRect geometry)
{
    auto *table = new QTableWidget(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setGeometry(geometry);
    QFont font(QStringLiteral("MS Shell Dlg 2"), 8);
    table->setFont(font);
    table->setFrameShape(QFrame::StyledPanel);
    table->setFrameShadow(QFrame::Sunken);
    table->setDragDropOverwriteMode(false);
    table->setAlternatingRowColors(true);
    table->setGridStyle(Qt::SolidLine);
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({tr2(QT_TRANSLATE_NOOP("QDlgOrvandoAboutClass", "Modulo")), tr2(QT_TRANSLATE_NOOP("QDlgOrvandoAboutClass", "Versione")), tr2(QT_TRANSLATE_NOOP("QDlgOrvandoAboutClass", "Data"))});
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    return table;
}

// The row must already exist, as setItem places nothing outside the table. A cell missing from the
// list comes out empty, since value() gives an empty string past the end.
void fillRow(QTableWidget *table, int row, const QStringList &cells, bool product)
{
    for (int column = 0; column < 3; ++column) {
        auto *item = new QTableWidgetItem(cells.value(column));
        // Without the editable flag a cell can be selected but not changed.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        if (product) {
            QFont font = table->font();
            font.setWeight(QFont::Bold);
            item->setFont(font);
            item->setBackground(Qt::yellow);
        }
        table->setItem(row, column, item);
    }
}

} // namespace

QDlgOrvandoAbout::QDlgOrvandoAbout(const QString &revision, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_strRevision(revision)
{
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowContextHelpButtonHint);
    setupUi();
    // The rule also reaches group boxes inside this one, so groupBox_3 gets the same border.
    groupBox_2->setStyleSheet(QStringLiteral("QGroupBox {border: 2px solid gray; border-radius: 5px; margin-top: 1ex;}"));

    m_tblProduct->setRowCount(1);
    fillRow(m_tblProduct, 0,
            {tr2(QT_TRANSLATE_NOOP("QDlgOrvandoAboutClass", "Prodotto")).toUpper(), productVersionText(m_strRevision), QOrvandoCom::productDate()}, true);

    // The array size, the row count and the loop bound all say 10 and must change together.
    static const char *const names[10] = {"Orvando", "OrvExt", "OrvDoc", "OrvMac", "OrvAut",
                                          "OrvCod", "OrvCom", "OrvImg", "OrvLib", "Tools"};
    m_tblModules->setRowCount(10);
    for (int row = 0; row < 10; ++row) {
        const QString name = QString::fromLatin1(names[row]);
        // Row 0 is the program itself and has its own date function; its version comes from
        // getOrvVersion like the others. The lookups take the name as spelt in the array, and only
        // the displayed text is upper-cased.
        const QString date = row == 0 ? QOrvandoCom::orvandoDate() : QOrvandoCom::getOrvDate(name);
        fillRow(m_tblModules, row,
                {name.toUpper(), QOrvandoCom::formatVersion(QOrvandoCom::getOrvVersion(name)), date}, false);
    }
    showDetails(false);
}

QDlgOrvandoAbout::~QDlgOrvandoAbout() = default;

QString QDlgOrvandoAbout::rudescoAddress()
{
    return QStringLiteral("https://www.rudesco.example");
}

QString QDlgOrvandoAbout::tavesiAddress()
{
    return QStringLiteral("https://www.tavesi.example");
}

// With a product version of 4.1, revision 7 gives 4.1.7, and an empty revision leaves 4.1 with no
// trailing dot.
QString QDlgOrvandoAbout::productVersionText(const QString &revision)
{
    QString text = QOrvandoCom::productSoftwareMMR();
    if (!revision.isEmpty())
        text += QLatin1Char('.') + revision;
    return text;
}

void QDlgOrvandoAbout::setupUi()
{
    setObjectName(QStringLiteral("QDlgOrvandoAboutClass"));
    setFixedSize(472, 480);
    setWindowTitle(tr2(QT_TRANSLATE_NOOP("QDlgOrvandoAboutClass", "Informazioni...")));
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    // Blocks the parent window and those above it, not every window of the program.
    setWindowModality(Qt::WindowModal);

    label_4 = new QLabel(this);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setGeometry(10, 10, 451, 81);
    label_4->setFrameShape(QFrame::StyledPanel);
    label_4->setPixmap(QPixmap(QStringLiteral(":/Orvando/Resources/OrvandoRelease.png")));
    label_4->setScaledContents(true);

    groupBox_2 = new QGroupBox(this);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    groupBox_2->setGeometry(10, 100, 451, 361);
    groupBox_2->setAlignment(Qt::AlignLeft | Qt::AlignHCenter);

    groupBox_3 = new QGroupBox(groupBox_2);
    groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
    groupBox_3->setGeometry(110, 20, 241, 51);
    groupBox_3->setAlignment(Qt::AlignLeft | Qt::AlignHCenter);
    QPalette palette = groupBox_3->palette();
    // Base is set group by group because it differs when disabled; the calls without a group set
    // Window and Shadow for all of them at once.
    palette.setColor(QPalette::Active, QPalette::Base, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, Qt::black);
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::Shadow, Qt::black);
    groupBox_3->setPalette(palette);

    // This label and the next are siblings of groupBox_3, not its children. They lie within its
    // area, 110 to 350 across and 20 to 70 down, and are drawn over it because they are created
    // later.
    label_2 = new QLabel(groupBox_2);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(125, 30, 31, 31);
    label_2->setPixmap(QPixmap(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));

    label = new QLabel(groupBox_2);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(165, 30, 171, 31);
    QFont font(QStringLiteral("MS Shell Dlg 2"), 8);
    font.setWeight(QFont::Bold);
    label->setFont(font);
    label->setAutoFillBackground(true);
    label->setFrameShape(QFrame::StyledPanel);
    label->setTextFormat(Qt::AutoText);
    label->setAlignment(Qt::AlignCenter);
    label->setText(tr2(QT_TRANSLATE_NOOP("QDlgOrvandoAboutClass", "Applicazione ORVANDO")));

    m_tblProduct = versionTable(groupBox_2, "m_tblProduct", QRect(10, 90, 431, 61));

    m_pbViewModules = new QPushButton(groupBox_2);
    m_pbViewModules->setObjectName(QStringLiteral("m_pbViewModules"));
    m_pbViewModules->setGeometry(10, 154, 41, 31);
    m_pbViewModules->setIconSize(QSize(32, 18));
    // A push button in a dialog is otherwise auto-default and could become the one Enter clicks.
    m_pbViewModules->setAutoDefault(false);

    labDetails = new QLabel(groupBox_2);
    labDetails->setObjectName(QStringLiteral("labDetails"));
    labDetails->setGeometry(60, 160, 141, 16);

    m_tblModules = versionTable(groupBox_2, "m_tblModules", QRect(10, 190, 431, 110));

    horizontalLayoutWidget = new QWidget(groupBox_2);
    horizontalLayoutWidget->setObjectName(QStringLiteral("horizontalLayoutWidget"));
    horizontalLayoutWidget->setGeometry(10, 310, 431, 43);
    auto *layout = new QHBoxLayout(horizontalLayoutWidget);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    auto link = [this, layout](const char *name, const QString &address) {
        auto *button = new QCommandLinkButton(horizontalLayoutWidget);
        button->setObjectName(QString::fromLatin1(name));
        button->setCursor(Qt::PointingHandCursor);
        button->setFlat(false);
        button->setAutoDefault(false);
        // Without its scheme the address still begins with two slashes, which mid(2) drops to
        // leave the bare host name. An address of another form would lose its first two
        // characters.
        button->setText(QUrl(address).toString(QUrl::RemoveScheme).mid(2));
        button->setToolTip(address);
        layout->addWidget(button);
        return button;
    };
    m_cmdLinkRudesco = link("m_cmdLinkRudesco", rudescoAddress());
    m_cmdLinkTavesi = link("m_cmdLinkTavesi", tavesiAddress());

    // Needs the buttons made and named by now: clicked of m_pbViewModules reaches
    // on_m_pbViewModules_clicked through the object name alone.
    QMetaObject::connectSlotsByName(this);
}

// Table, arrow and caption change together here, so they cannot disagree. Arrow and caption tell
// what the next click does: with the table shown they are the page-up icon and "Meno dettagli".
void QDlgOrvandoAbout::showDetails(bool show)
{
    m_tblModules->setVisible(show);
    m_pbViewModules->setIcon(QIcon(show ? QStringLiteral(":/Orvando/Resources/ButPageUp.png")
                                        : QStringLiteral(":/Orvando/Resources/ButPageDown.png")));
    labDetails->setText(show ? tr2(QT_TRANSLATE_NOOP("QDlgOrvandoAboutClass", "Meno dettagli")) : tr2(QT_TRANSLATE_NOOP("QDlgOrvandoAboutClass", "Più dettagli")));
}

void QDlgOrvandoAbout::on_m_pbViewModules_clicked()
{
    // isHidden reads the table's own state; isVisible would also be false while the dialog itself
    // is not on screen.
    showDetails(m_tblModules->isHidden());
}

void QDlgOrvandoAbout::on_m_cmdLinkRudesco_clicked()
{
    QDesktopServices::openUrl(QUrl(rudescoAddress()));
}

void QDlgOrvandoAbout::on_m_cmdLinkTavesi_clicked()
{
    QDesktopServices::openUrl(QUrl(tavesiAddress()));
}

// The base handler, which would reject the dialog on Escape, is not called for any key.
void QDlgOrvandoAbout::keyPressEvent(QKeyEvent *event)
{
    // Closed from its title bar only.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
}
