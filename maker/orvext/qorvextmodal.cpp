#include "qorvextmodal.h"

#include "qorvextframefit.h"
#include "qorvandomessagebox.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWindow>

int QOrvExtModal::run(QDialog *dialog, const QString &className, const std::function<int()> &ownHook)
{
    dialog->setResult(0);
    int answer = 0;
    if (ownHook) {
        answer = ownHook();
    } else {
        QOrvandoAdvisorRequest request;
        request.advisor = className;
        request.title = dialog->windowTitle();
        request.buttons = QMessageBox::Ok | QMessageBox::Cancel;
        request.defaultButton = QMessageBox::Cancel;
        int advisorAnswer = 0;
        // The caller's exec() override is bypassed here so the dialog runs once.
        if (!QOrvandoMessageBox::answerByHook(request, &advisorAnswer)) {
            fitToScreen(dialog);
            return dialog->QDialog::exec();
        }
        answer = advisorAnswer == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
    }
    if (answer != QDialog::Accepted) {
        dialog->setResult(answer);
        return answer;
    }
    if (dialog->result() != QDialog::Accepted)
        dialog->accept();
    return dialog->result();
}

void QOrvExtModal::fitToScreen(QWidget *window)
{
    // Once shown, its frame is kept inside the screen, whatever sized it.
    QOrvExtFrameFit::keep(window);
    // A window sized by its layout alone is kept within the screen by Qt.
    if (!window->testAttribute(Qt::WA_Resized))
        return;
    const QWidget *parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    QScreen *screen = parent ? parent->screen() : window->screen();
    if (!screen)
        return;
    // Its own frame where it was framed before; else its parent's is the
    // best guess until the window manager frames it.
    QMargins frame;
    if (window->windowHandle())
        frame = window->windowHandle()->frameMargins();
    if (frame.isNull() && parent && parent->isVisible() && parent->windowHandle())
        frame = parent->windowHandle()->frameMargins();
    const QSize room = screen->availableGeometry().size().shrunkBy(frame);
    window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
}

void QOrvExtModal::setHouseFrame(QDialog *dialog)
{
    dialog->setWindowFlags((dialog->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                           & ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));
    dialog->setWindowIcon(resourceIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
}

namespace {

QHash<QString, QIcon> &resourceIcons()
{
    static QHash<QString, QIcon> icons;
    return icons;
}

// Their pixmaps may not outlive the application object.
void forgetResourceIcons()
{
    resourceIcons().clear();
}

} // namespace

QIcon QOrvExtModal::resourceIcon(const QString &path)
{
    QHash<QString, QIcon> &icons = resourceIcons();
    const auto at = icons.constFind(path);
    if (at != icons.cend())
        return at.value();
    // The routines run once and are forgotten: the first icon after (or
    // before) an application object registers it again.
    if (icons.isEmpty())
        qAddPostRoutine(forgetResourceIcons);
    return icons.insert(path, QIcon(path)).value();
}

QPushButton *QOrvExtModal::addOkCancelRow(QDialog *dialog, QBoxLayout *layout, const QString &okText,
                                          const QString &cancelText)
{
    auto *row = new QHBoxLayout();
    row->addStretch(1);
    auto *ok = new QPushButton(QIcon(QStringLiteral(":/Orvando/Resources/ButOk.png")), okText, dialog);
    ok->setObjectName(QStringLiteral("m_btnOk"));
    row->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    if (!cancelText.isEmpty()) {
        auto *cancel = new QPushButton(QIcon(QStringLiteral(":/Orvando/Resources/ButExit.png")), cancelText, dialog);
        cancel->setObjectName(QStringLiteral("m_btnCancel"));
        row->addWidget(cancel);
        QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    }
    layout->addLayout(row);
    return ok;
}

bool QOrvExtModal::takeEndKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return true;
    default:
        return false;
    }
}

int QOrvExtModal::widthForContents(const QPushButton *button)
{
    // As QPushButton::sizeHint measures its contents; the style then adds
    // its frame and margins, and its least width only to a button that has
    // a text, so the text is left out of the option.
    QStyleOptionButton option;
    option.initFrom(button);
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    // As QPushButton::sizeHint, a button without an icon keeps no room for one.
    int width = button->icon().isNull() ? 0 : option.iconSize.width() + 4;
    int height = button->icon().isNull() ? 0 : option.iconSize.height();
    // Blanks at the end of a line only pad it: they need no room.
    QStringList lines = button->text().split(QLatin1Char('\n'));
    for (QString &line : lines)
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
    const QString shown = lines.join(QLatin1Char('\n'));
    if (!shown.isEmpty()) {
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, shown);
        width += text.width();
        height = qMax(height, text.height());
    }
    return button->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(width, height), button).width();
}
