/*
 * Sets up a horizontal splitter with a two-pixel handle and adds no behaviour of its own.
 */
#include "qorvandosplitter.h"

#include <QCoreApplication>
#include <QIcon>

QOrvandoSplitter::QOrvandoSplitter(QWidget *parent)
    : QSplitter(parent)
{
    setupUi();
    // Closing the splitter deletes it, so whoever keeps a pointer to it has to notice its
    // destruction.
    setAttribute(Qt::WA_DeleteOnClose);
}

QOrvandoSplitter::~QOrvandoSplitter() = default;

void QOrvandoSplitter::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QOrvandoSplitterClass"));
    resize(400, 300);
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    setOrientation(Qt::Horizontal);
    setHandleWidth(2);
    setWindowTitle(QCoreApplication::translate("QOrvandoSplitter", "QOrvandoSplitter"));
}
