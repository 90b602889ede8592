/*
 * Runs a modal form that asks for a new drawing height and only records the answer. The
 * constructor builds the widgets first, then fills them from the project document and takes the
 * feed count from the machine. Each edit of the height goes through isHeightAcceptable, which
 * enables or disables OK, and the OK slot repeats that test before it stores both sizes. The
 * document itself is not resized here.
 */
#include "qdlgchangedocsize.h"

#include "core/qdrawingtoolstate.h"
#include "core/qapplicationshell.h"

#include "qmacparameter.h"
#include "qorvandodoc.h"
#include "qorvandohelp.h"
#include "qorvandomachine.h"
#include "qorvextmodal.h"
#include "qprojectdoc.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const QString kChangeDocSizeHelpKey = QStringLiteral("QDlgChangeDocSize");

QLabel *docSizeIconLabel(QWidget *parent, const char *name, const char *file)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setPixmap(QPixmap(QStringLiteral(":/Orvando/Resources/") + QLatin1String(file)));
    return l;
}
} // namespace

QDlgChangeDocSize::QDlgChangeDocSize(QOrvandoDoc *doc, bool scsControl, QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                   & ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));
    // Must run before setupDialog, which writes to the spin boxes and connects the buttons created
    // here.
    setupUi();
    // Gives null for a missing parent or one of another type; the Exit slot tests for that before
    // it touches the main window.
    m_pMainWindow = dynamic_cast<QApplicationShell *>(parent);
    m_pDoc = doc;
    m_pProjectDoc = doc ? doc->refProjectDoc() : nullptr;
    m_bScsControl = scsControl;
    setupDialog();
    m_pHelp = new QOrvandoHelp(kChangeDocSizeHelpKey);
    m_strHelp = m_pHelp->getButHelpString(kChangeDocSizeHelpKey);
    if (m_pHelp->m_bButHelpEnabled && !m_strHelp.isEmpty()) {
        m_pButHelp->setText(m_strHelp);
        // One pixel of icon width leaves the room to the help text, while the height stays at 32.
        m_pButHelp->setIconSize(QSize(1, 32));
    }
}

QDlgChangeDocSize::~QDlgChangeDocSize()
{
    // The help object is not handed to a Qt parent, so the dialog frees it itself.
    delete m_pHelp;
}

void QDlgChangeDocSize::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgChangeDocSize>::set(std::move(hook));
}

int QDlgChangeDocSize::exec()
{
    return QOrvExtTestHook<QDlgChangeDocSize>::exec(this);
}

void QDlgChangeDocSize::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QDlgChangeDocSizeClass"));
    setFixedSize(340, 270);
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    setWindowTitle(tr("Modifica dimensioni disegno"));
    auto *main = new QVBoxLayout(this);
    auto *group = new QGroupBox(tr("Dimensioni del disegno"), this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto *grid = new QGridLayout(group);
    auto spin = [group](const char *name) {
        auto *s = new QSpinBox(group);
        s->setObjectName(QLatin1String(name));
        s->setButtonSymbols(QAbstractSpinBox::NoButtons);
        // QSpinBox stops at 99 by default and setValue clamps to the range, so without this a
        // height of 400 would show as 99.
        s->setMaximum(30000);
        s->setMinimumSize(121, 20);
        return s;
    };
    grid->addWidget(docSizeIconLabel(group, "label_3", "width.png"), 0, 0);
    auto *w = new QLabel(tr("Larghezza"), group);
    w->setObjectName(QStringLiteral("label_4"));
    grid->addWidget(w, 0, 1);
    m_pSbxWidth = spin("m_sbxWidth");
    // A disabled box still returns its value, so OK reports the project's own width.
    m_pSbxWidth->setEnabled(false);
    grid->addWidget(m_pSbxWidth, 0, 2);
    grid->addWidget(docSizeIconLabel(group, "label_2", "height.png"), 1, 0);
    auto *h = new QLabel(tr("Altezza"), group);
    h->setObjectName(QStringLiteral("label"));
    grid->addWidget(h, 1, 1);
    m_pSbxHeight = spin("m_sbxHeight");
    grid->addWidget(m_pSbxHeight, 1, 2);
    grid->addWidget(docSizeIconLabel(group, "label_5", "Info.png"), 2, 0);
    auto *info = new QLabel(tr("Il N. di ranghi deve essere\ndivisibile con il N. delle cadute\ne non inferiore "
                               "alla metà dei ranghi disegno "),
                            group);
    info->setObjectName(QStringLiteral("label_6"));
    grid->addWidget(info, 2, 1, 1, 2);
    grid->addWidget(docSizeIconLabel(group, "label_7", "Avviso.png"), 3, 0);
    auto *warn = new QLabel(tr("I comandi che hai inserito sul Piano Automatico saranno eliminati"), group);
    warn->setObjectName(QStringLiteral("label_8"));
    warn->setWordWrap(true);
    grid->addWidget(warn, 3, 1, 1, 2);
    main->addWidget(group);
    auto *row = new QHBoxLayout();
    auto button = [this](const char *name, const QString &text, const char *icon, const QSize &size) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setIcon(QIcon(QStringLiteral(":/Orvando/Resources/") + QLatin1String(icon)));
        b->setIconSize(size);
        return b;
    };
    m_pButHelp = button("butHelp", tr("Help  "), "ButHelp.png", QSize(32, 32));
    m_pButOk = button("butOk", QString(), "ButOk.png", QSize(64, 32));
    m_pButExit = button("butExit", tr("Esci    "), "ButExit.png", QSize(32, 32));
    row->addWidget(m_pButHelp);
    row->addWidget(m_pButOk);
    row->addWidget(m_pButExit);
    main->addLayout(row);
}

