#include <cstdio>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/run/Application.h"
#include "engine/run/CommandLine.h"

int main(int argc, char** argv) {
    const CommandLine line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.error.empty()) {
        std::fprintf(stderr, "lettertrain: %s; see --help\n", line.error.c_str());
        return 2;
    }
    if (line.help) {
        std::fputs(CommandLine::HelpText(), stdout);
        return 0;
    }
    if (line.version) {
        std::puts("lettertrain " LETTERTRAIN_VERSION);
        return 0;
    }
    Log::SetLevel(line.logLevel);
    return Application::Run(line.run, Game::Entry());
}
