// Writing a coded program goes through the one atomic writer of OrvCom; it
// lives apart from the format so the shell program reads programs with Qt
// Core alone.
#include "qcodedprogram.h"

#include "qorvandofilewriter.h"

bool QCodedProgram::save(const QString &path, QString *error) const
{
    const QString failure = QOrvandoFileWriter::write(path, toBytes());
    if (error)
        *error = failure;
    return failure.isEmpty();
}
