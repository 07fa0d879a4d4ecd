/*
 * Assembles the run's services object: a canvas that carries the ads manager, the ad panels, the
 * listeners and the analytics as components, with the promotion, overlay and prompts as children.
 * AddServices drives the work: it stops early when a manager exists, otherwise it fills an
 * inactive object and activates it at the end. The order counts, because the networks take the ad
 * panels as their view and the prompts' buttons need the manager. The remote configuration's
 * address, the ad failure rate and the usage-sharing switch come from the player prefs.
 */
#include "content/services/ServicesObject.h"

#include <functional>

#include "content/scenes/Backdrops.h"
#include "content/scenes/Widgets.h"
#include "content/services/ConsentPanel.h"
#include "content/services/HouseAdPanels.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/JsonlAnalyticsSink.h"
#include "engine/services/RemoteConfigClient.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"
#include "game/persistence/PrefKeys.h"
#include "game/services/CrossPromoClientController.h"
#include "game/services/PelNativeRateUs.h"
#include "game/services/RewardedAdsListener.h"
#include "game/services/VaskAdsManager.h"
#include "game/services/VaskAllPluginsDonotDestroy.h"
#include "game/services/VaskAnalyticsManager.h"
#include "game/services/VistraInterListner.h"
#include "game/store/WeaponTrailHandlerScript.h"

#ifndef VASK_VERSION
// Used only when the build defines no version; the ads manager receives it as the installed
// version.
#define VASK_VERSION "0.1.0"
#endif

