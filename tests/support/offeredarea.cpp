/*
 * Feeds made-up mouse events to the drawing tools until they report a drag, all within the
 * constructor, and withdraws the offer on destruction.
 */
#include "offeredarea.h"

#include "tools.h"

#include <cstdio>

namespace testsupport {

OfferedArea::OfferedArea(const QRgb *palette)
    : m_plane(OrvCreateDib(4, 2, palette))
{
    OrvDibScanLine(m_plane, 0)[0] = kFirstIndex;
    OrvDibScanLine(m_plane, 0)[1] = kSecondIndex;
    HBITMAP planes[1] = {m_plane};
    m_doc = ToolsAllocNewDocument(4, 2, 1, planes, nullptr, 0, nullptr, 0, 0);
    ToolsInitViewVariables(m_doc, 0, 1, 0, 0, 0);
    _TOOL_PARAMETERS p;
    ToolsDefaultParameters(&p);
    p.flags = TOOLS_MK_LBUTTON;
    p.mouseX = 0;
    p.mouseY = 0;
    ToolDrawOnLButtonDown(m_doc, &p);
    p.mouseX = 1;
    ToolDrawOnMouseMove(m_doc, &p);
    ToolDrawOnLButtonUp(m_doc, &p);
    // Back on cell 0, inside the area just drawn over cells 0 and 1, so that this press takes hold
    // of it.
    p.mouseX = 0;
    int drop = 0, copy = 0, drag = 0, spare = -1;
    quint32 res = 0;
    ToolDrawOnLButtonDown(m_doc, &p, &res, &drop, &copy, &drag, &spare);
    m_offered = drag != 0;
    if (m_offered)
        ToolsEnableDragOn(m_doc, 1);
}

OfferedArea::~OfferedArea()
{
    // The offer ends while its document still exists, and the bitmap is deleted after the document
    // that was given it.
    if (m_offered)
        ToolsEnableDragOn(m_doc, 0);
    ToolsDeallocDocument(m_doc);
    DeleteObject(m_plane);
}

void OfferedArea::waitForInputEnd()
{
    char line[64];
    // What is read is thrown away; fgets() gives null at the end of the input.
    while (std::fgets(line, sizeof line, stdin)) {
    }
}

} // namespace testsupport
