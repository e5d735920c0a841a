#pragma once
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

class Backend;
class Store;

// One parsed line of a scenario script.
struct ScriptCommand {
    int line = 0;
    size_t verb = 0; // index in the table of commands
    std::vector<std::string> args;
    bool maybe = false; // run only when the objects it names are found
};

// A scenario: one command a line (wait, tap and drag objects or pixels, press
// keys, expect scenes, objects and stored values, take screenshots), played
// frame by frame on a backend. Its pointer events go through Input exactly as
// a finger's would. The language is described in docs/scripts.md.
class ScenarioScript {
  public:
    // Parses a script; `file` names it in messages.
    ScenarioScript(std::string file, std::string_view text);
    // Reads and parses a script file; an unreadable file is an error.
    static ScenarioScript Load(const std::string& path);

    // Empty when every line parsed, else "FILE:LINE: reason".
    const std::string& Error() const { return error; }

    // Plays the script on the backend's world, one frame of 1/60 s at a time.
    // Returns 0 when it completes (or the window is closed), 1 when an
    // expectation fails and 2 when the script is malformed or acts on an
    // object that is not there; the reason goes to `err` as "FILE:LINE: ...".
    // print-tree and print-store write to `out`.
    int Run(Backend& backend, const Store& store, std::ostream& out, std::ostream& err) const;

  private:
    void ParseLine(int number, std::string_view text);

    std::string file;
    std::string error;
    std::vector<ScriptCommand> commands;
};
