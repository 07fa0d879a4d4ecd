#pragma once
// Poses a bot soldier's limbs from what its brain does, every frame after the brain has moved it:
// the legs swing with its speed (longer and quicker strides when running) and fold into a kneel
// when it crouches, the arms carry the gun low while it moves about and raise it level while it
// fights, every round kicks them back, a hit jolts the chest. Purely visual: the hit boxes stay
// where the brain puts them. Once the brain stops (death) the rig leaves the body to its death.
// A rig on an object without a brain (a figure on a menu stage) strides with the speed its object
// is moved at, gun carried low.
//   SoldierRig& rig = root.AddComponent<SoldierRig>();
//   SoldierRig::AddLegs(legsPart, rig, {0, 0.41f, 0}, 0.86f, trousers, boots);
//   rig.chest = &chestPivot;
//   GameObject& gun = SoldierRig::AddArms(chestPivot, rig, {0, 0.13f, -0.08f}, 1, sleeves);
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class AIBaseScript;
class GameObject;
class GunScript;
class HealthScript;
class NavAgent;
struct Material;

class SoldierRig : public Component {
public:
    enum class Gait { Stand, Walk, Run, Crouch };

    struct Leg {
        Ref<GameObject> thigh;  ///< pivot at the hip
        Ref<GameObject> shin;   ///< pivot at the knee, child of the thigh
    };

    std::array<Leg, 2> legs;  ///< left, right
    Ref<GameObject> hips;     ///< carries the legs; sinks when crouching
    Ref<GameObject> chest;    ///< leans into a run, jolts back on a hit
    Ref<GameObject> arms;     ///< carries the arms and the gun, pivoting at the shoulders
    float legLength = 0.86f;  ///< hip to sole, metres

    /// Two legs (thigh, shin and boot) of `length` hanging from a hips pivot at `hipAt` on `part`,
    /// set as the rig's hips and legs.
    static void AddLegs(GameObject& part, SoldierRig& rig, const glm::vec3& hipAt, float length,
                        const Material& trousers, const Material& boots);
    /// Two arms of a soldier of `size` reaching forward from a shoulders pivot at `shoulderAt` on
    /// `chest`, set as the rig's arms; returns the "Gun" held in the right hand, to build the gun on.
    static GameObject& AddArms(GameObject& chest, SoldierRig& rig, const glm::vec3& shoulderAt, float size,
                               const Material& sleeves);

    Gait gait() const { return gait_; }
    /// 0 with the gun carried low, 1 with it raised to fight.
    float aim() const { return aim_; }
    /// How far back the last round kicked the arms (1 on the shot, fading to 0).
    float kick() const { return kick_; }
    /// How hard the last hit jolted the chest (1 on the hit, fading to 0).
    float flinch() const { return flinch_; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void ReadBrain(float dt);
    /// No brain: the speed the object itself moved at since the last frame.
    void ReadMotion(float dt);
    float WalkSpeed() const;
    float RunSpeed() const;
    std::array<glm::vec2, 2> KneelAngles() const;
    void PoseLegs(float dt);
    void PoseLeg(const Leg& leg, float phase, float swing, const glm::vec2& kneel) const;
    void PoseUpperBody() const;
    float CrouchDrop() const;

    Ref<AIBaseScript> brain_;
    Ref<NavAgent> agent_;
    Ref<GunScript> gun_;
    Ref<HealthScript> health_;
    glm::vec3 hipsAt_{0};
    glm::vec3 armsAt_{0};
    Gait gait_ = Gait::Stand;
    float speed_ = 0;
    float stride_ = 0;  // walk cycle phase, radians
    float crouch_ = 0;
    float aim_ = 0;
    float kick_ = 0;
    float flinch_ = 0;
    float lastHealth_ = 0;
    int lastRounds_ = 0;
    bool showcase_ = false;  ///< built without a brain
    glm::vec3 lastPosition_{0};
};

}  // namespace engine
