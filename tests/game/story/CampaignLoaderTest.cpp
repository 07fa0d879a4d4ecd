// The typed story campaign: the shipped list, and bad files that name the file and the record.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/story/CampaignLoader.h"

namespace {

// Loads the shipped campaign and feeds small broken ones to the same loader. Both go in with this
// episode count, which sets the valid env values to 0 up to 4. The shipped list must have 50
// missions, reach every episode and vary its objectives, while each broken text must give no
// missions and an error that starts with the file and the place in it.
constexpr int kEpisodes = 5;

TEST(CampaignLoader, TheShippedCampaignMixesObjectivesInEveryEpisode) {
    const CampaignLoadResult campaign =
        CampaignLoader::Load(std::string(VASK_TEST_ASSETS) + "/data/campaign.json", kEpisodes);
    ASSERT_TRUE(campaign) << campaign.error;
    ASSERT_EQ(campaign.missions.size(), 50u);
    std::set<int> environments;
    for (int episode = 0; episode < kEpisodes; ++episode) {
        std::set<StoryModeType> firstTypes;
        for (const auto& mission : campaign.missions) {
            // Stops collecting at three different types, so an episode passes with three or more
            // wherever they stand in its list: A, A, B, C passes and A, A, B does not.
            if (mission.env == episode && firstTypes.size() < 3) firstTypes.insert(mission.type);
        }
        EXPECT_EQ(firstTypes.size(), 3u)
            << "episode " << episode << " opens with one objective over and over";
    }
    for (const auto& mission : campaign.missions) environments.insert(mission.env);
    // The loop above already needs missions in episodes 0 to 4, so a count of exactly five also
    // rules out any other env value.
    EXPECT_EQ(environments.size(), static_cast<std::size_t>(kEpisodes)) << "every episode has missions";
}

TEST(CampaignLoader, ABadCampaignNamesTheFileAndTheRecord) {
    struct Case {
        std::string text, error;
    };
    const Case cases[] = {
        {"{", "campaign.json: not valid JSON"},
        {R"({"missions": []})", "campaign.json: missions: expected at least one mission"},
        {R"({"missions": [{"env": 5, "type": "ClearArea", "description": "x"}]})",
         "campaign.json: missions[0].env"},
        {R"({"missions": [{"env": 1.5, "type": "ClearArea", "description": "x"}]})",
         "campaign.json: missions[0].env"},
        {R"({"missions": [{"env": 0, "type": "NonStory", "description": "x"}]})",
         "campaign.json: missions[0].type"},
        {R"({"missions": [{"env": 0, "type": "ClearArea", "description": "a\u0007b"}]})",
         "campaign.json: missions[0].description"},
        {R"({"missions": [{"env": 0, "type": "ClearArea"}]})", "campaign.json: missions[0].description"},
        {R"({"missions": [{"env": 0, "type": "ClearArea", "description": "x", "boss": 1}]})",
         "campaign.json: missions[0].boss: unknown key"},
    };
    for (const Case& c : cases) {
        const CampaignLoadResult result = CampaignLoader::Parse(c.text, "campaign.json", kEpisodes);
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.missions.empty());
        // Compares only as many characters as the case gives, so a case that ends at the field
        // name leaves the rest of the message free.
        EXPECT_EQ(result.error.substr(0, c.error.size()), c.error) << c.text << " -> " << result.error;
    }
}

}  // namespace
