#pragma once
// Small projects for the elaboration tests, drawn from text: each row a
// string of palette indexes ('0'..'9'), top row first.
#include <QString>
#include <QStringList>

#include <memory>

class QOrvandoDoc;
class QOrvandoMachine;
class QTemporaryDir;

namespace OrvAutTest {

// The demo machine installed into dir (configuration LIN7-8-4).
std::unique_ptr<QOrvandoMachine> demoMachine(const QTemporaryDir &dir, QString *error);

// A project of the drawing on `machine`: width = the rows' length, feeds,
// loading and take-down steps as given, `guides` yarn guides (1..guides) on
// every feed.
void makeProject(QOrvandoDoc &doc, const QStringList &rows, int feeds, int carico, int scarico, int guides);

// The stitch plane as text, one character per cell ('0'..'9', then 'A' = 10).
QStringList stitchRows(QOrvandoDoc &doc);

} // namespace OrvAutTest
