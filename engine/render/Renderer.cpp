/*
 * Drives the shared part of each frame and leaves the drawing itself to the back-end's virtual
 * methods. Render collects the enlisted components into a scene, has the frame builder turn it
 * into passes and passes the result to DrawScene. EndFrame then composes the 2D overlay, draws it,
 * reads back captures and presents. Draw2D calls gather in pending_ and move to presented_ once
 * per EndFrame, so triangles submitted after that show in the next frame.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/ScreenOverlay.h"

namespace engine {
namespace {
const glm::vec4 kReadoutBackground{0, 0, 0, 0.55f};
const glm::vec4 kReadoutText{0.55f, 1, 0.55f, 1};
}  // namespace

Renderer::~Renderer() = default;

Renderer& Renderer::Current() {
    return *Engine::Current().GetKit<Renderer>();
}

Renderer* Renderer::Find() {
    return Engine::HasCurrent() ? Engine::Current().GetKit<Renderer>() : nullptr;
}

// Pictures already loaded are uploaded again only if the new level changes their texel limit.
// Before loading there is nothing to redo, since LoadSurfaceTextures uses the limit then in force.
void Renderer::SetQualityLevel(int level) {
    const int texelsBefore = quality_.surfaceTexels;
    qualityLevel_ = std::clamp(level, QualitySettings::kLow, QualitySettings::kHigh);
    quality_ = QualitySettings::ForLevel(qualityLevel_);
    if (!surfaces_.empty() && quality_.surfaceTexels != texelsBefore)
        UploadSurfaces(surfaces_, quality_.surfaceTexels);
}

void Renderer::SetFrameRateCap(int framesPerSecond) {
    frameRateCap_ = std::max(0, framesPerSecond);
}

bool Renderer::LoadSurfaceTextures(const std::string& directory) {
    // A loaded catalogue stays, even if another directory is given; after a failed load this is
    // still empty, so a later call tries again.
    if (!surfaces_.empty()) return true;
    std::string error;
    if (!surfaces_.Load(directory, error)) {
        Log::ErrorF("Surface textures: ", error);
        return false;
    }
    UploadSurfaces(surfaces_, quality_.surfaceTexels);
    return true;
}

void Renderer::RequestScreenshot(std::string path) {
    screenshots_.push_back(std::move(path));
}

void Renderer::DrawTriangles(std::span<const Vertex2D> vertices, TextureId texture) {
    pending_.Add(vertices, texture);
}
void Renderer::PushClip(const ClipRect& rect) {
    pending_.PushClip(rect);
}
void Renderer::PopClip() {
    pending_.PopClip();
}

void Renderer::Render() {
    BeginDrawing();
    const float now = Time::time();
    decals_.Prune(now);
    const SceneView scene{
        tracked<Camera>(),         tracked<MeshRenderer>(), tracked<Light>(), tracked<LineRenderer>(),
        tracked<ParticleSystem>(), tracked<BlobShadow>(),   &decals_};
    const FrameData& frame = builder_.Build(scene, quality_, settings_, screenSize_, now);
    stats_ = frame.stats;
    DrawScene(frame);
}

// The order matters: captures come after the overlay so they include it, and before Present
// because a back buffer's contents are undefined once swapped.
void Renderer::EndFrame() {
    fps_.Tick(Time::realtimeAsDouble());
    ComposeOverlay();
    DrawOverlay(presented_);
    TakeCaptures();
    Present();
}

void Renderer::ComposeOverlay() {
    presented_.Clear();
    const ClipRect screen{0, 0, static_cast<float>(screenSize_.x), static_cast<float>(screenSize_.y)};
    for (const ScreenOverlay* overlay : tracked<ScreenOverlay>())
        if (const glm::vec4 color = overlay->current(); color.a > 0) presented_.AddRect(screen, color);
    // What is added later lies on top: flashes, then the UI, then the read-outs. Clearing pending_
    // afterwards keeps this frame's UI from being drawn again in the next.
    presented_.Append(pending_);
    pending_.Clear();
    if (showFps_) DrawFpsReadout();
    DrawNotice();
}

void Renderer::ShowNotice(std::string text, float seconds) {
    notice_ = std::move(text);
    noticeUntil_ = Time::realtimeAsDouble() + seconds;
}

void Renderer::DrawNotice() {
    if (notice_.empty() || Time::realtimeAsDouble() > noticeUntil_) return;
    // Whole-number division keeps glyph pixels on whole screen pixels: a height of 720 gives 720 /
    // 200 = 3, so the margin is 9 and the box ends 36 above the bottom edge.
    const float pixel = std::max(2.0f, static_cast<float>(screenSize_.y / 200));
    const float margin = pixel * 3;
    const float width = BitmapFont::Width(notice_.c_str(), pixel) + margin * 2;
    const float height = BitmapFont::kGlyphHeight * pixel + margin * 2;
    const glm::vec2 corner{(static_cast<float>(screenSize_.x) - width) * 0.5f,
                           static_cast<float>(screenSize_.y) - height - margin * 4};
    presented_.AddRect({corner.x, corner.y, width, height}, kReadoutBackground);
    BitmapFont::Draw(presented_, notice_.c_str(), corner + glm::vec2(margin), pixel, kReadoutText);
}

void Renderer::DrawFpsReadout() {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f FPS %.1f MS", fps_.fps(), fps_.frameMilliseconds());
    const float pixel = std::max(2.0f, static_cast<float>(screenSize_.y / 240));
    const float margin = pixel * 2;
    presented_.AddRect(
        {0, 0, BitmapFont::Width(text, pixel) + margin * 2, BitmapFont::kGlyphHeight * pixel + margin * 2},
        kReadoutBackground);
    BitmapFont::Draw(presented_, text, {margin, margin}, pixel, kReadoutText);
}

void Renderer::TakeCaptures() {
    if (!captureRequested_ && screenshots_.empty()) return;
    std::optional<PixelImage> image = ReadFrame();
    if (!image) {
        Log::Error("Screenshot skipped: this renderer draws no pixels");
        screenshotFailed_ = screenshotFailed_ || !screenshots_.empty();
    } else {
        // SavePng stands left of the || so that each path is still written after an earlier one
        // has failed. The failure flag is never reset here.
        for (const auto& path : screenshots_) screenshotFailed_ = !image->SavePng(path) || screenshotFailed_;
        // Moving the image has to wait until the files are saved from it.
        if (captureRequested_) captured_ = std::move(image);
    }
    // Requests are dropped on failure too, otherwise a back-end without pixels would log the error
    // every frame.
    screenshots_.clear();
    captureRequested_ = false;
}

}  // namespace engine
