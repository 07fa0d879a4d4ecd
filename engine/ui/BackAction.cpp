/*
 * Enlists a back action with the UI's navigator while enabled; enabling it again puts it last in
 * the list, and so top-most.
 */
#include "engine/ui/BackAction.h"

#include "engine/core/Time.h"
#include "engine/ui/UISystem.h"

namespace engine {

void BackAction::OnEnable() {
    enabledFrame_ = Time::frameCount();
    if (UISystem* ui = UISystem::Find()) ui->navigator().Enlist(*this, true);
}

void BackAction::OnDisable() {
    if (UISystem* ui = UISystem::Find()) ui->navigator().Enlist(*this, false);
}

}  // namespace engine
