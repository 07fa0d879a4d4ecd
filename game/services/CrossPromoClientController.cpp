/*
 * Two endless routines step through the icon and banner lists, each storing the link of the entry
 * it shows, and the tap handlers open whichever link is stored. Enabling attaches the handlers,
 * then starts the routines or scales both panels to zero, depending on the ads manager. Visibility
 * has two independent switches: the show and hide calls change the scale, while the hide button
 * and the icon turn change the active flag.
 */
#include "game/services/CrossPromoClientController.h"

#include "engine/core/GameObject.h"
#include "engine/services/RemoteConfigClient.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/services/VaskAdsManager.h"

CrossPromoClientController* CrossPromoClientController::Instance = nullptr;

namespace {

/// The entry at `index`, the position after it, and whether it showed.
template <class Show>
void TakeTurn(const std::vector<Icon_URL>& entries, int& index, Show show) {
    // An empty list would make the modulo below divide by zero.
    if (entries.empty()) return;
    // The position is a public field and the list can be replaced by a shorter one, so a position
    // outside it restarts at the first entry.
    if (index < 0 || index >= static_cast<int>(entries.size())) index = 0;
    const Icon_URL& entry = entries[static_cast<std::size_t>(index)];
    if (entry.On) show(entry);
    // Wraps at the end: with three entries, position 2 goes to (2 + 1) % 3 = 0. An entry that is
    // off is stepped over too, otherwise the rotation would stick on it.
    index = (index + 1) % static_cast<int>(entries.size());
}

void EnableImage(engine::GameObject* object, const engine::Sprite* sprite) {
    engine::Image* image = object ? object->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    image->SetEnabled(true);
    if (sprite) image->sprite = *sprite;
}

}  // namespace

void CrossPromoClientController::Awake() {
    Instance = this;
}

void CrossPromoClientController::OnDestroy() {
    // A later instance may already have taken the pointer, so it is cleared only by its current
    // holder.
    if (Instance == this) Instance = nullptr;
}

engine::GameObject* CrossPromoClientController::BannerObject() const {
    return BannerAd ? &BannerAd->gameObject() : nullptr;
}

void CrossPromoClientController::SetScale(const engine::Ref<engine::GameObject>& object, float scale) {
    if (engine::GameObject* o = object.get()) o->transform().SetLocalScale(glm::vec3(scale));
}

void CrossPromoClientController::OnEnable() {
    if (!clicksAttached_) {
        // The listeners capture a Ref and test it at each tap instead of relying on a bare pointer
        // to this component.
        const engine::Ref<CrossPromoClientController> self(this);
        if (_crossPromoBtn)
            _crossPromoBtn->onClick.AddListener([self] {
                if (self) self->OnClick();
            });
        if (BannerAd)
            BannerAd->onClick.AddListener([self] {
                if (self) self->OnClickbanner();
            });
        // Set even when a button is missing, so both buttons must be assigned before the first
        // enable; no later enable attaches them.
        clicksAttached_ = true;
    }
    const VaskAdsManager* ads = VaskAdsManager::instance;
    if (!ads) return;
    if (ads->cp_on) {
        // Must come before the emptiness tests: remote entries can start a rotation for which no
        // bundled ones exist.
        TakeRemoteEntries();
        if (!IconData.empty()) StartCoroutine(RotateIcons());
        if (!bannerData.empty()) StartCoroutine(RotateBanner());
        return;
    }
    HideIcons();
    HideCustomBannerAd();
}

void CrossPromoClientController::TakeRemoteEntries() {
    const VaskAdsManager* ads = VaskAdsManager::instance;
    if (!ads || !ads->remoteConfig || !pictureNamed) return;
    std::vector<Icon_URL> entries;
    for (const auto& entry : ads->remoteConfig->GetEntries("cp_entries")) {
        const auto picture = entry.find("picture");
        const auto url = entry.find("url");
        // An entry without a picture name, or without a proper web link, is skipped on its own;
        // the rest of the list still counts.
        if (picture == entry.end() || url == entry.end() || !engine::IsWebLink(url->second)) continue;
        if (const std::optional<engine::Sprite> sprite = pictureNamed(picture->second))
            entries.push_back({*sprite, url->second, true});
    }
    if (entries.empty()) return;
    // Copied here and moved on the next line; the other order would leave the icons with an
    // emptied list.
    IconData = entries;
    bannerData = std::move(entries);
}

