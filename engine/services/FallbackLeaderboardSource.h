#pragma once
// Entries from a first source (the online board) and, when it has none to give, from a second (the
// board that ships with the game), so the rank screen always shows a table.
#include <memory>

#include "engine/services/LeaderboardSource.h"

namespace engine {

class FallbackLeaderboardSource : public LeaderboardSource {
public:
    FallbackLeaderboardSource(std::shared_ptr<LeaderboardSource> first,
                              std::shared_ptr<LeaderboardSource> second);

    void Fetch(Callback done) override;
    void Poll() override;

private:
    std::shared_ptr<LeaderboardSource> first_, second_;
};

}  // namespace engine
