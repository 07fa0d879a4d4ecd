#pragma once
// The trial offer on a won mission's result screen: a weapon the player does not own yet, lent for
// the next mission after one rewarded video, or unlocked for good after a run of videos once it has
// been tried. The videos come from the ads manager through `RewardedVideo`; without one the offer
// shows but its video button gives nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class WeaponTrailHandlerScript : public engine::Component {
public:
    /// Show a rewarded video and call `onRewarded` once it has been watched; false when none can be
    /// shown. Set by the ads manager while it is there; empty without one.
    static std::function<bool(std::function<void()> onRewarded)> RewardedVideo;
    static constexpr const char* kUnlockHeader = "Unlock This Weapon After Watching Videos";
    static constexpr int kVideosToUnlock = 11;

    std::vector<engine::Ref<engine::GameObject>> trailWeapons;  ///< one display per offer slot
    std::vector<int> trailWeaponIDs;
    std::vector<std::string> weaponTags;
    engine::Ref<engine::GameObject> btnLetsTry, btnWatchVideo;
    engine::Ref<engine::Text> headerTag_1, watchVideoCount;
    engine::Ref<engine::GameObject> unlockWeaponTag;
    int trailWeaponID = 0;
    bool isTrail = false;  ///< a first trial is offered (else: unlock after videos)
    int r = 0;             ///< the slot drawn

    void OnEnable() override;

    void FindRandomLockWeapon();
    void UpdateTextVideoCount(int count);
    /// The trial video was watched: the weapon may be tried.
    void EnableLetsTryButton();
    /// Lend the weapon and start the next mission with it.
    void LetsTry();
    /// Lend the weapon without starting the next mission.
    void WeaponOnTrialContinue();
    void UnlockSelectedWeaponAfterVideos();
    /// The video button: one video towards the trial or the unlock.
    void BtnOnWatchVideoClick();

private:
    void ShowSlot(int slot);
    void OfferUnlock();
    void Lend();
    void VideoWatched();

    int videosLeft_ = kVideosToUnlock;
};
