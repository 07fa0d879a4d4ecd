/*
 * Fills the two progress cards from the stored preferences each time the panel is enabled, and
 * passes a story-mode choice on to the registered callbacks. No progress is cached between two
 * enablings.
 */
#include "game/story/MM_ModeSelect.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/menu/progressbarMode.h"
#include "game/persistence/PrefKeys.h"

namespace storyModeAlt {

namespace {

constexpr int kEpisodes = 4;
constexpr int kCampaignMissions = 50;

// A card missing from the list looks the same as a null one, so OnEnable needs a single test.
progressbarMode* Card(const std::vector<engine::Ref<progressbarMode>>& cards, std::size_t i) {
    return i < cards.size() ? cards[i].get() : nullptr;
}

}  // namespace

// In whole numbers, a stored 0 gives 100 / 50 = 2 and a stored 49 gives 5000 / 50 = 100, so four
// episodes at 49 reach 400, a full bar.
int MM_ModeSelect::EpisodeProgressSum() {
    int sum = 0;
    for (int i = 0; i < kEpisodes; ++i)
        sum += (engine::PlayerPrefs::GetInt(keys::Key(keys::Episode_, i)) * 100 + 100) / 50;
    return sum;
}

void MM_ModeSelect::OnEnable() {
    if (progressbarMode* story = Card(Modes, 0)) {
        const int sum = EpisodeProgressSum();
        engine::Log::InfoF("old:", sum / 400.0f);
        story->FillPercent(sum / 4);
        story->FillImage(sum / 400.0f);
    }
    if (progressbarMode* campaign = Card(Modes, 1)) {
        const int p = engine::PlayerPrefs::GetInt(keys::storymode);
        // The stored frontier is zero-based, hence p + 1: a stored 24 fills 25 / 50 = 0.5 and
        // shows 50 %. The cast keeps the fraction, which integer division would drop.
        campaign->FillImage((p + 1) / static_cast<float>(kCampaignMissions));
        campaign->FillPercent((p + 1) * 100 / kCampaignMissions);
    }
}

void MM_ModeSelect::Storymode(int) {
    for (const auto& call : OnStoryModeSelection)
        if (call) call();
}

}  // namespace storyModeAlt
