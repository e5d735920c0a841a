/*
 * Checks the reading scene's settings loader from both sides: the shipped JSON must load without a
 * logged problem and be large enough for an attempt, while a damaged file must have its bad fields
 * named in the log and replaced by usable values. Both tests create LoggedProblems before calling
 * Load, so that it is in place when problems are reported.
 */
#include "reading/ReadingSceneData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <numeric>

#include "presentation/LoggedProblems.h"

namespace {

TEST(ReadingSceneData, TheSceneDataLoadsCleanAndSuitsAnAttempt) {
    LoggedProblems problems;
    const ReadingSceneData data = ReadingSceneData::Load("data/reading.json");
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(problems.lines.empty()) << problems.lines.front();
    // Six target letters fall per attempt and the demonstration cuts one.
    const auto& stages = data.levelPerChar.characterLevel;
    const int needed =
        std::accumulate(stages.begin(), stages.end(), 0,
                        [](int n, const LevelContainer& s) { return n + s.noOfMainCharacter; });
    EXPECT_LE(needed, 5);
    EXPECT_GE(data.randomMainLetterColorArray.size(), 6u) << "six target letters, six colours";
    EXPECT_GE(data.randomColorArray.size(), 4u) << "two tints in a row always differ";
    EXPECT_GE(data.poolSize, 6) << "objects on the screen are not taken back";
}

TEST(ReadingSceneData, EachBadFieldIsNamedAndLeavesAPlayableDefault) {
    const std::string path = testing::TempDir() + "reading_bad.json";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Load reads it.
    std::ofstream(path) << R"({"characterLevel": [{"noOfMainCharacter": 0}], "poolSize": "big",
                               "downSpeed": -1, "distractorSprites": [],
                               "randomColorArray": [[2, 0, 0, 1]]})";
    LoggedProblems problems;
    const ReadingSceneData data = ReadingSceneData::Load(path);
    std::string all;
    for (const std::string& line : problems.lines)
        all += line + "\n";
    // The last two names do not occur in the JSON at all: a missing field must be reported just
    // like a bad one.
    for (const char* field :
         {"characterLevel[0].noOfMainCharacter", "poolSize", "downSpeed", "distractorSprites",
          "randomColorArray[0]", "randomMainLetterColorArray", "timeReward"})
        EXPECT_NE(all.find(field), std::string::npos) << field << " in:\n" << all;
    EXPECT_EQ(data.levelPerChar.characterLevel.size(), 1u);
    // A default-constructed object supplies the expected fallback.
    EXPECT_EQ(data.poolSize, ReadingSceneData().poolSize);
    EXPECT_FALSE(data.distractorSprites.empty());
    EXPECT_FALSE(data.randomMainLetterColorArray.empty());
    std::remove(path.c_str());
}

} // namespace
