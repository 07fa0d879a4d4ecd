#pragma once
// A fresh engine with the physics kit, and builders for the little worlds the physics tests use.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

class PhysicsFixture : public ::testing::Test {
protected:
    engine::Engine engine{engine::EngineConfig{.dataDir = ".", .seed = 1}};
    engine::Physics& physics = engine.AddKit<engine::Physics>(std::make_unique<engine::Physics>());

    /// A static box of `size` centred at `position`.
    engine::BoxCollider& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                             int layer = 0) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetPosition(position);
        object.SetLayer(layer);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }

    /// A 100 m square floor whose top is at y = 0.
    engine::BoxCollider& Floor() { return Box("floor", {0, -0.5f, 0}, {100, 1, 100}); }

    /// Run frames of `delta` seconds (one fixed step of 0.02 s each by default).
    void Run(int frames, double delta = 0.02) {
        for (int i = 0; i < frames; ++i) engine.RunFrame(delta);
    }
};

/// Writes every trigger and collision call its object receives into a shared log.
class ContactLog : public engine::Component {
public:
    explicit ContactLog(std::vector<std::string>& log) : log_(log) {}
    void OnTriggerEnter(engine::Collider& other) override { Write("enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Write("stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Write("exit", other); }
    void OnCollisionEnter(const engine::Collision& collision) override {
        Write("hit", *collision.collider);
        last = collision;
    }
    engine::Collision last;

private:
    void Write(const char* what, engine::Collider& other) {
        log_.push_back(gameObject().name + " " + what + " " + other.gameObject().name);
    }
    std::vector<std::string>& log_;
};
