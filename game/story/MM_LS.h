#pragma once
// The typed story campaign's list: one button per mission, each naming its environment and its
// objective. Missions up to the stored frontier "storymode" are open, the frontier mission shines;
// a click starts the mission through the loading screen in its environment's scene. A mission whose
// environment has no scene yet shows as coming soon and cannot be started.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LiveList.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/persistence/storyModeAlt/Story_Lvldata.h"

namespace engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace storyModeAlt {

class MM_LS : public engine::Component {
public:
    MM_LS() { live_.Add(this); }
    ~MM_LS() override { live_.Remove(this); }
    /// Every campaign list of the scene, shown or not.
    static const std::vector<MM_LS*>& All() { return live_.items(); }

    /// One mission button: its selection marker, and the shine and lock of its face.
    struct LevelButton {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::GameObject> selection, shine, lock;
        engine::Ref<engine::GameObject> comingSoon;  ///< shown when the environment has no scene yet
    };

    static inline bool storymode = false;  ///< a campaign mission was started

    std::vector<Story_Lvldata> Levels;
    std::vector<LevelButton> LevelContainer;
    bool UnlockAllLevel = false;
    engine::Ref<engine::Text> LevelDescription;
    engine::Ref<engine::ScrollRect> levelscrollRect;
    int currentMission = 0;
    /// Whether a scene is there to play an environment in; absent: every environment plays.
    std::function<bool(int env)> environmentPlayable;

    void Start() override;
    void OnEnable() override;

    /// Open the missions up to the frontier, shine the frontier one, close the environments without a scene.
    void Refresh();
    void OnMissionClick(int m);
    /// Write `text` into the description one character at a time.
    void ShowTextbyTyping(std::string text);
    /// The frontier mission's button, when it can be pressed.
    engine::Button* FrontierButton() const;
    /// The frontier: "storymode", the furthest open mission.
    static int Frontier();
    bool Playable(int m) const;

private:
    void StartMission(int m);
    engine::Routine Typing(std::string text);

    static inline engine::LiveList<MM_LS> live_;
};

}  // namespace storyModeAlt
