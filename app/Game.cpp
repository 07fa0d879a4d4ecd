#include "app/Game.h"

#include <SDL.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

#include "app/DataDir.h"
#include "app/FrameStats.h"
#include "app/PlatformKits.h"
#include "app/WindowPlacementStore.h"
#include "content/Scenes.h"
#include "content/StartAhead.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/services/NetworkReachability.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

/// Set while the program loads, before main runs: the start of the cold-start figure.
const Clock::time_point processStart = Clock::now();

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::uint64_t SeedFor(const Options& o) {
    if (o.seed != 0) return o.seed;
    return static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
}

bool LimitReached(const Options& o, const engine::Engine& e, std::int64_t frames, double simSeconds) {
    if (e.quitRequested()) return true;
    if (o.frames > 0 && frames >= o.frames) return true;
    return o.seconds > 0 && simSeconds >= o.seconds - 1e-9;
}

void PrintSummary(const std::string& scene, std::int64_t frames, double simSeconds, double wallMs,
                  const FrameStats& stats) {
    std::printf(
        "summary: scene=%s frames=%lld sim_s=%.2f wall_ms=%.0f frame_ms_p50=%.3f frame_ms_p99=%.3f "
        "rss_mb=%.1f %s\n",
        scene.c_str(), static_cast<long long>(frames), simSeconds, wallMs, stats.Quantile(0.5),
        stats.Quantile(0.99), ResidentMegabytes(), content::OutcomeSummary().c_str());
    std::fflush(stdout);
}

/// A windowed game needs a screen. Without one SDL falls back to its offscreen driver, where the
/// game would run unseen at full speed; that driver is only for headless runs and screenshots.
bool DisplayAvailable(const Options& o) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "vaskstrike: no display available (%s); run with --headless\n", SDL_GetError());
        return false;
    }
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && o.screenshot.empty()) {
        std::fprintf(stderr,
                     "vaskstrike: no display available (only SDL's offscreen driver); run with --headless\n");
        return false;
    }
    return true;
}

/// A windowed game holds still while its window is in the background: sound paused, only the
/// event pump running (so focus can come back). True while held.
bool HeldForFocus(const Options& o) {
    if (o.headless) return false;
    const bool away = !engine::Input::Current().hasFocus();  // follows the window's focus events
    // Only a change of focus touches the pause, so an advertisement's own hold on the sound stays.
    static bool wasAway = false;
    if (away != wasAway) engine::AudioListener::SetPause(away);
    wasAway = away;
    if (away) {
        engine::Input::Current().BeginFrame();
        SDL_Delay(50);
    }
    return away;
}

/// The scene named on the command line, the mission chosen by --mode/--episode/--mission (with the
/// data holder made first, as the menus would), or the splash.
std::string StartScene(const Options& o) {
    if (!o.scene.empty()) return o.scene;
    if (o.mode || o.episode || o.mission)
        return content::PrepareMission(o.mode.value_or(0), o.episode.value_or(0), o.mission.value_or(0));
    return "Splash";
}

}  // namespace

