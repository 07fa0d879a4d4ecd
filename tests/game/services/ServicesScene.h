#pragma once
// A services object as the first scene makes it, on a test engine with a store and silent sound:
// the ads manager on two quick house-ad networks (a tenth of a second to load, no failures), its
// listeners, and a remote configuration taken from a tester file in a data directory of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "StoreEngine.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/services/HouseAdNetwork.h"
#include "engine/services/NetworkReachability.h"
#include "engine/services/RemoteConfigClient.h"
#include "game/services/RewardedAdsListener.h"
#include "game/services/VaskAdsManager.h"
#include "game/services/VistraInterListner.h"

namespace vask::test {

class ServicesScene {
public:
    /// `remote`: the remote configuration's JSON; `offline`: the device starts without network.
    explicit ServicesScene(const std::string& remote = "{}", bool offline = false,
                           const std::function<void(VaskAdsManager&)>& configure = {}) {
        test.engine().AddKit<engine::Audio>(engine::Audio::Create(false));
        dir_ =
            std::filesystem::temp_directory_path() /
            ("vask-services-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ / engine::RemoteConfigClient::kTesterFile) << remote;
        engine::Network::SetOffline(offline);
        object = &engine::GameObject::Create("Services");
        object->SetActive(false);
        ads = &object->AddComponent<VaskAdsManager>();
        const engine::HouseAdSettings quick{.initSeconds = 0.1f, .fillSeconds = 0.1f};
        primary = std::make_shared<engine::HouseAdNetwork>(quick);
        secondary = std::make_shared<engine::HouseAdNetwork>(quick);
        ads->primaryNetwork = primary;
        ads->secondaryNetwork = secondary;
        ads->BannerIDAndroid = "banner";
        ads->InterstitialIDAndroid = "inter";
        ads->RewardedIDAndroid = "video";
        ads->interstitialSpacingSeconds = 0;
        ads->interruptOnlyAfterPlay = false;
        ads->remoteConfig = std::make_shared<engine::RemoteConfigClient>(Schema());
        if (configure) configure(*ads);
        rewarded = &object->AddComponent<RewardedAdsListener>();
        inter = &object->AddComponent<VistraInterListner>();
        object->SetActive(true);
    }
    ~ServicesScene() {
        engine::Network::SetOffline(false);
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    /// The network that shows the full-screen ad now, if one does.
    engine::HouseAdNetwork* Showing() const {
        for (engine::HouseAdNetwork* n : {primary.get(), secondary.get()})
            if (n->IsShowing()) return n;
        return nullptr;
    }

    StoreEngine test;
    engine::GameObject* object = nullptr;
    VaskAdsManager* ads = nullptr;
    RewardedAdsListener* rewarded = nullptr;
    VistraInterListner* inter = nullptr;
    std::shared_ptr<engine::HouseAdNetwork> primary, secondary;

private:
    engine::RemoteConfigSettings Schema() const {
        using K = engine::RemoteValueKind;
        engine::RemoteConfigSettings settings{.dataDir = dir_.string()};
        settings.schema = {{"allAds_off", K::Bool},  {"cp_on", K::Bool},   {"updateapp", K::Bool},
                           {"showRewarded", K::Int}, {"version", K::Text}, {"tavix_inter", K::Bool}};
        return settings;
    }

    std::filesystem::path dir_;
};

}  // namespace vask::test
