/*
 * Adds up frame time and writes it to a label, carrying into minutes and hours.
 */
#include "game/mission/TimeCalculatorScript.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void TimeCalculatorScript::Update() {
    seconds += engine::Time::deltaTime();
    if (timeText)
        timeText->text = std::to_string(minutes) + " : " + std::to_string(static_cast<int>(seconds));
    if (seconds >= 60) {
        seconds = 0;
        ++minutes;
    } else if (minutes >= 60) {
        // Checked only on frames without a seconds carry, so the hour follows one frame later.
        minutes = 0;
        ++hours;
    }
}
