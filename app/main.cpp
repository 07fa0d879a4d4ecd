// vaskstrike: the game binary.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/core/FreedMemory.h"
#include "engine/input/InputBindings.h"

// Parses the arguments once, then takes the first path that applies: a parse error exits with 2,
// printed text exits with 0, and a prefs command or the game returns its own code.
int main(int argc, char** argv) {
    engine::FreedMemory::KeepLargeBlocksApart();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.options) {
        // Errors go to stderr, so stdout carries just requested text.
        std::fprintf(stderr, "vaskstrike: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options->help || parsed.options->version) {
        // Help wins when both flags are given.
        std::fputs((parsed.options->help ? app::Usage() : app::VersionLine()).c_str(), stdout);
        return 0;
    }
    if (parsed.options->inputTemplate) {
        std::fputs(engine::InputBindings::Template().c_str(), stdout);
        return 0;
    }
    return parsed.options->prefsCommand ? app::RunPrefsCommand(*parsed.options) : app::RunGame(*parsed.options);
}
