#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "cards/CardScript.h"
#include "cards/MatchingGame.h"
#include "core/Constants.h"
#include "core/EventManager.h"
#include "engine/OffscreenFrame.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/CarousalAnimation.h"
#include "reading/CharacterRelease.h"
#include "reading/ReadingGame.h"
#include "scenes/SceneHarness.h"
#include "writing/CharacterFillScript.h"
#include "writing/WritingGame.h"

namespace {

struct ScreenSize {
    int width, height;
};

// 16:9, the two 1080-line and 960-line screens that once lost their buttons,
// 4:3, 20:9 and 16:10.
const ScreenSize sizes[] = {{1280, 720}, {1920, 1080}, {1707, 960},
                            {1024, 768}, {2400, 1080}, {1280, 800}};

std::string SizeName(const ::testing::TestParamInfo<ScreenSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// Where one drawing component shows on the screen: the frame is drawn with it
// and without it, and the pixels that differ are counted (inside `area`, in
// pixels from the top left, when it has one).
struct Footprint {
    int pixels = 0;
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
};

std::vector<Uint8> DrawnFrame(World& world) {
    OffscreenFrame frame(Screen::width, Screen::height);
    DrawFrame(world, frame.Draw());
    return frame.Pixels();
}

Footprint FootprintOf(World& world, Component& drawing, const RectTransform* area = nullptr) {
    const std::vector<Uint8> with = DrawnFrame(world);
    drawing.SetEnabled(false);
    const std::vector<Uint8> without = DrawnFrame(world);
    drawing.SetEnabled(true);
    int x0 = 0, y0 = 0, x1 = Screen::width, y1 = Screen::height;
    if (area) {
        float x, y, w, h;
        area->ScreenRect(x, y, w, h);
        x0 = std::max(0, static_cast<int>(x));
        y0 = std::max(0, static_cast<int>(y));
        x1 = std::min(x1, static_cast<int>(x + w));
        y1 = std::min(y1, static_cast<int>(y + h));
    }
    Footprint f;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const size_t at = (static_cast<size_t>(y) * Screen::width + x) * 4;
            bool differs = false;
            for (int c = 0; c < 3; ++c)
                differs = differs || std::abs(with[at + c] - without[at + c]) > 8;
            if (!differs) continue;
            ++f.pixels;
            f.left = std::min(f.left, x);
            f.right = std::max(f.right, x);
            f.top = std::min(f.top, y);
            f.bottom = std::max(f.bottom, y);
        }
    return f;
}

// The button's picture covers at least half of its rectangle on the screen.
void ExpectButtonDrawn(World& world, const std::string& name) {
    SCOPED_TRACE(name);
    GameObject* button = world.Find(name);
    ASSERT_NE(button, nullptr) << "not active";
    const RectTransform& rect = RectTransform::Of(*button);
    float x, y, w, h;
    ASSERT_TRUE(rect.ScreenRect(x, y, w, h));
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
    EXPECT_LE(x + w, Screen::width);
    EXPECT_LE(y + h, Screen::height);
    const Footprint f = FootprintOf(world, *button->GetComponent<Image>(), &rect);
    EXPECT_GT(f.pixels, 0.5f * w * h) << "of " << w << "x" << h << " pixels";
}

// The avatar is drawn whole, at the left of the screen; returns where.
Footprint ExpectAvatarDrawn(World& world, Component& avatar) {
    const Footprint f = FootprintOf(world, avatar);
    const float height = static_cast<float>(Screen::height);
    EXPECT_GT(f.pixels, 0.015f * height * height) << "drawn at its size";
    EXPECT_GT(f.left, 0) << "cut at the left edge";
    EXPECT_LT(f.right, Screen::width / 3) << "at the left";
    EXPECT_GT(f.top, 0);
    return f;
}

// The reading scene's avatar stands in the world, as high as at every size
// and the same distance from the left edge.
void ExpectReadingAvatarDrawn(World& world) {
    GameObject* avatar = world.Find("avatar");
    ASSERT_NE(avatar, nullptr) << "not shown";
    const Footprint f = ExpectAvatarDrawn(world, *avatar->GetComponent<SkeletonAnimation>());
    const float height = static_cast<float>(Screen::height);
    EXPECT_GT(f.pixels, 0.03f * height * height) << "drawn at its size";
    EXPECT_GT(f.left / height, 0.02f) << "away from the edge";
    EXPECT_LT(f.left / height, 0.08f) << "at the left edge, not inside the screen";
}

ReadingGame::Setup OnScreen(ScreenSize size) {
    ReadingGame::Setup setup;
    setup.width = size.width;
    setup.height = size.height;
    return setup;
}

class ScreenSizes : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(ScreenSizes, TheReadingSceneDrawsItsButtonsAndTheAvatarOnBothScreens) {
    ReadingGame::Setup setup = OnScreen(GetParam());
    setup.letterCounter = 3; // A to C done: with C in front both arrows show
    ReadingGame game(setup);
    game.Script("tap leftButton\nwait 0.6\n");
    World& world = game.world();
    {
        SCOPED_TRACE("letter selection");
        for (const char* button : {"readingBackButton", "soundButton", "leftButton", "rightButton",
                                   "carousalButtonImage"})
            ExpectButtonDrawn(world, button);
        ExpectReadingAvatarDrawn(world);
    }
    game.Script("tap carousalButton\n");
    game.WaitForPlay();
    {
        SCOPED_TRACE("play view");
        for (const char* button : {"gamePlayBackButton", "soundButton"})
            ExpectButtonDrawn(world, button);
        ExpectReadingAvatarDrawn(world);
    }
    GameObject* target = world.CreateObject(CharacterRelease::nameMainCharacter);
    for (int i = 0; i < 3; ++i)
        EventManager::CallOnPlayerCollide(target);
    game.Script("wait-until-active nextButton 4.5\n");
    ExpectButtonDrawn(world, "nextButton");
    game.Script("tap nextButton\nwait 0.5\nexpect-active readingView\n");
    {
        SCOPED_TRACE("the next letter's selection");
        ExpectButtonDrawn(world, "readingBackButton");
        ExpectReadingAvatarDrawn(world);
    }
}

TEST_P(ScreenSizes, TheLevelMapDrawsItsButtonsAndTheAvatar) {
    SceneHarness game(
        [](Store& store) {
            store.SetString("Version", Constants::VersionControl);
            store.SetInt("Gender", 1);
        },
        GetParam().width, GetParam().height);
    ASSERT_EQ(game.Run("wait-until-active AdvancedButton 9\ntap AdvancedButton\nwait 6\n"), 0)
        << game.errors;
    for (const char* button : {"mapBackButton", "beltButton", "currentLevelButton", "soundButton"})
        ExpectButtonDrawn(game.world(), button);
    GameObject* avatar = game.world().Find("BoyA");
    ASSERT_NE(avatar, nullptr) << "not shown";
    ExpectAvatarDrawn(game.world(), *avatar->GetComponent<SkeletonGraphic>());
}

bool Overlap(const Footprint& a, const Footprint& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}
Footprint RectOf(const GameObject& element) {
    float x, y, w, h;
    RectTransform::Of(const_cast<GameObject&>(element)).ScreenRect(x, y, w, h);
    return {static_cast<int>(w * h), static_cast<int>(x), static_cast<int>(y),
            static_cast<int>(x + w), static_cast<int>(y + h)};
}

// Two columns of four cards, each big enough for a child's finger, wholly on
// the screen, clear of each other, of the buttons and of the avatar, with
// its letter drawn inside it.
TEST_P(ScreenSizes, TheMatchingSceneFitsItsCardsButtonsAndAvatar) {
    MatchingGame::Setup setup;
    setup.width = GetParam().width;
    setup.height = GetParam().height;
    MatchingGame game(setup);
    game.WaitForPlay();
    World& world = game.world();
    for (const char* button : {"matchingBackButton", "soundButton"})
        ExpectButtonDrawn(world, button);
    GameObject* avatar = world.Find("avatar");
    ASSERT_NE(avatar, nullptr);
    const Footprint body = FootprintOf(world, *avatar->GetComponent<SkeletonAnimation>());
    const float height = static_cast<float>(Screen::height);
    EXPECT_GT(body.pixels, 0.03f * height * height) << "drawn at its size";
    EXPECT_LT(body.bottom, Screen::height + 1);

    std::vector<Footprint> taken = {RectOf(*world.Find("matchingBackButton")),
                                    RectOf(*world.Find("soundButton")),
                                    RectOf(*world.Find("scoreData")), body};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE("Card" + std::to_string(i));
        const GameObject& card = *game.Card(i).gameObject;
        const Footprint place = RectOf(card);
        EXPECT_GE(place.left, 0);
        EXPECT_GE(place.top, 0);
        EXPECT_LE(place.right, Screen::width);
        EXPECT_LE(place.bottom, Screen::height);
        EXPECT_GT(place.bottom - place.top, 0.17f * height) << "a finger's size";
        for (const Footprint& other : taken)
            EXPECT_FALSE(Overlap(place, other));
        taken.push_back(place);
        const Footprint letter = FootprintOf(world, *game.Card(i).cardText);
        EXPECT_GT(letter.bottom - letter.top, 0.4f * (place.bottom - place.top)) << "big";
        EXPECT_GT(letter.left, place.left);
        EXPECT_GT(letter.top, place.top);
        EXPECT_LT(letter.right, place.right);
        EXPECT_LT(letter.bottom, place.bottom);
    }
    game.ClearSet();
    ExpectButtonDrawn(world, "nextButton");
}

