/*
 * Draws panels, outlines, flags, icons and avatars in code and samples single pixels to check
 * shape and colour. The points are chosen well inside or outside a shape, so small changes in edge
 * smoothing should not matter.
 */
#include <gtest/gtest.h>

#include "engine/ui/GeneratedSprites.h"

namespace {

using namespace engine;

TEST(GeneratedSprites, PanelIsRoundedAndOutlineIsHollow) {
    // An argument of 16 gives a picture 64 wide, so column 32 is its middle.
    const Pixmap panel = generated_sprites::RoundedPanel(16);
    EXPECT_EQ(panel.width(), 64);
    EXPECT_EQ(panel.At(0, 0).a, 0.0f);    // cut corner
    EXPECT_EQ(panel.At(32, 32).a, 1.0f);  // solid middle
    EXPECT_EQ(panel.At(32, 0).a, 1.0f);   // straight edge reaches the border
    const Pixmap outline = generated_sprites::RoundedOutline(16, 4);
    EXPECT_EQ(outline.At(32, 32).a, 0.0f);
    EXPECT_EQ(outline.At(32, 1).a, 1.0f);
}

TEST(GeneratedSprites, FlagsFollowTheirDesign) {
    const FlagDesign* france = generated_sprites::FindFlag("France");
    // Stops the test here on a missing design, because the next step dereferences the pointer.
    ASSERT_NE(france, nullptr);
    // A width of 90 gives a height of 60. Columns 10 and 80 then fall in the first and last
    // thirds, and (45, 30) is the centre.
    const Pixmap flag = generated_sprites::Flag(*france, 90);
    EXPECT_EQ(flag.height(), 60);
    EXPECT_GT(flag.At(10, 30).b, 0.5f);  // blue at the hoist
    EXPECT_GT(flag.At(80, 30).r, 0.8f);  // red at the fly
    EXPECT_LT(flag.At(80, 30).b, 0.4f);
    const Pixmap japan = generated_sprites::Flag(*generated_sprites::FindFlag("Japan"), 90);
    EXPECT_LT(japan.At(45, 30).g, 0.2f);  // the red disc in the middle
    EXPECT_GT(japan.At(5, 30).g, 0.9f);
    EXPECT_EQ(generated_sprites::FindFlag("Atlantis"), nullptr);
}

TEST(GeneratedSprites, IconsAndAvatarsAreDrawn) {
    for (int i = 0; i < static_cast<int>(Icon::Count); ++i) {
        const Pixmap icon = generated_sprites::IconPicture(static_cast<Icon>(i), 64);
        int opaque = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) opaque += icon.At(x, y).a > 0.5f;
        // 4096 / 20 is 204 in whole numbers, so an icon needs at least 205 mostly opaque pixels to
        // count as drawn.
        EXPECT_GT(opaque, 64 * 64 / 20) << "icon " << i;
        EXPECT_EQ(icon.At(0, 0).a, 0.0f) << "icon " << i;
    }
    const Pixmap a = generated_sprites::Avatar(1, 64), b = generated_sprites::Avatar(2, 64);
    EXPECT_EQ(a.At(0, 0).a, 0.0f);        // round
    EXPECT_NE(a.At(32, 4), b.At(32, 4));  // different backgrounds
}

}  // namespace
