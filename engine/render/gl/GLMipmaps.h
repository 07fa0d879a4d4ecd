#pragma once
// Mipmaps made on the CPU. The software rasteriser builds its own through a path that costs about
// 100 ms the first time it runs; a picture halved here costs a fraction of a millisecond.
#include <cstdint>
#include <vector>

namespace engine {

/// A square picture of `side` texels with `channels` bytes each at half the size, each texel the
/// mean of four, rounded to nearest.
std::vector<std::uint8_t> HalveTexels(const std::vector<std::uint8_t>& texels, int side, int channels);

}  // namespace engine
