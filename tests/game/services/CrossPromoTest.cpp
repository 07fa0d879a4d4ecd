// The cross-promotion panel: its rotation every 5 s of real time, entries that are off, the
// player's hiding, and the "cp_on" switch of the remote configuration.
#include <gtest/gtest.h>

#include "RecordingDraw2D.h"
#include "ServicesScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/services/CrossPromoClientController.h"

namespace {

using vask::test::ServicesScene;

// Makes a stand-alone sprite whose width is the given number: Picture(3) is 3 wide. A test can
// then tell from the icon's width which entry is on screen, without loading images.
engine::Sprite Picture(int id) {
    engine::Sprite sprite;
    sprite.size = {static_cast<float>(id), 1};  // tells the pictures apart
    return sprite;
}

/// The panel with its icon button, badge, hide button and banner, hidden until `Open`.
struct Promo {
    // The canvas is off while the controller is added and wired, so the controller does not wake
    // before its buttons, panel and entries are in place. Open then starts it.
    explicit Promo(std::vector<Icon_URL> entries) {
        canvas = &engine::UISystem::CreateCanvas("Promo");
        canvas->gameObject().SetActive(false);
        promo = &canvas->gameObject().AddComponent<CrossPromoClientController>();
        // Elements get an Image up front because the controller and the checks reach the picture
        // through the element's object.
        const auto element = [this](const char* name) -> engine::GameObject& {
            auto& rt = engine::UISystem::CreateElement(name, *canvas);
            rt.gameObject().AddComponent<engine::Image>();
            return rt.gameObject();
        };
        promo->_crossPromoBtn = &element("Icon").AddComponent<engine::Button>();
        promo->_Bagde = element("Badge").GetComponent<engine::Image>();
        promo->_CrossPromoPannel = &element("Panel");
        promo->_hideButton = &element("Hide");
        promo->BannerAd = &element("Banner").AddComponent<engine::Button>();
        promo->IconData = entries;
        // The entries are copied for the icon first and moved for the banner second; the other way
        // round the icon would be left with a moved-from list.
        promo->bannerData = std::move(entries);
    }
    void Open() { canvas->gameObject().SetActive(true); }
    const engine::Sprite& Icon() const {
        return promo->_crossPromoBtn->GetComponent<engine::Image>()->sprite;
    }

    // Both pointers are borrowed from the scene, so a Promo is used within the life of the
    // ServicesScene it was made in.
    engine::RectTransform* canvas = nullptr;
    CrossPromoClientController* promo = nullptr;
};

class CrossPromo : public ::testing::Test {
protected:
    // The UI system keeps a pointer to this recorder. As a fixture member it outlives the scene,
    // which is local to the test body.
    vask_test::RecordingDraw2D draw_;
};

TEST_F(CrossPromo, EntriesTurnEveryFiveSecondsAndOneThatIsOffKeepsThePreviousOnScreen) {
    ServicesScene scene(R"({"cp_on": true})");
    // The UI system has to exist before the panel is built, since the panel creates its canvas
    // through it.
    scene.test.engine().AddKit<engine::UISystem>(std::make_unique<engine::UISystem>(&draw_));
    Promo panel({{Picture(1), "https://a.example", true},
                 {Picture(2), "https://b.example", false},
                 {Picture(3), "https://c.example", true}});
    EXPECT_TRUE(panel.promo->currentURL.empty()) << "a tap before any entry opens nothing";
    panel.Open();
    scene.test.Step();
    EXPECT_EQ(panel.promo->currentURL, "https://a.example");
    // The turns fall at about 5, 10 and 15 s. At 5 s it is the second entry's turn, but it is off,
    // so address and picture stay with the first until the third takes over at 10 s.
    scene.test.StepSeconds(5);
    EXPECT_EQ(panel.promo->currentURL, "https://a.example") << "the entry that is off still takes its turn";
    EXPECT_EQ(panel.Icon().size.x, 1);
    scene.test.StepSeconds(5);
    EXPECT_EQ(panel.promo->currentURL1, "https://c.example");
    scene.test.StepSeconds(5);
    EXPECT_EQ(panel.promo->currentURL, "https://a.example") << "after the last comes the first";
}

TEST_F(CrossPromo, HiddenByThePlayerItKeepsTurningWithoutComingBackUntilEightSecondsPass) {
    ServicesScene scene(R"({"cp_on": true})");
    scene.test.engine().AddKit<engine::UISystem>(std::make_unique<engine::UISystem>(&draw_));
    Promo panel({{Picture(1), "https://a.example", true}, {Picture(2), "https://b.example", true}});
    panel.Open();
    scene.test.Step();
    panel.promo->HideBtnClick();
    // The moment lies between the turn at 5 s and the return at 8 s, so the address has moved on
    // while the panel is still hidden.
    scene.test.StepSeconds(5.5);
    EXPECT_EQ(panel.promo->currentURL, "https://b.example");
    EXPECT_FALSE(panel.promo->_CrossPromoPannel->activeSelf());
    // Now 8.5 s have passed since the hiding, and the panel is back together with its hide button.
    scene.test.StepSeconds(3);
    EXPECT_TRUE(panel.promo->_CrossPromoPannel->activeSelf());
    EXPECT_TRUE(panel.promo->_hideButton->activeSelf());
}

TEST_F(CrossPromo, WithCpOnOffThePanelAndBannerStayAtScaleZeroAndNeverTurn) {
    ServicesScene scene(R"({"cp_on": false})");
    scene.test.engine().AddKit<engine::UISystem>(std::make_unique<engine::UISystem>(&draw_));
    Promo panel({{Picture(1), "https://a.example", true}});
    panel.Open();
    // Six seconds go past the first turn at 5 s, so an address that is still empty shows that not
    // even the first entry was taken up.
    scene.test.StepSeconds(6);
    EXPECT_TRUE(panel.promo->currentURL.empty());
    // The panel is hidden by its scale here, not by being switched off, so the scale is what has
    // to be checked.
    EXPECT_EQ(panel.promo->_CrossPromoPannel->transform().localScale(), glm::vec3(0));
    EXPECT_EQ(panel.promo->BannerAd->gameObject().transform().localScale(), glm::vec3(0));
}

}  // namespace
