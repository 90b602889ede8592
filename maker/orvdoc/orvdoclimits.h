#pragma once
// The largest values a document file may carry. A file is outside input: these
// bounds keep every size derived from its values (loading lines = steps x
// feeds, cluster lines = clusters x lines per cluster) far inside an int, and
// every loop over feeds or needles short. Real machines stay far below them.
namespace OrvDocLimits {
constexpr int maxFeeds = 256;          // feeds per step
constexpr int maxNeedles = 1 << 16;
constexpr int maxLines = 1 << 24;      // drawing lines, elaborated lines
constexpr int maxSteps = 1 << 20;      // loading and take-down steps
constexpr int maxItemLines = 1 << 30;  // last line of a cluster item, loading included
} // namespace OrvDocLimits
