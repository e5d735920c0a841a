/*
 * Checks the manifest builder and the phrase table reader, first each alone on small inputs, then
 * together on the game's own table. The builder takes pairs of path and group and returns JSON
 * whose files follow a fixed order of groups. The reader turns tab-separated lines into phrases,
 * whose file and group fields the last test passes to the builder, so a table it refuses fails
 * here.
 */
#include "synth/Manifest.h"
#include "synth/PhraseTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <unistd.h>

namespace {

TEST(ManifestTest, ListsFilesByGroupInTheGameOrder) {
    // The order of groups wins over the order given: b.wav goes in third and comes out first,
    // chime_1.wav goes in second and comes out last.
    const auto json = synth::ManifestJson({{"sounds/voice/good.wav", "GoodJob"},
                                           {"sounds/effects/chime_1.wav", "WritingChimes"},
                                           {"sounds/music/b.wav", "Background"},
                                           {"sounds/voice/great.wav", "GoodJob"},
                                           {"sounds/voice/trophy.wav", "Trophy"}});
    std::vector<std::string> paths;
    for (const auto& file : json.at("files"))
        paths.push_back(file.at("path"));
    EXPECT_EQ(paths, (std::vector<std::string>{"sounds/music/b.wav", "sounds/voice/good.wav",
                                               "sounds/voice/great.wav", "sounds/voice/trophy.wav",
                                               "sounds/effects/chime_1.wav"}));
    EXPECT_EQ(json.at("files")[1].at("group"), "GoodJob");
}

TEST(ManifestTest, RefusesUnknownGroupsAndRepeatedFiles) {
    // Differs from the group GoodJob only in the case of one letter, so names must match exactly.
    EXPECT_THROW(synth::ManifestJson({{"a.wav", "Goodjob"}}), std::invalid_argument);
    EXPECT_THROW(synth::ManifestJson({{"a.wav", "Clap"}, {"a.wav", "Clap"}}),
                 std::invalid_argument);
}

TEST(ManifestTest, GroupsFollowTheSoundTypeList) {
    const auto& groups = synth::ManifestGroups();
    // Fatal on a mismatch, since the indexing below has no bounds check. Kinds take 0 to 34, so
    // belt names start at 35.
    ASSERT_EQ(groups.size(), 37u); // 35 sound kinds, then belt names and chimes
    EXPECT_EQ(groups[0], "Background");
    EXPECT_EQ(groups[17], "AlphabetSound");
    EXPECT_EQ(groups[18], "AlphabetSong");
    EXPECT_EQ(groups[26], "Trophy");
    EXPECT_EQ(groups[27], "WrongCue");
    EXPECT_EQ(groups[35], "BeltNames");
}

class PhraseTableTest : public ::testing::Test {
  protected:
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // path is returned. Each call overwrites the last.
    std::filesystem::path Write(const std::string& text) {
        std::ofstream(path) << text;
        return path;
    }
    void TearDown() override { std::filesystem::remove(path); }
    // The process id keeps test processes running side by side off each other's file.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("phrases-" + std::to_string(getpid()) + ".tsv");
};

TEST_F(PhraseTableTest, ReadsLinesAndSkipsCommentsAndBlanks) {
    const auto phrases =
        synth::ReadPhraseTable(Write("# a comment\n\nvoice/hi\tIntro\t0.9\tHello! Let's play.\n"
                                     "letters/letter_a\tAlphabetSound\t1\tAy.\n"));
    ASSERT_EQ(phrases.size(), 2u);
    EXPECT_EQ(phrases[0].file, "voice/hi");
    EXPECT_EQ(phrases[0].group, "Intro");
    EXPECT_DOUBLE_EQ(phrases[0].speed, 0.9);
    EXPECT_EQ(phrases[0].text, "Hello! Let's play.");
    EXPECT_EQ(phrases[1].text, "Ay.");
}

TEST_F(PhraseTableTest, NamesTheLineOfAMalformedEntry) {
    // In turn: a missing field, a speed that is no number, a speed of zero and an empty file name.
    for (const char* bad : {"voice/hi\tIntro\tHello\n", "voice/hi\tIntro\tfast\tHello\n",
                            "voice/hi\tIntro\t0\tHello\n", "\tIntro\t1\tHello\n"}) {
        try {
            synth::ReadPhraseTable(Write(std::string("# header\n") + bad));
            ADD_FAILURE() << "accepted: " << bad;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(":2:"), std::string::npos) << error.what();
        }
    }
}

// The game's own table: every letter in order, enough praise, every belt.
TEST(GamePhrasesTest, HoldTheLettersAndPromptsTheGameNeeds) {
    const auto phrases = synth::ReadPhraseTable(LETTERTRAIN_ASSET_DIR "/voices/phrases.tsv");
    std::vector<synth::ManifestEntry> entries;
    std::map<std::string, int> perGroup;
    std::string letters;
    for (const auto& phrase : phrases) {
        entries.push_back({phrase.file, phrase.group});
        ++perGroup[phrase.group];
        // letters/letter_a adds 'a', so one string comparison catches a missing, repeated or
        // misplaced letter.
        if (phrase.group == "AlphabetSound") letters += phrase.file.back();
    }
    EXPECT_NO_THROW(synth::ManifestJson(entries));
    EXPECT_EQ(letters, "abcdefghijklmnopqrstuvwxyz");
    // Indexing the map gives 0 for an absent group, so it fails the comparison instead of
    // throwing.
    EXPECT_GE(perGroup["GoodJob"], 4);
    EXPECT_GE(perGroup["Appreciation"], 2);
    EXPECT_EQ(perGroup["BeltNames"], 8);
    for (const char* group : {"Intro",          "TutorialCut",  "TutorialWrite", "TutorialMatch",
                              "TutorialMemory", "SelectAvatar", "SelectLetter",  "SelectLevel",
                              "Disappointment", "CongoYouGot",  "TheBoy",        "TheGirl",
                              "YouSelected",    "Win",          "Trophy",        "ModeChoice",
                              "ModeBeginner",   "ModeAdvanced", "LockedLevel",   "BeltRow",
                              "BestPlayers"})
        EXPECT_GE(perGroup[group], 1) << group;
}

} // namespace
