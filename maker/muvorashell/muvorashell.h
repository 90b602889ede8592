#pragma once
// The work of the shell program on one request (see muvorashellblock.h).
// The machine itself is out of reach: the folder "Macchina" of the machine
// path stands for it; "send" puts programs there and "receive" takes them.

#include "muvorashellblock.h"

#include <QString>
#include <functional>

class MuvoraShell
{
public:
    // answer: writes one answer line (the caller keeps the block's rules).
    using Answer = std::function<void(const QString &)>;

    // machinePath: the machine folder (the shell program's folder is
    // <machine>/App/MuvoraShell). Returns the final status.
    static int run(const MuvoraBlock::Request &request, const QString &machinePath, const Answer &answer);

    static QString machineSideFolder(const QString &machinePath);
    // Copies a regular file to dst, replacing dst only once complete.
    static bool copyAtomic(const QString &src, const QString &dst, QString *error);
    // folder + "/" + name when name is one plain file name, else empty.
    static QString childPath(const QString &folder, const QString &name);

private:
    static int codify(const MuvoraBlock::Request &request, const Answer &answer);
    static int send(const MuvoraBlock::Request &request, const QString &machinePath, const Answer &answer);
    static int receive(const MuvoraBlock::Request &request, const QString &machinePath, const Answer &answer);
    static int installDevDis(const MuvoraBlock::Request &request, const Answer &answer);
};
