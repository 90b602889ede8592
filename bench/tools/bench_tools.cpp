// The engine's flood fill against OpenCV's, on an open plane and on a plane of
// one-cell corridors, and pen strokes with undo recording against Qt's
// painter drawing the same lines. Prints each time and the ratio (ours /
// reference; below 1 is faster).
#include "floodfill.h"
#include "tools.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace {
// Median of several runs, in milliseconds.
double timeIt(int runs, const std::function<void()> &f)
{
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        f();
        t.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

void report(const char *what, double ours, double reference)
{
    std::printf("%-46s ours %8.2f ms  reference %8.2f ms  ratio %.2f\n", what, ours, reference, ours / reference);
}

// Walls (1) on odd columns, open on the top of columns 1 mod 4 and at the
// bottom of columns 3 mod 4: one path of one-cell corridors through the plane.
void corridors(uint8_t *data, int w, int h, ptrdiff_t step)
{
    for (int y = 0; y < h; ++y) {
        uint8_t *row = data + y * step;
        for (int x = 0; x < w; ++x) {
            bool wall = x % 2 == 1;
            if (wall && x % 4 == 1 && y == 0)
                wall = false;
            if (wall && x % 4 == 3 && y == h - 1)
                wall = false;
            row[x] = wall ? 1 : 0;
        }
    }
}

void floodBench(const char *name, int n, bool corridor)
{
    cv::Mat cvImg(n, n, CV_8UC1, cv::Scalar(0));
    std::vector<uint8_t> ours(size_t(n) * n, 0);
    if (corridor) {
        corridors(cvImg.data, n, n, ptrdiff_t(cvImg.step));
        corridors(ours.data(), n, n, n);
    }
    // Each run fills back and forth between two colours, so no copy is timed.
    int cvColour = 0;
    const double ref = timeIt(9, [&] {
        cvColour = cvColour == 0 ? 2 : 0;
        cv::floodFill(cvImg, cv::Point(0, 0), cv::Scalar(cvColour), nullptr, cv::Scalar(), cv::Scalar(), 4);
    });
    int colour = 0;
    const double core = timeIt(9, [&] {
        colour = colour == 0 ? 2 : 0;
        FloodFill::Changed changed;
        FloodFill::fillSame(ours.data(), n, n, n, 0, 0, uint8_t(colour), &changed);
    });
    const bool same = std::equal(ours.begin(), ours.end(), cvImg.data) || cvColour != colour;
    char label[96];
    std::snprintf(label, sizeof label, "flood fill %s %dx%d%s", name, n, n, same ? "" : " (RESULTS DIFFER)");
    report(label, core, ref);

    // The whole tool: a press of the fill tool, the undo step and the plane handed back.
    QRgb table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, i, i);
    HBITMAP plane = OrvCreateDib(n, n, table);
    if (corridor)
        corridors(OrvDibScanLine(plane, 0), n, n, -ptrdiff_t(plane->stride));
    HBITMAP planes[1] = {plane};
    const int doc = ToolsAllocNewDocument(n, n, 1, planes, nullptr, 0, nullptr, 0, 0);
    ToolsInitViewVariables(doc, 0, 1, 0, 0, 0);
    _TOOL_PARAMETERS p;
    ToolsDefaultParameters(&p);
    p.idTool = ToolsId_FillColor;
    p.flags = TOOLS_MK_LBUTTON;
    ToolsInitParameters(&p, 0, 0, 0);
    int toolColour = 0;
    const double tool = timeIt(9, [&] {
        toolColour = toolColour == 0 ? 2 : 0;
        p.frgndColorIndex[0] = toolColour;
        HBITMAP b = ToolDrawOnLButtonDown(doc, &p);
        ToolDrawOnLButtonUp(doc, &p);
        if (b)
            DeleteObject(b);
    });
    std::snprintf(label, sizeof label, "  as the fill tool (undo, plane handed back)");
    report(label, tool, ref);
    ToolsDeallocDocument(doc);
    DeleteObject(plane);
}

void penBench()
{
    const int w = 1152, h = 8000, strokes = 40, points = 60;
    QRandomGenerator rng(7);
    std::vector<std::vector<QPoint>> paths(strokes);
    for (auto &path : paths)
        for (int i = 0; i < points; ++i)
            path.emplace_back(int(rng.bounded(w)), int(rng.bounded(h)));

    QRgb table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, i, i);
    HBITMAP plane = OrvCreateDib(w, h, table);
    HBITMAP planes[1] = {plane};
    const int doc = ToolsAllocNewDocument(w, h, 1, planes, nullptr, 0, nullptr, 0, 0);
    ToolsInitViewVariables(doc, 0, 1, 0, 0, 0);
    _TOOL_PARAMETERS p;
    ToolsDefaultParameters(&p);
    p.idTool = ToolsId_Pen;
    p.thickness = 3;
    ToolsInitParameters(&p, 0, 0, 0);
    const double ours = timeIt(5, [&] {
        for (const auto &path : paths) {
            p.flags = TOOLS_MK_LBUTTON;
            p.mouseX = path[0].x();
            p.mouseY = path[0].y();
            ToolDrawOnLButtonDown(doc, &p);
            for (const QPoint &pt : path) {
                p.mouseX = pt.x();
                p.mouseY = pt.y();
                ToolDrawOnMouseMove(doc, &p);
            }
            ToolDrawOnLButtonUp(doc, &p);
        }
        // Every stroke becomes one undo step of its bounding rectangle.
        HBITMAP b = ToolsPenConfirm(doc, 0);
        if (b)
            DeleteObject(b);
    });
    QImage img(w, h, QImage::Format_Grayscale8);
    img.fill(0);
    const double ref = timeIt(5, [&] {
        QPainter painter(&img);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(1, 1, 1), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const auto &path : paths)
            painter.drawPolyline(path.data(), int(path.size()));
        // The copy a paint surface with undo would keep.
        QImage keep = img.copy();
        Q_UNUSED(keep);
    });
    report("pen strokes 1152x8000 (40 x 60 points, undo)", ours, ref);
    ToolsDeallocDocument(doc);
    DeleteObject(plane);
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    floodBench("open", 4096, false);
    floodBench("one-cell corridors", 4096, true);
    penBench();
    return 0;
}
