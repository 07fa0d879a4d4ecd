/*
 * Counts down in a coroutine that is started when the panel is enabled, and sets the game's global
 * time scale along the way.
 */
#include "game/tdm/TDMPlayerSpawnHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kSlowFrom = 5;
constexpr float kSlowScale = 0.001f;
}  // namespace

void TDMPlayerSpawnHandler::OnEnable() {
    countDown = defaultCountDownAmount;
    if (engine::Text* label = timerText.get()) label->text = std::to_string(countDown);
    StartCoroutine(CountDown());
}

engine::Routine TDMPlayerSpawnHandler::CountDown() {
    while (countDown > 0) {
        // Real time is needed: at a scale of 0.001 a scaled second would last about 1000 s.
        co_await engine::WaitForSecondsRealtime(1);
        --countDown;
        if (engine::Text* label = timerText.get()) label->text = std::to_string(countDown);
        // Tested after the decrement, so a start of 6 slows the game after one second.
        if (countDown == kSlowFrom) engine::Time::SetTimeScale(kSlowScale);
        if (countDown == 0) {
            engine::Time::SetTimeScale(1);
            gameObject().SetActive(false);
            co_return;
        }
    }
}
