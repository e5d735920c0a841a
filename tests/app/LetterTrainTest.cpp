// The built program, run as a player or a script would.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sqlite3.h>

#include "app/ProgramTest.h"
#include "engine/run/KeptSettings.h"
#include "engine/store/Store.h"

namespace {

namespace fs = std::filesystem;

std::string Script(const char* name) {
    return LETTERTRAIN_TEST_DIR "/app/scripts/" + std::string(name);
}

class LetterTrainTest : public ProgramTest {};

TEST_F(LetterTrainTest, HelpAndVersionPrintAndExitZero) {
    const Outcome help = Run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos) << help.out;
    const Outcome version = Run({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, "lettertrain " LETTERTRAIN_VERSION "\n");
}

// A copy of the program in a folder of its own has no data beside it: the
// variable is the one place left.
TEST_F(LetterTrainTest, AwayFromItsDataItSaysWhereItLookedAndExitsOne) {
    fs::create_directories(folder / "bin");
    program = (folder / "bin/lettertrain").string();
    fs::copy_file(LETTERTRAIN_EXE, program);
    const std::string installed = (folder / "share/lettertrain").string();
    const Outcome unset = Run({"--headless", "--seconds", "1"}, {"LETTERTRAIN_DATA_DIR"});
    EXPECT_EQ(unset.code, 1);
    EXPECT_EQ(unset.err, "lettertrain: no data folder found; looked in " + installed +
                             " and LETTERTRAIN_DATA_DIR (not set)\n");
    EXPECT_FALSE(fs::exists(folder / "store.sqlite")) << "it stops before opening anything";

    const std::string data = (folder / "data").string();
    const Outcome empty = Run({"--headless"}, {"LETTERTRAIN_DATA_DIR=" + data});
    EXPECT_EQ(empty.code, 1);
    EXPECT_NE(empty.err.find("LETTERTRAIN_DATA_DIR=" + data + "\n"), std::string::npos)
        << empty.err;

    fs::create_directories(folder / "data/data");
    std::ofstream(folder / "data/data/sounds.json") << "{}";
    const Outcome version = Run({"-v", "--version"}, {"LETTERTRAIN_DATA_DIR=" + data});
    EXPECT_EQ(version.code, 0);
    EXPECT_NE(version.out.find("\ndata folder: " + data + "\n"), std::string::npos) << version.out;
}

TEST_F(LetterTrainTest, ABadOptionIsOneLineAndExitTwo) {
    const Outcome bad = Run({"--headless", "--sizes", "10x10"});
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.err, "lettertrain: unknown option \"--sizes\"; see --help\n");
}

