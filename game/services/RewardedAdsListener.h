#pragma once
// The secondary network's rewarded video: it loads its placement once the network is up, reloads
// after every show, logs every failure, and hands a video seen to its end to the ads manager's
// reward callback. Sits beside the ads manager; the last to wake is the instance.
#include <string>

#include "engine/core/Component.h"
#include "engine/services/AdNetwork.h"

class RewardedAdsListener : public engine::Component, public engine::AdListener {
public:
    static RewardedAdsListener* instance;

    bool isAdAvailable = false;  ///< a video of the placement in use is loaded and not yet shown
    std::string _androidAdUnitId = "Rewarded_Android";
    std::string _adUnitId;  ///< the placement in use

    void Awake() override;
    void OnDestroy() override;

    void LoadAd();
    void Vistra_ShowAd();

    void OnAdLoaded(const std::string& placement) override;
    void OnAdFailedToLoad(const std::string& placement, engine::AdError, const std::string& message) override;
    void OnAdFailedToShow(const std::string& placement, engine::AdError, const std::string& message) override;
    void OnAdOpening(const std::string& placement) override;
    void OnAdClicked(const std::string& placement) override;
    void OnAdClosed(const std::string& placement, engine::AdCompletion completion) override;

    VASK_MESSAGES(engine::Component,
                  engine::Msg("TakeManagerPlacement", &RewardedAdsListener::TakeManagerPlacement))

private:
    /// 1.5 s after waking: the ads manager's rewarded placement.
    void TakeManagerPlacement();
};
