#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

constexpr glm::vec2 kDirections[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};  // up, down, left, right (y down)
constexpr glm::vec4 kRingColor{1.0f, 0.82f, 0.25f, 1};
/// A control further beside the line of the move than this many times its distance along it is
/// not "in that direction".
constexpr float kConeSlope = 2;

UIRect RectOf(const Selectable& s) {
    const auto* rt = s.GetComponent<RectTransform>();
    return rt ? rt->screenRect() : UIRect{};
}

/// How far `to` lies beside the line of a move from `from`: the gap between their extents across
/// the move (0 where they overlap), so a narrow switch under a wide slider still counts as below it.
float SideGap(const UIRect& from, const UIRect& to, glm::vec2 direction) {
    const bool vertical = direction.x == 0;
    const float a0 = vertical ? from.min.x : from.min.y, a1 = vertical ? from.max.x : from.max.y;
    const float b0 = vertical ? to.min.x : to.min.y, b1 = vertical ? to.max.x : to.max.y;
    return std::max({0.0f, b0 - a1, a0 - b1});
}

bool IsUnder(const Transform* node, const Transform& root) {
    for (; node; node = node->parent())
        if (node == &root) return true;
    return false;
}

/// A finger could press `s` now: it is what a press on its middle reaches, or it sits in a list
/// scrolled away from it whose viewport is itself on top.
bool Pressable(const UISystem& ui, Selectable& s, const UIRect& clip) {
    const glm::vec2 centre = RectOf(s).center();
    if (clip.Contains(centre)) return FindHandler(ui.Raycast(centre), &UIBehaviour::HandlesPress) == &s;
    const ScrollRect* scroll = s.GetComponentInParent<ScrollRect>();
    const RectTransform* view =
        scroll ? (scroll->viewport ? scroll->viewport.get() : scroll->GetComponent<RectTransform>())
               : nullptr;
    if (!view) return false;
    const Graphic* hit = ui.Raycast(view->screenRect().center());
    return hit && IsUnder(&hit->transform(), view->transform());
}

bool Held(Input& input, Key key, GamepadButton pad) {
    return Input::GetKey(key) || input.gamepad().held(pad);
}

}  // namespace

std::vector<Selectable*> FocusNavigator::Reachable(const UISystem& ui) const {
    std::vector<Selectable*> found;
    for (const UISystem::Touchable& t : ui.Touchables()) {
        auto* s = dynamic_cast<Selectable*>(FindHandler(t.graphic, &UIBehaviour::HandlesPress));
        if (!s || !s->InteractableInHierarchy() || std::ranges::find(found, s) != found.end()) continue;
        if (Pressable(ui, *s, t.clip)) found.push_back(s);
    }
    return found;
}

Selectable* FocusNavigator::Nearest(const UIRect& from, glm::vec2 direction,
                                    const std::vector<Selectable*>& among) {
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : among) {
        const UIRect to = RectOf(*s);
        const glm::vec2 d = to.center() - from.center();
        const float along = glm::dot(d, direction);
        const float off = SideGap(from, to, direction);
        if (along < 1 || off > along * kConeSlope) continue;
        const float score = along + 2 * off;
        if (!best || score < bestScore) {
            best = s;
            bestScore = score;
        }
    }
    return best;
}

Selectable* FocusNavigator::focused() const {
    return focused_.get();
}

bool FocusNavigator::ringShown() const {
    return ringShown_ && focused_.get();
}

void FocusNavigator::SetFocus(Selectable* control) {
    focused_ = control;
    if (!control) return;
    if (ScrollRect* scroll = control->GetComponentInParent<ScrollRect>())
        scroll->ScrollToShow(RectOf(*control));
}

