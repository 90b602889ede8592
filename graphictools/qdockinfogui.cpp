#include "qdockinfogui.h"

QDockInfoGui::QDockInfoGui(QWidget *parent)
    : QDockWidget(parent)
{
}

QDockInfoGui::~QDockInfoGui() = default;
