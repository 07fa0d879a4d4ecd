/*
 * Turns pointer states into press, drag, click and scroll calls on UI elements. Process opens a
 * Press record when a pointer goes down, follows it through Continue and closes it in End; the
 * handlers found at the start stay with the record, whatever the pointer passes over later.
 * Elements are held through handles that are tested again after callbacks have run. The selected
 * element is kept apart from the presses and outlives them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

UIBehaviour* FindHandler(Graphic* hit, bool (UIBehaviour::*handles)() const) {
    if (!hit) return nullptr;
    for (Transform* t = &hit->transform(); t; t = t->parent())
        for (UIBehaviour* b : t->gameObject().GetComponents<UIBehaviour>())
            if (b->isActiveAndEnabled() && (b->*handles)()) return b;
    return nullptr;
}

namespace {

/// The handler, if it may respond now (a disabled button still hides what is under it).
UIBehaviour* Responsive(UIBehaviour* b) {
    return b && b->InteractableInHierarchy() ? b : nullptr;
}

}  // namespace

void EventSystem::Process(std::span<const PointerState> pointers, glm::vec2 wheel, const Raycaster& raycast) {
    for (const PointerState& p : pointers) {
        if (p.pressed) Begin(p, raycast);
        // Looked up after Begin, which erases from and appends to the vector. A pointer with no
        // record, such as a hovering mouse, is skipped.
        auto it = std::ranges::find(presses_, p.id, &Press::id);
        if (it == presses_.end()) continue;
        if (!p.pressed) Continue(*it, p, raycast);
        // A pointer pressed and released in the same frame passes through both Begin and End, so a
        // quick tap can still click.
        if (p.released) {
            End(*it, p, raycast);
            presses_.erase(it);
        }
    }
    // Pointers that vanished without a release (a finger the platform dropped).
    std::erase_if(presses_, [&](const Press& s) {
        return std::ranges::none_of(pointers, [&](const PointerState& p) { return p.id == s.id; });
    });
    Scroll(pointers, wheel, raycast);
}

PointerEvent EventSystem::EventFor(const Press& s, const PointerState& p) const {
    return {.pointerId = p.id, .position = p.position, .pressPosition = s.pressPosition, .delta = p.delta};
}

void EventSystem::Begin(const PointerState& p, const Raycaster& raycast) {
    std::erase_if(presses_, [&](const Press& s) { return s.id == p.id; });
    Graphic* hit = raycast(p.position);
    Press s;
    s.id = p.id;
    s.pressPosition = p.position;
    s.onUI = hit != nullptr;
    // Press and drag are looked up separately: for a button inside a scroll view, the button can
    // take the press and the view the drag.
    s.press = Responsive(FindHandler(hit, &UIBehaviour::HandlesPress));
    s.drag = Responsive(FindHandler(hit, &UIBehaviour::HandlesDrag));
    // Pressing where nothing handles presses passes null and so clears the selection.
    SetSelected(s.press.get());
    presses_.push_back(s);
    if (s.press) s.press->OnPointerDown(EventFor(s, p));
}

void EventSystem::Continue(Press& s, const PointerState& p, const Raycaster& raycast) {
    const PointerEvent e = EventFor(s, p);
    // Measured in a straight line from the press position: with a threshold of 10, moving 6 across
    // and 8 down starts the drag. Once started, it lasts even if the pointer returns.
    if (!s.dragging && s.drag && glm::distance(p.position, s.pressPosition) >= dragThreshold) {
        s.dragging = true;
        if (s.press && s.press != s.drag) CancelPress(s, e);
        s.drag->OnBeginDrag(e);
    }
    if (s.dragging && s.drag && p.delta != glm::vec2(0)) s.drag->OnDrag(e);
    // Leaving the pressed element cancels the click (unless it is also what is being dragged).
    if (s.press && s.press != s.drag &&
        FindHandler(raycast(p.position), &UIBehaviour::HandlesPress) != s.press.get())
        CancelPress(s, e);
}

void EventSystem::End(Press& s, const PointerState& p, const Raycaster& raycast) {
    if (p.delta != glm::vec2(0) || p.pressed) Continue(s, p, raycast);
    const PointerEvent e = EventFor(s, p);
    if (s.dragging && s.drag) s.drag->OnEndDrag(e);
    if (!s.press) return;
    UIBehaviour* press = s.press.get();
    press->OnPointerUp(e);
    // An element that stopped being interactable while held gets its OnPointerUp but no click.
    if (FindHandler(raycast(p.position), &UIBehaviour::HandlesPress) == press &&
        press->InteractableInHierarchy())
        press->OnPointerClick(e);
}

void EventSystem::CancelPress(Press& s, const PointerEvent& e) {
    UIBehaviour* press = s.press.get();
    // Cleared before the call, so End later sends neither a second OnPointerUp nor a click.
    // Callers make sure that s.press is not null.
    s.press.reset();
    press->OnPointerUp(e);
}

void EventSystem::Scroll(std::span<const PointerState> pointers, glm::vec2 wheel, const Raycaster& raycast) {
    if (wheel == glm::vec2(0)) return;
    // The wheel belongs to the mouse; with no mouse among the pointers it is ignored.
    auto mouse = std::ranges::find(pointers, PointerTracker::kMouseId, &PointerState::id);
    if (mouse == pointers.end()) return;
    if (UIBehaviour* target = Responsive(FindHandler(raycast(mouse->position), &UIBehaviour::HandlesScroll)))
        target->OnScroll({.pointerId = mouse->id, .position = mouse->position, .scroll = wheel});
}

void EventSystem::SetSelected(UIBehaviour* element) {
    // Pressing the selected element again sends no second OnSelect.
    if (selected_.get() == element) return;
    if (UIBehaviour* old = selected_.get()) old->OnDeselect();
    // Changed between the two hooks: selected() still gives the old element during OnDeselect and
    // the new one during OnSelect.
    selected_ = element;
    if (element) element->OnSelect();
}

bool EventSystem::IsPointerOverUI(std::int64_t pointerId) const {
    auto it = std::ranges::find(presses_, pointerId, &Press::id);
    // onUI is settled when the pointer goes down, so it stays true after sliding off the element
    // or a cancelled press, and a hovering mouse gives false.
    return it != presses_.end() && it->onUI;
}

}  // namespace engine