std::array<bool, FocusNavigator::kCommandCount> FocusNavigator::ReadCommands(Input& input, float dt) {
    const bool now[kCommandCount] = {Held(input, Key::Up, GamepadButton::DPadUp),
                                     Held(input, Key::Down, GamepadButton::DPadDown),
                                     Held(input, Key::Left, GamepadButton::DPadLeft),
                                     Held(input, Key::Right, GamepadButton::DPadRight),
                                     Held(input, Key::Return, GamepadButton::A) || Input::GetKey(Key::Space),
                                     Held(input, Key::Escape, GamepadButton::B)};
    std::array<bool, kCommandCount> fire{};
    for (int c = 0; c < kCommandCount; ++c) {
        fire[c] = now[c] && !held_[c];
        if (c < 4) {  // arrows repeat while held
            const float before = heldFor_[c];
            heldFor_[c] = now[c] ? before + dt : 0;
            if (now[c] && before >= kRepeatDelay &&
                std::floor((before - kRepeatDelay) / kRepeatEvery) !=
                    std::floor((heldFor_[c] - kRepeatDelay) / kRepeatEvery))
                fire[c] = true;
        }
        held_[c] = now[c];
    }
    return fire;
}

void FocusNavigator::Update(UISystem& ui, Input& input) {
    for (const PointerState& p : input.pointers())
        if (p.pressed) ringShown_ = false;
    const auto* field = dynamic_cast<const InputField*>(ui.events().selected());
    const bool typing = field && field->isFocused();
    const std::array<bool, kCommandCount> fire = ReadCommands(input, Time::unscaledDeltaTime());
    // The Return that ends typing is the field's; the frame after it too.
    const bool skip = typing || wasTyping_ || input.cursorLocked();
    wasTyping_ = typing;
    if (skip) return;
    if (fire[kBack]) Back();
    for (int d = 0; d < 4; ++d)
        if (fire[d]) Move(ui, kDirections[d]);
    if (!fire[kSubmit]) return;
    const std::vector<Selectable*> reach = Reachable(ui);
    Selectable* f = focused_.get();
    if (ringShown_ && f && std::ranges::find(reach, f) != reach.end())
        f->OnSubmit();
    else
        Move(ui, {0, 0});
}

void FocusNavigator::Move(const UISystem& ui, glm::vec2 direction) {
    const std::vector<Selectable*> reach = Reachable(ui);
    Selectable* f = focused_.get();
    if (!f || std::ranges::find(reach, f) == reach.end()) {
        // Nothing focused yet (or the focus left with its screen): the first control in reading order.
        const auto first = std::ranges::min_element(reach, {}, [](const Selectable* s) {
            const glm::vec2 c = RectOf(*s).center();
            return std::pair(std::round(c.y / 16), c.x);
        });
        SetFocus(first == reach.end() ? nullptr : *first);
        ringShown_ = true;
        return;
    }
    if (!ringShown_ || direction == glm::vec2(0)) {
        ringShown_ = true;
        return;
    }
    if (f->OnFocusMove(direction)) return;
    if (Selectable* next = Nearest(RectOf(*f), direction, reach)) SetFocus(next);
}

void FocusNavigator::Back() {
    if (BackAction* action = TopBackAction(); action && action->onBack) {
        const auto handler = action->onBack;  // the handler may close the panel that holds it
        handler();
    }
}

void FocusNavigator::Enlist(BackAction& action, bool on) {
    std::erase(backActions_, &action);
    if (on) backActions_.push_back(&action);
}

BackAction* FocusNavigator::TopBackAction() const {
    const auto fresh = [](const BackAction* a) { return a->enabledFrame() == Time::frameCount(); };
    // A modal question answers first, and holds the keys from the frame it comes up in.
    for (auto it = backActions_.rbegin(); it != backActions_.rend(); ++it)
        if ((*it)->modal && (*it)->isActiveAndEnabled()) return fresh(*it) ? nullptr : *it;
    for (auto it = backActions_.rbegin(); it != backActions_.rend(); ++it)
        if ((*it)->isActiveAndEnabled() && !fresh(*it)) return *it;
    return nullptr;
}

void FocusNavigator::DrawRing(UIDrawList& list, const Sprite& ring, float screenHeight) const {
    const Selectable* f = focused_.get();
    if (!ringShown_ || !f || !f->isActiveAndEnabled()) return;
    const float outset = std::max(3.0f, screenHeight / 150);
    UIRect rect = RectOf(*f);
    rect.min -= glm::vec2(outset);
    rect.max += glm::vec2(outset);
    std::vector<Vertex2D> vertices;
    image_geometry::AddSliced(vertices, rect, ring, screenHeight / 1080, kRingColor);
    list.Triangles(vertices, ring.texture);
}

}  // namespace engine
