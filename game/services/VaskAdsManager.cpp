/*
 * Drives two ad networks under remotely configured switches, the player's consent and limits on
 * interruptions. Awake fetches the configuration, and a second later AdsInitialization starts the
 * networks and their first loads, unless the fetch or the consent question is still open; a flag
 * then remembers the start for the callback or the answer. Interstitials and videos pass their
 * checks, then wait behind an overlay before reaching a network. Update polls the networks,
 * records play and restarts a session that began offline. Loads and notifications name ads by unit
 * strings, which tell them apart.
 */
#include "game/services/VaskAdsManager.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/NetworkReachability.h"
#include "engine/services/RemoteConfigClient.h"
#include "engine/services/UrlOpener.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/persistence/playerprefz.h"
#include "game/services/PelNativeAlert.h"
#include "game/services/PelNativeRateUs.h"
#include "game/services/RewardedAdsListener.h"
#include "game/services/VaskAnalyticsManager.h"
#include "game/services/VistraInterListner.h"

VaskAdsManager* VaskAdsManager::instance = nullptr;

namespace {

constexpr float kOverlaySeconds = 1.5f;
constexpr float kReloadSeconds = 1;
constexpr float kBannerCheckSeconds = 0.5f;

bool Reachable() {
    return engine::Network::IsReachable();
}

void UnpauseSound() {
    if (engine::Engine::Current().GetKit<engine::Audio>()) engine::AudioListener::SetPause(false);
}

}  // namespace

void VaskAdsManager::SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

bool VaskAdsManager::Woken(const char* operation) const {
    // ShowInterstitial asks this first: before Awake has run no configuration has been read, so
    // the call is refused and its name logged.
    if (isFromAwake) return true;
    engine::Log::Error(std::string("LOAD SPLASH SCREEN ADMANAGER NOT WORKING... (") + operation + ")");
    return false;
}

// ---- Start-up --------------------------------------------------------------------------------

void VaskAdsManager::Awake() {
    instance = this;
    isFromAwake = true;
    // AdsAvailable records whether the game started with a connection. If not, it stays false
    // until RecoverConnection sees the network return, and ShowInterstitial and ShowRewarded
    // return early meanwhile.
    if (Reachable()) {
        Fetch();
    } else {
        AdsAvailable = false;
        // Offline the last good configuration still holds (or the defaults), said in one line.
        if (remoteConfig) remoteConfig->UseOffline();
        ReadRemoteConfig();
    }
}

void VaskAdsManager::Start() {
    // An offline start schedules nothing here: RecoverConnection queues the ad start later, but
    // not the update check.
    if (!Reachable()) return;
    Invoke("AdsInitialization", 1);
    Invoke("CheckForUpdate", 2);
}

void VaskAdsManager::OnDestroy() {
    // The networks are shared pointers and may outlive this object, while loads and shows hand
    // them a plain this as listener, so they must drop it here.
    for (const auto& network : {primaryNetwork, secondaryNetwork})
        if (network) network->Forget(this);
    if (instance == this) instance = nullptr;
}

void VaskAdsManager::Fetch() {
    AdsAvailable = true;
    Fetching = true;
    // With no client there is nothing to wait for: the settings are read at once from their
    // defaults and configPending_ stays false.
    if (!remoteConfig) return ReadRemoteConfig();
    configPending_ = true;
    remoteConfig->FetchAsync([self = engine::Ref<VaskAdsManager>(this)] {
        if (!self) return;
        // Cleared before the start below, since AdsInitialization would otherwise see a pending
        // fetch and only set startAfterConfig_ again.
        self->configPending_ = false;
        self->ReadRemoteConfig();
        // If the fetch takes three seconds, AdsInitialization runs after one, sets
        // startAfterConfig_ and returns; this line then starts the networks at three. The exchange
        // clears the flag, so one wait gives one start.
        if (std::exchange(self->startAfterConfig_, false)) self->AdsInitialization();
    });
}

