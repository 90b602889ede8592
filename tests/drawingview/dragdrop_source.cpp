// A second instance's side of a drag, for the drag-and-drop tests: it lifts
// a two-cell area of its own drawing, offers it as a drag and prints the drag
// payload and the picture of the area, then waits until its standard input
// closes.
//   dragdrop_source <machine> <configuration> <rgb of cell 0> <rgb of cell 1>
#include "support/offeredarea.h"

#include "drawingview/qdragdropdata.h"
#include "tools.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

using testsupport::OfferedArea;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 1;
    QRgb table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, i, 255 - i);
    // The dragged colours sit at other indexes than in the target's palette.
    table[OfferedArea::kFirstIndex] = QRgb(args.at(3).toUInt(nullptr, 16));
    table[OfferedArea::kSecondIndex] = QRgb(args.at(4).toUInt(nullptr, 16));
    OfferedArea area(table);
    if (!area.isOffered())
        return 2;

    QDragDropData payload;
    payload.setDocId(area.doc());
    payload.setPlane(0);
    payload.setMachineName(args.at(1));
    payload.setConfigurationName(args.at(2));
    payload.setPaletteIndexes({char(OfferedArea::kFirstIndex), char(OfferedArea::kSecondIndex)});
    QByteArray picture(ToolsGetDragPicture(area.doc(), nullptr, 0), '\0');
    ToolsGetDragPicture(area.doc(), picture.data(), int(picture.size()));
    std::printf("ready %s %s\n", payload.toBytes().toHex().constData(), picture.toHex().constData());
    std::fflush(stdout);
    OfferedArea::waitForInputEnd();
    return 0;
}
