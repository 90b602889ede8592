#include "projectsreadonce.h"

#include "qorvandodoc.h"
#include "qorvdocfile.h"
#include "qprojectdoc.h"

#include <QFile>

namespace testsupport {

ProjectsReadOnce::ProjectsReadOnce()
{
    QOrvandoDoc::setTestHook([this](const QString &path, const QString &machine, QProjectDoc &project) {
        return hand(path, machine, project);
    });
}

ProjectsReadOnce::~ProjectsReadOnce()
{
    QOrvandoDoc::setTestHook({});
}

bool ProjectsReadOnce::keep(const QString &path)
{
    QFile f(path);
    if (!QOrvDocFile::openRegular(f))
        return false;
    const QByteArray bytes = f.readAll();
    if (bytes.size() != f.size())
        return false;
    for (const Kept &k : std::as_const(m_kept))
        if (k.bytes == bytes)
            return true;
    m_kept.append({bytes, {}});
    return true;
}

bool ProjectsReadOnce::hand(const QString &path, const QString &machine, QProjectDoc &project)
{
    // Opened as the reader opens a file (a regular file only: a FIFO or a
    // folder at the name is left to it, and it says why).
    QFile f(path);
    if (!QOrvDocFile::openRegular(f))
        return false;
    const qint64 size = f.size();
    QByteArray bytes;
    for (Kept &k : m_kept) {
        if (k.bytes.size() != size)
            continue;
        if (bytes.isEmpty())
            bytes = f.readAll();
        if (bytes != k.bytes)
            continue;
        std::shared_ptr<QProjectDoc> &read = k.read[machine];
        if (!read) {
            // Read once, by the reader the file would be read with; a
            // refusal is left to the file's own read, which says why.
            auto fresh = std::make_shared<QProjectDoc>();
            if (!QOrvDocFile::parseProject(k.bytes, *fresh, machine))
                return false;
            read = fresh;
        }
        project = *read;
        ++m_handed;
        return true;
    }
    return false;
}

} // namespace testsupport
