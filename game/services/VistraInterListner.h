#pragma once
// The secondary network's interstitial: loads the ads manager's interstitial placement once the
// network is up and again after every show, and logs every failure. It keeps no loaded flag: the
// ads manager shows it whenever the primary interstitial is not ready.
#include "engine/core/Component.h"
#include "engine/services/AdNetwork.h"

class VistraInterListner : public engine::Component, public engine::AdListener {
public:
    static VistraInterListner* instance;

    void Awake() override;
    void OnDestroy() override;

    void LoadAd();
    void ShowAd();

    void OnAdFailedToLoad(const std::string& placement, engine::AdError, const std::string& message) override;
    void OnAdFailedToShow(const std::string& placement, engine::AdError, const std::string& message) override;
    void OnAdClosed(const std::string& placement, engine::AdCompletion completion) override;
};
