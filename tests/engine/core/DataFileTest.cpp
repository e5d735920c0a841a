/*
 * Checks that DataFile reads typed, range-checked fields from JSON, replaces bad ones with the
 * caller's fallbacks and reports each fault once. Tests write text to a scratch file, open it and
 * pass it through Read, which asks for the fields as a game loader would. LoggedProblems gathers
 * what was logged meanwhile, and the tests compare that with the values read and with the file's
 * own list of faults. With derives the bad inputs from one good text, so a case differs from it in
 * a single member.
 */
#include "engine/core/DataFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "presentation/LoggedProblems.h"

namespace {

// What a loader of the game reads from a small tuning file, with the
// fallbacks it names.
struct Tuning {
    // Read overwrites this. 0 is neither the good value 3 nor the fallback 5, so a count left
    // unset would show in the tests.
    int count = 0;
    float speed = 0;
    bool loop = false;
    std::string name;
    Color tint;
    Vector2 at;
    std::vector<int> stages;
};

// In the member order of Tuning. Count and tint differ from the good file's values, so the fault
// test can tell a fallback from a value that was read.
const Tuning fallbacks{5, 1, false, "none", Color(0, 0, 1), {0, 0}, {}};

// Asks for the fields even when the file did not load. The one-line checks below therefore also
// prove that reading from a failed file adds no further faults.
Tuning Read(const DataFile& file) {
    const DataField root = file.Root();
    Tuning t;
    t.count = root["count"].Int(1, 10, fallbacks.count);
    t.speed = root["speed"].Number(0, 2, fallbacks.speed);
    t.loop = root["loop"].Bool(fallbacks.loop);
    t.name = root["name"].String(fallbacks.name);
    t.tint = root["tint"].ColorOf(fallbacks.tint);
    t.at = root["at"].Pair(-1, 1, fallbacks.at);
    const DataField stages = root["stages"];
    // Size is asked once and given the expected length, 2; a list of three is reported as "has 3
    // entries, not 2". Entries are then read one by one, so a fault inside one can name its index.
    for (size_t i = 0, n = stages.Size(2); i < n; ++i)
        t.stages.push_back(stages[i]["letters"].Int(1, 26, 1));
    return t;
}

const char* const good = R"({"count": 3, "speed": 0.5, "loop": true, "name": "rain",
    "tint": "#ff000080", "at": [0.25, -1], "stages": [{"letters": 1}, {"letters": 2}]})";

// The good file with one member replaced (or removed, for a null value).
std::string With(const std::string& key, const nlohmann::json& value) {
    // Parsed anew on each call, so one case's change cannot leak into the next.
    nlohmann::json file = nlohmann::json::parse(good);
    if (value.is_null())
        file.erase(key);
    else
        file[key] = value;
    return file.dump();
}

class DataFileTest : public ::testing::Test {
  protected:
    // The member dir is already initialised when the constructor body runs.
    DataFileTest() { std::filesystem::create_directories(dir); }
    ~DataFileTest() override { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& text) {
        const std::string file = (dir / "tuning.json").string();
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the path is returned. A later call overwrites the same file.
        std::ofstream(file) << text;
        return file;
    }

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lettertrain-data-" + std::to_string(getpid()));
};

