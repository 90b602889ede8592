// A second process for the drag tests: it lifts an area of its own drawing,
// offers it as a drag and waits until its standard input closes.
#include "support/offeredarea.h"

#include <QCoreApplication>
#include <cstdio>

using testsupport::OfferedArea;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QRgb table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, 0, 0);
    // The colours of the dragged cells sit at other indexes than in the tests' palette.
    table[OfferedArea::kFirstIndex] = qRgb(3, 252, 21);
    table[OfferedArea::kSecondIndex] = qRgb(7, 248, 49);
    OfferedArea area(table);
    if (!area.isOffered())
        return 2;
    std::printf("ready\n");
    std::fflush(stdout);
    OfferedArea::waitForInputEnd();
    return 0;
}
