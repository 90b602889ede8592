// The program with a line-driven hook for the graphic tools, for screenshots
// under a real X server while the graphic-tools dock has no buttons yet:
// stdin lines "tool <palette id>", "fg <index>", "bg <index>", "fill <mode>"
// reach the main window's slots as the dock and the colour bar will. The
// mouse is the real one.

#include "orvandomain.h"
#include "qorvandomainwindow.h"
#include "tools.h"

#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    return orvandoMain(argc, argv, [](QOrvandoMainWindow &w) {
        auto *notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &w);
        QObject::connect(notifier, &QSocketNotifier::activated, &w, [&w, notifier]() {
            char line[128];
            if (!std::fgets(line, sizeof line, stdin)) {
                notifier->setEnabled(false);
                return;
            }
            const QStringList words = QString::fromLatin1(line).simplified().split(QLatin1Char(' '));
            if (words.size() != 2)
                return;
            const int value = words[1].toInt();
            QGrhToolsAppSettings *s = w.grhToolsAppSettings();
            if (words[0] == QLatin1String("tool"))
                w.slot_grhToolClicked(value);
            else if (words[0] == QLatin1String("fg"))
                s->setTP_frgndColorIndex(value, 0);
            else if (words[0] == QLatin1String("bg"))
                s->setTP_bkgndColorIndex(value, 0);
            else if (words[0] == QLatin1String("fill"))
                value == 1 ? w.fillForeground() : value == 2 ? w.fillBackground() : w.noFill();
            ToolsInitParameters(s->toolParam(), 0, 0, 0);
        });
        std::printf("READY\n");
        std::fflush(stdout);
    });
}
