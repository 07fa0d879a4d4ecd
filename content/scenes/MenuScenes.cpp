#include "content/scenes/MenuScenes.h"

#include "content/SoundSet.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/menu/Splash.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PlayerPrefsManager.h"

namespace content {

const std::vector<std::string>& EpisodeSceneNames() {
    static const std::vector<std::string> names{"Episode1Yard", "Episode2Docks", "Episode3Town",
                                                "Episode4Base", "Episode5Peak"};
    return names;
}

void AddPersistence() {
    auto& holder = engine::GameObject::Create("MMDataPersistenceHolder");
    auto& data = holder.AddComponent<MMDataPersistenceHolderScript>();
    data.episodeSceneName = EpisodeSceneNames();
    data.DesignLevel(kMissionRecords);  // every mission draws its enemy total
    engine::GameObject::Create("PlayerPrefsManager").AddComponent<PlayerPrefsManager>();
    AddSoundManager();
}

void BuildSplash(engine::Scene&) {
    AddPersistence();
    engine::GameObject::Create("Splash").AddComponent<Splash>();
}

namespace {

void AddTitle(engine::RectTransform& canvas, const char* text, float y, float size, glm::vec4 color) {
    auto& rect = engine::UISystem::CreateElement(text, canvas);
    rect.Place({0.5f, 0.5f}, {0, y}, {1400, size * 1.6f});
    auto& label = rect.gameObject().AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = size;
    label.fontStyle = engine::FontStyle::Bold;
    label.color = color;
    label.effect = engine::TextEffect::Shadow;
}

}  // namespace

void BuildMainMenu(engine::Scene&) {
    // The front page of the menus; its panels slot in under this canvas.
    AddPersistence();
    engine::GameObject::Create("MenuCamera").AddComponent<engine::Camera>();
    auto& canvas = engine::UISystem::CreateCanvas("MainMenuRoot");
    AddTitle(canvas, "VASK STRIKE", 120, 140, {1, 0.78f, 0.2f, 1});
    AddTitle(canvas, "OFFLINE SHOOTER", -20, 48, {0.9f, 0.93f, 1, 1});
}

}  // namespace content
