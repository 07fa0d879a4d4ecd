#pragma once
// What a dead enemy leaves behind. Each time it is put down it rolls its item: 31 % a health kit or
// one of two guns, else one of two other guns; one roll in six leaves it unseen (no glow, no model).
// The player walking into it gets the item: a gun is taken in hand, grenades are added to the store,
// a health kit is added and used at once.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/LiveList.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class weaponselector;

class InGameWeaponPickupScript : public engine::Component {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;
    static constexpr int kGrenadesItem = 2, kHealthKitItem = 3;
    static constexpr int kGrenadesPerPickup = 2;

    InGameWeaponPickupScript() { live_.Add(this); }
    ~InGameWeaponPickupScript() override { live_.Remove(this); }
    /// Every weapon pick-up of the scene, shown or not.
    static const std::vector<InGameWeaponPickupScript*>& All() { return live_.items(); }

    int weaponID = 0;                              ///< the rolled item
    std::vector<int> weaponOrgGameID;              ///< weapon IDs of the guns that can lie about
    std::vector<int> equipedWeaponID;              ///< per item: its entry in weaponOrgGameID
    ObjectList weaponModels;                       ///< one model per item
    engine::Ref<engine::GameObject> pickupEffect;  ///< the glow
    engine::Ref<engine::GameObject> pickupRoot;    ///< switched off once taken; none: this object
    engine::Ref<weaponselector> wSelector;         ///< found when it wakes
    std::shared_ptr<const engine::AudioClip> pickupSound;
    engine::Ref<engine::AudioSource> myAudioSource;  ///< outside the root, so the sound outlives it

    /// The roll shows nothing this time.
    bool hidden() const { return hidden_; }

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Roll();
    void Apply();
    void TakeGun();
    static void AddToStore(std::string_view key, int amount);
    void PlayPickupSound();

    bool hidden_ = false;
    static inline engine::LiveList<InGameWeaponPickupScript> live_;
};
