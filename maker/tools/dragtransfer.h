#pragma once
// Drag and drop of a floating area between documents: within this process
// the source document's floating area itself, from another process the
// picture it offers through the drag channel.

#include "toolsdefs.h"

#include <QByteArray>

class ToolsDocument;

class DragTransfer
{
public:
    static void enable(ToolsDocument &d, bool on);
    // Enter, over (drop false) and drop (true); -1 when there is nothing to take.
    static int hover(ToolsDocument &d, _TOOL_PARAMETERS *p, quint32 *res, int *actions, bool drop);
    static int leave(ToolsDocument &d, quint32 *res);
    static void forget(int document);
    // The serialized picture of the last drag this process started from
    // `document` (empty when none runs).
    static QByteArray picture(int document);
    static bool offer(const QByteArray &bytes, int document, int plane);
    static void withdrawOffer();
};
