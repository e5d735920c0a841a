#include <gtest/gtest.h>

#include "core/Constants.h"
#include "core/EventManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "menu/ListMaintener.h"
#include "presentation/CarousalAnimation.h"
#include "reading/ReadingGame.h"
#include "reading/ReadingView.h"
#include "reading/UIManger.h"
#include "writing/BigAlphabetView.h"
#include "writing/GamePlayView.h"
#include "writing/HomeView.h"
#include "writing/NumberView.h"
#include "writing/PopUpPanelView.h"
#include "writing/UIManager.h"
#include "writing/WritingGame.h"
#include "writing/WritingObjectHandler.h"
#include "writing/WritingTutorial.h"

namespace {

struct EraseListener {
    bool heard = false;
    void Heard() { heard = true; }
};

bool Shown(WritingGame& game, const std::string& name) {
    return game.world().Find(name) != nullptr;
}

// Unlike the reading scene, the writing selection turns forward only past
// letters done in advanced mode, in beginner mode too; back as far as A.
TEST(WritingViews, TheArrowsTurnOnlyPastLettersDone) {
    {
        WritingGame::Setup beginner;
        beginner.mode = 1;
        beginner.progress = 0;
        WritingGame game(beginner);
        game.Wait(0.2);
        EXPECT_EQ(game.Carousel().AlphabetIndex(), 0u);
        EXPECT_FALSE(Shown(game, "rightButton")) << "no letter done yet";
        EXPECT_FALSE(Shown(game, "leftButton")) << "nothing before A";
        game.Carousel().SetLetterPop(1);
        EXPECT_TRUE(Shown(game, "leftButton")) << "with B in front";
        EXPECT_FALSE(Shown(game, "rightButton"));
    }
    {
        WritingGame::Setup advanced;
        advanced.letterCounter = 3; // A to C done: the carousel rests on D
        WritingGame game(advanced);
        game.Wait(0.2);
        EXPECT_EQ(game.Carousel().AlphabetIndex(), 3u);
        EXPECT_FALSE(Shown(game, "rightButton"));
        game.Script("tap leftButton\nwait 0.6\n");
        EXPECT_EQ(game.Carousel().AlphabetIndex(), 2u);
        EXPECT_TRUE(Shown(game, "rightButton")) << "C is done";
    }
}

// The arrows always belong to the letter in front, also when the next
// button brings the following letter forward.
TEST(WritingViews, AfterNextTheArrowsBelongToTheFollowingLetter) {
    struct Case {
        int mode, letterCounter, picked;
        bool rightShown; // for the letter after the one picked
    };
    const Case cases[] = {
        {2, 3, 1, true},  // B done again, C in front: D is open
        {1, 0, 0, false}, // beginners turn forward only past letters done
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", letter " + std::to_string(c.picked));
        WritingGame::Setup setup;
        setup.mode = c.mode;
        setup.letterCounter = c.letterCounter;
        WritingGame game(setup);
        game.ChooseLetter(c.picked);
        game.TraceFrom(0);
        game.Script("wait-until-active nextCharacterButton 4\ntap nextCharacterButton\nwait 0.1\n");
        ASSERT_EQ(game.Carousel().AlphabetIndex(), static_cast<unsigned>(c.picked + 1));
        EXPECT_TRUE(Shown(game, "leftButton"));
        EXPECT_EQ(Shown(game, "rightButton"), c.rightShown);
    }
}

// Picking a letter swaps the selection for the play view and its board;
// the halo grows behind the finished letter to five times its size in 2 s
// and then turns; next brings back the selection and the carousel.
TEST(WritingViews, ThePlayViewComesWithTheLetterAndGoesWithNext) {
    WritingGame game;
    const size_t panelsBefore = ListMaintener::instance->Count();
    game.ChooseLetter(2);
    EXPECT_FALSE(Shown(game, "numberView"));
    EXPECT_FALSE(Shown(game, "carousal"));
    EXPECT_TRUE(Shown(game, "gamePlayView"));
    EXPECT_TRUE(Shown(game, "landscapeScreen"));
    EXPECT_FALSE(Shown(game, "haloEffect"));
    EXPECT_EQ(ListMaintener::instance->Count(), panelsBefore + 1) << "the selection was left";
    const GamePlayView& view = game.PlayView();
    EXPECT_EQ(view.haloAnimator->CurrentState(), Constants::haloLetterIdealState);

    Audio::ClearPlayLog();
    game.TraceFrom(0);
    const double drawn = Audio::PlayLog().back().time; // the last point's chime
    GameObject& halo = *view.haloEffect;
    ASSERT_TRUE(halo.ActiveSelf());
    game.Wait(drawn + 1 - Time::time);
    EXPECT_NEAR(halo.transform.localScale.x, 2.5f, 0.1f);
    game.Wait(0.9);
    EXPECT_LT(halo.transform.localScale.x, 5);
    EXPECT_EQ(view.haloAnimator->CurrentState(), Constants::haloLetterIdealState);
    game.Wait(0.1);
    EXPECT_EQ(halo.transform.localScale.x, 5);
    EXPECT_EQ(view.haloAnimator->CurrentState(), Constants::haloLetterAnimation);
    EXPECT_EQ(view.backgroundAnimator->CurrentState(), Constants::haloLetterAnimation);

    game.Script("wait-until-active nextCharacterButton 1\ntap nextCharacterButton\n");
    EXPECT_FALSE(Shown(game, "landscapeScreen"));
    EXPECT_FALSE(Shown(game, "haloEffect"));
    EXPECT_FALSE(Shown(game, "gamePlayView"));
    EXPECT_TRUE(Shown(game, "numberView"));
    EXPECT_TRUE(Shown(game, "carousal"));
    EXPECT_EQ(game.Carousel().AlphabetIndex(), 3u);
}

