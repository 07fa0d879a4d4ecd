#pragma once
// Frame-time statistics and memory use for the headless `summary:` line.
#include <string>
#include <vector>

namespace app {

class FrameStats {
public:
    void Add(double frameMs) { frames_.push_back(frameMs); }
    std::size_t count() const { return frames_.size(); }
    /// The q-quantile (0..1) of the recorded frame times, nearest rank.
    double Quantile(double q) const;

private:
    std::vector<double> frames_;
};

/// Resident memory of this process in MiB (0 where the platform does not say).
double ResidentMegabytes();

}  // namespace app
