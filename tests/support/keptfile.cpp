/*
 * Holds a file's bytes in memory from construction to destruction, which writes them back only if
 * the first read worked.
 */
#include "keptfile.h"

#include <QFile>

namespace testsupport {

KeptFile::KeptFile(const QString &path)
    : m_path(path)
{
    QFile original(path);
    m_ok = original.open(QIODevice::ReadOnly);
    if (m_ok)
        m_bytes = original.readAll();
}

KeptFile::~KeptFile()
{
    if (!m_ok)
        return;
    // Whatever stands there goes first: writing into a FIFO would not make it a regular file
    // again.
    QFile::remove(m_path);
    QFile back(m_path);
    if (back.open(QIODevice::WriteOnly))
        back.write(m_bytes);
}

} // namespace testsupport
