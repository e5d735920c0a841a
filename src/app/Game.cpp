#include "app/Game.h"

#include "core/Constants.h"
#include "core/EventManager.h"
#include "core/GameSubscriptionStatus.h"
#include "core/ModuleHandler.h"
#include "core/checkMode.h"
#include "engine/core/World.h"
#include "engine/run/Application.h"
#include "parent/ChildProfiles.h"
#include "scenes/MatchingScene.h"
#include "scenes/MemoryScene.h"
#include "scenes/NewUIScene.h"
#include "scenes/ReadingScene.h"
#include "scenes/WritingScene.h"

namespace Game {

void RegisterScenes(World& world) {
    world.RegisterScene(Constants::mainScene, BuildNewUIScene);
    world.RegisterScene(Constants::learningScene, BuildReadingScene);
    world.RegisterScene(Constants::bonusRoundMatchMakingScene, BuildMatchingScene);
    world.RegisterScene(Constants::writingScene, BuildWritingScene);
    world.RegisterScene(Constants::bonusRoundMemoryScene, BuildMemoryScene);
}

void OpenRun(World& world) {
    ChildProfiles::Use(Application::Prefs());
    RegisterScenes(world);
}

const char* FirstScene() {
    return Constants::mainScene.c_str();
}

bool HasScene(const std::string& name) {
    World probe; // registering only records the builders
    RegisterScenes(probe);
    return probe.HasScene(name);
}

void ResetRunState() {
    ModuleHandler::Reset();
    checkMode::Reset();
    GameSubscriptionStatus::Reset();
    EventManager::Reset();
}

GameEntry Entry() {
    return {OpenRun, FirstScene(), ResetRunState};
}

} // namespace Game