engine::Routine CrossPromoClientController::RotateIcons() {
    while (true) {
        TakeTurn(IconData, currentIndex, [this](const Icon_URL& entry) {
            EnableImage(_crossPromoBtn ? &_crossPromoBtn->gameObject() : nullptr, &entry.icon);
            if (_Bagde) _Bagde->SetEnabled(true);
            // A turn that falls within the hidden interval still changes picture and link, but
            // HideFlag keeps it from reopening the panel.
            if (_CrossPromoPannel && !HideFlag) _CrossPromoPannel->SetActive(true);
            currentURL = entry.url;
        });
        co_await engine::WaitForSecondsRealtime(kTurnSeconds);
    }
}

engine::Routine CrossPromoClientController::RotateBanner() {
    while (true) {
        TakeTurn(bannerData, currentIndex1, [this](const Icon_URL& entry) {
            EnableImage(BannerObject(), &entry.icon);
            currentURL1 = entry.url;
        });
        co_await engine::WaitForSecondsRealtime(kTurnSeconds);
    }
}

void CrossPromoClientController::Lay(engine::RectTransform* panel, const CrossPromoModel& layout,
                                     bool resize) {
    if (!panel) return;
    panel->anchoredPosition = {layout.iconPosition.x, layout.iconPosition.y};
    if (resize) panel->sizeDelta = layout.iconSize;
}

void CrossPromoClientController::ShowIcons(ScreeName screenName) {
    SetScale(_CrossPromoPannel, 0);
    // The screen's number is the index, so layouts must be stored in enum order: GamePlay reads
    // element 2, and the layout's own _screenName is not consulted. A screen beyond the list keeps
    // the previous position and size, yet is still scaled back to 1.
    const auto at = static_cast<std::size_t>(screenName);
    if (at < _crossPromoModel.size()) {
        const CrossPromoModel& layout = _crossPromoModel[at];
        if (_hideButton) _hideButton->SetActive(layout.hideButtonShowstatus == StatusOfCrossButtonShow::YES);
        Lay(_CrossPromoPannel ? _CrossPromoPannel->GetComponent<engine::RectTransform>() : nullptr, layout,
            true);
    }
    SetScale(_CrossPromoPannel, 1);
}

void CrossPromoClientController::HideIcons() {
    SetScale(_CrossPromoPannel, 0);
}

void CrossPromoClientController::ShowCustomBannerAd(ScreeName screenName) {
    engine::GameObject* banner = BannerObject();
    if (!banner) return;
    banner->transform().SetLocalScale(glm::vec3(0));
    // Only the position is taken for the banner; with resize false its layout's iconSize has no
    // effect.
    if (const auto at = static_cast<std::size_t>(screenName); at < _crossPromoBANNER.size())
        Lay(banner->GetComponent<engine::RectTransform>(), _crossPromoBANNER[at], false);
    banner->transform().SetLocalScale(glm::vec3(1));
}

void CrossPromoClientController::HideCustomBannerAd() {
    if (engine::GameObject* banner = BannerObject()) banner->transform().SetLocalScale(glm::vec3(0));
}

void CrossPromoClientController::OnClick() {
    if (!currentURL.empty()) engine::OpenURL(currentURL);
}

void CrossPromoClientController::OnClickbanner() {
    if (!currentURL1.empty()) engine::OpenURL(currentURL1);
}

void CrossPromoClientController::HideBtnClick() {
    HideFlag = true;
    if (_CrossPromoPannel) _CrossPromoPannel->SetActive(false);
    if (_hideButton) _hideButton->SetActive(false);
    // The call is made by name, so this string must match the one registered in VASK_MESSAGES.
    Invoke("ShowIconsAfterHiddenInterval", kHiddenSeconds);
}

void CrossPromoClientController::ShowIconsAfterHiddenInterval() {
    // Only the flag and the active states are restored. If HideIcons ran during the interval, the
    // panel's scale is still 0 and it stays out of sight.
    HideFlag = false;
    if (_CrossPromoPannel) _CrossPromoPannel->SetActive(true);
    if (_hideButton) _hideButton->SetActive(true);
}
