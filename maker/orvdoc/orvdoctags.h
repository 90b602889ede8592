#pragma once
// Four-character block tags of the document files, stored little-endian
// (so "MINF" reads as those letters in a hex dump).
#include <QtGlobal>

constexpr quint32 orvDocTag(const char (&s)[5])
{
    return quint32(uchar(s[0])) | quint32(uchar(s[1])) << 8 | quint32(uchar(s[2])) << 16 | quint32(uchar(s[3])) << 24;
}

// Record tags that more than one document file uses, with one meaning.
enum : quint32 {
    TagMachine = orvDocTag("MINF"),
    TagInfo = orvDocTag("DINF"),
    TagCommands = orvDocTag("CMDS"),
    TagGuiSetup = orvDocTag("GSET"),
    TagArchive = orvDocTag("ARCH"),
};
