/*
 * Casts rays from its own transform for bullets, knife strikes and the crosshair. Weapons copy
 * their ballistics into the fields and call fire(), which takes each bullet through headshot
 * scoring, the shooter's ID, the push, the damage, the tracer and the impact effect. fireMelee()
 * works from fixed figures instead. Separately, Update looks straight ahead and sets startFire,
 * which weapons read as the automatic-fire request. Bullets and that look share range, so changing
 * it for one changes the other.
 */
#include "game/weapons/raycastfire.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <array>
#include <glm/gtx/quaternion.hpp>
#include <string_view>
#include <utility>

#include "engine/ai/HealthScript.h"
#include "engine/ai/HitBox.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/LineRenderer.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/HitMarker.h"
#include "game/persistence/PrefKeys.h"
#include "game/persistence/playerprefz.h"

namespace {

constexpr float kHeadshotDamage = 1000;
constexpr float kHeadshotForce = 2000;
constexpr float kHeadshotLockout = 1.5f;  // a second head hit within this counts as a plain hit
constexpr float kMeleeRange = 3;
constexpr float kMeleeSpread = 0.1f;
constexpr float kMeleeForce = 5000;
constexpr float kMeleeDamage = 1000;
constexpr float kMineDamage = 25;  // a bullet's wear on a mine or the boss drone
constexpr float kJetDamage = 50;   // a bullet's wear on a passing jet

}  // namespace

void raycastfire::Awake() {
    // This may be null, which is why the uses of GM below are guarded.
    GM = GameManagerScript::Instance;
}

// The two offsets are drawn independently, so shots fill a square around the centre, not a circle.
// With a spread of 0.02 a ray strays at most 2 m to each side, and 2 m up or down, at 100 m ahead.
glm::vec3 raycastfire::SpreadDirection(float spread) const {
    const float a = engine::Random::Range(-spread, spread);
    const float b = engine::Random::Range(-spread, spread);
    const engine::Transform& eye = transform();
    return eye.forward() + eye.right() * b + eye.up() * a;
}

void raycastfire::fire() {
    for (int i = 0; i < projectilecount; ++i) FireBullet();
}

void raycastfire::FireBullet() {
    engine::RaycastHit hit;
    // A miss ends here, so a shot into the open draws no tracer and leaves no impact.
    if (!engine::Physics::Raycast(transform().position(), SpreadDirection(inaccuracy), range, mask, hit))
        return;
    engine::GameObject& target = *hit.gameObject;
    // A companion stops the bullet but takes no damage, push or mark from it.
    if (target.layer() == kCompanionLayer) return;

    // ScoreHeadshot overwrites damage for this one target. The gun's figure is kept here and put
    // back after Strike, so the next ray of the same shot starts from it.
    const float bulletDamage = damage;
    // Scored before the push and Strike, so the raised force and damage already apply to this hit.
    if (target.CompareTag("Headshot") && !isOneHS) ScoreHeadshot(target);
    if (target.CompareTag("HitBox") && GM) GM->TriggerFloatingDamage(target, 0);
    // Must come before Strike, so the box knows its shooter by the time the damage arrives.
    RecordHitter(target);
    if (hit.rigidbody)
        hit.rigidbody->AddForceAtPosition(transform().forward() * force, hit.point,
                                          engine::ForceMode::Impulse);
    Strike(target);
    damage = bulletDamage;

    DrawTracer(hit.point);
    if (const engine::Prefab* impact = BulletImpactFor(target)) PlaceImpact(*impact, hit);
}

// With several rays in one shot, only the first head hit scores; the others find isOneHS set and
// do the gun's own damage.
void raycastfire::ScoreHeadshot(engine::GameObject& hit) {
    damage = kHeadshotDamage;
    if (GM) GM->TriggerHeadshot();
    playerprefz::AddToInt(keys::PlayerHeadshots, 1);
    isOneHS = true;
    force = kHeadshotForce;  // stays until a gun copies its own force in again
    if (GM) GM->TriggerFloatingDamage(hit, 1);
    // The method is found by this string, so renaming it means changing both.
    Invoke("AutoIsOneHSDisabler", kHeadshotLockout);
}

void raycastfire::RecordHitter(engine::GameObject& hit) {
    // Head and body boxes alike tell their bot who shot it, so a team match credits the right killer.
    if (auto* box = hit.GetComponent<engine::HitBox>()) box->RecordHit(playerID);
}

void raycastfire::Strike(engine::GameObject& target) {
    const auto* box = target.GetComponent<engine::HitBox>();
    const engine::HealthScript* owner = box ? box->owner.get() : nullptr;
    // Read before the damage is sent, while MarkHit reads death afterwards. The round that kills
    // therefore shows a kill, and later rounds into the same body show no marker.
    const bool alive = owner && !owner->IsDead();
    // A mine wears down by its own count; one mounted on a carrier (the boss's drone) spares it.
    if (target.CompareTag("LandMine"))
        target.SendMessage("DoDamage", kMineDamage);
    else
        target.SendMessageUpwards("Damage", damage);
    // A jet gets this message on top of the Damage sent above.
    if (target.CompareTag("Jet")) target.SendMessage("DoDamage", kJetDamage);
    if (alive) MarkHit(*box);
    else if (HitMarker* marker = hitMarker.get(); marker && target.CompareTag("LandMine"))
        marker->ShowHit(HitMarker::Hit::Body);
}

