/*
 * Builds the objectives of a story level at the level's named markers and hands them to one
 * StoryMode_handler. Bomb pickup and site, defuse bomb, rescue and flag are all made here in an
 * inactive state, whichever one the mission uses, and the handler receives pointers to them.
 * Shared helpers give each objective its trigger, ground ring, sounds and HUD beacon. The HUD
 * comes first, because the site and the defuse bomb need its controls, and the site comes before
 * the pickup and the blast that refer to it. Mines and falling shells are built live from further
 * markers.
 */
#include "content/scenes/ObjectiveSetup.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <string>

#include "content/FlagRaise.h"
#include "content/HoldButton.h"
#include "content/ObjectiveBlast.h"
#include "content/PickupBob.h"
#include "content/SoundSet.h"
#include "content/scenes/LevelModeSetup.h"
#include "content/scenes/ObjectiveHudBuilder.h"
#include "content/scenes/ObjectiveProps.h"
#include "content/weapons/ThrowableModels.h"
#include "engine/ai/HitBox.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/level/LevelBuilder.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mission/BombSiteScript.h"
#include "game/mission/HostageScript.h"
#include "game/mission/LandMineHandler.h"
#include "game/mission/ObjectiveBeacon.h"
#include "game/mission/PlayerPickUpItemScript.h"
#include "game/mission/StoryMode_handler.h"
#include "game/mission/TimerBombInstantiatorScript.h"
#include "game/mission/TriggerWeaponOnCollisionScript.h"
#include "game/mission/mode_CaptureFlag.h"
#include "game/weapons/CustomPlayerHandlerScipt.h"
#include "game/weapons/weaponselector.h"

