#include "content/scenes/EpisodeScenes.h"

#include "content/ShippedLevels.h"
#include "content/scenes/MenuScenes.h"
#include "content/scenes/StoryScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/level/LevelBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace content {

namespace {

struct EpisodeLayout {
    const char* level;
    glm::vec3 overviewEye;
};

// By episode index, in the order of the data holder's scene list: the industrial yard, the docks at
// dusk, a city block at night, a desert refinery and base, a mountain village in snow.
constexpr EpisodeLayout kLayouts[] = {
    {"episode1_yard.json", {-30, 44, -44}}, {"episode2_docks.json", {-52, 56, -56}},
    {"episode3_town.json", {-40, 58, -50}}, {"episode4_base.json", {-50, 62, -60}},
    {"episode5_peak.json", {-44, 52, -58}},
};

}  // namespace

const std::vector<EpisodeSetting>& EpisodeSettings() {
    static const std::vector<EpisodeSetting> settings = [] {
        std::vector<EpisodeSetting> all;
        const std::vector<std::string>& names = EpisodeSceneNames();
        for (std::size_t i = 0; i < names.size() && i < std::size(kLayouts); ++i)
            all.push_back({static_cast<int>(i), names[i], kLayouts[i].level, kLayouts[i].overviewEye});
        return all;
    }();
    return settings;
}

void RegisterEpisodeScenes(engine::SceneRegistry& scenes) {
    for (const EpisodeSetting& episode : EpisodeSettings()) {
        scenes.Register(episode.scene, [&episode](engine::Scene&) { BuildEpisode(episode); });
        scenes.Register(episode.scene + "Overview",
                        [&episode](engine::Scene&) { BuildEpisodeOverview(episode); });
    }
}

void BuildEpisodeOverview(const EpisodeSetting& episode) {
    engine::BuildLevel(LoadShippedLevel(episode.level), NavCacheDirectory());
    auto& camera = engine::GameObject::Create("OverviewCamera");
    camera.transform().SetPosition(episode.overviewEye);
    camera.transform().LookAt({0, 0, 0});
    camera.AddComponent<engine::Camera>().fieldOfView = 55;
    // The level's fog is for a soldier's eye; from up here it would hide the whole layout,
    // and the whole of it is drawn, however far the corner.
    if (engine::Renderer* renderer = engine::Renderer::Find()) {
        renderer->settings().fog = false;
        renderer->SetQualityLevel(engine::QualitySettings::kHigh);
    }
}

}  // namespace content
