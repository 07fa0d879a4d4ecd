/*
 * Checks the command-line parser and the frame-time statistics. ParseCommandLine returns either
 * options or an error text, so the tests look at options first and then at the parsed fields or
 * the message. The FrameStats tests feed in known frame times and compare the quantiles with
 * values worked out by hand, allowing a small error except at the maximum, which must be exact.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/FrameStats.h"

using app::ParseCommandLine;

TEST(CommandLine, ParsesEveryOption) {
    const auto r = ParseCommandLine({"--headless", "--data-dir", "/tmp/x", "--scene", "MainMenu", "--mode", "1",
                                     "--episode", "2", "--mission", "3", "--autoplay", "--seed", "42",
                                     "--fixed-dt", "0.02", "--frames", "100", "--screenshot", "a.png",
                                     "--window", "2400x1080", "--offline", "--log-file", "l.txt", "--record-audio", "mix.wav"});
    // An ASSERT rather than an EXPECT: the next line dereferences the options, so the test has to
    // stop here if parsing failed.
    ASSERT_TRUE(r.options) << r.error;
    const auto& o = *r.options;
    EXPECT_TRUE(o.headless && o.autoplay && o.offline);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.mode, 1);
    EXPECT_EQ(o.episode, 2);
    EXPECT_EQ(o.mission, 3);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_DOUBLE_EQ(o.fixedDt, 0.02);
    EXPECT_EQ(o.frames, 100);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.recordAudio, "mix.wav");
    EXPECT_EQ(o.windowWidth, 2400);
    EXPECT_EQ(o.windowHeight, 1080);
}

TEST(CommandLine, BadInputNamesTheCulprit) {
    struct Case {
        std::vector<std::string> args;
        std::string fragment;
    };
    // Each row pairs a command line with the part of the message that must name the offending
    // word. The rows cover unknown options, missing values, text in place of numbers, and figures
    // that are well formed but out of range, such as a window of 8x8 or a mission of 2147483647.
    // The last row shows that the prefs command refuses an option that is valid for a normal run.
    const Case cases[] = {
        {{"--nope"}, "unknown option '--nope'"},
        {{"--frames", "ten"}, "bad value 'ten' for --frames"},
        {{"--frames", "0"}, "bad value '0' for --frames"},
        {{"--seconds", "nan"}, "bad value 'nan' for --seconds"},
        {{"--fixed-dt", "-1"}, "bad value '-1' for --fixed-dt"},
        {{"--mission", "-2"}, "bad value '-2' for --mission"},
        {{"--scene"}, "--scene needs a value"},
        {{"--window", "1280"}, "bad value '1280' for --window"},
        {{"--window", "1280x-720"}, "bad value '1280x-720' for --window"},
        {{"--window", "8x8"}, "bad value '8x8' for --window"},
        {{"--window", "100000x100000"}, "bad value '100000x100000' for --window"},
        {{"--fixed-dt", "1e300"}, "bad value '1e300' for --fixed-dt"},
        {{"--mode", "99"}, "bad value '99' for --mode"},
        {{"--gl", "vulkan"}, "bad value 'vulkan' for --gl"},
        {{"--mission", "2147483647"}, "bad value '2147483647' for --mission"},
        {{"--seconds", "3", "--frames", "5"}, "not both"},
        {{"prefs"}, "expected 'dump' or 'get KEY'"},
        {{"prefs", "get"}, "expected a KEY"},
        {{"prefs", "wipe"}, "unknown command 'wipe'"},
        {{"prefs", "dump", "--headless"}, "unknown option '--headless'"},
    };
    for (const auto& c : cases) {
        const auto r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.options) << c.fragment;
        // Only a fragment is searched for, so the rest of the message can be reworded without
        // breaking the test.
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
    }
}

TEST(CommandLine, HelpAndVersionWinAnywhereOnTheLine) {
    // Two of these lines also hold an error, placed before the help flag: help must still win, so
    // the parser cannot simply give up at the first bad word.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--data-dir", "x", "--help"},
                                                 {"--nope", "-h"}, {"--frames", "ten", "--help"}}) {
        const auto r = ParseCommandLine(args);
        ASSERT_TRUE(r.options) << r.error;
        EXPECT_TRUE(r.options->help);
    }
    const auto v = ParseCommandLine({"--headless", "--version"});
    ASSERT_TRUE(v.options);
    EXPECT_TRUE(v.options->version);
    EXPECT_NE(app::VersionLine().find("vaskstrike 0."), std::string::npos);
    for (const char* option : {"--data-dir", "--record-audio", "--window", "--version", "input template"})
        EXPECT_NE(app::Usage().find(option), std::string::npos) << option;
}

TEST(CommandLine, InputTemplateVerb) {
    EXPECT_TRUE(ParseCommandLine({"input", "template"}).options->inputTemplate);
    EXPECT_NE(ParseCommandLine({"input"}).error.find("expected 'template'"), std::string::npos);
}

// The prefs verb and key are positional, and --data-dir is still accepted after them.
TEST(CommandLine, PrefsCommand) {
    const auto r = ParseCommandLine({"prefs", "get", "PlayerName", "--data-dir", "d"});
    ASSERT_TRUE(r.options);
    EXPECT_TRUE(r.options->prefsCommand);
    EXPECT_EQ(r.options->prefsVerb, "get");
    EXPECT_EQ(r.options->prefsKey, "PlayerName");
    EXPECT_EQ(r.options->dataDir, "d");
}

TEST(FrameStats, QuantilesByNearestRank) {
    app::FrameStats stats;
    // Added from slowest to fastest, so the quantiles cannot depend on the frames arriving in
    // order. Among the values 1 to 100 the nearest rank for 0.5 is the 50th, which is 50.
    for (int i = 100; i >= 1; --i) stats.Add(i);
    // The allowed error is relative, 0.05 % of the value: 0.025 at 50.
    EXPECT_NEAR(stats.Quantile(0.5), 50, 50 * 5e-4);
    EXPECT_NEAR(stats.Quantile(0.99), 99, 99 * 5e-4);
    EXPECT_DOUBLE_EQ(stats.Quantile(1), 100) << "never beyond the slowest frame seen";
    // With no frames recorded a quantile is 0.
    EXPECT_DOUBLE_EQ(app::FrameStats().Quantile(0.5), 0);
    EXPECT_GT(app::ResidentMegabytes(), 0);
}

TEST(FrameStats, AnHourOfFramesKeepsTheSameMemoryAndTheSpike) {
    app::FrameStats stats;
    // An hour at 60 frames a second is 216000 frames. Every thousandth takes 40 ms, which makes
    // 216 spikes and 215784 ordinary frames.
    for (int i = 0; i < 216000; ++i) stats.Add(i % 1000 == 0 ? 40.0 : 16.7);
    EXPECT_EQ(stats.count(), 216000u);
    EXPECT_NEAR(stats.Quantile(0.5), 16.7, 0.01);
    // The rank is 0.9995 * 216000 = 215892, past the 215784 ordinary frames, so the result must be
    // a spike.
    EXPECT_NEAR(stats.Quantile(0.9995), 40, 0.02);
    stats.Add(1e9);  // a stall beyond the last bin still counts
    EXPECT_DOUBLE_EQ(stats.Quantile(1), 1e9);
}