void VaskAdsManager::ReadRemoteConfig() {
    const engine::RemoteConfigClient* config = remoteConfig.get();
    const auto text = [config](const char* key, const std::string& fallback) {
        return config ? config->GetString(key, fallback) : fallback;
    };
    const auto flag = [config](const char* key, bool fallback) {
        return config ? config->GetBool(key, fallback) : fallback;
    };
    _appid = text("appid", AppIdAndroid);
    allAds_off = flag("allAds_off", false);
    vistra_banner = flag("vistra_banner", false);
    tavix_banner = flag("tavix_banner", true);
    tavix_inter = flag("tavix_inter", true);
    tavix_reward = flag("tavix_reward", true);
    cp_on = flag("cp_on", false);
    UpdateNotify = flag("updateapp", false);
    showRewardedAfter = config ? config->GetInt("showRewarded", 1) : 1;
    _bannerid = text("bannerid", BannerIDAndroid);
    _interstitial = text("interid", InterstitialIDAndroid);
    _rewarded = text("rewardid", RewardedIDAndroid);
    _vistraid = text("vistraid", REWARDED_ID_ANDROID);
    _appPrivacyURL = text("ppurl", _appPrivacyURL);
    version = text("version", "0.1");
    // The values are written back into the settings because InitializePrimary and the requests
    // read those. A later read then falls back on these values rather than on the original
    // settings.
    AppIdAndroid = _appid;
    BannerIDAndroid = _bannerid;
    InterstitialIDAndroid = _interstitial;
    RewardedIDAndroid = _rewarded;
    REWARDED_ID_ANDROID = _vistraid;
    // The first opportunity after a fetch is a video, then period − 1 interstitials follow.
    ShowRewardedAd_AfterInter = 0;
}

void VaskAdsManager::AdsInitialization() {
    // On a slow network the switches may come after the second the start waits: the networks then
    // start when they arrive (or the fetch gives up), never on switches about to change.
    if (configPending_) {
        startAfterConfig_ = true;
        return;
    }
    if (ConsentAsked()) {
        startAfterAnswer_ = true;  // nothing is loaded before the player has answered
        return;
    }
    // Both networks learn the answer before they are initialised or asked for an ad. ConsentGiven
    // is true for a stored yes only, so an unanswered question counts as a no.
    for (const auto& network : {primaryNetwork, secondaryNetwork})
        if (network) network->SetPersonalised(ConsentGiven());
    if (secondaryNetwork)
        secondaryNetwork->Initialize(REWARDED_ID_ANDROID, TestMode,
                                     [self = engine::Ref<VaskAdsManager>(this)](
                                         bool ok, engine::AdError error, const std::string& message) {
                                         if (!self) return;
                                         if (ok)
                                             self->OnInitializationComplete();
                                         else
                                             self->OnInitializationFailed(error, message);
                                     });
    // Must come before RequestInterstitial, which does nothing while interstitialAd is empty;
    // InitializePrimary fills it as its last step.
    InitializePrimary();
    if (adsAllowed() && isFromAwake && tavix_inter) RequestInterstitial();
    RequestRewardedVideo();
}

void VaskAdsManager::InitializePrimary() {
    if (!primaryNetwork) return;
    primaryNetwork->Initialize(TestMode ? "house-test-app" : AppIdAndroid, TestMode, {});
    const std::string bannerUnit = TestMode ? "house-test-banner" : BannerIDAndroid;
    // An empty bannerView means that there is no primary banner; the show, hide and destroy calls
    // test for it.
    if (tavix_banner) {
        bannerView = bannerUnit;
        RectBanner = bannerUnit + "-rect";  // made, never loaded: its operations switch the cross-promotion
    }
    if (adsAllowed()) {
        if (vistra_banner) RequestVistraBanner();
        if (tavix_banner) primaryNetwork->Load(engine::AdKind::Banner, bannerView, this);
        if (!bannerView.empty()) primaryNetwork->HideBanner(bannerView);
        HideRectBanner();
        if (cp_on && !InFight()) ShowRectBanner();  // a run that starts in a mission keeps it off the fight
    }
    interstitialAd = TestMode ? "house-test-interstitial" : InterstitialIDAndroid;
}

