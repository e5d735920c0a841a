#pragma once
#include "CallRules.h"

#include <cstddef>
#include <string>
#include <vector>

// What the service was asked to do: a config file's settings (--config), then the command line,
// which has the last word on single values and adds to repeated ones (--allow-origin).
struct Options {
    std::string host = "127.0.0.1";
    unsigned short port = 8087;
    std::string database; // "sqlite:PATH" or a PostgreSQL URL
    std::string replica;  // a read-only PostgreSQL replica for the rankings; empty for none
    int threads = 1;
    bool accessLog = false;
    // Connections open at once in all, 0 for as many as the descriptor limit allows, and from
    // one client address (an IPv6 client's /64).
    std::size_t maxConnections = 0;
    std::size_t maxConnectionsPerAddress = 256;
    // The SQLite write-ahead log is copied back and emptied when it grows past this.
    long long walLimitBytes = 64ll << 20;
    // The proxy in front of the service, whose X-Forwarded-For names the client; empty for none.
    std::string trustedProxy;
    // Where /metrics is served on its own; empty to serve it on --listen to loopback peers.
    std::string metricsHost;
    unsigned short metricsPort = 0;
    CallRules rules;
    std::string config; // the config file read, empty for none
    bool help = false;
    bool version = false;
    std::string error; // what is wrong with the settings; empty when nothing is

    // Reads the arguments after the program name. Options take their value as the next
    // argument or after '=' (--threads=4).
    static Options Parse(const std::vector<std::string>& args);
    static const char* HelpText();
    // The SQLite file when --db is not given: in systemd's StateDirectory when the service runs
    // under it, else $XDG_DATA_HOME/lettertrain-leaderboard/leaderboard.sqlite (with
    // ~/.local/share for an unset XDG_DATA_HOME). A database that older versions kept in the
    // game's own folder there, lettertrain/leaderboard.sqlite, is used while it is the only one.
    static std::string DefaultDatabase();
};
