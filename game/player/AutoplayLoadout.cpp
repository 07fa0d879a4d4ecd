/*
 * Chooses the next button for the autoplay's loadout visit and tracks how far the visit has come.
 * Choice proposes a button from what is on screen, and Pressed records the presses that matter:
 * LOADOUT notes the equipped gun, PLAY inside the panel ends the visit.
 */
#include "game/player/AutoplayLoadout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/persistence/PrefKeys.h"
#include "game/player/ScreenLook.h"
#include "game/store/WeaponSelectionController.h"

namespace {

const WeaponSelectionController* ShownLoadout() {
    for (const WeaponSelectionController* loadout : WeaponSelectionController::All())
        if (loadout->gameObject().activeInHierarchy()) return loadout;
    return nullptr;
}

}  // namespace

engine::Button* AutoplayLoadout::Choice() {
    // Nothing here clears the flag, so one object makes one visit.
    if (done_) return nullptr;
    if (const WeaponSelectionController* loadout = ShownLoadout()) return PanelChoice(*loadout);
    const engine::GameObject* home = Showing("HomePanel");
    return home ? PressableButton(*home, "LOADOUT") : nullptr;
}

// Each call gives one step, judged afresh from the panel's state. With held_ at category 1, gun 2,
// it asks for each category not yet looked at, then Category_1 if another is shown, then Gun_1_2,
// EQUIP and PLAY.
engine::Button* AutoplayLoadout::PanelChoice(const WeaponSelectionController& loadout) {
    const engine::GameObject& panel = loadout.gameObject();
    const int shown = loadout.currentWeaponType;
    // The range check keeps an unexpected category from indexing outside looked_.
    if (shown >= 0 && shown < LoadoutGuns::kCategories) looked_[static_cast<std::size_t>(shown)] = true;
    for (int c = 0; c < LoadoutGuns::kCategories; ++c)
        if (!looked_[static_cast<std::size_t>(c)])
            return PressableButton(panel, "Category_" + std::to_string(c));
    const LoadoutGuns::Slot target = held_.value_or(LoadoutGuns::Slot{});
    if (shown != target.category)
        return PressableButton(panel, "Category_" + std::to_string(target.category));
    if (loadout.currentitem != target.gun)
        return PressableButton(panel,
                               "Gun_" + std::to_string(target.category) + "_" + std::to_string(target.gun));
    if (engine::Button* equip = PressableButton(panel, "EQUIP")) return equip;
    if (engine::Button* play = PressableButton(panel, "PLAY")) return play;
    // The next call then aims for gun 0 of this category.
    held_ = LoadoutGuns::Slot{target.category, 0};  // not its own here after all: the category's first
    return nullptr;
}

void AutoplayLoadout::Pressed(const engine::Button& button) {
    const std::string& name = button.gameObject().name;
    if (name == "LOADOUT") {
        // Read on the way in, before browsing the panel can change the selection.
        held_ = LoadoutGuns::SlotOf(engine::PlayerPrefs::GetInt(keys::PrimaryWeaponID, 0));
        return;
    }
    // Other screens have a PLAY button too, so the press counts only under a weapon selection
    // controller.
    if (name != "PLAY" || !button.GetComponentInParent<WeaponSelectionController>()) return;
    done_ = true;
    const SpecificationsValue* gun = nullptr;
    for (const WeaponSelectionController* loadout : WeaponSelectionController::All())
        if (loadout->gameObject().activeInHierarchy()) gun = loadout->ShownGun();
    engine::Log::InfoF("Autoplay: looked through the loadout and went to play with the ",
                       gun ? gun->Name : std::string("?"));
}
