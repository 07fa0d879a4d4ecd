#pragma once
// The windowed renderer: an SDL2 window with an OpenGL 3.3 core context (OpenGL ES 3.0 on phones).
// With `offscreen` set it uses SDL's offscreen video driver, which needs no display, so tests and
// headless screenshots get real pixels. It never polls SDL events (the input kit does).
#include <chrono>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/gl/GLRenderTarget.h"

namespace engine {

struct WindowConfig {
    static constexpr int kCentred = -1;
    std::string title = "Vask Strike";
    int x = kCentred, y = kCentred;  ///< where the window's top-left corner goes on the desktop
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;
    bool offscreen = false;  ///< SDL's offscreen video driver: no display needed
    std::string iconBmp{};   ///< the window's icon, a 32-bit BMP; empty: the system's default
#ifdef VASK_GLES
    bool gles = true;  ///< an OpenGL ES 3.0 context, as phones have, instead of desktop GL 3.3 core
#else
    bool gles = false;
#endif
};

class GLWindow;
class GLTextures;
class GLSceneDrawer;
class GLOverlayDrawer;

class GLRenderer final : public Renderer {
public:
    /// Open the window and compile the 2D shaders (the 3D ones follow after the first frames); null
    /// with `error` set when no GL context can be had.
    static std::unique_ptr<GLRenderer> Create(const WindowConfig& config, std::string* error = nullptr);
    ~GLRenderer() override;

    void SetVSync(bool on) override;
    void SetFullscreen(bool on) override;
    bool fullscreen() const override;
    std::optional<WindowPlacement> windowPlacement() const override;
    bool hasFocus() const override;
    /// HIGH on a graphics chip; LOW on a rasteriser that runs on the CPU.
    int suggestedQualityLevel() const override;
    /// Pixel size of the 3D target (the window scaled by the quality level).
    glm::ivec2 sceneTargetSize() const;
    /// How edges are smoothed where the quality level asks for it: multisampling on GPUs, FXAA
    /// on software rasterisers (where every sample costs as much as a pixel).
    AntiAliasing antiAliasingMethod() const { return smoothing_; }
    void SetAntiAliasingMethod(AntiAliasing method) { smoothing_ = method; }

    TextureId CreateTexture(int width, int height, const std::uint8_t* rgba, bool smooth) override;
    void UpdateTexture(TextureId texture, int width, int height, const std::uint8_t* rgba) override;
    void DestroyTexture(TextureId texture) override;

protected:
    void BeginDrawing() override;
    void DrawScene(const FrameData& frame) override;
    void DrawOverlay(const Overlay2D& overlay) override;
    std::optional<PixelImage> ReadFrame() override;
    void Present() override;
    void UploadSurfaces(const SurfaceTextures& surfaces, int texelLimit) override;

private:
    GLRenderer() = default;
    bool Init(const WindowConfig& config, std::string& error);
    void ClearWindow();
    void WaitForFrameSlot();

    static constexpr int kFramesBeforeCompiling = 2;

    // The window (and its context) is declared first so it outlives every GL object.
    std::unique_ptr<GLWindow> window_;
    std::unique_ptr<GLTextures> textures_;
    std::unique_ptr<GLSceneDrawer> scene_;
    std::unique_ptr<GLOverlayDrawer> overlay_;
    std::unique_ptr<GLRenderTarget> target_;
    std::chrono::steady_clock::time_point nextFrame_;
    AntiAliasing smoothing_ = AntiAliasing::Msaa;
    bool softwareRasterizer_ = false;  ///< drawing on the CPU: every pixel is dear
    bool drewWorld_ = false;           ///< a camera has drawn into the off-screen picture
    bool shownAnything_ = false;       ///< a world or 2D has been presented
    int framesPresented_ = 0;          ///< counted up to kFramesBeforeCompiling
};

}  // namespace engine
