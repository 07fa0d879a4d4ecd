#pragma once
// Frame-time statistics and memory use for the headless `summary:` line.
#include <cstdint>
#include <string>
#include <vector>

namespace app {

/// Frame times in a fixed set of logarithmic bins, each 0.1 % wide from 1 microsecond to 100
/// seconds, so a run of any length keeps the same small memory and quantiles stay within 0.05 %.
class FrameStats {
public:
    FrameStats();
    void Add(double frameMs);
    std::uint64_t count() const { return count_; }
    /// The q-quantile (0..1) of the recorded frame times, nearest rank.
    double Quantile(double q) const;

private:
    std::vector<std::uint32_t> bins_;
    std::uint64_t count_ = 0;
    double lowest_ = 0, highest_ = 0;
};

/// Resident memory of this process in MiB (0 where the platform does not say).
double ResidentMegabytes();

}  // namespace app
