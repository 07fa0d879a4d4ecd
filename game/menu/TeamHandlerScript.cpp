/*
 * Runs a selection stage for companion figures, with parallel lists indexed by the same id.
 * Opening hides the active menu objects and replays the stored choice through OnTeamMemberClick,
 * which sends the old figure off, brings the new one in and picks the action button from the
 * ownership prefs. The controls go dead at that click and come back when the walk-in tween
 * completes. Buying and selecting act on selectedTeamID_, so a click must have set it first.
 * Closing brings the hidden objects back and resets that id to -1.
 */
#include "game/menu/TeamHandlerScript.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManagerScript.h"
#include "game/menu/TeamScreenFemaleHandler.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/store/StoreLedger.h"

namespace {

constexpr glm::vec4 kLockedGrey{0.6f, 0.62f, 0.66f, 1};
// At 0.01 per 0.005 s, a bar going from empty to full takes 100 steps, nominally half a second.
constexpr float kBarStep = 0.01f, kBarStepSeconds = 0.005f;

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

// Null for -1, the state with nothing chosen, and for an id past the end. The pointer leads into
// the list, so resizing the list invalidates it; in a list of Refs the Ref found may itself be
// empty.
template <class T>
const T* At(const std::vector<T>& list, int id) {
    return id >= 0 && id < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(id)] : nullptr;
}

/// Face the way of the walk (yaw about the up axis, +Z forward).
void Face(engine::GameObject& figure, glm::vec3 towards) {
    // Walking along +Z gives 0 and along +X gives 90 degrees. From (3, 0, 1) to the origin the
    // direction is (-3, 0, -1), a yaw of about -108 degrees. Height is left out, which keeps the
    // figure upright.
    const glm::vec3 d = towards - figure.transform().localPosition();
    figure.transform().SetLocalEulerAngles({0, glm::degrees(std::atan2(d.x, d.z)), 0});
}

}  // namespace

std::string TeamHandlerScript::Percent(float value) {
    // The cast truncates, so a product that lands just under a whole number would lose a percent;
    // the small addition makes 28.99999 show as 29 while 75.5 still shows as 75.
    return std::to_string(static_cast<int>(value * 100 + 1e-4f)) + "%";
}

// Ownership is a nonzero pref under the companion's tag, the same key btnOnBuyClick passes to the
// store. An id without a tag counts as locked.
bool TeamHandlerScript::Unlocked(int id) const {
    const std::string* key = At(femaleCompanionTag, id);
    return key && engine::PlayerPrefs::GetInt(*key) != 0;
}

void TeamHandlerScript::OnEnable() {
    if (!femaleButton.empty() && femaleButton[0].status) Unlockcolor = femaleButton[0].status->color;
    hidden_.clear();  // only what shows now comes back on closing
    for (const auto& object : hideWhileOpen)
        if (object && object->activeSelf()) {
            hidden_.push_back(object);
            object->SetActive(false);
        }
    SetActive(stage, true);
    if (cashTM) cashTM->text = std::to_string(engine::PlayerPrefs::GetInt(keys::haveCoins));
    RefreshButtons();
    // Closing left selectedTeamID_ at -1, so the stored companion is not taken for a repeated
    // click and walks in afresh.
    OnTeamMemberClick(engine::PlayerPrefs::GetInt(keys::isSelectedFemaleCompanion));
}

void TeamHandlerScript::OnDisable() {
    selectedTeamID_ = -1;
    // The screen can close in the middle of a walk, before the tween's completion has freed the
    // controls.
    if (controls) controls->interactable = true;
    for (const auto& figure : females) SetActive(figure, false);
    for (const auto& object : hidden_) SetActive(object, true);
    hidden_.clear();
    SetActive(stage, false);
}

void TeamHandlerScript::RefreshButtons() {
    for (int i = 0; i < static_cast<int>(femaleButton.size()); ++i) {
        const ListButton& b = femaleButton[static_cast<std::size_t>(i)];
        const bool unlocked = Unlocked(i);
        SetActive(b.unlockedLook, unlocked);
        SetActive(b.lockedLook, !unlocked);
        if (engine::Text* status = b.status.get()) {
            status->text = unlocked ? "UNLOCKED" : "LOCKED";
            status->color = unlocked ? Unlockcolor : kLockedGrey;
        }
    }
}

void TeamHandlerScript::ShowActionButton(int which) {
    // The enum value serves as the index, so the order of btn must match ActionButton.
    for (int i = 0; i < 3; ++i) SetActive(btn[static_cast<std::size_t>(i)], i == which);
}

