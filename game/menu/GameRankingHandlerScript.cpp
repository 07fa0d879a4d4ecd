/*
 * Fills the container with copies of the row template, named from Rank_0 upward, then scrolls the
 * list to its top.
 */
#include "game/menu/GameRankingHandlerScript.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

void GameRankingHandlerScript::Start() {
    if (engine::GameObject* parent = container.get())
        for (int i = 0; i < count; ++i)
            engine::Instantiate(rowTemplate, &parent->transform())->name = "Rank_" + std::to_string(i);
    if (engine::ScrollRect* list = scroll.get()) list->SetNormalizedPosition({0, 1});
}
