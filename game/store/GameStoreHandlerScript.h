#pragma once
// The store's frame: every coin label shows the balance when it opens, and the back button that
// suits where it was opened from is the one shown.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class GameStoreHandlerScript : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> coins;
    /// 0 the usual back button, 1 the one used over the main menu's first screen.
    std::array<engine::Ref<engine::GameObject>, 2> btnBack;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The main menu's handler is there and its first screen is showing.
    static bool OverFirstScreen();
    void ShowBack(int which);
};
