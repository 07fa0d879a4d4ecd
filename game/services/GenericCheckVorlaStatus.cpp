/*
 * On enable, reads an integer preference and, unless it is zero, deactivates the listed objects.
 */
#include "game/services/GenericCheckVorlaStatus.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"

void GenericCheckVorlaStatus::OnEnable() {
    if (engine::PlayerPrefs::GetInt(tag) == 0) return;
    for (const auto& object : objToDisable)
        if (object) object->SetActive(false);
}
