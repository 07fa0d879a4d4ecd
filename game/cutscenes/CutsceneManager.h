#pragma once
// Plays the cutscene of a story mission's type (bomb defuse, capture flag, rescue) as the mission
// starts, and the blast cutscene when a defuse runs out of time: the touch controls give way to
// the cutscene canvas, the caption is typed letter by letter, and when the play time is up (or the
// player skips) the controls come back and the enemies are released (or, after the blast, the
// mission-failed panel opens). One per story scene; the last to wake is the instance.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/cutscenes/CutsceneData.h"
#include "game/persistence/StoryModeType.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

class CutsceneManager : public engine::Component {
public:
    static CutsceneManager* Instance;

    CutsceneData CaptureFlagScene, BombDiffuseScene, RescueScene, BombBlastScene;
    engine::Ref<engine::GameObject> CutsceneCanvas;
    engine::Ref<engine::Text> CutsceneText;
    /// The canvas's skip control; the blast cannot be skipped into a running mission, so it hides.
    engine::Ref<engine::GameObject> skipButton;
    /// The rest of the HUD (health, ammunition, counters), faded out while a cutscene plays.
    std::vector<engine::Ref<engine::CanvasGroup>> hudGroups;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void BombCutsceneplay();
    void FlagCutsceneplay();
    void RescueCutsceneplay();
    /// The defuse ran out of time: the blast, then the mission-failed panel.
    void BlastCutsceneplay();
    /// Every play time to 0 and the story cutscene's ending run again (it ends next frame).
    void SkipCutscene();
    /// Cutscene canvas shown (true) or hidden; the player's touch controls get the opposite.
    void OnCutsceneCanvas(bool control);
    /// Type `text` into the caption, one letter every 0.1 s of scaled time.
    engine::Routine ShowTextbyTyping(std::string text);

    /// The type of the mission being played.
    static StoryModeType MissionType();
    /// A cutscene is showing (canvas up).
    bool isPlaying() const;
    /// The caption of the cutscene playing has been typed to its end.
    bool captionTyped() const { return captionTyped_; }

private:
    enum class Ending { ReleaseEnemies, MissionFailed };
    void Play(CutsceneData& scene, Ending ending);
    engine::Routine StopAfter(CutsceneData* scene, float seconds, Ending ending);
    void End(CutsceneData& scene, Ending ending);
    /// The cutscene of the mission's own type, or null for a type without one.
    CutsceneData* StoryCutscene();
    engine::Coroutine typing_;
    bool captionTyped_ = false;
};