namespace content {
namespace {

using engine::GameObject;
using glm::vec3;
using storyModeAlt::mode_CaptureFlag;
using storyModeAlt::StoryMode_handler;

constexpr float kDefuseRadius = 1.6f, kRescueRadius = 1.8f, kPickupRadius = 1.2f;
constexpr float kFlagRadius = 4, kExtractionRadius = 3, kSiteRadius = 2;
constexpr float kFlagHoldSeconds = 10, kDefuseSeconds = 4, kFreeSeconds = 2;
// In seconds. It serves as the limit of each capture zone and as the defuse bomb's clock, so both
// change together.
constexpr float kObjectiveTimeLimit = 300;
constexpr float kAmber[3] = {1.0f, 0.62f, 0.12f}, kRed[3] = {1.0f, 0.2f, 0.15f},
                kBlue[3] = {0.2f, 0.55f, 1.0f}, kGreen[3] = {0.3f, 0.95f, 0.45f};
constexpr BlastSize kBombBlast{12, 7, 600, 3.2f};

/// Where a marker of the level stands; a missing one is told once and falls back to `fallback`.
vec3 MarkerAt(const engine::LevelData& level, const char* name, const vec3& fallback) {
    // The search is by exact name. A fallback keeps the mission playable, though several
    // objectives may then share one spawn point.
    if (const engine::Marker* marker = level.FindMarker(name)) return marker->position;
    engine::Log::ErrorF("Level '", level.name, "' has no marker '", name,
                        "'; its objective stands at a spawn point");
    return fallback;
}

/// The reach of an objective zone: half the narrower side of its marker, or `otherwise`.
float ZoneRadius(const engine::LevelData& level, const char* name, float otherwise) {
    // Says nothing about a missing marker, since MarkerAt reports the same name. An objective
    // marker of 8 by 6 gives a radius of 3, so the ring fits inside the marker's narrower side. A
    // marker of another kind gets the default.
    const engine::Marker* marker = level.FindMarker(name);
    return marker && marker->kind == engine::MarkerKind::Objective
               ? std::min(marker->size.x, marker->size.z) / 2
               : otherwise;
}

GameObject& PlacedAt(const char* name, const vec3& at) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(at);
    return object;
}

// The beacon is returned so that a caller with a capture zone can attach it. Order is 0 for the
// objectives here except the extraction, which follows the hostage with 1.
ObjectiveBeacon& Beacon(GameObject& object, std::string caption, int order, bool hold, float radius) {
    auto& beacon = object.AddComponent<ObjectiveBeacon>();
    beacon.caption = std::move(caption);
    beacon.order = order;
    beacon.hold = hold;
    beacon.radius = radius;
    return beacon;
}

// The box stands on the object's origin: with height 3 its centre is at 1.5 and it spans 0 to 3.
// It is square while the drawn ring is round, so for radius 4 the corners lie about 5.66 from the
// centre.
void AddTrigger(GameObject& object, float radius, float height = 3) {
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize({radius * 2, height, radius * 2});
    box.SetCenter({0, height / 2, 0});
    box.SetIsTrigger(true);
}

engine::AudioSource& Positional(GameObject& object, float minDistance, float maxDistance) {
    auto& source = object.AddComponent<engine::AudioSource>();
    // A blend of 1 makes the sound fully positional, which the two distances need to have an
    // effect.
    source.SetSpatialBlend(1);
    source.SetMinDistance(minDistance);
    source.SetMaxDistance(maxDistance);
    return source;
}

/// An objective zone of `radius` with the given hold and time limit, marked by a ring.
mode_CaptureFlag& Zone(GameObject& object, float radius, float holdSeconds, const float (&color)[3]) {
    AddTrigger(object, radius);
    ZoneRing(object, radius, color);
    auto& zone = object.AddComponent<mode_CaptureFlag>();
    // This is the time allowed for the whole objective, while CaptureTime below is how long it
    // takes to complete.
    zone.FlagStayTime = kObjectiveTimeLimit;
    zone.CaptureTime = holdSeconds;
    return zone;
}

struct Sites {
    // Where an objective goes when its marker is absent: pickup and extraction use the start, the
    // others the enemy's side.
    vec3 start, enemy;  ///< fallbacks: the player's first spawn, the enemy's first spawn
};

/// The charge lying near the start, taken by walking over it: the detonator in hand, the site shown.
void BuildBombPickup(StoryMode_handler& story, GameObject& player, GameObject& site, const vec3& at) {
    GameObject& pickup = PlacedAt("BombPickup", at);
    pickup.SetActive(false);
    AddTrigger(pickup, kPickupRadius, 2);
    // Only the charge hangs on the bobbing child. The trigger and the ring stay on the pickup
    // itself and keep still.
    GameObject& bob = GameObject::Create("Bob", &pickup.transform());
    bob.transform().SetLocalPosition({0, 0.5f, 0});
    bob.AddComponent<PickupBob>();
    BombModel(bob, false);
    GameObject& ring = ZoneRing(pickup, kPickupRadius, kAmber);
    auto& take = pickup.AddComponent<TriggerWeaponOnCollisionScript>();
    // Looked up once and stored as a pointer, which is null if the player lacks that component.
    take.PCW = player.GetComponent<CustomPlayerHandlerScipt>();
    take.message = "Bomb taken! Plant it at the marked site.";
    take.effect = &ring;
    // Taking the charge reveals the site, so the player cannot plant before picking it up. The
    // pickup then switches itself off through the next list.
    take.objToEnable = {&site};
    take.objToDisable = {&pickup};
    Beacon(pickup, "Pick up the bomb", 0, false, kPickupRadius);
    story.BombPickup = &pickup;
}

/// The site: a hold-to-plant spot, the charge going down for 3 s, the charge planted with its marker.
GameObject& BuildBombSite(StoryMode_handler& story, const ObjectiveHudParts& hud, const vec3& at,
                          float radius) {
    // The site groups three children for the stages of planting: the spot, the charge being laid
    // and the planted charge. The last two start inactive, and the whole site stays hidden until
    // the pickup enables it.
    GameObject& site = PlacedAt("BombSite", at);
    site.SetActive(false);
    GameObject& spot = GameObject::Create("PlantSpot", &site.transform());
    AddTrigger(spot, radius);
    GameObject& ring = ZoneRing(spot, radius, kRed);
    auto& item = spot.AddComponent<PlayerPickUpItemScript>();
    // The HUD's button and its fill are lent to the spot, which is why the HUD has to be built
    // before the site.
    item.btnPressButton = hud.plantButton;
    item.filler = hud.plantFill;
    item.effect = &ring;
    item.messageOnPickup = "Bomb planted! Hold out until it blows.";
    // Completes the link in the other direction, from button to spot. Without a button or its
    // HoldButton the step is skipped.
    if (auto* hold = hud.plantButton ? hud.plantButton->GetComponent<HoldButton>() : nullptr)
        hold->item = &item;
    // The beacon's radius is 0.6 of the trigger's, so its hold point lies well inside the area
    // that counts. For the default of 2 that is 1.2.
    Beacon(spot, "Plant the bomb at the site", 0, true, radius * 0.6f);
    GameObject& planting = GameObject::Create("Planing_Anim", &site.transform());
    BombModel(planting, false);
    Positional(planting, 2, 40);
    planting.SetActive(false);
    // BuildBombBlast finds this child by its name, so a new name has to be changed there too.
    GameObject& planted = GameObject::Create("PlantedBomb", &site.transform());
    BombModel(planted, true);
    Beacon(planted, "Hold out until the bomb blows", 0, false, radius);
    planted.SetActive(false);
    // Sits on the site and not on a child, so it keeps running when the spot or the charges are
    // switched.
    auto& bomb = site.AddComponent<BombSiteScript>();
    bomb.spot = &item;
    bomb.plantedBomb = &planted;
    story.Planing_Anim = &planting;
    story.plantingbomb = LoadSound("objectives/bomb_plant.wav");
    return site;
}

// The bomb object is its own zone: model, trigger, audio source and beacon share one object and
// are switched on together.
GameObject& BuildDefuseBomb(StoryMode_handler& story, const ObjectiveHudParts& hud, const vec3& at) {
    GameObject& bomb = PlacedAt("Diffuse", at);
    bomb.SetActive(false);
    BombModel(bomb, true);
    mode_CaptureFlag& zone = Zone(bomb, kDefuseRadius, kDefuseSeconds, kRed);
    zone.bombTimerTM = hud.bombTimer;
    zone.diffusing = LoadSound("objectives/wire_cut.wav");
    zone.bombwirecut = LoadSound("objectives/wire_cut.wav");
    zone.bombdiffused = LoadSound("objectives/defused.wav");
    Positional(bomb, 2, 30);  // the beep
    Beacon(bomb, "Defuse the bomb before it blows", 0, true, kDefuseRadius * 0.6f).zone = &zone;
    story.Diffuse = &bomb;
    story.beep = LoadSound("objectives/bomb_beep.wav");
    // Zone has already set FlagStayTime to the same constant. The two have to agree for the clock
    // and the explosion to fall together.
    story._diffuseBefore = kObjectiveTimeLimit;  // the bomb goes when the defuse clock runs out
    return bomb;
}

void BuildRescue(StoryMode_handler& story, const vec3& hostageAt, const vec3& extractionAt, float out) {
    GameObject& rescue = PlacedAt("Rescue", hostageAt);
    rescue.SetActive(false);
    GameObject& hostageObject = GameObject::Create("Hostage", &rescue.transform());
    // Held facing the way the squad comes in from, so the rescuers meet their face and the ropes.
    const vec3 toWayOut = extractionAt - hostageAt;
    // Taking x before z gives a yaw with 0 facing +z, the way the model looks. An exit straight
    // along +x gives 90 degrees, and an exit at the hostage's own position gives 0.
    hostageObject.transform().SetEulerAngles({0, glm::degrees(std::atan2(toWayOut.x, toWayOut.z)), 0});
    const HostagePoses poses = HostageModel(hostageObject);
    auto& agent = hostageObject.AddComponent<engine::NavAgent>();
    agent.speed = 6.5f;
    agent.stoppingDistance = 1.5f;
    auto& hostage = hostageObject.AddComponent<storyModeAlt::HostageScript>();
    hostage.kneeling = poses.kneeling;
    hostage.standing = poses.standing;
    // A sibling of the hostage, not a child, so the zone and its ring stay put when the hostage
    // walks off.
    GameObject& zoneObject = GameObject::Create("RescueZone", &rescue.transform());
    mode_CaptureFlag& zone = Zone(zoneObject, kRescueRadius, kFreeSeconds, kAmber);
    zone.hostage = &hostage;
    zone.arecleared = LoadSound("objectives/defused.wav");
    // Placed on the kneeling pose, so the beacon disappears with that pose when the hostage is on
    // their feet.
    Beacon(*poses.kneeling, "Free the hostage", 0, true, kRescueRadius * 0.6f).zone = &zone;
    // A root object outside Rescue, so it can be shown or hidden independently of it. It starts
    // hidden, and the hostage script holds the pointer to it.
    GameObject& extraction = PlacedAt("Extraction", extractionAt);
    ZoneRing(extraction, out, kGreen);
    Beacon(extraction, "Bring the hostage out", 1, true, out * 0.5f);
    extraction.SetActive(false);
    hostage.extraction = &extraction;
    // The exit has no collider of its own. The hostage script gets the full size of the area
    // instead: a reach of 3 makes a box of 6 by 3 by 6.
    hostage.extractionSize = vec3(out * 2, 3, out * 2);
    story.Rescue = &rescue;
}

void BuildFlag(StoryMode_handler& story, const vec3& at, float radius) {
    GameObject& flag = PlacedAt("Flag", at);
    flag.SetActive(false);
    // Zone goes on the flag object itself, and FlagModel adds the pole to the same object, so
    // pole, ring and trigger share one centre.
    mode_CaptureFlag& zone = Zone(flag, radius, kFlagHoldSeconds, kBlue);
    zone.flagcapture = LoadSound("objectives/capture.wav");
    GameObject& cloth = FlagModel(flag, 4.8f);
    // Links the zone to the cloth, the one part of the flag that is a separate object and can
    // travel up the pole.
    auto& raise = flag.AddComponent<FlagRaise>();
    raise.zone = &zone;
    raise.cloth = &cloth;
    Beacon(flag, "Capture the zone and hold it", 0, true, radius * 0.5f).zone = &zone;
    story.Flag = &flag;
}

/// The bomb's blast, set off where the bomb lies.
void BuildBombBlast(StoryMode_handler& story, GameObject& site, GameObject& defuse) {
    // Kept outside both bombs, so that switching either of them off leaves the blast unaffected.
    // It knows both places and holds pointers to them.
    GameObject& blast = GameObject::Create("BombBlast");
    blast.SetActive(false);
    auto& at = blast.AddComponent<ObjectiveBlast>();
    at.blast = BlastPrefab(kBombBlast);
    at.plantedAt = &site;
    at.defuseAt = &defuse;
    // Needs the site's children to exist already. If the name is not found, bombToHide is left as
    // it was.
    if (engine::Transform* planted = site.transform().Find("PlantedBomb"))
        at.bombToHide = &planted->gameObject();
    story.BombBlast = &blast;
}

// A stand-alone prefab that spawns the grenade blast where it is placed and then removes itself.
// BlastPrefab is called inside the function, so it runs when a mine goes off and not while global
// objects are being initialised.
const engine::Prefab kMineBlast("MineBlast", [](GameObject& root) {
    engine::Instantiate(BlastPrefab(kGrenadeBlast), root.transform().position(), root.transform().rotation());
    engine::Destroy(&root);
});

void BuildMine(const engine::Marker& marker, bool drone) {
    // A drone hovers 2.2 above its marker, while a ground mine stands at the marker's own height.
    GameObject& mine = PlacedAt(marker.name.c_str(), marker.position + vec3(0, drone ? 2.2f : 0, 0));
    mine.tag = "LandMine";
    mine.SetLayer(engine::kEnemyHitLayer);
    if (drone) {
        DroneMineModel(mine);
        // The drone's collider is left solid, while the ground mine below gets a trigger that can
        // be walked into.
        mine.AddComponent<engine::SphereCollider>().SetRadius(0.45f);
    } else {
        GroundMineModel(mine);
        auto& trigger = mine.AddComponent<engine::SphereCollider>();
        trigger.SetRadius(0.6f);
        trigger.SetIsTrigger(true);
    }
    // Kinematic, so gravity does not pull the drone down and hits do not push a mine away.
    mine.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    auto& handler = mine.AddComponent<LandMineHandler>();
    handler.isDroneFireSFX = drone;
    handler.onCollisionExplosion = kMineBlast;
    handler.landMineDestroyedExplosion = kMineBlast;
}

void BuildMines(const engine::LevelData& level) {
    for (const engine::Marker& marker : level.markers) {
        // Looking for the prefix at position 0 only is a test for how the name starts. "mine3" is
        // a ground mine and "droneMine1" is not, since its "Mine" is neither first nor lower case,
        // so a marker cannot be both.
        const bool ground = marker.name.rfind("mine", 0) == 0;
        const bool drone = marker.name.rfind("droneMine", 0) == 0;
        if (ground || drone) BuildMine(marker, drone);
    }
}

/// Shells falling now and then on the level's blast points ("blast1", "blast2", …), if it has any.
void BuildRandomBlasts(const engine::LevelData& level) {
    GameObject& shells = GameObject::Create("TimerBombInstantiator");
    auto& timer = shells.AddComponent<TimerBombInstantiatorScript>();
    timer.explosion = BlastPrefab(kGrenadeBlast);
    for (const engine::Marker& marker : level.markers) {
        // A name needs only to begin with "blast", so avoid that prefix for markers with another
        // purpose.
        if (marker.name.rfind("blast", 0) != 0) continue;
        GameObject& point = GameObject::Create(marker.name, &shells.transform());
        point.transform().SetPosition(marker.position);
        timer.explosionPoints.emplace_back(&point);
    }
    // The parent is made before the search because the points are created under it. A level
    // without such markers drops it again.
    if (timer.explosionPoints.empty()) engine::Destroy(&shells);
}

}  // namespace

