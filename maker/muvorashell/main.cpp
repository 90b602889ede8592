// The Muvora shell program: started by the shell link with no arguments,
// in its own folder (<machine>/App/MuvoraShell). It opens the request block,
// does the work, writes its answer lines and final status, and ends.

#include "muvorashell.h"
#include "muvorashellblock.h"

#include <QCoreApplication>
#include <QDir>
#include <QSharedMemory>

#include <atomic>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QSharedMemory memory;
    if (MuvoraBlock::usesNativeKey())
        memory.setNativeKey(MuvoraBlock::nativeKey());
    else
        memory.setKey(MuvoraBlock::keyName());
    if (!memory.attach(QSharedMemory::ReadWrite)) {
        std::fprintf(stderr, "muvora-shell: no request block (%s)\n", qPrintable(memory.errorString()));
        return 2;
    }
    if (memory.size() < MuvoraBlock::kSize) {
        std::fprintf(stderr, "muvora-shell: request block too small\n");
        return 2;
    }
    uchar *block = static_cast<uchar *>(memory.data());

    int answers = 0;
    auto answer = [block, &answers](const QString &line) {
        if (answers >= MuvoraBlock::kTextSlots)
            return;
        MuvoraBlock::writeText(MuvoraBlock::answerSlot(block, answers), line);
        // The text stands before the count covers it.
        std::atomic_thread_fence(std::memory_order_release);
        MuvoraBlock::writeWord(block, MuvoraBlock::kAnswerCount, ++answers);
    };

    MuvoraBlock::Request request;
    QString error;
    int status = MuvoraBlock::StatusFailed;
    if (!MuvoraBlock::readRequest(block, memory.size(), &request, &error)) {
        answer(QStringLiteral("Errore: richiesta non valida (%1)").arg(error));
    } else {
        const QString machine = QDir::cleanPath(QDir::currentPath() + QStringLiteral("/../.."));
        status = MuvoraShell::run(request, machine, answer);
    }
    std::atomic_thread_fence(std::memory_order_release);
    MuvoraBlock::writeWord(block, MuvoraBlock::kShellStatus, status);
    memory.detach();
    return 0;
}
