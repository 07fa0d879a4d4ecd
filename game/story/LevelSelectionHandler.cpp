/*
 * Drives the environment and level selection for solo play. Choosing an environment updates its
 * highlights and labels, stores it in the persistence holder and, in mode 0, opens its levels from
 * the stored progress and marks the furthest one. Clicking a level replaces that mark and the
 * stored mission. StartGame relies on the selectedEpisode kept in the holder to pick the scene to
 * load.
 */
#include "game/story/LevelSelectionHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"

namespace {

// Gives null for an index outside the list as well as for an empty reference, so the parallel
// lists may differ in length as long as callers test the result.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].get() : nullptr;
}

void SetActive(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

constexpr int kFirstLateEnv = 4, kLastLateEnv = 7;
constexpr int kLevelsToOpenLateEnvs = 15;  ///< more than this in environment 1, 2 or 3

}  // namespace

void LevelSelectionHandler::OnEnable() {
    // Each time the screen opens, the choice goes back to environment 0, whatever the holder had
    // selected before.
    OnEnvClick(0);
    RefreshEnvLocks();
}

void LevelSelectionHandler::OnDisable() {
    CloseLevels();
}

void LevelSelectionHandler::OnEnvClick(int e) {
    // Everything is switched off first and only environment e is lit afterwards, so no earlier
    // choice stays highlighted.
    for (std::size_t i = 0; i < envShine.size(); ++i) SetActive(envShine[i].get(), i == 0);
    for (const auto& highlight : envHighter) SetActive(highlight.get(), false);
    for (const auto& check : EnvCheck)
        if (check && !checksSprites.empty()) check->sprite = checksSprites[0];
    SetActive(At(envHighter, e), true);
    if (engine::Image* check = At(EnvCheck, e); check && checksSprites.size() > 1)
        check->sprite = checksSprites[1];
    if (e >= 0 && e < static_cast<int>(envName.size()))
        for (const auto& label : levelDesText)
            if (label) label->text = envName[static_cast<std::size_t>(e)];
    MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    if (holder) holder->selectedEpisode = e;
    if (engine::RectTransform* content = levelHolderContent.get()) content->anchoredPosition = {0, 0};
    if (holder && holder->selectedMode == 0 && e >= 0 && e < static_cast<int>(soloModeEnvTags.size())) {
        const std::string& key = soloModeEnvTags[static_cast<std::size_t>(e)];
        // Both calls take the same progress value: 5 opens level indices 0 to 4 and marks index 4.
        OpenLevels(engine::PlayerPrefs::GetInt(key));
        MarkCurrentLevel(engine::PlayerPrefs::GetInt(key));
    }
}

void LevelSelectionHandler::RefreshEnvLocks() {
    bool lateOpen = false;
    for (int env = 1; env <= 3; ++env)
        lateOpen =
            lateOpen || engine::PlayerPrefs::GetInt(keys::Key(keys::Env_, env)) > kLevelsToOpenLateEnvs;
    // Written before the loop below reads the status flags, so environments opened by this rule
    // can lose their locks in the same pass. The flags are stored, so they stay open afterwards.
    if (lateOpen)
        for (int env = kFirstLateEnv; env <= kLastLateEnv; ++env)
            engine::PlayerPrefs::SetInt(keys::Key(keys::isEnv_, env), 1);
    for (int e = 0; e < static_cast<int>(soloEnvStatusTag.size()); ++e) {
        // This pass only opens: an environment whose flag is 0 keeps the button and lock state it
        // already has.
        if (engine::PlayerPrefs::GetInt(soloEnvStatusTag[static_cast<std::size_t>(e)]) == 0) continue;
        if (engine::Button* button = At(btnEnv, e)) button->SetInteractable(true);
        SetActive(At(envLocks, e), false);
    }
}

void LevelSelectionHandler::CloseLevels() {
    for (int l = 0; l < static_cast<int>(btnLevels.size()); ++l) {
        if (engine::Button* button = At(btnLevels, l)) {
            button->SetInteractable(false);
            if (auto* face = button->GetComponent<engine::Image>(); face && !btnLevelSprites.empty())
                face->sprite = btnLevelSprites[0];
        }
        SetActive(At(btnLocks, l), true);
    }
}

void LevelSelectionHandler::OpenLevels(int n) {
    // Closing all levels first matters when switching from an environment with more progress,
    // whose extra levels would otherwise stay open.
    CloseLevels();
    // The second bound stops at index 41, so a progress of 60 still opens 42 levels.
    for (int l = 0; l < n && l <= kLastLevel; ++l) {
        if (engine::Button* button = At(btnLevels, l)) {
            button->SetInteractable(true);
            if (auto* face = button->GetComponent<engine::Image>(); face && btnLevelSprites.size() > 1)
                face->sprite = btnLevelSprites[1];
        }
        SetActive(At(btnLocks, l), false);
    }
}

void LevelSelectionHandler::MarkCurrentLevel(int n) {
    for (const auto& marker : isSelectedLevels) SetActive(marker.get(), false);
    // A fresh environment (progress 0) marks its first level.
    const int marked = n >= 43 ? kLastLevel : std::max(0, n - 1);
    SetActive(At(isSelectedLevels, marked), true);
    // The marked level is also selected, so the game can be started without clicking a level.
    if (MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance)
        holder->selectedMission = marked;
}

void LevelSelectionHandler::OnLevelClick(int l) {
    if (MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance)
        holder->selectedMission = l;
    for (int i = 0; i < static_cast<int>(isSelectedLevels.size()); ++i)
        SetActive(At(isSelectedLevels, i), i == l);
}

void LevelSelectionHandler::StartGame() {
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    // An episode without a scene name ends here, before the loading screen appears, so the player
    // is not left behind it with nothing loading.
    if (!holder || holder->selectedEpisode < 0 ||
        holder->selectedEpisode >= static_cast<int>(holder->episodeSceneName.size()))
        return;
    SetActive(loadingScreen.get(), true);
    StartCoroutine(LoadWithBar(engine::SceneManager::LoadSceneAsync(
        holder->episodeSceneName[static_cast<std::size_t>(holder->selectedEpisode)])));
}

// The operation is taken by value, so this coroutine shares ownership and keeps it alive across
// its suspensions.
engine::Routine LevelSelectionHandler::LoadWithBar(std::shared_ptr<engine::AsyncOperation> load) {
    while (load && !load->isDone) {
        // Stretches the progress so that 0.9 already fills the bar: 0.45 shows as half, and
        // anything above 0.9 is held at 1.
        if (engine::Image* bar = loadingBar.get()) bar->fillAmount = std::min(1.0f, load->progress / 0.9f);
        // Gives up control until the next frame; without it the loop would spin and the bar could
        // not be redrawn.
        co_await engine::NextFrame();
    }
}
