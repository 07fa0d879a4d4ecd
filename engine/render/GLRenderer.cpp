#include "engine/render/GLRenderer.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <string_view>
#include <thread>

#include "engine/core/Log.h"
#include "engine/render/gl/GLOverlayDrawer.h"
#include "engine/render/gl/GLRenderTarget.h"
#include "engine/render/gl/GLSceneDrawer.h"
#include "engine/render/gl/GLTextures.h"
#include "engine/render/gl/GLWindow.h"

namespace engine {

std::unique_ptr<GLRenderer> GLRenderer::Create(const WindowConfig& config, std::string* error) {
    std::unique_ptr<GLRenderer> renderer(new GLRenderer());  // private constructor
    std::string why;
    if (renderer->Init(config, why)) return renderer;
    Log::ErrorF("No OpenGL renderer: ", why);
    if (error) *error = why;
    return nullptr;
}

GLRenderer::~GLRenderer() = default;

namespace {
/// Rasterisers on the CPU, where multisampling costs as much as drawing at a bigger size.
bool IsSoftwareRasterizer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    constexpr std::array<std::string_view, 4> kSoftware{"llvmpipe", "softpipe", "SwiftShader", "Software"};
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](std::string_view s) { return renderer.find(s) != renderer.npos; });
}
}  // namespace

bool GLRenderer::Init(const WindowConfig& config, std::string& error) {
    window_ = GLWindow::Open(config, error);
    if (!window_) return false;
    if (epoxy_gl_version() < (epoxy_is_desktop_gl() ? 33 : 30)) {
        error = "OpenGL " + std::to_string(epoxy_gl_version()) + " is too old";
        return false;
    }
    textures_ = std::make_unique<GLTextures>();
    scene_ = std::make_unique<GLSceneDrawer>(*textures_);
    overlay_ = std::make_unique<GLOverlayDrawer>(*textures_, error);
    target_ = std::make_unique<GLRenderTarget>(error);
    softwareRasterizer_ = IsSoftwareRasterizer();
    smoothing_ = softwareRasterizer_ ? AntiAliasing::Fxaa : AntiAliasing::Msaa;
    Renderer::SetVSync(config.vsync);
    SetScreenSize(window_->drawableSize());
    return error.empty();
}

int GLRenderer::suggestedQualityLevel() const {
    return softwareRasterizer_ ? QualitySettings::kLow : QualitySettings::kHigh;
}

void GLRenderer::SetVSync(bool on) {
    Renderer::SetVSync(on);
    window_->SetVSync(on);
}

void GLRenderer::SetFullscreen(bool on) {
    window_->SetFullscreen(on);
}
std::optional<WindowPlacement> GLRenderer::windowPlacement() const {
    return window_->placement();
}

bool GLRenderer::fullscreen() const {
    return window_->fullscreen();
}
bool GLRenderer::hasFocus() const {
    return window_->hasFocus();
}

glm::ivec2 GLRenderer::sceneTargetSize() const {
    return glm::max(glm::ivec2(glm::vec2(screenSize()) * quality().resolutionScale + 0.5f), glm::ivec2(1));
}

TextureId GLRenderer::CreateTexture(int width, int height, const std::uint8_t* rgba, bool smooth) {
    return textures_->Create(width, height, rgba, smooth);
}
void GLRenderer::UpdateTexture(TextureId texture, int width, int height, const std::uint8_t* rgba) {
    textures_->Update(texture, width, height, rgba);
}
void GLRenderer::DestroyTexture(TextureId texture) {
    textures_->Destroy(texture);
}

void GLRenderer::BeginDrawing() {
    SetScreenSize(glm::max(window_->drawableSize(), glm::ivec2(1)));
}

void GLRenderer::DrawScene(const FrameData& frame) {
    // Until a camera first draws, the window is plain black: the off-screen picture would be too.
    if (frame.passes.empty() && !drewWorld_) return ClearWindow();
    drewWorld_ = true;
    scene_->Draw(frame, *target_, sceneTargetSize(), smoothing_);
    target_->Present(screenSize());
}

void GLRenderer::ClearWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenSize().x, screenSize().y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GLRenderer::DrawOverlay(const Overlay2D& overlay) {
    shownAnything_ = shownAnything_ || drewWorld_ || !overlay.batches().empty();
    overlay_->Draw(overlay, screenSize());
}

std::optional<PixelImage> GLRenderer::ReadFrame() {
    PixelImage image{screenSize().x, screenSize().y, {}};
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> bottomUp(row * image.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&bottomUp[(image.height - 1 - y) * row], row, &image.rgba[y * row]);
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // the window is opaque
    return image;
}

void GLRenderer::Present() {
    // Frames before the first scene have nothing to show: the window waits for the first that has,
    // without the driver's first (and slowest) present in between.
    if (shownAnything_) window_->Swap();
    // The first scene shows from the second frame (it is built at the end of the first). After
    // that the surface pictures decode on a worker and the 3D programs (and the noise picture) are
    // made one a frame, so the first picture of a world does not wait for them all.
    if (framesPresented_ < kFramesBeforeCompiling) {
        ++framesPresented_;
    } else {
        textures_->StartSurfaceDecoding();
        scene_->PrepareNextStep(quality().vertexLighting);
    }
    WaitForFrameSlot();
}

void GLRenderer::UploadSurfaces(const SurfaceTextures& surfaces, int texelLimit) {
    textures_->LoadSurfaces(surfaces, texelLimit);
}

void GLRenderer::WaitForFrameSlot() {
    using Clock = std::chrono::steady_clock;
    if (frameRateCap() <= 0) return;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / frameRateCap()));
    const auto now = Clock::now();
    // A frame that ran late starts a fresh schedule instead of rushing to catch up.
    if (nextFrame_ < now - period) nextFrame_ = now;
    std::this_thread::sleep_until(nextFrame_);
    nextFrame_ += period;
}

}  // namespace engine
