/*
 * Ties scene names to the functions that build them and packs the game's start into one entry. A
 * run goes through OpenRun, which registers the scenes, and then begins at the first scene's name.
 */
#include "app/Game.h"

#include "core/Constants.h"
#include "core/EventManager.h"
#include "core/GameSubscriptionStatus.h"
#include "core/ModuleHandler.h"
#include "core/checkMode.h"
#include "engine/core/World.h"
#include "engine/store/Store.h"
#include "parent/ChildProfiles.h"
#include "scenes/MatchingScene.h"
#include "scenes/MemoryScene.h"
#include "scenes/NewUIScene.h"
#include "scenes/ReadingScene.h"
#include "scenes/WritingScene.h"

namespace Game {

// The menu's builder keeps its own copy of the leaderboard setting, because it runs when the scene
// is built, not during this call.
void RegisterScenes(World& world, const RunSettings& settings) {
    // The menu logs in to the leaderboard the command line names, if it does.
    world.RegisterScene(Constants::mainScene, [leaderboard = settings.leaderboard](World& w) {
        BuildNewUIScene(w, leaderboard);
    });
    world.RegisterScene(Constants::learningScene, BuildReadingScene);
    world.RegisterScene(Constants::bonusRoundMatchMakingScene, BuildMatchingScene);
    world.RegisterScene(Constants::writingScene, BuildWritingScene);
    world.RegisterScene(Constants::bonusRoundMemoryScene, BuildMemoryScene);
}

void OpenRun(World& world, const RunSettings& settings) {
    ChildProfiles::Use(Store::Shared());
    RegisterScenes(world, settings);
}

const char* FirstScene() {
    return Constants::mainScene.c_str();
}

bool HasScene(const std::string& name) {
    World probe; // registering only records the builders
    // Default settings are enough, since they affect what the menu's builder does and not which
    // names are registered.
    RegisterScenes(probe, {});
    return probe.HasScene(name);
}

void ResetRunState() {
    ModuleHandler::Reset();
    checkMode::Reset();
    GameSubscriptionStatus::Reset();
    EventManager::Reset();
}

GameEntry Entry() {
    // With --launch, main swaps the first scene and wraps OpenRun, so the level is prepared after
    // the scenes are registered.
    return {OpenRun, FirstScene(), ResetRunState};
}

} // namespace Game
