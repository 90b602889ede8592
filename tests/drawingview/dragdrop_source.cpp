// A second instance's side of a drag, for the drag-and-drop tests: it lifts
// a two-cell area of its own drawing, offers it as a drag and prints the drag
// payload and the picture of the area, then waits until its standard input
// closes.
//   dragdrop_source <machine> <configuration> <rgb of cell 0> <rgb of cell 1>
#include "drawingview/qdragdropdata.h"
#include "tools.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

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
    table[60] = QRgb(args.at(3).toUInt(nullptr, 16));
    table[61] = QRgb(args.at(4).toUInt(nullptr, 16));
    HBITMAP plane = OrvCreateDib(4, 2, table);
    OrvDibScanLine(plane, 0)[0] = 60;
    OrvDibScanLine(plane, 0)[1] = 61;
    HBITMAP planes[1] = {plane};
    const int doc = ToolsAllocNewDocument(4, 2, 1, planes, nullptr, 0, nullptr, 0, 0);
    ToolsInitViewVariables(doc, 0, 1, 0, 0, 0);
    _TOOL_PARAMETERS p;
    ToolsDefaultParameters(&p);
    p.flags = TOOLS_MK_LBUTTON;
    p.mouseX = 0;
    p.mouseY = 0;
    ToolDrawOnLButtonDown(doc, &p);
    p.mouseX = 1;
    ToolDrawOnMouseMove(doc, &p);
    ToolDrawOnLButtonUp(doc, &p);
    p.mouseX = 0;
    int drop = 0, copy = 0, drag = 0, spare = -1;
    quint32 res = 0;
    ToolDrawOnLButtonDown(doc, &p, &res, &drop, &copy, &drag, &spare);
    if (!drag)
        return 2;
    ToolsEnableDragOn(doc, 1);

    QDragDropData payload;
    payload.setDocId(doc);
    payload.setPlane(0);
    payload.setMachineName(args.at(1));
    payload.setConfigurationName(args.at(2));
    payload.setPaletteIndexes({char(60), char(61)});
    QByteArray picture(ToolsGetDragPicture(doc, nullptr, 0), '\0');
    ToolsGetDragPicture(doc, picture.data(), int(picture.size()));
    std::printf("ready %s %s\n", payload.toBytes().toHex().constData(), picture.toHex().constData());
    std::fflush(stdout);
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
    }
    ToolsEnableDragOn(doc, 0);
    ToolsDeallocDocument(doc);
    DeleteObject(plane);
    return 0;
}
