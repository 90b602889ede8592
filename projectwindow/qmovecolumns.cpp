/*
 * Builds a narrow frame with two icon buttons and turns each click into signalMoveColumn. A click
 * reads the highlighted column from the project data at that moment, so setProjectDoc has to be
 * given a new pointer, or null, before the old data goes. The command grid drives the bar's width
 * and visibility through slot_updateWidth.
 */
#include "qmovecolumns.h"

#include "qprojectdoc.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

QMoveColumns::QMoveColumns(QWidget *parent)
    : QFrame(parent)
{
    setupUi();
}

QMoveColumns::~QMoveColumns() = default;

void QMoveColumns::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QMoveColumnsClass"));
    resize(307, 102);
    setMinimumHeight(32);
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    setWindowTitle(QString());
    setFrameShape(QFrame::StyledPanel);

    m_horizontalLayout = new QHBoxLayout(this);
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_horizontalLayout->setSpacing(2);
    m_horizontalLayout->setContentsMargins(0, 0, 0, 0);

    m_pbMoveLeft = new QPushButton(this);
    m_pbMoveLeft->setObjectName(QStringLiteral("m_pbMoveLeft"));
    m_pbMoveLeft->setIcon(QIcon(QStringLiteral(":/Orvando/Resources/MoveColumnLeft.png")));
    m_pbMoveLeft->setIconSize(QSize(64, 32));
    m_pbMoveLeft->setAutoFillBackground(true);
    m_horizontalLayout->addWidget(m_pbMoveLeft);

    m_pbMoveRight = new QPushButton(this);
    m_pbMoveRight->setObjectName(QStringLiteral("m_pbMoveRight"));
    m_pbMoveRight->setIcon(QIcon(QStringLiteral(":/Orvando/Resources/MoveColumnRight.png")));
    m_pbMoveRight->setIconSize(QSize(64, 32));
    m_horizontalLayout->addWidget(m_pbMoveRight);

    // The slots' names also fit QMetaObject::connectSlotsByName; calling that here as well would
    // report each click twice.
    connect(m_pbMoveLeft, &QPushButton::clicked, this, &QMoveColumns::on_m_pbMoveLeft_clicked);
    connect(m_pbMoveRight, &QPushButton::clicked, this, &QMoveColumns::on_m_pbMoveRight_clicked);
}

void QMoveColumns::slot_updateWidth(int nWidth, int nColumns)
{
    if (nColumns < 2) {
        hide();
        return;
    }
    setFixedWidth(nWidth);
    if (isHidden())
        show();
}

// This name hides QWidget::move, so positioning the bar needs the base class named.
void QMoveColumns::move(int direction)
{
    // A column of -1 means none is highlighted; the buttons stay enabled and the click does
    // nothing.
    if (!m_pProjectDoc || m_pProjectDoc->highlightColumn == -1)
        return;
    emit signalMoveColumn(direction, m_pProjectDoc->highlightColumn);
}

void QMoveColumns::on_m_pbMoveLeft_clicked()
{
    move(0);
}

void QMoveColumns::on_m_pbMoveRight_clicked()
{
    move(1);
}
