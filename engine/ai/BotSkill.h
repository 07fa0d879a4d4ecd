#pragma once
// How well a bot fights, apart from its kind of soldier: the game's difficulty setting scales it.

namespace engine {

struct BotSkill {
    float aimScale = 1;       ///< multiplies the aim error
    float reactionScale = 1;  ///< multiplies the time from spotting someone to the first shot
    float burstScale = 1;     ///< multiplies the rounds of a burst (a burst keeps at least one)
};

}  // namespace engine
