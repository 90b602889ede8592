#include "qdockinfosim.h"

QDockInfoSim::QDockInfoSim(QWidget *parent)
    : QDockWidget(parent)
{
}

QDockInfoSim::~QDockInfoSim() = default;
