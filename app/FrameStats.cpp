/*
 * Counts frame times in logarithmic bins, reads quantiles back from the counts, and measures the
 * memory of the process. Add and Quantile must agree on the scale that BinOf defines.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

namespace app {

namespace {
constexpr double kSmallestMs = 1e-3, kLargestMs = 1e5, kBinRatio = 1.001;
const double kLogRatio = std::log(kBinRatio);

// Each bin starts 1.001 times higher than the one before: 1 ms gives ln(1000) / ln(1.001) =
// 6911.2, so bin 6911. The clamp keeps zero out of the logarithm and the index inside bins_.
std::size_t BinOf(double ms) {
    const double clamped = std::clamp(ms, kSmallestMs, kLargestMs);
    return static_cast<std::size_t>(std::log(clamped / kSmallestMs) / kLogRatio);
}
}  // namespace

FrameStats::FrameStats() : bins_(BinOf(kLargestMs) + 1, 0) {}

void FrameStats::Add(double frameMs) {
    // The first frame sets both extremes; otherwise the initial 0 would remain the lowest.
    lowest_ = count_ == 0 ? frameMs : std::min(lowest_, frameMs);
    highest_ = count_ == 0 ? frameMs : std::max(highest_, frameMs);
    ++count_;
    ++bins_[BinOf(frameMs)];
}

double FrameStats::Quantile(double q) const {
    if (count_ == 0) return 0;
    // With 50 frames, q = 0.99 gives ceil(49.5) = 50, the last rank, so the exact highest time is
    // returned.
    const auto rank = static_cast<std::uint64_t>(std::ceil(q * static_cast<double>(count_)));
    const std::uint64_t wanted = std::clamp<std::uint64_t>(rank, 1, count_);
    if (wanted == count_) return highest_;
    std::uint64_t seen = 0;
    std::size_t bin = 0;
    while (seen + bins_[bin] < wanted) seen += bins_[bin++];
    // The middle of the bin (geometrically), never outside what was seen.
    const double centre = kSmallestMs * std::exp((static_cast<double>(bin) + 0.5) * kLogRatio);
    return std::clamp(centre, lowest_, highest_);
}

double ResidentMegabytes() {
    // Current resident set from /proc where it exists (Linux, Android); otherwise the peak.
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        long pages = 0, resident = 0;
        const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
        std::fclose(f);
        // statm counts pages: 25600 of 4096 bytes make 100 MiB.
        if (read == 2) return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace app
