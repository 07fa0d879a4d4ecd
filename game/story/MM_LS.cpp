/*
 * Drives the campaign list from one stored number, the frontier. Refresh paints locks, shine and
 * coming-soon marks from it, and a click runs from OnMissionClick through StartMission to the
 * loading of the environment's scene. Levels and LevelContainer are parallel lists indexed by
 * mission, but their lengths may differ, so an index valid in one need not be valid in the other.
 * The data holder carries the chosen mission, mode and episode; the frontier itself is read here
 * but not advanced.
 */
#include "game/story/MM_LS.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/ButtonSound.h"
#include "game/menu/LoadingScreen.h"
#include "game/mission/StoryMode_handler.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/persistence/playerprefz.h"

namespace storyModeAlt {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* shown = object.get()) shown->SetActive(on);
}

}  // namespace

int MM_LS::Frontier() {
    return engine::PlayerPrefs::GetInt(keys::storymode);
}

// The range check comes first because m is then used as an index. A button beyond the end of
// Levels has no record and so counts as not playable.
bool MM_LS::Playable(int m) const {
    if (m < 0 || m >= static_cast<int>(Levels.size())) return false;
    return !environmentPlayable || environmentPlayable(Levels[static_cast<std::size_t>(m)].env);
}

void MM_LS::Start() {
    // Each listener keeps its own copy of the index in m, since i moves on with the loop.
    for (std::size_t i = 0; i < LevelContainer.size(); ++i)
        if (engine::Button* button = LevelContainer[i].button.get())
            button->onClick.AddListener([this, m = static_cast<int>(i)] { OnMissionClick(m); });
    Refresh();
    if (MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance)
        holder->Levels = Levels;
}

void MM_LS::OnEnable() {
    // ModeSelection stores the index of the chosen mode under this key; -1 matches none of its
    // panels.
    engine::PlayerPrefs::SetInt(playerprefz::MODE_Current, -1);
    engine::Log::InfoF("Unlocked Missions  ", Frontier());
    Refresh();
    // The briefing of the mission to play next.
    const int next = std::min(Frontier(), static_cast<int>(Levels.size()) - 1);
    // An empty Levels makes next -1, and the description is left alone. With 50 records and a
    // frontier of 50, min(50, 49) picks the last briefing.
    if (next >= 0) ShowTextbyTyping(Levels[static_cast<std::size_t>(next)].LevelDiscription);
}

// Two tests, open and playable, give the look of each button. With a frontier of 3, missions 0 to
// 3 lose their lock and mission 4 keeps it; an open mission without a scene gets the coming-soon
// mark and cannot be pressed. UnlockAllLevel removes the locks but does not move the shine.
void MM_LS::Refresh() {
    const int p = Frontier();
    const int count = static_cast<int>(LevelContainer.size());
    for (int i = 0; i < count; ++i) {
        const LevelButton& level = LevelContainer[static_cast<std::size_t>(i)];
        const bool open = UnlockAllLevel || i <= p;
        const bool playable = Playable(i);
        SetActive(level.lock, !open);
        // Every shine goes off here, so that a frontier that has moved on leaves no old one lit;
        // the last step lights a single one.
        SetActive(level.shine, false);
        SetActive(level.comingSoon, open && !playable);
        if (engine::Button* button = level.button.get()) button->SetInteractable(open && playable);
    }
    // Beyond the last button, the last one shines.
    if (count > 0) SetActive(LevelContainer[static_cast<std::size_t>(std::min(p, count - 1))].shine, true);
}

// Clamping makes a frontier past the end select the last button. The interactable state comes from
// Refresh, so a frontier mission that cannot be played yields null.
engine::Button* MM_LS::FrontierButton() const {
    if (LevelContainer.empty()) return nullptr;
    const auto at =
        static_cast<std::size_t>(std::clamp(Frontier(), 0, static_cast<int>(LevelContainer.size()) - 1));
    engine::Button* button = LevelContainer[at].button.get();
    return button && button->interactable() ? button : nullptr;
}

// The Playable test also guards StartMission, which indexes Levels without a check of its own. The
// lock is not tested here: a locked mission is held back by its button, which Refresh makes not
// interactable.
void MM_LS::OnMissionClick(int m) {
    if (!Playable(m)) return;
    const int p = Frontier();
    for (int i = 0; i <= p && i < static_cast<int>(LevelContainer.size()); ++i)
        if (engine::Button* button = LevelContainer[static_cast<std::size_t>(i)].button.get())
            button->SetInteractable(Playable(i));
    for (std::size_t i = 0; i < LevelContainer.size(); ++i)
        SetActive(LevelContainer[i].selection, static_cast<int>(i) == m);
    PlayButtonSound(1);
    if (MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance)
        holder->selectedMission = m;
    currentMission = m;
    if (m < static_cast<int>(Levels.size()))
        ShowTextbyTyping(Levels[static_cast<std::size_t>(m)].LevelDiscription);
    // Comes last because it may leave for another scene, and the holder must have the selected
    // mission by then.
    StartMission(m);
}

// Needs m to be a valid index into Levels. Without a data holder it ends before the loading
// screen, since the scene names are kept in the holder.
void MM_LS::StartMission(int m) {
    storymode = true;
    engine::Log::InfoF("Current level:", Frontier());
    const Story_Lvldata& record = Levels[static_cast<std::size_t>(m)];
    StoryMode_handler::ModeFromMainMenu = record.type;
    MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    if (!holder) return;
    holder->selectedMode = 0;
    holder->selectedEpisode = record.env;
    engine::Log::InfoF("Episode", record.env);
    // The callback captures a plain int and looks the holder up again, so it needs neither this
    // list nor its records to exist when it runs.
    const int env = record.env;
    LoadingScreen::ShowOrRun([env] {
        const MMDataPersistenceHolderScript* data = MMDataPersistenceHolderScript::Instance;
        if (data && env >= 0 && env < static_cast<int>(data->episodeSceneName.size()))
            engine::SceneManager::LoadScene(data->episodeSceneName[static_cast<std::size_t>(env)]);
    });
}

void MM_LS::ShowTextbyTyping(std::string text) {
    if (LevelDescription) StartCoroutine(Typing(std::move(text)));
}

// The text is taken by value so that the coroutine owns it across its waits; a reference could
// outlive the caller's string.
engine::Routine MM_LS::Typing(std::string text) {
    engine::Text* label = LevelDescription.get();
    if (!label) co_return;
    label->text.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character is a UTF-8 sequence: its continuation bytes go with it.
        label->text += text[i];
        // The mask 0xC0 keeps the top two bits of a byte, and 0x80 there marks a UTF-8
        // continuation byte: 0xA9 gives 0x80, while 'a', 0x61, gives 0x40.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80 ||
            (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80))
            continue;
        co_await engine::WaitForSeconds(0.01f);
        co_await engine::NextFrame();
        // The label may have been destroyed during the wait, so the pointer is fetched again
        // before the next character is added.
        if (!(label = LevelDescription.get())) co_return;
    }
}

}  // namespace storyModeAlt
