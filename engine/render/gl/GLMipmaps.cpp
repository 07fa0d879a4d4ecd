/*
 * Shrinks a square picture by averaging each block of two by two texels, channel by channel.
 */
#include "engine/render/gl/GLMipmaps.h"

#include <cstddef>

namespace engine {

std::vector<std::uint8_t> HalveTexels(const std::vector<std::uint8_t>& texels, int side, int channels) {
    const int half = side / 2;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(half) * half * channels);
    const auto at = [&](int x, int y, int c) {
        return texels[(static_cast<std::size_t>(y) * side + x) * channels + c];
    };
    // The sum is done in int, so four bytes cannot overflow, and the added 2 rounds: 10, 11, 11,
    // 11 give 45 / 4 = 11. With an odd side the last row and column are left out.
    for (int y = 0; y < half; ++y)
        for (int x = 0; x < half; ++x)
            for (int c = 0; c < channels; ++c)
                out[(static_cast<std::size_t>(y) * half + x) * channels + c] =
                    static_cast<std::uint8_t>((at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) +
                                               at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c) + 2) /
                                              4);
    return out;
}

}  // namespace engine
