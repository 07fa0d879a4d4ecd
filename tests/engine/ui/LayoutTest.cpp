/*
 * Checks the step from canvas units to screen pixels with worked numbers: the canvas scale for
 * several screen shapes, then anchors, pivot and local scale together, then a stack that sizes
 * itself to its rows. The rectangles are read after a Frame(), once the layout has been brought up
 * to date.
 */
#include <cmath>

#include "UITestFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace {

using engine::Canvas;
using engine::UIRect;

TEST(CanvasScale, FollowsWidthHeightOrABlend) {
    struct Case {
        glm::vec2 screen;
        float match, expected;
    } cases[] = {
        {{1920, 1080}, 0.5f, 1.0f},
        {{960, 540}, 0.5f, 0.5f},
        {{2400, 1080}, 0.0f, 1.25f},
        {{2400, 1080}, 1.0f, 1.0f},
        {{2400, 1080}, 0.5f, std::sqrt(1.25f)},
        {{3840, 540}, 0.5f, 1.0f},  // twice as wide, half as high
    };
    // The blend works on ratios, not on sums: at match 0.5, width factor 2 and height factor 0.5
    // give sqrt(2 * 0.5) = 1, where a plain average would give 1.25.
    for (const Case& c : cases)
        EXPECT_NEAR(Canvas::ScaleFor(c.screen, {1920, 1080}, c.match), c.expected, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

class LayoutTest : public vask_test::UITest {};

TEST_F(LayoutTest, AnchorsPivotAndScaleOnASmallerScreen) {
    draw.size = {960, 540};  // canvas scale 0.5
    auto& corner = Box("Corner", {}, {200, 100});
    corner.Place({1, 1}, {-20, -40}, {200, 100});  // top-right, inset
    auto& child = Box("Child", {}, {50, 50}, &corner);
    corner.transform().SetLocalScale({2, 2, 1});
    Frame();
    // 200×100 units at scale 0.5 and local scale 2 = 200×100 px, pivot at (960-10, 20) from top.
    EXPECT_EQ(corner.screenRect(), (UIRect{{750, 20}, {950, 120}}));
    // The child inherits both scales, so 50 units become 50 * 0.5 * 2 = 50 px, centred on the
    // corner's middle at (850, 70).
    EXPECT_EQ(child.screenRect(), (UIRect{{825, 45}, {875, 95}}));
}

TEST_F(LayoutTest, StackGrowsWithItsChildren) {
    auto& content = engine::UISystem::CreateElement("Content", canvas);
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 0};
    auto& stack = content.gameObject().AddComponent<engine::LayoutGroup>();
    stack.spacing = 10;
    stack.padding = {20, 5, 20, 5};
    // The rows are given no width. The stack stretches them between the side paddings, from 20 to
    // 1920 - 20 = 1900.
    for (int i = 0; i < 3; ++i) Box("Row", {}, {0, 100}, &content);
    Frame();
    // Height was set to 0 above, so the 330 expected here comes from the stack alone.
    EXPECT_FLOAT_EQ(content.sizeDelta.y, 5 + 3 * 100 + 2 * 10 + 5);
    const auto& rows = content.transform().children();
    EXPECT_EQ(rows[2]->gameObject().GetComponent<engine::RectTransform>()->screenRect(),
              (UIRect{{20, 5 + 2 * 110}, {1900, 5 + 2 * 110 + 100}}));
}

}  // namespace
