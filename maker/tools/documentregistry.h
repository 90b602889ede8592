#pragma once
// The engine's documents by id and the BMP buffers it handed out.

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

class ToolsDocument;
typedef unsigned char uchar;

class DocumentRegistry
{
public:
    static int add(std::unique_ptr<ToolsDocument> doc);
    static ToolsDocument *find(int id);
    static void remove(int id);
    static int nextId();
    static std::vector<ToolsDocument *> all();

    static uchar *allocBuffer(size_t bytes);
    static size_t bufferSize(const uchar *buffer);  // 0 for a buffer the engine did not hand out
    static bool freeBuffer(uchar *buffer);
};
