#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/run/RunSettings.h"

// What the program was asked to do on its command line.
struct CommandLine {
    RunSettings run;
    LogLevel logLevel = LogLevel::Warn;
    bool help = false;
    bool version = false;
    bool listLevels = false;
    std::string launch; // the level to open directly, by its name; empty: the first scene
    std::string report; // the folder to write the progress report into; empty: none
    std::string error;  // what is wrong with the arguments; empty when nothing is

    // Reads the arguments after the program name. Options take their value
    // as the next argument or after '=' (--seconds=2); most have a short
    // form too (-f for --fullscreen). Level names are the game's to check.
    static CommandLine Parse(const std::vector<std::string>& args);
    static const char* HelpText();
};
