/*
 * Drives the Prefs key-value store against real SQLite files: reopening, type clashes, bad input,
 * damaged or unwritable files, older and newer layouts, and death in the middle of a write. Each
 * test has a temporary directory of its own with the store at StorePath(), and what was saved is
 * mostly judged by closing one Prefs and opening another on the same path. RawSql and
 * RawUserVersion go round Prefs to prepare or inspect the file, and RunChildAndKill supplies a
 * process that dies without closing its store. A LogCapture is set up just before the calls whose
 * errors a test wants to count.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::Prefs;
using engine::PrefType;

namespace {

/// Runs `body` in a forked child that reports ints through a pipe, kills it with SIGKILL once
/// `enough` reports have arrived, and returns every report it made before dying.
std::vector<int> RunChildAndKill(const std::function<void(int reportFd)>& body, std::size_t enough) {
    std::array<int, 2> fds{};
    if (pipe(fds.data()) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        body(fds[1]);
        // _exit leaves out the exit handlers and the flushing of buffers copied from the parent,
        // which would otherwise run a second time in the child.
        _exit(0);
    }
    // The parent has to give up its own write end. While that stayed open, read would never see
    // the end of the pipe after the child's death and the loop below would hang.
    close(fds[1]);
    std::vector<int> reports;
    int report = 0;
    bool killed = false;
    // Ends when the child's write end is gone, whether it was killed or returned by itself.
    // Reports already in the pipe stay readable after the kill, so the result can hold more than
    // `enough` of them.
    while (read(fds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report)) {
        reports.push_back(report);
        if (!killed && reports.size() >= enough) killed = kill(child, SIGKILL) == 0;
    }
    close(fds[0]);
    // Besides reaping the child, this makes sure that it is gone, and its locks on the store with
    // it, before the caller opens the same file.
    waitpid(child, nullptr, 0);
    return reports;
}

/// Child side: a report that cannot be sent ends the child, so the parent sees it missing.
void Report(int fd, int value) {
    if (write(fd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) _exit(1);
}

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and a random number keep test processes that run side by side out of each
        // other's directories.
        dir_ = fs::temp_directory_path() /
               ("vask-prefs-" + std::to_string(getpid()) + "-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string StorePath() const { return (dir_ / "prefs.db").string(); }

    /// Files next to the store whose name starts with "prefs.db.corrupt-".
    int CountMovedAside() const {
        int moved = 0;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            // A moved store may have its write-ahead log beside it; leaving out "-wal" names
            // counts such a pair once.
            moved += name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal");
        }
        return moved;
    }

    /// Runs raw SQL on the store file, bypassing Prefs (to build old or foreign files).
    void RawSql(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(StorePath().c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
        // The message is copied, and the message and database released, before the assertion,
        // because a failed ASSERT returns from this helper at once. It leaves the helper alone:
        // the calling test goes on.
        const std::string error = message ? message : "";
        sqlite3_free(message);
        sqlite3_close(db);
        ASSERT_EQ(result, SQLITE_OK) << error;
    }

    int RawUserVersion() const {
        sqlite3* db = nullptr;
        sqlite3_stmt* query = nullptr;
        sqlite3_open(StorePath().c_str(), &db);
        sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &query, nullptr);
        // -1 means that no row came back, so a failed query cannot pass for version 0 of an old
        // store.
        const int version = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : -1;
        sqlite3_finalize(query);
        sqlite3_close(db);
        return version;
    }

    fs::path dir_;
};

TEST_F(PrefsTest, ValuesSurviveReopenAndDumpSortedByKey) {
    // The explicit length keeps the zero byte and the "b" after it; taken as a plain C string the
    // value would end at "a".
    const std::string withNul("a\0b", 3);
    {
        auto prefs = Prefs::Open(StorePath());
        EXPECT_EQ(prefs->path(), StorePath());
        EXPECT_TRUE(prefs->SetInt("coins", 3200));
        EXPECT_TRUE(prefs->SetInt("coins", -7));
        EXPECT_TRUE(prefs->SetFloat("sensitivity", 0.1f));
        EXPECT_TRUE(prefs->SetString("name", "Ana \xF0\x9F\x8E\xAF"));
        EXPECT_TRUE(prefs->SetString("blob", withNul));
    }
    LogCapture log;
    auto prefs = Prefs::Open(StorePath());
    EXPECT_EQ(prefs->GetInt("coins", 0), -7);
    EXPECT_EQ(prefs->GetFloat("sensitivity", 0), 0.1f);
    EXPECT_EQ(prefs->GetString("name", ""), "Ana \xF0\x9F\x8E\xAF");
    EXPECT_EQ(prefs->GetString("blob", ""), withNul);
    EXPECT_EQ(prefs->GetInt("missing", 42), 42);
    EXPECT_FALSE(prefs->HasKey("missing"));
    EXPECT_EQ(log.CountErrors(), 0);

    const auto all = prefs->All();
    // Five writes make four entries, since the second "coins" replaced the first.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].key, "blob");
    EXPECT_EQ(all[1].key, "coins");
    EXPECT_EQ(all[1].type, PrefType::Int);
    EXPECT_EQ(std::get<int>(all[1].value), -7);
    EXPECT_EQ(all[2].key, "name");
    EXPECT_EQ(all[3].key, "sensitivity");
    EXPECT_EQ(all[3].type, PrefType::Float);
}

TEST_F(PrefsTest, OneTypePerKeyOtherTypesGetTheDefaultAndRefusal) {
    auto prefs = Prefs::OpenInMemory();
    EXPECT_TRUE(prefs->path().empty());
    ASSERT_TRUE(prefs->SetInt("coins", 5));
    LogCapture log;
    EXPECT_EQ(prefs->GetFloat("coins", 1.5f), 1.5f);
    EXPECT_EQ(prefs->GetString("coins", "none"), "none");
    EXPECT_FALSE(prefs->SetFloat("coins", 2.0f));
    EXPECT_FALSE(prefs->SetString("coins", "many"));
    // Two reads and two writes asked for the wrong type, and each logs one error. The SetInt that
    // gave the key its type came before the capture.
    EXPECT_EQ(log.CountErrors(), 4);
    EXPECT_TRUE(log.ContainsError("\"coins\""));
    EXPECT_EQ(prefs->GetInt("coins", 0), 5);
}

struct RefusedWrite {
    const char* name;
    std::string key;
    std::string text;  ///< written with SetString unless `number` is set
    float number = 0;
    // Chooses SetFloat with `number` over SetString with `text`. It has to be a flag of its own,
    // as `number` has no value that could mean "not given".
    bool useNumber = false;
};

TEST_F(PrefsTest, InvalidKeysAndValuesAreRefusedAndNotStored) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The text cases each break one rule of UTF-8, apart from the last, which is valid but one
    // byte over the limit. "\xED\xA0\x80", for instance, has the shape of a proper three-byte
    // sequence but works out to U+D800, which is reserved for surrogates.
    const std::vector<RefusedWrite> cases = {
        {"empty key", "", "x"},
        {"key with stray continuation", "k\x80", "x"},
        {"not a finite float", "nan", "", nan, true},
        {"infinite float", "inf", "", -inf, true},
        {"overlong two-byte slash", "s", "\xC0\xAF"},
        {"overlong three-byte", "s", "\xE0\x80\xAF"},
        {"overlong four-byte", "s", "\xF0\x80\x80\xAF"},
        {"high surrogate", "s", "\xED\xA0\x80"},
        {"low surrogate", "s", "\xED\xBF\xBF"},
        {"above U+10FFFF", "s", "\xF4\x90\x80\x80"},
        {"truncated sequence", "s", "ok\xE2\x82"},
        {"missing continuation", "s", "\xE2(\xA1"},
        {"invalid lead byte", "s", "\xFF"},
        {"longer than any setting", "s", std::string(Prefs::kMaxStringBytes + 1, 'n')},
    };
    {
        auto prefs = Prefs::Open(StorePath());
        for (const auto& c : cases) {
            // A new capture for each case ties the single expected error to that case. The count
            // is read before HasKey is called, so it covers the refused write alone.
            LogCapture log;
            const bool stored =
                c.useNumber ? prefs->SetFloat(c.key, c.number) : prefs->SetString(c.key, c.text);
            EXPECT_FALSE(stored) << c.name;
            EXPECT_EQ(log.CountErrors(), 1) << c.name;
            EXPECT_FALSE(prefs->HasKey(c.key)) << c.name;
        }
    }
    // A second open reads the file itself, so this also rules out a value that was refused in
    // memory but still reached the disk.
    EXPECT_TRUE(Prefs::Open(StorePath())->All().empty());
}

TEST_F(PrefsTest, EdgeOfValidUtf8IsAccepted) {
    auto prefs = Prefs::OpenInMemory();
    LogCapture log;
    // These stand just on the legal side of the limits that the refused cases cross:
    // "\xED\x9F\xBF" is U+D7FF, the last before the surrogates, and "\xF4\x8F\xBF\xBF" is
    // U+10FFFF, the highest there is.
    for (const char* text : {"", "\x7F", "\xC2\x80", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xEE\x80\x80",
                             "\xEF\xBF\xBF", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF", "caf\xC3\xA9"}) {
        EXPECT_TRUE(prefs->SetString(text[0] ? text : "empty", text)) << text;
    }
    EXPECT_EQ(log.CountErrors(), 0);
}

// One way to spoil a store. `damage` is called with a path in an empty directory and leaves
// something there that cannot be opened as a database.
struct DamagedStore {
    const char* name;
    std::function<void(const std::string& path)> damage;
};

TEST_F(PrefsTest, DamagedFileIsMovedAsideWithOneErrorAndAFreshStoreStarts) {
    const std::vector<DamagedStore> cases = {
        {"garbage",
         [](const std::string& path) {
             std::ofstream(path, std::ios::binary) << std::string(5000, '\x5A') << "not a database";
         }},
        {"truncated real store",
         [](const std::string& path) {
             {
                 // The inner scope closes the store first, which lets SQLite bring its write-ahead
                 // log into the main file. The 400 values of 100 bytes then fill more than 40000
                 // bytes, and cutting at 20000 loses over half of the pages.
                 auto prefs = Prefs::Open(path);
                 for (int i = 0; i < 400; ++i)
                     prefs->SetString("key" + std::to_string(i), std::string(100, 'v'));
             }
             ASSERT_GT(fs::file_size(path), 40000u);
             fs::resize_file(path, 20000);
         }},
        {"directory", [](const std::string& path) { fs::create_directory(path); }},
        {"free-page count in the header damaged",
         [](const std::string& path) {
             Prefs::Open(path)->SetInt("coins", 1);
             std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
             // Bytes 36 to 39 of an SQLite header hold the number of free pages, high byte first,
             // so these four bytes claim two. The rest of the file keeps its form, which makes
             // this damage harder to notice than garbage.
             file.seekp(36);
             file.write("\0\0\0\2", 4);
         }},
        {"garbage beside a write-ahead log",
         [](const std::string& path) {
             Prefs::Open(path)->SetInt("coins", 1);
             RunChildAndKill(
                 [&](int fd) {
                     auto prefs = Prefs::Open(path);
                     prefs->SetInt("coins", 2);
                     // Reported after SetInt has returned, so the kill cannot come before the
                     // write is in the log.
                     Report(fd, 1);
                     // Holds the child with its store open until the kill arrives. If the body
                     // returned, `prefs` would close in good order and SQLite would remove the log
                     // this case needs.
                     pause();
                 },
                 1);
             ASSERT_TRUE(fs::exists(path + "-wal"));
             std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(5000, '\x5A');
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty directory, otherwise files moved aside by the case before
        // would spoil the count of one.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.damage(StorePath());
        {
            // Starts after the damage is done, because several cases open a Prefs of their own to
            // build the store.
            LogCapture log;
            auto prefs = Prefs::Open(StorePath());
            EXPECT_EQ(log.CountErrors(), 1);
            EXPECT_TRUE(log.ContainsError("moved it to " + StorePath() + ".corrupt-"));
            for (const auto& line : log.lines())
                EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
            EXPECT_EQ(CountMovedAside(), 1);
            EXPECT_EQ(prefs->path(), StorePath());
            EXPECT_TRUE(prefs->All().empty());
            EXPECT_TRUE(prefs->SetInt("fresh", 1));
        }
        LogCapture log;
        // The replacement has to be a real file: the value is found again by a second open, and
        // without another error.
        EXPECT_EQ(Prefs::Open(StorePath())->GetInt("fresh", 0), 1);
        EXPECT_EQ(log.CountErrors(), 0);
    }
}

TEST_F(PrefsTest, EachDamagedStoreGetsItsOwnCopyAndKeepsItsLog) {
    // Leaves garbage in the main file beside the log of a killed run. Both calls go through the
    // same steps from a missing store, so their logs come out equally long and one `walSize`
    // serves for both copies.
    const auto damageBesideALog = [&] {
        Prefs::Open(StorePath())->SetInt("coins", 1);
        RunChildAndKill(
            [&](int fd) {
                auto prefs = Prefs::Open(StorePath());
                prefs->SetInt("coins", 2);
                Report(fd, 1);
                pause();
            },
            1);
        std::ofstream(StorePath(), std::ios::binary | std::ios::trunc) << std::string(5000, '\x5A');
    };
    damageBesideALog();
    // Measured before the next open, which moves the log away together with the damaged file.
    const auto walSize = fs::file_size(StorePath() + "-wal");
    Prefs::Open(StorePath());
    // Takes away the fresh store that the open above put in place, so that the second round begins
    // with no store, as the first did.
    fs::remove(StorePath());
    damageBesideALog();
    Prefs::Open(StorePath());  // the same second, most likely: the first copy must survive
    EXPECT_EQ(CountMovedAside(), 2);
    int logs = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("prefs.db.corrupt-") || !name.ends_with("-wal")) continue;
        ++logs;
        EXPECT_EQ(fs::file_size(entry.path()), walSize) << "the killed run's log as it was";
    }
    EXPECT_EQ(logs, 2);
    EXPECT_FALSE(fs::exists(StorePath() + "-wal.kept"));
}

TEST_F(PrefsTest, LookingAtAStoreNeverChangesIt) {
    std::ofstream(StorePath(), std::ios::binary) << std::string(5000, '\x5A');
    std::string error;
    // On failure the result tests as false and `error` says why. The damaged file keeps its name
    // and its 5000 bytes, where Prefs::Open would have moved it aside.
    EXPECT_FALSE(Prefs::OpenReadOnly(StorePath(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(CountMovedAside(), 0);
    EXPECT_EQ(fs::file_size(StorePath()), 5000u);

    fs::remove(StorePath());
    // A missing file is not a failure here: the result is a usable store with nothing in it.
    EXPECT_TRUE(Prefs::OpenReadOnly(StorePath(), error)->All().empty());
    EXPECT_FALSE(fs::exists(StorePath())) << "no store is made by looking";
    // This table sets no user_version, which SQLite then reports as 0, and it holds its numbers as
    // text.
    RawSql("CREATE TABLE kv(key TEXT, value TEXT, type INT); INSERT INTO kv VALUES ('coins', '70', 0);");
    auto prefs = Prefs::OpenReadOnly(StorePath(), error);
    EXPECT_EQ(prefs->GetInt("coins", 0), 70) << "an old layout is read as it stands";
    EXPECT_EQ(RawUserVersion(), 0) << "and not migrated";
}

TEST_F(PrefsTest, AReadOnlyStoreKeepsItsProgressInMemory) {
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
    Prefs::Open(StorePath())->SetInt("haveCoins", 15000);
    // The directory is closed to writing too, since SQLite creates its log files beside the store.
    // The execute right stays, or the store inside could not be reached at all.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(StorePath(), fs::perms::owner_read);
    {
        auto prefs = Prefs::Open(StorePath());
        EXPECT_EQ(prefs->GetInt("haveCoins", 0), 15000) << "never a fresh profile over a readable store";
        EXPECT_FALSE(prefs->saveProblem().empty());
        EXPECT_TRUE(prefs->SetInt("haveCoins", 16000));
        EXPECT_EQ(prefs->GetInt("haveCoins", 0), 16000);
    }
    // Rights come back after `prefs` has closed, so that TearDown can delete the directory. The
    // checks above are EXPECTs, which do not return, so this is reached even when one fails.
    fs::permissions(dir_, fs::perms::owner_all);
    fs::permissions(StorePath(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PrefsTest, ASessionKeptInMemoryIsSavedOnceTheStoreCanBeWrittenAgain) {
    const fs::path path = fs::path(dir_) / "later" / "prefs.sqlite";  // its folder does not exist yet
    auto prefs = Prefs::Open(path.string());
    ASSERT_FALSE(prefs->saveProblem().empty());
    // With no waiting time between attempts, the next write may try the file again at once and the
    // test needs no sleep.
    prefs->SetSaveRetryInterval(std::chrono::seconds(0));
    EXPECT_TRUE(prefs->SetInt("haveCoins", 500)) << "kept in memory while the file cannot be made";
    EXPECT_FALSE(prefs->saveProblem().empty());
    fs::create_directories(path.parent_path());
    // The folder now exists, so this group is the first write that can reach the disk. It has to
    // bring along the 500 coins that so far were held in memory alone.
    prefs->Transaction([&] { EXPECT_TRUE(prefs->SetInt("PlayerKills", 7)); });
    EXPECT_TRUE(prefs->saveProblem().empty());
    EXPECT_EQ(prefs->path(), path.string());
    // Closes the first store, so the values below are read from the file and not from its memory.
    prefs.reset();
    auto reopened = Prefs::Open(path.string());
    EXPECT_EQ(reopened->GetInt("haveCoins", 0), 500) << "what was earned before the disk came back";
    EXPECT_EQ(reopened->GetInt("PlayerKills", 0), 7);
}

TEST_F(PrefsTest, AGroupThatFailsMidwayIsDroppedWholeAndSaysSo) {
    const std::string path = StorePath();
    Prefs::Open(path)->SetInt("before", 1);
    // The child may grow the store's files by a few pages only; then the disk is "full".
    const auto reported = RunChildAndKill(
        [&](int fd) {
            auto prefs = Prefs::Open(path);
            // By default this signal ends a process that writes past its file size limit. Ignored,
            // it lets the write fail with an error, as on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            // No file may grow past 64 KiB, while the group holds 400 values of 1000 bytes, about
            // 400 KB. The limit is set after the store is open, and in the child, so the parent
            // keeps its own.
            const rlimit limit{64 * 1024, 64 * 1024};
            setrlimit(RLIMIT_FSIZE, &limit);
            LogCapture log;
            int accepted = 0;
            prefs->Transaction([&] {
                for (int i = 0; i < 400; ++i)
                    accepted += prefs->SetString("key" + std::to_string(i), std::string(1000, 'v'));
                prefs->SetInt("marker", 1);
            });
            Report(fd, accepted);
            Report(fd, log.ContainsError("none of them were kept"));
            Report(fd, prefs->HasKey("key0"));
        },
        1000);
    // The three reports stay far below the 1000 that would bring on the kill, so this child runs
    // to its own end.
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_LT(reported[0], 400) << "the disk filled up inside the group";
    EXPECT_EQ(reported[1], 1);
    EXPECT_EQ(reported[2], 0) << "the dropped group is gone from memory too";
    auto prefs = Prefs::Open(path);
    EXPECT_EQ(prefs->GetInt("before", 0), 1);
    EXPECT_FALSE(prefs->HasKey("marker"));
    for (int i = 0; i < 400; ++i) ASSERT_FALSE(prefs->HasKey("key" + std::to_string(i))) << i;
}

TEST_F(PrefsTest, UnusableDirectoryFallsBackToMemoryWithOneError) {
    // A plain file stands where the path needs a directory. Unlike permission bits, this stops
    // root as well.
    std::ofstream(dir_ / "file") << "a file, not a directory";
    const std::string path = (dir_ / "file" / "prefs.db").string();
    LogCapture log;
    auto prefs = Prefs::Open(path);
    EXPECT_EQ(log.CountErrors(), 1);
    EXPECT_TRUE(log.ContainsError("in memory"));
    EXPECT_TRUE(prefs->path().empty());
    EXPECT_TRUE(prefs->SetInt("coins", 10));
    EXPECT_EQ(prefs->GetInt("coins", 0), 10);
}

TEST_F(PrefsTest, VersionZeroStoreMigratesKeepingItsValues) {
    // The old table does not keep its keys unique: "coins" is there twice and the later row, 3300,
    // has to win, so four rows become three entries.
    RawSql(
        "CREATE TABLE kv(key TEXT, value TEXT, type INT);"
        "INSERT INTO kv VALUES ('coins', '3200', 0), ('sensitivity', '0.75', 1), ('name', 'Ana', 2),"
        "                      ('coins', '3300', 0);");
    {
        LogCapture log;
        auto prefs = Prefs::Open(StorePath());
        EXPECT_EQ(log.CountErrors(), 0);
        EXPECT_EQ(prefs->GetInt("coins", 0), 3300);
        EXPECT_EQ(prefs->GetFloat("sensitivity", 0), 0.75f);
        EXPECT_EQ(prefs->GetString("name", ""), "Ana");
        EXPECT_EQ(prefs->All().size(), 3u);
        // The migrated key is still an int, so a string is refused. This comes after the error
        // count above because a refusal logs an error.
        EXPECT_FALSE(prefs->SetString("coins", "typed now"));
        EXPECT_TRUE(prefs->SetInt("coins", 3400));
    }
    EXPECT_EQ(RawUserVersion(), Prefs::kSchemaVersion);
    EXPECT_EQ(Prefs::Open(StorePath())->GetInt("coins", 0), 3400);
}

TEST_F(PrefsTest, NewerStoreKeepsItsDataAndVersionAndIsNotWritten) {
    Prefs::Open(StorePath())->SetInt("coins", 100);
    RawSql("PRAGMA user_version = 7");
    {
        LogCapture log;
        auto prefs = Prefs::Open(StorePath());
        EXPECT_EQ(log.CountErrors(), 1);
        EXPECT_TRUE(log.ContainsError("newer version"));
        EXPECT_EQ(prefs->GetInt("coins", 0), 100);
        prefs->SetSaveRetryInterval(std::chrono::seconds(0));
        // The write is accepted and can be read back, but it stays in memory: the interval of zero
        // gives a retry its chance, and the file must still hold 100 afterwards.
        EXPECT_TRUE(prefs->SetInt("coins", 200));
        EXPECT_EQ(prefs->GetInt("coins", 0), 200);
    }
    EXPECT_EQ(RawUserVersion(), 7) << "retrying the save never writes over a newer store";
    EXPECT_EQ(CountMovedAside(), 0);
    // Setting the number back lets the file be opened as an ordinary store again, to see which
    // value it kept.
    RawSql("PRAGMA user_version = 1");
    EXPECT_EQ(Prefs::Open(StorePath())->GetInt("coins", 0), 100);
}

TEST_F(PrefsTest, EveryReturnedWriteSurvivesTheProcessBeingKilled) {
    const std::string path = StorePath();
    const auto reported = RunChildAndKill(
        [&](int fd) {
            auto prefs = Prefs::Open(path);
            for (int i = 0; i < 1000000; ++i) {
                // A number is reported once SetInt has returned true, so whatever reaches the
                // parent names a write that was promised to last.
                if (prefs->SetInt("key" + std::to_string(i), i)) Report(fd, i);
            }
        },
        300);
    // The child keeps writing between its 300th report and its death, so more may arrive. The last
    // key may also be stored but unreported, which is why only reported ones are checked.
    ASSERT_GE(reported.size(), 300u);
    LogCapture log;
    auto prefs = Prefs::Open(path);
    EXPECT_EQ(log.CountErrors(), 0);
    for (int i : reported) ASSERT_EQ(prefs->GetInt("key" + std::to_string(i), -1), i);
}

TEST_F(PrefsTest, TransactionKilledMidwayKeepsNoneOfItsWrites) {
    const std::string path = StorePath();
    const auto reported = RunChildAndKill(
        [&](int fd) {
            auto prefs = Prefs::Open(path);
            prefs->SetInt("before", 1);
            prefs->Transaction([&] {
                prefs->SetInt("coins", 500);
                prefs->SetString("weapon", "rifle");
                Report(fd, 1);
                // Stops inside the group, so the kill lands after its writes and before its
                // commit.
                pause();
            });
        },
        1);
    ASSERT_EQ(reported.size(), 1u);
    auto prefs = Prefs::Open(path);
    EXPECT_EQ(prefs->GetInt("before", 0), 1);
    EXPECT_FALSE(prefs->HasKey("coins"));
    EXPECT_FALSE(prefs->HasKey("weapon"));
}

TEST_F(PrefsTest, TransactionCommitsAllItsWritesIncludingNestedOnes) {
    {
        auto prefs = Prefs::Open(StorePath());
        prefs->Transaction([&] {
            prefs->SetInt("coins", 500);
            // The inner group must neither end nor commit the outer one; the read after it still
            // sees the outer group's own write.
            prefs->Transaction([&] { prefs->SetString("weapon", "rifle"); });
            EXPECT_EQ(prefs->GetInt("coins", 0), 500);
        });
    }
    auto prefs = Prefs::Open(StorePath());
    EXPECT_EQ(prefs->GetInt("coins", 0), 500);
    EXPECT_EQ(prefs->GetString("weapon", ""), "rifle");
}

}  // namespace
