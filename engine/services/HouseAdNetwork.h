#pragma once
// The desktop's ad network: it shows the game's own promotions on panels the game draws. Loading
// takes a fill delay and fails now and then at a set rate (drawn from its own seeded numbers, so a
// seeded run is reproducible and the game's random numbers are untouched), so the game's fallbacks
// run as they would against a real network. An interstitial can be closed after 5 s of real time;
// a rewarded video runs 15 s of real time and grants at its end, or is skipped with nothing. The
// game's sound holds while a full-screen ad is up. Banners show once loaded, where they were asked.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "engine/services/AdNetwork.h"

namespace engine {

struct HouseAdSettings {
    float initSeconds = 0.3f;          ///< real seconds the network takes to start
    float fillSeconds = 1;             ///< real seconds a load takes
    float failureRate = 0;             ///< chance (0..1) that a load finds no ad
    float interstitialCloseAfter = 5;  ///< real seconds before an interstitial can be closed
    float rewardedSeconds = 15;        ///< real seconds of a rewarded video
    std::uint64_t seed = 1;
};

/// The full-screen ad on show, as the panels draw it.
struct HouseAdScreen {
    AdKind kind = AdKind::Interstitial;
    std::string placement;
    float elapsed = 0;  ///< real seconds shown
    float length = 5;   ///< the close delay, or the video's length
    int creative = 0;   ///< which of the game's promotions it shows
    bool rewardGiven = false;

    /// The close (or skip) button works: always for a video, after the delay for an interstitial.
    bool canClose() const { return kind == AdKind::Rewarded || elapsed >= length; }
    float progress() const { return length > 0 ? std::min(elapsed / length, 1.0f) : 1.0f; }
};

/// Draws what the house network shows; its close button calls HouseAdNetwork::Close().
class HouseAdView {
public:
    virtual ~HouseAdView() = default;
    /// A full-screen ad is up, or has moved on (called every poll while it shows).
    virtual void ShowScreen(const HouseAdScreen& screen) = 0;
    virtual void HideScreen() = 0;
    virtual void ShowBanner(AdKind kind, AdPosition position, int creative) = 0;
    virtual void HideBanner(AdKind kind) = 0;
};

class HouseAdNetwork : public AdNetwork {
public:
    explicit HouseAdNetwork(HouseAdSettings settings, HouseAdView* view = nullptr);

    void SetView(HouseAdView* view) { view_ = view; }
    HouseAdSettings& settings() { return settings_; }
    const std::optional<HouseAdScreen>& screen() const { return screen_; }
    /// The player closes (or skips) the full-screen ad; false while it cannot be closed yet.
    bool Close();

    void Initialize(const std::string& appId, bool testMode, InitDone done) override;
    bool IsInitialized() const override { return initialized_; }
    /// The house ads promote the game's own modes and know nothing of the player, so they look the
    /// same either way; the answer is kept so the game's side of it can be checked.
    void SetPersonalised(bool personalised) override { personalised_ = personalised; }
    bool personalised() const { return personalised_; }
    void Load(AdKind kind, const std::string& placement, AdListener* listener) override;
    bool IsLoaded(const std::string& placement) const override { return loaded_.contains(placement); }
    void Show(const std::string& placement, AdListener* listener) override;
    void ShowBanner(const std::string& placement, AdPosition position) override;
    void HideBanner(const std::string& placement) override;
    void DestroyBanner(const std::string& placement) override;
    bool IsShowing() const override { return screen_.has_value(); }
    void Forget(AdListener* listener) override;
    void Poll(float realSeconds) override;

private:
    struct PendingLoad {
        AdKind kind;
        std::string placement;
        AdListener* listener;
        float left;
    };
    struct Banner {
        AdKind kind = AdKind::Banner;
        AdPosition position = AdPosition::Bottom;
        bool wanted = false;  ///< asked to show (it shows once loaded)
        bool shown = false;
    };

    void FinishLoads(float realSeconds);
    void Loaded(const PendingLoad& load);
    void UpdateBanner(const std::string& placement);
    void HoldSound(bool hold);

    HouseAdSettings settings_;
    HouseAdView* view_;
    std::mt19937_64 random_;
    std::optional<float> initLeft_;
    InitDone initDone_;
    bool initialized_ = false;
    bool personalised_ = false;
    std::vector<PendingLoad> loads_;
    std::map<std::string, AdKind, std::less<>> loaded_;
    std::map<std::string, Banner, std::less<>> banners_;
    std::optional<HouseAdScreen> screen_;
    AdListener* screenListener_ = nullptr;
    int nextCreative_ = 0;
    bool soundWasHeld_ = false;
};

}  // namespace engine
