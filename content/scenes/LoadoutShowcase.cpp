/*
 * Opens the ordinary main menu on its loadout and plays a fixed tour in it by the clock. The time
 * since the level loaded picks the stop, and each stop goes through the panel's own click methods.
 * The tour runs once and leaves its last gun shown.
 */
#include "content/scenes/LoadoutShowcase.h"

#include "content/MenuPanelOpener.h"
#include "content/scenes/MenuScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/store/WeaponSelectionController.h"

namespace content {
namespace {

constexpr float kStepSeconds = 2.5f;
constexpr float kSettle = 0.5f;  ///< the menu is up and the panel has started
struct Stop {
    int category, gun;
};
// The second number counts within its category, so {2, 13} needs at least fourteen guns in the
// last one.
constexpr Stop kTour[] = {{0, 0}, {0, 2}, {1, 0}, {1, 3}, {2, 0}, {2, 13}};

/// Shows the tour's guns in turn, as taps on the tabs and the gun buttons would.
class LoadoutTour : public engine::Component {
public:
    void Update() override {
        const float age = engine::Time::timeSinceLevelLoad();
        if (age < kSettle) return;
        // At 6 s, 6 / 2.5 = 2.4 gives step 2; from 15 s the step is 6, past the last stop, and
        // nothing more happens.
        const auto step = static_cast<int>(age / kStepSeconds);
        if (step == shown_ || step >= static_cast<int>(std::size(kTour))) return;
        for (WeaponSelectionController* panel : WeaponSelectionController::All()) {
            if (!panel->gameObject().activeInHierarchy()) continue;
            const Stop stop = kTour[step];
            if (panel->currentWeaponType != stop.category) panel->OnWeaponTypeClick(stop.category);
            panel->OnWeaponClick(stop.gun);
            // Noted only once an active panel has taken the stop, so until the loadout is open the
            // step is tried again each frame.
            shown_ = step;
        }
    }

private:
    int shown_ = -1;
};

}  // namespace

void BuildLoadoutShowcase(engine::Scene& scene) {
    BuildMainMenu(scene);
    engine::GameObject::Create("MenuPanelOpener").AddComponent<MenuPanelOpener>().screen = Screens::Loadout;
    engine::GameObject::Create("LoadoutTour").AddComponent<LoadoutTour>();
}

}  // namespace content
