/*
 * Builds the screen shown during a mission and connects it to the game. Two canvases are made, one
 * for the touch controls and one for the HUD above them. The helpers create their elements and
 * store pointers to them in the mission manager, the UI manager, the player controller or the
 * weapon selector, which work with them during play. Texts such as "1000" or "1-1" are therefore
 * only starting values. Because the links are raw pointers and references, elements and managers
 * have to live equally long.
 */
#include "content/scenes/MissionHud.h"

#include <cctype>

#include "content/HideAfterSeconds.h"
#include "content/PopInOnShow.h"
#include "content/scenes/ConsumablesHud.h"
#include "content/scenes/HitFeedbackHud.h"
#include "content/scenes/MissionPanels.h"
#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/TouchButtonAnimator.h"
#include "engine/ui/TouchJoystick.h"
#include "engine/ui/TouchLookZone.h"
#include "engine/ui/UISystem.h"
#include "game/mission/AutoDisabler.h"
#include "game/mission/DoubleKillTMHandler.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/SaveProblemNotice.h"
#include "game/player/camerarotate.h"
#include "game/player/playercontroller.h"
#include "game/player/playerrotate.h"
#include "game/weapons/KnifeHandler.h"
#include "game/weapons/SlomoTimeManagerScript.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

namespace content {
namespace {

using namespace widgets;

engine::SpriteLibrary& Sprites() {
    return engine::UISystem::Current().sprites();
}

/// A banner in the middle of the screen, hidden until switched on; unless it is told otherwise it
/// shows for a moment.
GameObject& Banner(RectTransform& hud, const char* name, std::string text, glm::vec4 color, float y,
                   bool hidesAfterAMoment = true) {
    // The offset runs from the top edge, so a more negative y sits lower on the screen.
    engine::Text& label = PlacedLabel(hud, std::move(text),
                                      {.size = 52,
                                       .color = color,
                                       .style = FontStyle::Bold,
                                       .align = TextAnchor::MiddleCenter,
                                       .effect = engine::TextEffect::Outline},
                                      kTop, {0, y}, {900, 70});
    label.gameObject().name = name;
    if (hidesAfterAMoment) label.gameObject().AddComponent<HideAfterSeconds>();
    label.gameObject().SetActive(false);
    return label.gameObject();
}

/// Health bar and number, top left.
void AddHealth(RectTransform& hud, playercontroller& player) {
    RectTransform& card = Element("Health", hud, kTopLeft, {32, -32}, {440, 76});
    AddPanel(card, palette::kPanel);
    RectTransform& bar = Element("Bar", card, kTopLeft, {20, -26}, {300, 24});
    AddPanel(bar, palette::kTrack, 6);
    RectTransform& fillRt = engine::UISystem::CreateElement("Fill", bar);
    // The margin of 4 on each side leaves a fill of 292 by 16 inside the 300 by 24 track.
    fillRt.Stretch(4);
    engine::Image& fill = AddPicture(fillRt, {}, palette::kHealth);
    // A filled image shows a fraction of itself, so health can change without the element being
    // resized.
    fill.type = engine::Image::Type::Filled;
    player.healthBar = {&fill};
    player.healthtext = &PlacedLabel(
        card, "1000",
        {.size = 30, .color = palette::kHealth, .style = FontStyle::Bold, .align = TextAnchor::MiddleRight},
        kTopRight, {-18, -16}, {100, 44});
}

/// Mission counter, kills and cash, top middle and right.
void AddCounters(RectTransform& hud, GameManagerScript& mission, GP_UIManagerScript& ui) {
    RectTransform& pill = Element("MissionInfo", hud, kTop, {0, -28}, {380, 80});
    AddPanel(pill, palette::kPanel);
    // Counter and kills share the pill's 380 units: 20 to 140 for the first, 160 to 360 for the
    // second, which leaves 20 between them. Longer texts need a wider pill.
    mission.missionCounter = &PlacedLabel(
        pill, "1-1",
        {.size = 34, .color = palette::kAccent, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter},
        {0, 0.5f}, {20, 0}, {120, 50});
    mission.enemiesCounter =
        &PlacedLabel(pill, "0/0", {.size = 34, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter},
                     {1, 0.5f}, {-20, 0}, {200, 50});
    // The card stops 140 short of the right edge to leave the corner to the pause button, whose
    // visible disc reaches 120 in from that edge.
    RectTransform& cash = Element("Cash", hud, kTopRight, {-140, -32}, {300, 72});
    AddPanel(cash, palette::kPanel, 36);
    AddPicture(Element("Coin", cash, {0, 0.5f}, {12, 0}, {52, 52}), Sprites().IconSprite(engine::Icon::Coin));
    ui.inGameCashCount = &PlacedLabel(
        cash, "0",
        {.size = 32, .color = palette::kGold, .style = FontStyle::Bold, .align = TextAnchor::MiddleRight},
        {1, 0.5f}, {-24, 0}, {210, 44});
    // The gain hangs below the card: it is 40 high and set 44 down, which leaves a gap of 4. The
    // manager gets the whole object, since the line is hidden until it is switched on.
    engine::Text& gain = PlacedLabel(
        cash, "+500",
        {.size = 28, .color = palette::kGold, .style = FontStyle::Bold, .align = TextAnchor::MiddleRight},
        kBottomRight, {-24, -44}, {200, 40});
    gain.gameObject().AddComponent<HideAfterSeconds>();
    gain.gameObject().SetActive(false);
    ui.cashAnimText = &gain.gameObject();
}

/// The headshot banner pops in, shrinks away after 2 s of play and goes 2 s later.
GameObject& HeadshotBanner(RectTransform& hud) {
    // The last argument turns off the usual hiding timer, because AutoDisabler times this banner;
    // with both, the shorter one would cut the animation off.
    GameObject& banner = Banner(hud, "Headshot", "HEADSHOT!", palette::kRed, -150, false);
    banner.AddComponent<PopInOnShow>();
    banner.AddComponent<AutoDisabler>().isHeadshotAnim = true;
    return banner;
}

/// Headshot and kill-streak banners the mission controller switches on.
void AddBanners(RectTransform& hud, GameManagerScript& mission) {
    mission.headshot = &HeadshotBanner(hud);
    // Banners step down by 70, the height of their labels, so a headshot, a streak and a kill line
    // can show at once without overlapping. The two kill lines share the slot at -290.
    GameObject& streak = Banner(hud, "KillStreak", "", palette::kAccent, -220);
    streak.AddComponent<DoubleKillTMHandler>();  // the streak ends when its banner goes
    // The mission gets the text itself here, as this banner is built empty and needs its words
    // set; the others have fixed words and are handed over as objects.
    mission.doubleKillTM = streak.GetComponent<engine::Text>();
    mission.normalKillTM = &Banner(hud, "NormalKill", "ENEMY DOWN", palette::kText, -290);
    mission.criticalKill = &Banner(hud, "CriticalKill", "CRITICAL KILL", palette::kGold, -290);
}

/// A blade has no sights: while the knife is out its handler fades the crosshair away.
void FadeWithTheKnife(RectTransform& crosshair, const weaponselector& weapons) {
    // The size has to exceed the knife's index before the slot may be read, and the slot itself
    // may be empty. In either case the crosshair simply stays as it is.
    if (weapons.Weapons.size() <= weaponselector::kKnifeID || !weapons.Weapons[weaponselector::kKnifeID])
        return;
    // The group sits on the ring, whose child is the dot, so one alpha value fades both. It is
    // added only if the knife has a handler to drive it.
    if (auto* handler = weapons.Weapons[weaponselector::kKnifeID]->GetComponent<KnifeHandler>())
        handler->crossHairCG = &crosshair.gameObject().AddComponent<engine::CanvasGroup>();
}

/// Crosshair rings, the firing crosshair and the reloading indicator.
void AddCrosshair(RectTransform& hud, GP_UIManagerScript& ui, playercontroller& player,
                  weaponselector& weapons) {
    RectTransform& ring = Element("Crosshair", hud, kCentre, {0, 0}, {64, 64});
    engine::Image& outer = AddPicture(ring, Sprites().Ring(10), palette::kHealth);
    engine::Image& dot =
        AddPicture(Element("Dot", ring, kCentre, {0, 0}, {8, 8}), Sprites().Disc(), palette::kHealth);
    // The crosshair lies on the edge of the look zone, which starts at the middle of the screen.
    // As raycast targets, its images would catch touches meant for looking around.
    outer.raycastTarget = dot.raycastTarget = false;
    ui.crossHairImages = {&outer, &dot};
    weapons.AIM = &ring.gameObject();
    FadeWithTheKnife(ring, weapons);
    // A sibling of the crosshair and not its child, so the fade for the knife leaves it alone.
    RectTransform& shooting = Element("FiringCrosshair", hud, kCentre, {0, 0}, {110, 110});
    AddPicture(shooting, Sprites().Ring(6), palette::kRed).raycastTarget = false;
    shooting.gameObject().SetActive(false);
    ui.onEnemyShootCrosshair = &shooting.gameObject();
    const TextStyle warn{.size = 30,
                         .color = palette::kGold,
                         .style = FontStyle::Bold,
                         .align = TextAnchor::MiddleCenter,
                         .effect = engine::TextEffect::Outline};
    player.reloadingTM = &PlacedLabel(hud, "RELOADING", warn, kCentre, {0, -90}, {400, 44}).gameObject();
    player.reloadingTM->SetActive(false);
}

/// The low-ammunition warning, just left of the magazine count: where the eye goes for the count,
/// never over the sights.
void AddLowAmmo(RectTransform& hud, playercontroller& player) {
    // The ammunition card reaches 332 in from the right edge (32 + 300), so a right edge at 348
    // keeps the warning 16 clear of it.
    player.lowAmmoTM = &PlacedLabel(hud, "LOW AMMO",
                                    {.size = 26,
                                     .color = palette::kRed,
                                     .style = FontStyle::Bold,
                                     .align = TextAnchor::MiddleRight,
                                     .effect = engine::TextEffect::Outline},
                                    kBottomRight, {-348, 625}, {220, 40})
                            .gameObject();
    player.lowAmmoTM->SetActive(false);
}

/// Magazine and magazine size, bottom right above the buttons. The grenades carried show on the
/// grenade button, from the store.
void AddAmmo(RectTransform& hud, weaponselector& weapons) {
    // The highest action button, Jump, is centred at 480 with a diameter of 150 and so ends at
    // 555; the card starts 25 above that.
    RectTransform& card = Element("Ammo", hud, kBottomRight, {-32, 580}, {300, 80});
    AddPanel(card, palette::kPanel);
    // Right-aligned and ending at 122, next to a left-aligned size that starts at 126, so the two
    // read as one figure such as 30/30 however many digits the count has.
    weapons.ammotext = &PlacedLabel(
        card, "30",
        {.size = 48, .color = palette::kGold, .style = FontStyle::Bold, .align = TextAnchor::MiddleRight},
        kTopLeft, {12, -10}, {110, 60});
    weapons.clipSizeTM =
        &PlacedLabel(card, "/30", {.size = 30, .color = palette::kTextDim, .align = TextAnchor::MiddleLeft},
                     kTopLeft, {126, -18}, {90, 50});
}

// The centre is measured from the bottom right corner, so x is negative towards the left. The
// caption scales with the button: a diameter of 150 gives a text size of about 27.
RectTransform& ActionButton(RectTransform& hud, std::string name, glm::vec2 centre, float diameter) {
    RectTransform& rt = Centred(name, hud, kBottomRight, centre, glm::vec2(diameter));
    // The element was created above under the name as passed, so only the caption turns to
    // capitals: "Fire" stays the object's name and "FIRE" is shown. The cast to unsigned char is
    // needed because toupper is undefined for negative values.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Label(rt, name, {.size = diameter / 5.5f, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter});
    return rt;
}

void AddTouchAction(RectTransform& hud, const char* name, engine::VirtualButton button, glm::vec2 centre) {
    AddTouchButton(ActionButton(hud, name, centre, 150), button);
}

/// The fire button: authored small and scaled up, larger in manual fire than in automatic fire.
void AddFireButton(RectTransform& hud, GP_UIManagerScript& ui) {
    RectTransform& fire = ActionButton(hud, "Fire", {-230, 250}, 84);
    engine::TouchButton& button = AddTouchButton(fire, engine::VirtualButton::Fire1);
    // The animator is looked up on the button just made, so this relies on AddTouchButton having
    // put one there.
    ui.btnFireSprite = {button.gameObject().GetComponent<engine::TouchButtonAnimator>()};
    ui.touchRestColor = palette::kTouch;  // a white disc would swallow its white caption
    ui.btnFireObj = {&fire.gameObject()};
    ui.btnFire = &fire.gameObject();
}

/// Sprint toggle and crouch: the sprint one is a button of the UI manager.
void AddMoveModifiers(RectTransform& hud, GP_UIManagerScript& ui) {
    RectTransform& run = ActionButton(hud, "Run", {-640, 110}, 150);
    ui.btnRun = &AddPicture(run, Sprites().Disc(), palette::kTouch);
    // Sprint goes through a click on an ordinary button and straight to the manager, unlike the
    // other actions, which feed a virtual button. The listener holds the manager by reference.
    run.gameObject().AddComponent<engine::Button>().onClick.AddListener([&ui] { ui.StartSprint(); });
    RectTransform& crouch = ActionButton(hud, "Crouch", {-470, 95}, 150);
    AddTouchButton(crouch, engine::VirtualButton::Crouch);
    ui.btnCrouchAnimator = crouch.gameObject().GetComponent<engine::Image>();
    ui.btnCrouchSprites = {Sprites().Ring(12), Sprites().Disc()};
}

void AddJoystick(RectTransform& hud, GP_UIManagerScript& ui) {
    RectTransform& base = Element("Joystick", hud, kBottomLeft, {72, 48}, {280, 280});
    AddPicture(base, Sprites().Disc(), {0.04f, 0.06f, 0.10f, 0.35f});
    RectTransform& knob = Element("Knob", base, kCentre, {0, 0}, {124, 124});
    // Neither knob catches touches, so a finger put down on one still reaches the base, where the
    // joystick component sits.
    AddPicture(knob, Sprites().Disc(), {1, 1, 1, 0.8f}).raycastTarget = false;
    RectTransform& sprintKnob = Element("SprintKnob", base, kCentre, {0, 0}, {124, 124});
    AddPicture(sprintKnob, Sprites().Disc(), palette::kGold).raycastTarget = false;
    sprintKnob.gameObject().SetActive(false);
    auto& stick = base.gameObject().AddComponent<engine::TouchJoystick>();
    stick.radius = 100;
    // The stick is given the pale knob only; the gold one starts hidden and is handed to the UI
    // manager instead.
    stick.knob = &knob;
    ui.joystickNob = &knob.gameObject();
    ui.demoJoyStickNob = &sprintKnob.gameObject();
    ui.playerJoyStick = {&base.gameObject()};
}

/// Look zone (under everything), joystick and the action buttons.
RectTransform& AddTouchControls(GP_UIManagerScript& ui, GameManagerScript& mission) {
    RectTransform& controls = engine::UISystem::CreateCanvas("TouchControls", 0);
    // A value of 1 scales the canvas by screen height alone. The HUD uses the same setting, so
    // positions on the two canvases share one unit and can be compared, as the ammunition card
    // above the Jump button requires.
    controls.gameObject().GetComponent<engine::Canvas>()->matchWidthOrHeight = 1;
    controls.gameObject().AddComponent<engine::CanvasGroup>();
    RectTransform& zone = engine::UISystem::CreateElement("LookZone", controls);
    // The anchors span the right half at full height and the zero size adds nothing to them, so
    // the joystick at the left stays outside. The zone is created first, so the buttons made after
    // it lie on top and get their touches.
    zone.anchorMin = {0.5f, 0};
    zone.anchorMax = {1, 1};
    zone.sizeDelta = {0, 0};
    // Invisible, but still a raycast target: without a picture the zone would have nothing for a
    // touch to hit.
    AddPicture(zone, {}, glm::vec4(0));
    mission.playerRotator = &zone.gameObject().AddComponent<engine::TouchLookZone>();
    AddJoystick(controls, ui);
    AddFireButton(controls, ui);
    AddTouchAction(controls, "Aim", engine::VirtualButton::Aim, {-470, 280});
    AddTouchAction(controls, "Reload", engine::VirtualButton::Reload, {-400, 440});
    AddTouchAction(controls, "Jump", engine::VirtualButton::Jump, {-220, 480});
    AddMoveModifiers(controls, ui);
    ui.touchControlsCanvas = controls.gameObject().GetComponent<engine::Canvas>();
    ui.controllerUI = {&controls.gameObject()};
    return controls;
}

/// The pause button, top right.
void AddPauseButton(RectTransform& hud, GP_UIManagerScript& ui) {
    // A 9 mm touch target round a smaller disc.
    RectTransform& pause = Element("Pause", hud, kTopRight, {-4, -4}, {144, 144});
    // The clear picture makes the whole 144 square respond to touch, while the 88 disc inside is
    // only for show and lets touches through.
    AddPicture(pause, {}, glm::vec4(0));
    RectTransform& disc = Element("Disc", pause, kCentre, {0, 0}, {88, 88});
    AddPicture(disc, Sprites().Disc(), palette::kPanel).raycastTarget = false;
    Label(disc, "II", {.size = 34, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter});
    // The manager is captured by reference and has to outlive the button. The pause screen is
    // triggered before the ad is asked for.
    pause.gameObject().AddComponent<engine::Button>().onClick.AddListener([&ui] {
        ui.TriggerScreenWithoutDelay(GP_UIManagerScript::kPauseScreen);
        ui.TriggerOnPauseAd();
    });
}

/// The pop-up of the gameplay UI: a line of news across the upper middle (a picked-up item, an
/// objective, a store that cannot be saved to), shown for its stay time.
void AddPopUp(RectTransform& hud, GP_UIManagerScript& ui) {
    RectTransform& popup = Element("PopUp", hud, kCentre, {0, 250}, {1100, 96});
    // The panel reaches well into the right half of the screen, so it must not catch touches, or
    // looking around would stall while news is showing.
    AddPanel(popup, palette::kPanel, 24).raycastTarget = false;
    ui.popupText =
        &Label(popup, "", {.size = 32, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter});
    popup.gameObject().SetActive(false);
    ui.popupDialog = &popup.gameObject();
}

/// The full-screen layer the floating damage numbers rise on.
void AddDamageNumbers(RectTransform& hud, GameManagerScript& mission) {
    // Stretched over the whole HUD, so that numbers placed under it can appear anywhere on the
    // screen.
    RectTransform& layer = engine::UISystem::CreateElement("DamageNumbers", hud);
    layer.Stretch();
    mission.parentPopupTransform = &layer.gameObject();
}

/// Puts the time scale right as the mission starts and brings it back after a freeze.
void AddTimeScaleManager(GP_UIManagerScript& ui, GameObject& player) {
    auto& manager = GameObject::Create("SlomoTimeManager").AddComponent<SlomoTimeManagerScript>();
    manager.UIM = &ui;
    manager.player = &player;
}

// Links the UI manager with the player's parts in both directions: it gets the controller, the two
// rotators and the firing component, and each rotator found gets the manager. The `true` extends
// the search to inactive children, such as a part that is switched off while the HUD is built.
void WirePlayer(GP_UIManagerScript& ui, GameObject& player) {
    ui._playercontroller = player.GetComponent<playercontroller>();
    ui.rotCameraX = player.GetComponentInChildren<playerrotate>(true);
    ui.rotCameraY = player.GetComponentInChildren<camerarotate>(true);
    if (ui.rotCameraX) ui.rotCameraX->UIM = &ui;
    if (ui.rotCameraY) ui.rotCameraY->UIM = &ui;
    ui.rayCast = player.GetComponentInChildren<raycastfire>(true);
}

}  // namespace

// The player has to arrive complete: the controller and the weapon selector are dereferenced
// unchecked, and the weapon list should already be filled, because the knife's handler is looked
// up just once, while the crosshair is built.
void BuildMissionHud(GameManagerScript& mission, GameObject& player) {
    // The manager comes before the elements because nearly every helper below writes into its
    // fields.
    auto& ui = GameObject::Create("GP_UIManager").AddComponent<GP_UIManagerScript>();
    ui.gameObject().AddComponent<SaveProblemNotice>();
    WirePlayer(ui, player);
    AddTimeScaleManager(ui, player);
    RectTransform& hud = engine::UISystem::CreateCanvas("HUD", 1);
    hud.gameObject().GetComponent<engine::Canvas>()->matchWidthOrHeight = 1;
    hud.gameObject().AddComponent<engine::CanvasGroup>();
    auto& controller = *player.GetComponent<playercontroller>();
    auto& weapons = *player.GetComponent<weaponselector>();
    // Hit feedback and damage numbers go in first, so that the cards, banners and crosshair
    // created after them are drawn on top.
    AddHitFeedback(hud, player);
    AddDamageNumbers(hud, mission);
    AddHealth(hud, controller);
    AddCounters(hud, mission, ui);
    AddBanners(hud, mission);
    AddCrosshair(hud, ui, controller, weapons);
    AddAmmo(hud, weapons);
    AddLowAmmo(hud, controller);
    AddPauseButton(hud, ui);
    AddPopUp(hud, ui);
    BuildConsumablesHud(hud, player);
    RectTransform& controls = AddTouchControls(ui, mission);
    // This list takes both canvases, so panels can clear the touch controls away with the HUD. The
    // two lists below hold the HUD alone and leave the controls untouched.
    ui.HideScreenThingsForPanels = {&hud.gameObject(), &controls.gameObject()};
    ui.otherUI = {&hud.gameObject()};
    mission.episodeModeUIData = {&hud.gameObject()};
    // The panels come last, when the manager already knows the HUD and the controls.
    BuildMissionPanels(ui);
}

}  // namespace content
