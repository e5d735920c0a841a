/*
 * Checks how a costume texture reaches the avatar's material and how a wallpaper picture is picked
 * from a list. The fixture builds one material wearing a known texture and hands it to the
 * component under test, so the costume tests act through the component and then read the texture
 * back from that material. The wallpaper test builds its own world and tries the empty list first,
 * before it adds pictures.
 */
#include "presentation/TextureChange.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/LoggedProblems.h"
#include "presentation/WallpaperSetter.h"

namespace {

std::shared_ptr<Texture> Picture(const char* name) {
    return Texture::Filled(2, 2, Color(), name);
}

class TextureChangeTest : public ::testing::Test {
  protected:
    World world;
    std::shared_ptr<Texture> worn = Picture("worn");
    std::shared_ptr<Material> avatar = std::make_shared<Material>(worn);
    // Members are initialised in declaration order, so world and avatar must stay above this one:
    // the lambda uses both.
    TextureChange* change = [this] {
        auto* c = world.CreateObject("Avatar")->AddComponent<TextureChange>();
        c->materialFile = avatar;
        return c;
    }();
};

TEST_F(TextureChangeTest, ApplyNeedsBothAMaterialAndATextureAndDressesTheAvatarsMaterial) {
    const auto belt = Picture("yellow belt");
    const auto beltMaterial = std::make_shared<Material>(Picture("belt's own"));
    const struct {
        const char* name;
        std::shared_ptr<Material> material;
        std::shared_ptr<Texture> texture;
        std::shared_ptr<Texture> expected;
    } cases[] = {
        {"no material", nullptr, belt, worn},
        {"no texture", beltMaterial, nullptr, worn},
        {"neither", nullptr, nullptr, worn},
        {"both", beltMaterial, belt, belt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one avatar, so the old texture is put back before each row and no result
        // carries over.
        avatar->mainTexture = worn;
        change->Apply(c.material, c.texture);
        EXPECT_EQ(avatar->mainTexture, c.expected);
        EXPECT_EQ(beltMaterial->mainTexture->Name(), "belt's own") << "only tested for presence";
    }
}

TEST_F(TextureChangeTest, TheDefaultCostumeNeedsADefaultTextureAndApplyFunctionPutsTheField) {
    // defaultTexture is still null here, so the call must leave the worn texture in place.
    change->ApplyDefault();
    EXPECT_EQ(avatar->mainTexture, worn);
    change->defaultTexture = Picture("default");
    change->ApplyDefault();
    EXPECT_EQ(avatar->mainTexture, change->defaultTexture);

    change->textureImage = Picture("field");
    change->ApplyFunction();
    EXPECT_EQ(avatar->mainTexture, change->textureImage);
}

TEST(WallpaperSetter, ShowsAPictureOfTheListAtRandom) {
    World world;
    GameObject* wall = world.CreateObject("Wallpaper");
    auto* setter = wall->AddComponent<WallpaperSetter>();
    setter->sprite = wall->AddComponent<SpriteRenderer>();
    {
        LoggedProblems problems;
        setter->OnLoadNewSprite();
        EXPECT_EQ(problems.lines.size(), 1u) << "an empty list";
        EXPECT_EQ(setter->sprite->sprite, nullptr);
    }
    for (int i = 0; i < 3; ++i)
        setter->spriteList.push_back(std::make_shared<Sprite>());
    // A fixed seed makes the draws repeatable. With three pictures and an even pick, 30 draws miss
    // one with a chance of about 3 × (2/3)^30, or 0.002 %.
    Random::Seed(3);
    std::set<Sprite*> shown;
    for (int i = 0; i < 30; ++i) {
        setter->OnLoadNewSprite();
        shown.insert(setter->sprite->sprite.get());
    }
    EXPECT_EQ(shown, (std::set<Sprite*>{setter->spriteList[0].get(), setter->spriteList[1].get(),
                                        setter->spriteList[2].get()}));
}

} // namespace
