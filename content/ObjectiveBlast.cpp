/*
 * In bomb-defuse mode the blast appears at defuseAt; in other modes, or with no story handler, at
 * plantedAt. It takes that object's position and rotation.
 */
#include "content/ObjectiveBlast.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/mission/StoryMode_handler.h"

void ObjectiveBlast::OnEnable() {
    const auto* story = storyModeAlt::StoryMode_handler::Instance;
    const bool defuse = story && story->CurrentMode == StoryModeType::BombDiffuse;
    const engine::Ref<engine::GameObject>& at = defuse ? defuseAt : plantedAt;
    if (bombToHide) bombToHide->SetActive(false);
    if (blast && at) engine::Instantiate(blast, at->transform().position(), at->transform().rotation());
}
