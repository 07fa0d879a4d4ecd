/*
 * Plays the part of an ad network with timers that advance only in Poll. Load queues a request;
 * once its delay has run out, Loaded draws success or failure and records the placement as loaded.
 * Show takes a full-screen ad out of that record and puts it on screen, where Poll advances it
 * until Close ends it. A banner appears once its placement is both wanted and loaded, in whichever
 * order that happens. The view and the listeners may be null.
 */
#include "engine/services/HouseAdNetwork.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

constexpr int kCreatives = 4;  ///< the game's promotions the panels know how to draw

bool IsBanner(AdKind kind) {
    return kind == AdKind::Banner || kind == AdKind::RectBanner;
}

}  // namespace

HouseAdNetwork::HouseAdNetwork(HouseAdSettings settings, HouseAdView* view)
    : settings_(settings),
      view_(view),
      random_(settings.seed),
      nextCreative_(static_cast<int>(settings.seed % kCreatives)) {}

void HouseAdNetwork::Initialize(const std::string&, bool, InitDone done) {
    initLeft_ = settings_.initSeconds;
    initDone_ = std::move(done);
}

void HouseAdNetwork::Load(AdKind kind, const std::string& placement, AdListener* listener) {
    loads_.push_back({kind, placement, listener, settings_.fillSeconds});
}

void HouseAdNetwork::Show(const std::string& placement, AdListener* listener) {
    const auto found = loaded_.find(placement);
    // Banners are refused here even when loaded, because they go through ShowBanner.
    if (screen_ || found == loaded_.end() || IsBanner(found->second)) {
        if (listener)
            listener->OnAdFailedToShow(
                placement, AdError::NotReady,
                screen_ ? "another ad is showing" : "no ad is loaded for this placement");
        return;
    }
    HouseAdScreen screen{.kind = found->second, .placement = placement, .creative = nextCreative_};
    screen.length =
        screen.kind == AdKind::Rewarded ? settings_.rewardedSeconds : settings_.interstitialCloseAfter;
    // The promotions take turns: after 3 comes 0 again.
    nextCreative_ = (nextCreative_ + 1) % kCreatives;
    // A loaded ad is used up by showing it; the placement needs another Load before the next Show.
    loaded_.erase(found);
    screen_ = screen;
    screenListener_ = listener;
    HoldSound(true);
    if (view_) view_->ShowScreen(*screen_);
    if (listener) listener->OnAdOpening(placement);
}

bool HouseAdNetwork::Close() {
    if (!screen_ || !screen_->canClose()) return false;
    // Copied because the reset below destroys the original. With the state cleared and the sound
    // released before OnAdClosed, the listener can show another ad from there.
    const HouseAdScreen closed = *screen_;
    AdListener* listener = screenListener_;
    screen_.reset();
    screenListener_ = nullptr;
    HoldSound(false);
    if (view_) view_->HideScreen();
    const bool video = closed.kind == AdKind::Rewarded;
    // An interstitial that could be closed counts as completed. With the default 15 seconds, a
    // video closed at 10 has given no reward and counts as skipped.
    const AdCompletion completion =
        !video || closed.rewardGiven ? AdCompletion::Completed : AdCompletion::Skipped;
    if (listener) listener->OnAdClosed(closed.placement, completion);
    return true;
}

void HouseAdNetwork::ShowBanner(const std::string& placement, AdPosition position) {
    Banner& banner = banners_[placement];
    banner.position = position;
    banner.wanted = true;
    UpdateBanner(placement);
}

void HouseAdNetwork::HideBanner(const std::string& placement) {
    if (const auto found = banners_.find(placement); found != banners_.end()) {
        found->second.wanted = false;
        UpdateBanner(placement);
    }
}

void HouseAdNetwork::DestroyBanner(const std::string& placement) {
    // Hiding comes first, while the entry still knows the banner's kind, which the view needs to
    // take it down.
    HideBanner(placement);
    banners_.erase(placement);
    loaded_.erase(placement);
}

void HouseAdNetwork::UpdateBanner(const std::string& placement) {
    Banner& banner = banners_[placement];
    const bool show = banner.wanted && loaded_.contains(placement);
    // The view hears only of changes, so repeated calls with the same outcome do not reach it.
    if (show == banner.shown) return;
    banner.shown = show;
    if (!view_) return;
    if (show)
        view_->ShowBanner(banner.kind, banner.position, nextCreative_);
    else
        view_->HideBanner(banner.kind);
}

void HouseAdNetwork::Forget(AdListener* listener) {
    // The loads themselves stay queued and still fill their placements; only the notification is
    // dropped.
    for (PendingLoad& load : loads_)
        if (load.listener == listener) load.listener = nullptr;
    if (screenListener_ == listener) screenListener_ = nullptr;
}

void HouseAdNetwork::Poll(float realSeconds) {
    if (initLeft_ && (*initLeft_ -= realSeconds) <= 0) {
        initLeft_.reset();
        initialized_ = true;
        // The callback is moved out before it runs, so the member no longer holds it during the
        // call. The error value means nothing beside a true result.
        if (auto done = std::move(initDone_)) done(true, AdError::Internal, {});
    }
    FinishLoads(realSeconds);
    if (!screen_) return;
    screen_->elapsed += realSeconds;
    // The rewardGiven flag limits the reward to one per video, as later polls still find elapsed
    // past the length.
    if (screen_->kind == AdKind::Rewarded && !screen_->rewardGiven && screen_->elapsed >= screen_->length) {
        screen_->rewardGiven = true;
        if (screenListener_) screenListener_->OnUserEarnedReward(screen_->placement, 1, "Reward");
    }
    // Checked again because the reward listener may have called Close, which empties the screen.
    if (view_ && screen_) view_->ShowScreen(*screen_);
}

void HouseAdNetwork::FinishLoads(float realSeconds) {
    std::vector<PendingLoad> finished;
    for (auto it = loads_.begin(); it != loads_.end();) {
        it->left -= realSeconds;
        if (it->left > 0) {
            ++it;
            continue;
        }
        finished.push_back(std::move(*it));
        it = loads_.erase(it);
    }
    // Listeners may load again from their notification: the list is settled before they hear.
    for (const PendingLoad& load : finished) Loaded(load);
}

void HouseAdNetwork::Loaded(const PendingLoad& load) {
    // The draw lies between 0 and 1, so a rate of 0 never fails and 0.25 fails about one load in
    // four. Each finished load takes one draw, so results follow the seed and the order of
    // finishing.
    if (std::uniform_real_distribution<float>(0, 1)(random_) < settings_.failureRate) {
        if (load.listener) load.listener->OnAdFailedToLoad(load.placement, AdError::NoFill, "No fill");
        return;
    }
    loaded_[load.placement] = load.kind;
    if (IsBanner(load.kind)) {
        // The kind is set before UpdateBanner, which passes it to the view. An entry created here
        // is not wanted yet, so it stays hidden until ShowBanner.
        banners_[load.placement].kind = load.kind;
        UpdateBanner(load.placement);
    }
    if (load.listener) load.listener->OnAdLoaded(load.placement);
}

void HouseAdNetwork::HoldSound(bool hold) {
    Audio* audio = Engine::HasCurrent() ? Engine::Current().GetKit<Audio>() : nullptr;
    if (!audio) return;
    // Remembers whether the sound was already paused before the ad. If it was, releasing the hold
    // leaves it paused; otherwise it plays again.
    if (hold) soundWasHeld_ = audio->paused();
    audio->SetPaused(hold || soundWasHeld_);
}

}  // namespace engine
