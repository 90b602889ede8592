#include "qwgtcmdpointinfo.h"

#include <QLabel>
#include <QVBoxLayout>

QWgtCmdPointInfo::QWgtCmdPointInfo(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("QWgtCmdPointInfo"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    m_pLabel = new QLabel(this);
    layout->addWidget(m_pLabel);
    hide();
}

QWgtCmdPointInfo::~QWgtCmdPointInfo() = default;

void QWgtCmdPointInfo::setInfoText(const QString &text)
{
    m_pLabel->setText(text);
    adjustSize();
}

QString QWgtCmdPointInfo::infoText() const
{
    return m_pLabel->text();
}