void raycastfire::MarkHit(const engine::HitBox& box) {
    HitMarker* marker = hitMarker.get();
    const engine::HealthScript* owner = box.owner.get();
    if (!marker || !owner) return;
    // Death is tested first, so a fatal head hit shows as a kill, not as a head hit.
    marker->ShowHit(owner->IsDead() ? HitMarker::Hit::Kill
                    : box.isHead    ? HitMarker::Hit::Head
                                    : HitMarker::Hit::Body);
}

void raycastfire::AutoIsOneHSDisabler() {
    isOneHS = false;
}

void raycastfire::DrawTracer(const glm::vec3& end) {
    if (!lineprefab) return;
    engine::GameObject* tracer =
        engine::Instantiate(lineprefab, transform().position(), transform().rotation());
    auto* line = tracer ? tracer->GetComponentInChildren<engine::LineRenderer>() : nullptr;
    if (line == nullptr) return;
    const engine::GameObject* start = currentmuzzle.get();
    line->SetPositionCount(2);
    // The ray starts at this transform, but the line is drawn from the muzzle when one is set, so
    // it appears to leave the gun.
    line->SetPosition(0, start ? start->transform().position() : transform().position());
    line->SetPosition(1, end);
}

// The pointers refer to this object's own prefab fields, so they stay valid as long as it does. A
// tag outside the table, such as Jet, gives null and the caller places nothing.
const engine::Prefab* raycastfire::BulletImpactFor(const engine::GameObject& hit) const {
    const std::array<std::pair<std::string_view, const engine::Prefab*>, 10> byTag{{
        {"Untagged", &impactnormal},
        {"concrete", &impactconcrete},
        {"nodecal", &impactnodecal},
        {"metal", &impactmetal},
        {"wood", &impactwood},
        {"water", &impactwater},
        {"glass", &impactglass},
        {"flesh", &impactblood},
        {"HitBox", &impactblood},
        {"Headshot", &impactblood},
    }};
    for (const auto& [tag, impact] : byTag)
        if (hit.CompareTag(tag)) return impact;
    return nullptr;
}

void raycastfire::PlaceImpact(const engine::Prefab& impact, const engine::RaycastHit& hit) {
    if (!impact) return;
    // Turns the effect's Y axis onto the surface normal; both vectors must be unit length for
    // this. A level floor needs no turn at all. The random turn is multiplied on the right, so it
    // spins the effect about the normal without tilting it off the surface.
    const glm::quat alongNormal = glm::rotation(glm::vec3(0, 1, 0), glm::normalize(hit.normal));
    const float turn = static_cast<float>(engine::Random::Range(-90, 90));
    const glm::quat rotation = alongNormal * glm::angleAxis(glm::radians(turn), glm::vec3(0, 1, 0));
    engine::Instantiate(impact, hit.point, rotation, &hit.gameObject->transform());
}

// Uses the fixed melee reach, force and damage, so ballistics copied in by a gun don't alter a
// strike; only the mask is shared with bullets.
void raycastfire::fireMelee() {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(transform().position(), SpreadDirection(kMeleeSpread), kMeleeRange, mask,
                                  hit))
        return;
    if (hit.rigidbody)
        hit.rigidbody->AddForceAtPosition(transform().forward() * kMeleeForce, hit.point,
                                          engine::ForceMode::Impulse);
    engine::GameObject& target = *hit.gameObject;
    const auto* box = target.GetComponent<engine::HitBox>();
    const bool alive = box && box->owner && !box->owner->IsDead();
    target.SendMessageUpwards("Damage", kMeleeDamage);
    if (alive) MarkHit(*box);  // a knife strike shows on the crosshair as a round does
    const bool hitBox = target.CompareTag("HitBox") || target.CompareTag("Headshot");
    // The flesh tag is tested first, then the two hit box tags; everything else gets the plain
    // melee mark.
    PlaceImpact(target.CompareTag("flesh") ? impactblood : hitBox ? impactmeleeBlood : impactmelee, hit);
}

void raycastfire::Update() {
    WatchCentre();
}

void raycastfire::WatchCentre() {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(transform().position(), transform().forward(), range, mask, hit)) return;
    const bool onEnemy = hit.gameObject->layer() == kEnemyLayer;
    engine::Animator* crosshair = crossHair.get();
    // In automatic mode the enemy under the centre drives both the request and the crosshair.
    // Otherwise startFire is left untouched and the crosshair follows the fire button.
    if (isAutoFire) {
        startFire = onEnemy;
        if (crosshair) crosshair->SetBool("isFire", onEnemy);
    } else if (crosshair) {
        crosshair->SetBool("isFire", isFireBtnPressed);
    }
    GP_UIManagerScript* ui = GP_UIManagerScript::instance;
    if (!ui) return;
    ui->SetCrossHairOnEnemy(onEnemy);
    // The enemy state goes first: the companion state is refreshed only in manual mode with no
    // enemy at the centre.
    if (!isAutoFire && !onEnemy) ui->SetCrossHairOnCompanion(hit.gameObject->layer() == kCompanionLayer);
}
