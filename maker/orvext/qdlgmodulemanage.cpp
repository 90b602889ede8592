/*
 * Edits a private copy of a module's picture. The constructor takes the image out of the module,
 * mirror() and rotate() change that copy and redraw it through updateView(), and accept() alone
 * carries it back, so cancelling needs no undo. exec() and setTestHook() both go through
 * QOrvExtTestHook, which lets a test drive the dialog.
 */
#include "qdlgmodulemanage.h"

#include "qprojectarchive.h"

#include "qmoduledocc.h"
#include "qorvandomessagebox.h"
#include "qorvextmodal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTransform>
#include <QVBoxLayout>

QDlgModuleManage::QDlgModuleManage(QModuleDocC *module, QOrvandoDoc *doc, QOrvandoMachine *machine, int mode,
                                   int flags, const QString &text, QWidget *parent)
    : QDialog(parent), m_pModule(module)
{
    Q_UNUSED(doc);
    Q_UNUSED(machine);
    Q_UNUSED(mode);
    Q_UNUSED(flags);
    setObjectName(QStringLiteral("QDlgModuleManageClass"));
    setWindowTitle(tr("Modulo: %1").arg(module ? QProjectArchive::shownName(module->refDocInfo()->getName()) : QString()));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);
    if (module)
        m_image = module->image();

    auto *layout = new QVBoxLayout(this);
    if (!text.isEmpty())
        layout->addWidget(new QLabel(text, this));
    m_pSize = new QLabel(this);
    m_pSize->setObjectName(QStringLiteral("labSize"));
    layout->addWidget(m_pSize);
    auto *scroll = new QScrollArea(this);
    m_pView = new QLabel(scroll);
    m_pView->setObjectName(QStringLiteral("labModuleView"));
    m_pView->setAlignment(Qt::AlignCenter);
    scroll->setWidget(m_pView);
    // The label then fills the viewport when the picture is smaller, which lets the centring work,
    // and scrolls when it is larger.
    scroll->setWidgetResizable(true);
    scroll->setMinimumSize(360, 280);
    layout->addWidget(scroll, 1);

    auto *tools = new QHBoxLayout();
    auto add = [this, tools](const QString &name, const QString &label, const std::function<void()> &fn) {
        auto *b = new QPushButton(label, this);
        b->setObjectName(name);
        tools->addWidget(b);
        connect(b, &QPushButton::clicked, this, fn);
    };
    add(QStringLiteral("m_pbMirrorH"), tr("Specchia orizzontale"), [this]() { mirror(true); });
    add(QStringLiteral("m_pbMirrorV"), tr("Specchia verticale"), [this]() { mirror(false); });
    add(QStringLiteral("m_pbRotate"), tr("Ruota 90°"), [this]() { rotate(); });
    layout->addLayout(tools);
    QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), tr("Annulla"));
    // Comes last because updateView() writes to both m_pSize and m_pView.
    updateView();
}

QDlgModuleManage::~QDlgModuleManage() = default;

void QDlgModuleManage::mirror(bool horizontal)
{
    // Exactly one axis is flipped per call: true swaps left and right, false swaps top and bottom.
    m_image = m_image.mirrored(horizontal, !horizontal);
    updateView();
}

void QDlgModuleManage::rotate()
{
    // A quarter turn clockwise swaps the sides, so 12 x 30 becomes 30 x 12 and the size label must
    // be refreshed too.
    m_image = m_image.transformed(QTransform().rotate(90));
    updateView();
}

void QDlgModuleManage::updateView()
{
    m_pSize->setText(tr("Dimensioni: %1 x %2").arg(m_image.width()).arg(m_image.height()));
    // Without a picture there is nothing to scale, and clearing removes whatever was shown before.
    if (m_image.isNull()) {
        m_pView->clear();
        return;
    }
    // Cells stay square and sharp: a whole magnification, at most 16.
    const int zoom = qBound(1, 320 / qMax(1, qMax(m_image.width(), m_image.height())), 16);
    // For 40 x 25 the zoom is 320 / 40 = 8, giving 320 x 200. For 10 x 10 it would be 32 and is
    // held at 16; for 500 x 100 the division gives 0 and is raised to 1.
    m_pView->setPixmap(QPixmap::fromImage(m_image.scaled(m_image.size() * zoom)));
}

void QDlgModuleManage::accept()
{
    if (!m_pModule) {
        QDialog::accept();
        return;
    }
    // The new picture goes into a copy first, so a failed save leaves the caller's module as it
    // was.
    QModuleDocC edited = *m_pModule;
    edited.setImage(m_image);
    QString why;
    // A module without a path is changed in memory only; save() is not called for it.
    if (!edited.getPathFileName().isEmpty() && !edited.save(edited.getPathFileName(), &why)) {
        QOrvandoMessageBox(tr("Il modulo %1 non è stato salvato: %2").arg(edited.getPathFileName(), why), this)
            .execWarningOk();
        return;
    }
    *m_pModule = edited;
    QDialog::accept();
}

int QDlgModuleManage::exec()
{
    return QOrvExtTestHook<QDlgModuleManage>::exec(this);
}

void QDlgModuleManage::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgModuleManage>::set(std::move(hook));
}
