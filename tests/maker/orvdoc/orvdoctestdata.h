#pragma once
// Shared fixtures of the document tests: a demo machine in a temporary
// folder and a project with something in every part.
#include "qorvdocfile.h"

#include <QByteArray>
#include <QString>

class QOrvandoMachine;
class QProjectDoc;
class QCommand;
class QTemporaryDir;

namespace OrvDocTest {
// Installs the demo machine into dir and loads it for a 28 gauge, 13 inch,
// 96 needle configuration (small, so tests stay quick). Null on failure.
QOrvandoMachine *demoMachine(const QTemporaryDir &dir, QString *error = nullptr);
// Puts commands of every family into set, shifted by seed so sets differ.
void fillCommands(QCommand &set, int seed);
// Fills every part of a project made by createProjectDoc.
void fillProject(QProjectDoc &doc);
// The whole file of a kind around a compressed body given as stored (its
// stated size first), declaring `unpacked` bytes, its checksums right.
QByteArray compressedFile(QOrvDocFile::Kind kind, const QDocHeader &header, const QByteArray &stored,
                          qint64 unpacked);
} // namespace OrvDocTest
