/*
 * Drives one rewarded placement on the ads manager's secondary network, passing itself as the
 * listener of each load and show. A finished load raises isAdAvailable, a show lowers it, and the
 * close callback requests the next video before it considers the reward. When no network can be
 * found, no request is made.
 */
#include "game/services/RewardedAdsListener.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/services/VaskAdsManager.h"

RewardedAdsListener* RewardedAdsListener::instance = nullptr;

namespace {

engine::AdNetwork* Network() {
    // Looked up at each use rather than stored, since the manager may be absent when this object
    // wakes or is destroyed.
    return VaskAdsManager::instance ? VaskAdsManager::instance->secondaryNetwork.get() : nullptr;
}

}  // namespace

void RewardedAdsListener::Awake() {
    // The built-in id serves until the delayed call below replaces it with the manager's
    // placement.
    _adUnitId = _androidAdUnitId;
    instance = this;
    isAdAvailable = false;
    Invoke("TakeManagerPlacement", 1.5f);
}

void RewardedAdsListener::OnDestroy() {
    // The network was given this object as a listener, so it is told to drop it before the object
    // is gone.
    if (engine::AdNetwork* network = Network()) network->Forget(this);
    if (instance == this) instance = nullptr;
}

void RewardedAdsListener::TakeManagerPlacement() {
    if (VaskAdsManager::instance) _adUnitId = VaskAdsManager::instance->VistraAdRewardPlacement;
}

void RewardedAdsListener::LoadAd() {
    engine::Log::Info("Vistra Ads: Loading Ad: " + _adUnitId);
    if (engine::AdNetwork* network = Network()) network->Load(engine::AdKind::Rewarded, _adUnitId, this);
}

void RewardedAdsListener::Vistra_ShowAd() {
    // Lowered before the request, so callbacks made from within Show already see it false.
    isAdAvailable = false;
    if (engine::AdNetwork* network = Network()) network->Show(_adUnitId, this);
}

void RewardedAdsListener::OnAdLoaded(const std::string& placement) {
    engine::Log::Info("Vistra Ads: Ad Loaded: " + placement);
    // A load begun under the built-in id may finish after the placement has changed; the
    // comparison keeps it from raising the flag.
    if (placement == _adUnitId) isAdAvailable = true;
}

void RewardedAdsListener::OnAdFailedToLoad(const std::string& placement, engine::AdError error,
                                           const std::string& message) {
    engine::Log::Info("Vistra Ads: Error loading Ad Unit " + placement + ": " + engine::AdErrorName(error) +
                      " - " + message);
}

void RewardedAdsListener::OnAdFailedToShow(const std::string& placement, engine::AdError error,
                                           const std::string& message) {
    engine::Log::Info("Vistra Ads: Error showing Ad Unit " + placement + ": " + engine::AdErrorName(error) +
                      " - " + message);
}

void RewardedAdsListener::OnAdOpening(const std::string&) {
    engine::Log::Info("Vistra Ads: Rewarded Ads Showing");
}

void RewardedAdsListener::OnAdClicked(const std::string&) {
    engine::Log::Info("Vistra Ads: Rewarded Ads Show Clicked");
}

void RewardedAdsListener::OnAdClosed(const std::string& placement, engine::AdCompletion completion) {
    engine::Log::Info("Vistra Ads: OnVistraAdsShowComplete() " + placement +
                      engine::AdCompletionName(completion));
    // Placed ahead of the completion test so that a video closed early is replaced too.
    LoadAd();
    if (completion != engine::AdCompletion::Completed) return;
    if (engine::Engine::Current().GetKit<engine::Audio>()) engine::AudioListener::SetPause(false);
    const VaskAdsManager* ads = VaskAdsManager::instance;
    // The closed placement is compared with the manager's, not with _adUnitId, so a video shown
    // under the built-in id pays out only if both names are equal.
    if (ads && ads->tmpOnRewardedComplete && placement == ads->VistraAdRewardPlacement)
        ads->tmpOnRewardedComplete(kRewardComplete, kRewardTag);
}
