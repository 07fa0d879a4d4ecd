/*
 * Forwards three named animation events to the result screen now showing. No screen is cached:
 * each event walks the world's objects again, and is dropped when neither kind of screen is up.
 */
#include "game/mission/SoloMissionCompleteAnimatorEventHandler.h"

#include "engine/core/World.h"
#include "game/mission/MissionCompleteHandlerScript.h"
#include "game/mission/MissionFailedHandlerScript.h"

namespace {

/// The first screen of this kind that is showing.
template <class Screen>
Screen* Showing() {
    // An object under an inactive parent is passed over, even if its own switch is on.
    for (const auto& object : engine::World::Current().objects())
        if (object->activeInHierarchy())
            if (auto* screen = object->GetComponent<Screen>()) return screen;
    return nullptr;
}

}  // namespace

MissionResultScreen* SoloMissionCompleteAnimatorEventHandler::ShowingScreen() {
    // The complete screen is looked for first, so it gets the counts if both screens are active.
    if (auto* complete = Showing<MissionCompleteHandlerScript>()) return complete;
    return Showing<MissionFailedHandlerScript>();
}

void SoloMissionCompleteAnimatorEventHandler::AddKillCounter() {
    if (MissionResultScreen* screen = ShowingScreen()) screen->AddKills();
}

void SoloMissionCompleteAnimatorEventHandler::AddHeadshotCounter() {
    if (MissionResultScreen* screen = ShowingScreen()) screen->AddHeadshot();
}

void SoloMissionCompleteAnimatorEventHandler::AddRewardCounter() {
    if (MissionResultScreen* screen = ShowingScreen()) screen->AddReward();
}
