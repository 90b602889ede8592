#include "qprojecthost.h"

QProjectHost::QProjectHost(QWidget *parent, Qt::WindowFlags flags)
    : QChildWindow(parent, flags)
{
}

QProjectHost::~QProjectHost() = default;
