/*
 * Sets module levels and the train spot through a ModuleManager component in a bare World, then
 * reads them back from ModuleHandler's static functions. That state belongs to no World, so the
 * tests clear it themselves with Reset.
 */
#include <gtest/gtest.h>

#include "core/ModuleHandler.h"
#include "core/ModuleManager.h"
#include "engine/core/World.h"

namespace {

TEST(ModuleManager, EachSetterLeavesExactlyOneModuleLevel) {
    ModuleHandler::Reset();
    World world;
    auto* m = world.CreateObject("ModuleManager")->AddComponent<ModuleManager>();
    EXPECT_EQ(ModuleManager::instance, m);
    struct Case {
        void (ModuleManager::*setter)(int);
        int reading, matching, writing, memory;
    };
    // Each row expects the 2 passed to the setter in its own module's column and 0 in the other
    // three.
    const Case cases[] = {
        {&ModuleManager::ReadingModuleSetter, 2, 0, 0, 0},
        {&ModuleManager::BonusModuleMatchMakingSetter, 0, 2, 0, 0},
        {&ModuleManager::WritintingModuleSetter, 0, 0, 2, 0},
        {&ModuleManager::BonusModuleMemorySetter, 0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        // Start from every module set, so a setter that forgets one shows.
        ModuleHandler::ReadingLevel(1);
        ModuleHandler::BonusRoundMatchMakingLevel(1);
        ModuleHandler::WritingLevel(1);
        ModuleHandler::BonusRoundMemoryLevel(1);
        (m->*c.setter)(2);
        EXPECT_EQ(ModuleHandler::ReadingLevel(), c.reading);
        EXPECT_EQ(ModuleHandler::BonusRoundMatchMakingLevel(), c.matching);
        EXPECT_EQ(ModuleHandler::WritingLevel(), c.writing);
        EXPECT_EQ(ModuleHandler::BonusRoundMemoryLevel(), c.memory);
    }
}

TEST(ModuleManager, TrainSceneSpotIsMinus320PerBox) {
    World world;
    auto* m = world.CreateObject("ModuleManager")->AddComponent<ModuleManager>();
    // Three boxes give 3 * -320 = -960; zero boxes must bring the spot back to 0.
    m->TrainSceneSpot(3);
    EXPECT_FLOAT_EQ(ModuleHandler::TrainSceneSpot(), -960);
    m->TrainSceneSpot(0);
    EXPECT_FLOAT_EQ(ModuleHandler::TrainSceneSpot(), 0);
    // The spot is static and would otherwise carry over into later tests of the same process.
    ModuleHandler::Reset();
}

} // namespace
