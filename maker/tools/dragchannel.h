#pragma once
// The pixels of a dragged floating area, offered to the other processes of
// this user through one small file in the user's runtime folder. The drag
// payload of the views carries no pixels.
//
// File layout (little-endian):
//   0  "OTDG"            magic
//   4  u32 version       1
//   8  i64 pid           source process
//  16  i32 document      source document id
//  20  i32 plane         0..3
//  24  u32 serial        counts the drags of the source process
//  28  i32 width         1..32768
//  32  i32 height        1..32768 (width x height at most 64 Mi)
//  36  i32 grabX, i32 grabY   cell grabbed, relative to the area
//  44  256 x u32 palette 0xAARRGGBB
//  1068 width x height   palette indexes, top row first
//  ...  width x height   mask bytes (0 not part of the area)
// Anything else (another size, version or magic) is refused.

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <vector>

struct DragImage
{
    qint64 pid = 0;
    int document = -1;
    int plane = 0;
    quint32 serial = 0;
    int width = 0, height = 0;
    QPoint grab;
    quint32 palette[256] = {};  // 0xAARRGGBB
    std::vector<uint8_t> px, mask;
};

class DragChannel
{
public:
    static constexpr int kHeaderSize = 1068;
    // Empty without a private runtime folder: then nothing crosses processes.
    static QString filePath();
    static QByteArray serialize(const DragImage &image);
    static bool parse(const QByteArray &bytes, DragImage *image);
    // False for an image beyond the limits of the layout.
    static bool publish(const DragImage &image);
    // The image on offer, when its process still runs; only from a plain file
    // of this user, never through a link.
    static bool read(DragImage *image);
    static void withdraw(qint64 pid, int document);
    // Whether the process that offered a picture still runs.
    static bool isAlive(qint64 pid);
};