void VaskAdsManager::RequestInterstitial() {
    if (primaryNetwork && !interstitialAd.empty())
        primaryNetwork->Load(engine::AdKind::Interstitial, interstitialAd, this);
}

void VaskAdsManager::RequestRewardedVideo() {
    if (!primaryNetwork) return;
    rewardedAd = TestMode ? "house-test-rewarded" : RewardedIDAndroid;  // a new object on the current unit
    primaryNetwork->Load(engine::AdKind::Rewarded, rewardedAd, this);
}

void VaskAdsManager::OnInitializationComplete() {
    engine::Log::Info("Vistra Ads initialization complete.");
    if (RewardedAdsListener* rewarded = RewardedAdsListener::instance) rewarded->LoadAd();
    if (VistraInterListner* inter = VistraInterListner::instance) inter->LoadAd();
}

void VaskAdsManager::OnInitializationFailed(engine::AdError error, const std::string& message) {
    engine::Log::Info(std::string("Vistra Ads Initialization Failed: ") + engine::AdErrorName(error) + " - " +
                      message);
}

// ---- Every frame -----------------------------------------------------------------------------

void VaskAdsManager::Update() {
    const float realSeconds = engine::Time::unscaledDeltaTime();
    for (const auto& network : {primaryNetwork, secondaryNetwork})
        if (network) network->Poll(realSeconds);
    if (remoteConfig) remoteConfig->Poll();
    if (InFight()) playedSinceInterruption_ = true;
    RecoverConnection();
}

void VaskAdsManager::RecoverConnection() {
    if (AdsAvailable) return;
    if (!Reachable()) {
        Fetching = false;
        return;
    }
    // Repeats what Awake and Start do online: fetch, then start the networks a second later. Fetch
    // leaves AdsAvailable true, which ends these attempts. With allAds_off set in the offline
    // configuration no attempt is made.
    if (adsAllowed() && !Fetching) {
        AdsAvailable = true;
        Fetch();
        Invoke("AdsInitialization", 1);
    }
}

// ---- Interstitials and rewarded videos -------------------------------------------------------

bool VaskAdsManager::InFight() {
    const GP_UIManagerScript* mission = GP_UIManagerScript::instance;
    // A time scale below 1 does not count as a fight, so at 0.5 an ad may come even though the
    // mission is not marked as paused.
    return mission && !mission->isGamePause && engine::Time::timeScale() >= 1;
}

bool VaskAdsManager::MayInterrupt() const {
    if (ConsentAsked()) return false;
    // With the last one at 100 s and a spacing of 90, the next may come from 190 s on.
    // lastInterruption_ starts at -1e9, so the first is not held back.
    const bool spaced = engine::Time::realtimeAsDouble() - lastInterruption_ >= interstitialSpacingSeconds;
    return spaced && (playedSinceInterruption_ || !interruptOnlyAfterPlay);
}

void VaskAdsManager::NoteInterruption() {
    // Noted before the overlay appears rather than when the ad shows, so with the default limits a
    // second request during the overlay is refused by MayInterrupt.
    lastInterruption_ = engine::Time::realtimeAsDouble();
    playedSinceInterruption_ = false;
}

void VaskAdsManager::ShowInterstitial(PelCBLocation) {
    // A refused opportunity returns before the countdown, so it does not bring the next video
    // closer.
    if (!adsAllowed() || !AdsAvailable || !Woken("ShowInterstitial") || !MayInterrupt()) return;
    // With showRewardedAfter at 3: the counter is 0, so a video is due; it is set to 3 and the
    // decrement below leaves 2. The next two opportunities are interstitials, taking it to 1 and
    // 0, and the fourth is a video again. With 1, each one is a video.
    if (ShowRewardedAd_AfterInter <= 0) {
        ShowRewardedAd_AfterInter = showRewardedAfter;
        NoteInterruption();
        ShowRewarded(
            [](const std::string& state, const std::string&) {
                if (state == kRewardComplete) playerprefz::AddToInt(keys::totalcoins, 1);
            },
            true);
    } else {
        NoteInterruption();
        LoadingBeforeAds([self = engine::Ref<VaskAdsManager>(this)] {
            if (self) self->RunInterstitial();
        });
        StartCoroutine(ReloadInterstitialSoon());
    }
    --ShowRewardedAd_AfterInter;
}

