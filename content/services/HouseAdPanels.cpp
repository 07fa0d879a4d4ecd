/*
 * Draws the ads of the networks it watches: a full-screen card for interstitials and rewarded
 * videos, and a banner strip. Build only remembers the canvas and Watch makes this object a
 * network's view; the first show call that needs the panels builds both, and later calls just
 * refill their texts, pictures and switches. The networks own the state of an ad and push it in,
 * while a press on close or skip goes back to them through CloseShowing.
 */
#include "content/services/HouseAdPanels.h"

#include <cmath>
#include <string>

#include "content/scenes/Backdrops.h"
#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"

namespace content {
namespace {

using namespace widgets;

constexpr glm::vec2 kCard{1500, 880};
constexpr float kPictureHeight = 400;
constexpr glm::vec2 kBannerSize{620, 112};  ///< fits between a menu's title and its corner button
constexpr float kBannerShift = 90;          ///< right of the middle, clear of the title

/// One promotion of the game's own modes.
struct Creative {
    const char* title;
    const char* tagline;  ///< the banner's one line
    const char* body;
    int backdrop;
    engine::Icon icon;
};

// Has to equal the number of rows below: with a larger count the rows at the end would hold null
// texts, and CreativeAt could hand one out.
constexpr int kCreativeCount = 4;

const Creative kCreatives[kCreativeCount] = {
    {"TEAM DEATHMATCH", "5 against 5 in three arenas",
     "Five against five in three arenas. First team to 50 kills takes the match.", 1, engine::Icon::Rifle},
    {"STORY EPISODES", "Five episodes, fifty missions",
     "Five episodes of missions: plant the bomb, defuse it, rescue, capture the flag.", 0,
     engine::Icon::Crosshair},
    {"WEAPON STORE", "Earn coins, arm up",
     "Pistols, shotguns, rifles and snipers: earn coins in the field and arm up.", 2, engine::Icon::Sniper},
    {"HEADSHOTS PAY", "600 coins a headshot", "600 coins for a headshot, 400 for a kill. Aim high, get rich.",
     0, engine::Icon::Medal},
};

// Wraps a number of either sign into the table. In C++ -1 % 4 is -1; adding 4 gives 3 and the
// second % leaves it at 3, while 5 goes to 1, then 5, then back to 1.
const Creative& CreativeAt(int creative) {
    return kCreatives[((creative % kCreativeCount) + kCreativeCount) % kCreativeCount];
}

engine::SpriteLibrary& Sprites() {
    return engine::UISystem::Current().sprites();
}

/// The small "AD" mark every advertisement carries.
void AdMark(RectTransform& parent, glm::vec2 anchor, glm::vec2 position, float scale) {
    RectTransform& mark = Element("AdMark", parent, anchor, position, glm::vec2(92, 48) * scale);
    AddTag(mark, "AD", palette::kGold, 12, 30 * scale, {0.08f, 0.08f, 0.1f, 1});
}

}  // namespace

void HouseAdPanels::Build(engine::RectTransform& canvas) {
    // Until this is set, EnsureBuilt returns false and the show calls draw nothing.
    canvas_ = &canvas;
}

// Builds only when neither panel stands and the canvas does. If just one of the two is left it
// refuses, since building again would put a second copy beside the survivor; callers have to give
// up on false, as screen_ or banner_ may then be null.
bool HouseAdPanels::EnsureBuilt() {
    if (screen_ && banner_) return true;
    if (!canvas_ || screen_ || banner_) return false;  // gone, or half of it destroyed with the scene
    BuildBanner(*canvas_);  // the banner first: the full-screen ad draws over it
    BuildScreen(*canvas_);
    return true;
}

void HouseAdPanels::Watch(std::shared_ptr<engine::HouseAdNetwork> network) {
    // Comes before the move, which leaves `network` empty. The pointer is kept so that
    // CloseShowing and OnDestroy can reach the network later.
    network->SetView(this);
    networks_.push_back(std::move(network));
}

void HouseAdPanels::OnDestroy() {
    // The networks are shared and can outlive this component, so each has to drop its pointer to
    // it.
    for (const auto& network : networks_) network->SetView(nullptr);
}

void HouseAdPanels::BuildScreen(engine::RectTransform& canvas) {
    RectTransform& dim = engine::UISystem::CreateElement("HouseAdScreen", canvas);
    dim.Stretch();
    AddPicture(dim, {}, {0.01f, 0.015f, 0.03f, 0.94f});  // takes every touch while the ad is up
    RectTransform& card = Element("Card", dim, kCentre, {0, 0}, kCard);
    AddPanel(card, palette::kPanel);
    RectTransform& frame = Element("Picture", card, kTop, {0, -24}, {kCard.x - 48, kPictureHeight});
    picture_ = &AddPicture(frame, Backdrop(0));
    picture_->raycastTarget = false;
    AdMark(frame, kTopLeft, {20, -20}, 1);
    RectTransform& iconDisc = Element("IconDisc", frame, kBottomRight, {-36, -70}, {190, 190});
    AddPanel(iconDisc, palette::kGold, 95).raycastTarget = false;
    icon_ = &AddPicture(Element("Icon", iconDisc, kCentre, {0, 0}, {130, 130}), {});
    // The text starts 24 under the picture, at -448: the kicker fills 44 down to -492, the title
    // 84 down to -576, and the body runs from -580 to -680, above the progress track.
    const float textTop = -24 - kPictureHeight - 24;
    kicker_ =
        &PlacedLabel(card, "VASK STRIKE", {.size = 30, .color = palette::kAccent, .style = FontStyle::Bold},
                     kTopLeft, {56, textTop}, {900, 44});
    title_ = &PlacedLabel(card, "", {.size = 64, .color = palette::kText, .style = FontStyle::Bold}, kTopLeft,
                          {56, textTop - 44}, {1100, 84});
    body_ = &PlacedLabel(card, "", {.size = 34, .color = palette::kTextDim, .align = TextAnchor::UpperLeft},
                         kTopLeft, {56, textTop - 132}, {980, 100});
    // The video's progress along the foot of the card.
    RectTransform& track = Element("Progress", card, kBottomLeft, {56, 128}, {1000, 16});
    AddPanel(track, palette::kTrack, 8).raycastTarget = false;
    RectTransform& fill = engine::UISystem::CreateElement("Fill", track);
    fill.Stretch();
    progressFill_ = &AddPicture(fill, {}, palette::kGold);
    // A filled image is cut off by its fillAmount, so ShowScreen moves the bar with that one
    // number and the rect keeps its size.
    progressFill_->type = engine::Image::Type::Filled;
    progressFill_->raycastTarget = false;
    progress_ = &track.gameObject();
    countdown_ = &PlacedLabel(card, "", {.size = 32, .color = palette::kGold, .style = FontStyle::Bold},
                              kBottomLeft, {56, 52}, {800, 56});
    // Close and skip share the corner; while the close is not ready its wait shows there instead.
    const auto cornerButton = [&card, this](const char* caption, glm::vec4 color) {
        engine::Button& button =
            AddButton(Element(caption, card, kBottomRight, {-48, 44}, {300, 130}), caption, color);
        // Close and skip do the same thing. The button does not decide whether a reward is due:
        // the network tracks that and reports it as rewardGiven.
        button.onClick.AddListener([self = engine::Ref<HouseAdPanels>(this)] {
            if (self) self->CloseShowing();
        });
        return &button.gameObject();
    };
    closeButton_ = cornerButton("CLOSE", palette::kAccent);
    skipButton_ = cornerButton("SKIP", palette::kRaised);
    RectTransform& wait = Element("CloseWait", card, kBottomRight, {-48, 44}, {300, 130});
    AddPanel(wait, palette::kRaised).raycastTarget = false;
    closeWaitText_ =
        &Label(wait, "", {.size = 34, .color = palette::kTextDim, .align = TextAnchor::MiddleCenter});
    closeWait_ = &wait.gameObject();
    screen_ = &dim.gameObject();
    dim.gameObject().SetActive(false);
}

void HouseAdPanels::BuildBanner(engine::RectTransform& canvas) {
    RectTransform& strip = Element("HouseAdBanner", canvas, kTop, {kBannerShift, -8}, kBannerSize);
    AddPanel(strip, {0.07f, 0.09f, 0.14f, 0.96f}, 18);
    AddRing(strip, "Edge", palette::kAccent, 3, 0);
    RectTransform& iconDisc = Element("IconDisc", strip, {0, 0.5f}, {14, 0}, {84, 84});
    AddPanel(iconDisc, palette::kGold, 42).raycastTarget = false;
    bannerIcon_ = &AddPicture(Element("Icon", iconDisc, kCentre, {0, 0}, {60, 60}), {});
    bannerTitle_ =
        &PlacedLabel(strip, "", {.size = 28, .style = FontStyle::Bold}, {0, 0.5f}, {114, 18}, {360, 40});
    bannerText_ =
        &PlacedLabel(strip, "", {.size = 24, .color = palette::kTextDim}, {0, 0.5f}, {114, -20}, {360, 36});
    RectTransform& play = Element("Play", strip, {1, 0.5f}, {-16, 0}, {130, 70});
    AddPanel(play, palette::kAccent, 35).raycastTarget = false;
    Label(play, "PLAY", {.size = 28, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter});
    AdMark(strip, kBottomLeft, {6, 6}, 0.5f);
    banner_ = &strip.gameObject();
    strip.gameObject().SetActive(false);
}

void HouseAdPanels::ShowCreative(int creative) {
    const Creative& ad = CreativeAt(creative);
    if (picture_) picture_->sprite = Backdrop(ad.backdrop);
    if (icon_) icon_->sprite = Sprites().IconSprite(ad.icon);
    if (title_) title_->text = ad.title;
    if (body_) body_->text = ad.body;
}

void HouseAdPanels::ShowScreen(const engine::HouseAdScreen& screen) {
    if (!EnsureBuilt()) return;
    // The promotion is chosen only while the screen is hidden, so calls during an ad refresh the
    // clock and the buttons without swapping the picture. After HideScreen the next call chooses
    // again.
    if (!screen_->activeSelf()) {
        ShowCreative(screen.creative);
        screen_->SetActive(true);
    }
    const bool video = screen.kind == engine::AdKind::Rewarded;
    // Rounded up, so the count reaches 0 only when the time is over: length 5 and elapsed 4.2
    // leave 0.8 and show 1. The max keeps an overrun from counting below 0.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, screen.length - screen.elapsed)));
    if (kicker_) kicker_->text = video ? "WATCH TO EARN YOUR REWARD" : "VASK STRIKE";
    if (progress_) progress_->SetActive(video);
    if (progressFill_) progressFill_->fillAmount = screen.progress();
    if (countdown_)
        countdown_->text = !video               ? ""
                           : screen.rewardGiven ? "REWARD EARNED"
                                                : "REWARD IN " + std::to_string(left) + " s";
    // A video can be closed from the moment its reward is given, another ad when the network
    // allows it.
    const bool closable = video ? screen.rewardGiven : screen.canClose();
    // Exactly one of the three shares the corner at a time: close when closable, otherwise skip
    // for a video and the wait for the rest.
    if (closeButton_) closeButton_->SetActive(closable);
    if (skipButton_) skipButton_->SetActive(video && !closable);
    if (closeWait_) closeWait_->SetActive(!video && !closable);
    if (closeWaitText_) closeWaitText_->text = "CLOSE IN " + std::to_string(left);
}

void HouseAdPanels::HideScreen() {
    if (screen_) screen_->SetActive(false);
}

void HouseAdPanels::ShowBanner(engine::AdKind kind, engine::AdPosition position, int creative) {
    if (kind != engine::AdKind::Banner || !EnsureBuilt()) return;  // the medium rectangle is never shown
    const Creative& ad = CreativeAt(creative);
    if (bannerIcon_) bannerIcon_->sprite = Sprites().IconSprite(ad.icon);
    if (bannerTitle_) bannerTitle_->text = ad.title;
    if (bannerText_) bannerText_->text = ad.tagline;
    auto* rt = banner_->GetComponent<engine::RectTransform>();
    const bool top = position == engine::AdPosition::Top;
    // The offset points inwards from the chosen edge: -8 hangs the strip under the top, 8 lifts it
    // off the bottom.
    rt->Place(top ? kTop : kBottom, {kBannerShift, top ? -8.0f : 8.0f}, kBannerSize);
    banner_->SetActive(true);
}

void HouseAdPanels::HideBanner(engine::AdKind kind) {
    // A call to hide another kind leaves the banner up.
    if (kind == engine::AdKind::Banner && banner_) banner_->SetActive(false);
}

void HouseAdPanels::CloseShowing() {
    // The watched networks share one screen that does not record whose ad it shows, so each is
    // asked.
    for (const auto& network : networks_)
        if (network->IsShowing()) network->Close();
}

}  // namespace content
