/*
 * Registers scenes that build the main menu or a story level and then open panels in it without
 * any input. Each builder leaves behind an OpenPanels component holding a list of object names,
 * and its Update works through that list on unscaled time. "Pause" is a special entry that goes
 * through the UI manager; other names are matched against the objects of the current world.
 */
#include "content/scenes/PanelShowcases.h"

#include <string>
#include <vector>

#include "content/scenes/MenuScenes.h"
#include "content/scenes/StoryScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/persistence/PrefKeys.h"

namespace content {
namespace {

/// Opens the named objects one after another once the scene has run `after` seconds.
class OpenPanels : public engine::Component {
public:
    std::vector<std::string> names;
    float after = 0.2f;

    void Update() override {
        age_ += engine::Time::unscaledDeltaTime();  // the pause panel stops scaled time
        if (names.empty() || age_ < after) return;
        if (names.front() == "Pause") {
            if (GP_UIManagerScript* ui = GP_UIManagerScript::instance) ui->TriggerScreenWithoutDelay(0);
        } else {
            // Objects sharing the name are all shown. A name that matches nothing is dropped below
            // like any other, without a message.
            for (const auto& object : engine::World::Current().objects())
                if (object->name == names.front()) object->SetActive(true);
        }
        names.erase(names.begin());
        // `age_` keeps running, so the threshold moves on instead: with `after` = 1.0 the first
        // name opens at 1.0 s and the second at 1.3 s.
        after += 0.3f;
    }

private:
    float age_ = 0;
};

void Open(std::vector<std::string> names, float after = 0.2f) {
    auto& opener = engine::GameObject::Create("OpenPanels").AddComponent<OpenPanels>();
    opener.names = std::move(names);
    opener.after = after;
}

}  // namespace

void RegisterPanelShowcases(engine::SceneRegistry& scenes) {
    // The inner lambda keeps only the pointer, so `panel` must outlive the registry's use of it,
    // as the string literals below do.
    const auto menuWith = [](const char* panel) {
        return [panel](engine::Scene& scene) {
            BuildMainMenu(scene);
            Open({panel});
        };
    };
    scenes.Register("MenuSettings", menuWith("SettingsPanel"));
    scenes.Register("MenuRanks", menuWith("RanksPanel"));
    scenes.Register("MenuSquad", menuWith("SquadPanel"));
    scenes.Register("MenuProfile", [](engine::Scene& scene) {
        BuildMainMenu(scene);
        // Replaces the stored player name, before the panel opens 0.2 s into the scene.
        engine::PlayerPrefs::SetString(keys::PlayerName, "Alexandria von Kestrel-Whitmore");
        Open({"ProfilePanel"});
    });
    scenes.Register("PauseSettings", [](engine::Scene& scene) {
        BuildEpisodeYard(scene);
        Open({"Pause", "SettingsPanel"}, 1.0f);
    });
}

}  // namespace content
