#pragma once
// Where a test finds the programs the build makes (the editor, its helper
// processes, their language folders): beside the test program when they
// are there, else in the build folder's bin. CTest and a test started by
// hand find the same files.

#include <QString>

namespace testsupport {

// The path of `name` (a program, or a file below the programs' folder such
// as "es/orvcom_es.qm"). Where it is found nowhere, its path in the build
// folder, so that a failing test names where it looked.
QString programPath(const QString &name);

// The folder that holds `name`, as programPath finds it.
QString programFolder(const QString &name);

} // namespace testsupport
