#pragma once
// An advertising network as the game drives it: initialise, load an ad of a placement (a banner, an
// interstitial or a rewarded video), show it, and hear back through a listener. A phone build puts
// a network SDK's adapter behind this; the desktop build has the house-ad network, which promotes
// the game's own modes on panels the game draws. Every notification arrives on the game's thread,
// from the network's Poll().
#include <functional>
#include <string>

namespace engine {

enum class AdKind { Banner, RectBanner, Interstitial, Rewarded };
enum class AdPosition { Top, Bottom, Centre };
/// How a full-screen ad ended: closed before its end, seen to the end, or the network cannot say.
enum class AdCompletion { Skipped, Completed, Unknown };
enum class AdError { NotInitialized, NoFill, NotReady, Internal };

/// The upper-case name of an error kind, as the listeners log it ("NO_FILL").
const char* AdErrorName(AdError error);
const char* AdCompletionName(AdCompletion completion);

class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnAdLoaded(const std::string& /*placement*/) {}
    virtual void OnAdFailedToLoad(const std::string& /*placement*/, AdError, const std::string& /*message*/) {
    }
    virtual void OnAdOpening(const std::string& /*placement*/) {}
    virtual void OnAdFailedToShow(const std::string& /*placement*/, AdError, const std::string& /*message*/) {
    }
    virtual void OnAdClicked(const std::string& /*placement*/) {}
    /// A rewarded video was seen to its end; the reward is the network's (amount and type).
    virtual void OnUserEarnedReward(const std::string& /*placement*/, double /*amount*/,
                                    const std::string& /*type*/) {}
    virtual void OnAdClosed(const std::string& /*placement*/, AdCompletion) {}
};

class AdNetwork {
public:
    using InitDone = std::function<void(bool ok, AdError error, const std::string& message)>;

    virtual ~AdNetwork() = default;
    virtual void Initialize(const std::string& appId, bool testMode, InitDone done) = 0;
    virtual bool IsInitialized() const = 0;
    /// Whether ads may be chosen from what the network knows of the player (the player's consent);
    /// without it a network asks for general ads only. Said before the first load.
    virtual void SetPersonalised(bool personalised) = 0;
    /// Load one ad of `placement`; the listener hears that it loaded or failed.
    virtual void Load(AdKind kind, const std::string& placement, AdListener* listener) = 0;
    virtual bool IsLoaded(const std::string& placement) const = 0;
    /// Show the loaded full-screen ad of `placement` (a failure to show is reported, not thrown).
    virtual void Show(const std::string& placement, AdListener* listener) = 0;
    virtual void ShowBanner(const std::string& placement, AdPosition position) = 0;
    virtual void HideBanner(const std::string& placement) = 0;
    virtual void DestroyBanner(const std::string& placement) = 0;
    /// A full-screen ad is up.
    virtual bool IsShowing() const = 0;
    /// The listener is going away: it hears nothing more.
    virtual void Forget(AdListener* listener) = 0;
    /// Let loads and shows move on; `realSeconds` of real time since the last call.
    virtual void Poll(float /*realSeconds*/) {}
};

}  // namespace engine
