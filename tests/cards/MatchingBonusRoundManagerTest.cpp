#include "cards/MatchingBonusRoundManager.h"

#include <gtest/gtest.h>

#include "cards/BonusLevelTutorialMatchMaking.h"
#include "cards/CardAssigningScript.h"
#include "cards/CardScript.h"
#include "cards/CardSetHandler.h"
#include "cards/MatchingGame.h"
#include "cards/RandomLetterGenerator.h"
#include "core/Constants.h"
#include "core/GameSubscriptionStatus.h"
#include "core/ModuleHandler.h"
#include "core/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"

namespace {

// The level's end after its last set, by mode, letter case and stored
// progress: the score is saved in both modes; only advanced mode raises the
// progress past the level (never lowers it) and earns a belt when it did,
// and sends the train to the box after the level.
TEST(MatchingBonusRoundManager, TheLastSetSavesTheScoreAndRaisesProgressInAdvancedMode) {
    struct Case {
        int mode, caseCode, progress;
        int storedAfter;
        bool belt;
        int train;
        const char* played;
    };
    const Case cases[] = {
        {1, 2, 1, 1, false, 1, "MatchingCapitalPlayed"},
        {1, 1, 0, 0, false, 3, "MatchingSmallPlayed"},
        {2, 2, 1, 2, true, 2, "MatchingCapitalPlayed"},
        {2, 1, 3, 4, true, 4, "MatchingSmallPlayed"},
        {2, 1, 6, 6, false, 4, "MatchingSmallPlayed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", case " + std::to_string(c.caseCode) +
                     ", progress " + std::to_string(c.progress));
        MatchingGame game({c.mode, c.caseCode, c.progress});
        const bool small = c.caseCode == 1;
        EXPECT_EQ(ModuleHandler::TrainIndex(), small ? 3 : 1) << "the level being played";
        EXPECT_EQ(std::islower(game.Card(0).cardName[0]) != 0, small);
        // The sets before the last are skipped with the next button's own call.
        while (!game.Generator().IsWholeSetComplete())
            game.Controller().OnNextButtonClick();
        EXPECT_EQ(game.Controller().letterAssigner->arrayPart, 7);
        game.WaitForPlay();
        game.ClearSet();
        const float score = ScoreManager::instance->GetScore();
        game.Script("tap nextButton\n");
        EXPECT_EQ(game.world().ActiveScene(), Constants::mainScene);
        EXPECT_EQ(game.harness.store().GetInt("LevelList", -1), c.storedAfter);
        EXPECT_EQ(ModuleHandler::ChangeBeltValue(), c.belt);
        EXPECT_EQ(ModuleHandler::TrainIndex(), c.train);
        EXPECT_EQ(game.harness.store().GetFloat(c.played, -1), 1);
        const std::string mean =
            std::string(c.played).replace(std::string(c.played).find("Played"), 6, "Scores");
        EXPECT_NEAR(game.harness.store().GetFloat(mean, -1), score, 20);
    }
}

// The level's end raises the shared player record with the store, as the
// letter games do, before the menu reads either.
TEST(MatchingBonusRoundManager, TheLastSetRaisesTheSharedRecordToo) {
    MatchingGame game({2, 2, 1});
    while (!game.Generator().IsWholeSetComplete())
        game.Controller().OnNextButtonClick();
    game.WaitForPlay();
    game.ClearSet();
    game.Controller().OnNextButtonClick();
    EXPECT_EQ(game.harness.store().GetInt("LevelList", -1), 2);
    EXPECT_EQ(GameSubscriptionStatus::Shared().LevelList, 2);
}

// With 4 pairs a level of 26 letters has 7 sets: the next button deals sets
// 1 to 6 and the seventh press ends the level. Each deal hides every place
// before it writes the new letters, so no old letter shows while the cards
// come in, and the hint is switched on again with its prompt.
TEST(MatchingBonusRoundManager, SevenSetsOfFourPairsEndTheLevel) {
    MatchingGame game({1, 2, 0});
    EXPECT_EQ(game.Generator().totalPart, 7);
    for (int set = 0; set < 7; ++set) {
        SCOPED_TRACE("set " + std::to_string(set));
        game.WaitForPlay();
        game.ClearSet();
        EXPECT_EQ(game.Generator().currentPart, set);
        EXPECT_FALSE(game.Controller().tutorialMatching->Enabled());
        game.Sounds();
        game.Script("tap nextButton\n");
        if (set == 6) break;
        ASSERT_EQ(game.world().ActiveScene(), Constants::bonusRoundMatchMakingScene);
        const auto& dealt = game.Controller().letterAssigner->arrayOfCardLetterindex;
        for (int i = 0; i < 8; ++i) {
            const CardScript& card = game.Card(i);
            EXPECT_EQ(card.cardText->text,
                      std::string(1, static_cast<char>('A' + dealt[i].number)));
            EXPECT_LT(card.transform().localScale.x, 0.1f) << "coming in from nothing";
        }
        EXPECT_TRUE(game.Controller().tutorialMatching->Enabled());
        const auto heard = game.Sounds();
        EXPECT_NE(std::find(heard.begin(), heard.end(), "TutorialMatch"), heard.end());
        EXPECT_TRUE(game.world().Find("matchingBackButton"));
        EXPECT_FALSE(game.world().Find("nextButton"));
    }
    EXPECT_EQ(game.world().ActiveScene(), Constants::mainScene);
}

} // namespace
