/*
 * Opens an SDL window with an OpenGL context and looks after its fullscreen state, vsync and
 * buffer swaps. Open works in a fixed order: video subsystem, context attributes, window, icon,
 * context, then swap interval. Each member is filled in as its step succeeds, so a failed step
 * just returns and the destructor undoes what was reached. The windowed position and size are
 * remembered separately, because SDL reports the fullscreen ones while the window is fullscreen.
 */
#include "engine/render/gl/GLWindow.h"

#include <epoxy/gl.h>

#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {
// SDL reads these attributes when it creates the window and the context, so this has to run before
// both.
void RequestContext(bool gles) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // 3D is drawn off-screen, the window gets flat 2D only
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

void SetIcon(SDL_Window* window, const std::string& bmp) {
    if (bmp.empty()) return;
    SDL_Surface* icon = SDL_LoadBMP(bmp.c_str());
    if (!icon) {
        Log::ErrorF("No window icon from ", bmp, ": ", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    // SDL has taken its own copy of the picture by now, so the surface can be freed while the
    // window lives on.
    SDL_FreeSurface(icon);
}

// Call this straight after the failing call: a later SDL call may replace the message SDL_GetError
// returns.
std::string SdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}
}  // namespace

std::unique_ptr<GLWindow> GLWindow::Open(const WindowConfig& config, std::string& error) {
    // SDL picks its video driver during initialisation, so the hint has to come first.
    if (config.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    std::unique_ptr<GLWindow> window(new GLWindow());  // private constructor: make_unique cannot reach it
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SdlError("SDL video");
        return nullptr;
    }
    // Set only after success, so the destructor does not quit a subsystem this window never
    // started.
    window->videoStarted_ = true;
    // Asks which driver is really running, since it can also be chosen outside this config, for
    // example by SDL's environment variable.
    window->offscreen_ = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    RequestContext(config.gles);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const auto place = [](int at) { return at == WindowConfig::kCentred ? SDL_WINDOWPOS_CENTERED : at; };
    window->window_ = SDL_CreateWindow(config.title.c_str(), place(config.x), place(config.y), config.width,
                                       config.height, flags);
    if (!window->window_) {
        error = SdlError("window");
        return nullptr;
    }
    SetIcon(window->window_, config.iconBmp);
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        error = SdlError("OpenGL context");
        return nullptr;
    }
    // The swap interval belongs to the current context, so this must follow the context's
    // creation, which also makes it current.
    window->SetVSync(config.vsync);
    Log::InfoF("OpenGL ", reinterpret_cast<const char*>(glGetString(GL_VERSION)), " on ",
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return window;
}

void GLWindow::Swap() {
    SDL_GL_SwapWindow(window_);
    if (offscreen_) glFinish();
}

GLWindow::~GLWindow() {
    // Released in the reverse order of creation. The checks matter for a window that Open gave up
    // on halfway.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Counted in pixels, which on a high-DPI screen can exceed the window size: a window 800 wide at
// double scale is 1600 pixels wide here.
glm::ivec2 GLWindow::drawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

WindowPlacement GLWindow::placement() const {
    // While fullscreen the stored values are left alone. A window of 1280 by 720 that goes
    // fullscreen is still reported as 1280 by 720, with the fullscreen flag set.
    if (!fullscreen()) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    }
    WindowPlacement now = windowed_;
    now.fullscreen = fullscreen();
    return now;
}

void GLWindow::SetFullscreen(bool on) {
    if (on && !fullscreen()) placement();  // keep the windowed place to come back to
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::ErrorF("Fullscreen switch failed: ", SDL_GetError());
}

void GLWindow::SetVSync(bool on) {
    // Adaptive sync first where asked for vsync; a driver without it takes plain vsync.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

}  // namespace engine