void TeamHandlerScript::OnTeamMemberClick(int id) {
    // A click on the companion already shown does nothing, nor does an id without a figure entry.
    // Past this line id is a valid index into females.
    if (id == selectedTeamID_ || !At(females, id)) return;
    if (engine::GameObject* shown = At(females, selectedTeamID_) ? females[selectedTeamID_].get() : nullptr)
        WalkAway(*shown);
    if (controls) controls->interactable = false;
    selectedTeamID_ = id;
    if (Unlocked(id)) {
        // selectedTeamID_ only says who is on the stage; the companion chosen for the missions is
        // the one in the pref, hence two different buttons for an owned companion.
        ShowActionButton(id == engine::PlayerPrefs::GetInt(keys::isSelectedFemaleCompanion) ? kSelected
                                                                                            : kSelect);
    } else {
        if (buyTMAmount) buyTMAmount->text = std::to_string(*At(amountToBuy, id));
        ShowActionButton(kBuy);
    }
    for (int i = 0; i < static_cast<int>(femaleButton.size()); ++i)
        SetActive(femaleButton[static_cast<std::size_t>(i)].highlight, i == id);
    if (engine::GameObject* figure = females[static_cast<std::size_t>(id)].get()) WalkIn(*figure);
    // femaleNames and sideNames need an entry for each figure, because the entry found is read
    // directly. The stat lists below may be shorter; a missing stat counts as 0.
    if (femaleNameTM) femaleNameTM->text = *At(femaleNames, id);
    if (femaleSideName) femaleSideName->text = *At(sideNames, id);
    const std::vector<float>* stats[] = {&health, &damage, &fireRate, &accuracy};
    for (int s = 0; s < 4; ++s) {
        const float value = At(*stats[s], id) ? *At(*stats[s], id) : 0;
        // The four bars glide side by side as separate routines, while the percentage texts jump
        // to their final values at once.
        StartCoroutine(MoveBar(s, value));
        if (percentage[static_cast<std::size_t>(s)])
            percentage[static_cast<std::size_t>(s)]->text = Percent(value);
    }
}

void TeamHandlerScript::WalkAway(engine::GameObject& figure) {
    const glm::vec3 exit = stagePoint + walkTo;
    Face(figure, exit);
    engine::Ref<engine::GameObject> gone(&figure);
    // The figure stays active until it reaches the exit, so the one leaving and the one entering
    // are both visible during the change.
    engine::Tweens::MoveLocal(figure, exit, walkSeconds).OnComplete([gone] {
        if (gone) gone->SetActive(false);
    });
}

void TeamHandlerScript::WalkIn(engine::GameObject& figure) {
    // Placed at the entry before being switched on, so that she does not appear first at the spot
    // where an earlier walk ended.
    figure.transform().SetLocalPosition(stagePoint + walkFrom);
    figure.SetActive(true);
    // This has to follow SetActive: enabling runs TeamScreenFemaleHandler::OnEnable, which sets
    // the showcase yaw and would otherwise overwrite the walking direction.
    Face(figure, stagePoint);
    engine::Ref<TeamHandlerScript> self(this);
    engine::Ref<engine::GameObject> shown(&figure);
    // Arrived, she turns to her showcase angle and the controls are usable again.
    engine::Tweens::MoveLocal(figure, stagePoint, walkSeconds).OnComplete([self, shown] {
        if (shown)
            if (auto* pose = shown->GetComponent<TeamScreenFemaleHandler>()) pose->ShowcaseAngle();
        if (self && self->controls) self->controls->interactable = true;
    });
}

engine::Routine TeamHandlerScript::MoveBar(int stat, float target) {
    engine::Ref<engine::Image> bar = bars[static_cast<std::size_t>(stat)];
    if (!bar) co_return;
    // The direction is fixed before the loop, so a step past the target ends the loop instead of
    // turning it round.
    const bool up = bar->fillAmount < target;
    while (bar && (up ? bar->fillAmount < target : bar->fillAmount > target)) {
        bar->fillAmount += up ? kBarStep : -kBarStep;
        co_await engine::WaitForSecondsRealtime(kBarStepSeconds);
    }
    // Steps of 0.01 can overshoot: from 0.50 towards 0.755 the last step reaches about 0.76. This
    // puts the bar exactly on the value.
    if (bar) bar->fillAmount = target;
}

void TeamHandlerScript::btnOnBuyClick() {
    const int* price = At(amountToBuy, selectedTeamID_);
    const std::string* key = At(femaleCompanionTag, selectedTeamID_);
    // The coins go and the companion is owned in one store transaction.
    if (!price || !key || !StoreLedger::Buy(*key, *price)) return;
    if (MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance)
        holder->ReductAmountM(*price, cashTM);
    else if (cashTM)
        cashTM->text = std::to_string(engine::PlayerPrefs::GetInt(keys::haveCoins));
    // Buying does not choose the companion for the missions; that still takes a press on select.
    // RefreshButtons rereads the prefs, which turns her list entry to unlocked.
    ShowActionButton(kSelect);
    RefreshButtons();
}

void TeamHandlerScript::btnOnSelectClick() {
    if (engine::GameObject* figure =
            At(females, selectedTeamID_) ? females[selectedTeamID_].get() : nullptr) {
        // A little hop of joy.
        const glm::vec3 at = figure->transform().localPosition();
        // Her position was taken before the hop so that the second tween can return to it: 0.25 up
        // in 0.15 s, then down in another 0.15 s.
        engine::Ref<engine::GameObject> hopper(figure);
        engine::Tweens::MoveLocal(*figure, at + glm::vec3(0, 0.25f, 0), 0.15f).OnComplete([hopper, at] {
            if (hopper) engine::Tweens::MoveLocal(*hopper, at, 0.15f);
        });
    }
    // OnEnable reads this pref, so the choice is also the companion shown at the next opening.
    engine::PlayerPrefs::SetInt(keys::isSelectedFemaleCompanion, selectedTeamID_);
    ShowActionButton(kSelected);
    if (SoundManagerScript* sounds = SoundManagerScript::Instance) sounds->TriggerBtnSFX(0);
}

void TeamHandlerScript::btnOnNextClick() {
    if (onNext) onNext();
}
