/*
 * Checks the preference store as a mission starts, then logs its problem and shows it as a pop-up.
 */
#include "game/mission/SaveProblemNotice.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/mission/GP_UIManagerScript.h"

void SaveProblemNotice::Start() {
    const engine::Prefs* prefs = engine::Engine::Current().GetKit<engine::Prefs>();
    if (told_ || !prefs || prefs->saveProblem().empty() || !GP_UIManagerScript::instance) return;
    // Set only when a pop-up can be shown, so a mission without a UI manager leaves the notice for
    // a later one.
    told_ = true;
    const std::string message = "Progress cannot be saved: " + prefs->saveProblem();
    engine::Log::Error(message);
    GP_UIManagerScript::instance->TriggerPopUpMessage(message);
}
