#include "windowmanagedscreen.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

constexpr int kStartMs = 15000;

// Starts program with args, its output going to log; fd `pass`, when given,
// stays open in the child as fd 3. The child is killed when this process
// dies, so neither server nor window manager outlives a crashed test.
pid_t spawn(const QString &program, const QStringList &args, const QString &log, int pass = -1)
{
    std::vector<QByteArray> strings{QFile::encodeName(program)};
    for (const QString &a : args)
        strings.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &s : strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    const QByteArray logName = QFile::encodeName(log);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    // Only calls that are safe between fork and exec from here on.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(127);
    const int out = open(logName.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (out >= 0) {
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
    }
    if (pass >= 0 && dup2(pass, 3) < 0)
        _exit(127);
    execv(argv[0], argv.data());
    _exit(127);
}

// Waits for pid to end, at most ms; kills it when it does not.
void finish(pid_t pid, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (waitpid(pid, nullptr, WNOHANG) != 0)
            return;
        QThread::msleep(20);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

bool running(pid_t pid)
{
    return waitpid(pid, nullptr, WNOHANG) == 0;
}

} // namespace

WindowManagedScreen::~WindowManagedScreen()
{
    stop();
}

void WindowManagedScreen::stop()
{
    // The window manager first: without its server it would end on its own,
    // but noisily.
    for (pid_t *pid : {&m_manager, &m_server}) {
        if (*pid <= 0)
            continue;
        kill(*pid, SIGTERM);
        finish(*pid, 3000);
        *pid = -1;
    }
}

QString WindowManagedScreen::logs() const
{
    QString text;
    for (const char *name : {"Xvfb.log", "openbox.log"}) {
        QFile f(m_dir.filePath(QLatin1String(name)));
        if (f.open(QIODevice::ReadOnly))
            text += QStringLiteral("\n-- %1:\n%2").arg(QLatin1String(name), QString::fromLocal8Bit(f.readAll()));
    }
    return text;
}

bool WindowManagedScreen::start(QSize size, QString *error)
{
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString manager = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (server.isEmpty() || manager.isEmpty()) {
        *error = QStringLiteral("Xvfb or openbox is not installed (scripts/setup.sh installs them)");
        return false;
    }
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }

    // The server picks a free display and writes its number to fd 3.
    int numberPipe[2];
    if (pipe2(numberPipe, O_CLOEXEC) != 0) {
        *error = QStringLiteral("no pipe");
        return false;
    }
    m_server = spawn(server,
                     {QStringLiteral("-displayfd"), QStringLiteral("3"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                     m_dir.filePath(QStringLiteral("Xvfb.log")), numberPipe[1]);
    close(numberPipe[1]);
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    while (!number.endsWith('\n') && clock.elapsed() < kStartMs && m_server > 0) {
        pollfd p{numberPipe[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        char c = 0;
        if (read(numberPipe[0], &c, 1) != 1)
            break;
        number += c;
    }
    close(numberPipe[0]);
    bool ok = false;
    const int display = number.trimmed().toInt(&ok);
    if (m_server <= 0 || !ok || !running(m_server)) {
        *error = QStringLiteral("Xvfb did not start") + logs();
        stop();
        return false;
    }
    qputenv("DISPLAY", ":" + QByteArray::number(display));

    // openbox runs the start-up command once it manages the screen.
    const QString ready = m_dir.filePath(QStringLiteral("wm-ready"));
    m_manager = spawn(manager,
                      {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                       QStringLiteral("touch '%1'").arg(ready)},
                      m_dir.filePath(QStringLiteral("openbox.log")));
    clock.restart();
    while (!QFile::exists(ready) && clock.elapsed() < kStartMs && running(m_manager))
        QThread::msleep(20);
    if (!QFile::exists(ready)) {
        *error = QStringLiteral("openbox did not start on display :%1").arg(display) + logs();
        stop();
        return false;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

} // namespace testsupport
