#pragma once
// What a user sees of a widget, read from pixels.

#include <QImage>
#include <QString>
#include <QStringList>

class QAbstractScrollArea;
class QRect;
class QWidget;

namespace testsupport {

// True when the widget is drawn whole inside the grab of its top-level
// window (the grab taken after the window was laid out): every opaque
// pixel of the widget's own picture is found at its place in the window's,
// so nothing covers or clips it. Otherwise false, with the reason.
bool shownWhole(const QImage &window, QWidget *widget, QString *why);

// True when no parent up to `outer` cuts the widget's rectangle.
bool unclipped(QWidget *widget, const QWidget *outer);

// True when the text of a push button or label is drawn whole: its ink
// (the pixels the text changes) is as wide and as high as the same text
// draws in a copy of the widget with room to spare, and stays off the
// widget's edges. Otherwise false, with the reason.
bool textWhole(QWidget *widget, QString *why);

// What a user sees wrong in a window and everything shown in it: a text
// (of a button, a label, a group box's title) that its widget does not
// show whole, and a widget that overlaps a shown neighbour. The window is
// laid out and shown. Each entry names the widget, its window and why.
QStringList misfits(QWidget *window);

// The colours a scrolled view of cells, `zoom` pixels a cell, shows at the
// centres of a block of cells; (0, 0) of the picture is the block's
// top-left cell. Null when the view does not show the whole block.
QImage shownCells(QAbstractScrollArea *view, int zoom, const QRect &cells);

// How many pixels of two grabs differ; every one of them when their sizes
// differ.
int changedPixels(const QImage &a, const QImage &b);

} // namespace testsupport
