#pragma once
// The main menu's story list: one button per episode with its progress, and one shared list of
// mission buttons that shows the opened episode's missions as done, current or locked. A mission
// button starts that mission through the loading screen.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LiveList.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
class PulseAnimation;

class MissionSelectionScreen : public engine::Component {
public:
    MissionSelectionScreen() { live_.Add(this); }
    ~MissionSelectionScreen() override { live_.Remove(this); }
    /// Every mission list of the scene, shown or not.
    static const std::vector<MissionSelectionScreen*>& All() { return live_.items(); }

    /// Missions per episode in the progress labels and bars.
    static constexpr int kEpisodeMissions = 20;
    /// Episodes the list shows.
    static constexpr int kListedEpisodes = 4;
    enum Face { kDone = 0, kCurrent = 1, kLocked = 2 };

    /// The parts of one mission button.
    struct MissionButton {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> face;            ///< takes one of missionButtonStateSprites
        engine::Ref<engine::Text> number;           ///< "01", "02", ...
        engine::Ref<engine::GameObject> playable;   ///< decoration of a playable mission
        engine::Ref<engine::GameObject> highlight;  ///< the current or chosen mission
        engine::Ref<PulseAnimation> pulse;
        engine::Ref<engine::Text> caption;  ///< what the mission is, from missionCaption
    };

    /// One episode button and the frame shown while its episode is open.
    struct EpisodeButton {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::GameObject> selection;
    };

    std::vector<EpisodeButton> episodeButtonHolder;           ///< one per episode
    std::vector<engine::Ref<engine::GameObject>> arrow;       ///< marker per episode
    engine::Ref<engine::GameObject> missionHolder;            ///< the mission panel
    std::vector<MissionButton> Episode_Missions;              ///< index = mission index
    std::vector<engine::Ref<engine::Text>> progressionTM;     ///< per episode
    std::vector<engine::Ref<engine::Image>> progressionBar;   ///< per episode
    std::array<engine::Sprite, 3> missionButtonStateSprites;  ///< by Face
    engine::Ref<engine::ScrollRect> missionHolderScrollReact, EpisodeHolderScrollReact;
    float MissionYPadding = 400;
    float EpisodeYPadding = 105;
    int tempSelectedEpisodeID = -1;  ///< the episode shown; -1 when none
    /// The caption of mission m of episode e on its button; absent: the captions stay as built.
    std::function<std::string(int episode, int mission)> missionCaption;

    void OnEnable() override;

    /// Open episode e's missions and make it the selected episode.
    void OnEpisodeClick(int episodeID);
    /// Start mission m of the selected episode through the loading screen.
    void OnMissionClick(int missionCount);

    /// The next mission to play of the episode shown (its stored progress).
    int CurrentMission() const;
    /// The button of that mission; null when the episode is complete or none is shown.
    engine::Button* CurrentMissionButton() const;

    /// Place `target` near the top of the scroll view, `padding` canvas units below its top edge.
    static void ScrollTo(engine::ScrollRect& scroll, const engine::RectTransform& target, float padding);

private:
    void ShowProgress();
    void FillMissionButtons(int episode);
    void ResetMissionButton(int index);
    /// Highlight and pulse on or off.
    void Mark(int index, bool on);
    void SetFace(int index, Face face);
    void SelectEpisode(int episode);
    const MissionButton* ButtonAt(int index) const;

    int lastFilledEpisode_ = -1;

    static inline engine::LiveList<MissionSelectionScreen> live_;
};
