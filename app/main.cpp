// vaskstrike: the game binary.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    const app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "vaskstrike: %s\n", parsed.error.c_str());
        return 2;
    }
    return parsed.options->prefsCommand ? app::RunPrefsCommand(*parsed.options) : app::RunGame(*parsed.options);
}
