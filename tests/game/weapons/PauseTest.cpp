// While the game is paused the view holds still whatever the look axes read, and a held fire
// control fires nothing; after resume both work again from where they were.
#include <gtest/gtest.h>

#include "WeaponWorld.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/player/camerarotate.h"
#include "game/player/playerrotate.h"

namespace {

using engine::VirtualAxis;
using engine::VirtualButton;
using vask::test::WeaponWorld;

// SetUp leaves a loaded gun in the hands and both look components on the player, yaw on the body
// and pitch on the camera. Each test then pauses, holds an input, and resumes through the screen's
// own button handler.
class PauseTest : public WeaponWorld {
protected:
    void SetUp() override {
        Player({[this](engine::GameObject& weapon) {
            gun = &Gun(weapon);
            // Short enough for the 1 s wait at the end of SetUp to cover the gun's first reload,
            // so that no later test meets it.
            gun->ReloadTime = 0.5f;
        }});
        yaw = &controller->gameObject().AddComponent<playerrotate>();
        pitch = &camera->AddComponent<camerarotate>();
        ui = &engine::GameObject::Create("UI").AddComponent<GP_UIManagerScript>();
        ASSERT_TRUE(test.StepUntil([&] { return gun->gameObject().activeInHierarchy(); }, 600));
        test.StepSeconds(1);
    }
    void Pause() {
        ui->TriggerScreenWithoutDelay(GP_UIManagerScript::kPauseScreen);
        // The pause is given one frame to take hold, so values read after this call already belong
        // to the paused game.
        test.Step();
        ASSERT_TRUE(ui->isGamePause);
    }

    genericShooter* gun = nullptr;
    playerrotate* yaw = nullptr;
    camerarotate* pitch = nullptr;
    GP_UIManagerScript* ui = nullptr;
};

}  // namespace

TEST_F(PauseTest, AGamepadAxisHeldThroughAPauseDoesNotTurnTheView) {
    Pause();
    const glm::quat before = controller->transform().rotation();
    const float pitchBefore = pitch->rotationY;  // the idle drift moves it a little
    input().SetAxis(VirtualAxis::MouseX, 1);
    input().SetAxis(VirtualAxis::MouseY, 1);
    test.StepSeconds(2);
    EXPECT_FLOAT_EQ(yaw->rotationX, 0) << "nothing stored up to swing round on resume";
    EXPECT_FLOAT_EQ(pitch->rotationY, pitchBefore);
    // The axes are let go before resuming, so any turn in the half second after could only come
    // from input gathered during the pause.
    input().SetAxis(VirtualAxis::MouseX, 0);
    input().SetAxis(VirtualAxis::MouseY, 0);
    ui->BtnOnResumeClick();
    test.StepSeconds(0.5);
    EXPECT_GT(glm::dot(before, controller->transform().rotation()), 0.9999f);
    input().SetAxis(VirtualAxis::MouseX, 1);
    test.Step();
    EXPECT_FLOAT_EQ(yaw->rotationX, 6) << "the look works again";
}

TEST_F(PauseTest, AHeldFireButtonFiresNoRoundWhilePaused) {
    Pause();
    const int loaded = gun->currentammo;
    input().SetButton(VirtualButton::Fire1, true);
    test.StepSeconds(1);
    EXPECT_EQ(gun->currentammo, loaded);
    ui->BtnOnResumeClick();
    // The button has been down since before the resume; no fresh press is needed for the gun to
    // fire.
    test.StepSeconds(0.2);
    EXPECT_LT(gun->currentammo, loaded) << "and fires at once after resume";
}
