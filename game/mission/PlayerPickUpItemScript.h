#pragma once
// An objective item picked up by holding a button while standing at it (the bomb to plant). The
// fill grows while the button is held, faster the longer it is held; a full fill takes the item,
// shows its icon on the HUD and a message.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/LiveList.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class PlayerPickUpItemScript : public engine::Component {
public:
    PlayerPickUpItemScript() { live_.Add(this); }
    ~PlayerPickUpItemScript() override { live_.Remove(this); }
    /// Every pick-up of the scene, shown or not.
    static const std::vector<PlayerPickUpItemScript*>& All() { return live_.items(); }

    static constexpr float kFillStep = 0.001f;        ///< fill per routine step
    static constexpr float kFillStepSeconds = 0.15f;  ///< scaled time per routine step

    engine::Ref<engine::GameObject> objToPick;       ///< switched on and off again as the item is taken
    bool isPress = false;                            ///< the hold button is down
    bool isTap = false;                              ///< a hold started and has not been let go yet
    engine::Ref<engine::Image> filler;               ///< progress of the hold
    engine::Ref<engine::GameObject> btnPressButton;  ///< the hold button, shown at the item
    engine::Ref<engine::GameObject> effect;          ///< glow of the item while nobody is at it
    engine::Ref<engine::GameObject> bombIcon;        ///< HUD icon of the item carried
    std::string messageOnPickup;                     ///< pop-up message once taken

    void OnButtonDown();
    void OnButtonUp();
    bool isComplete() const { return isComplete_; }

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void ShowHold(bool on);
    void SetFill(float amount);
    engine::Routine Fill();
    void Complete();

    bool isComplete_ = false;
    static inline engine::LiveList<PlayerPickUpItemScript> live_;
};
