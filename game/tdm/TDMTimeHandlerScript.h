#pragma once
// The match clock: counts the match length down on screen ("09:58") and, when it runs out, ends the
// match with the win, draw or loss tag.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TDMTimeHandlerScript : public engine::Component {
public:
    engine::Ref<engine::Text> timerText;  ///< without it the clock does nothing
    float time = 600;                     ///< seconds left
    bool timesUp = false;
    engine::Ref<engine::GameObject> TDMCompletaionScreen;  ///< end tag of a win or a draw
    engine::Ref<engine::GameObject> TDMDefeatTag;
    engine::Ref<engine::Text> victoryTag;  ///< caption in the win tag
    glm::vec4 drawColor{1, 0.85f, 0.2f, 1};
    engine::Ref<engine::Canvas> mainCanvas;

    void Start() override;
    /// One tick of the clock: the scaled frame time off, the label, the end when it is out.
    void UpdateTimer();

    VASK_MESSAGES(engine::Component, engine::Msg("UpdateTimer", &TDMTimeHandlerScript::UpdateTimer))

private:
    void TimeUp();
};
