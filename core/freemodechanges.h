#pragma once
// Change entries of the free-mode edits: ((command kind, type), position)
// for command points (kind 1) and feeders (kind 6), ((command kind, type),
// step) for step (3) and strip (2) commands. An empty list: nothing changed.

#include <QList>
#include <QPair>
#include <QPoint>

typedef QPair<QPair<int, int>, QPoint> QCmdChangePoint;
typedef QList<QCmdChangePoint> QCmdChangePointList;
typedef QPair<QPair<int, int>, int> QCmdChangeStep;
typedef QList<QCmdChangeStep> QCmdChangeStepList;