// The play view has no erase button: pressing one would only raise an
// event that nothing answers. Its back button returns to the selection with
// the same letter in front, counting nothing.
TEST(WritingViews, ThePlayViewLeavesOutEraseAndGoesBackWithoutCounting) {
    WritingGame game;
    game.ChooseLetter(4);
    EraseListener listener;
    EventManager::eraseLastButtonClicked.Subscribe(&listener, &EraseListener::Heard);
    game.world().ForEachObject([](GameObject& o) { // "erase", "Erase"
        EXPECT_EQ(o.name.find("rase"), std::string::npos) << o.Path();
    });
    game.PlayView().OnEraseClick();
    EXPECT_TRUE(listener.heard);
    EventManager::eraseLastButtonClicked.Unsubscribe(&listener, &EraseListener::Heard);
    EXPECT_NE(game.Letter(), nullptr) << "the letter is as it was";

    for (int i = 0; i < 3; ++i)
        game.Touch(0, i);
    game.Script("wait 0.3\ntap gamePlayBackButton\nwait 0.2\n");
    EXPECT_EQ(game.Letter(), nullptr);
    EXPECT_FALSE(game.Tutorial().Enabled());
    EXPECT_FALSE(Shown(game, "player"));
    EXPECT_TRUE(Shown(game, "numberView"));
    EXPECT_EQ(game.Carousel().AlphabetIndex(), 4u) << "E is still to do";
    EXPECT_EQ(game.store().GetInt("WriteCap", -1), 0);
    EXPECT_EQ(game.store().GetFloat("WriteCapPlayed", 0), 0)
        << "a letter left early scores nothing";
}

// The home and big-alphabet screens only lead to the other screens, each
// leaving an entry in the panel history; the writing pop-up shows for 6 s.
TEST(WritingViews, TheOtherScreensLeadOnAndThePopUpShowsForSixSeconds) {
    WritingGame game;
    UIManager& hub = *UIManager::instance;
    const size_t panels = ListMaintener::instance->Count();
    hub.numberView->BackButtonClick();
    EXPECT_TRUE(Shown(game, "homeView"));
    EXPECT_FALSE(Shown(game, "numberView"));
    hub.homeView->GotoAlphabetPanel();
    EXPECT_TRUE(Shown(game, "bigAlphabetView"));
    hub.bigAlphabetView->BackButtonClick();
    EXPECT_TRUE(Shown(game, "homeView"));
    hub.homeView->GotoNumberPanel();
    EXPECT_TRUE(Shown(game, "numberView"));
    EXPECT_FALSE(Shown(game, "homeView"));
    EXPECT_EQ(ListMaintener::instance->Count(), panels + 2);
    EXPECT_EQ(ListMaintener::instance->OnClickBackButton(), hub.homeView->gameObject);

    hub.OnBeltColorChange();
    game.Wait(5.9);
    EXPECT_TRUE(Shown(game, "popupViewWriting"));
    game.Wait(0.2);
    EXPECT_FALSE(Shown(game, "popupViewWriting"));
}

// The reading scene's level pop-up is a pop-up panel: shown and hidden by
// the hub, it shows its congratulation and hands over to another panel.
TEST(WritingViews, TheReadingLevelPopUpIsAPopUpPanel) {
    ReadingGame game;
    PopUpPanelView& panel = *UIManger::instance->levelPopUp;
    UIManger::instance->OnBeltColorChange();
    game.Wait(0.1);
    EXPECT_TRUE(panel.gameObject->ActiveSelf());
    game.Wait(6);
    EXPECT_FALSE(panel.gameObject->ActiveSelf());

    panel.OnWholeLevelComplete();
    EXPECT_TRUE(panel.gameObject->ActiveSelf());
    ASSERT_NE(panel.congratulationSprite, nullptr);
    EXPECT_EQ(panel.popUpImage->sprite, panel.congratulationSprite);
    GameObject* home = UIManger::instance->readingView->gameObject;
    home->SetActive(false);
    panel.OnCogratulationAppear(home);
    EXPECT_TRUE(home->ActiveSelf());
    EXPECT_FALSE(panel.gameObject->ActiveSelf());
}

} // namespace
