#pragma once
// What "back" does on a screen: Esc on the keyboard and B on a gamepad run the handler of the
// top-most BackAction, the one enabled last of those still active (the panel opened last). A panel
// sets it on its root object, so closing the panel takes its back action with it. One enabled in
// this very frame does not take this frame's press: the key that opened a panel does not close it.
//   panel.AddComponent<engine::BackAction>().onBack = [&] { panel.SetActive(false); };
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"

namespace engine {

class BackAction final : public Component {
public:
    std::function<void()> onBack;
    /// A question laid over every screen, to be answered first: it takes the keys from every back
    /// action that is not modal, even from panels opened after it.
    bool modal = false;

    void OnEnable() override;
    void OnDisable() override;
    /// The frame it was last enabled in.
    std::uint64_t enabledFrame() const { return enabledFrame_; }

private:
    std::uint64_t enabledFrame_ = 0;
};

}  // namespace engine
