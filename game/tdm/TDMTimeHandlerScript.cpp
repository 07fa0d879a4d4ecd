/*
 * Runs the match clock on a repeating call and settles the result when the time is out.
 * UpdateTimer takes time off and writes the label; at zero it hands over to TimeUp, which compares
 * the teams' kills, shows the matching tag and opens the end canvas.
 */
#include "game/tdm/TDMTimeHandlerScript.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/tdm/DTMManagerScript.h"

namespace {

constexpr float kTick = 0.01667f;

/// At least two digits, rounded to the nearest whole number ("60" for 59.6).
std::string TwoDigits(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02.0f", std::round(value));
    return text;
}

}  // namespace

void TDMTimeHandlerScript::Start() {
    if (!timerText) return;
    timerText->text = "Time Left: 20:00:000";
    InvokeRepeating("UpdateTimer", 0, kTick);
}

void TDMTimeHandlerScript::UpdateTimer() {
    engine::Text* label = timerText.get();
    // The repeating call is not cancelled at the end, so timesUp keeps later ticks from ending the
    // match again.
    if (!label || timesUp) return;
    time -= engine::Time::deltaTime();
    if (time <= 0) return TimeUp();
    // The minutes are floored first, or rounding would lift them: 598.4 s is 9.97 minutes and
    // shows as "09:58".
    label->text = TwoDigits(std::floor(time / 60)) + ":" + TwoDigits(std::fmod(time, 60.0f));
}

void TDMTimeHandlerScript::TimeUp() {
    timesUp = true;
    const DTMManagerScript* match = DTMManagerScript::Instance;
    const int a = match ? match->TeamAKills : 0;
    const int b = match ? match->TeamBKills : 0;
    if (a < b) {
        if (TDMDefeatTag) TDMDefeatTag->SetActive(true);
    } else {
        // A draw shares the win screen, with the caption and colour changed first; without a match
        // manager both counts are 0, which is a draw.
        if (a == b && victoryTag) {
            victoryTag->text = "Draw";
            victoryTag->color = drawColor;
        }
        if (TDMCompletaionScreen) TDMCompletaionScreen->SetActive(true);
    }
    DTMManagerScript::OpenEndCanvas(mainCanvas.get());
}