void QDlgChangeDocSize::setupDialog()
{
    if (m_pProjectDoc) {
        m_pSbxHeight->setValue(m_pProjectDoc->getHeight());
        m_pSbxWidth->setValue(m_pProjectDoc->getWidth());
    }
    QOrvandoMachine *machine = m_pDoc ? m_pDoc->refMachine() : nullptr;
    if (machine && machine->refMacParameter())
        m_nFeeds = machine->refMacParameter()->countCadLav();
    // Keeps the divisor in isHeightAcceptable at 1 or more; a count of 0 would make the modulo a
    // division by zero. With 1, every height passes the multiple test.
    if (m_nFeeds < 1)
        m_nFeeds = 1;
    connect(m_pButHelp, &QPushButton::clicked, this, &QDlgChangeDocSize::onButHelpClicked);
    connect(m_pButOk, &QPushButton::clicked, this, &QDlgChangeDocSize::onButOkClicked);
    connect(m_pButExit, &QPushButton::clicked, this, &QDlgChangeDocSize::onButExitClicked);
    m_pButOk->setEnabled(false);
    // Connected after the boxes are filled, so loading the current height does not call the slot.
    // OK starts disabled, which agrees with the rule that an unchanged height is refused.
    connect(m_pSbxHeight, &QSpinBox::valueChanged, this, &QDlgChangeDocSize::onValueChanged);
}

// With 4 feeds and a current height of 400, the heights 200 and 404 pass, 402 fails as no multiple
// of 4, 400 fails as unchanged and 0 fails the lower bound. Without a project document every
// height is refused.
bool QDlgChangeDocSize::isHeightAcceptable(int height) const
{
    if (!m_pProjectDoc)
        return false;
    const int current = m_pProjectDoc->getHeight();
    // The note's half of the drawing is advice; a drawing without ranks is
    // no drawing.
    return height > 0 && height != current && height % m_nFeeds == 0;
}

void QDlgChangeDocSize::onValueChanged(int)
{
    m_pButOk->setEnabled(isHeightAcceptable(m_pSbxHeight->value()));
}

void QDlgChangeDocSize::onButOkClicked()
{
    // OK takes exactly what the boxes show, and only what may be taken.
    if (!isHeightAcceptable(m_pSbxHeight->value()))
        return;
    // Stored before accept, because accept ends exec and the caller reads the values next.
    m_nNewHeight = m_pSbxHeight->value();
    m_nNewWidth = m_pSbxWidth->value();
    accept();
}

void QDlgChangeDocSize::onButExitClicked()
{
    hide();
    if (m_pMainWindow) {
        // Only leaving through Exit puts the main window back on the rectangle selection tool; the
        // OK slot leaves the tool alone.
        m_pMainWindow->toolState()->setCurrentTool(ToolsId_SelectRect);
        m_pMainWindow->updateMenus(true);
    }
    reject();
}

void QDlgChangeDocSize::onButHelpClicked()
{
    m_pHelp->display(m_strHelp);
}

void QDlgChangeDocSize::keyPressEvent(QKeyEvent *event)
{
    // Neither branch calls the QDialog handler, so a key that arrives here cannot close the form:
    // Escape does not reject it and Enter does not press a default button.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}
