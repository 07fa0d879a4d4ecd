#pragma once
// Five bots against five in a level: the level's collision, navmesh and cover are set up, each
// side's squad spawns at its team spawns, dead bots are cleared away and come back after a delay,
// and kills are counted by side. Needs the physics, navigation and AI kits in the engine.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/level/LevelData.h"

namespace engine {

class HealthScript;

struct ArenaResult {
    int teamAKills = 0;
    int teamBKills = 0;
};

class BotArena : public Component {
public:
    static constexpr int kTeamSize = 5;
    float respawnDelay = 4;  ///< seconds from a death to the bot's return

    /// Build `level` into the active scene and start the fight. Null when the level has no
    /// walkable surface or lacks spawn points for a side.
    static BotArena* Create(const LevelData& level);

    /// Build the level (geometry with colliders, navmesh) and hand its cover points to the bots.
    /// False when it has no walkable surface.
    static bool PrepareLevel(const LevelData& level);

    const ArenaResult& result() const { return result_; }

    void Update() override;

private:
    struct Member {
        int team = 0;
        int id = 0;
        Ref<HealthScript> health;
        bool down = false;
        float respawnIn = 0;
    };

    void SpawnAll();
    void Spawn(Member& member);
    void Credit(const Member& victim);
    void RewireSquad(int team);
    const Member* MemberWithID(int id) const;

    std::vector<SpawnPoint> spawns_[2];
    std::vector<Member> members_;
    ArenaResult result_;
};

/// Run a whole 5-versus-5 headless in a fresh engine for `seconds` of game time; the caller must
/// not have an engine of its own alive.
ArenaResult RunBotArena(const LevelData& level, float seconds, std::uint64_t seed,
                        double frameDelta = 1.0 / 30);

}  // namespace engine
