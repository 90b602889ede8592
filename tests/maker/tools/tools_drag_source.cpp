// A second process for the drag tests: it lifts an area of its own drawing,
// offers it as a drag and waits until its standard input closes.
#include "tools.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QRgb table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, 0, 0);
    // The colours of the dragged cells sit at other indexes than in the tests' palette.
    table[60] = qRgb(3, 252, 21);
    table[61] = qRgb(7, 248, 49);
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
    std::printf("ready\n");
    std::fflush(stdout);
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
    }
    ToolsEnableDragOn(doc, 0);
    ToolsDeallocDocument(doc);
    DeleteObject(plane);
    return 0;
}
