/*
 * Drives the writing scene by scripted input and reads back its state. Construction fills the
 * store and the global mode and case before opening the scene; a letter must then be chosen before
 * its points can be touched or looked up. The accessors return objects the scene holds through
 * static instances, so they need the scene loaded.
 */
#include "writing/WritingGame.h"

#include <gtest/gtest.h>

#include "core/Constants.h"
#include "core/ModuleHandler.h"
#include "core/checkMode.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "presentation/CarousalAnimation.h"
#include "writing/CharacterFillScript.h"
#include "writing/UIManager.h"
#include "writing/WritingObjectHandler.h"
#include "writing/WritingTutorial.h"

WritingGame::WritingGame(const Setup& setup)
    : SceneGame(
          [&](Store& store) {
              store.SetString("Version", Constants::VersionControl);
              store.SetInt("LevelList", setup.progress);
              // Only the counter of the chosen case is written; the other case's key is left
              // alone.
              store.SetInt(setup.caseCode == 1 ? "WriteSmall" : "WriteCap", setup.letterCounter);
          },
          setup.width, setup.height) {
    Random::Seed(setup.seed);
    // Mode and case are global and outlive a game, so each construction sets both before the scene
    // opens.
    checkMode::modeset = setup.mode;
    ModuleHandler::WritingLevel(setup.caseCode);
    // As the level button's router does.
    Open(Constants::writingScene,
         setup.caseCode == 1 ? LevelsList::SmallWriting : LevelsList::CapitalWriting);
    Script("tap playWholeAlphabetButton\n"); // the opening song stops
}

void WritingGame::ChooseLetter(int letter) {
    Carousel().SetLetterPop(letter);
    Wait(0.1);
    Script("tap carousalButton\n");
}

void WritingGame::Touch(int stroke, int point) {
    const std::string name = "Stroke" + std::to_string(stroke) + "/Point" + std::to_string(point);
    // A drag from a point to itself presses without moving; 0.05 s is three frames of 1/60 s.
    Script("drag " + name + " " + name + " 0.05\n");
}

void WritingGame::TraceFrom(int stroke) {
    CharacterFillScript* letter = Letter();
    // A failed assertion leaves only this function; the calling test runs on.
    ASSERT_NE(letter, nullptr);
    const auto strokes = static_cast<int>(letter->paths.size());
    for (int k = stroke; k < strokes; ++k)
        for (int i = 0; i < static_cast<int>(letter->paths[k].pathPoints.size()); ++i)
            Touch(k, i);
}

Vector2 WritingGame::Pixel(Vector3 world) {
    const Vector3 screen = Camera::main->WorldToScreenPoint(world);
    // Screen y counts up from the bottom: at height 720, y 700 becomes 20.
    return {screen.x, static_cast<float>(Screen::height) - screen.y};
}

CharacterFillScript* WritingGame::Letter() {
    return Controller().CurrentCharacter();
}

// Needs a letter on screen and indices in range, counted from 0; neither is checked.
GameObject* WritingGame::Point(int stroke, int point) {
    return Letter()->paths[stroke].pathPoints[point]->gameObject;
}

std::vector<std::string> WritingGame::Played(const std::string& group) {
    std::vector<std::string> clips;
    // Repeats stay in log order, so the result's size counts the plays.
    for (const SoundPlay& play : Audio::PlayLog())
        if (play.group == group) clips.push_back(play.clip);
    return clips;
}

WritingObjectHandler& WritingGame::Controller() {
    return *WritingObjectHandler::instance;
}

WritingTutorial& WritingGame::Tutorial() {
    return *WritingTutorial::instance;
}

GamePlayView& WritingGame::PlayView() {
    return *UIManager::instance->gamePlayView;
}

CarousalAnimation& WritingGame::Carousel() {
    return *UIManager::instance->carousal;
}
