#pragma once
// Our own 8-bit device-independent bitmap, standing for the Windows HBITMAP
// that every plane, engine result and import result crosses as.
//
// Layout: width x height pixels, one byte each (a palette index), a 256-entry
// colour table (0xAARRGGBB), rows stored bottom-up, each padded to 4 bytes,
// like a BMP file's pixel array. The handle is a plain pointer: whoever
// creates a bitmap frees it once with DeleteObject (see each caller's header
// for who owns what it returns).
//
// Copies share their pixels until one of them is written (the engine keeps
// copies of the planes its caller holds, and undo keeps copies of planes):
// that keeps bench/opening's peak memory within its goal, twice the planes
// plus the view's picture (copies of their own took 146 MiB for 141).
// `bits` is therefore read-only; OrvDibBits and OrvDibScanLine give pixels
// to write, after taking a copy of its own for a bitmap that shares.

#include <QImage>
#include <QPixmap>
#include <QRgb>
#include <QVector>
#include <cstdint>

struct OrvDibPixels;

struct OrvDib
{
    int width = 0;
    int height = 0;
    int stride = 0;                // bytes per row, a multiple of 4
    QRgb colors[256] = {};
    const uint8_t *bits = nullptr; // height * stride bytes, bottom row first; to read
    OrvDibPixels *pixels = nullptr; // the block that holds them, maybe shared
};

typedef OrvDib *HBITMAP;
typedef void *HGDIOBJ;
typedef int BOOL;
typedef uint32_t UINT;

// Windows' BITMAP record as GetObjectW fills it.
struct BITMAP
{
    int32_t bmType;
    int32_t bmWidth;
    int32_t bmHeight;
    int32_t bmWidthBytes;
    uint16_t bmPlanes;
    uint16_t bmBitsPixel;
    void *bmBits;
};

// Bytes per padded row of an 8-bit bitmap of this width.
int OrvDibStride(int width);

// A new bitmap filled with index 0; the colour table is copied from
// colors (256 entries) or left black. Null for a non-positive or absurd size.
HBITMAP OrvCreateDib(int width, int height, const QRgb *colors = nullptr);
// The same with its pixels not cleared: for a caller that writes every byte
// of every row, padding included, before anything reads them (a plane of
// millions of cells is not cleared only to be overwritten).
HBITMAP OrvCreateDibUnfilled(int width, int height, const QRgb *colors = nullptr);
// A copy, on its own from then on (it shares the pixels until either side
// is written); null for null.
HBITMAP OrvCloneDib(HBITMAP bmp);
// The pixels to write (all rows, bottom row first): a bitmap that shares
// them takes its own copy first. Null for null.
uint8_t *OrvDibBits(HBITMAP bmp);
// Row y counted from the top (0 = top row), as callers think of images; the
// first to write, the second to read.
uint8_t *OrvDibScanLine(HBITMAP bmp, int y);
const uint8_t *OrvDibConstScanLine(HBITMAP bmp, int y);
// The whole palette index array, top row first, rows padded to 4 bytes.
QByteArray OrvDibTopDownBits(HBITMAP bmp);

// Conversions to and from Format_Indexed8; the colour table always has 256 entries.
QImage OrvDibToImage(HBITMAP bmp);
HBITMAP OrvDibFromImage(const QImage &image);
// Stands for Qt 4's QPixmap::fromWinHBITMAP(h, NoAlpha) and toWinHBITMAP.
QPixmap OrvPixmapFromHBITMAP(HBITMAP bmp);
HBITMAP OrvHBITMAPFromPixmap(const QPixmap &pixmap);

// Windows calls on our bitmap.
int GetObjectW(HBITMAP bmp, int size, void *out);
BOOL DeleteObject(HBITMAP bmp);
