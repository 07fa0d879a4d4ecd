/*
 * Stores one loop per pair of gait and ground, and looks up the exact pair before concrete; an
 * entry holding null counts as missing.
 */
#include "game/audio/FootstepLoops.h"

void FootstepLoops::Set(Gait gait, engine::SurfaceTag ground, Clip loop) {
    loops_[{gait, ground}] = std::move(loop);
}

FootstepLoops::Clip FootstepLoops::Loop(Gait gait, engine::SurfaceTag ground) const {
    for (const engine::SurfaceTag tag : {ground, engine::SurfaceTag::Concrete}) {
        const auto it = loops_.find({gait, tag});
        if (it != loops_.end() && it->second) return it->second;
    }
    return nullptr;
}
