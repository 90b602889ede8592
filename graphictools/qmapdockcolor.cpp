#include "qmapdockcolor.h"

QMapDockColor::QMapDockColor(QObject *parent)
    : QObject(parent)
{
}

QMapDockColor::~QMapDockColor() = default;
