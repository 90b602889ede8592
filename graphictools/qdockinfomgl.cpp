#include "qdockinfomgl.h"

QDockInfoMgl::QDockInfoMgl(QWidget *parent)
    : QDockWidget(parent)
{
}

QDockInfoMgl::~QDockInfoMgl() = default;
