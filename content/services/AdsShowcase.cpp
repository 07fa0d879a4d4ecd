/*
 * Sets up a camera and a full-canvas backdrop, then runs a coroutine that requests an interstitial
 * and a rewarded video in turn, closing each after a fixed wait. Requests go through the ads
 * manager, but closing goes straight to its networks. The manager is looked up again at each step,
 * so a step without one is skipped while the timing runs on.
 */
#include "content/services/AdsShowcase.h"

#include "content/scenes/Backdrops.h"
#include "content/scenes/MenuScenes.h"
#include "content/scenes/Widgets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/services/HouseAdNetwork.h"
#include "engine/ui/UISystem.h"
#include "game/services/VaskAdsManager.h"

namespace content {
namespace {

/// Asks the ads manager for one ad after another and closes each as a player would.
class AdsShowcaseScript : public engine::Component {
public:
    void Start() override { StartCoroutine(Script()); }

private:
    static void CloseShowing() {
        VaskAdsManager* ads = VaskAdsManager::instance;
        if (!ads) return;
        // The cast yields null for an empty slot or another kind of network, so those are passed
        // over.
        for (const auto& network : {ads->primaryNetwork, ads->secondaryNetwork})
            if (auto* house = dynamic_cast<engine::HouseAdNetwork*>(network.get());
                house && house->IsShowing())
                house->Close();
    }

    engine::Routine Script() {
        // The waits add up: requests at 2.5 and 12 s, closes at 11 and 30 s. Changing one moves
        // every later step.
        co_await engine::WaitForSecondsRealtime(2.5f);  // the networks start and load
        if (VaskAdsManager::instance) VaskAdsManager::instance->ShowInterstitial();
        co_await engine::WaitForSecondsRealtime(8.5f);
        CloseShowing();
        co_await engine::WaitForSecondsRealtime(1);
        if (VaskAdsManager::instance) VaskAdsManager::instance->ShowRewardedVideo({});
        co_await engine::WaitForSecondsRealtime(18);
        CloseShowing();
    }
};

}  // namespace

void BuildAdsShowcase(engine::Scene&) {
    AddPersistence();
    engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    engine::RectTransform& canvas = engine::UISystem::CreateCanvas("Backdrop");
    engine::RectTransform& backdrop = engine::UISystem::CreateElement("Backdrop", canvas);
    backdrop.Stretch();
    widgets::AddPicture(backdrop, Backdrop(1));
    engine::GameObject::Create("AdsShowcase").AddComponent<AdsShowcaseScript>();
}

}  // namespace content