TEST_F(LetterTrainTest, WithoutADisplayItSaysSoInOneLineAndExitsOne) {
    // Without XDG_RUNTIME_DIR, Wayland cannot reach a default compositor either.
    const Outcome run = Run({"--seconds", "1"},
                            {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("display"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(folder / "store.sqlite")) << "it stops before opening anything";
}

TEST_F(LetterTrainTest, HeadlessScriptsExitWithTheirOutcome) {
    struct Case {
        const char* script;
        int code;
        const char* message; // expected at the start of stderr, after the path
    } cases[] = {
        {"pass.txt", 0, ""},
        {"fail.txt", 1, "fail.txt:4: expected scene \"NoSuchScene\", found "},
        {"bad.txt", 2, "bad.txt:3: unknown command \"leap\"\n"},
        {"absent.txt", 2, "absent.txt:2: no object named \"NoSuchObject\"\n"},
        {"missing.txt", 2, "missing.txt: cannot read the script\n"},
        {".", 2, ".: is a folder, not a script\n"},
    };
    for (const Case& c : cases) {
        const Outcome run = Run({"--headless", "--run", Script(c.script)});
        EXPECT_EQ(run.code, c.code) << c.script << ": " << run.err;
        if (*c.message == '\0') {
            EXPECT_EQ(run.err, "") << c.script;
        } else {
            EXPECT_EQ(run.err.rfind(Script(c.message), 0), 0u) << c.script << ": " << run.err;
        }
    }
}

TEST_F(LetterTrainTest, SecondsOfGameTimeEndTheRun) {
    EXPECT_EQ(Run({"--headless", "--seconds", "2"}).code, 0);
    // A window run ends the same way; SDL's dummy driver stands in for a display.
    const Outcome windowed = Run({"--windowed", "--seconds", "0.2"}, {"SDL_VIDEODRIVER=dummy"});
    EXPECT_EQ(windowed.code, 0) << windowed.err;
}

TEST_F(LetterTrainTest, AScreenshotIsAPngOfTheScreenSize) {
    fs::create_directory(folder / "build"); // the script writes where a checkout builds
    const Outcome run = Run({"--headless", "--size", "320x200", "--run", Script("shot.txt")});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string png = ReadFile(folder / "build" / "shot.png");
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    const auto bigEndian = [&](size_t at) {
        unsigned value = 0;
        for (size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<unsigned char>(png[i]);
        return value;
    };
    EXPECT_EQ(bigEndian(16), 320u);
    EXPECT_EQ(bigEndian(20), 200u);
}

} // namespace

namespace {

// The program's menu start on prepared store files, read back after the run.
TEST_F(LetterTrainTest, TheMenuStartResetsOrRepairsAPreparedStore) {
    const std::string path = (folder / "store.sqlite").string();
    {
        Store store;
        ASSERT_TRUE(store.Open(path));
        store.SetString("Version", "an older version");
        store.SetString("UserName", "Mia");
        store.SetInt("LevelList", 4);
        store.SetInt("Gender", 2);
    }
    Outcome first = Run({"--headless", "--seconds", "0.5"});
    ASSERT_EQ(first.code, 0) << first.err;
    {
        Store store;
        ASSERT_TRUE(store.Open(path));
        EXPECT_EQ(store.GetString("Version"), "v15.11.18.lock.0");
        EXPECT_EQ(store.GetString("UserName"), "Mia");
        EXPECT_EQ(store.GetInt("LevelList", -9), 0);
        EXPECT_EQ(store.GetInt("Gender", -9), 0);
        EXPECT_EQ(store.GetInt("writleIndex", 0), -1);
        // A damaged store: values no table can be indexed with.
        store.SetInt("LevelList", 9);
        store.SetInt("ReadCap", -4);
        store.SetInt("Gender", 7);
    }
    Outcome second = Run({"--headless", "--seconds", "0.5"});
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_NE(second.err.find("\"LevelList\""), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("\"ReadCap\""), std::string::npos) << second.err;
    Store store;
    ASSERT_TRUE(store.Open(path));
    EXPECT_EQ(store.GetInt("LevelList", -9), 8) << "written back in range when the menu closes";
    EXPECT_EQ(store.GetInt("ReadCap", -9), 0);
    EXPECT_EQ(store.GetInt("Gender", -9), 0);
    EXPECT_EQ(store.GetString("UserName"), "Mia");
}

// A run can end before the menu's first frame (no game time, an empty
// script, a script that only lists the store, a window closed at once). The
// menu never loaded the player's record then, and must not write one back.
TEST_F(LetterTrainTest, ARunThatEndsBeforeTheMenuStartsKeepsTheProgress) {
    const std::string path = (folder / "store.sqlite").string();
    std::ofstream(folder / "empty.txt");
    std::ofstream(folder / "list.txt") << "print-store\n";
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> env;
    };
    const Case cases[] = {
        {{"--headless", "--seconds", "0"}, {}},
        {{"--headless", "--run", "empty.txt"}, {}},
        {{"--headless", "--run", "list.txt"}, {}},
        {{"--windowed", "--seconds", "0"}, {"SDL_VIDEODRIVER=dummy"}},
        // A run that does reach the menu start writes back what it loaded.
        {{"--headless", "--seconds", "0.5"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1] + " " + c.args[2]);
        fs::remove(path);
        {
            Store store;
            ASSERT_TRUE(store.Open(path));
            store.SetString("Version", "v15.11.18.lock.0");
            store.SetInt("LevelList", 5);
            store.SetInt("Gender", 2);
            store.SetInt("ReadCap", 9);
            store.SetString("UserName", "Kim");
        }
        const Outcome run = Run(c.args, c.env);
        ASSERT_EQ(run.code, 0) << run.err;
        if (c.args[2] == "list.txt") {
            EXPECT_NE(run.out.find("LevelList (int) = 5\n"), std::string::npos) << run.out;
        }
        Store store;
        ASSERT_TRUE(store.Open(path));
        EXPECT_EQ(store.GetInt("LevelList", -9), 5);
        EXPECT_EQ(store.GetInt("Gender", -9), 2);
        EXPECT_EQ(store.GetInt("ReadCap", -9), 9);
        EXPECT_EQ(store.GetInt("writleIndex", -1), -1);
        EXPECT_EQ(store.GetString("UserName"), "Kim");
    }
}

// A store path that names another program's database: the game plays with
// a store in memory and says so in one line; the file is not changed.
TEST_F(LetterTrainTest, AnotherProgramsDatabaseIsLeftAsItIs) {
    const fs::path path = folder / "store.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE notes (body); INSERT INTO notes VALUES ('milk')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const std::string before = ReadFile(path);
    const Outcome run = Run({"--headless", "--seconds", "0.5"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("another program's database"), std::string::npos) << run.err;
    EXPECT_TRUE(ReadFile(path) == before) << "not a byte changed";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3)
        << "nothing beside it but the run's own output";
}

} // namespace

namespace {

// An example script of docs/scripts.md: the first indented lines after the
// line that holds `intro`.
std::string ExampleScript(const std::string& intro) {
    std::ifstream doc(LETTERTRAIN_TEST_DIR "/../docs/scripts.md");
    std::string line, script;
    bool inExample = false;
    while (std::getline(doc, line)) {
        if (!inExample && line.find(intro) != std::string::npos) {
            inExample = true;
        } else if (inExample && line.starts_with("    ")) {
            script += line.substr(4) + "\n";
        } else if (inExample && !script.empty()) {
            break;
        }
    }
    return script;
}

// Runs the first example as the page says, from a folder with a build folder
// in it, for a new player and again for the same player coming back.
TEST_F(LetterTrainTest, TheExampleScriptRunsAsWritten) {
    const std::string script = ExampleScript("For example, this script");
    ASSERT_NE(script.find("screenshot build/"), std::string::npos) << script;
    std::ofstream(folder / "first.txt") << script;
    fs::create_directory(folder / "build");
    for (const char* player : {"new", "returning"}) {
        fs::remove(folder / "build" / "map.png");
        const Outcome run = Run({"--headless", "--run", (folder / "first.txt").string()});
        EXPECT_EQ(run.code, 0) << player << ":\n" << run.err << "\n" << script;
        EXPECT_EQ(ReadFile(folder / "build" / "map.png").substr(0, 8), "\x89PNG\r\n\x1a\n")
            << player;
    }
}

// The tracing example, with the level launched as the page says.
TEST_F(LetterTrainTest, TheWritingExampleTracesAsWritten) {
    const std::string script = ExampleScript("This script");
    ASSERT_NE(script.find("drag Stroke0/Point0"), std::string::npos) << script;
    std::ofstream(folder / "trace.txt") << script;
    const Outcome run = Run(
        {"--headless", "--launch", "capital-writing", "--run", (folder / "trace.txt").string()});
    EXPECT_EQ(run.code, 0) << run.err << "\n" << script;
}

} // namespace

namespace {

const std::vector<std::string> dummyDevices = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};

// Full screen and mute, run after run on one store: an option's choice is
// stored, and a run without one plays as the store keeps it. What each run
// did is in its log lines (-v).
TEST_F(LetterTrainTest, FullscreenAndMuteAreKeptInTheStoreFromRunToRun) {
    const std::string window = "[info] A window of 1280x720";
    const std::string muted = "[info] The music is off (--unmute turns it on)\n";
    struct Case {
        std::vector<std::string> options;
        int fullscreen, mute; // stored after the run; -1: not stored
        std::string shown;    // the window's log line; empty: no window
        bool silent;          // the run says the music is off
    } cases[] = {
        {{}, -1, -1, window + "\n", false},
        {{"-f"}, 1, -1, window + ", on the whole screen\n", false},
        {{}, 1, -1, window + ", on the whole screen\n", false},
        {{"--windowed", "--mute"}, 0, 1, window + "\n", true},
        {{}, 0, 1, window + "\n", true},
        {{"--unmute", "-C"}, 0, 0, window + ", without the mouse pointer\n", false},
        // Headless runs stay as they are, and store the choices all the same.
        {{"--fullscreen", "--headless", "-m"}, 1, 1, "", false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.options;
        // At one size: the place a window was left at is another test's.
        args.insert(args.end(), {"-v", "--seconds", "0.2", "--size", "1280x720"});
        std::string trace;
        for (const std::string& a : args)
            trace += a + " ";
        SCOPED_TRACE(trace);
        const Outcome run = Run(args, dummyDevices);
        ASSERT_EQ(run.code, 0) << run.err;
        if (c.shown.empty())
            EXPECT_EQ(run.err.find("A window"), std::string::npos) << run.err;
        else
            EXPECT_NE(run.err.find(c.shown), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find(muted) != std::string::npos, c.silent) << run.err;
        Store store;
        ASSERT_TRUE(store.Open((folder / "store.sqlite").string()));
        EXPECT_EQ(store.HasKey("Fullscreen") ? store.GetInt("Fullscreen") : -1, c.fullscreen);
        EXPECT_EQ(store.HasKey("Mute") ? store.GetInt("Mute") : -1, c.mute);
    }
}

// A first run with full screen or mute chosen finds a store that holds only
// those settings: a first run like any other, with nothing to warn about.
TEST_F(LetterTrainTest, AFirstRunWithItsSettingsChosenIsNoDamage) {
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"-f"}, {"-m"}, {"--fullscreen", "--mute"}}) {
        SCOPED_TRACE(options.front());
        std::filesystem::remove(folder / "store.sqlite");
        std::vector<std::string> args = options;
        args.insert(args.end(), {"--headless", "-v", "--seconds", "0.2"});
        const Outcome run = Run(args);
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.err.find("[warn]"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("No saved progress: starting as a first run"), std::string::npos)
            << run.err;
    }
}

