/*
 * Turns the argument list into an Options value or a one-line error. ParseCommandLine first looks
 * for a request for help or the version, then walks the arguments from left to right: a plain flag
 * sets a bool found through Flags(), while a valued option hands the next argument to its setter
 * from Valued(), which checks it before writing the field. The words input and prefs are commands
 * only in first place, and prefs narrows what may follow. The help text is a separate list, so a
 * new option goes into a table and into Usage().
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

namespace app {
namespace {

// The whole text must be the number, so "12x" and "" fail, and for integers so do "+5" and " 5". A
// failed parse may still have changed out, which is why the setters parse into a local first.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars for double is not on every Android NDK yet: strtod with a full-match check.
        char* end = nullptr;
        out = std::strtod(text.c_str(), &end);
        // strtod reads "inf", "nan" and the overflowing "1e999" to their end, so only isfinite
        // refuses them. A NaN would also pass the range test in Number, since it compares false
        // with both bounds.
        return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
    } else {
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        // A number too large for T still moves ptr past its digits and shows only in ec; trailing
        // text shows only in ptr. Both tests are needed.
        return ec == std::errc() && ptr == text.data() + text.size();
    }
}

using ValueSetter = std::function<bool(Options&, const std::string&)>;

// Builds the setter for one numeric field. It captures a pointer to member rather than an Options
// object, so one table serves every parse. Both bounds are inclusive: --fixed-dt takes 0.1 and
// refuses 0.
template <class T>
ValueSetter Number(T Options::*field, T minimum, T maximum = std::numeric_limits<T>::max()) {
    return [field, minimum, maximum](Options& o, const std::string& v) {
        T n{};
        if (!ParseNumber(v, n) || n < minimum || n > maximum) return false;
        o.*field = n;
        return true;
    };
}

// The optional keeps a given 0 apart from an option that was left out, as 0 is a valid mode,
// episode and mission. The range runs from 0 to maximum inclusive.
ValueSetter OptionalInt(std::optional<int> Options::*field, int maximum) {
    return [field, maximum](Options& o, const std::string& v) {
        int n = 0;
        if (!ParseNumber(v, n) || n < 0 || n > maximum) return false;
        o.*field = n;
        return true;
    };
}

ValueSetter Text(std::string Options::*field) {
    return [field](Options& o, const std::string& v) {
        // An empty string in these fields already stands for "not given", so an empty value is
        // refused instead of being silently ignored.
        if (v.empty()) return false;
        o.*field = v;
        return true;
    };
}

/// "core" (desktop OpenGL 3.3) or "es3" (OpenGL ES 3.0).
bool SetGlApi(Options& o, const std::string& v) {
    if (v != "core" && v != "es3") return false;
    o.gles = v == "es3";
    return true;
}

/// "WIDTHxHEIGHT" in pixels, each from 16 to 16384 (what GL drivers offer at most).
bool SetWindowSize(Options& o, const std::string& v) {
    // Splitting at the first x is enough: "1280x720x2" leaves "720x2" as the height, which
    // ParseNumber refuses, and "x720" fails on its empty width.
    const auto x = v.find('x');
    int width = 0, height = 0;
    if (x == std::string::npos || !ParseNumber(v.substr(0, x), width) ||
        !ParseNumber(v.substr(x + 1), height))
        return false;
    constexpr int kMinSide = 16, kMaxSide = 16384;
    if (width < kMinSide || height < kMinSide || width > kMaxSide || height > kMaxSide) return false;
    o.windowWidth = width;
    o.windowHeight = height;
    // Lets MakeRenderer tell a size typed on the line from the default, even when both are
    // 1280x720, and so skip the remembered window.
    o.windowGiven = true;
    return true;
}

constexpr int kLastMode = 2;     // story, team deathmatch, level play
constexpr int kLastIndex = 999;  // far past any episode or mission, far from overflowing a sum
constexpr double kLongestFrame = 0.1;  // the engine clamps longer frame deltas to this

// The map is built on the first call and shared afterwards. The caller compares find() from one
// call with end() from another, which is valid only because both calls return the same object.
const std::map<std::string, bool Options::*>& Flags() {
    static const std::map<std::string, bool Options::*> flags{
        {"--headless", &Options::headless}, {"--autoplay", &Options::autoplay}, {"--offline", &Options::offline}};
    return flags;
}

const std::map<std::string, ValueSetter>& Valued() {
    // The lower bounds of --fixed-dt, --seconds and --frames lie above 0 because 0 in those fields
    // means real time or no limit. --seed 0 is accepted and equals leaving the option out.
    static const std::map<std::string, ValueSetter> valued{
        {"--data-dir", Text(&Options::dataDir)},
        {"--scene", Text(&Options::scene)},
        {"--menu-panel", Text(&Options::menuPanel)},
        {"--mode", OptionalInt(&Options::mode, kLastMode)},
        {"--episode", OptionalInt(&Options::episode, kLastIndex)},
        {"--mission", OptionalInt(&Options::mission, kLastIndex)},
        {"--seed", Number<std::uint64_t>(&Options::seed, 0)},
        {"--fixed-dt", Number<double>(&Options::fixedDt, 1e-6, kLongestFrame)},
        {"--seconds", Number<double>(&Options::seconds, 1e-6)},
        {"--frames", Number<std::int64_t>(&Options::frames, 1)},
        {"--screenshot", Text(&Options::screenshot)},
        {"--record-audio", Text(&Options::recordAudio)},
        {"--window", SetWindowSize},
        {"--log-file", Text(&Options::logFile)},
        {"--gl", SetGlApi},
    };
    return valued;
}

// Enters with i on "prefs" and leaves it on the last word used, so that the caller's own ++i moves
// on to the next argument: for "prefs get Volume" i goes from 0 to 2. An empty return means
// success.
std::string ParsePrefsVerb(const std::vector<std::string>& args, std::size_t& i, Options& o) {
    o.prefsCommand = true;
    if (++i >= args.size()) return "prefs: expected 'dump' or 'get KEY'";
    o.prefsVerb = args[i];
    if (o.prefsVerb == "get") {
        // rfind from position 0 is a starts-with test. In "prefs get --data-dir DIR" the key is
        // absent, and without this test "--data-dir" would be taken for it.
        if (++i >= args.size() || args[i].rfind("--", 0) == 0) return "prefs get: expected a KEY";
        o.prefsKey = args[i];
    } else if (o.prefsVerb != "dump") {
        return "prefs: unknown command '" + o.prefsVerb + "' (expected dump or get)";
    }
    return {};
}

}  // namespace

// The result holds either options or an error text, not both. A repeated option overwrites the
// earlier value, so "--seed 1 --seed 2" gives 2.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    // Asking for help or the version wins over whatever else is on the line, right or wrong.
    for (const std::string& arg : args) {
        o.help = o.help || arg == "--help" || arg == "-h";
        o.version = o.version || arg == "--version";
    }
    if (o.help || o.version) return {o, {}};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (i == 0 && arg == "input") {
            if (args.size() != 2 || args[1] != "template") return {std::nullopt, "input: expected 'template'"};
            o.inputTemplate = true;
            // The size test above proves that "template" was the last argument.
            break;
        }
        if (i == 0 && arg == "prefs") {
            if (auto error = ParsePrefsVerb(args, i, o); !error.empty()) return {std::nullopt, error};
            continue;
        }
        // After prefs a known flag fails this test too and drops to the lookup below, which
        // reports it as unknown.
        if (auto flag = Flags().find(arg); flag != Flags().end() && !o.prefsCommand) {
            o.*(flag->second) = true;
            continue;
        }
        auto valued = Valued().find(arg);
        if (valued == Valued().end() || (o.prefsCommand && arg != "--data-dir"))
            return {std::nullopt, "unknown option '" + arg + "'"};
        if (i + 1 >= args.size()) return {std::nullopt, "option " + arg + " needs a value"};
        // The next argument is the value whatever it looks like. arg stays bound to the option's
        // own element, so after ++i the message can name both.
        if (!valued->second(o, args[++i]))
            return {std::nullopt, "bad value '" + args[i] + "' for " + arg};
    }
    // Neither setter accepts 0, so a value above 0 means that the option was given.
    if (o.seconds > 0 && o.frames > 0) return {std::nullopt, "give --seconds or --frames, not both"};
    return {o, {}};
}

std::string Usage() {
    return "usage: vaskstrike [options]\n"
           "       vaskstrike prefs dump|get KEY [--data-dir DIR]\n"
           "       vaskstrike input template > input.json\n"
           "\n"
           "  --headless             run without window or sound, at 1/60 s a frame; end with a summary line\n"
           "  --data-dir DIR         keep the saves and settings in DIR (default: the per-user data folder)\n"
           "  --scene NAME           start the named scene instead of the splash\n"
           "  --mode N               0 story, 1 team deathmatch, 2 level play: start it as if chosen in the menus\n"
           "  --episode N            the episode (or arena) of --mode\n"
           "  --mission N            the mission of --mode\n"
           "  --autoplay             the simulated player plays, through the player's own controls\n"
           "  --menu-panel NAME      once the main menu is up open its panel: modes, story, campaign, arenas,\n"
           "                         exit, settings, profile, ranks, squad, loadout, solo or solo-levels\n"
           "  --seed N               fix the random numbers\n"
           "  --fixed-dt SECONDS     fix the frame delta\n"
           "  --seconds S            stop after S seconds of play\n"
           "  --frames N             stop after N frames\n"
           "  --screenshot FILE.png  save the last frame as a picture\n"
           "  --window WxH           window size, or the frame size of a headless run (default 1280x720)\n"
           "  --record-audio FILE    send the sound mix into a WAV file instead of the speakers\n"
           "  --offline              run without the online services\n"
           "  --log-file FILE        also write the log to FILE\n"
           "  --gl core|es3          draw with desktop OpenGL 3.3 (default) or OpenGL ES 3.0, as phones do\n"
           "  --help, -h             print this and stop\n"
           "  --version              print the version and stop\n"
           "\n"
           "  prefs dump             print the whole store as one JSON object\n"
           "  prefs get KEY          print one value (exit code 1 when absent)\n"
           "  input template         print a key-binding file with the default keys and every key name\n"
           "\n"
           "Exit codes: 0 success, 1 a failed run, 2 a bad command line.\n";
}

std::string VersionLine() {
    // Starting from a std::string makes + join text; two string literals cannot be added.
    return std::string("vaskstrike ") + VASK_VERSION + "\n";
}

}  // namespace app
