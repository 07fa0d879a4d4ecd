/*
 * Asks the first source, and turns to the second only when the answer is missing or empty. The
 * callback holds its own shared pointer to the second source, so it does not need this object when
 * the answer arrives.
 */
#include "engine/services/FallbackLeaderboardSource.h"

#include <utility>

namespace engine {

FallbackLeaderboardSource::FallbackLeaderboardSource(std::shared_ptr<LeaderboardSource> first,
                                                     std::shared_ptr<LeaderboardSource> second)
    : first_(std::move(first)), second_(std::move(second)) {}

void FallbackLeaderboardSource::Fetch(Callback done) {
    first_->Fetch(
        [second = second_, done = std::move(done)](std::optional<std::vector<LeaderboardEntry>> entries) {
            if (entries && !entries->empty()) return done(std::move(entries));
            second->Fetch(done);
        });
}

void FallbackLeaderboardSource::Poll() {
    first_->Poll();
    second_->Poll();
}

}  // namespace engine
