#pragma once
// The renderer kit: draws every enabled camera's view of the world, then the 2D overlay (screen
// flashes, whatever the UI drew through Draw2D, the FPS read-out), and presents the frame.
//
// Per frame: Render builds and draws the 3D passes; EndFrame draws the 2D overlay submitted so far
// (kits submit during UpdateUI or Render), takes requested captures and screenshots and presents.
// Back-ends: GLRenderer (window and OpenGL) and NullRenderer (headless, records what it was given).
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Kit.h"
#include "engine/render/Decals.h"
#include "engine/render/Draw2D.h"
#include "engine/render/FpsCounter.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/PixelImage.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SurfaceTextures.h"

namespace engine {

class Camera;
class MeshRenderer;
class Light;
class LineRenderer;
class ParticleSystem;
class ScreenOverlay;
class BlobShadow;

/// Where a desktop window sits and how large it is when not fullscreen, to open it there again.
struct WindowPlacement {
    int x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;
};

class Renderer : public Kit, public Draw2D {
public:
    ~Renderer() override;

    /// The current engine's renderer (it must have one), or null from Find when it has none.
    static Renderer& Current();
    static Renderer* Find();

    RenderSettings& settings() { return settings_; }
    /// The marks on the world's surfaces (bullet holes, scorches).
    Decals& decals() { return decals_; }
    /// Switch to quality level 0 (LOW), 1 (MEDIUM) or 2 (HIGH); other values are clamped.
    void SetQualityLevel(int level);
    int qualityLevel() const { return qualityLevel_; }
    const QualitySettings& quality() const { return quality_; }

    /// Show frames per second and frame time in the top-left corner.
    void SetShowFps(bool on) { showFps_ = on; }
    bool showFps() const { return showFps_; }
    const FpsCounter& fps() const { return fps_; }
    /// A short line of text at the foot of the screen for `seconds` of real time ("Screenshot saved").
    void ShowNotice(std::string text, float seconds);
    /// Most frames per second to present (30, 60, 120 …); 0 = uncapped.
    void SetFrameRateCap(int framesPerSecond);
    int frameRateCap() const { return frameRateCap_; }
    virtual void SetVSync(bool on) { vsync_ = on; }
    bool vsync() const { return vsync_; }
    virtual void SetFullscreen(bool) {}
    virtual bool fullscreen() const { return false; }
    /// The window's place on the desktop; nullopt without a window.
    virtual std::optional<WindowPlacement> windowPlacement() const { return std::nullopt; }
    /// The window has input focus (a game pauses when it loses it).
    virtual bool hasFocus() const { return true; }
    /// The quality level a first run starts at on this device: what it can draw smoothly.
    virtual int suggestedQualityLevel() const { return QualitySettings::kLow; }

    /// Save this frame, as presented, to a PNG file when the frame ends.
    void RequestScreenshot(std::string path);
    /// A requested screenshot could not be taken or written.
    bool screenshotFailed() const { return screenshotFailed_; }
    /// Keep a copy of this frame, as presented, in capturedFrame() when the frame ends.
    void RequestFrameCapture() { captureRequested_ = true; }
    const std::optional<PixelImage>& capturedFrame() const { return captured_; }
    /// Read the surface texture catalogue in `directory` and load its pictures on the GPU (once;
    /// later calls do nothing). False, with an error line, when the catalogue cannot be read.
    bool LoadSurfaceTextures(const std::string& directory);
    /// The surface textures that materials name by layer (empty until loaded).
    const SurfaceTextures& surfaces() const { return surfaces_; }

    /// Counts of the last frame's passes, batches, instances, line segments and particles.
    const FrameStats& stats() const { return stats_; }

    void DrawTriangles(std::span<const Vertex2D> vertices, TextureId texture) override;
    void PushClip(const ClipRect& rect) override;
    void PopClip() override;
    glm::ivec2 screenSize() const override { return screenSize_; }

    void Render() final;
    void EndFrame() final;

    /// Components enlist while enabled; the renderer draws what is enlisted.
    template <class T>
    static void Track(T& component, bool on);
    template <class T>
    const std::vector<T*>& tracked() const {
        return std::get<std::vector<T*>>(tracked_);
    }

protected:
    void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }
    /// The overlay of the last presented frame.
    const Overlay2D& presentedOverlay() const { return presented_; }

    /// Start of a frame's drawing: the place to read the drawable size (SetScreenSize).
    virtual void BeginDrawing() {}
    virtual void DrawScene(const FrameData& frame) = 0;
    virtual void DrawOverlay(const Overlay2D& overlay) = 0;
    /// The drawn frame, rows top to bottom; nullopt when this back-end has no pixels.
    virtual std::optional<PixelImage> ReadFrame() = 0;
    virtual void Present() {}
    /// Put the catalogue's pictures where the shaders sample them.
    /// Load the surfaces' pictures, halved until they fit `texelLimit` on a side (0: as painted).
    virtual void UploadSurfaces(const SurfaceTextures&, int /*texelLimit*/) {}

private:
    void ComposeOverlay();
    void DrawFpsReadout();
    void DrawNotice();
    void TakeCaptures();

    std::tuple<std::vector<Camera*>, std::vector<MeshRenderer*>, std::vector<Light*>,
               std::vector<LineRenderer*>, std::vector<ParticleSystem*>, std::vector<ScreenOverlay*>,
               std::vector<BlobShadow*>>
        tracked_;
    Decals decals_;
    FrameBuilder builder_;
    RenderSettings settings_;
    SurfaceTextures surfaces_;
    QualitySettings quality_ = QualitySettings::ForLevel(QualitySettings::kHigh);
    int qualityLevel_ = QualitySettings::kHigh;
    Overlay2D pending_;
    Overlay2D presented_;
    FrameStats stats_;
    FpsCounter fps_;
    glm::ivec2 screenSize_{1280, 720};
    std::vector<std::string> screenshots_;
    std::optional<PixelImage> captured_;
    int frameRateCap_ = 0;
    bool vsync_ = true;
    bool showFps_ = false;
    std::string notice_;
    double noticeUntil_ = 0;
    bool captureRequested_ = false;
    bool screenshotFailed_ = false;
};

template <class T>
void Renderer::Track(T& component, bool on) {
    Renderer* renderer = Find();
    if (!renderer) return;
    auto& list = std::get<std::vector<T*>>(renderer->tracked_);
    if (on)
        list.push_back(&component);
    else
        std::erase(list, &component);
}

}  // namespace engine
