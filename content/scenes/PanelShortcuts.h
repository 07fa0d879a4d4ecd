#pragma once
// Small buttons on today's main menu that open the settings, profile, rank and squad panels (each
// built by its own builder), until the home screen offers them as entries of its own.
namespace engine {
class RectTransform;
}

namespace content {

void AddPanelShortcuts(engine::RectTransform& canvas);

}  // namespace content
