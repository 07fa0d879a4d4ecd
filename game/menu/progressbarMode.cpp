/*
 * Logs the value and writes it unconverted, 0.42 for the picture or 42 for the label; neither call
 * updates the other part.
 */
#include "game/menu/progressbarMode.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void progressbarMode::FillImage(float val) {
    engine::Log::InfoF(val);
    if (engine::Image* fill = fillbar.get()) fill->fillAmount = val;
}

void progressbarMode::FillPercent(int val) {
    engine::Log::InfoF(val);
    if (engine::Text* text = txt_percent.get()) text->text = std::to_string(val) + "%";
}
