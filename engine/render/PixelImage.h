#pragma once
// An RGBA8 picture, rows top to bottom: a captured frame or a screenshot.
#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace engine {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// The pixel at column x, row y (from the top) as 0..1 RGBA.
    glm::vec4 Pixel(int x, int y) const;
    /// Write as PNG; false (and an error line) when the file cannot be written.
    bool SavePng(const std::string& path) const;
};

}  // namespace engine
