/*
 * UpdateUI runs one UI frame. Layout walks the root canvases and flattens their graphics and clip
 * changes into entries_, pointer and focus input is handled against that layout, a second Layout
 * takes in what the handlers changed, and DrawEntries replays the list. The order of entries_ is
 * the drawing order, parents before children, and Raycast reads it backwards to find the topmost
 * graphic.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {

UISystem::UISystem(Draw2D* draw)
    : draw_(draw), fonts_(std::make_unique<FontLibrary>()), sprites_(std::make_unique<SpriteLibrary>(draw)) {}

UISystem::~UISystem() = default;

// Dereferences the kit unchecked, so an engine with a UISystem has to be current; Find returns
// null when there is no engine.
UISystem& UISystem::Current() {
    return *Engine::Current().GetKit<UISystem>();
}

UISystem* UISystem::Find() {
    return Engine::HasCurrent() ? Engine::Current().GetKit<UISystem>() : nullptr;
}

RectTransform& UISystem::CreateCanvas(std::string name, int sortingOrder) {
    GameObject& go = GameObject::Create(std::move(name));
    go.AddComponent<Canvas>().sortingOrder = sortingOrder;
    auto& rt = go.AddComponent<RectTransform>();
    rt.Stretch();
    return rt;
}

RectTransform& UISystem::CreateElement(std::string name, RectTransform& parent) {
    return GameObject::Create(std::move(name), &parent.transform()).AddComponent<RectTransform>();
}

void UISystem::SetDraw2D(Draw2D* draw) {
    draw_ = draw;
    // Replacing the library destroys its textures through the previous Draw2D, which therefore
    // must still exist during this call.
    sprites_ = std::make_unique<SpriteLibrary>(draw);
}

glm::vec2 UISystem::screenSize() const {
    return draw_ ? glm::vec2(draw_->screenSize()) : glm::vec2(headlessSize_);
}

std::vector<Canvas*> UISystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : canvases_) {
        const GameObject& object = canvas->gameObject();
        const Transform* parent = object.transform().parent();
        // A canvas below another one is left out, since Visit reaches it as a child of the outer
        // canvas and would otherwise see it twice.
        if (!object.destroying() && canvas->isActiveAndEnabled() &&
            (!parent || !parent->gameObject().GetComponentInParent<Canvas>()))
            roots.push_back(canvas);
    }
    // The sort is stable, so canvases with equal sortingOrder keep their order in canvases_.
    std::ranges::stable_sort(roots, {}, &Canvas::sortingOrder);
    return roots;
}

void UISystem::Layout() {
    entries_.clear();
    const glm::vec2 screen = screenSize();
    for (Canvas* canvas : RootCanvases()) LayoutCanvas(*canvas, screen);
}

void UISystem::LayoutCanvas(Canvas& canvas, glm::vec2 screen) {
    canvas.scaleFactor_ = Canvas::ScaleFor(screen, canvas.referenceResolution, canvas.matchWidthOrHeight);
    // The canvas fills the screen: its parent rectangle is the screen and its units are canvas units.
    const UIRect full{{0, 0}, screen};
    Visit(canvas.transform(), full, glm::vec2(canvas.scaleFactor_), {}, full, screen.y);
}

// group and clip are passed by value, so what a node changes reaches its descendants but not its
// siblings.
void UISystem::Visit(Transform& node, const UIRect& parentUp, glm::vec2 parentScale, GroupState group,
                     UIRect clip, float screenHeight) {
    GameObject& go = node.gameObject();
    auto* rt = go.GetComponent<RectTransform>();
    // Returning here skips the whole subtree, including children below an object that has no
    // RectTransform.
    if (!go.activeSelf() || go.destroying() || !rt) return;
    if (auto* layout = go.GetComponent<LayoutGroup>(); layout && layout->enabled()) layout->Arrange();
    rt->Layout(parentUp, parentScale, screenHeight);
    if (auto* g = go.GetComponent<CanvasGroup>(); g && g->enabled()) group = group.Apply(*g);
    // Queued before this node's own mask, so a graphic on the masking object is clipped only by
    // the masks above it.
    if (auto* graphic = go.GetComponent<Graphic>(); graphic && graphic->enabled())
        entries_.push_back({Entry::Kind::Draw, graphic, group, clip});
    auto* mask = go.GetComponent<RectMask>();
    const bool clips = mask && mask->enabled();
    if (clips) {
        // Intersecting with the inherited clip means a nested mask can only narrow the visible
        // area.
        clip = clip.Intersect(rt->screenRect());
        entries_.push_back({Entry::Kind::PushClip, nullptr, group, clip});
    }
    for (Transform* child : node.children())
        Visit(*child, rt->rectUp(), rt->pixelScale(), group, clip, screenHeight);
    // Queued after the children, so each PushClip has its PopClip; the early return above happens
    // before either.
    if (clips) entries_.push_back({Entry::Kind::PopClip, nullptr, group, clip});
}

Graphic* UISystem::Raycast(glm::vec2 p) const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        // Interactable and alpha are not tested, so a disabled or fully faded graphic still takes
        // the hit from what lies behind it.
        if (it->kind != Entry::Kind::Draw || !it->graphic->raycastTarget || !it->group.blocksRaycasts)
            continue;
        // The clip test keeps parts hidden by a mask from being hit.
        if (it->clip.Contains(p) && it->graphic->rectTransform().Contains(p)) return it->graphic;
    }
    return nullptr;
}

// Stricter than Raycast: the group must also be interactable and have some alpha.
std::vector<UISystem::Touchable> UISystem::Touchables() const {
    std::vector<Touchable> found;
    for (const Entry& e : entries_)
        if (e.kind == Entry::Kind::Draw && e.graphic->raycastTarget && e.group.blocksRaycasts &&
            e.group.interactable && e.group.alpha > 0)
            found.push_back({e.graphic, e.clip});
    return found;
}

void UISystem::DrawEntries() {
    if (!draw_) return;
    UIDrawList list(*draw_);
    for (const Entry& e : entries_) {
        // Clip entries are replayed even inside a fully transparent group, which keeps pushes and
        // pops balanced.
        if (e.kind == Entry::Kind::PushClip)
            list.PushClip(e.clip);
        else if (e.kind == Entry::Kind::PopClip)
            list.PopClip();
        else if (e.group.alpha > 0)
            e.graphic->Draw(list, e.group.alpha);
    }
    // Queued last, so the ring lies over the canvases.
    navigator_.DrawRing(list, sprites_->Outline(24, 6), screenSize().y);
}

void UISystem::UpdateUI() {
    Layout();
    if (Input* input = Engine::Current().GetKit<Input>()) {
        // A screen 1080 high gives a threshold of 10 pixels; at 540 the result of 5 is raised to
        // 6.
        events_.dragThreshold = std::max(6.0f, screenSize().y / 108.0f);
        events_.Process(input->pointers(), input->mouseScrollDelta(),
                        [this](glm::vec2 p) { return Raycast(p); });
        navigator_.Update(*this, *input);
        // Handlers may have changed the hierarchy or its layout, so the list is rebuilt before
        // drawing and the change shows in this frame.
        Layout();
    }
    DrawEntries();
}

void UISystem::OnSceneUnloading() {
    // Clears the selection before its element can go away with the scene.
    events_.SetSelected(nullptr);
}

}  // namespace engine
