#pragma once
// The boss-arrival sequence: while it plays the HUD fades out and takes no touches; its animation
// speaks the boss's voice line (PlayVO) and fades the screen back (EnableFadeIn), after which the
// HUD returns, the "boss is coming" tag shows and the sequence's root switches off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

class BossCutSceneHandler : public engine::Component {
public:
    bool DisableUI = true;
    std::vector<engine::Ref<engine::CanvasGroup>> UI;  ///< faded out while the sequence plays
    engine::Ref<engine::GameObject> fadeInEffect;
    engine::Ref<engine::GameObject> rootObj;
    engine::Ref<engine::GameObject> bossIsComingTag;

    void OnEnable() override;
    /// Animation event: the boss's voice line on the object's own sound source.
    void PlayVO();
    /// Animation event: the fade back in; a second later the sequence hands the screen back.
    void EnableFadeIn();
    void DisableRoot();

    VASK_MESSAGES(engine::Component, engine::Msg("PlayVO", &BossCutSceneHandler::PlayVO),
                  engine::Msg("EnableFadeIn", &BossCutSceneHandler::EnableFadeIn),
                  engine::Msg("DisableRoot", &BossCutSceneHandler::DisableRoot))

private:
    void SetUI(float alpha, bool takesInput);
};
