#include "writing/WritingSceneData.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "presentation/LoggedProblems.h"
#include "writing/WritingGame.h"

namespace {

// The game's own file reads without a fault and names chimes that exist,
// and the scene builds from it and the effect settings without one.
TEST(WritingSceneData, TheGameFileReadsWithoutAFault) {
    LoggedProblems errors(LogLevel::Error);
    const WritingSceneData data = WritingSceneData::Load("data/writing.json");
    EXPECT_GE(data.chimes.size(), 5u);
    EXPECT_GT(data.firstTime, 1) << "a moment to try before the hand comes";
    EXPECT_GE(data.whilePlaying, data.firstTime);
    WritingGame game;
    game.ChooseLetter(0);
    game.Wait(0.5);
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

// A bad value or a misspelt name is one line naming the file and the field,
// and the setting keeps its default.
TEST(WritingSceneData, AFaultIsNamedAndTheDefaultKept) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("writing-data-" + std::to_string(getpid()) + ".json");
    std::ofstream(file) << R"({"firstTime": -2, "handSped": 3, "lineColor": "orange",
                               "chimes": ["sounds/effects/chime_1.wav"]})";
    LoggedProblems errors(LogLevel::Error);
    const WritingSceneData data = WritingSceneData::Load(file.string());
    std::filesystem::remove(file);
    const WritingSceneData defaults;
    EXPECT_EQ(data.firstTime, defaults.firstTime);
    EXPECT_EQ(data.handSpeed, defaults.handSpeed);
    EXPECT_EQ(data.lineColor, defaults.lineColor);
    EXPECT_EQ(data.chimes, std::vector<std::string>{"sounds/effects/chime_1.wav"});
    std::string all;
    for (const std::string& line : errors.lines)
        all += line + "\n";
    for (const char* field : {"firstTime", "handSped", "lineColor"})
        EXPECT_NE(all.find(field), std::string::npos) << field << " in:\n" << all;
    EXPECT_NE(all.find(file.filename().string()), std::string::npos) << all;
}

} // namespace
