/*
 * Writes a window record to preferences held in memory and applies it to a default WindowConfig.
 * With no record the defaults stay; a usable record comes back whole, and one that no window could
 * use is passed over or corrected before it reaches the config.
 */
#include <gtest/gtest.h>

#include "app/WindowPlacementStore.h"
#include "engine/prefs/Prefs.h"

TEST(WindowPlacement, TheWindowOpensWhereItWasLeft) {
    auto prefs = engine::Prefs::OpenInMemory();
    engine::WindowConfig fresh;
    app::ApplyRememberedWindow(*prefs, fresh);
    EXPECT_EQ(fresh.x, engine::WindowConfig::kCentred) << "a first start opens centred";
    EXPECT_EQ(fresh.width, 1280);

    app::RememberWindow(*prefs, {.x = 40, .y = 60, .width = 1600, .height = 900, .fullscreen = true});
    engine::WindowConfig config;
    app::ApplyRememberedWindow(*prefs, config);
    EXPECT_EQ(config.x, 40);
    EXPECT_EQ(config.y, 60);
    EXPECT_EQ(config.width, 1600);
    EXPECT_EQ(config.height, 900);
    EXPECT_TRUE(config.fullscreen);
}

TEST(WindowPlacement, ARecordNoWindowCouldHaveIsNotReopened) {
    auto prefs = engine::Prefs::OpenInMemory();
    app::RememberWindow(*prefs, {.x = 10, .y = 10, .width = 40, .height = 30});
    engine::WindowConfig tiny;
    app::ApplyRememberedWindow(*prefs, tiny);
    EXPECT_EQ(tiny.width, 1280) << "too small to play in";
    // Size and position are judged apart: a width of 1024 is kept although x = 5000000 is given up
    // for kCentred.
    app::RememberWindow(*prefs, {.x = 5000000, .y = 0, .width = 1024, .height = 768});
    engine::WindowConfig far;
    app::ApplyRememberedWindow(*prefs, far);
    EXPECT_EQ(far.width, 1024);
    EXPECT_EQ(far.x, engine::WindowConfig::kCentred) << "off every screen: centred instead";
}
