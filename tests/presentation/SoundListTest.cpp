/*
 * Checks the game's sound list, its loader and the clips it names. Two tests look at the game's
 * own data/sounds.json: its group order, its letters and its match with the generated sounds. The
 * others build a list from EmptyGroups, change it, save it with Write and load it back through
 * SoundList::Load. The loader reports faults to the log, so a LoggedProblems has to be alive
 * before Load is called to collect them. Group positions matter throughout, since SoundTypeList
 * values serve as indices into the list.
 */
#include "presentation/SoundList.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/AssetFolder.h"
#include "presentation/LoggedProblems.h"

namespace {

using nlohmann::json;

// Silence as 16-bit mono PCM at 8 kHz.
void WriteSilentWav(const std::filesystem::path& path, double seconds) {
    // Two bytes a sample: 0.25 s is 2000 samples, so 4000 bytes.
    const auto bytes = static_cast<uint32_t>(seconds * 8000) * 2;
    std::ofstream out(path, std::ios::binary);
    const auto put = [&](uint32_t value, int size) {
        // WAV numbers are little-endian, so the low byte goes first: 8000, or 0x1f40, in four
        // bytes is 40 1f 00 00.
        for (int i = 0; i < size; ++i)
            out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    out << "RIFF";
    // The RIFF size leaves out the file's first 8 bytes: 36 for the rest of the header plus the
    // samples, 4036 for 0.25 s.
    put(36 + bytes, 4);
    out << "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(8000, 4);
    put(16000, 4); // bytes per second
    put(2, 2);
    put(16, 2);
    out << "data";
    put(bytes, 4);
    for (uint32_t i = 0; i < bytes; ++i)
        out.put(0);
}

// A missing or malformed file makes parse throw, which GoogleTest reports as a failure of the
// test.
json ReadJson(const std::string& file) {
    std::ifstream in(file);
    return json::parse(in);
}

// A sound list of every group named in order, each without clips.
json EmptyGroups() {
    json groups = json::array();
    for (const std::string& name : SoundList::groupNames)
        groups.push_back({{"name", name}, {"clips", json::array()}});
    return groups;
}

// Gives a test an open Audio and a folder of its own. The test's locals, loaded lists among them,
// are gone before the destructor closes Audio and deletes the folder.
class SoundListTest : public ::testing::Test {
  protected:
    SoundListTest() {
        Audio::Open(false);
        std::filesystem::create_directories(dir);
    }
    ~SoundListTest() override {
        Audio::Close();
        std::filesystem::remove_all(dir);
    }
    // The temporary stream closes at the end of its statement, so the text is written out before
    // the path is returned. A later call overwrites the same file.
    std::string Write(const std::string& text) {
        const std::string file = (dir / "sounds.json").string();
        std::ofstream(file) << text;
        return file;
    }

    // Initialised before the constructor's body, which creates the folder; the process id keeps
    // parallel runs apart.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lettertrain-sounds-" + std::to_string(getpid()));
};

TEST_F(SoundListTest, TheGameListHasTheGroupsInOrderAndTheLettersAToZ) {
    LoggedProblems errors(LogLevel::Error); // clips not generated yet are only warnings
    const std::shared_ptr<SoundList> list = SoundList::Load("data/sounds.json");
    // front() is evaluated only when the check fails, so never on an empty vector.
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
    ASSERT_EQ(list->listOfGroups.size(), size_t(soundTypeCount));
    for (int i = 0; i < soundTypeCount; ++i)
        EXPECT_EQ(list->listOfGroups[i].name, SoundList::groupNames[i]);

    // The paths are read from the file itself, since a clip that is missing loads as a null
    // pointer, which has no path to compare.
    const json file = ReadJson(AssetFolder::Path("data/sounds.json"));
    const json& letters = file["listOfGroups"][int(SoundTypeList::AlphabetSound)]["clips"];
    ASSERT_EQ(letters.size(), 26u);
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(letters[i], std::string("sounds/letters/letter_") + char('a' + i) + ".wav");
    // Every group that some operation plays has a clip.
    for (SoundTypeList played : {SoundTypeList::Background,     SoundTypeList::Win,
                                 SoundTypeList::MainMenu,       SoundTypeList::Button,
                                 SoundTypeList::Disappointment, SoundTypeList::GoodJob,
                                 SoundTypeList::Intro,          SoundTypeList::TutorialCut,
                                 SoundTypeList::TutorialWrite,  SoundTypeList::TutorialMatch,
                                 SoundTypeList::SelectAvatar,   SoundTypeList::SelectLetter,
                                 SoundTypeList::AlphabetSong,   SoundTypeList::TutorialMemory,
                                 SoundTypeList::Clap,           SoundTypeList::CongoYouGot,
                                 SoundTypeList::SelectLevel,    SoundTypeList::TheBoy,
                                 SoundTypeList::TheGirl,        SoundTypeList::YouSelected,
                                 SoundTypeList::Trophy,         SoundTypeList::WrongCue,
                                 SoundTypeList::RightCue,       SoundTypeList::CardTurn,
                                 SoundTypeList::ModeChoice,     SoundTypeList::ModeBeginner,
                                 SoundTypeList::ModeAdvanced,   SoundTypeList::LockedLevel,
                                 SoundTypeList::BeltRow,        SoundTypeList::BestPlayers,
                                 SoundTypeList::Appreciation,   SoundTypeList::DingSound})
        EXPECT_FALSE(file["listOfGroups"][int(played)]["clips"].empty())
            << SoundList::groupNames[int(played)];
}

TEST_F(SoundListTest, TheGameListNamesExactlyTheGeneratedSoundsOfEachGroup) {
    const std::string manifest = LETTERTRAIN_GENERATED_ASSET_DIR "/sounds/manifest.json";
    if (!std::filesystem::exists(manifest)) GTEST_SKIP() << "this build has no generated sounds";
    std::map<std::string, std::set<std::string>> generated; // paths by group
    // Kept in a variable, because before C++23 a loop straight over ReadJson(manifest)["files"]
    // would run on a temporary already destroyed.
    const json files = ReadJson(manifest)["files"];
    for (const json& file : files)
        generated[file["group"].get<std::string>()].insert(file["path"].get<std::string>());
    const json list = ReadJson(AssetFolder::Path("data/sounds.json"));
    for (int i = 0; i < soundTypeCount; ++i) {
        const json& clips = list["listOfGroups"][i]["clips"];
        // Sets compare without regard to order. operator[] gives an empty set for a group the
        // manifest doesn't have, so that group must have no clips in the list.
        EXPECT_EQ(std::set<std::string>(clips.begin(), clips.end()),
                  generated[SoundList::groupNames[i]])
            << SoundList::groupNames[i];
    }
}

TEST_F(SoundListTest, AFaultInTheFileIsOneErrorNamingTheFieldAndTheListKeepsItsGroups) {
    const auto with = [](const std::function<void(json&)>& change) {
        // Starts from a list without errors, so the change is the only fault. The 26 letter paths
        // lead to no file, but that is a warning, which the Error-level collector drops.
        json groups = EmptyGroups();
        for (int i = 0; i < 26; ++i)
            groups[int(SoundTypeList::AlphabetSound)]["clips"].push_back("missing.wav");
        change(groups);
        return json{{"listOfGroups", groups}}.dump();
    };
    const struct {
        const char* name;
        std::string text;
        std::string field; // expected in the error line
    } cases[] = {
        {"no file", "", "is missing"},
        {"not JSON", "{\"listOfGroups\": [", "not a JSON object"},
        {"no groups", "{}", "listOfGroups is missing"},
        {"a group short", with([](json& g) { g.erase(g.size() - 1); }),
         "listOfGroups has 34 entries, not 35"},
        {"a group misnamed", with([](json& g) { g[3]["name"] = "Button"; }),
         "listOfGroups[3].name is \"Button\", expected \"MainMenu\""},
        {"clips not a list", with([](json& g) { g[10]["clips"] = "good_job.wav"; }),
         "listOfGroups[10].clips is not an array"},
        {"a clip not a path", with([](json& g) { g[0]["clips"] = {7}; }),
         "listOfGroups[0].clips[0] is not a file path"},
        {"a letter short", with([](json& g) { g[17]["clips"].erase(0); }),
         "listOfGroups[17].clips has 25 entries, not 26"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empty text stands for no file at all: the path is one that Write never creates.
        const std::string file = c.text.empty() ? (dir / "absent.json").string() : Write(c.text);
        LoggedProblems problems(LogLevel::Error);
        const std::shared_ptr<SoundList> list = SoundList::Load(file);
        const std::vector<std::string>& errors = problems.lines;
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
        // Even after a failed load the list can be indexed by sound type, as it still has its 35
        // groups.
        EXPECT_EQ(list->listOfGroups.size(), size_t(soundTypeCount));
    }
}

TEST_F(SoundListTest, ClipsAreLabelledWithTheirGroupAndAMissingOneKeepsItsPlace) {
    WriteSilentWav(dir / "well_done.wav", 0.25);
    json groups = EmptyGroups();
    // gone.wav is never written, and comes first so that dropping it would show: well_done would
    // move to index 0.
    groups[10]["clips"] = {(dir / "gone.wav").string(), (dir / "well_done.wav").string()};
    LoggedProblems problems;
    const std::shared_ptr<SoundList> list =
        SoundList::Load(Write(json{{"listOfGroups", groups}}.dump()));
    const auto& clips = list->listOfGroups[10].groupSoundList;
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0], nullptr);
    ASSERT_NE(clips[1], nullptr);
    EXPECT_EQ(clips[1]->name, "well_done");
    EXPECT_EQ(clips[1]->group, "GoodJob");
    EXPECT_DOUBLE_EQ(clips[1]->Length(), 0.25);
    EXPECT_EQ(problems.lines.size(), 2u) << "the missing clip, and 26 letters expected";
}

} // namespace
