#pragma once
// The title of the command dialogs opened on a drawing cell: the device's
// name and the cell counted from 1.

#include <QPoint>
#include <QString>

class QOrvandoDoc;

QString cmdDialogTitle(QOrvandoDoc *doc, int kind, int type, QPoint cell);
