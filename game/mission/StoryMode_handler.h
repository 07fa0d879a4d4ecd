#pragma once
// The typed story mission: which objective it plays beside the fight (plant a bomb, defuse one,
// free a hostage, capture a flag, or only clear the area), and the scene objects of each. It
// switches on the objective of the mission's type when the mission starts, runs the bomb plant
// and the defuse countdown, and tells the HUD and the other objective parts what the mission is.
// The last one to wake is the published instance.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/persistence/StoryModeType.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine
class weaponselector;

namespace storyModeAlt {

class mode_CaptureFlag;

class StoryMode_handler : public engine::Component {
public:
    static StoryMode_handler* Instance;
    /// Type chosen in the menus; the data holder resets it to NonStory.
    static inline StoryModeType ModeFromMainMenu = StoryModeType::NonStory;

    StoryModeType CurrentMode = StoryModeType::NonStory;
    bool testMode = false;                         ///< keep the scene's own CurrentMode
    engine::Ref<engine::GameObject> Flag;          ///< the capture zone
    engine::Ref<engine::GameObject> Planing_Anim;  ///< the bomb being planted; carries its sound
    std::shared_ptr<const engine::AudioClip> plantingbomb;
    engine::Ref<engine::GameObject> BombBlast;  ///< the bomb's explosion
    float _BlastAfter = 150;                    ///< seconds from planting to the blast
    engine::Ref<engine::GameObject> Diffuse;    ///< the bomb to defuse (defuse zone); carries the beep
    std::shared_ptr<const engine::AudioClip> beep;
    float _diffuseBefore = 150;              ///< seconds until the defuse bomb's explosion shows
    engine::Ref<engine::GameObject> Rescue;  ///< the rescue zone
    engine::Ref<weaponselector> wSelector;   ///< brings the primary weapon back after planting
    /// The planting waits for the player at the bomb site; without one the bomb is planted as the
    /// mission starts, where the player stands.
    bool plantOnSite = false;
    engine::Ref<engine::GameObject> BombPickup;  ///< the charge to carry to the site (plant on site)

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The player plants the bomb: the planting routine, once.
    void PlantBomb();
    /// The planting routine: 3 s of planting, the first wave, then the blast `_BlastAfter` s later.
    engine::Routine PlantingRoutine();
    /// The bomb of a defuse mission shows its explosion `_diffuseBefore` s after the start.
    engine::Routine DiffuseTimer();

    bool planted() const { return plantedAt_ >= 0; }
    bool blown() const { return blown_; }
    /// Seconds the running objective has left on its clock; negative when it has none.
    float SecondsLeft() const;
    /// The zone of the mission's objective (defuse, rescue or capture), or null.
    mode_CaptureFlag* ObjectiveZone() const;

    VASK_MESSAGES(engine::Component, engine::Msg("PlantBomb", &StoryMode_handler::PlantBomb))

private:
    void Blow();
    bool plantStarted_ = false;
    bool blown_ = false;
    float plantedAt_ = -1;  ///< scaled time the plant was done; negative until then
};

}  // namespace storyModeAlt