// Two rows of four cards, each big enough for a child's finger, wholly on
// the screen, clear of each other, of the buttons, of the score and of the
// avatar where it rests, with the letter inside the card; the next button
// over the empty table.
TEST_P(ScreenSizes, TheMemorySceneFitsItsCardsButtonsAndAvatar) {
    MatchingGame::Setup setup = MatchingGame::Memory();
    setup.width = GetParam().width;
    setup.height = GetParam().height;
    MatchingGame game(setup);
    game.Wait(2); // face up
    World& world = game.world();
    for (const char* button : {"memoryBackButton", "soundButton"})
        ExpectButtonDrawn(world, button);
    const float height = static_cast<float>(Screen::height);
    const Footprint avatar =
        FootprintOf(world, *world.Find("uiAvatar")->GetComponent<SkeletonGraphic>());
    EXPECT_GT(avatar.pixels, 0.012f * height * height) << "drawn at its size";
    EXPECT_GE(avatar.top, 0);

    std::vector<Footprint> taken = {RectOf(*world.Find("memoryBackButton")),
                                    RectOf(*world.Find("soundButton")),
                                    RectOf(*world.Find("scoreData")), avatar};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE("Card" + std::to_string(i));
        const Footprint place = RectOf(*game.Card(i).gameObject);
        EXPECT_GE(place.left, 0);
        EXPECT_GE(place.top, 0);
        EXPECT_LE(place.right, Screen::width);
        EXPECT_LE(place.bottom, Screen::height);
        EXPECT_GT(place.bottom - place.top, 0.25f * height) << "a finger's size";
        for (const Footprint& other : taken)
            EXPECT_FALSE(Overlap(place, other));
        taken.push_back(place);
        const Footprint letter = FootprintOf(world, *game.Card(i).cardText);
        EXPECT_GT(letter.bottom - letter.top, 0.4f * (place.bottom - place.top)) << "big";
        EXPECT_GT(letter.left, place.left);
        EXPECT_GT(letter.top, place.top);
        EXPECT_LT(letter.right, place.right);
        EXPECT_LT(letter.bottom, place.bottom);
    }
    game.WaitForPlay();
    game.ClearSet();
    ExpectButtonDrawn(world, "nextButton");
}

