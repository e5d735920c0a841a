#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "cards/BonusLevelTutorialMemory.h"
#include "cards/CardSetHandler.h"
#include "cards/MatchingBonusRoundManager.h"
#include "cards/MatchingGame.h"
#include "cards/RandomLetterGenerator.h"
#include "engine/core/AssetFolder.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Assets.h"
#include "presentation/BallonAnimationScript.h"
#include "presentation/LoggedProblems.h"
#include "presentation/SoundManager.h"
#include "reading/ReadingAlphabetLevelManager.h"
#include "reading/ReadingGame.h"
#include "scenes/SceneHarness.h"

namespace {

using nlohmann::json;

// The game's asset folder with some data files edited: every other file is
// a link to the real one. The game reads from it while it lives.
class EditedAssets {
  public:
    using Edit = std::function<void(json&)>;
    explicit EditedAssets(const std::map<std::string, Edit>& edits) {
        const std::filesystem::path real = LETTERTRAIN_ASSET_DIR;
        std::filesystem::create_directories(root / "data");
        for (const auto& entry : std::filesystem::directory_iterator(real))
            if (entry.path().filename() != "data")
                std::filesystem::create_symlink(entry.path(), root / entry.path().filename());
        for (const auto& entry : std::filesystem::directory_iterator(real / "data")) {
            const std::string name = entry.path().filename().string();
            const auto edit = edits.find(name);
            if (edit == edits.end()) {
                std::filesystem::create_symlink(entry.path(), root / "data" / name);
                continue;
            }
            std::ifstream in(entry.path());
            json document = json::parse(in);
            edit->second(document);
            std::ofstream(root / "data" / name) << document.dump(2);
        }
        AssetFolder::SetRoot(root.string());
    }
    ~EditedAssets() {
        Assets::Clear();
        AssetFolder::SetRoot(LETTERTRAIN_ASSET_DIR);
        std::filesystem::remove_all(root);
    }

  private:
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("lettertrain-edited-assets-" + std::to_string(getpid()));
};

TEST(SceneData, BothScenesBuildFromTheGamesDataWithoutAFault) {
    LoggedProblems errors(LogLevel::Error); // clips not generated yet are only warnings
    {
        SceneHarness menu;
        menu.world().Frame(1.0f / 60);
    }
    {
        ReadingGame reading;
        reading.Wait(0.5);
    }
    {
        MatchingGame matching;
        matching.Wait(0.5);
    }
    MatchingGame memory(MatchingGame::Memory());
    memory.Wait(0.5);
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

// The memory hint must not start while a dealt set is still being shown
// (its input opens at 5 s): a shorter first idle time is refused by name,
// and the other numbers still read.
TEST(SceneData, TheMemorySceneRefusesAHintDuringTheShowAndTakesItsSetSize) {
    const EditedAssets assets({{"memory.json", [](json& memory) {
                                    memory["noOfCardOnEachSide"] = 6;
                                    memory["tutorial"]["firstTime"] = 3;
                                    memory["tutorial"]["whilePlaying"] = 4;
                                }}});
    LoggedProblems errors(LogLevel::Error);
    MatchingGame memory(MatchingGame::Memory());
    ASSERT_EQ(errors.lines.size(), 1u) << errors.lines.back();
    EXPECT_NE(errors.lines[0].find("data/memory.json: tutorial.firstTime"), std::string::npos)
        << errors.lines[0];
    EXPECT_EQ(memory.Handler().cards.size(), 12u);
    EXPECT_EQ(memory.Generator().totalPart, 5);
    EXPECT_FLOAT_EQ(memory.Controller().tutorialMemory->firstTime, 10);
    EXPECT_FLOAT_EQ(memory.Controller().tutorialMemory->whilePlaying, 4);
    memory.WaitForPlay();
    memory.ClearSet();
    EXPECT_NE(memory.world().Find("nextButton"), nullptr);
}

// A set size that would need a letter twice in a set is refused by name,
// and the other numbers still read.
TEST(SceneData, TheMatchingSceneRefusesASetSizeThatCannotDealTheLetters) {
    const EditedAssets assets({{"matching.json", [](json& matching) {
                                    matching["noOfCardOnEachSide"] = 8;
                                    matching["cardHideTime"] = 1.25;
                                }}});
    LoggedProblems errors(LogLevel::Error);
    MatchingGame matching;
    ASSERT_EQ(errors.lines.size(), 1u) << errors.lines.back();
    EXPECT_EQ(errors.lines[0], "Data file data/matching.json: noOfCardOnEachSide cannot deal 26 "
                               "letters without a letter twice in a set; 4 is used");
    EXPECT_EQ(matching.Handler().cards.size(), 8u);
    EXPECT_EQ(matching.Generator().totalPart, 7);
    EXPECT_FLOAT_EQ(matching.Handler().CardHideTime, 1.25f);
}

// An editor's change to the data shows in the scene; a bad value is named
// when the scene loads, and its field keeps the component's own value.
TEST(SceneData, TheScenesTakeTheirNumbersFromTheDataAndNameABadOne) {
    const EditedAssets assets({
        {"menu.json", [](json& menu) { menu["ballonSpeed"] = 0.9; }},
        {"effects.json",
         [](json& effects) {
             effects["reading"]["celebration"]["width"] = 3;
             effects["reading"]["playerSparks"]["rateOverTime"] = "lots";
         }},
    });
    LoggedProblems errors(LogLevel::Error);
    {
        SceneHarness menu;
        GameObject* balloon = menu.world().Find("balloon0");
        ASSERT_NE(balloon, nullptr);
        EXPECT_FLOAT_EQ(balloon->GetComponent<BallonAnimationScript>()->ballonSpeed, 0.9f);
    }
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();

    ReadingGame reading;
    ASSERT_NE(SoundManager::Instance->particle, nullptr);
    EXPECT_EQ(SoundManager::Instance->particle->width, 3);
    const ParticleSystem& sparks =
        *ReadingAlphabetLevelManager::instance->player->GetComponent<ParticleSystem>();
    EXPECT_EQ(sparks.rateOverTime, ParticleSystem().rateOverTime) << "the component's own rate";
    std::ifstream in(LETTERTRAIN_ASSET_DIR "/data/effects.json");
    const json file = json::parse(in)["reading"]["playerSparks"];
    EXPECT_EQ(sparks.startSpeed.max, file["startSpeed"][1].get<float>())
        << "the other settings of the sparks still read";
    ASSERT_EQ(errors.lines.size(), 1u) << errors.lines.back();
    EXPECT_EQ(errors.lines[0], "Data file data/effects.json: reading.playerSparks.rateOverTime is "
                               "not a number from 0 to 10000");
    reading.Wait(0.5); // and the scene plays on
}

} // namespace
