// The zones of one colour found for a module replacement (QModuleManage::
// findZones, row runs joined by union-find) against OpenCV's connectedComponents
// (4-connected) on the same 2000 x 2000 plane holding 50 blobs of that
// colour among blobs of others. Prints each time and the ratio (ours /
// reference; below 1 is faster). Goal: at most 1.
#include "qmodulemanage.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace {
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

// Background 0; a 10 x 10 grid of irregular blobs (discs with a notch),
// every other one of colour 7 (50 of them), the others of colours 1..6.
cv::Mat plane(int n)
{
    cv::Mat m(n, n, CV_8UC1, cv::Scalar(0));
    const int cell = n / 10;
    int k = 0;
    for (int gy = 0; gy < 10; ++gy)
        for (int gx = 0; gx < 10; ++gx, ++k) {
            const uchar colour = k % 2 == 0 ? 7 : uchar(1 + k % 6);
            const cv::Point c(gx * cell + cell / 2, gy * cell + cell / 2);
            cv::circle(m, c, cell * 2 / 5, cv::Scalar(colour), cv::FILLED);
            cv::rectangle(m, cv::Rect(c.x - 4, c.y - cell / 3, 8, cell / 3), cv::Scalar(0), cv::FILLED);
        }
    return m;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int n = 2000;
    const cv::Mat m = plane(n);
    int oursCount = 0, cvCount = 0;
    const double ours = timeIt(15, [&]() {
        const QModuleManage::Zones z = QModuleManage::findZones(m.data, qsizetype(m.step), n, n, 7, 0);
        oursCount = int(z.starts.size());
    });
    const double reference = timeIt(15, [&]() {
        cv::Mat mask = m == 7;
        cv::Mat labels;
        cvCount = cv::connectedComponents(mask, labels, 4, CV_32S) - 1;
    });
    if (oursCount != 50 || cvCount != 50) {
        std::fprintf(stderr, "zone counts differ: ours %d, OpenCV %d (expected 50)\n", oursCount, cvCount);
        return 1;
    }
    std::printf("%-46s ours %8.2f ms  reference %8.2f ms  ratio %.2f\n",
                "zones of one colour, 2000x2000, 50 blobs", ours, reference, ours / reference);
    return 0;
}
