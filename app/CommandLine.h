#pragma once
// The game's command line. Parse errors name the option and turn into exit code 2.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::string dataDir;        ///< empty: the platform's per-user data directory
    std::string scene;          ///< empty: "Splash", or the mission chosen by --mode/--episode/--mission
    std::optional<int> mode, episode, mission;
    bool autoplay = false;
    std::string menuPanel;      ///< open this main-menu panel once the menu is up (to look at it)
    std::uint64_t seed = 0;     ///< 0: from the clock
    double fixedDt = 0;         ///< 0: real time (headless runs default to 1/60)
    double seconds = 0;         ///< 0: no limit
    std::int64_t frames = 0;    ///< 0: no limit
    std::string screenshot;
    std::string recordAudio;    ///< `--record-audio FILE.wav`: the mix goes to this file, not a device
    int windowWidth = 1280, windowHeight = 720;  ///< `--window WxH`: window, or headless frame, size
    bool windowGiven = false;                    ///< `--window` was on the line (over the remembered size)
    bool offline = false;
    std::string logFile;
    bool gles = false;     ///< `--gl es3`: draw through OpenGL ES 3.0, the phones' API
    bool help = false;     ///< `--help` anywhere: print the options and stop
    bool version = false;  ///< `--version`: print the version and stop
    bool inputTemplate = false;  ///< `vaskstrike input template`: print a key-binding file to start from
    // `vaskstrike prefs dump|get KEY`
    bool prefsCommand = false;
    std::string prefsVerb;
    std::string prefsKey;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  ///< one line naming the bad option or value
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
/// Every option with a one-line description.
std::string Usage();
std::string VersionLine();

}  // namespace app
