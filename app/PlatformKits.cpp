#include "app/PlatformKits.h"

#include <ctime>
#include <filesystem>

#include "app/WindowPlacementStore.h"
#include "content/ShippedLevels.h"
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
#include "game/menu/SettingsApplier.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/PrefKeys.h"

namespace app {
namespace {

/// A screenshot file named by the local date and time, never one that is already there.
std::filesystem::path NewScreenshotPath() {
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", std::localtime(&now));
    const auto dir = std::filesystem::path(engine::Application::persistentDataPath());
    auto path = dir / ("screenshot-" + std::string(stamp) + ".png");
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = dir / ("screenshot-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
    return path;
}

/// Desk-side keys: F12 saves a screenshot into the data directory, F3 toggles the FPS counter,
/// F11 fullscreen.
class Hotkeys : public engine::Kit {
public:
    void BeginFrame() override {
        auto* renderer = engine::Renderer::Find();
        if (!renderer) return;
        // The notice goes up the frame after the shot, so it is not in the picture.
        if (announce_) renderer->ShowNotice("SCREENSHOT SAVED", 2.5f);
        announce_ = false;
        if (engine::Input::GetKeyDown(engine::Key::F3)) renderer->SetShowFps(!renderer->showFps());
        if (engine::Input::GetKeyDown(engine::Key::F11)) renderer->SetFullscreen(!renderer->fullscreen());
        if (engine::Input::GetKeyDown(engine::Key::F12)) {
            const auto path = NewScreenshotPath();
            renderer->RequestScreenshot(path.string());
            engine::Log::InfoF("Screenshot saved to ", path.string());
            announce_ = true;
        }
    }

private:
    bool announce_ = false;
};

std::unique_ptr<engine::Renderer> MakeRenderer(const Options& o, const engine::Prefs& prefs,
                                               const std::string& assetsDir, std::string& error) {
    // A screenshot of a headless run needs real pixels: draw with GL on SDL's offscreen driver.
    const glm::ivec2 size{o.windowWidth, o.windowHeight};
    if (o.headless && o.screenshot.empty()) return std::make_unique<engine::NullRenderer>(size);
    engine::WindowConfig config;
    config.width = size.x;
    config.height = size.y;
    config.offscreen = o.headless;
    if (!o.headless && !o.windowGiven) ApplyRememberedWindow(prefs, config);
    config.iconBmp = assetsDir + "/icons/vaskstrike.bmp";
    config.gles = config.gles || o.gles;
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
/// scale. A sound panned hard to one side is a third louder on that side than one in the middle,
/// so the panned mix needs more room than a centred one (an autoplayed run peaked at -0.2 dBFS
/// at 0.8).
constexpr float kMixHeadroom = 0.7f;

}  // namespace

bool AddPlatformKits(engine::Engine& engine, const Options& o, const std::string& storePath,
                     std::string& error) {
    auto prefs = engine::Prefs::Open(storePath);
    auto renderer = MakeRenderer(o, *prefs, engine.config().assetsDir, error);
    auto audio = renderer ? MakeAudio(o, error) : nullptr;
    if (!renderer || !audio) return false;
    engine.AddKit<engine::Prefs>(std::move(prefs));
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
    // screens that show the setting; the surface textures are then loaded once at its size.
    drawer.SetQualityLevel(GameSettings::Read(GameSettings::GameQuality));
    drawer.LoadSurfaceTextures((std::filesystem::path(content::AssetsDirectory()) / "textures").string());
    // A window keeps the player's pace; a headless run keeps its own.
    if (!o.headless) SettingsApplier::ApplyFrameRate();
    SettingsApplier::ApplyTextSize();
    engine.AddKit<engine::UISystem>(std::make_unique<engine::UISystem>(&drawer));
    return true;
}

}  // namespace app
