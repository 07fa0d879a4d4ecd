#pragma once
// Routes mouse and touch pointers to UI elements. A pointer going down is given to the top-most
// element under it that catches pointers (what lies underneath never sees it); from there the press,
// drag and scroll hooks go to the nearest element up the hierarchy that handles them. A press clicks
// only when released over the element it went down on: moving off it, or a drag taken by another
// element (a scroll view around a button), cancels it. Each finger is routed on its own.
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/PointerTracker.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

class EventSystem {
public:
    using Raycaster = std::function<Graphic*(glm::vec2)>;

    /// Pixels a pointer must travel from where it went down before it counts as a drag.
    float dragThreshold = 10;

    void Process(std::span<const PointerState> pointers, glm::vec2 wheel, const Raycaster& raycast);
    /// The element with keyboard focus (an input field after it was pressed), or null.
    UIBehaviour* selected() const { return selected_.get(); }
    void SetSelected(UIBehaviour* element);
    /// A pointer went down on a UI element and is still held.
    bool IsPointerOverUI(std::int64_t pointerId) const;

private:
    struct Press {
        std::int64_t id = 0;
        glm::vec2 pressPosition{0};
        Ref<UIBehaviour> press;  ///< null once cancelled
        Ref<UIBehaviour> drag;
        bool dragging = false;
        bool onUI = false;
    };

    void Begin(const PointerState& p, const Raycaster& raycast);
    void Continue(Press& s, const PointerState& p, const Raycaster& raycast);
    void End(Press& s, const PointerState& p, const Raycaster& raycast);
    void CancelPress(Press& s, const PointerEvent& e);
    PointerEvent EventFor(const Press& s, const PointerState& p) const;
    void Scroll(std::span<const PointerState> pointers, glm::vec2 wheel, const Raycaster& raycast);

    std::vector<Press> presses_;
    Ref<UIBehaviour> selected_;
};

/// The nearest UIBehaviour from `hit` up through its parents that answers `handles`, or null.
UIBehaviour* FindHandler(Graphic* hit, bool (UIBehaviour::*handles)() const);

}  // namespace engine