namespace content {
namespace {

using namespace widgets;

constexpr int kOverEverything = 300;  ///< over the loading overlay too
constexpr const char* kAppIdentifier = "com.vask.strike";
constexpr const char* kStorePage = "https://vaskstrike.example/store";
constexpr const char* kPrivacyPolicy = "https://vaskstrike.example/privacy";
constexpr float kDefaultFailureRate = 0.1f;
constexpr float kTouch = 144;

engine::SpriteLibrary& Sprites() {
    return engine::UISystem::Current().sprites();
}

engine::RemoteConfigSettings RemoteSettings() {
    using K = engine::RemoteValueKind;
    engine::RemoteConfigSettings settings;
    settings.url = engine::PlayerPrefs::GetString(keys::RemoteConfigURL, "");
    settings.dataDir = engine::Application::persistentDataPath();
    settings.schema = {{"appid", K::Text},        {"allAds_off", K::Bool},  {"vistra_banner", K::Bool},
                       {"tavix_banner", K::Bool}, {"tavix_inter", K::Bool}, {"tavix_reward", K::Bool},
                       {"cp_on", K::Bool},        {"updateapp", K::Bool},   {"showRewarded", K::Int},
                       {"bannerid", K::Text},     {"interid", K::Text},     {"rewardid", K::Text},
                       {"vistraid", K::Text},     {"ppurl", K::Text},       {"version", K::Text},
                       {"cp_entries", K::Entries}};
    return settings;
}

/// Each network draws its failures from numbers of its own, seeded by the run.
std::shared_ptr<engine::HouseAdNetwork> Network(HouseAdPanels& panels, std::uint64_t salt) {
    engine::HouseAdSettings settings;
    // A saved rate outside the range is pulled in, so 1.5 counts as 1 and -0.2 as 0; with none
    // saved it is 0.1.
    settings.failureRate =
        std::clamp(engine::PlayerPrefs::GetFloat(keys::AdFailureRate, kDefaultFailureRate), 0.0f, 1.0f);
    // The salt sets the networks of one run apart and the run's seed sets runs apart: seed 7 gives
    // 218 and 219 for salts 1 and 2, seed 8 gives 249 and 250. The same run seed repeats the same
    // numbers.
    settings.seed = engine::Engine::Current().config().seed * 31 + salt;
    auto network = std::make_shared<engine::HouseAdNetwork>(settings);
    // The view is set before the manager gets the network, so its first ad already has panels to
    // draw it.
    panels.Watch(network);
    return network;
}

void AddAdsManager(GameObject& object, HouseAdPanels& panels) {
    auto& ads = object.AddComponent<VaskAdsManager>();
    ads.AppIdAndroid = "house-app";
    ads.BannerIDAndroid = "house-banner";
    ads.InterstitialIDAndroid = "house-interstitial";
    ads.RewardedIDAndroid = "house-rewarded";
    ads.REWARDED_ID_ANDROID = "house-games";
    ads._appPrivacyURL = kPrivacyPolicy;
    ads._BannerAdPosition = ads._BannerAdPositionVistra =
        engine::AdPosition::Top;  // the menus' controls are below
    ads.installedVersion = VASK_VERSION;
    // The salts must differ, or both networks would draw the same numbers and fail in step.
    ads.primaryNetwork = Network(panels, 1);
    ads.secondaryNetwork = Network(panels, 2);
    ads.remoteConfig = std::make_shared<engine::RemoteConfigClient>(RemoteSettings());
    PelNativeRateUs::storePageURL = kStorePage;
}

void AddAnalytics(GameObject& object) {
    // The switch is passed as a function and not as a value, so a change in the settings counts
    // from the next time the events file asks.
    auto events = std::make_shared<engine::AnalyticsEventsFile>(
        engine::Application::persistentDataPath(),
        [] { return engine::PlayerPrefs::GetInt(keys::ShareUsageData, 1) != 0; });
    auto& analytics = object.AddComponent<VaskAnalyticsManager>();
    // Both sinks write to the one events file and are told apart by their names.
    analytics.analyticsSdk = std::make_shared<engine::JsonlAnalyticsSink>("analytics-sdk", events);
    analytics.analyticsService = std::make_shared<engine::JsonlAnalyticsSink>("engine-analytics", events);
    analytics.appIdentifier = kAppIdentifier;
}

/// A dimmed full-screen card with a title, hidden until shown.
RectTransform& Card(RectTransform& canvas, const char* name, glm::vec2 size, float dimAlpha) {
    RectTransform& dim = engine::UISystem::CreateElement(name, canvas);
    dim.Stretch();
    AddPicture(dim, {}, {0, 0, 0, dimAlpha});
    RectTransform& card = Element("Card", dim, kCentre, {0, 0}, size);
    AddPanel(card, palette::kPanel);
    dim.gameObject().SetActive(false);
    // Callers fill the card, but the object to show and hide is its parent, the dimmed layer. That
    // is why the builders below return the card's parent.
    return card;
}

engine::Text& CardText(RectTransform& card, const char* text, const TextStyle& style, float top,
                       float height) {
    engine::Text& label = Label(card, text, style);
    // The width leaves 40 free on each side: a card 1100 wide gets a label of 1020.
    label.rectTransform().Place(kTop, {0, top}, {card.sizeDelta.x - 80, height});
    return label;
}

GameObject& AdComingOverlay(RectTransform& canvas) {
    RectTransform& card = Card(canvas, "AdLoading", {760, 260}, 0.6f);
    CardText(
        card, "ADVERTISEMENT",
        {.size = 40, .color = palette::kGold, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter},
        -50, 60);
    CardText(card, "Your ad is on its way...",
             {.size = 32, .color = palette::kTextDim, .align = TextAnchor::MiddleCenter}, -130, 60);
    return card.transform().parent()->gameObject();
}

GameObject& UpdatePrompt(RectTransform& canvas, VaskAdsManager& ads) {
    RectTransform& card = Card(canvas, "UpdatePanel", {1100, 560}, 0.7f);
    CardText(
        card, "UPDATE AVAILABLE",
        {.size = 60, .color = palette::kGold, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter},
        -40, 90);
    CardText(card, "A new version of Vask Strike is out, with new missions and fixes.",
             {.size = 34, .color = palette::kTextDim, .align = TextAnchor::MiddleCenter}, -150, 110);
    // `x` is the button's middle, measured from the card's middle. With the widths below the three
    // span -520 to -140, -100 to 160 and 180 to 480, inside the card's half width of 550; a wider
    // button needs its neighbours moved.
    const auto button = [&card](const char* caption, float x, float width, glm::vec4 color,
                                std::function<void()> click) {
        AddButton(Element(caption, card, kBottom, {x, 50}, {width, kTouch}), caption, color)
            .onClick.AddListener(std::move(click));
    };
    // Each click handler copies this Ref, since the handlers outlive the call, and tests it before
    // use.
    const engine::Ref<VaskAdsManager> manager(&ads);
    button("UPDATE NOW", -330, 380, palette::kAccent, [manager] {
        if (manager) manager->UpdateNow();
    });
    button("LATER", 30, 260, palette::kRaised, [manager] {
        if (manager) manager->UpdateLater();
    });
    button("DON'T ASK", 330, 300, palette::kRaised, [manager] {
        if (manager) manager->DontShowAgain();
    });
    return card.transform().parent()->gameObject();
}

/// A tappable picture: its image takes the shown entry's picture.
engine::Button& PictureButton(RectTransform& rt) {
    AddPicture(rt, {});
    return rt.gameObject().AddComponent<engine::Button>();
}

/// The "AD" mark in the corner of a promotion.
void AdMark(RectTransform& parent) {
    RectTransform& mark = Element("AdMark", parent, kTopLeft, {-10, 14}, {64, 36});
    AddTag(mark, "AD", palette::kGold, 10, 22, {0.08f, 0.08f, 0.1f, 1});
}

// Finds a picture by its exact name, case included: "backdrop0" gives the first backdrop and
// "rifle" the rifle icon, while "Rifle" gives nothing. The empty result leaves it to the caller
// what to do about an unknown name.
std::optional<engine::Sprite> PictureNamed(const std::string& name) {
    for (int i = 0; i < kBackdrops; ++i)
        if (name == "backdrop" + std::to_string(i)) return Backdrop(i);
    static const std::pair<const char*, engine::Icon> icons[] = {
        {"rifle", engine::Icon::Rifle},     {"pistol", engine::Icon::Pistol},
        {"shotgun", engine::Icon::Shotgun}, {"sniper", engine::Icon::Sniper},
        {"medal", engine::Icon::Medal},     {"crosshair", engine::Icon::Crosshair}};
    for (const auto& [iconName, icon] : icons)
        if (name == iconName) return Sprites().IconSprite(icon);
    return std::nullopt;
}

/// The game's own screens, promoted until the remote configuration names others.
void BundledEntries(CrossPromoClientController& promo) {
    const std::pair<const char*, const char*> screens[] = {{"rifle", "https://vaskstrike.example/deathmatch"},
                                                           {"crosshair", "https://vaskstrike.example/story"},
                                                           {"sniper", "https://vaskstrike.example/store"}};
    // The result is dereferenced untested, so each name in the table above must be one that
    // PictureNamed knows.
    for (const auto& [icon, url] : screens) promo.IconData.push_back({*PictureNamed(icon), url, true});
    // Backdrop i borrows the address of row i, so the table needs at least kBackdrops rows.
    for (int i = 0; i < kBackdrops; ++i) promo.bannerData.push_back({Backdrop(i), screens[i].second, true});
    // The controller gets the same lookup, so entries that arrive later can name these pictures
    // too.
    promo.pictureNamed = PictureNamed;
}

void IconPanel(RectTransform& root, CrossPromoClientController& promo) {
    RectTransform& panel = Element("CrossPromoIcons", root, kTopRight, {-24, -24}, {260, 276});
    AddPanel(panel, palette::kPanel, 22);
    Label(panel, "MORE GAMES", {.size = 22, .color = palette::kGold, .style = FontStyle::Bold})
        .rectTransform()
        .Place(kTopLeft, {18, -14}, {200, 36});
    RectTransform& back = Element("IconBack", panel, kTop, {0, -62}, {200, 200});
    AddPanel(back, palette::kRaised, 20);
    promo._crossPromoBtn = &PictureButton(Element("Icon", back, kCentre, {0, 0}, {150, 150}));
    promo._Bagde =
        &AddPicture(Element("Badge", back, kTopLeft, {-10, 10}, {34, 34}), Sprites().Disc(), palette::kRed);
    // A small mark in a larger touch area, so the panel stays small and the mark easy to hit.
    RectTransform& hide = Element("Hide", panel, kTopRight, {16, 16}, {100, 100});
    // Fully transparent, but it still takes touches over the whole 100 by 100; the mark on it
    // refuses them, so a press on the mark lands here as well.
    AddPicture(hide, {}, glm::vec4(0));
    AddPicture(Centred("Mark", hide, kCentre, {0, 0}, {52, 52}), Sprites().Disc(), palette::kRaised)
        .raycastTarget = false;
    Label(hide, "x", {.size = 28, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter});
    hide.gameObject().AddComponent<engine::Button>().onClick.AddListener([ref = engine::Ref(&promo)] {
        if (ref) ref->HideBtnClick();
    });
    promo._CrossPromoPannel = &panel.gameObject();
    promo._hideButton = &hide.gameObject();
}

void CustomBanner(RectTransform& root, CrossPromoClientController& promo) {
    constexpr glm::vec2 kSize{640, 360};  // the pictures' own shape
    RectTransform& banner = Element("CrossPromoBanner", root, kCentre, {0, 0}, kSize);
    promo.BannerAd = &PictureButton(banner);
    AddRing(banner, "Edge", palette::kGold, 4, 0);
    RectTransform& caption = Element("Caption", banner, kBottom, {0, 0}, {kSize.x, 64});
    AddPicture(caption, {}, {0.02f, 0.03f, 0.06f, 0.78f}).raycastTarget = false;
    Label(caption, "MORE FROM VASK STRIKE",
          {.size = 30, .color = palette::kGold, .style = FontStyle::Bold, .align = TextAnchor::MiddleCenter});
    AdMark(banner);
    banner.transform().SetLocalScale(glm::vec3(0));  // laid out and shown per screen
    promo._crossPromoBANNER = {{}, {ScreeName::Loading, StatusOfCrossButtonShow::NO, {0, 90, 0}, kSize}};
}

GameObject& CrossPromotion(RectTransform& canvas) {
    RectTransform& root = engine::UISystem::CreateElement("CrossPromo", canvas);
    root.Stretch();
    auto& promo = root.gameObject().AddComponent<CrossPromoClientController>();
    BundledEntries(promo);
    IconPanel(root, promo);
    CustomBanner(root, promo);
    // Switched off by itself, so the promotion stays hidden when AddServices activates the object
    // above it. The manager gets this root as CrossPromoUI to show it.
    root.gameObject().SetActive(false);
    return root.gameObject();
}

/// The trial offer's videos come from the ads manager: the reward arrives only for a video seen to
/// its end; false when no video can be shown.
bool ShowTrialVideo(std::function<void()> onRewarded) {
    // Looked up at each call, because the hook is a plain function that carries no manager with
    // it.
    VaskAdsManager* ads = VaskAdsManager::instance;
    if (!ads || !ads->isRewardedAvailable()) return false;
    // The true below means that a video was asked for, not that it was watched. The reward
    // callback runs later, and only for the complete state; with another state it is dropped
    // without a call.
    ads->ShowRewardedVideo(
        [onRewarded = std::move(onRewarded)](const std::string& state, const std::string&) {
            if (state == kRewardComplete) onRewarded();
        });
    return true;
}

}  // namespace

void AddServices() {
    // Stands before the early return, so the hook is set on every call, also when the services
    // already exist.
    WeaponTrailHandlerScript::RewardedVideo = ShowTrialVideo;
    if (VaskAdsManager::instance) return;  // the run's first services object stays
    RectTransform& canvas = engine::UISystem::CreateCanvas("VaskServices", kOverEverything);
    canvas.gameObject().GetComponent<engine::Canvas>()->matchWidthOrHeight = 1;
    GameObject& object = canvas.gameObject();
    object.SetActive(false);  // every field is in place before the components wake
    object.AddComponent<VaskAllPluginsDonotDestroy>();
    GameObject& promo = CrossPromotion(canvas);
    auto& panels = object.AddComponent<HouseAdPanels>();
    // Only hands over the canvas. The ad panels become its children at the first ad, after the
    // overlay and the prompts added below.
    panels.Build(canvas);
    AddAdsManager(object, panels);
    auto& ads = *object.GetComponent<VaskAdsManager>();
    ads.CrossPromoUI = &promo;
    ads._loadingpanel = &AdComingOverlay(canvas);
    ads.UpdatePanel = &UpdatePrompt(canvas, ads);
    ads.GDPRPanel = &BuildConsentPanel(canvas, ads);  // over the rest: it is answered first
    object.AddComponent<RewardedAdsListener>();
    object.AddComponent<VistraInterListner>();
    AddAnalytics(object);
    // Wakes the components together, now that the manager has its networks and panels and the
    // analytics their sinks.
    object.SetActive(true);
}

}  // namespace content
