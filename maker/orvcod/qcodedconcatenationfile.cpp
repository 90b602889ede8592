// Writing a coded concatenation goes through the one atomic writer, apart
// from the format (as for the coded program).
#include "qcodedconcatenation.h"

#include "qorvandofilewriter.h"

bool QCodedConcatenation::save(const QString &path, QString *error) const
{
    const QString failure = QOrvandoFileWriter::write(path, toBytes());
    if (error)
        *error = failure;
    return failure.isEmpty();
}
