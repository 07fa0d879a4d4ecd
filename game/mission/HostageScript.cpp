/*
 * Moves a hostage through three states held in two flags: held, freed and out. Free swaps the
 * pose, shows the extraction zone and lets the agent move; from then on Update follows the player
 * until the hostage stands in the zone. Reaching it stops the agent and reports the victory once,
 * since out_ ends further updates.
 */
#include "game/mission/HostageScript.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/story/EpisodeModeHandler.h"

namespace storyModeAlt {

void HostageScript::Awake() {
    agent_ = GetComponent<engine::NavAgent>();
    if (agent_) agent_->isStopped = true;
}

void HostageScript::Free() {
    // A repeated call must not show the message or switch the objects again.
    if (freed_) return;
    freed_ = true;
    if (kneeling) kneeling->SetActive(false);
    if (standing) standing->SetActive(true);
    if (extraction) extraction->SetActive(true);
    if (agent_) agent_->isStopped = false;
    if (GP_UIManagerScript::instance)
        GP_UIManagerScript::instance->TriggerPopUpMessage("Hostage freed! Get them out.");
}

void HostageScript::Update() {
    if (!freed_ || out_) return;
    if (InExtraction()) {
        out_ = true;
        if (agent_) agent_->isStopped = true;
        if (extraction) extraction->SetActive(false);
        if (EpisodeModeHandler::Instance) EpisodeModeHandler::Instance->ShowVictoryTag();
        return;
    }
    Follow();
}

void HostageScript::Follow() {
    const engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    if (!agent_ || !player) return;
    const glm::vec3 to = player->transform().position();
    // Within followDistance the path is dropped, so the hostage waits instead of pushing into the
    // player.
    if (glm::distance(to, transform().position()) > followDistance)
        agent_->SetDestination(to);
    else
        agent_->ResetPath();
}

bool HostageScript::InExtraction() const {
    if (!extraction) return false;
    const glm::vec3 offset = transform().position() - extraction->transform().position();
    // Half the extent to each side of the centre, along the world axes: with a size of 6, up to 3
    // on x and z. Height is ignored.
    return std::abs(offset.x) <= extractionSize.x / 2 && std::abs(offset.z) <= extractionSize.z / 2;
}

}  // namespace storyModeAlt