// The next arrow and the song's button are far apart: a child who taps next
// twice does not start the 20-second song, nor anything else.
TEST_P(ScreenSizes, ASecondTapWhereNextWasStartsNothing) {
    ReadingGame game(OnScreen(GetParam()));
    game.ChooseLetter(0);
    game.WaitForPlay();
    GameObject* target = game.world().CreateObject(CharacterRelease::nameMainCharacter);
    for (int i = 0; i < 3; ++i)
        EventManager::CallOnPlayerCollide(target);
    game.Script("wait-until-active nextButton 4.5\n");
    float x, y, w, h;
    ASSERT_TRUE(RectTransform::Of(*game.world().Find("nextButton")).ScreenRect(x, y, w, h));
    const std::string where = std::to_string(static_cast<int>(x + w / 2)) + " " +
                              std::to_string(static_cast<int>(y + h / 2));
    game.Script("tap nextButton\nwait 0.2\ntap-at " + where +
                "\nwait 0.5\nexpect-active readingView\nexpect-inactive onPlayView\n");
    const CarousalAnimation& carousel = game.Carousel();
    EXPECT_EQ(carousel.carousalButtonImage->sprite, carousel.playSpriteCarosual) << "song started";
    EXPECT_EQ(carousel.AlphabetIndex(), 1u) << "B waits in front";
}

