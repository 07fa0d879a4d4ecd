/*
 * Builds the loading screen's UI once and leaves it hidden. The LoadingScreen component goes on
 * the canvas itself, and everything visible goes under one child overlay, so the overlay can be
 * switched off while the component's own object stays active. The small builders each return the
 * one piece that changes later, a fill image or a text, and AddLoadingScreen stores those in the
 * component's fields. Later children draw over earlier ones, so the footer band is added before
 * the texts and bars that lie on it.
 */
#include "content/scenes/LoadingOverlay.h"

#include "content/scenes/Backdrops.h"
#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"
#include "game/menu/FadeAnimation.h"
#include "game/menu/LoadingScreen.h"

namespace content {
namespace {

using namespace widgets;

constexpr int kOverOtherCanvases = 100;

// Built on the first call and kept for the program's life. The figures in the lines are plain
// text, not read from the rules they describe, so a change to the coin rewards or to the unlocking
// of episodes has to be repeated here.
const std::vector<std::string>& Tips() {
    static const std::vector<std::string> tips{
        "Aim for the head: a headshot pays 600 coins, a body kill 400.",
        "Crouch behind cover to reload; enemies come in pairs.",
        "Grenades clear a corner before you walk round it.",
        "Turn on auto-fire in the settings if you would rather not hold the fire button.",
        "Clear seven missions of an episode to open the next one.",
        "Sprint between cover, then stop: you aim better standing still.",
        "Later missions of an episode send more enemies.",
        "Raise the look sensitivity in the settings if turning feels slow.",
    };
    return tips;
}

// Returns the coloured fill, not the track, because progress is shown by its fillAmount: 0.5 on a
// bar 1520 wide shows 760 units of colour. The fill is stretched over the track, so resizing the
// track is enough.
engine::Image& FillBar(engine::RectTransform& parent, const char* name, glm::vec2 position, glm::vec2 size,
                       glm::vec4 color) {
    engine::RectTransform& track = Element(name, parent, {0.5f, 0}, position, size);
    AddPicture(track, {}, palette::kTrack).raycastTarget = false;
    engine::RectTransform& fill = engine::UISystem::CreateElement("Fill", track);
    fill.Stretch();
    engine::Image& bar = AddPicture(fill, {}, color);
    bar.type = engine::Image::Type::Filled;
    bar.fillAmount = 0;
    bar.raycastTarget = false;
    return bar;
}

/// The dark band along the bottom that the tip and the bars sit on.
void AddFooter(engine::RectTransform& overlay) {
    // The anchors span the parent's width, so a sizeDelta of 0 across means exactly that width on
    // every screen; only the height of 330 is fixed, growing upward from the bottom edge.
    engine::RectTransform& band = engine::UISystem::CreateElement("Footer", overlay);
    band.anchorMin = {0, 0};
    band.anchorMax = {1, 0};
    band.pivot = {0.5f, 0};
    band.sizeDelta = {0, 330};
    AddPicture(band, {}, {0.02f, 0.03f, 0.06f, 0.78f}).raycastTarget = false;
}

// Returns the tip's text, empty for now. The fade sits on the box that holds both the heading and
// the tip, so the two fade together over 0.6 s.
engine::Text& AddTip(engine::RectTransform& overlay) {
    engine::RectTransform& box = Element("Tip", overlay, {0.5f, 0}, {0, 150}, {1500, 110});
    Label(box, "TIP", {.size = 30, .color = palette::kAccent, .style = engine::FontStyle::Bold})
        .rectTransform()
        .Place({0, 1}, {0, 0}, {200, 44});
    engine::Text& tip = Label(box, "", {.size = 34, .align = engine::TextAnchor::UpperLeft});
    tip.rectTransform().Place({0, 1}, {0, -48}, {1500, 60});
    box.gameObject().AddComponent<engine::CanvasGroup>();
    box.gameObject().AddComponent<FadeAnimation>().seconds = 0.6f;
    return tip;
}

}  // namespace

void AddLoadingScreen() {
    engine::RectTransform& canvas = engine::UISystem::CreateCanvas("LoadingCanvas", kOverOtherCanvases);
    auto& screen = canvas.gameObject().AddComponent<LoadingScreen>();
    for (int i = 0; i < kBackdrops; ++i) screen.BGImages.push_back(Backdrop(i));
    engine::RectTransform& overlay = engine::UISystem::CreateElement("Loading_BG", canvas);
    overlay.Stretch();
    // front() needs at least one picture, so the loop over the backdrops has to come first and
    // kBackdrops must be above zero.
    AddPicture(overlay, screen.BGImages.front());  // catches every pointer while it shows
    auto& fade = overlay.gameObject().AddComponent<FadeAnimation>();
    fade.from = 1;
    fade.to = 0;
    fade.seconds = screen.waitTim;  // fades for as long as it stays: it never covers the screen unseen
    overlay.gameObject().AddComponent<engine::CanvasGroup>();
    AddFooter(overlay);
    Label(Element("Logo", overlay, {0, 1}, {70, -50}, {700, 90}), "VASK STRIKE",
          {.size = 64, .color = palette::kGold, .style = engine::FontStyle::Bold});
    screen.txt_Tips = &AddTip(overlay);
    Label(Element("Loading", overlay, {0.5f, 0}, {-560, 62}, {400, 56}), "LOADING",
          {.size = 34, .color = palette::kTextDim, .style = engine::FontStyle::Bold});
    screen.txt_percent =
        &Label(Element("Percent", overlay, {0.5f, 0}, {560, 62}, {400, 56}), "0%",
               {.size = 40, .style = engine::FontStyle::Bold, .align = engine::TextAnchor::MiddleRight});
    // In spite of their names both bars are 1520 units wide; they differ in height, 18 against 6,
    // and in colour.
    screen.LongFillbar = &FillBar(overlay, "LongFillbar", {0, 40}, {1520, 18}, palette::kAccent);
    screen.ShortFillbar = &FillBar(overlay, "ShortFillbar", {0, 26}, {1520, 6}, palette::kTeal);
    screen.Loading_BG = &overlay.gameObject();
    screen.BgFade = &fade;
    screen.Tips = Tips();
    screen.loadingstatusTim = 0.015f;  // a step a frame at 60 frames a second: about 1.7 s to 100 %
    // Hidden last, once the component's fields are filled. Only the overlay goes off: switching
    // off the canvas would stop the LoadingScreen on it too.
    overlay.gameObject().SetActive(false);
}

}  // namespace content
