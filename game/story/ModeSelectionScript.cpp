/*
 * Ties the visibility of other objects to the mode panel: enabling hides the listed objects, and
 * disabling shows all of them, whatever their state was before. Choosing a mode updates the
 * markers and the data holder but starts nothing by itself.
 */
#include "game/story/ModeSelectionScript.h"

#include "engine/core/GameObject.h"
#include "game/menu/ButtonSound.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"

namespace {

void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
    for (const auto& object : objects)
        if (engine::GameObject* shown = object.get()) shown->SetActive(on);
}

}  // namespace

void ModeSelectionScript::OnEnable() {
    SetAll(ObjToDisable, false);
}

void ModeSelectionScript::OnDisable() {
    SetAll(ObjToDisable, true);
}

// Every marker is set, not just the new one, which clears the previous choice. An id without a
// marker turns them all off and is stored all the same.
void ModeSelectionScript::OnModeSelectWithID(int id) {
    for (std::size_t i = 0; i < selectionMarkers.size(); ++i)
        if (engine::GameObject* marker = selectionMarkers[i].get())
            marker->SetActive(static_cast<int>(i) == id);
    if (MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance)
        holder->selectedMode = id;
    PlayButtonSound(0);
}
