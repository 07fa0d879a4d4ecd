#pragma once
// The player's choice of how well the computer soldiers fight, and the settings row that changes
// it. Recruit bots aim wide, react late and fire short bursts, so a beginner has time to answer;
// Veteran bots fight as the soldiers were first tuned; Elite bots punish standing in the open.
// The choice applies to every bot that comes into a mission after it is made.
#include <array>
#include <string_view>

#include "engine/ai/BotSkill.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class DifficultySetting : public engine::Component {
public:
    static constexpr int kRecruit = 0, kRegular = 1, kVeteran = 2, kElite = 3;
    static constexpr std::array<std::string_view, 4> kNames{"RECRUIT", "REGULAR", "VETERAN", "ELITE"};

    engine::Ref<engine::Text> nameLabel;  ///< shows the current level's name

    /// The stored level ("Difficulty"), Regular when absent, held to the four levels.
    static int Stored();
    static engine::BotSkill SkillFor(int level);
    /// Give a bot's brain and gun the stored level's skill.
    static void ApplyTo(engine::GameObject& bot);

    /// One level harder (+1) or easier (−1), stopping at the ends; stored at once.
    void Step(int delta);

    void Start() override;

private:
    void Show();
};
