#pragma once
// What a bot's gun can do. Plain data with defaults of an assault rifle; weapon tables fill it in.

namespace engine {

struct GunDefinition {
    float fireRate = 8;       ///< rounds per second within a burst
    float damage = 12;        ///< per round
    float range = 60;         ///< metres a round carries
    int magazine = 30;        ///< rounds before a reload
    float reloadTime = 2.2f;  ///< seconds
    int burstLength = 4;      ///< rounds per burst
    float burstPause = 0.6f;  ///< seconds between bursts
    float noiseRadius = 35;   ///< how far the shots are heard, metres
    float impactForce = 60;   ///< impulse a round gives a loose body it strikes (a falling corpse), N·s
};

}  // namespace engine
