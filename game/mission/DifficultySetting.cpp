#include "game/mission/DifficultySetting.h"

#include <algorithm>

#include "engine/ai/AIBaseScript.h"
#include "engine/ai/GunScript.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/persistence/PrefKeys.h"

int DifficultySetting::Stored() {
    return std::clamp(engine::PlayerPrefs::GetInt(keys::Difficulty, kRegular), kRecruit, kElite);
}

engine::BotSkill DifficultySetting::SkillFor(int level) {
    // aim error, reaction time, burst length
    constexpr std::array<engine::BotSkill, 4> kSkills{{
        {3.6f, 2.2f, 0.5f},   // Recruit: misses most shots at 20 m and gives time to react
        {1.8f, 1.4f, 0.75f},  // Regular
        {1.0f, 1.0f, 1.0f},   // Veteran
        {0.7f, 0.7f, 1.5f},   // Elite
    }};
    return kSkills[static_cast<std::size_t>(std::clamp(level, kRecruit, kElite))];
}

void DifficultySetting::ApplyTo(engine::GameObject& bot) {
    const engine::BotSkill skill = SkillFor(Stored());
    for (engine::AIBaseScript* brain : bot.GetComponentsInChildren<engine::AIBaseScript>(true))
        brain->skill = skill;
    for (engine::GunScript* gun : bot.GetComponentsInChildren<engine::GunScript>(true))
        gun->burstScale = skill.burstScale;
}

void DifficultySetting::Step(int delta) {
    engine::PlayerPrefs::SetInt(keys::Difficulty, std::clamp(Stored() + delta, kRecruit, kElite));
    Show();
}

void DifficultySetting::Start() {
    Show();
}

void DifficultySetting::Show() {
    if (engine::Text* label = nameLabel.get())
        label->text = std::string(kNames[static_cast<std::size_t>(Stored())]);
}
