// The online services against a local server: every request ends within its limits, and every
// failure (slow, huge, not JSON, badly typed, refused) ends in the fallback with one clear line.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "LocalHttpServer.h"
#include "engine/core/Log.h"
#include "engine/services/FallbackLeaderboardSource.h"
#include "engine/services/HttpClient.h"
#include "engine/services/HttpLeaderboardSource.h"
#include "engine/services/NetworkReachability.h"
#include "engine/services/RemoteConfigClient.h"

namespace {

using vask::test::LocalHttpServer;

// Short enough to keep the failing cases quick. The expected messages below quote both values, as
// 500 ms and 64 KiB, so they have to change together.
constexpr engine::HttpLimits kQuick{.timeoutSeconds = 0.5, .maxBytes = 64 * 1024};

class OnlineServices : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, so no test has to ask again.
        if (!engine::HttpAvailable()) GTEST_SKIP() << "this build has no HTTP client (libcurl was missing)";
        ASSERT_TRUE(server_.running()) << "the local HTTP server did not start";
        // One directory for each test: the cache and the tester's file carry over between the
        // clients of one test, but not into another test.
        dir_ =
            std::filesystem::temp_directory_path() /
            ("vask-online-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    engine::RemoteConfigSettings Settings(const std::string& url) const {
        // The schema gives each key the kind its value must have; a value of another kind makes
        // the client refuse the answer, which /bad-type.json relies on.
        engine::RemoteConfigSettings settings{.url = url, .dataDir = dir_.string(), .limits = kQuick};
        settings.schema = {{"allAds_off", engine::RemoteValueKind::Bool},
                           {"showRewarded", engine::RemoteValueKind::Int},
                           {"version", engine::RemoteValueKind::Text}};
        return settings;
    }

