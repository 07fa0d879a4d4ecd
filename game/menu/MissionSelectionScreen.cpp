/*
 * Turns each episode's stored progress into labels, bars and one shared row of mission buttons.
 * Enabling the screen replays the last episode click, which refills the buttons, marks the episode
 * and passes it to the data holder. A mission click then stores the mission there and presses play
 * from the loading screen's callback. Two episode fields work side by side: the one shown decides
 * whether a click must refill, the one last filled tells which progress the buttons stand for.
 */
#include "game/menu/MissionSelectionScreen.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/menu/ButtonSound.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/MainMenuHandler.h"
#include "game/menu/PulseAnimation.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"

namespace {

/// Missions cleared of the episode's list (a store from an older game may count past its end).
int Progress(int episode) {
    // Only the upper end is bounded: a stored 23 reads as 20, which gives 100% and, with 20
    // buttons, no current mission.
    return std::min(engine::PlayerPrefs::GetInt(keys::Key(keys::Episode_, episode)),
                    MissionSelectionScreen::kEpisodeMissions);
}

// Gives null both for an index outside the list and for an empty entry, so callers need a single
// test.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].get()
                                                               : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

/// "25%" for 5 of 20 missions: the share in general number format.
std::string PercentLabel(int done) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros, so 3 of 20 prints as "15%" without
    // float noise.
    std::snprintf(
        text, sizeof text, "%g%%",
        static_cast<double>(static_cast<float>(done) / MissionSelectionScreen::kEpisodeMissions * 100));
    return text;
}

void ScrollToButton(const engine::Ref<engine::ScrollRect>& scroll, const engine::Button* button,
                    float padding) {
    if (scroll && button)
        MissionSelectionScreen::ScrollTo(*scroll, *button->GetComponent<engine::RectTransform>(), padding);
}

/// Height of the pivot of `rt` in screen pixels, y up.
float PivotHeight(const engine::RectTransform& rt) {
    // For a rect from y 100 with height 50 and pivot 0.5 this is 125.
    return rt.rectUp().min.y + rt.pivot.y * rt.rectUp().height();
}

/// Back from a team match on the way to the next one: the menu keeps the match's mode and arena.
bool GoingOnToNextMatch(const MMDataPersistenceHolderScript* holder) {
    return holder && holder->isTDMNextMatch;
}

}  // namespace

void MissionSelectionScreen::OnEnable() {
    if (MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
        holder && !GoingOnToNextMatch(holder)) {
        holder->selectedEpisode = 0;
        holder->selectedMode = 0;
    }
    // With no episode shown, the click below counts as a change and refills the list even if the
    // same episode was open before.
    tempSelectedEpisodeID = -1;
    ShowProgress();
    for (int e = 0; e < kListedEpisodes; ++e) FillMissionButtons(e);
    const int last = engine::PlayerPrefs::GetInt(keys::LastEpisodeClick);
    // Going through the click handler also plays the button sound and sets the holder's episode,
    // just as a press would.
    OnEpisodeClick(last);
    if (last >= 0 && last < static_cast<int>(episodeButtonHolder.size()))
        ScrollToButton(EpisodeHolderScrollReact,
                       episodeButtonHolder[static_cast<std::size_t>(last)].button.get(), EpisodeYPadding);
}

void MissionSelectionScreen::ShowProgress() {
    for (int e = 0; e < kListedEpisodes; ++e) {
        const int done = Progress(e);
        if (engine::Text* label = At(progressionTM, e)) label->text = PercentLabel(done);
        if (engine::Image* bar = At(progressionBar, e))
            bar->fillAmount = static_cast<float>(done) / kEpisodeMissions;
    }
}

void MissionSelectionScreen::OnEpisodeClick(int episodeID) {
    engine::PlayerPrefs::SetInt(keys::LastEpisodeClick, episodeID);
    PlayButtonSound(0);
    // A second click on the open episode skips the refill, so its list keeps its scroll position.
    if (episodeID != tempSelectedEpisodeID) {
        FillMissionButtons(episodeID);
        SetActive(missionHolder, false);
        SelectEpisode(episodeID);
        SetActive(missionHolder, true);
        // Scrolling waits until the panel is active again. In a complete episode the progress lies
        // past the last button, ButtonAt gives null and the list stays where it is.
        if (const MissionButton* current = ButtonAt(Progress(episodeID)))
            ScrollToButton(missionHolderScrollReact, current->button.get(), MissionYPadding);
    }
    if (MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
        holder && !GoingOnToNextMatch(holder))
        holder->selectedEpisode = episodeID;
}

// Clears every frame and marker before setting one, so at most one episode looks selected. An id
// outside the lists leaves all of them off but is still remembered as the one shown.
void MissionSelectionScreen::SelectEpisode(int episode) {
    for (const EpisodeButton& button : episodeButtonHolder) SetActive(button.selection, false);
    for (const auto& marker : arrow) SetActive(marker, false);
    tempSelectedEpisodeID = episode;
    if (engine::GameObject* marker = At(arrow, episode)) marker->SetActive(true);
    if (episode >= 0 && episode < static_cast<int>(episodeButtonHolder.size()))
        SetActive(episodeButtonHolder[static_cast<std::size_t>(episode)].selection, true);
}

