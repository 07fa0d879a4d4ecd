#pragma once
// The one way the game shows advertisements. It drives two networks side by side (the primary one
// for banners, the interstitial and a rewarded video; the secondary one through its two listeners),
// reads its switches and ad units from the remote configuration, turns the counted interstitial
// opportunities of the result screens and menus into interstitials or, every few, a rewarded video,
// shows the update prompt and the consent panel, and switches the cross-promotion panel. It sits on
// the services object that survives scene loads; every caller tests `instance` first.
//
// Beyond the networks' own rules the game is kind to the player: no interstitial (or video in its
// place) while a fight is on, at most one every 90 s, and never two without play between them.
//
// The consent question comes first: while it is on screen no ad is loaded or shown and the usage
// events wait for the answer. A yes ("GDPR" 10) lets the networks choose ads for the player; a no
// ("GDPR" 1) is remembered as well, keeps the ads general and switches usage sharing off.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/services/AdNetwork.h"
#include "game/services/PelCBLocation.h"

namespace engine {
class GameObject;
class RemoteConfigClient;
}  // namespace engine

class VaskAdsManager : public engine::Component, public engine::AdListener {
public:
    static VaskAdsManager* instance;
    static constexpr int kConsentGiven = 10;    ///< "GDPR" once the player has said yes
    static constexpr int kConsentDeclined = 1;  ///< "GDPR" once the player has said no

    // ---- Settings
    std::string AppIdAndroid, BannerIDAndroid, InterstitialIDAndroid, RewardedIDAndroid;
    std::string REWARDED_ID_ANDROID;  ///< the secondary network's game identifier
    engine::AdPosition _BannerAdPositionVistra = engine::AdPosition::Bottom;
    engine::AdPosition _BannerAdPosition = engine::AdPosition::Bottom;
    engine::AdPosition _RectBannerAdPosition = engine::AdPosition::Centre;
    bool TestMode = false;                          ///< the networks' test units
    engine::Ref<engine::GameObject> _loadingpanel;  ///< "the ad is coming" overlay
    engine::Ref<engine::GameObject> GDPRPanel;      ///< consent panel
    std::string VistraAdRewardPlacement = "Rewarded_Android";
    std::string placementID = "bannerPlacement";  ///< the secondary banner
    std::string vistra_Inter_ID = "Interstitial_Android";
    std::string _appPrivacyURL;
    engine::Ref<engine::GameObject> CrossPromoUI;  ///< the cross-promotion panel
    engine::Ref<engine::GameObject> UpdatePanel;   ///< the update prompt
    std::string installedVersion;                  ///< this build's version, against the remote "version"
    float interstitialSpacingSeconds = 90;         ///< real seconds between two unasked-for ads
    bool interruptOnlyAfterPlay = true;            ///< no second unasked-for ad without play between

    // ---- The platform: the networks and the remote configuration (set by the scene)
    std::shared_ptr<engine::AdNetwork> primaryNetwork, secondaryNetwork;
    std::shared_ptr<engine::RemoteConfigClient> remoteConfig;