void BuildStoryObjectives(const engine::LevelData& level, const engine::BuiltLevel&, GameObject& player) {
    // Without spawns of a side the fallback is the world's origin, so the later steps have a
    // position in all cases.
    const Sites fallback{level.playerSpawns.empty() ? vec3(0) : level.playerSpawns.front().position,
                         level.enemySpawns.empty() ? vec3(0) : level.enemySpawns.front().position};
    auto& story = GameObject::Create("StoryModeHandler").AddComponent<StoryMode_handler>();
    // The player has to be fully equipped before this call, since the weapon selector is looked up
    // once here.
    story.wSelector = player.GetComponent<weaponselector>();
    story.plantOnSite = true;
    // Joins the gameplay UI while being built, so that UI must already be in the world.
    const ObjectiveHudParts hud = BuildObjectiveHud();
    GameObject& site = BuildBombSite(story, hud, MarkerAt(level, "bombSite", fallback.enemy),
                                     ZoneRadius(level, "bombSite", kSiteRadius));
    BuildBombPickup(story, player, site, MarkerAt(level, "bombPickup", fallback.start));
    GameObject& defuse = BuildDefuseBomb(story, hud, MarkerAt(level, "defuseBomb", fallback.enemy));
    BuildRescue(story, MarkerAt(level, "hostage", fallback.enemy),
                MarkerAt(level, "extraction", fallback.start),
                ZoneRadius(level, "extraction", kExtractionRadius));
    BuildFlag(story, MarkerAt(level, "flagZone", fallback.enemy), ZoneRadius(level, "flagZone", kFlagRadius));
    // Takes the finished site and defuse bomb, so it cannot move above them.
    BuildBombBlast(story, site, defuse);
    BuildMines(level);
    BuildRandomBlasts(level);
    BuildLevelMode(level);
}

}  // namespace content
