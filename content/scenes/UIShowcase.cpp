/*
 * Builds a sample screen on two canvases over a 3D stage: a HUD with touch controls, and a pair of
 * menu cards on a higher sorting order. Nothing here runs per frame; the small builders place
 * elements and start tweens whose callbacks write straight into the texts and fills they captured
 * by reference. The coin label is the one piece shared between the two canvases: the HUD builder
 * returns it, the opening count writes to it, and the settings card's claim button adds to it
 * later. The HUD therefore has to be built before the cards.
 */
#include "content/scenes/UIShowcase.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "content/scenes/ShowcaseStage.h"
#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/TouchJoystick.h"
#include "engine/ui/TouchLookZone.h"
#include "engine/ui/UISystem.h"

namespace content {
namespace {

using engine::TextEffect;
using engine::Tweens;
using namespace widgets;

// Anchors on the middle of the left and right edges, so offsets from them are measured from the
// vertical centre of the parent.
constexpr glm::vec2 kLeft{0, 0.5f}, kRight{1, 0.5f};
constexpr glm::vec4 kDarkInk{0.08f, 0.06f, 0.03f, 1};  // text on accent-coloured shapes
// Shared by the player card, the call sign field and the leaderboard, where the player's own row
// is recognised by this very pointer.
constexpr const char* kPlayerName = "Soldier42817";

// Looks the library up through the current UI system on each call, so that system has to exist
// before any builder runs.
engine::SpriteLibrary& Sprites() {
    return engine::UISystem::Current().sprites();
}

/// A canvas that keeps its height across screens: phones in landscape differ mostly in width.
RectTransform& LandscapeCanvas(std::string name, int sortingOrder) {
    RectTransform& root = engine::UISystem::CreateCanvas(std::move(name), sortingOrder);
    root.gameObject().GetComponent<engine::Canvas>()->matchWidthOrHeight = 1;
    return root;
}

/// "12,450" (counts here stay under a million).
std::string Thousands(int n) {
    char text[16];
    if (n < 1000)
        std::snprintf(text, sizeof text, "%d", n);
    else
        std::snprintf(text, sizeof text, "%d,%03d", n / 1000, n % 1000);
    return text;
}

/// Drive `apply` back and forth between `from` and `to` for as long as `owner` lives.
void Oscillate(engine::Component& owner, float from, float to, float seconds,
               std::function<void(float)> apply) {
    // The time covers one direction only, so a full cycle there and back takes twice as long: the
    // health bar's 2.5 seconds make a cycle of 5.
    Tweens::Value(owner, from, to, seconds, std::move(apply))
        .SetLoops(-1, engine::LoopType::PingPong)
        .SetEase(engine::Ease::InOutQuad);
}

/// A plain rectangle filled to a share of its size.
engine::Image& AddFill(RectTransform& rt, engine::FillMethod method, engine::FillOrigin origin,
                       glm::vec4 color) {
    // With no sprite the picture is a plain rectangle. Its raycast target is switched off below so
    // that a fill lying over a button does not take the button's touches.
    engine::Image& fill = AddPicture(rt, {}, color);
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = method;
    fill.fillOrigin = origin;
    fill.raycastTarget = false;
    return fill;
}

// ---- HUD ------------------------------------------------------------------------------------

void AddPlayerCard(RectTransform& hud) {
    // The tween belongs to the fill but also writes the number beside the bar. Both sit under this
    // card, so they should be removed together, as the callback keeps plain references to them.
    RectTransform& card = Element("PlayerCard", hud, kTopLeft, {32, -32}, {520, 128});
    AddPanel(card, palette::kPanel);
    AddPicture(Element("Avatar", card, kLeft, {16, 0}, {96, 96}), Sprites().Avatar(7));
    PlacedLabel(card, kPlayerName, {.size = 30, .style = FontStyle::Bold}, kTopLeft, {128, -14}, {270, 44});
    RectTransform& rank = Element("Rank", card, kTopRight, {-16, -18}, {100, 36});
    AddPanel(rank, palette::kAccent, 18);
    Label(rank, "LV 12",
          {.size = 20,
           .color = kDarkInk,
           .style = FontStyle::Bold,
           .align = TextAnchor::MiddleCenter,
           .effect = TextEffect::None});
    RectTransform& bar = Element("HealthBar", card, kBottomLeft, {128, 24}, {300, 22});
    AddPanel(bar, palette::kTrack, 6);
    RectTransform& fillRt = engine::UISystem::CreateElement("Fill", bar);
    fillRt.Stretch(4);
    engine::Image& fill =
        AddFill(fillRt, engine::FillMethod::Horizontal, engine::FillOrigin::Left, palette::kHealth);
    engine::Text& hp =
        PlacedLabel(card, "100", {.size = 28, .color = palette::kHealth, .style = FontStyle::Bold},
                    kBottomLeft, {444, 14}, {70, 40});
    Oscillate(fill, 1, 0.3f, 2.5f, [&fill, &hp](float v) {
        fill.fillAmount = v;
        // The smoothstep holds the full health colour from 70% up and is pure red from 25% down.
        // At the lowest point of the swing, 0.3, it gives about 0.03, so the bar is almost
        // entirely red there while the number reads "30".
        fill.color = glm::mix(palette::kRed, palette::kHealth, glm::smoothstep(0.25f, 0.7f, v));
        hp.color = fill.color;
        hp.text = std::to_string(static_cast<int>(std::lround(v * 100)));
    });
}

// The anchor picks the side of the pill and the sign of x has to match it: 10 moves the left box
// inwards from the left edge, -10 moves the right one inwards from the right edge.
RectTransform& AddTeamScore(RectTransform& pill, glm::vec2 anchor, float x, glm::vec4 color,
                            const char* score) {
    RectTransform& box = Element("Team", pill, anchor, {x, 0}, {110, 68});
    AddPanel(box, color, 18);
    Label(box, score, {.size = 40, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter});
    return box;
}

void AddMatchScore(RectTransform& hud) {
    RectTransform& pill = Element("MatchScore", hud, kTop, {0, -28}, {440, 88});
    AddPanel(pill, palette::kPanel);
    AddTeamScore(pill, kLeft, 10, palette::kTeal, "12");
    AddTeamScore(pill, kRight, -10, palette::kRed, "09");
    engine::Text& clock =
        PlacedLabel(pill, "03:24", {.size = 36, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter},
                    kCentre, {0, 10}, {200, 44});
    PlacedLabel(pill, "TEAM DEATHMATCH",
                {.size = 15, .color = palette::kTextDim, .align = TextAnchor::MiddleCenter}, kCentre,
                {0, -24}, {200, 24});
    // 204 is the label's opening "03:24" in seconds (3 * 60 + 24), and the tween lasts as many
    // seconds as it counts down. Change the label and these numbers together.
    Tweens::Value(clock, 204, 0, 204, [&clock](float left) {
        // Rounding up keeps a second on show until it has fully passed: 203.2 left still reads
        // "03:24", and "00:00" appears only when nothing is left.
        const int s = static_cast<int>(std::ceil(left));
        // Room for two ints of any value, up to 11 characters each, with the colon and the
        // terminator.
        char text[24];
        std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
        clock.text = text;
    });
}

// Returns the number's label instead of keeping it, because the opening count and the claim button
// both animate it after the HUD is built. It starts at "0", the value the opening count starts
// from.
engine::Text& AddCoinCounter(RectTransform& hud) {
    RectTransform& pill = Element("Coins", hud, kTopRight, {-32, -32}, {280, 72});
    AddPanel(pill, palette::kPanel, 36);
    AddPicture(Element("Coin", pill, kLeft, {12, 0}, {52, 52}), Sprites().IconSprite(engine::Icon::Coin));
    engine::Text& count = PlacedLabel(
        pill, "0",
        {.size = 32, .color = palette::kGold, .style = FontStyle::Bold, .align = TextAnchor::MiddleRight},
        kRight, {-28, 0}, {190, 44});
    // The coin pill is 280 wide and starts 32 in from the right edge, so it ends at 312; placing
    // the button at 332 leaves a gap of 20.
    RectTransform& pause = Element("Pause", hud, kTopRight, {-332, -32}, {72, 72});
    AddPicture(pause, Sprites().Disc(), palette::kPanel);
    pause.gameObject().AddComponent<engine::Button>();
    Label(pause, "II", {.size = 28, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter});
    return count;
}

void CountCoins(engine::Text& label, int from, int to) {
    // The value travels as a float and is rounded for each update, so whole coins are shown. The
    // easing rushes ahead and then slows: halfway through the time, a count from 0 to 12450 has
    // covered 87.5% and reads "10,894".
    Tweens::Value(label, static_cast<float>(from), static_cast<float>(to), 0.9f, [&label](float v) {
        label.text = Thousands(static_cast<int>(std::lround(v)));
    }).SetEase(engine::Ease::OutCubic);
}

void AddStreakBanner(RectTransform& hud) {
    RectTransform& banner = Element("Streak", hud, kTop, {0, -140}, {560, 64});
    engine::Text& text = Label(banner, "DOUBLE KILL  +150",
                               {.size = 44,
                                .color = palette::kAccent,
                                .style = FontStyle::Bold,
                                .align = TextAnchor::MiddleCenter,
                                .effect = TextEffect::Outline});
    text.effectColor = {0.1f, 0.05f, 0, 0.85f};
    // Uses the same half second and easing as the scale pulse below, so the text is at its most
    // golden when it is at its largest.
    Oscillate(text, 0, 1, 0.5f,
              [&text](float t) { text.color = glm::mix(palette::kAccent, palette::kGold, t); });
    Tweens::Scale(banner.gameObject(), glm::vec3(1.06f), 0.5f)
        .SetLoops(-1, engine::LoopType::PingPong)
        .SetEase(engine::Ease::InOutQuad);
}

void AddCrosshair(RectTransform& hud) {
    RectTransform& ring = Element("Crosshair", hud, kCentre, {0, 0}, {64, 64});
    // The ring straddles the middle of the screen and so overlaps the look zone, which begins
    // there. Neither it nor the dot takes raycasts, so a finger landing on them still reaches the
    // zone.
    AddPicture(ring, Sprites().Ring(14), {1, 1, 1, 0.85f}).raycastTarget = false;
    AddPicture(Element("Dot", ring, kCentre, {0, 0}, {8, 8}), Sprites().Disc(), palette::kAccent)
        .raycastTarget = false;
}

void AddLookZone(RectTransform& hud) {
    RectTransform& zone = engine::UISystem::CreateElement("LookZone", hud);
    // The anchors span the right half of the screen at full height. With a zero size delta the
    // zone is exactly as large as that span on any screen shape.
    zone.anchorMin = {0.5f, 0};
    zone.anchorMax = {1, 1};
    zone.sizeDelta = {0, 0};
    AddPicture(zone, {}, glm::vec4(0));  // invisible, but it catches the fingers that fall on it
    zone.gameObject().AddComponent<engine::TouchLookZone>();
}

void AddJoystick(RectTransform& hud) {
    RectTransform& base = Element("Joystick", hud, kBottomLeft, {72, 48}, {280, 280});
    // The base is the one picture here left as a raycast target, because the joystick component
    // sits on the same object. The ring and knob above it let touches through to it.
    AddPicture(base, Sprites().Disc(), {0.04f, 0.06f, 0.10f, 0.35f});
    RectTransform& ring = engine::UISystem::CreateElement("Ring", base);
    ring.Stretch();
    AddPicture(ring, Sprites().Ring(8), {1, 1, 1, 0.4f}).raycastTarget = false;
    RectTransform& knob = Element("Knob", base, kCentre, {0, 0}, {124, 124});
    AddPicture(knob, Sprites().Disc(), {1, 1, 1, 0.8f}).raycastTarget = false;
    auto& stick = base.gameObject().AddComponent<engine::TouchJoystick>();
    stick.radius = 100;
    stick.knob = &knob;
}

// The centre is an offset from the bottom right corner to the middle of the button, so a button
// can change diameter without moving. The name serves as the element's name and, in capitals, as
// the caption: "Fire" shows "FIRE".
void AddActionButton(RectTransform& hud, const char* name, engine::VirtualButton button, glm::vec2 centre,
                     float diameter, float captionSize) {
    RectTransform& rt = Centred(name, hud, kBottomRight, centre, glm::vec2(diameter));
    AddTouchButton(rt, button);
    std::string caption = name;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char& c : caption) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Label(rt, caption, {.size = captionSize, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter});
}

/// The grenade button: its ring refills while the throw cools down.
void AddGrenadeButton(RectTransform& hud) {
    RectTransform& rt = Centred("Grenade", hud, kBottomRight, {-640, 110}, {140, 140});
    AddTouchButton(rt, engine::VirtualButton::ThrowGrenade);
    // Created before the icon and the count, so the sweep is drawn beneath them.
    RectTransform& coolRt = engine::UISystem::CreateElement("Cooldown", rt);
    coolRt.Stretch();
    engine::Image& cooldown = AddFill(coolRt, engine::FillMethod::Radial360, engine::FillOrigin::Top,
                                      {palette::kAccent.r, palette::kAccent.g, palette::kAccent.b, 0.45f});
    // The fill helper makes a bare rectangle; the disc sprite is what gives the sweep the round
    // outline of the button.
    cooldown.sprite = Sprites().Disc();
    AddPicture(Element("Icon", rt, kCentre, {0, 4}, {78, 78}), Sprites().IconSprite(engine::Icon::Grenade))
        .raycastTarget = false;
    PlacedLabel(
        rt, "2",
        {.size = 22, .color = palette::kGold, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter},
        kBottomRight, {-8, 6}, {34, 30});
    Tweens::Value(cooldown, 0, 1, 4, [&cooldown](float v) { cooldown.fillAmount = v; }).SetLoops(-1);
}

/// The magazine: a bar that empties upwards-from-the-bottom as rounds are fired.
void AddAmmoBar(RectTransform& hud) {
    RectTransform& bar = Centred("Ammo", hud, kBottomRight, {-56, 250}, {26, 240});
    AddPanel(bar, palette::kTrack, 8);
    RectTransform& fillRt = engine::UISystem::CreateElement("Fill", bar);
    fillRt.Stretch(5);
    engine::Image& fill =
        AddFill(fillRt, engine::FillMethod::Vertical, engine::FillOrigin::Bottom, palette::kGold);
    engine::Text& rounds = Label(bar, "30",
                                 {.size = 30,
                                  .color = palette::kGold,
                                  .style = FontStyle::Bold,
                                  .align = TextAnchor::MiddleCenter,
                                  .effect = TextEffect::Outline});
    // Both captions are moved out of the bar they belong to. This one starts 46 above the bar's
    // top and is 40 high, which leaves a gap of 6; the other hangs 8 below the bar's foot.
    rounds.rectTransform().Place(kTop, {0, 46}, {90, 40});
    Label(bar, "AMMO",
          {.size = 16,
           .color = palette::kText,
           .align = TextAnchor::MiddleCenter,
           .effect = TextEffect::Outline})
        .rectTransform()
        .Place({0.5f, 0}, {0, -34}, {90, 26});
    Oscillate(fill, 1, 0.2f, 3, [&fill, &rounds](float v) {
        // The bar and the number come from the same share of a 30-round magazine, so they cannot
        // disagree: at the low end, 0.2, the number is 6.
        fill.fillAmount = v;
        rounds.text = std::to_string(static_cast<int>(std::lround(v * 30)));
    });
}

// Positions are button centres, so a gap is the distance between two centres less both radii.
// Crouch and Aim are the closest pair, about 171 apart with radii of 70 each, leaving some 31;
// check this when moving or enlarging a button.
void AddTouchControls(RectTransform& hud) {
    AddJoystick(hud);
    AddActionButton(hud, "Fire", engine::VirtualButton::Fire1, {-230, 230}, 240, 36);
    AddActionButton(hud, "Crouch", engine::VirtualButton::Crouch, {-455, 95}, 140, 21);
    AddActionButton(hud, "Aim", engine::VirtualButton::Aim, {-475, 265}, 140, 24);
    AddActionButton(hud, "Reload", engine::VirtualButton::Reload, {-395, 420}, 140, 21);
    AddActionButton(hud, "Jump", engine::VirtualButton::Jump, {-230, 470}, 140, 24);
    AddGrenadeButton(hud);
    AddAmmoBar(hud);
}

// Order of creation is order of drawing: later elements lie over earlier ones and get the touch
// first where they overlap.
engine::Text& BuildHud() {
    RectTransform& hud = LandscapeCanvas("HUD", 0);
    AddLookZone(hud);  // first: under every other control
    AddCrosshair(hud);
    AddPlayerCard(hud);
    AddMatchScore(hud);
    AddStreakBanner(hud);
    AddTouchControls(hud);
    return AddCoinCounter(hud);
}

// ---- Menu cards -----------------------------------------------------------------------------

void AddButtonRow(RectTransform& card, engine::Text& coins) {
    // Three buttons of 150 at 28, 195 and 362 leave gaps of 17 and end at 512, the same margin of
    // 28 from the right edge of the 540 wide card.
    engine::Button& claim =
        AddButton(Element("Claim", card, kTopLeft, {28, -80}, {150, 64}), "CLAIM", palette::kAccent);
    // The balance is held apart from the label, which shows in-between values while a count is
    // running. It is shared because the listener outlives this function, and it has to start at
    // the total the opening count ends on. The first claim takes it from 12450 to 12700.
    auto banked = std::make_shared<int>(12450);
    claim.onClick.AddListener([&coins, banked] {
        const int before = *banked;
        *banked += 250;
        CountCoins(coins, before, *banked);
    });
    engine::Button& store =
        AddButton(Element("Store", card, kTopLeft, {195, -80}, {150, 64}), "STORE", palette::kTeal);
    store.OnPointerDown({});  // shown held down, as under a finger
    RectTransform& locked = Element("Locked", card, kTopLeft, {362, -80}, {150, 64});
    AddButton(locked, "LOCKED", palette::kRaised).SetInteractable(false);
    locked.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0.5f;  // the caption greys out too
}

void AddSensitivity(RectTransform& card) {
    PlacedLabel(card, "Look sensitivity", {.size = 26}, kTopLeft, {28, -166}, {320, 36});
    // The text is written by hand to match the slider's starting value of 6: the listener is added
    // after the slider is built, so it reports later changes only.
    engine::Text& value = PlacedLabel(
        card, "6.0",
        {.size = 26, .color = palette::kAccent, .style = FontStyle::Bold, .align = TextAnchor::MiddleRight},
        kTopRight, {-28, -166}, {120, 36});
    engine::Slider& slider =
        AddSlider(Element("Sensitivity", card, kTopLeft, {28, -204}, {484, 44}), 1, 10, 6);
    slider.onValueChanged.AddListener([&value](float v) {
        char text[24];
        std::snprintf(text, sizeof text, "%.1f", v);
        value.text = text;
    });
}

// The y is negative, measured down from the top of the card, and places caption and switch on one
// line. The caption is also the switch element's name.
void AddSwitchRow(RectTransform& card, const char* caption, float y, bool on) {
    PlacedLabel(card, caption, {.size = 26}, kTopLeft, {28, y}, {360, 44});
    AddSwitch(Element(caption, card, kTopRight, {-28, y}, {88, 44}), on);
}

RectTransform& AddSettingsCard(RectTransform& cards, engine::Text& coins) {
    RectTransform& card = Element("SettingsCard", cards, kTopLeft, {32, -188}, {540, 510});
    AddPanel(card, palette::kPanel);
    PlacedLabel(card, "SETTINGS", {.size = 30, .style = FontStyle::Bold}, kTopLeft, {28, -20}, {300, 40});
    AddButtonRow(card, coins);
    AddSensitivity(card);
    AddSwitchRow(card, "Sound effects", -268, true);
    AddSwitchRow(card, "Vibration", -328, false);
    PlacedLabel(card, "Call sign", {.size = 20, .color = palette::kTextDim}, kTopLeft, {28, -390}, {300, 28});
    engine::InputField& name =
        AddInputField(Element("CallSign", card, kTopLeft, {28, -424}, {484, 60}), "Enter your call sign", 16);
    name.SetText(kPlayerName);
    return card;
}

// Holds bare pointers, which suits the string literals of the table below; the country is the key
// by which a row asks for its flag.
struct Standing {
    const char* name;
    const char* country;
    int score;
};

// Kept in descending order of score, because the rank shown is simply the position in the table
// plus one; nothing sorts it.
constexpr std::array<Standing, 12> kStandings{{
    {"Kestrel", "Germany", 48210},
    {"NightOwl", "Japan", 45980},
    {kPlayerName, "Ireland", 43105},
    {"Vortex", "Brazil", 40770},
    {"Mirage", "France", 38420},
    {"Havoc", "Poland", 36115},
    {"Specter", "Turkey", 33980},
    {"Ironside", "Italy", 31200},
    {"Nova", "India", 29875},
    {"Raptor", "Ukraine", 27340},
    {"Talon", "Switzerland", 25110},
    {"Ember", "Vietnam", 22960},
}};

// Each row is 56 high, so the twelve rows need at least 672 in a list 270 high, which is what
// gives the list something to scroll.
void AddStandingRow(RectTransform& list, int rank, const Standing& s) {
    RectTransform& row = engine::UISystem::CreateElement("Row", list);
    row.sizeDelta = {0, 56};
    // Compares addresses, not text. It holds because the table's entry is kPlayerName itself; a
    // separately written literal with the same letters need not match.
    const bool self = s.name == kPlayerName;
    AddPanel(row, self ? glm::vec4(0.36f, 0.24f, 0.08f, 1) : palette::kRaised, 14);
    const glm::vec4 rankColor = rank <= 3 ? palette::kGold : palette::kTextDim;
    PlacedLabel(row, std::to_string(rank),
                {.size = 24, .color = rankColor, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter},
                kLeft, {8, 0}, {44, 40});
    AddPicture(Element("Flag", row, kLeft, {60, 0}, {48, 32}), Sprites().Flag(s.country)).raycastTarget =
        false;
    PlacedLabel(row, s.name, {.size = 24, .style = self ? FontStyle::Bold : FontStyle::Normal}, kLeft,
                {124, 0}, {200, 40});
    PlacedLabel(row, Thousands(s.score),
                {.size = 24,
                 .color = self ? palette::kAccent : palette::kText,
                 .style = FontStyle::Bold,
                 .align = TextAnchor::MiddleRight},
                kRight, {-16, 0}, {120, 40});
}

RectTransform& AddLeaderboardCard(RectTransform& cards) {
    RectTransform& card = Element("LeaderboardCard", cards, kTopRight, {-32, -128}, {460, 356});
    AddPanel(card, palette::kPanel);
    PlacedLabel(card, "LEADERBOARD", {.size = 28, .style = FontStyle::Bold}, kTopLeft, {24, -18}, {300, 40});
    PlacedLabel(card, "THIS WEEK", {.size = 18, .color = palette::kTextDim, .align = TextAnchor::MiddleRight},
                kTopRight, {-24, -22}, {160, 32});
    RectTransform& list = AddScrollList(Element("Standings", card, kTopLeft, {16, -70}, {428, 270}), 6);
    for (std::size_t i = 0; i < kStandings.size(); ++i)
        AddStandingRow(list, static_cast<int>(i) + 1, kStandings[i]);
    return card;
}

/// Slide a card in from off-screen to where it was placed.
void SlideIn(RectTransform& card, float fromX, float delay) {
    // The resting place has to be read before the card is moved. The card jumps off-screen at
    // once, not when the delay ends, so it is not seen waiting in its final position.
    const glm::vec2 home = card.anchoredPosition;
    card.anchoredPosition.x = fromX;
    SlideTo(card, home, 0.7f).SetDelay(delay).SetEase(engine::Ease::OutBack);
}

// The start positions clear the screen edges. The settings card is 540 wide and begins at -600
// from the left, 60 out of sight; the leaderboard begins 520 right of the right edge and is 460
// wide, also 60 clear. The different delays make them arrive one after the other.
void BuildCards(engine::Text& coins) {
    RectTransform& cards = LandscapeCanvas("Cards", 1);
    SlideIn(AddSettingsCard(cards, coins), -600, 0.1f);
    SlideIn(AddLeaderboardCard(cards), 520, 0.25f);
}

}  // namespace

// The opening count has to end on the same 12450 that the claim button starts from, or the first
// claim would make the number jump.
void BuildUIShowcase(engine::Scene&) {
    BuildShowcaseStage();
    engine::Text& coins = BuildHud();
    CountCoins(coins, 0, 12450);
    BuildCards(coins);
}

}  // namespace content
