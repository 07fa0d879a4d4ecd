#include "engine/render/gl/GLSurfaceArray.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// The surfaces are stored 16 bits a texel (5, 6, 5): the software rasteriser keeps every texture
/// in main memory, and their grain hides the coarser steps. See-through glass takes its alpha from
/// its material, so no layer needs one.
std::vector<std::uint16_t> PackRgb565(const std::vector<unsigned char>& rgba) {
    std::vector<std::uint16_t> packed(rgba.size() / 4);
    for (std::size_t i = 0; i < packed.size(); ++i) {
        const unsigned r = rgba[i * 4], g = rgba[i * 4 + 1], b = rgba[i * 4 + 2];
        packed[i] = static_cast<std::uint16_t>(((r * 31 + 127) / 255) << 11 | ((g * 63 + 127) / 255) << 5 |
                                               ((b * 31 + 127) / 255));
    }
    return packed;
}

/// A square RGBA picture of `side` texels at half the size, each texel the mean of four.
std::vector<unsigned char> HalveRgba(const std::vector<unsigned char>& rgba, int side) {
    const int half = side / 2;
    std::vector<unsigned char> out(static_cast<std::size_t>(half) * half * 4);
    const auto at = [&](int x, int y, int c) {
        return rgba[(static_cast<std::size_t>(y) * side + x) * 4 + c];
    };
    for (int y = 0; y < half; ++y)
        for (int x = 0; x < half; ++x)
            for (int c = 0; c < 4; ++c)
                out[(static_cast<std::size_t>(y) * half + x) * 4 + c] =
                    static_cast<unsigned char>((at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) +
                                                at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c) + 2) /
                                               4);
    return out;
}

void UploadLayer(int size, int layer, const std::vector<std::uint16_t>& texels) {
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, size, size, 1, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                    texels.data());
}

GLObject MakeArray(int size, int layers) {
    GLObject texture = GLObject::Generate(GLKind::Texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture.id());
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGB565, size, size, layers, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                 nullptr);
    return texture;
}

}  // namespace

GLSurfaceArray::GLSurfaceArray() : texture_(MakeArray(1, 1)) {
    UploadLayer(1, 0, {0xFFFF});
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
}

GLSurfaceArray::Texels GLSurfaceArray::Decode(const SurfaceTextures& surfaces, int texelLimit) {
    Texels texels;
    texels.size = surfaces.size();
    int halvings = 0;
    while (texelLimit > 0 && texels.size > texelLimit && texels.size > 1) {
        texels.size /= 2;
        ++halvings;
    }
    for (int layer = 0; layer < static_cast<int>(surfaces.layers().size()); ++layer) {
        std::string error;
        std::vector<unsigned char> pixels = surfaces.LoadPixels(layer, error);
        if (pixels.empty()) texels.errors.push_back(error);
        for (int i = 0, side = surfaces.size(); i < halvings && !pixels.empty(); ++i, side /= 2)
            pixels = HalveRgba(pixels, side);
        texels.layers.push_back(
            pixels.empty()
                ? std::vector<std::uint16_t>(static_cast<std::size_t>(texels.size) * texels.size, 0xFFFF)
                : PackRgb565(pixels));
    }
    return texels;
}

void GLSurfaceArray::Load(const SurfaceTextures& surfaces, int texelLimit) {
    if (surfaces.empty()) return;
    if (decoding_.valid()) decoding_.wait();
    decoding_ =
        std::async(std::launch::async, [surfaces, texelLimit] { return Decode(surfaces, texelLimit); });
}

void GLSurfaceArray::Upload(const Texels& texels) const {
    for (const std::string& error : texels.errors) Log::ErrorF("Surface texture: ", error);
    const auto count = static_cast<int>(texels.layers.size());
    texture_ = MakeArray(texels.size, count);
    trilinear_ = true;
    for (int layer = 0; layer < count; ++layer) UploadLayer(texels.size, layer, texels.layers[layer]);
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
}

void GLSurfaceArray::Bind(int unit, bool trilinear) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (decoding_.valid()) Upload(decoding_.get());
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_.id());
    if (trilinear == trilinear_) return;
    trilinear_ = trilinear;
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER,
                    trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
}

}  // namespace engine
