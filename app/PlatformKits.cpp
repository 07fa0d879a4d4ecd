#include "app/PlatformKits.h"

#include <filesystem>

#include "engine/ai/AiWorld.h"
#include "engine/anim/Animators.h"
#include "engine/audio/Audio.h"
#include "engine/audio/OpenALAudio.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISystem.h"
#include "game/persistence/PrefKeys.h"

namespace app {
namespace {

/// Desk-side keys: F12 saves a screenshot into the data directory, F3 toggles the FPS counter.
class Hotkeys : public engine::Kit {
public:
    void BeginFrame() override {
        auto* renderer = engine::Renderer::Find();
        if (!renderer) return;
        if (engine::Input::GetKeyDown(engine::Key::F3)) renderer->SetShowFps(!renderer->showFps());
        if (engine::Input::GetKeyDown(engine::Key::F12)) {
            const auto path = std::filesystem::path(engine::Application::persistentDataPath()) /
                              ("screenshot-" + std::to_string(++taken_) + ".png");
            renderer->RequestScreenshot(path.string());
            engine::Log::InfoF("Screenshot saved to ", path.string());
        }
    }

private:
    int taken_ = 0;
};

std::unique_ptr<engine::Renderer> MakeRenderer(const Options& o, std::string& error) {
    // A screenshot of a headless run needs real pixels: draw with GL on SDL's offscreen driver.
    const glm::ivec2 size{o.windowWidth, o.windowHeight};
    if (o.headless && o.screenshot.empty()) return std::make_unique<engine::NullRenderer>(size);
    engine::WindowConfig config;
    config.width = size.x;
    config.height = size.y;
    config.offscreen = o.headless;
    auto renderer = engine::GLRenderer::Create(config, &error);
    if (!renderer) error = "cannot open the game window: " + error;
    return renderer;
}

/// Sound to the device for play, silence for headless runs, or the mix into a WAV file to listen to.
std::unique_ptr<engine::Audio> MakeAudio(const Options& o, std::string& error) {
    if (o.recordAudio.empty()) return engine::Audio::Create(!o.headless);
    auto recorder = engine::OpenALAudio::CreateLoopback(o.recordAudio);
    if (!recorder) error = "cannot record the sound mix to '" + o.recordAudio + "'";
    return recorder;
}

/// The mix's master gain: a burst of shots, their impacts and a voice line at once stay under full
/// scale (the loudest moment of an autoplayed mission peaked at 0 dBFS at full gain).
constexpr float kMixHeadroom = 0.8f;

}  // namespace

bool AddPlatformKits(engine::Engine& engine, const Options& o, const std::string& storePath,
                     std::string& error) {
    auto renderer = MakeRenderer(o, error);
    auto audio = renderer ? MakeAudio(o, error) : nullptr;
    if (!renderer || !audio) return false;
    engine.AddKit<engine::Prefs>(engine::Prefs::Open(storePath));
    auto& input = engine.AddKit<engine::Input>(std::make_unique<engine::Input>());
    input.LoadBindings((std::filesystem::path(engine.config().dataDir) / "input.json").string());
    engine.AddKit<Hotkeys>(std::make_unique<Hotkeys>());
    engine.AddKit<engine::Animators>(std::make_unique<engine::Animators>());
    engine.AddKit<engine::Tweens>(std::make_unique<engine::Tweens>());
    engine.AddKit<engine::Physics>(std::make_unique<engine::Physics>());
    engine.AddKit<engine::Navigation>(std::make_unique<engine::Navigation>());
    engine.AddKit<engine::AiWorld>(std::make_unique<engine::AiWorld>());
    engine.AddKit<engine::Audio>(std::move(audio)).SetMasterVolume(kMixHeadroom);
    auto& drawer = engine.AddKit<engine::Renderer>(std::move(renderer));
    // The player's graphics quality holds from the first frame of every scene, not only from the
    // screens that show the setting.
    drawer.SetQualityLevel(engine::PlayerPrefs::GetInt(keys::GameQuality, engine::QualitySettings::kLow));
    engine.AddKit<engine::UISystem>(std::make_unique<engine::UISystem>(&drawer));
    return true;
}

}  // namespace app
