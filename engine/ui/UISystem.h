#pragma once
// The UI kit. Every frame, in the engine's UpdateUI step, it lays out every canvas, routes the
// pointers of the Input kit (when one is present) through the event system, lays out again what the
// pointers changed, and queues the drawing to Draw2D. Without a Draw2D it still lays out and routes
// (headless runs), using the screen size given to SetScreenSize.
//
//   auto& ui = engine.AddKit<engine::UISystem>(std::make_unique<engine::UISystem>(&renderer.overlay()));
//   engine::RectTransform& root = engine::UISystem::CreateCanvas("HUD");
//   engine::RectTransform& panel = engine::UISystem::CreateElement("Panel", root);
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Kit.h"
#include "engine/render/Draw2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/UIRect.h"

namespace engine {

class Canvas;
class FontLibrary;
class Graphic;
class RectTransform;
class SpriteLibrary;
class Transform;

class UISystem final : public Kit {
public:
    explicit UISystem(Draw2D* draw = nullptr);
    ~UISystem() override;

    static UISystem& Current();
    /// The current engine's UI system, or null when it has none.
    static UISystem* Find();

    /// A new root object with a Canvas and a full-screen RectTransform.
    static RectTransform& CreateCanvas(std::string name, int sortingOrder = 0);
    /// A new UI object (with a RectTransform) under `parent`.
    static RectTransform& CreateElement(std::string name, RectTransform& parent);

    void SetDraw2D(Draw2D* draw);
    Draw2D* draw() const { return draw_; }
    /// Screen size used when there is no Draw2D.
    void SetScreenSize(glm::ivec2 size) { headlessSize_ = size; }
    glm::vec2 screenSize() const;

    FontLibrary& fonts() { return *fonts_; }
    SpriteLibrary& sprites() { return *sprites_; }
    EventSystem& events() { return events_; }
    const EventSystem& events() const { return events_; }
    FocusNavigator& navigator() { return navigator_; }

    /// A drawn element that catches pointers, with the clip it is drawn under.
    struct Touchable {
        Graphic* graphic;
        UIRect clip;
    };
    /// What was laid out last that a press could land on (shown, interactable), in drawing order.
    std::vector<Touchable> Touchables() const;

    /// Lay out every canvas now (UpdateUI does it each frame; tests and builders may need it sooner).
    void Layout();
    /// The top-most element under a screen point that catches pointers, or null.
    Graphic* Raycast(glm::vec2 screenPoint) const;

    void UpdateUI() override;
    void OnSceneUnloading() override;

private:
    struct Entry {
        enum class Kind { Draw, PushClip, PopClip } kind;
        Graphic* graphic = nullptr;
        GroupState group;
        UIRect clip;
    };
    void LayoutCanvas(Canvas& canvas, glm::vec2 screen);
    void Visit(Transform& node, const UIRect& parentUp, glm::vec2 parentScale, GroupState group, UIRect clip,
               float screenHeight);
    void DrawEntries();
    std::vector<Canvas*> RootCanvases() const;

    friend class Canvas;
    std::vector<Canvas*> canvases_;  ///< enabled, in the order they were enabled

    Draw2D* draw_;
    glm::ivec2 headlessSize_{1920, 1080};
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<SpriteLibrary> sprites_;
    EventSystem events_;
    FocusNavigator navigator_;
    std::vector<Entry> entries_;
};

}  // namespace engine
