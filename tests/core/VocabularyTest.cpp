/*
 * Pins down numbers and names that other code and saved data depend on: enumeration values,
 * constant strings and the animation tables. The expected values are written out by hand instead
 * of being derived from the code, so renumbering or renaming a checked entry fails here. The
 * enumeration numbers also serve as indexes, into the sound names and the animation tables, so the
 * order of those arrays is checked with them.
 */
#include <gtest/gtest.h>

#include "core/Constants.h"
#include "core/Enumerations.h"

namespace {

// Gender is stored as its number and a history row holds the number of its level kind. If an entry
// were inserted in the middle, a saved 1 would no longer mean BOY, or a saved 5 CapitalMemory. For
// the longer lists a sample is checked, including entries near the end, which would shift if
// something were inserted before them.
TEST(Vocabulary, EnumerationNumbersAreTheStoredForms) {
    struct Case {
        int actual, expected;
    };
    const Case cases[] = {
        {int(LevelsList::CapitalReading), 0},
        {int(LevelsList::CapitalMatching), 1},
        {int(LevelsList::SmallReading), 2},
        {int(LevelsList::SmallMatching), 3},
        {int(LevelsList::CapitalWriting), 4},
        {int(LevelsList::CapitalMemory), 5},
        {int(LevelsList::SmallWriting), 6},
        {int(LevelsList::SmallMemory), 7},
        {int(Gender::NONE), 0},
        {int(Gender::BOY), 1},
        {int(Gender::GIRL), 2},
        {int(CharacterAnimationPosition::Clapping), 0},
        {int(CharacterAnimationPosition::Idle), 4},
        {int(CharacterAnimationPosition::Jump), 5},
        {int(CharacterAnimationPosition::Win), 9},
        {int(BeltOption::OnlyBelt), 0},
        {int(BeltOption::MedalAndTrophy), 2},
        {int(ButtonAnimationList::ScaleChange), 0},
        {int(ButtonAnimationList::SpriteAlphaChange), 4},
        {int(GameModule::MATCHING), 0},
        {int(GameModule::MEMORY), 1},
        {int(CardSide::SIDE_1), 0},
        {int(CardSide::SIDE_2), 1},
        {int(GameState::NONE), 0},
        {int(GameState::GAMEPLAY), 1},
        {int(InputModes::STANDALONE), 0},
        {int(InputModes::MOBILE_INPUT), 1},
        {int(SoundTypeList::Background), 0},
        {int(SoundTypeList::Disappointment), 8},
        {int(SoundTypeList::GoodJob), 10},
        {int(SoundTypeList::AlphabetSound), 17},
        {int(SoundTypeList::Clap), 20},
        {int(SoundTypeList::SelectLevel), 22},
        {int(SoundTypeList::YouSelected), 25},
        {int(SoundTypeList::Trophy), 26},
        {int(SoundTypeList::WrongCue), 27},
        {int(SoundTypeList::RightCue), 28},
        {int(SoundTypeList::BestPlayers), 34},
    };
    // The message gives the position in the table, counted from 0, because a bare pair of numbers
    // would not tell which entry is wrong.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
    // The count is one more than the last sound, BestPlayers at 34, so a sound added at the end
    // must raise it too.
    EXPECT_EQ(soundTypeCount, 35);
    // The sound list's group names follow the numbers.
    EXPECT_STREQ(soundTypeNames[int(SoundTypeList::Background)], "Background");
    EXPECT_STREQ(soundTypeNames[int(SoundTypeList::ScreenTransisiton)], "ScreenTransisiton");
    EXPECT_STREQ(soundTypeNames[int(SoundTypeList::AlphabetSound)], "AlphabetSound");
    EXPECT_STREQ(soundTypeNames[int(SoundTypeList::Trophy)], "Trophy");
    EXPECT_STREQ(soundTypeNames[int(SoundTypeList::WrongCue)], "WrongCue");
    EXPECT_STREQ(soundTypeNames[int(SoundTypeList::RightCue)], "RightCue");
    // LevelsList runs from 0 to 7.
    EXPECT_EQ(levelCount, 8);
}

TEST(Vocabulary, ConstantsHoldTheNames) {
    // This string is the marker that MenuStart compares with the stored one. Changing it makes the
    // next start reset the progress of every store that holds the old marker.
    EXPECT_EQ(Constants::VersionControl, "v15.11.18.lock.0");
    // Scenes are found by name, so these strings have to match the scenes' own names exactly,
    // digits at the end included.
    EXPECT_EQ(Constants::mainScene, "NewUI");
    EXPECT_EQ(Constants::learningScene, "Reading");
    EXPECT_EQ(Constants::writingScene, "Writing");
    EXPECT_EQ(Constants::bonusRoundMatchMakingScene, "BonusRoundMatchMaking2");
    EXPECT_EQ(Constants::bonusRoundMemoryScene, "BonusRoundMemory1");
    EXPECT_EQ(Constants::black, "Black");
    EXPECT_EQ(Constants::blackG, "BlackG");
    EXPECT_EQ(Constants::playButtonAnimation, "PlayButtonAnimation");
    EXPECT_EQ(Constants::haloLetterAnimation, "WritingLetteranimation");
    EXPECT_EQ(Constants::haloLetterIdealState, "IdealState");
}

TEST(Vocabulary, AnimationTablesBySlot) {
    using P = CharacterAnimationPosition;
    // One slot with its animation name in each of the four tables: boy and girl, without and with
    // a medal.
    struct Row {
        P slot;
        const char *boy, *boyMedal, *girl, *girlMedal;
    };
    // The names follow no common pattern, so none can be built from another: the medal version of
    // "boy dance" is "silver medal dance". The two belt slots and Win have the same name with and
    // without a medal.
    const Row rows[] = {
        {P::Clapping, "CLAPPING", "CLAPPING with medal", "girl clapping",
         "girl clapping with medal"},
        {P::Dance, "boy dance", "silver medal dance", "girl dance", "silver girl dance"},
        {P::DanceBhangda, "boy dance 2", "silver medal dance2", "girl dance 2",
         "silver medal girl dance2"},
        {P::Disappointment, "disappointment", "disappointment with medal", "girl disappointment",
         "girl disappointment with medal"},
        {P::Idle, "idle", "idle with medal", "girl idle", "girl idle with medal"},
        {P::Jump, "jump", "jump with medal", "girl jump", "girl jump with medal"},
        {P::PointingOut, "pointing out", "pointing out with medal", "girl pointing out",
         "girl pointing out with medal"},
        {P::ShowBeltThumbsUp, "showing of belt", "showing of belt", "girl showing of belt3",
         "girl showing of belt3"},
        {P::ShowBeltPunch, "showing of belt2", "showing of belt2",
         "girl showing of belt with punch", "girl showing of belt with punch"},
        {P::Win, "win", "win", "girl win", "girl win"},
    };
    for (const Row& r : rows) {
        // The slot's number is the index into all four tables, so the order of the rows above does
        // not matter, but the order inside each table does.
        const int i = int(r.slot);
        EXPECT_EQ(Constants::boycharacterAnimations[i], r.boy);
        EXPECT_EQ(Constants::boycharacterAnimationswithMedal[i], r.boyMedal);
        EXPECT_EQ(Constants::girlcharacterAnimations[i], r.girl);
        EXPECT_EQ(Constants::girlcharacterAnimationswithMedal[i], r.girlMedal);
    }
}

} // namespace
