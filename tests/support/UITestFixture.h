#pragma once
// An engine with the input and UI kits drawing into a RecordingDraw2D, and pointer helpers.
#include <gtest/gtest.h>

#include "RecordingDraw2D.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace vask_test {

class UITest : public ::testing::Test {
protected:
    RecordingDraw2D draw;  // outlives the engine, as a renderer outlives the UI's textures
    engine::Engine engine{engine::EngineConfig{.dataDir = ".", .seed = 1, .fixedFrameDelta = 1.0 / 60}};
    engine::Input& input = engine.AddKit<engine::Input>(std::make_unique<engine::Input>());
    engine::UISystem& ui = engine.AddKit<engine::UISystem>(std::make_unique<engine::UISystem>(&draw));
    engine::RectTransform& canvas = engine::UISystem::CreateCanvas("Canvas");

    void Frame() {
        draw.NewFrame();
        engine.RunFrame();
    }
    /// A plain box of `size` canvas units centred at `position` (from the canvas centre).
    engine::RectTransform& Box(const char* name, glm::vec2 position, glm::vec2 size,
                               engine::RectTransform* parent = nullptr) {
        auto& rt = engine::UISystem::CreateElement(name, parent ? *parent : canvas);
        rt.Place({0.5f, 0.5f}, position, size);
        rt.gameObject().AddComponent<engine::Image>();
        return rt;
    }
    void Down(glm::vec2 p, std::int64_t id = 1) {
        input.pointerTracker().Down(id, p);
        Frame();
    }
    void Move(glm::vec2 p, std::int64_t id = 1) {
        input.pointerTracker().Move(id, p);
        Frame();
    }
    void Up(glm::vec2 p, std::int64_t id = 1) {
        input.pointerTracker().Up(id, p);
        Frame();
    }
    void Tap(glm::vec2 p, std::int64_t id = 1) {
        Down(p, id);
        Up(p, id);
    }
};

}  // namespace vask_test