void VaskAdsManager::ShowInterstitial() {
    if (!adsAllowed() || !AdsAvailable || !Woken("ShowInterstitial") || !MayInterrupt()) return;
    NoteInterruption();
    LoadingBeforeAds([self = engine::Ref<VaskAdsManager>(this)] {
        if (self) self->RunInterstitial();
    });
    StartCoroutine(ReloadInterstitialSoon());
}

void VaskAdsManager::RunInterstitial() {
    if (InFight()) return;  // the player went back to the fight while the overlay showed
    // tavix_inter switches only the primary interstitial: if that is off or not loaded, the
    // secondary listener gets the chance, provided there is one.
    if (primaryNetwork && tavix_inter && primaryNetwork->IsLoaded(interstitialAd)) {
        primaryNetwork->Show(interstitialAd, this);
        return;
    }
    if (VistraInterListner* inter = VistraInterListner::instance) inter->ShowAd();
}

engine::Routine VaskAdsManager::ReloadInterstitialSoon() {
    co_await engine::WaitForSecondsRealtime(kReloadSeconds);
    RequestInterstitial();
}

void VaskAdsManager::ShowRewardedVideo(OnRewardedComplete callback) {
    ShowRewarded(std::move(callback), false);
}

// Chooses the source now but shows it only after the overlay: the primary video first, then the
// secondary one, then a plain interstitial. MayInterrupt is not asked before a video, so one the
// player requested is free of the spacing; the counted path has tested it before calling.
void VaskAdsManager::ShowRewarded(OnRewardedComplete callback, bool unasked) {
    if (!AdsAvailable) return;
    std::function<void()> action;
    RewardedAdsListener* vistra = RewardedAdsListener::instance;
    if (isTavixRewardedAvailable() && tavix_reward) {
        action = [self = engine::Ref<VaskAdsManager>(this), callback] {
            if (!self) return;
            // Stored just before showing, since OnUserEarnedReward is handed no callback and pays
            // through this field.
            self->tmpOnRewardedComplete = callback;
            self->primaryNetwork->Show(self->rewardedAd, self.get());
        };
    } else if (vistra && vistra->isAdAvailable) {
        action = [self = engine::Ref<VaskAdsManager>(this), callback, listener = engine::Ref(vistra)] {
            if (!self || !listener) return;
            self->tmpOnRewardedComplete = callback;
            listener->Vistra_ShowAd();
        };
    } else {
        ShowInterstitial();
        // Only a player who asked for a reward hears that there is none.
        if (!unasked) PelNativePopup::PelNativeAlert::showAlertBox("Reward Not Available");
        return;
    }
    if (unasked)
        action = [action = std::move(action)] {
            if (!InFight()) action();
        };
    LoadingBeforeAds(std::move(action));
}

bool VaskAdsManager::isTavixRewardedAvailable() const {
    // ShowRewarded relies on this having found primaryNetwork non-null before its action
    // dereferences it. The tavix_reward switch is not part of the answer and is tested by the
    // caller.
    return isFromAwake && primaryNetwork && !rewardedAd.empty() && primaryNetwork->IsLoaded(rewardedAd);
}

bool VaskAdsManager::isRewardedAvailable() const {
    return RewardedAdsListener::instance && RewardedAdsListener::instance->isAdAvailable;
}

void VaskAdsManager::LoadingBeforeAds(std::function<void()> action) {
    if (!Reachable()) return;  // offline the ad is dropped
    StartCoroutine(Overlay(std::move(action)));
}

engine::Routine VaskAdsManager::Overlay(std::function<void()> action) {
    SetActive(_loadingpanel, true);
    co_await engine::WaitForSecondsRealtime(kOverlaySeconds);
    if (action) action();
    SetActive(_loadingpanel, false);
}