    // ---- State
    bool isFromAwake = false;
    bool AdsAvailable = true;  ///< false while offline
    bool Fetching = false;
    bool allAds_off = false, vistra_banner = false;
    bool tavix_banner = true, tavix_inter = true, tavix_reward = true, cp_on = true, UpdateNotify = true;
    int showRewardedAfter = 1;          ///< remote "showRewarded"
    int ShowRewardedAd_AfterInter = 0;  ///< opportunities left until the next rewarded video
    std::string version;
    std::string _appid, _bannerid, _interstitial, _rewarded, _vistraid;
    std::string bannerView, RectBanner;  ///< the units the two banner views were made on ("" = none)
    std::string interstitialAd;          ///< the unit of the interstitial object ("" = none)
    std::string rewardedAd;              ///< the unit of the current rewarded object ("" = none)
    OnRewardedComplete tmpOnRewardedComplete;
    int bannerIdIndex = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// A counted interstitial opportunity (every showRewarded-th one a rewarded video instead).
    void ShowInterstitial(PelCBLocation location);
    /// A plain interstitial.
    void ShowInterstitial();
    /// A rewarded video; `callback` hears a video seen to its end. Offline nothing happens.
    void ShowRewardedVideo(OnRewardedComplete callback);
    void showBanners();
    void hideBanner();
    void showTavixBanner();
    void ShowVistraBanner();
    void LoadVistraBanner();
    void destroyBanner();
    /// Show (when "cp_on") or hide the cross-promotion panel.
    void ShowRectBanner();
    void HideRectBanner();
    /// The primary rewarded video is loaded.
    bool isTavixRewardedAvailable() const;
    /// The secondary rewarded video is loaded.
    bool isRewardedAvailable() const;
    /// Show the overlay for 1.5 s of real time, then run `action` (dropped offline).
    void LoadingBeforeAds(std::function<void()> action);
    void CheckForGDPR();
    void AcceptGDPR();
    /// The player said no: remembered, the ads stay general, usage sharing goes off; play goes on.
    void DeclineGDPR();
    /// The consent question is on screen: ads and usage events wait for its answer.
    bool ConsentAsked() const;
    /// The player has said yes to ads chosen for them.
    static bool ConsentGiven();
    void PrivacyOpen();
    void UpdateNow();
    void UpdateLater();
    void DontShowAgain();
    void showCrossPromoInterstitial(PelCBLocation location);
    void OnInitializationComplete();
    void OnInitializationFailed(engine::AdError error, const std::string& message);

    /// The ads are allowed by the remote switch "allAds_off".
    bool adsAllowed() const { return !allAds_off; }
    /// An ad the player did not ask for may come: the last one was long enough ago, with play since.
    bool MayInterrupt() const;
    /// A mission or match is being played (not paused): no ad the player did not ask for shows.
    static bool InFight();

    // The primary network's notifications.
    void OnAdLoaded(const std::string& placement) override;
    void OnAdFailedToLoad(const std::string& placement, engine::AdError, const std::string& message) override;
    void OnAdOpening(const std::string& placement) override;
    void OnAdFailedToShow(const std::string& placement, engine::AdError, const std::string& message) override;
    void OnUserEarnedReward(const std::string& placement, double amount, const std::string& type) override;
    void OnAdClosed(const std::string& placement, engine::AdCompletion) override;

    VASK_MESSAGES(engine::Component, engine::Msg("AdsInitialization", &VaskAdsManager::AdsInitialization),
                  engine::Msg("CheckForUpdate", &VaskAdsManager::CheckForUpdate),
                  engine::Msg("RequestRewardedVideo", &VaskAdsManager::RequestRewardedVideo),
                  engine::Msg("RequestInterstitial", &VaskAdsManager::RequestInterstitial))

private:
    bool Woken(const char* operation) const;
    void Fetch();
    void ReadRemoteConfig();
    void AdsInitialization();
    void InitializePrimary();
    void RequestInterstitial();
    void RequestRewardedVideo();
    void RequestVistraBanner();
    engine::Routine WaitAndShowVistraBanner();
    /// Show the primary interstitial when it is ready, else the secondary one; then reload.
    void RunInterstitial();
    /// A rewarded video; one the player did not ask for is dropped if a fight is on when it is due.
    void ShowRewarded(OnRewardedComplete callback, bool unasked);
    engine::Routine ReloadInterstitialSoon();
    engine::Routine RewardedAgainSoon();
    engine::Routine Overlay(std::function<void()> action);
    void CheckForUpdate();
    void RecoverConnection();
    void NoteInterruption();
    void SetActive(const engine::Ref<engine::GameObject>& object, bool on);
    /// Hide the question, tell the networks and the usage events, start what waited for it.
    void OnConsentAnswered(bool accepted);

    double lastInterruption_ = -1e9;  ///< real time of the last unasked-for ad
    bool playedSinceInterruption_ = true;
    bool startAfterAnswer_ = false;  ///< the ad start-up came while the question was up
    bool configPending_ = false;     ///< the remote switches are being fetched
    bool startAfterConfig_ = false;  ///< the networks start when they arrive
};
