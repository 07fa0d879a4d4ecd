/*
 * Covers a scene change with a timed overlay. ShowLoading resets the fades and bars, then starts
 * the Loading routine, which owns the action until it runs. Loading shows the banners and the
 * overlay, counts up through ShowStep, runs the action and takes everything down again. ShowOrRun
 * lets callers work whether or not an overlay exists.
 */
#include "game/menu/LoadingScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/FadeAnimation.h"
#include "game/services/CrossPromoClientController.h"
#include "game/services/VaskAdsManager.h"

LoadingScreen* LoadingScreen::instance = nullptr;

namespace {

template <class T>
const T* PickUniform(const std::vector<T>& list) {
    // An empty list gives null, so callers keep the current picture or tip. The pointer refers
    // into the list itself.
    if (list.empty()) return nullptr;
    return &list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

void Switch(const engine::Ref<FadeAnimation>& animation, bool on) {
    if (animation) animation->SetEnabled(on);
}

}  // namespace

void LoadingScreen::Awake() {
    instance = this;
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    if (txt_Tips) txttip = txt_Tips->GetComponent<FadeAnimation>();
}

void LoadingScreen::OnDestroy() {
    // An earlier screen that is destroyed must not clear the pointer to a later one.
    if (instance == this) instance = nullptr;
}

void LoadingScreen::ShowLoading(Action action) {
    Switch(BgFade, false);
    Switch(txttip, false);
    if (const engine::Sprite* picture = PickUniform(BGImages); picture && Loading_BG)
        if (auto* image = Loading_BG->GetComponent<engine::Image>()) image->sprite = *picture;
    if (ShortFillbar) ShortFillbar->fillAmount = 0;
    if (LongFillbar) LongFillbar->fillAmount = 0;
    StartCoroutine(Loading(std::move(action)));
}

void LoadingScreen::ShowOrRun(Action action) {
    if (instance)
        instance->ShowLoading(std::move(action));
    else if (action)
        action();
}

engine::Routine LoadingScreen::Loading(Action action) {
    if (VaskAdsManager::instance) VaskAdsManager::instance->ShowRectBanner();
    if (CrossPromoClientController* promo = CrossPromoClientController::Instance)
        promo->ShowCustomBannerAd(ScreeName::Loading);
    if (Loading_BG) Loading_BG->SetActive(true);
    Switch(txttip, true);
    if (const std::string* tip = PickUniform(Tips); tip && txt_Tips) txt_Tips->text = *tip;
    // 101 waits of 0.02 s take a little over two seconds before the action runs.
    for (int i = 0; i <= 100; ++i) {
        ShowStep(i);
        co_await engine::WaitForSecondsRealtime(loadingstatusTim);
    }
    Switch(BgFade, true);
    if (action) action();
    co_await engine::WaitForSecondsRealtime(waitTim);
    if (CrossPromoClientController* promo = CrossPromoClientController::Instance) promo->HideCustomBannerAd();
    if (VaskAdsManager::instance) VaskAdsManager::instance->HideRectBanner();
    if (Loading_BG) Loading_BG->SetActive(false);
}

// The long bar stays at the 0 set by ShowLoading up to step 15, jumps to 0.11 at step 16 and stops
// at 0.95.
void LoadingScreen::ShowStep(int i) {
    if (ShortFillbar) ShortFillbar->fillAmount = static_cast<float>(i) / 100;
    // The long bar joins in at 16 % already a little ahead and ends just short of full.
    if (LongFillbar && i >= 16) LongFillbar->fillAmount = static_cast<float>(i - 5) / 100;
    if (txt_percent) txt_percent->text = std::to_string(i) + "%";
}
