#include "engine/render/PixelImage.h"

// Private to this file, so another library that embeds the writer cannot clash with it.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace engine {

glm::vec4 PixelImage::Pixel(int x, int y) const {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

bool PixelImage::SavePng(const std::string& path) const {
    if (width > 0 && stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) return true;
    Log::ErrorF("Could not write the screenshot ", path);
    return false;
}

}  // namespace engine
