// Every catalogue gun as the weapon camera draws it at the hip on a 16:9 phone screen, at 1280x720
// and 2400x1080: it stays in the lower third of the picture and clear of the touch controls, and is
// big enough to read. The gun's pixels are those that change when it is put in the hands.
#include <gtest/gtest.h>

#include <memory>

#include "content/weapons/WeaponModels.h"
#include "engine/anim/Animators.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRenderer.h"
#include "engine/ui/UISystem.h"

// The system's GL driver keeps allocations until exit and is unloaded before the leak check.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {

using engine::GameObject;

constexpr int kWeaponLayer = 8;
constexpr float kCanvasHeight = 1080;  // the HUD canvases scale by height
// The mission HUD's touch controls, canvas units from the bottom corners: the action buttons (run,
// crouch, aim, fire) take the bottom right up to the top of the aim button, the joystick the bottom
// left.
constexpr glm::vec2 kActionButtons{715, 360};
constexpr glm::vec2 kJoystick{352, 328};

constexpr int kCatalogueGuns = 23;  // weapon IDs 0 to 22, each its own model

struct Screen {
    int width, height;
};

/// Where the gun's pixels lie on the screen, rows from the top.
struct Footprint {
    int top = 1 << 30, pixels = 0, underButtons = 0, underJoystick = 0;
};

class WeaponViewTest : public testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        const Screen screen = GetParam();
        std::string error;
        auto gl = engine::GLRenderer::Create({.width = screen.width,
                                              .height = screen.height,
                                              .resizable = false,
                                              .vsync = false,
                                              .offscreen = true},
                                             &error);
        if (!gl) GTEST_SKIP() << "no OpenGL context under SDL's offscreen driver: " << error;
        renderer = &static_cast<engine::GLRenderer&>(engine.AddKit<engine::Renderer>(std::move(gl)));
        engine.AddKit<engine::Input>(std::make_unique<engine::Input>());
        engine.AddKit<engine::Audio>(std::make_unique<engine::NullAudio>());
        engine.AddKit<engine::Animators>(std::make_unique<engine::Animators>());
        engine.AddKit<engine::UISystem>(std::make_unique<engine::UISystem>());
        BuildRig();
    }
    void BuildRig() {
        GameObject& eye = GameObject::Create("MainCamera");
        eye.tag = "MainCamera";
        eye.transform().SetPosition({0, 1.75f, 0});
        auto& world = eye.AddComponent<engine::Camera>();
        world.clearFlags = engine::CameraClear::SolidColor;
        world.cullingMask = ~(1u << kWeaponLayer);
        auto& weaponView =
            GameObject::Create("WeaponCamera", &eye.transform()).AddComponent<engine::Camera>();
        weaponView.fieldOfView = content::kWeaponCameraFov;
        weaponView.nearClipPlane = 0.01f;
        weaponView.depth = 1;
        weaponView.clearFlags = engine::CameraClear::DepthOnly;
        weaponView.cullingMask = 1u << kWeaponLayer;
        GameObject& root = GameObject::Create("WeaponRoot", &eye.transform());
        const content::WeaponRig rig{nullptr, nullptr, &weaponView, kWeaponLayer};
        weapons = content::BuildWeaponList(root.transform(), rig, content::LoadShippedWeapons());
    }
    const engine::PixelImage& Frame() {
        renderer->RequestFrameCapture();
        engine.RunFrame();
        return *renderer->capturedFrame();
    }
    /// Hold weapon `id` until its ready movement is over and find where it shows.
    Footprint Hold(int id, const engine::PixelImage& empty) {
        weapons[id]->SetActive(true);
        for (int frame = 0; frame < 60; ++frame) engine.RunFrame();
        const Footprint footprint = Measure(empty, Frame());
        weapons[id]->SetActive(false);
        return footprint;
    }
    static Footprint Measure(const engine::PixelImage& empty, const engine::PixelImage& held) {
        const float scale = held.height / kCanvasHeight;
        const glm::vec2 buttons = kActionButtons * scale, stick = kJoystick * scale;
        Footprint f;
        for (int y = 0; y < held.height; ++y)
            for (int x = 0; x < held.width; ++x) {
                const glm::vec4 d = glm::abs(held.Pixel(x, y) - empty.Pixel(x, y));
                if (std::max({d.r, d.g, d.b}) < 0.04f) continue;
                ++f.pixels;
                f.top = std::min(f.top, y);
                const float fromBottom = held.height - y;
                if (x >= held.width - buttons.x && fromBottom <= buttons.y) ++f.underButtons;
                if (x <= stick.x && fromBottom <= stick.y) ++f.underJoystick;
            }
        return f;
    }

    engine::Engine engine{engine::EngineConfig{.seed = 1, .fixedFrameDelta = 1.0 / 60}};
    engine::GLRenderer* renderer = nullptr;
    std::vector<engine::Ref<GameObject>> weapons;
};

TEST_P(WeaponViewTest, AtTheHipEveryGunStaysInTheLowerThirdClearOfTheTouchControls) {
    const Screen screen = GetParam();
    for (int frame = 0; frame < 5; ++frame) engine.RunFrame();
    const engine::PixelImage empty = Frame();
    for (int id = 0; id < kCatalogueGuns; ++id) {
        const Footprint f = Hold(id, empty);
        SCOPED_TRACE(testing::Message() << "weapon " << id << " at " << screen.width << "x" << screen.height);
        EXPECT_GT(f.pixels, screen.height * screen.height / 50) << "too small to read";
        EXPECT_GE(f.top, screen.height * 2 / 3) << "reaches above the lower third";
        EXPECT_EQ(f.underButtons, 0) << "hidden under the action buttons";
        EXPECT_EQ(f.underJoystick, 0) << "hidden under the joystick";
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneScreens, WeaponViewTest,
                         testing::Values(Screen{1280, 720}, Screen{2400, 1080}));

}  // namespace
