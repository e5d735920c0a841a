#include <gtest/gtest.h>

#include "core/Constants.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "scenes/SceneHarness.h"

namespace {

// The reading scene's pictures are held while it is played and released when
// the menu comes back: the count of textures returns to the menu's own.
TEST(SceneTexturesTest, AScenesPicturesAreReleasedWhenItIsLeft) {
    SceneHarness game;
    ASSERT_EQ(game.Run("wait 1\n"), 0) << game.errors;
    const int menu = Texture::LiveCount();
    game.world().LoadScene(Constants::learningScene);
    ASSERT_EQ(game.Run("wait-until-scene Reading 1\nwait 1\n"), 0) << game.errors;
    const int reading = Texture::LiveCount();
    game.world().LoadScene(Constants::mainScene);
    ASSERT_EQ(game.Run("wait-until-scene NewUI 1\nwait 1\n"), 0) << game.errors;
    EXPECT_GT(menu, 10);
    EXPECT_GT(reading, menu + 10);
    EXPECT_EQ(Texture::LiveCount(), menu);
}

} // namespace
