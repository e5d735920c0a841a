/*
 * Drives the reading scene for tests. The constructor writes the saved progress into the store,
 * fixes the random seed, mode and letter case, and only then opens the scene, so the scene loads
 * with all of them in place. The helpers then step frames and reach the live objects through the
 * scene's singletons, looked up anew on each call.
 */
#include "reading/ReadingGame.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/Constants.h"
#include "core/ModuleHandler.h"
#include "core/checkMode.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Store.h"
#include "presentation/CarousalAnimation.h"
#include "reading/CharacterRelease.h"
#include "reading/ReadingAlphabetLevelManager.h"
#include "reading/UIManger.h"

ReadingGame::ReadingGame(const Setup& setup)
    : SceneGame(
          [&](Store& store) {
              store.SetString("Version", Constants::VersionControl);
              store.SetInt("LevelList", setup.progress);
              store.SetInt(setup.caseCode == 1 ? "ReadSmall" : "ReadCap", setup.letterCounter);
          },
          setup.width, setup.height, setup.leaderboard) {
    Random::Seed(setup.seed);
    checkMode::modeset = setup.mode;
    ModuleHandler::ReadingLevel(setup.caseCode);
    Open(Constants::learningScene, std::nullopt);
    Script("tap playWholeAlphabetButton\n"); // the opening song stops
}

void ReadingGame::ChooseLetter(int letter) {
    Carousel().SetLetterPop(letter);
    Wait(0.1);
    Carousel().OnClickOnCharacter();
}

void ReadingGame::WaitForPlay() {
    // At 1/60 s a frame, 60 * 20 frames give the demonstration 20 s. The assertion below ends only
    // this helper, so a caller still runs on after a failure.
    for (int i = 0; i < 60 * 20 && !world().Find("player"); ++i)
        Frames(1);
    ASSERT_NE(world().Find("player"), nullptr) << "the demonstration did not end";
}

GameObject* ReadingGame::Falling(const std::string& name) {
    for (SpriteRenderer* r : Spawner().fallingObjects)
        if (r->gameObject->ActiveInHierarchy() && r->gameObject->name == name) return r->gameObject;
    return nullptr;
}

ReadingAlphabetLevelManager& ReadingGame::Manager() {
    return *ReadingAlphabetLevelManager::instance;
}

CharacterRelease& ReadingGame::Spawner() {
    return *Manager().characterRelease;
}

CarousalAnimation& ReadingGame::Carousel() {
    return *UIManger::instance->carousal;
}

// Objects before the first target and after the last are not counted: A, Main, B, C, Main, D gives
// 2. Fewer than two targets give 0.
int LongestGap(const std::vector<std::string>& names) {
    int longest = 0, run = 0;
    bool seenTarget = false;
    for (const std::string& name : names) {
        if (name == CharacterRelease::nameMainCharacter) {
            if (seenTarget) longest = std::max(longest, run);
            seenTarget = true;
            run = 0;
        } else {
            ++run;
        }
    }
    return longest;
}
