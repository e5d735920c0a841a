// One mute state: the store's, which -m and --unmute set. The speaker button
// of every screen shows it and changes it, and so does the M key; the music
// follows it and the next run starts with it.
#include <gtest/gtest.h>

#include <string>

#include "core/Constants.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "presentation/SoundManager.h"
#include "presentation/SoundVolumeButtonScript.h"
#include "scenes/SceneHarness.h"

namespace {

// Whether the speaker button of the scene shown says the music is off.
bool ShowsMuted(SceneHarness& game) {
    GameObject* object = game.world().Find("soundButton");
    if (!object) return false;
    const auto* button = object->GetComponent<SoundVolumeButtonScript>();
    return button->soundButtonImage->sprite == button->noSoundImage;
}

float MusicLevel() {
    return SoundManager::Instance->backgroundAudio->Level();
}

TEST(MuteTest, TheSpeakerButtonAndTheMKeyShowAndKeepTheStoresMuteState) {
    SceneHarness game([](Store& store) {
        store.SetString("Version", Constants::VersionControl);
        store.SetInt("Gender", 2);
        store.SetInt("Mute", 1); // as a run with -m leaves it
    });
    ASSERT_EQ(game.Run("wait-until-active BeginnerButton 9\nwait 0.1\n"), 0) << game.errors;
    EXPECT_TRUE(ShowsMuted(game)) << "the button shows what -m kept";
    EXPECT_FLOAT_EQ(MusicLevel(), 0);

    ASSERT_EQ(game.Run("tap soundButton\nwait 0.1\nexpect-store Mute 0\n"), 0) << game.errors;
    EXPECT_FALSE(ShowsMuted(game));
    EXPECT_GT(MusicLevel(), 0);
    ASSERT_EQ(game.Run("key m\nwait 0.1\nexpect-store Mute 1\n"), 0) << game.errors;
    EXPECT_TRUE(ShowsMuted(game));
    EXPECT_FLOAT_EQ(MusicLevel(), 0);

    // Another scene shows the same state, and M turns the music back on there.
    ASSERT_EQ(game.Run("tap BeginnerButton\nwait 6\ntap LevelButton0\n"
                       "wait-until-scene Reading 1\nwait 0.5\n"),
              0)
        << game.errors;
    EXPECT_TRUE(ShowsMuted(game));
    EXPECT_FLOAT_EQ(MusicLevel(), 0);
    ASSERT_EQ(game.Run("key m\nwait 0.1\nexpect-store Mute 0\n"), 0) << game.errors;
    EXPECT_FALSE(ShowsMuted(game));
    EXPECT_GT(MusicLevel(), 0);
}

} // namespace
