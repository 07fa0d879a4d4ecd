/*
 * Checks the vertices made for filled, sliced and rotated images by measuring their bounds, area
 * and uv. The fill and slice tests call the geometry functions directly, mostly on the 200 by 100
 * kRect, while the rotation test draws an Image through the UI fixture and reads its batch.
 * Coordinates are in screen space with y pointing down, so a smaller y is higher up.
 */
#include <gtest/gtest.h>

#include "UITestFixture.h"
#include "engine/ui/ImageGeometry.h"

namespace {

using namespace engine;
using image_geometry::AddFilled;
using image_geometry::Area;

const UIRect kRect{{100, 100}, {300, 200}};  // 200 × 100
const glm::vec4 kUv{0, 0, 1, 1}, kWhite{1};

std::vector<Vertex2D> Fill(FillMethod method, FillOrigin origin, float amount, bool clockwise = true) {
    std::vector<Vertex2D> out;
    AddFilled(out, kRect, kUv, {method, origin, amount, clockwise}, kWhite);
    return out;
}

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Starts from a huge value, so an empty list returns 1e9 on both axes and not a real position.
glm::vec2 Min(const std::vector<Vertex2D>& v) {
    glm::vec2 m(1e9f);
    for (const auto& x : v) m = glm::min(m, x.position);
    return m;
}
glm::vec2 Max(const std::vector<Vertex2D>& v) {
    glm::vec2 m(-1e9f);
    for (const auto& x : v) m = glm::max(m, x.position);
    return m;
}

TEST(ImageFill, AreaFollowsAmountForEveryMethod) {
    for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360})
        for (float amount : {0.0f, 0.1f, 0.25f, 0.6f, 1.0f, 1.5f}) {
            // The origin has to lie on the axis of the fill, so the vertical method starts at the
            // bottom and the others at the left.
            const auto v = Fill(m, m == FillMethod::Vertical ? FillOrigin::Bottom : FillOrigin::Left, amount);
            // A radial sweep's area is not proportional to its angle on a non-square rectangle
            // except at the quarters, so check those exactly and the rest loosely.
            const float expected = 20000 * std::min(amount, 1.0f);
            const bool exact = m != FillMethod::Radial360 || amount == 0 || amount >= 1 || amount == 0.25f;
            EXPECT_NEAR(Area(v), expected, exact ? 1.0f : 3000.0f) << int(m) << " " << amount;
        }
}

TEST(ImageFill, StraightFillsStartAtTheirOrigin) {
    // A quarter of the 200 width is 50, so the fill ends at x 150. From the right it would start
    // at 300 - 50 = 250.
    const auto left = Fill(FillMethod::Horizontal, FillOrigin::Left, 0.25f);
    EXPECT_EQ(Min(left), glm::vec2(100, 100));
    EXPECT_EQ(Max(left), glm::vec2(150, 200));
    const auto right = Fill(FillMethod::Horizontal, FillOrigin::Right, 0.25f);
    EXPECT_EQ(Min(right).x, 250);
    const auto bottom = Fill(FillMethod::Vertical, FillOrigin::Bottom, 0.3f);  // grows up from the bottom
    // Three tenths of the 100 height is 30, and 200 - 30 = 170.
    EXPECT_EQ(Min(bottom).y, 170);
    EXPECT_EQ(Max(bottom).y, 200);
    // The picture is cut, not squeezed: uv follows the position.
    for (const auto& vert : left) EXPECT_FLOAT_EQ(vert.uv.x, (vert.position.x - 100) / 200);
}

TEST(ImageFill, RadialQuarterFromTopClockwiseCoversTheTopRightQuarter) {
    // The sweep turns about the centre (200, 150), so a quarter from the top fills x 200..300 and
    // y 100..150. Turning the other way mirrors this to x 100..200.
    const auto v = Fill(FillMethod::Radial360, FillOrigin::Top, 0.25f);
    ExpectNear(Min(v), {200, 100});
    ExpectNear(Max(v), {300, 150});
    const auto ccw = Fill(FillMethod::Radial360, FillOrigin::Top, 0.25f, false);
    ExpectNear(Min(ccw), {100, 100});
    ExpectNear(Max(ccw), {200, 150});
}

TEST(ImageSliced, CornersKeepTheirSizeAndShrinkWhenTooSmall) {
    // A 64 by 64 sprite with a border of 16 on each side.
    Sprite panel{TextureId{1}, {64, 64}, {0, 0, 1, 1}, {16, 16, 16, 16}};
    std::vector<Vertex2D> out;
    image_geometry::AddSliced(out, kRect, panel, 1, kWhite);
    // Nine cells of two triangles each, which makes 54 vertices. This has to hold before single
    // vertices are read.
    ASSERT_EQ(out.size(), 9u * 6);
    EXPECT_EQ(out[0].position, glm::vec2(100, 100));  // top-left corner cell
    // The third vertex is the far corner of the first cell: 100 + 16 on both axes, with u = 16 /
    // 64 = 0.25.
    EXPECT_EQ(out[2].position, glm::vec2(116, 116));
    EXPECT_FLOAT_EQ(out[2].uv.x, 0.25f);
    EXPECT_NEAR(Area(out), 20000, 1e-2);
    out.clear();
    // The two borders need 32 but only 20 is there, so each shrinks to 16 * 20 / 32 = 10 and they
    // meet in the middle.
    image_geometry::AddSliced(out, UIRect{{0, 0}, {20, 100}}, panel, 1, kWhite);  // narrower than 32
    EXPECT_EQ(out[2].position.x, 10);
}

}  // namespace

namespace {

class ImageRotation : public vask_test::UITest {};

}  // namespace

// A turned picture is drawn about its rectangle's centre, clockwise on screen; its layout stays.
TEST_F(ImageRotation, TurnsTheDrawnPictureAboutItsCentre) {
    engine::RectTransform& rt = Box("Arc", {0, 0}, {200, 100});
    // With y down, a clockwise quarter turn takes the corner offset (-100, -50) to (50, -100),
    // which is how the top left corner comes to lie right of the centre.
    rt.gameObject().GetComponent<engine::Image>()->rotation = 90;
    Frame();
    ASSERT_FALSE(draw.batches.empty());
    // The box is the only element this test adds, so the last batch holds its vertices.
    const std::vector<engine::Vertex2D>& v = draw.batches.back().vertices;
    const glm::vec2 centre = rt.screenRect().center();
    const glm::vec2 size = Max(v) - Min(v);
    const glm::vec2 laid = rt.screenRect().size();
    EXPECT_NEAR(size.x, laid.y, 1e-2f) << "a quarter turn swaps width and height";
    EXPECT_NEAR(size.y, laid.x, 1e-2f);
    ExpectNear((Min(v) + Max(v)) * 0.5f, centre);
    // The picture's top left corner (uv 0,0) ends top right: clockwise as seen.
    for (const engine::Vertex2D& vertex : v)
        if (vertex.uv == glm::vec2(0, 0)) EXPECT_GT(vertex.position.x, centre.x);
    // Turning changes only the drawn vertices, so anything laid out by this rectangle is
    // unaffected.
    EXPECT_EQ(rt.screenRect().size(), laid);
}
