// Away from the focus (the window minimised or behind another) the game
// stands still: its clock does not move, nothing it has started goes on or
// ends, the sound is held; it all goes on where it stood once the focus is
// back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "presentation/SoundManager.h"
#include "scenes/SceneHarness.h"

namespace {

bool Heard(const std::string& group) {
    const auto& log = Audio::PlayLog();
    return std::any_of(log.begin(), log.end(),
                       [&](const SoundPlay& play) { return play.group == group; });
}

TEST(FocusPauseTest, AwayFromTheFocusTheGameStandsStillAndGoesOnWhereItStood) {
    SceneHarness game; // a first run: the avatar choice
    ASSERT_EQ(game.Run("wait-until-active GirlButton 9\ntap GirlButton\n"), 0) << game.errors;
    // "You selected" is spoken now, "the girl" 1.3 s later, and the mode
    // choice comes about 4.3 s after the tap.
    const AudioSource* voice = SoundManager::Instance->audioSource;
    ASSERT_TRUE(voice->IsPlaying());
    const double before = Time::time;

    ASSERT_EQ(game.Run("focus-lost\nwait 30\n"), 0) << game.errors;
    EXPECT_DOUBLE_EQ(Time::time, before) << "the clock stood still";
    EXPECT_TRUE(Audio::Paused());
    EXPECT_TRUE(voice->IsPlaying()) << "held where it was, not ended";
    EXPECT_FALSE(Heard("TheGirl")) << "nothing due went on";
    ASSERT_EQ(game.Run("expect-inactive modulesSelectPanel\nfocus-gained\nwait 2\n"), 0)
        << game.errors;
    EXPECT_FALSE(Audio::Paused());
    EXPECT_NEAR(Time::time, before + 2 + 1 / 60.0, 1e-6) << "only the frames with the focus count";
    EXPECT_TRUE(Heard("TheGirl"));
    EXPECT_EQ(game.Run("wait-until-active modulesSelectPanel 3\n"), 0) << game.errors;
}

} // namespace
