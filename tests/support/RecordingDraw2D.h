/*
 * Copies each triangle batch along with its texture and the clip depth at that moment, and keeps
 * texture sizes but no pixels. Calling NewFrame before a frame leaves only that frame's batches to
 * inspect.
 */
#pragma once
// A Draw2D that keeps what it was asked to draw, for UI tests without a renderer.
#include <map>
#include <vector>

#include "engine/render/Draw2D.h"

namespace vask_test {

class RecordingDraw2D final : public engine::Draw2D {
public:
    struct Batch {
        engine::TextureId texture;
        std::vector<engine::Vertex2D> vertices;
        int clipDepth;
    };
    struct Texture {
        int width, height;
    };

    glm::ivec2 size{1920, 1080};
    std::vector<Batch> batches;  ///< this frame's draws (cleared by NewFrame)
    std::map<std::uint32_t, Texture> textures;
    int clipDepth = 0;

    // Textures and clip depth carry over, so an unmatched PushClip still raises the depth recorded
    // in later frames.
    void NewFrame() { batches.clear(); }

    engine::TextureId CreateTexture(int width, int height, const std::uint8_t*, bool) override {
        textures[next_] = {width, height};
        // Ids are not reused: after 1 is destroyed, the next texture gets 2.
        return engine::TextureId{next_++};
    }
    void UpdateTexture(engine::TextureId t, int width, int height, const std::uint8_t*) override {
        textures[t.id] = {width, height};
    }
    void DestroyTexture(engine::TextureId t) override { textures.erase(t.id); }
    void DrawTriangles(std::span<const engine::Vertex2D> v, engine::TextureId t) override {
        // The span only views the caller's vertices, so they are copied to outlast the call.
        batches.push_back({t, {v.begin(), v.end()}, clipDepth});
    }
    void PushClip(const engine::ClipRect&) override { ++clipDepth; }
    void PopClip() override { --clipDepth; }
    glm::ivec2 screenSize() const override { return size; }

private:
    std::uint32_t next_ = 1;
};

}  // namespace vask_test
