#pragma once
// The SDL window and its OpenGL context (3.3 core on desktop, ES 3.0 on phones). Reads window
// state only: the input kit owns SDL's event queue.
#include <SDL.h>

#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/render/GLRenderer.h"
#include "engine/render/Renderer.h"

namespace engine {

class GLWindow {
public:
    /// Open the window and make its context current; null with `error` set when that fails.
    static std::unique_ptr<GLWindow> Open(const WindowConfig& config, std::string& error);
    ~GLWindow();
    GLWindow(const GLWindow&) = delete;
    GLWindow& operator=(const GLWindow&) = delete;

    glm::ivec2 drawableSize() const;
    bool hasFocus() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS; }
    bool fullscreen() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN; }
    void SetFullscreen(bool on);
    /// Position and size of the window as it is when not fullscreen.
    WindowPlacement placement() const;
    void SetVSync(bool on);
    /// Show the frame. Nothing paces a window of the offscreen driver, so there each frame is
    /// finished before it counts as shown: its time is then what drawing it cost.
    void Swap();

private:
    GLWindow() = default;
    SDL_Window* window_ = nullptr;
    mutable WindowPlacement windowed_;  ///< the last place and size seen while not fullscreen
    SDL_GLContext context_ = nullptr;
    bool videoStarted_ = false;
    bool offscreen_ = false;
};

}  // namespace engine