// ---- The primary network's notifications -----------------------------------------------------

void VaskAdsManager::OnAdLoaded(const std::string& placement) {
    // This object listens to both networks, so the placement string tells which ad is meant. The
    // secondary banner goes up as soon as it has loaded.
    if (placement == rewardedAd) engine::Log::Info("HandleRewardedAdLoaded event received");
    if (placement == placementID && secondaryNetwork)
        secondaryNetwork->ShowBanner(placementID, _BannerAdPositionVistra);
}

void VaskAdsManager::OnAdFailedToLoad(const std::string& placement, engine::AdError,
                                      const std::string& message) {
    if (placement == rewardedAd)
        engine::Log::Info("HandleRewardedAdFailedToLoad event received with message: " + message);
    if (placement == placementID) engine::Log::Error("Banner Error: " + message);
}

void VaskAdsManager::OnAdOpening(const std::string& placement) {
    if (placement == rewardedAd) engine::Log::Info("HandleRewardedAdOpening event received");
}

void VaskAdsManager::OnAdFailedToShow(const std::string& placement, engine::AdError,
                                      const std::string& message) {
    if (placement == rewardedAd)
        engine::Log::Info("HandleRewardedAdFailedToShow event received with message: " + message);
}

void VaskAdsManager::OnUserEarnedReward(const std::string&, double amount, const std::string& type) {
    engine::Log::InfoF("HandleRewardedAdRewarded event received for ", amount, " ", type);
    UnpauseSound();
    if (tmpOnRewardedComplete) tmpOnRewardedComplete(kRewardComplete, kRewardTag);
}

void VaskAdsManager::OnAdClosed(const std::string& placement, engine::AdCompletion) {
    // Only the rewarded video is renewed on closing; the interstitial's reload is queued by
    // ShowInterstitial when it is requested.
    if (placement != rewardedAd) return;
    engine::Log::Info("HandleRewardedAdClosed event received");
    StartCoroutine(RewardedAgainSoon());
}

engine::Routine VaskAdsManager::RewardedAgainSoon() {
    co_await engine::WaitForSecondsRealtime(kReloadSeconds);
    RequestRewardedVideo();
}

// ---- Banners and the cross-promotion panel ---------------------------------------------------

void VaskAdsManager::RequestVistraBanner() {
    if (!secondaryNetwork) return;
    // A banner already loaded is not asked for again, but the wait below runs either way, so it is
    // still shown.
    if (!secondaryNetwork->IsLoaded(placementID))
        secondaryNetwork->Load(engine::AdKind::Banner, placementID, this);
    StartCoroutine(WaitAndShowVistraBanner());
}

engine::Routine VaskAdsManager::WaitAndShowVistraBanner() {
    while (secondaryNetwork && !secondaryNetwork->IsInitialized())
        co_await engine::WaitForSeconds(kBannerCheckSeconds);
    if (secondaryNetwork) secondaryNetwork->ShowBanner(placementID, _BannerAdPositionVistra);
}

void VaskAdsManager::showBanners() {
    if (!adsAllowed() || !AdsAvailable) return;
    if (vistra_banner && secondaryNetwork && secondaryNetwork->IsLoaded(placementID))
        secondaryNetwork->ShowBanner(placementID, _BannerAdPositionVistra);
    if (tavix_banner) showTavixBanner();
}

void VaskAdsManager::hideBanner() {
    if (!AdsAvailable) return;
    if (tavix_banner && primaryNetwork && !bannerView.empty()) primaryNetwork->HideBanner(bannerView);
    if (vistra_banner && secondaryNetwork) secondaryNetwork->HideBanner(placementID);
}

void VaskAdsManager::showTavixBanner() {
    if (adsAllowed() && AdsAvailable && primaryNetwork && !bannerView.empty())
        primaryNetwork->ShowBanner(bannerView, _BannerAdPosition);
}

void VaskAdsManager::ShowVistraBanner() {
    if (adsAllowed() && AdsAvailable && secondaryNetwork)
        secondaryNetwork->ShowBanner(placementID, _BannerAdPositionVistra);
}

