/*
 * Builds the ranks panel: two leaderboards side by side, for kills and headshots, with a shared
 * error box and a REFRESH button. A RankSystemHandler on the panel's root runs it; the functions
 * here create the widgets and store them in the handler and its two Board records. List rows come
 * from a prefab, while the player's own row is built once under each list, and both get their
 * layout from RowFace. The scores come from the source given in the context or, without one, from
 * the source MenuLeaderboard picks.
 */
#include "content/scenes/RanksPanel.h"

#include "content/scenes/MenuArt.h"
#include "content/scenes/PanelFrame.h"
#include "content/scenes/TDMArenaScenes.h"
#include "content/scenes/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/FallbackLeaderboardSource.h"
#include "engine/services/HttpLeaderboardSource.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"
#include "game/menu/OfflineLeaderboardSource.h"
#include "game/menu/PlayerStatsSetterScript.h"
#include "game/menu/RankSystemHandler.h"
#include "game/persistence/PrefKeys.h"

namespace content {
namespace {

using namespace widgets;

constexpr float kRowHeight = 88;
constexpr std::uint32_t kBoardSeed = 20261225;
// Indexed by medal slot, gold first. Medals and flairs both use it, so slot m has the same colour
// in a row's icon and its ring.
constexpr glm::vec4 kMedals[3] = {palette::kGold, {0.80f, 0.83f, 0.88f, 1}, {0.85f, 0.52f, 0.26f, 1}};

engine::SpriteLibrary& Sprites() {
    return engine::UISystem::Current().sprites();
}

TextStyle Bold(float size, glm::vec4 color = palette::kText, TextAnchor align = TextAnchor::MiddleLeft) {
    return {.size = size, .color = color, .style = FontStyle::Bold, .align = align};
}

/// Rank, medal, flag, name and count across a row; returns the medal objects.
std::array<engine::Ref<GameObject>, 3> RowFace(RectTransform& row, engine::Ref<engine::Text>& rank,
                                               engine::Ref<engine::Image>& flag,
                                               engine::Ref<engine::Text>& name,
                                               engine::Ref<engine::Text>& count) {
    // The parts run from the left edge without overlapping: rank 16 to 106, medal 112 to 168, flag
    // 184 to 256, name 276 to 656. The count is held to the right edge instead, so a wider row
    // only opens the space before it.
    rank = &Label(Element("Rank", row, {0, 0.5f}, {16, 0}, {90, 70}), "",
                  Bold(32, palette::kText, TextAnchor::MiddleCenter));
    std::array<engine::Ref<GameObject>, 3> medals;
    for (std::size_t m = 0; m < 3; ++m) {
        // The three medals lie on the same spot and start hidden, so no more than one should be
        // shown at a time.
        engine::Image& medal = AddPicture(Element("Medal", row, {0, 0.5f}, {112, 0}, {56, 56}),
                                          Sprites().IconSprite(engine::Icon::Medal), kMedals[m]);
        medal.raycastTarget = false;
        medal.gameObject().SetActive(false);
        medals[m] = &medal.gameObject();
    }
    flag = &AddPicture(Element("Flag", row, {0, 0.5f}, {184, 0}, {72, 48}), {});
    name = &Label(Element("Name", row, {0, 0.5f}, {276, 0}, {380, 70}), "", {.size = 30});
    count = &Label(Element("Count", row, {1, 0.5f}, {-24, 0}, {170, 70}), "",
                   Bold(32, palette::kText, TextAnchor::MiddleRight));
    return medals;
}

// The builder captures nothing, so the prefab can be kept in a Board and used long after this
// function has returned.
engine::Prefab RowTemplate() {
    return engine::Prefab("RankRow", [](GameObject& root) {
        auto& row = root.AddComponent<RectTransform>();
        row.Place(kTopLeft, {0, 0}, {0, kRowHeight});
        AddPanel(row, palette::kRaised, 16);
        auto& stats = root.AddComponent<PlayerStatsSetterScript>();
        // RowFace fills the text and flag references through its parameters and returns the
        // medals; the handler of each row then reaches its widgets without searching for them.
        stats.icons = RowFace(row, stats.playerIDText, stats.playerFlagImage, stats.playerNameText,
                              stats.playerKillText);
        for (std::size_t m = 0; m < 3; ++m) {
            RectTransform& flair = AddRing(row, "Flair", kMedals[m], 4, 2);
            flair.gameObject().SetActive(false);
            stats.flairs[m] = &flair.gameObject();
        }
    });
}

/// One leaderboard over half of the card: heading, list, loading line and the player's own row.
void BoardColumn(RectTransform& card, RankSystemHandler::Board& board, const char* heading, bool right) {
    RectTransform& column = engine::UISystem::CreateElement(heading, card);
    column.anchorMin = {right ? 0.5f : 0, 0};
    column.anchorMax = {right ? 1 : 0.5f, 1};
    column.pivot = {0.5f, 0.5f};
    // With the anchors spanning half the card, these are amounts taken off: 35 at each side and
    // 170 in height. The shift of -60 splits that height into 85 + 60 = 145 above, clear of the
    // title and buttons, and 85 - 60 = 25 below.
    column.sizeDelta = {-70, -170};
    column.anchoredPosition = {0, -60};
    Label(Element("Heading", column, kTopLeft, {8, 0}, {600, 56}), heading, Bold(34, palette::kAccent));
    // The 64 clears the 56-high heading, and the 130 clears the player's own row, which reaches
    // from 10 to 120 above the column's bottom.
    RectTransform& view = Inset(engine::UISystem::CreateElement("List", column), 0, 64, 0, 130);
    RectTransform& content = AddScrollList(view, 8);
    // Looked up on the view, so this has to follow AddScrollList, which sets up the scrolling
    // there.
    board.scrollView = view.gameObject().GetComponent<engine::ScrollRect>();
    board.scrollContent = &content.gameObject();
    board.scrollItemPrefab = RowTemplate();
    board.holder = &view.gameObject();
    board.loading = &Label(Element("Loading", column, kCentre, {0, 0}, {500, 60}), "Loading...",
                           Bold(32, palette::kTextDim, TextAnchor::MiddleCenter))
                         .gameObject();
    RectTransform& own = Element("You", column, kBottomLeft, {0, 10}, {0, 110});
    // Stretches the row across the column; its width of 0 then means nothing added to the column's
    // width.
    own.anchorMax = {1, 0};
    AddPanel(own, {0.18f, 0.24f, 0.34f, 1}, 18);
    engine::Ref<engine::Image> flag;
    board.ranks = RowFace(own, board.rankID, flag, board.name, board.count);
    board.flag = flag;
    // The own row has a single gold ring, unlike the list rows with one for each medal colour.
    RectTransform& flair = AddRing(own, "Flair", palette::kGold, 5, 3);
    flair.gameObject().SetActive(false);
    board.flair = &flair.gameObject();
    board.playerDataHolder = &own.gameObject();
}

// Called after both columns, so the box is drawn over them. The text is a child of the box and
// shows only while the box does.
void ErrorPanel(RectTransform& card, RankSystemHandler& ranks) {
    RectTransform& box = Element("Error", card, kCentre, {0, -40}, {900, 220});
    AddPanel(box, {0.16f, 0.08f, 0.08f, 0.96f});
    ranks.errorPanelText = &Label(Inset(engine::UISystem::CreateElement("Text", box), 30, 20, 30, 20), "",
                                  Bold(32, palette::kText, TextAnchor::MiddleCenter));
    ranks.networkUnAvailablePanel = &box.gameObject();
    box.gameObject().SetActive(false);
}

}  // namespace

std::shared_ptr<engine::LeaderboardSource> OfflineLeaderboard() {
    // The seed is fixed, so separate calls do not start from different random numbers.
    return std::make_shared<OfflineLeaderboardSource>(BotNames(), kBoardSeed);
}

/// The online board when the settings name one, falling back to the shipped board.
std::shared_ptr<engine::LeaderboardSource> MenuLeaderboard() {
    const std::string url = engine::PlayerPrefs::GetString(keys::LeaderboardURL, "");
    // With no address stored, GetString returns the empty default and no HTTP source is made.
    if (url.empty()) return OfflineLeaderboard();
    return std::make_shared<engine::FallbackLeaderboardSource>(
        std::make_shared<engine::HttpLeaderboardSource>(url), OfflineLeaderboard());
}

engine::GameObject& BuildRanksPanel(RectTransform& parent, RanksContext context) {
    const PanelFrame frame = BuildPanelFrame(parent, "RanksPanel", "RANKS", std::move(context.onClosed));
    RectTransform& card = frame.card;
    auto& ranks = frame.root.gameObject().AddComponent<RankSystemHandler>();  // fetches when opened
    // Set while the panel is still hidden, because the handler needs a source by the time it first
    // opens. A source passed in the context wins over the stored setting.
    ranks.source = context.source ? context.source : MenuLeaderboard();
    ranks.flagsSprites = FlagSprites();
    BoardColumn(card, ranks.kills, "KILLS", false);
    BoardColumn(card, ranks.headshots, "HEADSHOTS", true);
    ErrorPanel(card, ranks);
    engine::Button& refresh =
        AddButton(Element("REFRESH", card, kTopRight, {-30, -24}, {260, 96}), "REFRESH", palette::kRaised);
    refresh.onClick.AddListener([&ranks] { ranks.BtnRefreshUserRanks(); });
    // The handler also keeps the button itself, besides receiving its clicks.
    ranks.btnRefresh = &refresh;
    return frame.root.gameObject();
}

}  // namespace content
