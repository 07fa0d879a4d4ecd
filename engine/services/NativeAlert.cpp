/*
 * Shows a message in SDL's dialog, or logs it when there is no engine or no display.
 */
#include "engine/services/NativeAlert.h"

#include <SDL.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void ShowNativeAlert(std::string_view message) {
    // SDL needs a terminated string, which a string_view does not promise.
    const std::string text(message);
    if (!Engine::HasCurrent() || Application::isHeadless()) {
        Log::Info("Alert: " + text);
        return;
    }
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Vask Strike", text.c_str(), nullptr) != 0)
        Log::Error("The alert \"" + text + "\" could not be shown: " + SDL_GetError());
}

}  // namespace engine
