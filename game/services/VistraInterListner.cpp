/*
 * Each call looks up the network and the placement afresh through the ads manager, so nothing is
 * cached here and a missing manager or network turns loading and showing into a no-op. Passing
 * this object with both requests is what ties the results to the callbacks below, and the closing
 * callback starts the next load.
 */
#include "game/services/VistraInterListner.h"

#include "engine/core/Log.h"
#include "game/services/VaskAdsManager.h"

VistraInterListner* VistraInterListner::instance = nullptr;

namespace {

engine::AdNetwork* Network() {
    return VaskAdsManager::instance ? VaskAdsManager::instance->secondaryNetwork.get() : nullptr;
}

std::string Placement() {
    return VaskAdsManager::instance ? VaskAdsManager::instance->vistra_Inter_ID : std::string();
}

}  // namespace

void VistraInterListner::Awake() {
    instance = this;
}

void VistraInterListner::OnDestroy() {
    // Withdraws this listener before it goes away, so that the network is not left holding a
    // pointer to it.
    if (engine::AdNetwork* network = Network()) network->Forget(this);
    // A newer listener may already have taken the slot in Awake, and it must stay registered.
    if (instance == this) instance = nullptr;
}

void VistraInterListner::LoadAd() {
    if (engine::AdNetwork* network = Network())
        network->Load(engine::AdKind::Interstitial, Placement(), this);
}

void VistraInterListner::ShowAd() {
    engine::Log::Info("Showing Ad: " + Placement());
    if (engine::AdNetwork* network = Network()) network->Show(Placement(), this);
}

void VistraInterListner::OnAdFailedToLoad(const std::string& placement, engine::AdError error,
                                          const std::string& message) {
    engine::Log::Info("Error loading Ad Unit: " + placement + " - " + engine::AdErrorName(error) + " - " +
                      message);
}

void VistraInterListner::OnAdFailedToShow(const std::string& placement, engine::AdError error,
                                          const std::string& message) {
    engine::Log::Info("Error showing Ad Unit " + placement + ": " + engine::AdErrorName(error) + " - " +
                      message);
}

// The completion is ignored: a skipped ad and a finished one both lead to a new load.
void VistraInterListner::OnAdClosed(const std::string&, engine::AdCompletion) {
    LoadAd();
}