// At the debug level the run says which scenes it loads and which routines
// start and end, each routine named by its number, component and object.
TEST_F(LetterTrainTest, TheDebugLevelFollowsScenesAndRoutines) {
    const Outcome run = Run({"--headless", "--log-level", "debug", "--seconds", "2"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find("[debug] Scene \"NewUI\" loaded: "), std::string::npos) << run.err;
    std::smatch started;
    ASSERT_TRUE(std::regex_search(
        run.err, started,
        std::regex(R"(\[debug\] (Routine \d+ of \w+ on \S+) started at t=[0-9.]+\n)")))
        << run.err;
    const std::string routine = started[1];
    EXPECT_TRUE(run.err.find(routine + " ended at t=") != std::string::npos ||
                run.err.find(routine + " stopped at t=") != std::string::npos)
        << routine;
    const Outcome quiet = Run({"--headless", "--seconds", "2"});
    EXPECT_EQ(quiet.err.find("[debug]"), std::string::npos) << quiet.err;
}

// F11 in a window switches full screen on and off; the next run keeps it.
TEST_F(LetterTrainTest, F11SwitchesFullScreenAndTheNextRunKeepsIt) {
    std::ofstream(folder / "on.txt") << "wait 0.2\nkey f11\nwait 0.1\nexpect-store Fullscreen 1\n";
    std::ofstream(folder / "off.txt") << "wait 0.2\nkey f11\nwait 0.1\nexpect-store Fullscreen 0\n";
    // At one size: the place a window was left at is another test's.
    const Outcome on = Run({"--run", "on.txt", "--size", "1280x720"}, dummyDevices);
    ASSERT_EQ(on.code, 0) << on.out << on.err;
    const Outcome next = Run({"-v", "--run", "off.txt", "--size", "1280x720"}, dummyDevices);
    ASSERT_EQ(next.code, 0) << next.out << next.err;
    EXPECT_NE(next.err.find("A window of 1280x720, on the whole screen\n"), std::string::npos)
        << next.err;
    EXPECT_NE(next.err.find("[info] In a window\n"), std::string::npos) << next.err;
}

// Closing the window (here as the desktop's session ends it, by a signal
// that SDL turns into the same quit event) ends the run normally, and the
// menu writes the player record back first.
TEST_F(LetterTrainTest, ClosingTheWindowEndsTheRunAfterTheStoreIsWritten) {
    const fs::path path = folder / "store.sqlite";
    {
        Store store;
        ASSERT_TRUE(store.Open(path.string()));
        store.SetString("Version", "an older version");
    }
    // The menu's start resets the old progress (the name is not among it);
    // only its close writes the name.
    const auto read = [&path](const char* key) {
        sqlite3* db = nullptr;
        std::string value = "-";
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &stmt, nullptr);
            sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW)
                value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return value;
    };
    const pid_t child = Start({"--windowed"}, dummyDevices);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (read("Version") != "v15.11.18.lock.0" && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(read("UserName"), "-") << "the menu has not closed yet";
    kill(child, SIGTERM);
    const Outcome run = Wait(child);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(read("UserName"), "") << "written back by the menu as the run ended";
    EXPECT_EQ(read("writleIndex"), "-1");
}

