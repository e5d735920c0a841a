// Runs the built program as a player or a script would, always with a store
// in a fresh temporary folder, never the user's.
#include <fcntl.h>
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
#include <string>
#include <thread>
#include <vector>

#include <sqlite3.h>

#include "engine/store/Store.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string out, err;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Script(const char* name) {
    return LETTERTRAIN_TEST_DIR "/app/scripts/" + std::string(name);
}

class LetterTrainTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/lettertrain-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs the program in the temporary folder with `args` and the store
    // there; `env` entries "NAME=value" are set and "NAME" alone unset.
    Outcome Run(std::vector<std::string> args, const std::vector<std::string>& env = {}) {
        args.insert(args.begin(), {program, "--store", (folder / "store.sqlite").string()});
        const fs::path outPath = folder / "stdout", errPath = folder / "stderr";
        const pid_t child = fork();
        if (child == 0) {
            for (const std::string& e : env) {
                const size_t equals = e.find('=');
                if (equals == std::string::npos)
                    unsetenv(e.c_str());
                else
                    setenv(e.substr(0, equals).c_str(), e.substr(equals + 1).c_str(), 1);
            }
            const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (chdir(folder.c_str()) != 0 || out < 0 || err < 0) _exit(127);
            dup2(out, STDOUT_FILENO);
            dup2(err, STDERR_FILENO);
            std::vector<char*> argv;
            for (std::string& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        Outcome outcome;
        int status = 0;
        // A run that does not end is a failure, not a hung test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                ADD_FAILURE() << "the program did not end within 60 s";
                return outcome;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        outcome.out = ReadFile(outPath);
        outcome.err = ReadFile(errPath);
        return outcome;
    }

    fs::path folder;
    std::string program = LETTERTRAIN_EXE;
};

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

// The example script of README.md: the indented lines after the sentence
// that introduces it.
std::string ReadmeExampleScript() {
    std::ifstream readme(LETTERTRAIN_TEST_DIR "/../README.md");
    std::string line, script;
    bool inExample = false;
    while (std::getline(readme, line)) {
        if (line.starts_with("For example, this script")) {
            inExample = true;
        } else if (inExample && line.starts_with("    ")) {
            script += line.substr(4) + "\n";
        } else if (inExample && !script.empty()) {
            break;
        }
    }
    return script;
}

// Runs it as the README says, from a folder with a build folder in it, for a
// new player and again for the same player coming back.
TEST_F(LetterTrainTest, TheReadmeExampleScriptRunsAsWritten) {
    const std::string script = ReadmeExampleScript();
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

} // namespace
