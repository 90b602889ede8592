/*
 * Owns the open documents, found by id, and the byte buffers handed out, found by address. Both
 * maps live for the whole process, and an entry lasts until it is removed or freed.
 */
#include "documentregistry.h"

#include "toolsdocument.h"

#include <new>

namespace {
std::map<int, std::unique_ptr<ToolsDocument>> &documents()
{
    // Built on first use, so it does not depend on the initialisation order of other globals.
    static std::map<int, std::unique_ptr<ToolsDocument>> docs;
    return docs;
}

std::map<const uchar *, size_t> &buffers()
{
    static std::map<const uchar *, size_t> b;
    return b;
}

int g_nextId = 1;
} // namespace

int DocumentRegistry::nextId()
{
    return g_nextId++;
}

int DocumentRegistry::add(std::unique_ptr<ToolsDocument> doc)
{
    const int id = doc->id();
    // The id was read before this move empties doc. An id already present has its former document
    // destroyed.
    documents()[id] = std::move(doc);
    return id;
}

ToolsDocument *DocumentRegistry::find(int id)
{
    auto &docs = documents();
    const auto it = docs.find(id);
    return it == docs.end() ? nullptr : it->second.get();
}

std::vector<ToolsDocument *> DocumentRegistry::all()
{
    std::vector<ToolsDocument *> out;
    // Ascending by id; the pointers stay owned by the map.
    for (auto &e : documents())
        out.push_back(e.second.get());
    return out;
}

void DocumentRegistry::remove(int id)
{
    documents().erase(id);
}

uchar *DocumentRegistry::allocBuffer(size_t bytes)
{
    uchar *b = new (std::nothrow) uchar[bytes];
    // A failed allocation returns null and is not recorded.
    if (b)
        buffers()[b] = bytes;
    return b;
}

size_t DocumentRegistry::bufferSize(const uchar *buffer)
{
    const auto it = buffers().find(buffer);
    return it == buffers().end() ? 0 : it->second;
}

bool DocumentRegistry::freeBuffer(uchar *buffer)
{
    const auto it = buffers().find(buffer);
    // Null, unknown or already freed pointers end here, before delete[].
    if (it == buffers().end())
        return false;
    buffers().erase(it);
    delete[] buffer;
    return true;
}
