/*
 * Holds the table of levels that can be opened directly and turns a chosen row into the state its
 * scene starts from. A caller looks a row up by name, then prepares the world with it before the
 * first scene is loaded.
 */
#include "app/LevelLaunch.h"

#include "core/Constants.h"
#include "core/GameSubscriptionStatus.h"
#include "core/ModuleHandler.h"
#include "core/UIDataManager.h"
#include "core/checkMode.h"
#include "engine/core/World.h"

namespace LevelLaunch {

// Built once, at the first call, and kept to the program's end, so the pointers that Find gives
// out stay good.
const std::array<Level, levelCount>& Levels() {
    static const std::array<Level, levelCount> levels = {{
        {"capital-reading", LevelsList::CapitalReading, Constants::learningScene, 2},
        {"capital-matching", LevelsList::CapitalMatching, Constants::bonusRoundMatchMakingScene, 2},
        {"small-reading", LevelsList::SmallReading, Constants::learningScene, 1},
        {"small-matching", LevelsList::SmallMatching, Constants::bonusRoundMatchMakingScene, 1},
        {"capital-writing", LevelsList::CapitalWriting, Constants::writingScene, 2},
        {"capital-memory", LevelsList::CapitalMemory, Constants::bonusRoundMemoryScene, 2},
        {"small-writing", LevelsList::SmallWriting, Constants::writingScene, 1},
        {"small-memory", LevelsList::SmallMemory, Constants::bonusRoundMemoryScene, 1},
    }};
    return levels;
}

// The name has to match exactly, letter case included.
const Level* Find(std::string_view name) {
    for (const Level& level : Levels())
        if (name == level.name) return &level;
    return nullptr;
}

void Prepare(World& world, const Level& level) {
    GameObject* holder = world.CreateObject("UIDataManager");
    holder->AddComponent<UIDataManager>()->currentLevel = level.kind;
    // The level's scene is loaded after this, and the holder with the level kind has to survive
    // that load.
    world.DontDestroyOnLoad(holder);

    GameSubscriptionStatus& record = GameSubscriptionStatus::Shared();
    UIDataManager::MenuStart(record);
    record.GameStarted();
    checkMode::modeset = 1;
    // The module is told by its game scene: exactly one has a case code.
    const auto code = [&level](const std::string& scene) {
        return level.scene == scene ? level.caseCode : 0;
    };
    // For capital-writing the writing module gets 2 and the other three get 0, which also
    // overwrites whatever they held before.
    ModuleHandler::ReadingLevel(code(Constants::learningScene));
    ModuleHandler::BonusRoundMatchMakingLevel(code(Constants::bonusRoundMatchMakingScene));
    ModuleHandler::WritingLevel(code(Constants::writingScene));
    ModuleHandler::BonusRoundMemoryLevel(code(Constants::bonusRoundMemoryScene));
}

} // namespace LevelLaunch
