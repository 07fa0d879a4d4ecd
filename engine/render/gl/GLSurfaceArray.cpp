/*
 * Turns a set of surface pictures into one mipmapped array texture, with the slow part off the
 * calling thread. Load only notes the request, StartDecoding hands it to a thread that builds the
 * texels of each layer, and Bind, which needs the GL context, waits for them and uploads. Until
 * then a single white texel stands in, so materials show their plain colour. Texture, filter
 * state, request and future change inside const methods, so Bind is not a mere read.
 */
#include "engine/render/gl/GLSurfaceArray.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/gl/GLMipmaps.h"

namespace engine {
namespace {

/// The surfaces are stored 16 bits a texel (5, 6, 5): the software rasteriser keeps every texture
/// in main memory, and their grain hides the coarser steps. See-through glass takes its alpha from
/// its material, so no layer needs one.
std::vector<std::uint16_t> PackRgb565(const std::vector<unsigned char>& rgba) {
    std::vector<std::uint16_t> packed(rgba.size() / 4);
    for (std::size_t i = 0; i < packed.size(); ++i) {
        const unsigned r = rgba[i * 4], g = rgba[i * 4 + 1], b = rgba[i * 4 + 2];
        // Adding 127 rounds to the nearest step: 128 in all three channels gives 16, 32 and 16,
        // packed as 0x8410, and 255 gives the full 31, 63 and 31.
        packed[i] = static_cast<std::uint16_t>(((r * 31 + 127) / 255) << 11 | ((g * 63 + 127) / 255) << 5 |
                                               ((b * 31 + 127) / 255));
    }
    return packed;
}

/// The three fields of each 5-6-5 texel, a byte each, and back: mipmaps average the fields, as the
/// GPU does when it builds them from the stored texture.
std::vector<std::uint8_t> SplitRgb565(const std::vector<std::uint16_t>& packed) {
    std::vector<std::uint8_t> fields(packed.size() * 3);
    for (std::size_t i = 0; i < packed.size(); ++i) {
        fields[i * 3] = static_cast<std::uint8_t>(packed[i] >> 11);
        fields[i * 3 + 1] = static_cast<std::uint8_t>((packed[i] >> 5) & 63);
        fields[i * 3 + 2] = static_cast<std::uint8_t>(packed[i] & 31);
    }
    return fields;
}

std::vector<std::uint16_t> JoinRgb565(const std::vector<std::uint8_t>& fields) {
    std::vector<std::uint16_t> packed(fields.size() / 3);
    for (std::size_t i = 0; i < packed.size(); ++i)
        packed[i] =
            static_cast<std::uint16_t>(fields[i * 3] << 11 | fields[i * 3 + 1] << 5 | fields[i * 3 + 2]);
    return packed;
}

/// `base` of `size` texels on a side, then every mipmap level down to one texel.
std::vector<std::vector<std::uint16_t>> MipmapChain(std::vector<std::uint16_t> base, int size) {
    std::vector<std::vector<std::uint16_t>> levels{std::move(base)};
    std::vector<std::uint8_t> fields = SplitRgb565(levels.front());
    for (int side = size; side > 1; side /= 2) {
        // Each level is made from the fields of the one before, so a base of 4 texels gives sides
        // 4, 2 and 1, the same levels that MakeArray allocates.
        fields = HalveTexels(fields, side, 3);
        levels.push_back(JoinRgb565(fields));
    }
    return levels;
}

GLObject MakeArray(int size, int layers) {
    GLObject texture = GLObject::Generate(GLKind::Texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture.id());
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // Rows of 16-bit texels have no padding, and an odd width is not a multiple of GL's default 4
    // bytes. UploadLayer relies on this setting and on the texture staying bound.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    for (int side = size, level = 0; side >= 1; side /= 2, ++level)
        glTexImage3D(GL_TEXTURE_2D_ARRAY, level, GL_RGB565, side, side, layers, 0, GL_RGB,
                     GL_UNSIGNED_SHORT_5_6_5, nullptr);
    return texture;
}

void UploadLayer(int size, int layer, const std::vector<std::vector<std::uint16_t>>& levels) {
    for (int level = 0, side = size; level < static_cast<int>(levels.size()); ++level, side /= 2)
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, side, side, 1, GL_RGB,
                        GL_UNSIGNED_SHORT_5_6_5, levels[static_cast<std::size_t>(level)].data());
}

}  // namespace

GLSurfaceArray::GLSurfaceArray() : texture_(MakeArray(1, 1)) {
    UploadLayer(1, 0, {{0xFFFF}});
}

GLSurfaceArray::Texels GLSurfaceArray::Decode(const SurfaceTextures& surfaces, int texelLimit) {
    Texels texels;
    texels.size = surfaces.size();
    int halvings = 0;
    // With 1024 texels and a limit of 300 this halves twice, to 256. A limit of 0 or less keeps
    // the full size.
    while (texelLimit > 0 && texels.size > texelLimit && texels.size > 1) {
        texels.size /= 2;
        ++halvings;
    }
    for (int layer = 0; layer < static_cast<int>(surfaces.layers().size()); ++layer) {
        std::string error;
        std::vector<unsigned char> pixels = surfaces.LoadPixels(layer, error);
        if (pixels.empty()) texels.errors.push_back(error);
        for (int i = 0, side = surfaces.size(); i < halvings && !pixels.empty(); ++i, side /= 2)
            pixels = HalveTexels(pixels, side, 4);
        const std::size_t texelCount = static_cast<std::size_t>(texels.size) * texels.size;
        // A layer that failed to load becomes white instead of being left out, so the numbers of
        // the layers after it stay right.
        texels.layers.push_back(
            MipmapChain(pixels.empty() ? std::vector<std::uint16_t>(texelCount, 0xFFFF) : PackRgb565(pixels),
                        texels.size));
    }
    return texels;
}

void GLSurfaceArray::Load(const SurfaceTextures& surfaces, int texelLimit) {
    if (surfaces.empty()) return;
    // The result of an earlier request is waited for and dropped, so Bind cannot upload it in
    // place of the new one.
    if (decoding_.valid()) decoding_.wait();
    decoding_ = {};
    request_ = Request{surfaces, texelLimit};
}

void GLSurfaceArray::StartDecoding() const {
    if (!request_) return;
    decoding_ = std::async(std::launch::async, [request = std::move(*request_)] {
        return Decode(request.surfaces, request.texelLimit);
    });
    // Moving the value out leaves the optional engaged; without the reset the next call would
    // decode an emptied request.
    request_.reset();
}

void GLSurfaceArray::Upload(const Texels& texels) const {
    for (const std::string& error : texels.errors) Log::ErrorF("Surface texture: ", error);
    const auto count = static_cast<int>(texels.layers.size());
    texture_ = MakeArray(texels.size, count);
    // MakeArray has just set the trilinear filter, so the remembered state must follow, or Bind
    // could skip a needed change.
    trilinear_ = true;
    for (int layer = 0; layer < count; ++layer)
        UploadLayer(texels.size, layer, texels.layers[static_cast<std::size_t>(layer)]);
}

void GLSurfaceArray::Bind(int unit, bool trilinear) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    StartDecoding();
    // Blocks until decoding ends. get() leaves the future invalid, so each decode is uploaded
    // once.
    if (decoding_.valid()) Upload(decoding_.get());
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_.id());
    if (trilinear == trilinear_) return;
    trilinear_ = trilinear;
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER,
                    trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
}

}  // namespace engine