void VaskAdsManager::LoadVistraBanner() {
    StartCoroutine(WaitAndShowVistraBanner());
}

void VaskAdsManager::destroyBanner() {
    if (!AdsAvailable) return;
    bannerIdIndex = 0;
    if (!primaryNetwork) return;
    for (std::string* view : {&bannerView, &RectBanner}) {
        if (!view->empty()) primaryNetwork->DestroyBanner(*view);
        // Emptying the names turns later show and hide calls into no-ops until InitializePrimary
        // sets bannerView again.
        view->clear();
    }
}

void VaskAdsManager::ShowRectBanner() {
    if (cp_on) SetActive(CrossPromoUI, true);
}

void VaskAdsManager::HideRectBanner() {
    SetActive(CrossPromoUI, false);
}

void VaskAdsManager::showCrossPromoInterstitial(PelCBLocation) {
    if (adsAllowed()) engine::Log::Info("VaskAdsManager: showCrossPromoInterstitial()");
}

// ---- Update prompt and consent ---------------------------------------------------------------

void VaskAdsManager::CheckForUpdate() {
    // The versions are compared as text for inequality, not ordered: with "1.2" installed, a
    // remote "1.3" prompts, and so does "1.20". An empty or "0" remote version never does, nor
    // does a difference while UpdateNotify is off.
    const bool newer = !version.empty() && version != "0" && version != installedVersion;
    SetActive(UpdatePanel, newer && UpdateNotify);
}

void VaskAdsManager::UpdateNow() {
    PelNativeRateUs::openNativeRateUs();
    SetActive(UpdatePanel, false);
}

void VaskAdsManager::UpdateLater() {
    SetActive(UpdatePanel, false);
}

void VaskAdsManager::DontShowAgain() {
    SetActive(UpdatePanel, false);
}

void VaskAdsManager::CheckForGDPR() {
    // 0 stands for a question not yet answered; 10 and 1 both keep the panel away, so a refusal is
    // not asked about again.
    SetActive(GDPRPanel, engine::PlayerPrefs::GetInt(keys::GDPR) == 0);
}

void VaskAdsManager::AcceptGDPR() {
    // Stored before OnConsentAnswered, because the ad start it may schedule reads the answer back
    // through ConsentGiven.
    engine::PlayerPrefs::SetInt(keys::GDPR, kConsentGiven);
    OnConsentAnswered(true);
}

void VaskAdsManager::DeclineGDPR() {
    engine::PlayerPrefs::Transaction([] {
        engine::PlayerPrefs::SetInt(keys::GDPR, kConsentDeclined);
        engine::PlayerPrefs::SetInt(keys::ShareUsageData, 0);  // the settings' switch shows it off
    });
    OnConsentAnswered(false);
}

bool VaskAdsManager::ConsentAsked() const {
    // Without a panel no question can be pending, so ads and events go ahead.
    const engine::GameObject* panel = GDPRPanel.get();
    return panel && panel->activeSelf();
}

bool VaskAdsManager::ConsentGiven() {
    return engine::PlayerPrefs::GetInt(keys::GDPR) == kConsentGiven;
}

void VaskAdsManager::OnConsentAnswered(bool accepted) {
    // Must be read before the panel is hidden, which changes the answer.
    const bool wasAsked = ConsentAsked();
    // Hidden before the analytics hear of it: the held events pass through SendOrHold again, and
    // with the panel still up they would be held a second time.
    SetActive(GDPRPanel, false);
    if (!wasAsked) return;
    engine::Log::Info(accepted ? "Consent given: ads may be chosen for the player"
                               : "Consent refused: general ads only, usage sharing off");
    if (VaskAnalyticsManager* analytics = VaskAnalyticsManager::instance)
        analytics->OnConsentAnswered(accepted);
    if (startAfterAnswer_) {
        startAfterAnswer_ = false;
        Invoke("AdsInitialization", 1);
    }
}

void VaskAdsManager::PrivacyOpen() {
    engine::OpenURL(_appPrivacyURL);
}