int RunGame(const Options& o) {
    if (!o.logFile.empty() && !engine::Log::SetFile(o.logFile)) {
        std::fprintf(stderr, "vaskstrike: cannot open log file '%s'\n", o.logFile.c_str());
        return 2;
    }
    const std::string assetsDir = ResolveAssetsDir();
    if (!assetsDir.empty()) content::StartAhead(assetsDir);  // while the window opens
    if (!o.headless && !DisplayAvailable(o)) return 1;
    if (assetsDir.empty()) {
        const char* chosen = std::getenv("VASK_ASSETS");
        std::fprintf(stderr, "vaskstrike: the game's assets folder '%s' is missing (set VASK_ASSETS to it)\n",
                     chosen ? chosen : "share/vaskstrike");
        return 1;
    }
    const std::string dataDir = ResolveDataDir(o.dataDir);
    if (dataDir.empty()) return 1;

    const double fixedDt = o.fixedDt > 0 ? o.fixedDt : (o.headless ? 1.0 / 60.0 : 0.0);
    engine::Engine engine(engine::EngineConfig{dataDir, SeedFor(o), fixedDt, o.headless, assetsDir});
    engine::Log::InfoF("Assets from ", assetsDir);
    std::string error;
    if (!AddPlatformKits(engine, o, StorePath(dataDir), error)) {
        std::fprintf(stderr, "vaskstrike: %s\n", error.c_str());
        return 1;
    }
    content::RegisterScenes(engine.scenes());

    engine::Network::SetOffline(o.offline);
    const std::string start = StartScene(o);
    if (start.empty()) {
        std::fprintf(stderr, "vaskstrike: no scene plays mode %d episode %d mission %d\n", o.mode.value_or(0),
                     o.episode.value_or(0), o.mission.value_or(0));
        return 2;
    }
    if (!engine.scenes().IsRegistered(start)) {
        std::string known;
        for (const std::string& name : engine.scenes().Names()) known += " " + name;
        std::fprintf(stderr, "vaskstrike: unknown scene '%s'; the scenes are:%s\n", start.c_str(),
                     known.c_str());
        return 2;
    }
    if (o.autoplay) content::StartAutoplay();
    if (!o.menuPanel.empty() && !content::OpenMenuPanelWhenUp(o.menuPanel)) {
        std::fprintf(stderr, "vaskstrike: unknown menu panel '%s'\n", o.menuPanel.c_str());
        return 2;
    }
    engine::SceneManager::LoadScene(start);

    FrameStats stats;
    std::int64_t frames = 0;
    const auto runStart = Clock::now();
    bool menuUp = false;
    bool firstShown = false;
    while (!LimitReached(o, engine, frames, engine.clock().unscaledTime)) {
        if (HeldForFocus(o)) continue;
        const auto frameStart = Clock::now();
        // The first scene is built at the end of the first frame, so the second one is its first picture.
        const bool showsStart = !firstShown && engine::SceneManager::GetActiveScene().name() == start;
        engine.RunFrame();
        stats.Add(MillisecondsSince(frameStart));
        ++frames;
        if (showsStart) {
            firstShown = true;
            engine::Log::InfoF("First frame shown ", static_cast<int>(MillisecondsSince(processStart)),
                               " ms after start");
        }
        if (!menuUp && (menuUp = content::MainMenuInteractive()))
            engine::Log::InfoF("Main menu interactive ", static_cast<int>(MillisecondsSince(processStart)),
                               " ms after start");
    }
    if (!o.screenshot.empty()) {
        engine::Renderer::Current().RequestScreenshot(o.screenshot);
        engine.RunFrame();
    }
    if (auto placement = engine::Renderer::Current().windowPlacement(); placement && !o.headless)
        RememberWindow(*engine.GetKit<engine::Prefs>(), *placement);
    if (o.headless)
        PrintSummary(engine::SceneManager::GetActiveScene().name(), frames, engine.clock().unscaledTime,
                     MillisecondsSince(runStart), stats);
    if (!o.screenshot.empty() && engine::Renderer::Current().screenshotFailed()) {
        std::fprintf(stderr, "vaskstrike: the screenshot could not be saved to '%s'\n", o.screenshot.c_str());
        return 1;
    }
    return 0;
}

namespace {

/// A float as the shortest decimal that reads back as the same float ("2.6", not 2.5999999).
double ShortestDouble(float f) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, f);
    return ec == std::errc() ? std::strtod(std::string(text, end).c_str(), nullptr) : f;
}

nlohmann::json ToJson(const engine::PrefValue& value) {
    return std::visit(
        [](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
                return nlohmann::json(ShortestDouble(v));
            else
                return nlohmann::json(v);
        },
        value);
}

}  // namespace

int RunPrefsCommand(const Options& o) {
    const std::string dataDir = ResolveDataDir(o.dataDir);
    if (dataDir.empty()) return 1;
    // Looking never changes the store: a damaged one is reported, not moved aside.
    std::string error;
    const auto prefs = engine::Prefs::OpenReadOnly(StorePath(dataDir), error);
    if (!prefs) {
        std::fprintf(stderr, "vaskstrike: the store %s cannot be read: %s\n", StorePath(dataDir).c_str(),
                     error.c_str());
        return 1;
    }
    if (o.prefsVerb == "dump") {
        nlohmann::ordered_json all = nlohmann::ordered_json::object();
        for (const auto& entry : prefs->All()) all[entry.key] = ToJson(entry.value);
        std::printf("%s\n", all.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
        return 0;
    }
    for (const auto& entry : prefs->All()) {
        if (entry.key != o.prefsKey) continue;
        const nlohmann::json value = ToJson(entry.value);
        std::printf("%s\n", value.is_string() ? value.get<std::string>().c_str() : value.dump().c_str());
        return 0;
    }
    std::fprintf(stderr, "vaskstrike: no key '%s' in the store\n", o.prefsKey.c_str());
    return 1;
}

}  // namespace app
