// Each objective type of the yard played by the autoplay pilot through the player's controls, to a
// won mission: the area cleared, the bomb defused, the hostage freed and brought out, the flag zone
// held, the carried bomb planted.
#include <gtest/gtest.h>

#include "StoryMissionRun.h"
#include "content/Scenes.h"
#include "engine/core/GameObject.h"
#include "game/mission/BombSiteScript.h"
#include "game/mission/HostageScript.h"
#include "game/mission/StoryMode_handler.h"
#include "game/mission/mode_CaptureFlag.h"

namespace {

using storyModeAlt::StoryMode_handler;
using vask::test::StoryMissionRun;
using vask::test::TestDataDir;

constexpr double kMissionLimit = 300;  // sim seconds

template <class T>
const T* Find() {
    for (const auto& object : engine::World::Current().objects())
        if (const auto* c = object->GetComponent<T>()) return c;
    return nullptr;
}

/// The objective itself was done, not only the fight won.
bool ObjectiveDone(StoryModeType type) {
    const StoryMode_handler* story = StoryMode_handler::Instance;
    switch (type) {
        case StoryModeType::BombDiffuse:
        case StoryModeType::CaptureFlag:
            return story->ObjectiveZone() && story->ObjectiveZone()->won();
        // The last kill also wins a rescue, sometimes before the hostage is out.
        case StoryModeType::RescueMission:
            return Find<storyModeAlt::HostageScript>()->freed();
        case StoryModeType::BombPlant:
            return Find<BombSiteScript>()->planted();
        default:
            return true;
    }
}

}  // namespace

TEST(ObjectiveAutoplay, EveryObjectiveTypeOfTheYardIsPlayedToAWin) {
    struct Case {
        int mission;
        StoryModeType type;
        const char* name;
    };
    for (const Case c :
         {Case{0, StoryModeType::ClearArea, "ClearArea"}, Case{1, StoryModeType::BombDiffuse, "BombDiffuse"},
          Case{2, StoryModeType::RescueMission, "RescueMission"},
          Case{3, StoryModeType::CaptureFlag, "CaptureFlag"},
          Case{4, StoryModeType::BombPlant, "BombPlant"}}) {
        SCOPED_TRACE(c.name);
        const TestDataDir dir;
        StoryMissionRun run(dir, 2, c.mission, true);
        ASSERT_NE(StoryMode_handler::Instance, nullptr);
        EXPECT_EQ(StoryMode_handler::Instance->CurrentMode, c.type);
        EXPECT_EQ(run.PlayOut(kMissionLimit), MissionOutcome::Result::Won);
        EXPECT_TRUE(ObjectiveDone(c.type));
        EXPECT_NE(content::OutcomeSummary().find(std::string("objective=") + c.name), std::string::npos);
    }
}
