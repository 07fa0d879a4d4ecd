#pragma once
// A small mission world for the weapon tests: physics, input, listening silent audio, an in-memory
// store, a sound manager with tone clips, a floor, and a player with its controller, weapon selector, camera
// and ray firer at the eye. Weapons are added under the camera and listed in the selector before the first
// frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "HeardSounds.h"
#include "TestEngine.h"
#include "engine/ai/HealthScript.h"
#include "engine/ai/HitBox.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Prefs.h"
#include "game/audio/SoundManagerScript.h"
#include "game/persistence/playerprefz.h"
#include "game/player/playercontroller.h"
#include "game/weapons/genericShooter.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

namespace vask::test {

class WeaponWorld : public ::testing::Test {
protected:
    explicit WeaponWorld(double frameDelta = 1.0 / 60.0) : test(frameDelta) {
        test.engine().AddKit<engine::Prefs>(engine::Prefs::OpenInMemory());
        test.engine().AddKit<engine::Physics>(std::make_unique<engine::Physics>());
        test.engine().AddKit<engine::Input>(std::make_unique<engine::Input>());
        audio = static_cast<ListeningAudio*>(
            &test.engine().AddKit<engine::Audio>(std::make_unique<ListeningAudio>()));
        sound = &AddToneSoundManager();
        // The start weapon is ID 0: category 0, gun 0.
        engine::PlayerPrefs::SetInt(playerprefz::STR_CurrentWeaponType, 0);
        Box({0, -0.5f, 0}, {100, 1, 100});
    }

    /// A static box; returns its object.
    static engine::GameObject& Box(const glm::vec3& position, const glm::vec3& size, int layer = 0) {
        auto& object = engine::GameObject::Create("Box");
        object.transform().SetPosition(position);
        object.SetLayer(layer);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        return object;
    }

    /// A bot standing `distance` ahead of the eye with a head box in the line of sight.
    engine::HealthScript& Bot(float distance, bool head = true, int layer = engine::kEnemyHitLayer) {
        auto& bot = engine::GameObject::Create("Bot");
        auto& health = bot.AddComponent<engine::HealthScript>();
        health.health = 100000;
        auto& part = engine::GameObject::Create("Part", &bot.transform());
        part.transform().SetPosition({0, kEyeHeight, distance});
        part.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        engine::HitBox::Attach(part, health, head, layer);
        return health;
    }

    /// The player with the camera and ray firer; `weapons` are built under the camera.
    void Player(const std::vector<std::function<void(engine::GameObject&)>>& weapons = {}) {
        engine::World& world = test.engine().world();
        world.BeginConstruction();  // every field is set before the first Awake, as in a scene builder
        auto& object = engine::GameObject::Create("Player");
        object.transform().SetPosition({0, 0.05f, 0});
        object.AddComponent<engine::CharacterController>().SetCenter({0, 1, 0});
        camera = &engine::GameObject::Create("Camera", &object.transform());
        camera->transform().SetLocalPosition({0, kEyeHeight - 0.05f, 0});
        firer = &camera->AddComponent<raycastfire>();
        controller = &object.AddComponent<playercontroller>();
        controller->mycamera = camera;
        controller->lowAmmoTM = &Indicator("LowAmmo", object);
        controller->reloadingTM = &Indicator("Reloading", object);
        selector = &object.AddComponent<weaponselector>();
        for (const auto& build : weapons) {
            auto& weapon = engine::GameObject::Create("Weapon", &camera->transform());
            weapon.SetActive(false);
            build(weapon);
            selector->Weapons.emplace_back(&weapon);
        }
        world.EndConstruction();
    }

    /// A plain gun with silent-clip sounds, wired to the rig.
    genericShooter& Gun(engine::GameObject& weapon) {
        auto& gun = weapon.AddComponent<genericShooter>();
        gun.rayfirer = camera;
        gun.player = &camera->transform().parent()->gameObject();
        gun.myAudioSource = &weapon.AddComponent<engine::AudioSource>();
        gun.emptySound = Clip(0.3f);
        return gun;
    }

    static std::shared_ptr<const engine::AudioClip> Clip(float seconds) {
        const std::vector<float> silence(static_cast<std::size_t>(seconds * 8000), 0.0f);
        return engine::AudioClip::FromFloats("clip", silence, 1, 8000);
    }

    engine::VirtualInputSource& input() { return engine::Input::Current().scripted(); }

    static constexpr float kEyeHeight = 1.7f;
    TestEngine test;
    ListeningAudio* audio = nullptr;
    SoundManagerScript* sound = nullptr;
    engine::GameObject* camera = nullptr;
    raycastfire* firer = nullptr;
    playercontroller* controller = nullptr;
    weaponselector* selector = nullptr;

private:
    static engine::GameObject& Indicator(const char* name, engine::GameObject& parent) {
        auto& indicator = engine::GameObject::Create(name, &parent.transform());
        indicator.SetActive(false);
        return indicator;
    }
};

}  // namespace vask::test
