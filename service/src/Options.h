#pragma once
#include <string>
#include <vector>

// What the service was asked to do on its command line.
struct Options {
    std::string host = "127.0.0.1";
    unsigned short port = 8087;
    std::string database; // "sqlite:PATH" or a PostgreSQL URL
    std::string replica;  // a read-only PostgreSQL replica for the rankings; empty for none
    int threads = 1;
    bool accessLog = false;
    bool help = false;
    bool version = false;
    std::string error; // what is wrong with the arguments; empty when nothing is

    // Reads the arguments after the program name. Options take their value as the next
    // argument or after '=' (--threads=4).
    static Options Parse(const std::vector<std::string>& args);
    static const char* HelpText();
    // sqlite:$XDG_DATA_HOME/lettertrain/leaderboard.sqlite, with ~/.local/share standing in
    // for an unset XDG_DATA_HOME.
    static std::string DefaultDatabase();
};
