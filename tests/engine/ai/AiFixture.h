#pragma once
// A fresh engine with the physics, navigation and AI kits, a walled yard to fight in, and soldiers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "TestEngine.h"
#include "engine/ai/AIBaseScript.h"
#include "engine/ai/AiWorld.h"
#include "engine/ai/BotArena.h"
#include "engine/ai/BotSoldier.h"
#include "engine/ai/GunScript.h"
#include "engine/ai/HealthScript.h"
#include "engine/ai/TargetScript.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "tests/engine/level/TestShapes.h"

class AiFixture : public ::testing::Test {
protected:
    vask::test::TestEngine test{1.0 / 60};
    engine::Physics& physics = test.engine().AddKit<engine::Physics>(std::make_unique<engine::Physics>());
    engine::Navigation& navigation =
        test.engine().AddKit<engine::Navigation>(std::make_unique<engine::Navigation>());
    engine::AiWorld& ai = test.engine().AddKit<engine::AiWorld>(std::make_unique<engine::AiWorld>());

    /// A 30 m square floor (top at y = 0) with `extra` shapes and cover points on it.
    void Yard(std::vector<engine::StaticShape> extra = {}, std::vector<engine::CoverPoint> cover = {}) {
        engine::LevelData level;
        level.shapes = {engine::test::Box({0, -0.5f, 0}, {30, 1, 30})};
        level.shapes.insert(level.shapes.end(), extra.begin(), extra.end());
        level.cover = std::move(cover);
        ASSERT_TRUE(engine::BotArena::PrepareLevel(level));
    }

    /// A soldier of `team` standing at `position` facing `yaw` degrees (0: +Z); `extra` adds to
    /// its template.
    engine::GameObject& Soldier(int team, int memberID, const glm::vec3& position, float yaw = 0,
                                engine::BotSoldierSpec spec = {},
                                std::function<void(engine::GameObject&)> extra = {}) {
        spec.team = team;
        spec.memberID = memberID;
        const engine::Prefab soldier("Soldier", [spec, extra](engine::GameObject& root) {
            engine::BotSoldier::Build(root, spec);
            if (extra) extra(root);
        });
        return *engine::Instantiate(soldier, position, engine::Transform::Euler({0, yaw, 0}));
    }

    /// A low wall with a cover point behind it, a foe that stands still 14 m off and a bot hurt
    /// enough to want cover; `bot` once it has crouched there (null if it never does).
    struct CoverScene {
        engine::GameObject* bot;
        engine::GameObject* foe;
    };
    CoverScene HurtBotBehindCover() {
        Yard({engine::test::Box({0, 0.6f, 2}, {3, 1.2f, 0.6f})}, {{{0, 0, 1.2f}, 0}});
        engine::GameObject& foe = Soldier(engine::kTeamA, 1, {0, 0, 14}, 180);
        Brain(foe).SetEnabled(false);
        Gun(foe).SetEnabled(false);
        engine::GameObject& bot = Soldier(engine::kTeamB, 2, {4, 0, -3});
        test.Step();
        Health(bot).health = 30;
        const bool hidden = test.StepUntil([&] { return Brain(bot).crouched(); }, 8 * 60);
        return {hidden ? &bot : nullptr, &foe};
    }

    static engine::AIBaseScript& Brain(engine::GameObject& bot) {
        return *bot.GetComponent<engine::AIBaseScript>();
    }
    static engine::HealthScript& Health(engine::GameObject& bot) {
        return *bot.GetComponent<engine::HealthScript>();
    }
    static engine::GunScript& Gun(engine::GameObject& bot) { return *bot.GetComponent<engine::GunScript>(); }
    static engine::TargetScript& Target(engine::GameObject& bot) {
        return *bot.GetComponent<engine::TargetScript>();
    }
};
