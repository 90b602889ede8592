#pragma once
// A file of the test's machine folder that a test replaces for a while
// (with a FIFO, say): its bytes are read now and written back when this
// goes, whatever the test left in its place.

#include <QByteArray>
#include <QString>

namespace testsupport {

class KeptFile
{
public:
    explicit KeptFile(const QString &path);
    ~KeptFile();
    KeptFile(const KeptFile &) = delete;
    KeptFile &operator=(const KeptFile &) = delete;

    // Whether the file could be read.
    bool ok() const { return m_ok; }

private:
    QString m_path;
    QByteArray m_bytes;
    bool m_ok = false;
};

} // namespace testsupport