void MissionSelectionScreen::FillMissionButtons(int episode) {
    if (missionHolder) {  // restart the panel's own animations
        missionHolder->SetActive(false);
        missionHolder->SetActive(true);
    }
    const int count = static_cast<int>(Episode_Missions.size());
    for (int i = 0; i < count; ++i) {
        // The buttons are shared by all episodes, so each one goes back to locked before the loop
        // below opens the playable ones; otherwise the previous episode's state would show
        // through.
        ResetMissionButton(i);
        const MissionButton& mission = Episode_Missions[static_cast<std::size_t>(i)];
        if (missionCaption && mission.caption) mission.caption->text = missionCaption(episode, i);
    }
    const int current = Progress(episode);
    // With progress 5 and 20 buttons, 0 to 5 become playable and 5 gets the mark. With progress 20
    // the bound is 19, so all are done and none is marked.
    for (int i = 0; i <= std::min(current, count - 1); ++i) {
        const MissionButton& mission = Episode_Missions[static_cast<std::size_t>(i)];
        SetActive(mission.playable, true);
        if (mission.button) mission.button->SetInteractable(true);
        SetFace(i, kDone);
        if (i == current) Mark(i, true);
    }
    // Must follow the loop, which gave the current mission the done face too. For a complete
    // episode the index is out of range and SetFace ignores it.
    SetFace(current, kCurrent);
    lastFilledEpisode_ = episode;
}

// The index is not checked here; the caller's loop keeps it inside the list.
void MissionSelectionScreen::ResetMissionButton(int index) {
    const MissionButton& mission = Episode_Missions[static_cast<std::size_t>(index)];
    if (mission.number) {
        char number[16];
        std::snprintf(number, sizeof number, "%02d", index + 1);
        mission.number->text = number;
    }
    if (mission.button) mission.button->SetInteractable(false);
    SetFace(index, kLocked);
    SetActive(mission.playable, false);
    Mark(index, false);
}

void MissionSelectionScreen::Mark(int index, bool on) {
    const MissionButton* mission = ButtonAt(index);
    if (!mission) return;
    SetActive(mission->highlight, on);
    if (mission->pulse) mission->pulse->SetEnabled(on);
}

void MissionSelectionScreen::SetFace(int index, Face face) {
    if (const MissionButton* mission = ButtonAt(index); mission && mission->face)
        mission->face->sprite = missionButtonStateSprites[face];
}

void MissionSelectionScreen::OnMissionClick(int missionCount) {
    PlayButtonSound(0);
    // Marks only ever sit on playable buttons, so clearing up to the current one is enough. An
    // empty list gives -1 and the loop does not run.
    const int current = std::min(Progress(lastFilledEpisode_), static_cast<int>(Episode_Missions.size()) - 1);
    for (int i = 0; i <= current; ++i) {
        Mark(i, false);
        // All playable faces go to done, so the highlight and pulse alone tell the chosen mission
        // apart.
        SetFace(i, kDone);
    }
    Mark(missionCount, true);
    // The callback may run later, so it copies the index and looks up the holder and the menu when
    // it runs. The mission is stored before play is pressed, so that the launch finds it.
    LoadingScreen::ShowOrRun([missionCount] {
        if (MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance)
            holder->selectedMission = missionCount;
        if (MainMenuHandler* menu = MainMenuHandler::instance) menu->OnBtnPlayClick();
    });
}

int MissionSelectionScreen::CurrentMission() const {
    // A complete episode gives 20, one past the last of 20 missions; CurrentMissionButton turns
    // that, like -1, into null.
    return tempSelectedEpisodeID < 0 ? -1 : Progress(tempSelectedEpisodeID);
}

engine::Button* MissionSelectionScreen::CurrentMissionButton() const {
    const MissionButton* mission = ButtonAt(CurrentMission());
    return mission ? mission->button.get() : nullptr;
}

const MissionSelectionScreen::MissionButton* MissionSelectionScreen::ButtonAt(int index) const {
    // This check lets callers pass -1 or the progress of a complete episode without testing first.
    if (index < 0 || index >= static_cast<int>(Episode_Missions.size())) return nullptr;
    return &Episode_Missions[static_cast<std::size_t>(index)];
}

void MissionSelectionScreen::ScrollTo(engine::ScrollRect& scroll, const engine::RectTransform& target,
                                      float padding) {
    engine::RectTransform* content = scroll.content.get();
    if (!content) return;
    // The rects are read just below, and buttons that were just shown or refilled need a layout
    // pass before their positions hold.
    engine::UISystem::Current().Layout();
    // The floor keeps a content scaled to zero from causing a division by zero.
    const float scale = std::max(content->pixelScale().y, 1e-6f);
    // Content and target move together, so the distance does not depend on the current scroll.
    // Pivots at 900 and 500 pixels with scale 2 give 200 units; a padding of 105 then sets the
    // content to 95.
    const float belowTop = (PivotHeight(*content) - PivotHeight(target)) / scale;
    content->anchoredPosition.y = belowTop - padding;
    scroll.SetNormalizedPosition(scroll.normalizedPosition());  // stay within the list's ends
}
