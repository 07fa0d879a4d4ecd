#pragma once
// The headless renderer: it builds every frame like the real one (culling, batching, overlay) but
// draws nothing, so tests can read what would have been drawn: stats() for the 3D passes and
// overlay() for the 2D triangles of the last presented frame.
#include <map>

#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(glm::ivec2 screen = {1280, 720});

    /// Pretend the window was resized.
    void Resize(glm::ivec2 screen) { SetScreenSize(screen); }
    /// The 2D draws of the last presented frame.
    const Overlay2D& overlay() const { return presentedOverlay(); }
    int framesPresented() const { return framesPresented_; }
    /// Size of a live texture, or (0, 0) for an unknown one.
    glm::ivec2 textureSize(TextureId texture) const;

    TextureId CreateTexture(int width, int height, const std::uint8_t* rgba, bool smooth) override;
    void UpdateTexture(TextureId texture, int width, int height, const std::uint8_t* rgba) override;
    void DestroyTexture(TextureId texture) override;
    bool showsPictures() const override { return false; }

protected:
    void DrawScene(const FrameData&) override {}
    void DrawOverlay(const Overlay2D&) override {}
    std::optional<PixelImage> ReadFrame() override { return std::nullopt; }
    void Present() override { ++framesPresented_; }

private:
    std::map<std::uint32_t, glm::ivec2> textures_;
    std::uint32_t nextTexture_ = 1;
    int framesPresented_ = 0;
};

}  // namespace engine
