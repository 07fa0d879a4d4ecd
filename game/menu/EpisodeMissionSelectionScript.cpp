/*
 * Builds the mission grid on enable and tears it down on disable. OnEnable reads the progress,
 * creates the pages, registers their buttons in parallel lists, then picks a page and a highlight;
 * each step uses what the one before it filled in. Button numbers count from 1 for display and
 * locking, while mission ids, progress and list indices count from 0. The chosen mission is
 * written to the shared data holder, when there is one.
 */
#include "game/menu/EpisodeMissionSelectionScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"

namespace {

constexpr int kEnvironmentMode = 2;  // the level-based solo mode keeps its progress per environment

engine::Text* ChildText(engine::GameObject& button, std::string_view name) {
    engine::Transform* child = button.transform().Find(name);
    return child ? child->gameObject().GetComponent<engine::Text>() : nullptr;
}

engine::GameObject* Child(engine::GameObject& button, std::string_view name) {
    engine::Transform* child = button.transform().Find(name);
    return child ? &child->gameObject() : nullptr;
}

}  // namespace

void EpisodeMissionSelectionScript::OnEnable() {
    const int progress = ReadProgress();
    MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    // Opening the grid replaces any earlier choice with the next mission to play.
    if (holder) holder->selectedMission = progress;
    CreatePages();
    CollectButtons(progress, holder ? holder->selectedEpisode : 0);
    // Only the first opening derives the page from progress; countScreenIndex survives OnDisable,
    // so later openings return to the page last shown.
    if (!pageRemembered_) countScreenIndex = StartPage(progress);
    pageRemembered_ = true;
    ShowPage(countScreenIndex);
    Highlight(progress);
}

void EpisodeMissionSelectionScript::OnDisable() {
    for (const auto& page : screen) engine::Destroy(page.get());
    screen.clear();
    btnLevels.clear();
    LevelTextCount.clear();
    levelHighLighter.clear();
    // Numbering resumes from this counter, so without the reset the next opening would not start
    // at 1.
    totalCount = 0;
}

int EpisodeMissionSelectionScript::ReadProgress() const {
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    if (holder && holder->selectedMode == kEnvironmentMode)
        return engine::PlayerPrefs::GetInt(keys::Key(keys::LevelCountEnv, holder->selectedEpisode));
    return engine::PlayerPrefs::GetInt(prefixTag);
}

void EpisodeMissionSelectionScript::CreatePages() {
    for (int i = 0; i < screenCount; ++i) {
        engine::GameObject* page =
            engine::Instantiate(screenTemplate, screenParentObj ? &screenParentObj->transform() : nullptr);
        // Creation stops at the first page that fails; the later steps work with the pages made so
        // far.
        if (!page) return;
        page->name = "Screen_" + std::to_string(i + 1);
        screen.emplace_back(page);
    }
}

void EpisodeMissionSelectionScript::CollectButtons(int progress, int episode) {
    for (const auto& page : screen) {
        for (engine::Transform* button : page->transform().children())
            AddButton(button->gameObject(), progress, episode);
        // Pages are hidden once their buttons are registered, and ShowPage then turns on a single
        // one.
        page->SetActive(false);
    }
}

void EpisodeMissionSelectionScript::AddButton(engine::GameObject& object, int progress, int episode) {
    auto* button = object.GetComponent<engine::Button>();
    // The lists get an entry even when a part is missing, so index i stays with button number i +
    // 1 in all of them.
    btnLevels.emplace_back(button);
    engine::Text* count = ChildText(object, "Count");
    LevelTextCount.emplace_back(count);
    levelHighLighter.emplace_back(Child(object, "Highlight"));
    const int number = ++totalCount;
    // A hidden button still takes a number and a place in the lists.
    if (number > levelLimit) object.SetActive(false);
    // With progress 3, buttons 1 to 4 stay open and 5 onwards are locked.
    if (number > progress + 1) {
        if (button) button->SetInteractable(false);
        if (engine::GameObject* lock = Child(object, "Lock")) lock->SetActive(true);
    }
    object.name = std::to_string(number);
    if (count) count->text = std::to_string(number);
    if (engine::Text* title = ChildText(object, "Title"))
        title->text = "MISSION " + std::to_string(episode + 1) + "-" + std::to_string(number);
    // The number is captured by value because totalCount moves on with each button; button 4
    // passes mission id 3.
    if (button) button->onClick.AddListener([this, number] { BtnOnLevelClick(number - 1); });
}

// With 26 buttons a page, progress 25 gives page 0, since 26 > 25, and progress 26 gives page 1,
// where button 27 sits. Progress past the end gives the last page, and with no pages the result is
// -1, which ShowPage ignores.
int EpisodeMissionSelectionScript::StartPage(int progress) const {
    const int pages = static_cast<int>(screen.size());
    for (int k = 0; k < pages; ++k)
        if (multiplier * (k + 1) > progress) return k;
    return pages - 1;
}

void EpisodeMissionSelectionScript::ShowPage(int page) {
    const int pages = static_cast<int>(screen.size());
    // The next and previous handlers pass their index unchecked and rely on this test at either
    // end of the grid.
    if (page < 0 || page >= pages) return;
    for (const auto& each : screen) each->SetActive(false);
    screen[static_cast<std::size_t>(page)]->SetActive(true);
    countScreenIndex = page;
    SetPageButton(kPrevious, page > 0);
    SetPageButton(kNext, page < pages - 1);
}

void EpisodeMissionSelectionScript::BtnOnNextScreenClick() {
    ShowPage(countScreenIndex + 1);
}

void EpisodeMissionSelectionScript::BtnOnPreviousScreenClick() {
    ShowPage(countScreenIndex - 1);
}

void EpisodeMissionSelectionScript::SetPageButton(int which, bool on) {
    if (screenBtns[which]) screenBtns[which]->SetInteractable(on);
}

void EpisodeMissionSelectionScript::BtnOnLevelClick(int levelID) {
    if (MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance)
        holder->selectedMission = levelID;
    Highlight(levelID);
}

// Index is 0-based like the mission ids; one that matches no button turns every highlight off.
void EpisodeMissionSelectionScript::Highlight(int index) {
    for (std::size_t i = 0; i < levelHighLighter.size(); ++i)
        if (levelHighLighter[i]) levelHighLighter[i]->SetActive(static_cast<int>(i) == index);
}
