#pragma once
// Project files read once for a whole test program: while one of these
// lives, every project window that opens a file of the same bytes, for
// the same machine, is handed a deep copy of what reading it gave
// (QOrvandoDoc's read hook). The copy is what reading the file again would
// give, made from the same bytes by the same reader, for a fraction of the
// read's cost under the sanitizers; the window itself, and all it builds
// from the project, is made afresh as ever. A file of other bytes is read
// from the file.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class QProjectDoc;

namespace testsupport {

class ProjectsReadOnce
{
public:
    ProjectsReadOnce();
    ~ProjectsReadOnce();
    ProjectsReadOnce(const ProjectsReadOnce &) = delete;
    ProjectsReadOnce &operator=(const ProjectsReadOnce &) = delete;

    // The bytes of the file at `path` now: a window that opens them is
    // handed a copy. False when the file cannot be read.
    bool keep(const QString &path);
    // How many opens were handed a copy.
    int handed() const { return m_handed; }

private:
    struct Kept
    {
        QByteArray bytes;
        // What the read gave, by the machine it was read for.
        QHash<QString, std::shared_ptr<QProjectDoc>> read;
    };
    bool hand(const QString &path, const QString &machine, QProjectDoc &project);

    QList<Kept> m_kept;
    int m_handed = 0;
};

} // namespace testsupport