    /// Fetch through a fresh client and wait for it (never longer than its limit and a little).
    std::unique_ptr<engine::RemoteConfigClient> Fetched(const std::string& url) {
        // A new client each time, so whatever it knows from an earlier fetch can only have come
        // from the files in dir_.
        auto client = std::make_unique<engine::RemoteConfigClient>(Settings(url));
        bool done = false;
        client->FetchAsync([&done] { done = true; });
        const auto start = std::chrono::steady_clock::now();
        // The answer is delivered through Poll, so the wait has to keep calling it. The limit of 3
        // s is six times the request's own, and turns a callback that never comes into a failed
        // check instead of a hang.
        while (!done && std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
            client->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(done) << url;
        return client;
    }

    LocalHttpServer server_;
    std::filesystem::path dir_;
};

TEST_F(OnlineServices, EveryFailedRequestEndsInOneLineWithinItsLimits) {
    struct Case {
        std::string url;
        const char* error;  ///< part of the line; null for a good answer
    };
    // One row for each way a request can end; the text is the part of the error line that tells
    // this failure from the others.
    for (const Case& c :
         {Case{server_.url("/config.json"), nullptr},
          Case{server_.url("/slow/config.json"), "no answer within 500 ms"},
          Case{server_.url("/huge.json"), "larger than 64 KiB"}, Case{server_.url("/nowhere"), "HTTP 404"},
          Case{LocalHttpServer::RefusedUrl(), "connect"},
          Case{"file:///etc/passwd", "not an http:// or https:// link"}}) {
        const auto start = std::chrono::steady_clock::now();
        const engine::HttpResult result = engine::HttpGet(c.url, kQuick);
        // The request may take 500 ms; the extra second leaves room for a busy machine while still
        // catching a limit that is not applied.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500)) << c.url;
        if (!c.error) {
            // Asserted because the body is dereferenced next; the error is printed to say why it
            // is missing.
            ASSERT_TRUE(result.body) << result.error;
            EXPECT_NE(result.body->find("allAds_off"), std::string::npos);
            continue;
        }
        EXPECT_FALSE(result.body) << c.url;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.url << ": " << result.error;
    }
}

TEST_F(OnlineServices, AGoodAnswerIsCachedAndABadOneFallsBackToTheCache) {
    {
        // This capture ends with the block, and each round below opens its own, so a line logged
        // by an earlier fetch cannot satisfy a later check.
        engine::LogCapture log;
        const auto client = Fetched(server_.url("/config.json"));
        // The defaults passed here, false and 1, differ from the server's true and 3, so a client
        // that fell back to them would fail.
        EXPECT_TRUE(client->GetBool("allAds_off", false));
        EXPECT_EQ(client->GetInt("showRewarded", 1), 3);
        EXPECT_TRUE(log.Contains("Remote configuration: fetched from"));
    }
    // Each round finds the cache that the good fetch above left in dir_. A bad answer must
    // therefore not only be refused but also leave the cache untouched, or the next round would
    // fail.
    for (const std::string& bad :
         {server_.url("/not-json"), server_.url("/bad-type.json"), server_.url("/slow/config.json"),
          server_.url("/huge.json"), LocalHttpServer::RefusedUrl(), std::string()}) {
        engine::LogCapture log;
        const auto client = Fetched(bad);
        EXPECT_TRUE(client->GetBool("allAds_off", false)) << bad << " keeps the cached switch";
        EXPECT_TRUE(log.Contains("Remote configuration: the cached copy (")) << bad;
    }
}

TEST_F(OnlineServices, WithoutACacheABadAnswerLeavesTheDefaultsAndTheTesterFileLiesOverAll) {
    engine::LogCapture log;
    // The directory is still empty, so there is no cache to fall back to and the caller's own
    // defaults are what remains.
    auto client = Fetched(server_.url("/bad-type.json"));
    EXPECT_FALSE(client->GetBool("allAds_off", false));
    EXPECT_EQ(client->GetString("version", "0.1"), "0.1");
    EXPECT_TRUE(log.Contains("Remote configuration: the defaults ("));
    EXPECT_TRUE(log.Contains("allAds_off: expected true or false"));

    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the next client is made.
    std::ofstream(dir_ / engine::RemoteConfigClient::kTesterFile)
        << R"({"showRewarded": 5, "allAds_off": true})";
    client = Fetched(server_.url("/config.json"));
    EXPECT_EQ(client->GetInt("showRewarded", 1), 5) << "the tester's value wins over the server's";
    EXPECT_EQ(client->GetString("version", ""), "9.9") << "keys the tester leaves out come from the server";
    // Giving up the server's answer must not drop the tester's file, which still supplies the 5.
    client->UseOffline();
    EXPECT_EQ(client->GetInt("showRewarded", 1), 5);
}

TEST_F(OnlineServices, TheOnlineLeaderboardHandsBackCheckedEntriesOrNothing) {
    const auto fetch = [](const std::string& url) {
        engine::HttpLeaderboardSource source(url, kQuick);
        // The outer optional says whether the callback has run, the inner one whether it brought
        // entries. A refused connection ends as a set outer value holding an empty inner one,
        // which a single optional could not tell from "no answer yet".
        std::optional<std::optional<std::vector<engine::LeaderboardEntry>>> answer;
        source.Fetch([&answer](auto entries) { answer = std::move(entries); });
        const auto start = std::chrono::steady_clock::now();
        while (!answer && std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
            source.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(answer) << "answered exactly once: " << url;
        // Flattens the two levels: no answer and an answer without entries both come back empty.
        // The check above has already reported the first case.
        return answer.value_or(std::nullopt);
    };
    const auto good = fetch(server_.url("/leaderboard.json"));
    ASSERT_TRUE(good);
    ASSERT_EQ(good->size(), 2u);
    EXPECT_EQ((*good)[0].playerName, "Kestrel");
    EXPECT_EQ((*good)[1].playerKills, 95);
    // /config.json is here because it parses as JSON but is no leaderboard, so being readable is
    // not enough.
    for (const std::string& bad :
         {server_.url("/leaderboard-bad.json"), server_.url("/not-json"), server_.url("/config.json"),
          server_.url("/slow/leaderboard.json"), LocalHttpServer::RefusedUrl()})
        EXPECT_FALSE(fetch(bad)) << bad;
    // The switch is static and outlives this test, so it has to be put back. The check in between
    // is an EXPECT, which lets the reset run even when it fails.
    engine::Network::SetOffline(true);
    EXPECT_FALSE(fetch(server_.url("/leaderboard.json"))) << "offline asks nothing";
    engine::Network::SetOffline(false);
}

/// Stands for the board that ships with the game: always the same one entry, at once.
class ShippedBoard : public engine::LeaderboardSource {
public:
    // Answers inside Fetch itself, so it needs no Poll.
    void Fetch(Callback done) override {
        done(std::vector<engine::LeaderboardEntry>{{.playerName = "Shipped"}});
    }
};

TEST_F(OnlineServices, AnOnlineBoardWithNothingToGiveHandsOverToTheShippedOne) {
    // Each row pairs an address with the name expected at the top: the server's first entry when
    // the online board works, "Shipped" when it has nothing.
    for (const auto& [url, first] : {std::pair{server_.url("/leaderboard.json"), std::string("Kestrel")},
                                     std::pair{LocalHttpServer::RefusedUrl(), std::string("Shipped")},
                                     std::pair{server_.url("/not-json"), std::string("Shipped")}}) {
        engine::FallbackLeaderboardSource source(std::make_shared<engine::HttpLeaderboardSource>(url, kQuick),
                                                 std::make_shared<ShippedBoard>());
        // Counted instead of flagged, so a source that passed on both the online failure and the
        // shipped board before the wait ends would show up as two answers.
        int answers = 0;
        std::string top;
        source.Fetch([&](auto entries) {
            ++answers;
            if (entries && !entries->empty()) top = entries->front().playerName;
        });
        const auto start = std::chrono::steady_clock::now();
        while (answers == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
            source.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(answers, 1) << url;
        EXPECT_EQ(top, first) << url;
    }
}

}  // namespace
