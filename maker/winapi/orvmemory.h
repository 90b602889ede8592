#pragma once
// Hints about large buffers of a short life.

#include <QtGlobal>

// Asks the system to back the buffer with large pages where it can (Linux:
// transparent huge pages, for systems that give them only on request).
// Filling tens of megabytes of fresh memory page by page costs a fault per
// 4 KB, which on some virtual machines outweighs the work done in it. Call
// before the buffer is first written; a hint only, nothing changes for the
// caller. Does nothing for small buffers and on other systems.
void OrvAdviseLargePages(void *data, qsizetype size);
