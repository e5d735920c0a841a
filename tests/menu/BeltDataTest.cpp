/*
 * Checks the data behind the belts: the shipped lists must load without errors and agree with the
 * pictures and sounds they name, while damaged lists must still load, with fallbacks and a logged
 * error for each fault. Damaged lists are written to a temporary folder, and the loaders take the
 * path of such a file just as they take the name of a shipped one. A LoggedProblems must exist
 * before the load whose errors a test reads. The letter lists at the end are built in code and
 * need neither the folder nor the audio.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "core/Constants.h"
#include "engine/audio/Audio.h"
#include "engine/core/AssetFolder.h"
#include "engine/render/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "menu/BeltHandler.h"
#include "menu/BeltsLevels.h"
#include "menu/LearningBelts.h"
#include "presentation/LoggedProblems.h"

namespace {

// A file that cannot be opened makes parse throw, so the test fails instead of going on with empty
// data.
nlohmann::json ReadJson(const std::string& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

class BeltDataTest : public ::testing::Test {
  protected:
    BeltDataTest() {
        // The award lists name sounds, so the audio is opened before a test loads one.
        Audio::Open(false);
        std::filesystem::create_directories(dir);
    }
    ~BeltDataTest() override {
        Audio::Close();
        std::filesystem::remove_all(dir);
    }
    std::string Write(const std::string& text) {
        const std::string file = (dir / "belts.json").string();
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the path is returned. A second call overwrites the same file.
        std::ofstream(file) << text;
        return file;
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lettertrain-belts-" + std::to_string(getpid()));
};

TEST_F(BeltDataTest, TheAwardListDressesEachAvatarInItsOwnCostumes) {
    // The costume keys and the colour names run in parallel: entry 7 pairs the picture
    // torso_blackg.svg with the name BlackG.
    const char* keys[] = {"white", "yellow", "orange", "green", "blue", "brown", "black", "blackg"};
    const char* names[] = {"White", "Yellow", "Orange", "Green",
                           "Blue",  "Brown",  "Black",  "BlackG"};
    auto material = std::make_shared<Material>();
    // Gender::NONE gets the boy's costumes.
    for (auto [gender, folder] : {std::pair{Gender::BOY, "boy"}, std::pair{Gender::GIRL, "girl"},
                                  std::pair{Gender::NONE, "boy"}}) {
        SCOPED_TRACE(folder);
        LoggedProblems errors(LogLevel::Error); // belt names not generated yet only warn
        const auto belts = BeltsLevels::Load("data/belts.json", gender, material);
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
        ASSERT_EQ(belts->beltArray.size(), 8u);
        for (int i = 0; i < 8; ++i) {
            const BeltLevelPosition& belt = belts->beltArray[i];
            EXPECT_EQ(belt.beltColorName, names[i]);
            EXPECT_EQ(belt.characterMaterial, material);
            ASSERT_NE(belt.materialTexture, nullptr);
            EXPECT_EQ(belt.materialTexture->Name(),
                      std::string("art/avatars/") + folder + "/torso_" + keys[i] + ".svg");
        }
        // Ties the last two names in the data to the constants in the code; changing one means
        // changing the other.
        EXPECT_EQ(belts->beltArray[6].beltColorName, Constants::black);
        EXPECT_EQ(belts->beltArray[7].beltColorName, Constants::blackG);
    }
}

TEST_F(BeltDataTest, TheAwardListNamesTheGeneratedBeltNames) {
    const std::string manifest = LETTERTRAIN_GENERATED_ASSET_DIR "/sounds/manifest.json";
    if (!std::filesystem::exists(manifest)) GTEST_SKIP() << "this build has no generated sounds";
    std::set<std::string> generated;
    // Copied into a local on purpose: ReadJson returns a temporary, and before C++23 a loop
    // straight over its "files" member would read it after it was destroyed.
    const nlohmann::json files = ReadJson(manifest)["files"];
    for (const nlohmann::json& file : files)
        if (file["group"] == "BeltNames") generated.insert(file["path"].get<std::string>());
    std::set<std::string> named;
    const nlohmann::json entries = ReadJson(AssetFolder::Path("data/belts.json"))["beltArray"];
    for (const nlohmann::json& belt : entries)
        named.insert(belt["beltNameAudio"].get<std::string>());
    // Comparing whole sets catches both a named sound that was not generated and a generated one
    // that no belt names.
    EXPECT_EQ(named, generated);
    const auto belts = BeltsLevels::Load("data/belts.json", Gender::BOY, nullptr);
    for (const BeltLevelPosition& belt : belts->beltArray)
        EXPECT_NE(belt.beltNameAudio, nullptr) << belt.beltColorName;
}

TEST_F(BeltDataTest, AnAwardEntryWithAMissingCostumeIsAnErrorAndLeavesTheTextureUnset) {
    LoggedProblems errors(LogLevel::Error);
    // Three faults: there are 2 entries where 8 are expected, entry 0 asks for a picture that does
    // not exist, and entry 1 has no beltNameAudio key. The list loads all the same, and entry 1
    // keeps its costume.
    const auto belts = BeltsLevels::Load(
        Write(R"({"beltArray": [{"beltColorName": "Plaid", "belt": "plaid", "beltNameAudio": ""},
                               {"beltColorName": "White", "belt": "white"}]})"),
        Gender::GIRL, nullptr);
    ASSERT_EQ(belts->beltArray.size(), 2u);
    EXPECT_EQ(belts->beltArray[0].materialTexture, nullptr);
    EXPECT_EQ(belts->beltArray[0].beltNameAudio, nullptr);
    EXPECT_NE(belts->beltArray[1].materialTexture, nullptr);
    // ASSERT guards the indexing below, which also fixes the order: the count first, then the
    // entries from the front.
    ASSERT_EQ(errors.lines.size(), 3u);
    EXPECT_NE(errors.lines[0].find("beltArray has 2 entries, not 8"), std::string::npos);
    EXPECT_NE(errors.lines[1].find("beltArray[0].belt names the missing picture "
                                   "art/avatars/girl/torso_plaid.svg"),
              std::string::npos);
    EXPECT_NE(errors.lines[2].find("beltArray[1].beltNameAudio is missing"), std::string::npos);
}

TEST_F(BeltDataTest, TheDisplayListGivesMedalsFromTheBrownBeltAndATrophyToTheLast) {
    LoggedProblems errors(LogLevel::Error);
    const auto display = BeltHandler::Load("data/beltDisplay.json");
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
    ASSERT_EQ(display->levels.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        // Index 5 is Brown in the award list, so 5 and 6 carry a medal and only 7 adds the trophy.
        const BeltOption expected = i < 5   ? BeltOption::OnlyBelt
                                    : i < 7 ? BeltOption::WithMedal
                                            : BeltOption::MedalAndTrophy;
        EXPECT_EQ(display->levels[i].beltOption, expected) << i;
        EXPECT_EQ(display->levels[i].beltColor.a, 1) << i;
    }
}

TEST_F(BeltDataTest, ABadDisplayEntryIsAnErrorAndFallsBackToAPlainWhiteBelt) {
    LoggedProblems errors(LogLevel::Error);
    // In entry 0 beltColor has three numbers instead of four and beltOption is an unknown name; in
    // entry 1 the medal's red is 2, above the limit of 1. Each bad field falls back alone: entry 0
    // keeps its blue medal and entry 1 its option.
    const auto display = BeltHandler::Load(Write(R"({"levels": [
        {"beltColor": [1, 0.5, 0], "MedalColor": [0, 0, 1, 1], "beltOption": "WithTrophy"},
        {"beltColor": [0.5, 0.5, 0.5, 1], "MedalColor": [2, 0, 0, 1], "beltOption": "WithMedal"}
    ]})"));
    ASSERT_EQ(display->levels.size(), 2u);
    EXPECT_EQ(display->levels[0].beltColor, Color());
    EXPECT_EQ(display->levels[0].MedalColor, Color(0, 0, 1, 1));
    EXPECT_EQ(display->levels[0].beltOption, BeltOption::OnlyBelt);
    EXPECT_EQ(display->levels[1].MedalColor, Color());
    EXPECT_EQ(display->levels[1].beltOption, BeltOption::WithMedal);
    ASSERT_EQ(errors.lines.size(), 3u);
    EXPECT_NE(errors.lines[0].find("levels[0].beltColor"), std::string::npos);
    EXPECT_NE(errors.lines[1].find("levels[0].beltOption is \"WithTrophy\""), std::string::npos);
    EXPECT_NE(errors.lines[2].find("levels[1].MedalColor"), std::string::npos);
}

TEST(LearningBelts, HoldTheTwentySixLettersOfOneCaseInOrder) {
    // 64 is the picture size and 50 the pixels per unit, as the checks below show.
    const auto capitals = LearningBelts::Create(true, 64, 50);
    const auto small = LearningBelts::Create(false, 64, 50);
    for (int i = 0; i < 26; ++i) {
        ASSERT_NE(capitals->alphabetList[i], nullptr);
        // Relies on LetterPicture returning the same texture for the same letter and size. i = 25
        // gives Z and z.
        EXPECT_EQ(capitals->alphabetList[i]->texture, Assets::LetterPicture(char32_t('A' + i), 64));
        EXPECT_EQ(small->alphabetList[i]->texture, Assets::LetterPicture(char32_t('a' + i), 64));
        EXPECT_EQ(capitals->alphabetList[i]->pixelsPerUnit, 50);
    }
}

} // namespace
