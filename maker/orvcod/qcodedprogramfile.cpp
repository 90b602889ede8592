// Writing a coded program goes through the one atomic writer.
#include "qcodedprogram.h"

bool QCodedProgram::save(const QString &path, QString *error, QOrvandoFileWriter::Sync sync) const
{
    const QString failure = QOrvandoFileWriter::write(path, toBytes(), sync);
    if (error)
        *error = failure;
    return failure.isEmpty();
}
