#pragma once
// Whether the device can reach the network, as the services ask before going online. The desktop
// build counts itself connected unless the run was started offline (`--offline`) or a test says
// otherwise; a phone build asks the system's connectivity service.
namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Network {
public:
    static NetworkReachability internetReachability();
    static bool IsReachable() { return internetReachability() != NetworkReachability::NotReachable; }
    /// Offline from now on (true), or connected again (false).
    static void SetOffline(bool offline);
};

}  // namespace engine
