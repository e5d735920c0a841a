/*
 * Builds a belt display over a made-up list and checks the colours, the medal and the trophy it
 * shows. The display takes LevelIndex from the store when it is activated, steps its own copy in
 * OnLevelUp and writes it back when its object is deactivated, so a test must set LevelIndex
 * before it calls Display. The store lives in memory and is opened anew for each test, so no index
 * carries over.
 */
#include "menu/BeltManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "menu/BeltHandler.h"
#include "presentation/LoggedProblems.h"

namespace {

// Entry i of a list has the belt colour (i / 10, 0, 0) and the medal colour (0, i / 10, 0).
std::shared_ptr<BeltHandler> List(int count, BeltOption option = BeltOption::OnlyBelt) {
    auto list = std::make_shared<BeltHandler>();
    // The lists here have at most ten entries, so i / 10 stays below 1 and each belt colour tells
    // which entry is shown.
    for (int i = 0; i < count; ++i)
        list->levels.push_back({Color(i / 10.f, 0, 0), Color(0, i / 10.f, 0), option});
    return list;
}

class BeltManagerTest : public ::testing::Test {
  protected:
    BeltManagerTest() { Store::Shared().Open(":memory:"); }
    ~BeltManagerTest() override { Store::Shared().Close(); }

    // A belt display over `list`, activated.
    BeltManager* Display(std::shared_ptr<const BeltHandler> list) {
        BeltManager* made = nullptr;
        // The callback fills in the list and the images before the object is activated, as the
        // display reads them at that moment. It also sets made, which is therefore valid on
        // return.
        world.Instantiate(
            [&](GameObject& o) {
                made = o.AddComponent<BeltManager>();
                made->beltList = std::move(list);
                made->belt = world.CreateObject("Belt", &o)->AddComponent<Image>();
                made->medal = world.CreateObject("Medal", &o)->AddComponent<Image>();
                made->trophy = world.CreateObject("Trophy", &o)->AddComponent<Image>();
            },
            "BeltDisplay");
        return made;
    }

    World world;
};

TEST_F(BeltManagerTest, LevellingUpFromTheLastEntryWrapsToTheFirstAndIsStoredOnClose) {
    Store::Shared().SetInt("LevelIndex", 9);
    BeltManager* display = Display(List(10));
    EXPECT_EQ(display->belt->color, Color(0.9f, 0, 0));
    display->OnLevelUp();
    EXPECT_EQ(display->belt->color, Color(0, 0, 0));
    EXPECT_EQ(Store::Shared().GetInt("LevelIndex", -1), 9) << "stored only on close";
    // Deactivating the object is the close that writes the index.
    display->gameObject->SetActive(false);
    EXPECT_EQ(Store::Shared().GetInt("LevelIndex", -1), 0);
}

TEST_F(BeltManagerTest, LevellingUpFromOutsideTheListStartsFromItsNearestEnd) {
    for (auto [stored, shown] : {std::pair{12, 1}, std::pair{-3, 1}, std::pair{4, 5}}) {
        SCOPED_TRACE(stored);
        Store::Shared().SetInt("LevelIndex", stored);
        LoggedProblems problems;
        BeltManager* display = Display(List(10));
        // An index outside 0 to 9 logs one line as the display starts; 4 logs none.
        EXPECT_EQ(problems.lines.size(), stored < 0 || stored >= 10 ? 1u : 0u);
        display->OnLevelUp();
        EXPECT_EQ(display->belt->color, Color(shown / 10.f, 0, 0));
        // The old display must be gone, with a frame to carry that out, before the next case sets
        // LevelIndex, because a closing display writes its own index there.
        world.Destroy(display->gameObject);
        world.Frame(1 / 60.f);
    }
}

TEST_F(BeltManagerTest, TheOptionShowsTheMedalInItsColourAndTheTrophy) {
    const struct {
        BeltOption option;
        bool medal, trophy;
    } cases[] = {
        {BeltOption::OnlyBelt, false, false},
        {BeltOption::WithMedal, true, false},
        {BeltOption::MedalAndTrophy, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.option));
        Store::Shared().SetInt("LevelIndex", 3);
        BeltManager* display = Display(List(5, c.option));
        EXPECT_EQ(display->belt->color, Color(0.3f, 0, 0));
        EXPECT_EQ(display->medal->gameObject->ActiveSelf(), c.medal);
        EXPECT_EQ(display->trophy->gameObject->ActiveSelf(), c.trophy);
        // A hidden medal is not tinted and keeps the default colour; index 3 gives a shown one 3 /
        // 10 green.
        EXPECT_EQ(display->medal->color, c.medal ? Color(0, 0.3f, 0) : Color());
        world.Destroy(display->gameObject);
        world.Frame(1 / 60.f);
    }
}

TEST_F(BeltManagerTest, AnEmptyListShowsNothingAndLevellingUpLogsALine) {
    LoggedProblems problems;
    BeltManager* display = Display(List(0));
    display->OnLevelUp();
    // One line comes from starting on an empty list, the other from OnLevelUp.
    EXPECT_EQ(problems.lines.size(), 2u);
    EXPECT_EQ(display->belt->color, Color());
}

} // namespace