TEST_F(LetterTrainTest, LevelsAreListedAndOpenedDirectlyInBeginnerMode) {
    const Outcome list = Run({"--list-levels"});
    ASSERT_EQ(list.code, 0);
    const struct {
        std::string name;
        const char* scene;
    } levels[] = {{"capital-reading", "Reading"}, {"capital-matching", "BonusRoundMatchMaking2"},
                  {"small-reading", "Reading"},   {"small-matching", "BonusRoundMatchMaking2"},
                  {"capital-writing", "Writing"}, {"capital-memory", "BonusRoundMemory1"},
                  {"small-writing", "Writing"},   {"small-memory", "BonusRoundMemory1"}};
    std::istringstream lines(list.out);
    std::string line, missing;
    for (const auto& level : levels) {
        ASSERT_TRUE(std::getline(lines, line)) << list.out;
        EXPECT_EQ(line.substr(0, line.find(' ')), level.name) << list.out;
        if (line.ends_with("(not in this build yet)")) {
            if (missing.empty()) missing = level.name;
            continue;
        }
        // Every level the build has opens in its own scene, with all it needs.
        std::ofstream(folder / "scene.txt") << "expect-scene " << level.scene << "\nwait 1\n";
        const Outcome opened = Run({"--headless", "--launch", level.name, "--run", "scene.txt"});
        EXPECT_EQ(opened.code, 0) << level.name << ": " << opened.out << opened.err;
        EXPECT_EQ(opened.err, "") << level.name;
    }
    EXPECT_FALSE(std::getline(lines, line)) << list.out;

    const Outcome unknown = Run({"--launch", "big-reading"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_EQ(unknown.err,
              "lettertrain: there is no level \"big-reading\"; --list-levels names them\n");
    // A level whose scene is still to come says so, while there is one.
    if (!missing.empty()) {
        const Outcome later = Run({"--headless", "--launch", missing});
        EXPECT_EQ(later.code, 2);
        EXPECT_NE(later.err.find("lettertrain: the level " + missing + " plays in the scene \""),
                  std::string::npos)
            << later.err;
        EXPECT_NE(later.err.find("which this build does not have yet\n"), std::string::npos);
    }

    // One letter played: the score of the level kind is kept, and no progress.
    const struct {
        const char* level;
        const char* playedKey;
    } launches[] = {{"capital-reading", "ReadCapPlayed"}, {"small-reading", "ReadSmallPlayed"}};
    for (const auto& launch : launches) {
        SCOPED_TRACE(launch.level);
        fs::remove(folder / "store.sqlite");
        const Outcome run = Run({"--headless", "--seed", "7", "--launch", launch.level, "--run",
                                 Script("launch_reading.txt")});
        ASSERT_EQ(run.code, 0) << run.out << run.err;
        Store store;
        ASSERT_TRUE(store.Open((folder / "store.sqlite").string()));
        EXPECT_EQ(store.GetFloat(launch.playedKey), 1);
        for (const char* progress : {"LevelList", "ReadCap", "ReadSmall"})
            EXPECT_EQ(store.GetInt(progress, -1), 0) << progress;
    }
}

// A window opens as large and where the last one was left, moved onto the
// displays there are now; --size opens it at that size instead.
TEST_F(LetterTrainTest, AWindowOpensWhereTheLastOneWasLeftWithinTheDisplays) {
    const std::string store = (folder / "store.sqlite").string();
    const auto keep = [&](const WindowPlace& place) {
        Store kept;
        ASSERT_TRUE(kept.Open(store));
        KeptSettings::KeepWindow(kept, place);
    };
    const auto kept = [&] {
        Store opened;
        opened.Open(store);
        return KeptSettings::KeptWindow(opened);
    };
    const std::vector<std::string> windowed = {"-w", "-v", "--seconds", "0.2"};

    keep({60, 40, 800, 500});
    Outcome run = Run(windowed, dummyDevices);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find("A window of 800x500\n"), std::string::npos) << run.err;
    EXPECT_EQ(kept(), (WindowPlace{60, 40, 800, 500})) << "left where it was";

    keep({9000, 9000, 800, 500}); // on a display that is gone
    run = Run(windowed, dummyDevices);
    ASSERT_EQ(run.code, 0) << run.err;
    const std::optional<WindowPlace> moved = kept();
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->x >= 0 && moved->x < 9000 && moved->y >= 0 && moved->y < 9000)
        << moved->x << ", " << moved->y;
    EXPECT_EQ(moved->width, 800);

    std::vector<std::string> sized = windowed;
    sized.insert(sized.end(), {"--size", "640x400"});
    run = Run(sized, dummyDevices);
    EXPECT_NE(run.err.find("A window of 640x400\n"), std::string::npos) << run.err;
}

} // namespace
