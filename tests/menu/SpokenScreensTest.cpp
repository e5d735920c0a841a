// The menu's screens say what their words say, and show it in pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "menu/BeltRow.h"
#include "menu/MenuRun.h"
#include "menu/UIMainPopUpPanel.h"

namespace {

// The speech player's plays since `from`, by group.
std::vector<std::string> Said(double from) {
    // Plays by other players are left out, so music does not disturb the lists compared below. The
    // start is inclusive: a play in the very frame of `from` counts, which matters for prompts
    // that start as a screen opens.
    std::vector<std::string> said;
    for (const SoundPlay& play : Audio::PlayLog())
        if (play.player == "SoundManager/audioSource" && play.time >= from)
            said.push_back(play.group);
    return said;
}

bool Has(const std::vector<std::string>& said, const std::string& group) {
    return std::find(said.begin(), said.end(), group) != said.end();
}

TEST(SpokenScreens, TheModeChoiceSaysItsQuestionAndEachChoiceAndATouchSaysItsOwn) {
    MenuRun run(Gender::GIRL, 3);
    ASSERT_EQ(run.Run("wait-until-active AdvancedButton 9\n"), 0) << run.errors();
    const double opened = Time::time;
    // Six seconds cover the question and both choices. The whole list is compared, so a missing,
    // repeated or misplaced prompt fails.
    run.Frames(6);
    EXPECT_EQ(Said(opened),
              (std::vector<std::string>{"ModeChoice", "ModeBeginner", "ModeAdvanced"}));
    const double touched = Time::time;
    ASSERT_EQ(run.Run("tap BeginnerButton\n"), 0) << run.errors();
    const std::vector<std::string> now = Said(touched);
    ASSERT_FALSE(now.empty());
    // Only the first play is fixed, as others may follow the touch before the script returns.
    EXPECT_EQ(now.front(), "ModeBeginner");
    EXPECT_TRUE(Audio::ConsumePlayed("Button")) << "the touch tone";
}

TEST(SpokenScreens, TheLockedWagonMessageShowsTheWayAndSaysIt) {
    MenuRun run(Gender::GIRL, 3);
    ASSERT_EQ(run.Run("wait-until-active AdvancedButton 9\ntap AdvancedButton\nwait 6.2\n"), 0)
        << run.errors();
    const double tapped = Time::time;
    // With progress 3, level 3 is the next one to play and level 4 the first locked one. The time
    // is taken before the tap so that earlier prompts stay out of the list.
    ASSERT_EQ(run.Run("tap LevelButton4\nwait 0.6\n"), 0) << run.errors();
    const UIMainPopUpPanel& popup = *run.Menu().active.popupImage;
    EXPECT_TRUE(popup.lockedPicture->ActiveInHierarchy());
    EXPECT_FALSE(popup.trophyPicture->ActiveInHierarchy());
    EXPECT_EQ(Said(tapped), std::vector<std::string>{"LockedLevel"});
    EXPECT_TRUE(popup.Showing());
}

TEST(SpokenScreens, TheLastMessageShowsTheTrophyAndSaysItWithoutTheWagonPrompt) {
    MenuRun run(Gender::GIRL, 7);
    ASSERT_EQ(run.RunScript("menu_all_levels.txt"), 0) << run.errors();
    const UIMainPopUpPanel& popup = *run.Menu().active.popupImage;
    EXPECT_TRUE(popup.trophyPicture->ActiveInHierarchy());
    EXPECT_FALSE(popup.lockedPicture->ActiveInHierarchy());
    // Reaches 0.2 s back, since the trophy's words may have begun shortly before the script
    // returned.
    const double opened = Time::time - 0.2;
    // Long enough for a wagon prompt to show up if one were still waiting its turn.
    run.Frames(4);
    const std::vector<std::string> said = Said(opened);
    EXPECT_TRUE(Has(said, "Trophy"));
    EXPECT_FALSE(Has(said, "SelectLevel")) << "it would cut the trophy off";
}

TEST(SpokenScreens, TheBeltPanelLightsTheBeltsWonAndPointsAtTheNext) {
    MenuRun run(Gender::GIRL, 3);
    ASSERT_EQ(run.Run("wait-until-active AdvancedButton 9\ntap AdvancedButton\nwait 8\n"), 0)
        << run.errors();
    const double opened = Time::time;
    ASSERT_EQ(run.Run("tap beltButton\nwait 0.5\n"), 0) << run.errors();
    const GameObject* panel = run.game.world().Find("advancedbeltDisplayPanel");
    ASSERT_NE(panel, nullptr);
    const BeltRow* row = panel->GetComponent<BeltRow>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Earned(), 3);
    // Must stop the test on a wrong size, as the loop reads places 0 to 7 without a check.
    ASSERT_EQ(row->belts.size(), 8u);
    for (int k = 0; k < 8; ++k) {
        // With three belts earned, 0 to 2 are fully opaque, 3 has the opacity of the next belt and
        // 4 to 7 that of the later ones.
        const float alpha = row->belts[k]->color.a;
        if (k < 3)
            EXPECT_EQ(alpha, 1) << k;
        else if (k == 3)
            EXPECT_EQ(alpha, row->nextOpacity) << k;
        else
            EXPECT_EQ(alpha, row->laterOpacity) << k;
    }
    EXPECT_TRUE(Has(Said(opened), "BeltRow"));
}

} // namespace
