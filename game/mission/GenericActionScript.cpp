/*
 * Flips lists of scene objects whenever its own object is enabled or disabled. The two events
 * apply their lists in opposite order, which decides the outcome for an object named in both.
 */
#include "game/mission/GenericActionScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/audio/SoundManagerScript.h"

namespace {

void SetAllActive(const GenericActionScript::ObjectList& objects, bool on) {
    for (const auto& object : objects)
        if (engine::GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace

void GenericActionScript::OnEnable() {
    const SoundManagerScript* sound = SoundManagerScript::Instance;
    if (auto* source = GetComponent<engine::AudioSource>(); source && sound && sound->isSound) source->Play();
    // Disabling comes first, so an object in both lists ends up on.
    SetAllActive(objToDisable, false);
    SetAllActive(objToEnableOnEnable, true);
}

void GenericActionScript::OnDisable() {
    if (toEnableObjOnDisable) SetAllActive(objToEnableOnDisable, true);
    // Runs last, so here an object in both lists ends up off.
    SetAllActive(objToDisableOnDisable, false);
}
