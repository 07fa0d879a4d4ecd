#include "content/scenes/WeaponShowcase.h"

#include <cmath>

#include "content/PlayerRig.h"
#include "content/ShippedLevels.h"
#include "content/scenes/MenuScenes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/level/LevelBuilder.h"
#include "game/weapons/weaponselector.h"

namespace content {
namespace {

using engine::VirtualButton;

constexpr float kSettleSeconds = 1;

/// Every catalogue gun, weapon IDs 0 to 22 in turn.
constexpr std::size_t kShownWeapons = 23;

/// Switches the player's weapon on a timetable and holds the aim or run control for each phase.
class ShowcaseDirector : public engine::Component {
public:
    engine::Ref<weaponselector> selector;

    void Update() override {
        // The timetable starts once the player has taken up the start weapon.
        const float t = engine::Time::timeSinceLevelLoad() - kSettleSeconds;
        if (t < 0) return;
        const auto slot = static_cast<std::size_t>(t / kShowcaseSecondsPerWeapon);
        const int phase =
            static_cast<int>(std::fmod(t, kShowcaseSecondsPerWeapon) * 3 / kShowcaseSecondsPerWeapon);
        const int weapon = static_cast<int>(slot % kShownWeapons);
        if (selector && weapon != shown_) {
            selector->SwitchWeaponWithIndex(weapon);
            shown_ = weapon;
        }
        engine::VirtualInputSource& controls = engine::Input::Current().scripted();
        controls.SetButton(VirtualButton::Aim, phase == 1);
        controls.SetButton(VirtualButton::Run1, phase == 2);
    }

private:
    int shown_ = -1;
};

}  // namespace

void BuildWeaponShowcase(engine::Scene&) {
    AddPersistence();
    const engine::LevelData level = LoadShippedLevel("episode1_yard.json");
    engine::BuildLevel(level, NavCacheDirectory());
    engine::GameObject& player =
        BuildPlayerRig(level.playerSpawns.front().position, level.playerSpawns.front().yaw);
    engine::GameObject::Create("ShowcaseDirector").AddComponent<ShowcaseDirector>().selector =
        player.GetComponent<weaponselector>();
    player.SetActive(true);
}

}  // namespace content
