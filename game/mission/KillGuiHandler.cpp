/*
 * Puts a reported kill into one of three feed rows: the row is chosen by which holders are hidden,
 * its texts and picture are filled in, and the holder is switched on last.
 */
#include "game/mission/KillGuiHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

bool KillGuiHandler::RowShowing(std::size_t row) const {
    const engine::GameObject* holder = killHolder[row].get();
    return holder && holder->activeSelf();
}

// With rows 0 and 2 showing and 1 hidden this gives 1. A row whose holder is gone counts as
// hidden, so it can be chosen too.
std::size_t KillGuiHandler::ChooseRow() const {
    if (!RowShowing(0)) return 0;
    if (!RowShowing(1)) return 1;
    // Every row busy: the top one is overwritten.
    return RowShowing(2) ? 0 : 2;
}

void KillGuiHandler::ShowKIllSlide(std::string killByName, std::string killPersonName, int /*gunID*/) {
    const std::size_t row = ChooseRow();
    if (engine::Text* label = killBy[row].get()) label->text = std::move(killByName);
    if (engine::Text* label = killPerson[row].get()) label->text = std::move(killPersonName);
    // With no sprites to draw from, the row keeps the picture it had.
    if (engine::Image* picture = gunsVectorImage[row].get(); picture && !gunsVector.empty())
        picture->sprite = gunsVector[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(gunsVector.size())))];
    if (engine::GameObject* holder = killHolder[row].get()) holder->SetActive(true);
}