// Every falling object stays on the screen and clear of the columns of the
// back and sound buttons, from its release until it leaves at the bottom.
TEST_P(ScreenSizes, FallingObjectsStayBetweenTheTopButtons) {
    ReadingGame game(OnScreen(GetParam()));
    game.ChooseLetter(4); // E: pictures and the letters C and D fall too
    game.WaitForPlay();
    float x, y, w, h;
    ASSERT_TRUE(RectTransform::Of(*game.world().Find("gamePlayBackButton")).ScreenRect(x, y, w, h));
    const float left = x + w;
    ASSERT_TRUE(RectTransform::Of(*game.world().Find("soundButton")).ScreenRect(x, y, w, h));
    const float right = x;
    ASSERT_LT(left, right);

    const Camera& camera = *Camera::main;
    int checked = 0;
    float lowest = right, highest = left; // the span the objects used
    for (int frame = 0; frame < 60 * 30; ++frame) {
        game.Wait(1.0 / 60);
        for (SpriteRenderer* object : game.Spawner().fallingObjects) {
            if (!object->gameObject->ActiveInHierarchy() || !object->sprite) continue;
            const float middle = camera.WorldToScreenPoint(object->transform().Position()).x;
            const float half = object->DrawnSize().x / 2 / camera.UnitsPerPixel();
            lowest = std::min(lowest, middle - half);
            highest = std::max(highest, middle + half);
            ++checked;
            ASSERT_GE(middle - half, left) << object->gameObject->name << " under the back button";
            ASSERT_LE(middle + half, right)
                << object->gameObject->name << " under the sound button";
        }
    }
    EXPECT_GT(checked, 60 * 20) << "objects fell";
    EXPECT_GT(highest - lowest, 0.5f * (right - left)) << "spread across the room they have";
}

// A screen rectangle, in pixels from the top left.
struct Rect {
    float left, top, right, bottom;
    bool Overlaps(const Rect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

Rect ScreenRectOf(World& world, const std::string& name) {
    float x = 0, y = 0, w = 0, h = 0;
    GameObject* element = world.Find(name);
    EXPECT_NE(element, nullptr) << name;
    if (element) RectTransform::Of(*element).ScreenRect(x, y, w, h);
    return {x, y, x + w, y + h};
}

// Where the letter on screen is drawn.
Rect LetterRect(WritingGame& game) {
    const auto& picture = *game.Letter()->gameObject->GetComponent<SpriteRenderer>();
    const Vector2 half = picture.DrawnSize() * 0.5f;
    const Vector3 middle = picture.transform().Position();
    const Vector2 topLeft = WritingGame::Pixel(middle + Vector3(-half.x, half.y, 0));
    const Vector2 bottomRight = WritingGame::Pixel(middle + Vector3(half.x, -half.y, 0));
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// The writing scene's buttons and avatar are drawn at every size, and each
// letter is drawn large, whole on the screen and clear of the buttons and
// the avatar.
TEST_P(ScreenSizes, TheWritingSceneDrawsItsButtonsAndALargeLetterClearOfThem) {
    WritingGame::Setup setup;
    setup.width = GetParam().width;
    setup.height = GetParam().height;
    setup.letterCounter = 3; // A to C done: with C in front both arrows show
    WritingGame game(setup);
    game.Script("tap leftButton\nwait 0.6\n");
    World& world = game.world();
    {
        SCOPED_TRACE("letter selection");
        for (const char* button : {"writingBackButton", "soundButton", "leftButton", "rightButton",
                                   "carousalButtonImage"})
            ExpectButtonDrawn(world, button);
        ExpectReadingAvatarDrawn(world);
    }
    const float height = static_cast<float>(Screen::height);
    for (int letter : {0, 12, 22}) { // A, M and W, the widest
        SCOPED_TRACE(std::string("letter ") + static_cast<char>('A' + letter));
        game.ChooseLetter(letter);
        game.Wait(0.1);
        for (const char* button : {"gamePlayBackButton", "soundButton"})
            ExpectButtonDrawn(world, button);
        ExpectReadingAvatarDrawn(world);
        const Rect drawn = LetterRect(game);
        EXPECT_GE(drawn.left, 0);
        EXPECT_LE(drawn.right, Screen::width);
        EXPECT_GE(drawn.top, 0);
        EXPECT_LE(drawn.bottom, height);
        EXPECT_GT(drawn.bottom - drawn.top, 0.45f * height) << "large";
        for (const char* button : {"gamePlayBackButton", "soundButton"})
            EXPECT_FALSE(drawn.Overlaps(ScreenRectOf(world, button))) << button;
        const Footprint avatar =
            FootprintOf(world, *world.Find("avatar")->GetComponent<SkeletonAnimation>());
        EXPECT_LT(avatar.right, drawn.left) << "the avatar stands beside the letter";
        game.TraceFrom(0);
        game.Script("wait-until-active nextCharacterButton 3\n");
        ExpectButtonDrawn(world, "nextCharacterButton");
        EXPECT_FALSE(drawn.Overlaps(ScreenRectOf(world, "nextCharacterButton")));
        game.Script("tap nextCharacterButton\nwait 0.3\n");
    }
}

INSTANTIATE_TEST_SUITE_P(EachSize, ScreenSizes, ::testing::ValuesIn(sizes), SizeName);

} // namespace