TEST_F(DataFileTest, AGoodFileReadsExactlyAndLogsNothing) {
    // Must exist before the file is opened, or faults found while loading would be missed.
    LoggedProblems problems;
    const DataFile file(Write(good));
    const Tuning t = Read(file);
    EXPECT_TRUE(problems.lines.empty()) << problems.lines.front();
    EXPECT_TRUE(file.Faults().empty());
    EXPECT_EQ(t.count, 3);
    EXPECT_EQ(t.speed, 0.5f);
    EXPECT_TRUE(t.loop);
    EXPECT_EQ(t.name, "rain");
    // The last hex pair is alpha: 80 is 128 of 255.
    EXPECT_EQ(t.tint, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(t.at.x, 0.25f);
    EXPECT_EQ(t.at.y, -1);
    EXPECT_EQ(t.stages, (std::vector<int>{1, 2}));
}

// Each bad file gives one error line, naming the file and the field, and the
// fallback of what was bad; everything else still reads.
TEST_F(DataFileTest, EachFaultIsOneLineNamingTheFileAndTheField) {
    // In nlohmann::json a braced list becomes an array, unless each element is a pair starting
    // with a string, which makes an object. So {0.5} is an array of one number and {{"letters",
    // 1}} is an object.
    const struct {
        const char* what;
        std::string text; // empty: no file at all
        std::string line; // what follows the file's name
    } cases[] = {
        {"no file", "", " is missing (looked for "},
        {"not JSON", "{\"count\": ", " is not a JSON object"},
        {"not an object", "[1, 2]", " is not a JSON object"},
        {"a missing field", With("count", nullptr), ": count is missing"},
        {"a string for a number", With("count", "3"), ": count is not a whole number from 1 to 10"},
        {"a fraction for a whole number", With("count", 2.5),
         ": count is not a whole number from 1 to 10"},
        {"out of range", With("speed", 2.5), ": speed is not a number from 0 to 2"},
        {"a number for a flag", With("loop", 1), ": loop is not true or false"},
        {"a number for a string", With("name", 7), ": name is not a string"},
        {"a short hex colour", With("tint", "#ff00"), ": tint is not a colour"},
        {"a colour of three numbers", With("tint", {1, 0, 0}), ": tint is not a colour"},
        {"a colour out of range", With("tint", {1, 0, 2, 1}), ": tint is not a colour"},
        {"one coordinate", With("at", {0.5}), ": at is not [x, y] with numbers from -1 to 1"},
        {"a list too long", With("stages", {{{"letters", 1}}, {{"letters", 2}}, {{"letters", 3}}}),
         ": stages has 3 entries, not 2"},
        {"a list that is not one", With("stages", "two"), ": stages is not an array"},
        {"an entry that is not an object", With("stages", {{{"letters", 1}}, 7}),
         ": stages[1] is not an object"},
        {"a bad entry", With("stages", {{{"letters", 1}}, {{"letters", 0}}}),
         ": stages[1].letters is not a whole number from 1 to 26"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Empty text stands for a path that is never written.
        const std::string path = c.text.empty() ? (dir / "absent.json").string() : Write(c.text);
        LoggedProblems problems(LogLevel::Error);
        const DataFile file(path);
        const Tuning t = Read(file);
        ASSERT_EQ(problems.lines.size(), 1u) << problems.lines.front();
        // A search limited to position 0 is a starts-with test. The line may go on after the
        // expected text, as the missing-file message does with the places it looked.
        EXPECT_EQ(problems.lines[0].rfind("Data file " + path + c.line, 0), 0u)
            << problems.lines[0];
        EXPECT_EQ(file.Faults(), problems.lines);
        // The fallback stands where the fault was, the good values elsewhere.
        const auto bad = [&](const char* field) {
            // A file that did not load makes every field fall back. Otherwise the expected line is
            // searched for the name between spaces: ": count is missing" holds " count ", while ":
            // stages[1].letters is" matches neither field asked about below.
            return !file.Loaded() ||
                   c.line.find(std::string(" ") + field + " ") != std::string::npos;
        };
        EXPECT_EQ(t.count, bad("count") ? fallbacks.count : 3);
        EXPECT_EQ(t.tint, bad("tint") ? fallbacks.tint : Color(1, 0, 0, 128 / 255.0f));
    }
}

TEST_F(DataFileTest, AFaultFoundAgainIsNotLoggedAgain) {
    LoggedProblems problems(LogLevel::Error);
    const DataFile file(Write(R"({"levels": 3})"));
    for (int i = 0; i < 3; ++i) {
        // The chain goes on below the fault at levels, and the steps after it must stay silent. A
        // plain 0 could also pass for a null pointer, so the cast makes it an index.
        file.Root()["levels"][size_t(0)]["belt"].String();
        file.Root()["stages"].Size();
    }
    // Three rounds over two faulty fields give two lines, not six.
    ASSERT_EQ(problems.lines.size(), 2u);
    EXPECT_NE(problems.lines[0].find(": levels is not an array"), std::string::npos);
    EXPECT_NE(problems.lines[1].find(": stages is missing"), std::string::npos);
}

} // namespace
