#pragma once
// Private to the input kit: drains SDL's event queue into the Input kit each frame and owns the
// opened game controllers.
#include <memory>
#include <vector>

struct _SDL_GameController;
union SDL_Event;

namespace engine {

class Input;

class SdlEventPump {
public:
    /// SDL's video subsystem is initialised (a window back-end is running).
    static bool VideoRunning();

    explicit SdlEventPump(Input& input);
    ~SdlEventPump();
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    /// Handle every pending event; true when the platform asked the program to quit.
    bool Poll();
    void SetRelativeMouse(bool on);
    void SetTextInput(bool on);

private:
    struct CloseController {
        void operator()(_SDL_GameController* c) const;
    };
    using Controller = std::unique_ptr<_SDL_GameController, CloseController>;

    void Handle(const SDL_Event& e);
    void HandleMouse(const SDL_Event& e);
    void HandleTouch(const SDL_Event& e);
    void HandleController(const SDL_Event& e);
    void HandleWindow(const SDL_Event& e);

    Input& input_;
    std::vector<Controller> controllers_;
    bool controllerSubsystem_ = false;
    bool quit_ = false;
};

}  // namespace engine
