/*
 * Answers from one process-wide flag, atomic so that threads may read it while another sets it.
 */
#include "engine/services/NetworkReachability.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> offline{false};

}  // namespace

NetworkReachability Network::internetReachability() {
    return offline ? NetworkReachability::NotReachable : NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Network::SetOffline(bool on) {
    offline = on;
}

}  // namespace engine
