/*
 * Lays out the match HUD, the respawn panel and the end canvas, and stores pointers to their
 * changing parts in the match manager, the clock, the result script and a few small scripts, so
 * layout lives here and updating lives there. BuildTDMHud runs the helpers and creates the clock
 * first, because both the score board and the end canvas fill it in. It looks up parts of the
 * mission HUD and the name-tag canvas by object name, so those have to be built before it is
 * called. The end canvas comes last, as it takes the list of objects the result screen hides.
 */
#include "content/scenes/TDMHud.h"

#include "content/EnemyTemplates.h"
#include "content/ShowWhileDown.h"
#include "content/scenes/KillFeed.h"
#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/KillGuiHandler.h"
#include "game/tdm/DTMManagerScript.h"
#include "game/tdm/TDMKillCalcScipt.h"
#include "game/tdm/TDMPlayerInvincibleHandlerScript.h"
#include "game/tdm/TDMPlayerSpawnHandler.h"
#include "game/tdm/TDMTimeHandlerScript.h"
#include "game/tdm/TDMVictoryDefeatScript.h"

namespace content {
namespace {

using namespace widgets;

// The team colours supply three components and the fourth makes them opaque. AddStatusLine tells
// the sides apart by comparing with kBlue, so the two colours must differ.
constexpr glm::vec4 kBlue{kTeamBlue[0], kTeamBlue[1], kTeamBlue[2], 1};
constexpr glm::vec4 kOrange{kTeamOrange[0], kTeamOrange[1], kTeamOrange[2], 1};
// Result rows per team. It equals kTeamSize in TDMArenaScenes.cpp, but nothing links the two
// constants, so change them together.
constexpr int kRows = 5;

/// An object the scene builder has made so far (the scene is not loaded yet, so Find sees none).
engine::GameObject* Built(std::string_view name) {
    // A linear search that returns the first match in the world's list. Objects already being
    // destroyed are skipped, so one on its way out is not taken for a new one of the same name.
    for (const auto& object : engine::World::Current().objects())
        if (object->name == name && !object->destroying()) return object.get();
    return nullptr;
}

engine::SpriteLibrary& Sprites() {
    return engine::UISystem::Current().sprites();
}

TextStyle Bold(float size, glm::vec4 color = palette::kText, TextAnchor align = TextAnchor::MiddleCenter) {
    return {.size = size,
            .color = color,
            .style = FontStyle::Bold,
            .align = align,
            .effect = engine::TextEffect::Outline};
}

// Returns the inner fill, not the track, so the caller can drive fillAmount directly. The bar
// starts empty; a caller that wants it full, such as AddProtection, sets the amount afterwards.
engine::Image& FillBar(RectTransform& parent, const char* name, glm::vec2 anchor, glm::vec2 at,
                       glm::vec2 size, glm::vec4 color, engine::FillOrigin origin) {
    RectTransform& track = Element(name, parent, anchor, at, size);
    AddPanel(track, palette::kTrack, 6);
    RectTransform& fillRt = engine::UISystem::CreateElement("Fill", track);
    fillRt.Stretch(3);
    engine::Image& fill = AddPicture(fillRt, {}, color);
    fill.type = engine::Image::Type::Filled;
    fill.fillOrigin = origin;
    fill.fillAmount = 0;
    return fill;
}

/// Blue score and bar on the left, the clock in the middle, orange on the right.
void AddScoreBoard(RectTransform& hud, DTMManagerScript& match, TDMTimeHandlerScript& clock) {
    RectTransform& board = Element("ScoreBoard", hud, kTop, {0, -20}, {860, 120});
    AddPanel(board, palette::kPanel);
    PlacedLabel(board, "BLUE", Bold(24, kBlue, TextAnchor::MiddleLeft), kTopLeft, {24, -8}, {200, 34});
    PlacedLabel(board, "ORANGE", Bold(24, kOrange, TextAnchor::MiddleRight), kTopRight, {-24, -8}, {200, 34});
    // The two sides mirror each other: the same offsets with the sign of x flipped, from the left
    // corner for blue and from the right for orange. Move one and the other has to follow.
    match.teamAT = &PlacedLabel(board, "0", Bold(54, kBlue), kTopLeft, {236, -6}, {110, 70});
    match.teamBT = &PlacedLabel(board, "0", Bold(54, kOrange), kTopRight, {-236, -6}, {110, 70});
    // Blue fills from its left end and orange from its right, so both bars grow from the board's
    // outer edges towards the middle.
    match.teamAResultBar =
        &FillBar(board, "BlueBar", kBottomLeft, {24, 16}, {300, 20}, kBlue, engine::FillOrigin::Left);
    match.teamBResultBar =
        &FillBar(board, "OrangeBar", kBottomRight, {-24, 16}, {300, 20}, kOrange, engine::FillOrigin::Right);
    clock.timerText = &PlacedLabel(board, "10:00", Bold(46, palette::kText), kTop, {0, -14}, {200, 60});
}

/// The status line under the board with the leading side's logo beside it.
void AddStatusLine(RectTransform& hud, DTMManagerScript& match) {
    RectTransform& line = Element("Status", hud, kTop, {0, -146}, {520, 56});
    match.statusTag = &PlacedLabel(line, "50 KILLS TO WIN!", Bold(32), kCentre, {0, 0}, {420, 56});
    for (const glm::vec4& color : {kBlue, kOrange}) {
        // Both logos share one spot and start hidden, so showing the two at once would overlap
        // them. The loop order fixes the indices: teamLogos[0] is blue with the letter A,
        // teamLogos[1] is orange with B.
        RectTransform& logo = Element("TeamLogo", line, {0, 0.5f}, {-10, 0}, {50, 50});
        AddPicture(logo, Sprites().Disc(), color);
        Label(logo, color == kBlue ? "A" : "B", Bold(28));
        logo.gameObject().SetActive(false);
        match.teamLogos.push_back(&logo.gameObject());
    }
}

/// "50+" over the crosshair for the player's kills, under the holder the kill path finds by tag.
void AddKillPoints(RectTransform& hud) {
    // The tagged holder stays active and only the label beneath it starts hidden. The pop-up
    // script sits on that label, so it is switched on and off together with the text.
    RectTransform& holder = Element("PointAdderHolder", hud, kCentre, {0, 120}, {300, 70});
    holder.gameObject().tag = "PointAdderHolder";
    engine::Text& points = PlacedLabel(holder, "50+", Bold(52, palette::kGold), kCentre, {0, 0}, {300, 70});
    auto& popup = points.gameObject().AddComponent<TDMKillCalcScipt>();
    popup.damagePointTM = &points;
    points.gameObject().SetActive(false);
}

// The match manager gets the whole card to switch on and off, while the script on the card gets
// only the bar.
void AddProtection(RectTransform& hud, DTMManagerScript& match) {
    RectTransform& card = Element("SpawnProtection", hud, kBottom, {0, 200}, {460, 80});
    AddPanel(card, palette::kPanel);
    PlacedLabel(card, "SPAWN PROTECTION", Bold(24, palette::kTeal), kTop, {0, -6}, {440, 32});
    engine::Image& bar =
        FillBar(card, "Bar", kBottom, {0, 12}, {400, 20}, palette::kTeal, engine::FillOrigin::Left);
    // Full at the start, unlike the score bars, which keep the zero that FillBar gives them.
    bar.fillAmount = 1;
    card.gameObject().AddComponent<TDMPlayerInvincibleHandlerScript>().invincibleBar = &bar;
    card.gameObject().SetActive(false);
    match.invincibleObj = &card.gameObject();
}

/// The countdown shown while the player is down.
void AddRespawnPanel(engine::GameObject& player) {
    // A canvas of its own at order 3, above the match HUD at 2 and below the end canvas at 4, so
    // the end of a match covers a running countdown.
    RectTransform& canvas = engine::UISystem::CreateCanvas("RespawnCanvas", 3);
    RectTransform& panel = Element("RespawnPanel", canvas, kCentre, {0, 60}, {620, 260});
    AddPanel(panel, palette::kPanel);
    PlacedLabel(panel, "YOU WERE KILLED", Bold(40, palette::kRed), kTop, {0, -20}, {600, 60});
    PlacedLabel(panel, "RESPAWN IN", Bold(28, palette::kTextDim), kTop, {0, -90}, {600, 40});
    engine::Text& count = PlacedLabel(panel, "5", Bold(84, palette::kText), kBottom, {0, 20}, {200, 100});
    // The countdown lives on the panel and is therefore switched on and off with it.
    auto& countdown = panel.gameObject().AddComponent<TDMPlayerSpawnHandler>();
    countdown.timerText = &count;
    panel.gameObject().SetActive(false);
    // The trigger has to sit on the canvas, which stays active, and not on the panel it shows,
    // which starts inactive.
    auto& trigger = canvas.gameObject().AddComponent<ShowWhileDown>();
    trigger.player = &player;
    trigger.panel = &panel.gameObject();
}

// Builds a hidden banner and returns its object. The caption pointer is an optional output for the
// label: pass null when the text is not needed later, as the defeat tag does.
engine::GameObject& EndTag(RectTransform& canvas, const char* name, const char* text, glm::vec4 color,
                           engine::Text** caption) {
    RectTransform& tag = Element(name, canvas, kTop, {0, -30}, {900, 120});
    AddPanel(tag, palette::kPanel);
    engine::Text& label = Label(tag, text, Bold(80, color));
    if (caption) *caption = &label;
    tag.gameObject().SetActive(false);
    return tag.gameObject();
}

/// One result row: rank, name, kills, score, a divider, then the best-player badge (child 5) over
/// the rank.
void AddRow(RectTransform& table, int i, glm::vec4 color, std::vector<engine::Ref<engine::GameObject>>& rows,
            std::vector<engine::Ref<engine::Text>>& names, std::vector<engine::Ref<engine::Text>>& kills,
            std::vector<engine::Ref<engine::Text>>& scores) {
    // Rows step down by 74 and are 66 high, which leaves a gap of 8. Row 0 starts at -70 and row 4
    // at -366, ending at -432, just inside the table's height of 450. A sixth row would run out of
    // the table.
    RectTransform& row = Element("Row" + std::to_string(i), table, kTopLeft, {0, -70 - i * 74.0f}, {760, 66});
    AddPanel(row, palette::kRaised, 12);
    PlacedLabel(row, std::to_string(i + 1), Bold(28, color), {0, 0.5f}, {14, 0}, {40, 50});
    // Each call appends one entry to the names, kills, scores and rows lists, so the same index
    // means the same row in all four. Skipping one of them would shift every later row.
    names.emplace_back(&PlacedLabel(row, "", Bold(28, palette::kText, TextAnchor::MiddleLeft), {0, 0.5f},
                                    {90, 0}, {360, 50}));
    kills.emplace_back(&PlacedLabel(row, "0", Bold(28), {1, 0.5f}, {-190, 0}, {120, 50}));
    scores.emplace_back(&PlacedLabel(row, "0", Bold(28, palette::kGold), {1, 0.5f}, {-70, 0}, {120, 50}));
    RectTransform& divider = Element("Divider", row, {0, 0}, {0, 0}, {760, 2});
    AddPicture(divider, {}, color);
    // The four labels and the divider take child indices 0 to 4, so the badge must be created
    // right after them. A new child added earlier in the row would move it away from index 5.
    RectTransform& badge = Element("BestPlayer", row, {0, 0.5f}, {4, 0}, {72, 50});
    AddPanel(badge, palette::kGold, 12);
    Label(badge, "MVP", Bold(22, palette::kPanel));
    badge.gameObject().SetActive(false);
    row.gameObject().SetActive(false);
    rows.emplace_back(&row.gameObject());
}

// The title serves as both the object's name and the heading. The returned label is the team's
// kill total beside that heading; the rows go straight into the result script's lists for the
// chosen side.
engine::Text& AddTable(RectTransform& screen, const char* title, glm::vec2 at, glm::vec4 color,
                       TDMVictoryDefeatScript& result, bool teamA) {
    RectTransform& table = Element(title, screen, kTop, at, {760, 450});
    PlacedLabel(table, title, Bold(34, color, TextAnchor::MiddleLeft), kTopLeft, {0, 0}, {400, 56});
    // The right offsets of -190 and -70 and the widths of 120 repeat those of the kills and score
    // cells in AddRow, and the rows are as wide as the table, so each heading stands over its
    // column.
    PlacedLabel(table, "KILLS", Bold(22, palette::kTextDim), kTopRight, {-190, -16}, {120, 40});
    PlacedLabel(table, "SCORE", Bold(22, palette::kTextDim), kTopRight, {-70, -16}, {120, 40});
    for (int i = 0; i < kRows; ++i)
        teamA ? AddRow(table, i, color, result.TeamAListHolder, result.teamAPlayersName,
                       result.teamAPlayerskill, result.teamAPlayersScore)
              : AddRow(table, i, color, result.TeamBListHolder, result.teamBPlayersName,
                       result.teamBPlayerskill, result.teamBPlayersScore);
    return PlacedLabel(table, "0", Bold(48, color, TextAnchor::MiddleLeft), kTopLeft, {290, 2}, {140, 56});
}

// Everything here starts hidden and is handed over by position: tagsText holds won, lost, draw in
// that order, and tags holds the gold ring, then the red one. Reordering an array changes which
// index means which outcome.
void AddOutcomeCaptions(RectTransform& screen, TDMVictoryDefeatScript& result) {
    const struct {
        const char* text;
        glm::vec4 color;
    } captions[] = {
        {"YOUR TEAM WON", palette::kHealth}, {"YOUR TEAM LOST", palette::kRed}, {"DRAW", palette::kGold}};
    for (const auto& caption : captions) {
        engine::Text& label =
            PlacedLabel(screen, caption.text, Bold(36, caption.color), kTop, {0, -150}, {900, 50});
        label.gameObject().SetActive(false);
        result.tagsText.emplace_back(&label.gameObject());
    }
    for (const glm::vec4 color : {palette::kGold, palette::kRed}) {
        RectTransform& picture = Element("OutcomePicture", screen, kTop, {-520, -36}, {90, 90});
        AddPicture(picture, Sprites().Ring(10), color);
        picture.gameObject().SetActive(false);
        result.tags.emplace_back(&picture.gameObject());
    }
}

// The click handlers keep a reference to the result script. It sits on the screen object, and the
// buttons are children of that object.
void AddResultButtons(RectTransform& screen, TDMVictoryDefeatScript& result) {
    engine::Button& next = AddButton(Element("NEXT", screen, kBottomRight, {-60, 50}, {340, 100}),
                                     "NEXT MATCH", palette::kAccent);
    next.onClick.AddListener([&result] { result.BtnNextTDMMatch(); });
    engine::Button& home =
        AddButton(Element("MENU", screen, kBottomLeft, {60, 50}, {300, 100}), "MENU", palette::kRaised);
    home.onClick.AddListener([&result] { result.BtnHomeClick(); });
    // Created after the buttons so that, once shown, it covers them and the rest of the screen.
    RectTransform& loading = Element("Loading", screen, kCentre, {0, 0}, {1920, 1080});
    AddPanel(loading, {0.02f, 0.03f, 0.05f, 0.95f}, 0);
    Label(loading, "LOADING...", Bold(60));
    loading.gameObject().SetActive(false);
    result.Loading = &loading.gameObject();
}

// The result script must already sit on a UI element, since its RectTransform is used without a
// check. The buttons are added last because the loading cover they bring has to lie over
// everything else.
void AddResultScreen(TDMVictoryDefeatScript& result) {
    RectTransform& screen = *result.gameObject().GetComponent<engine::RectTransform>();
    screen.Stretch();
    AddPanel(screen, {0.02f, 0.03f, 0.06f, 0.9f}, 0);
    AddOutcomeCaptions(screen, result);
    // The tables are 760 wide and centred 400 to either side of the middle, so they span -780 to
    // -20 and 20 to 780, with a gap of 40 between them.
    result.teamAtotalKills = &AddTable(screen, "BLUE TEAM", {-400, -220}, kBlue, result, true);
    result.teamBtotalKills = &AddTable(screen, "ORANGE TEAM", {400, -220}, kOrange, result, false);
    RectTransform& reward = Element("Reward", screen, kBottom, {0, 190}, {600, 80});
    AddPicture(Element("Coin", reward, {0, 0.5f}, {120, 0}, {64, 64}),
               Sprites().IconSprite(engine::Icon::Coin));
    result.coinsText = &PlacedLabel(reward, "+0", Bold(54, palette::kGold, TextAnchor::MiddleLeft), {0, 0.5f},
                                    {200, 0}, {380, 70});
    PlacedLabel(screen, "NEXT MATCH IN", Bold(28, palette::kTextDim), kBottom, {0, 120}, {400, 40});
    result.timer = &PlacedLabel(screen, "10 Sec.", Bold(40), kBottom, {0, 60}, {400, 56});
    AddResultButtons(screen, result);
}

/// The canvas switched on when the match ends: the victory and defeat tags over the result screen.
void AddEndCanvas(DTMManagerScript& match, TDMTimeHandlerScript& clock,
                  std::vector<engine::Ref<engine::GameObject>> hidden) {
    // The result element is created before the two tags, and later siblings draw on top, so
    // swapping the order would hide the tags behind the result screen.
    RectTransform& canvas = engine::UISystem::CreateCanvas("TDMEndCanvas", 4);
    RectTransform& screenRt = engine::UISystem::CreateElement("TDMResult", canvas);
    auto& result = screenRt.gameObject().AddComponent<TDMVictoryDefeatScript>();
    result.dtmManager = &match;
    result.objToDisable = std::move(hidden);
    AddResultScreen(result);
    engine::Text* caption = nullptr;
    match.victoryTAG = &EndTag(canvas, "VictoryTag", "VICTORY", palette::kHealth, &caption);
    match.victoryTag = caption;
    match.defeatTAG = &EndTag(canvas, "DefeatTag", "DEFEAT", palette::kRed, nullptr);
    // The clock shares the very same tags and canvas with the match manager, so these lines must
    // follow the EndTag calls that create them.
    clock.TDMCompletaionScreen = match.victoryTAG;
    clock.TDMDefeatTag = match.defeatTAG;
    clock.victoryTag = match.victoryTag;
    auto* end = canvas.gameObject().GetComponent<engine::Canvas>();
    match.mainCanvas = clock.mainCanvas = end;
    // The canvas is off in two ways, by its component and by its object, and both have to be
    // switched on before it can show.
    end->SetEnabled(false);
    canvas.gameObject().SetActive(false);
}

}  // namespace

void BuildTDMHud(DTMManagerScript& match, engine::GameObject& player) {
    RectTransform& hud = engine::UISystem::CreateCanvas("TDMHud", 2);
    hud.gameObject().GetComponent<engine::Canvas>()->matchWidthOrHeight = 1;
    auto& clock = hud.gameObject().AddComponent<TDMTimeHandlerScript>();
    AddScoreBoard(hud, match, clock);
    AddStatusLine(hud, match);
    AddKillPoints(hud);
    match.killFeed = &AddKillFeed(hud);
    AddProtection(hud, match);
    AddRespawnPanel(player);
    // These lookups rely on the order in BuildArena, where the name-tag canvas and BuildMissionHud
    // come before this call. Without a GP_UIManager the hand-over of the player's HUDs is skipped.
    engine::GameObject* manager = Built("GP_UIManager");
    auto* ui = manager ? manager->GetComponent<GP_UIManagerScript>() : nullptr;
    engine::GameObject* storyHud = Built("HUD");
    engine::GameObject* controls = Built("TouchControls");
    if (ui) ui->TDMPlayerUI = {&hud.gameObject(), storyHud};
    // The story mission's counters and cash have no place in a match.
    for (const char* name : {"MissionInfo", "Cash"})
        if (engine::GameObject* part = Built(name)) match.objToDisable.emplace_back(part);
    // The result screen hides every HUD, the touch controls and the teammates' names.
    AddEndCanvas(match, clock, {storyHud, controls, &hud.gameObject(), Built("NameTags")});
}

}  // namespace content
