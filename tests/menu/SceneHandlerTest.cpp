/*
 * Checks how a level request turns into a scene change or a refusal. The tests start the real main
 * menu on a stored progress, ask for a level either by calling the SceneHandler or by tapping a
 * wagon, and run frames until the outcome can be seen. The outcome depends on checkMode::modeset,
 * the stored LevelList and whether the scene is registered, while UIDataManager keeps the level
 * asked for in each case.
 */
#include <gtest/gtest.h>

#include "app/Game.h"
#include "core/Constants.h"
#include "core/UIDataManager.h"
#include "core/checkMode.h"
#include "engine/core/World.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/SceneHandler.h"
#include "menu/UIMainPopUpPanel.h"
#include "menu/UIMainUIManager.h"
#include "scenes/NewUIScene.h"
#include "scenes/SceneHarness.h"

namespace {

// A player who has chosen the girl, with a progress number.
void StoreProgress(Store& store, int progress) {
    store.SetString("Version", Constants::VersionControl);
    store.SetInt("Gender", 2);
    store.SetInt("LevelList", progress);
}

// The router operation and scene of each level kind.
struct LevelRoute {
    void (SceneHandler::*open)(int);
    // A pointer and not a copy, because the string may be initialised after this table; it is read
    // only once a test runs.
    const std::string* scene;
};
// The index is the level number, so the order matters: reading is 0 and 2, matching 1 and 3,
// writing 4 and 6, memory 5 and 7.
const LevelRoute routes[8] = {
    {&SceneHandler::LoadReadingPanel, &Constants::learningScene},
    {&SceneHandler::LoadBonusMatchMakingPanel, &Constants::bonusRoundMatchMakingScene},
    {&SceneHandler::LoadReadingPanel, &Constants::learningScene},
    {&SceneHandler::LoadBonusMatchMakingPanel, &Constants::bonusRoundMatchMakingScene},
    {&SceneHandler::LoadWritingpanel, &Constants::writingScene},
    {&SceneHandler::LoadBonusMemoryPanel, &Constants::bonusRoundMemoryScene},
    {&SceneHandler::LoadWritingpanel, &Constants::writingScene},
    {&SceneHandler::LoadBonusMemoryPanel, &Constants::bonusRoundMemoryScene},
};

TEST(SceneHandler, RoutesEachLevelByModeAndProgress) {
    struct Case {
        int mode, progress, level;
        bool opens;
    };
    // In mode 2 a level opens up to and including the progress number: with 3, level 3 opens and
    // level 4 does not. Mode 1 ignores the progress, and mode 0 opens nothing even with 8.
    std::vector<Case> cases = {{2, 0, 0, true}, {2, 0, 1, false}, {2, 3, 3, true}, {2, 3, 4, false},
                               {1, 0, 7, true}, {1, 0, 5, true},  {0, 8, 0, false}};
    // Progress 8 lies past the last level, so all eight routes are tried with nothing locked.
    for (int level = 0; level < 8; ++level)
        cases.push_back({2, 8, level, true});

    for (const Case& c : cases) {
        SceneHarness game([&](Store& s) { StoreProgress(s, c.progress); });
        game.StandInScenes({"Reading", "Writing", "BonusRoundMatchMaking2", "BonusRoundMemory1"});
        game.world().Frame(1.0f / 60);
        UIMainUIManager* menu = UIMainUIManager::instance;
        if (c.mode == 2) menu->OnAdvancedClick();
        if (c.mode == 1) menu->OnBeginnerClick();
        // Set after the clicks so that the case decides the mode; for mode 0 no button is clicked
        // and this line alone sets it.
        checkMode::modeset = c.mode;
        // The advanced panel's router serves the beginner cases as well, so the answer has to
        // follow modeset and not the panel the router sits on.
        auto* router = menu->advanced.levelSelectPanel->GetComponent<SceneHandler>();
        (router->*routes[c.level].open)(c.level);
        EXPECT_EQ(UIDataManager::Instance->currentLevel, static_cast<LevelsList>(c.level))
            << "set even when refused";
        // One second of frames gives the scene change or the pop-up time to happen before the
        // checks.
        for (int i = 0; i < 60; ++i)
            game.world().Frame(1.0f / 60);

        const std::string where = "mode " + std::to_string(c.mode) + ", progress " +
                                  std::to_string(c.progress) + ", level " + std::to_string(c.level);
        if (c.opens) {
            EXPECT_EQ(game.world().ActiveScene(), *routes[c.level].scene) << where;
        } else {
            EXPECT_EQ(game.world().ActiveScene(), "NewUI") << where;
            // The mode is tested first, so the pop-up is looked at only in advanced mode; in mode
            // 0 no mode button has set up a map.
            const bool popped =
                c.mode == 2 && menu->active.popupImage->popUpTitle->text == "Complete Previous";
            EXPECT_EQ(popped, c.mode == 2) << where;
        }
    }
}

TEST(SceneHandler, AfterARefusalTheMenuStaysUsableOnceThePopUpIsClosed) {
    SceneHarness game([](Store& s) { StoreProgress(s, 0); });
    game.StandInScenes({"Reading", "BonusRoundMatchMaking2"});
    // Progress 0 locks level 1, so the first tap is refused. Closing the message must free the map
    // again, which the tap on level 0 proves by reaching Reading.
    EXPECT_EQ(game.Run("wait-until-active AdvancedButton 9\n"
                       "tap AdvancedButton\n"
                       "wait 0.2\n"
                       "expect-active advancedlevelSelectPanel\n"
                       "wait 4.2\n" // the train has rolled in
                       "tap LevelButton1\n"
                       "wait 1.5\n"
                       "expect-scene NewUI\n"
                       "tap homeButton\n"
                       "wait 1.5\n"
                       "tap LevelButton0\n"
                       "wait 0.2\n"
                       "expect-scene Reading\n"),
              0)
        << game.errors;
}

// A run whose game has only the main menu: the memory wagon asks for a
// scene that is not there.
TEST(SceneHandler, AnUnknownSceneLeavesTheMenuUsable) {
    // A copy of the game's entry, so that changing its scenes touches this run alone.
    GameEntry menuOnly = Game::Entry();
    menuOnly.registerScenes = [](World& world, const RunSettings& run) {
        // The address is copied into the builder, as `run` is only a reference and the builder is
        // called after this function ends.
        world.RegisterScene(Constants::mainScene,
                            [address = run.leaderboard](World& w) { BuildNewUIScene(w, address); });
    };
    SceneHarness game([](Store& s) { StoreProgress(s, 8); }, menuOnly);
    EXPECT_EQ(game.Run("wait-until-active BeginnerButton 9\n"
                       "tap BeginnerButton\n"
                       "wait 4.2\n"
                       "tap LevelButton7\n"
                       "wait 0.2\n"
                       "expect-scene NewUI\n"),
              0)
        << game.errors;
    EXPECT_EQ(UIDataManager::Instance->currentLevel, LevelsList::SmallMemory) << "it was asked for";
    // An image that still took touches would keep them from the buttons, so it must let go even
    // though no new scene arrived.
    EXPECT_FALSE(game.world().Find("screen")->GetComponent<Image>()->raycastTarget);
}

} // namespace
