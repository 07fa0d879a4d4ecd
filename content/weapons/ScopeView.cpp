#include "content/weapons/ScopeView.h"

#include <utility>

#include "content/weapons/PaintOnShow.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pixmap.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace content {

namespace {

constexpr int kScopeSortingOrder = -1;  // under the touch controls and the HUD
constexpr float kHeight = 1080;         // canvas units: the canvas is scaled by height
constexpr int kPicture = 512;           // pixels of the window picture
const glm::vec4 kBlack{0.01f, 0.01f, 0.01f, 1};

/// Black with a round hole, a soft dark rim inside it, and a duplex reticle: thick posts from the
/// rim that thin to hairlines near the centre.
engine::Pixmap ScopePicture() {
    const float size = kPicture, centre = size / 2, radius = size / 2 - 6;
    engine::Pixmap picture(kPicture, kPicture, kBlack);
    picture.EraseRoundedRect({centre - radius, centre - radius}, {centre + radius, centre + radius}, radius);
    picture.FillRing({centre, centre}, radius, radius - 14, {0, 0, 0, 0.55f});
    picture.FillRing({centre, centre}, radius - 14, radius - 26, {0, 0, 0, 0.2f});
    const float post = radius * 0.45f;  // the hairlines span the middle this far out
    for (const auto& [from, to] :
         {std::pair{centre - radius, centre - post}, std::pair{centre + post, centre + radius}}) {
        picture.FillRect({from, centre - 3}, {to, centre + 3}, kBlack);
        picture.FillRect({centre - 3, from}, {centre + 3, to}, kBlack);
    }
    picture.FillRect({centre - post, centre - 0.75f}, {centre + post, centre + 0.75f}, kBlack);
    picture.FillRect({centre - 0.75f, centre - post}, {centre + 0.75f, centre + post}, kBlack);
    return picture;
}

engine::Image& Piece(const char* name, engine::RectTransform& parent, glm::vec2 position, glm::vec2 size) {
    engine::RectTransform& piece = engine::UISystem::CreateElement(name, parent);
    piece.Place({0.5f, 0.5f}, position, size);
    auto& image = piece.gameObject().AddComponent<engine::Image>();
    image.raycastTarget = false;
    return image;
}

}  // namespace

engine::GameObject& BuildScopeView() {
    engine::RectTransform& root = engine::UISystem::CreateCanvas("ScopeView", kScopeSortingOrder);
    root.gameObject().GetComponent<engine::Canvas>()->matchWidthOrHeight = 1;
    auto& window = Piece("Window", root, {0, 0}, {kHeight, kHeight}).gameObject().AddComponent<PaintOnShow>();
    window.spriteName = "scope";
    window.painter = ScopePicture;
    const float side = 4 * kHeight;  // black beyond the window out to any screen's edge
    for (const float x : {-1.0f, 1.0f})
        Piece("Side", root, {x * (kHeight + side) / 2, 0}, {side, kHeight + 2}).color = kBlack;
    root.gameObject().SetActive(false);
    return root.gameObject();
}

}  // namespace content
