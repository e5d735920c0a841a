/*
 * Drives a card scene for the tests: the constructor prepares the store and the static game
 * settings and then loads the scene, after which card places are turned into lines of input
 * script. Getters reach the live scene through the manager's static instance. Gestures are meant
 * to follow WaitForPlay, since a fresh deal blocks input at first. The `heard` index marks how far
 * into the shared play log Sounds() has read.
 */
#include "cards/MatchingGame.h"

#include <gtest/gtest.h>

#include "cards/CardScript.h"
#include "cards/CardSetHandler.h"
#include "cards/MatchingBonusRoundManager.h"
#include "cards/RandomLetterGenerator.h"
#include "cards/StringScript.h"
#include "core/Constants.h"
#include "core/ModuleHandler.h"
#include "core/checkMode.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

MatchingGame::MatchingGame(const Setup& setup)
    : SceneGame(
          [&](Store& store) {
              store.SetString("Version", Constants::VersionControl);
              store.SetInt("LevelList", setup.progress);
          },
          setup.width, setup.height) {
    // Seeded before Open so that whatever the scene draws from Random while loading repeats for
    // the same seed. The mode and level must be set by then as well.
    Random::Seed(setup.seed);
    checkMode::modeset = setup.mode;
    const bool memory = setup.game == GameModule::MEMORY;
    if (memory)
        ModuleHandler::BonusRoundMemoryLevel(setup.caseCode);
    else
        ModuleHandler::BonusRoundMatchMakingLevel(setup.caseCode);
    const bool small = setup.caseCode == 1;
    Open(memory ? Constants::bonusRoundMemoryScene : Constants::bonusRoundMatchMakingScene,
         memory ? (small ? LevelsList::SmallMemory : LevelsList::CapitalMemory)
                : (small ? LevelsList::SmallMatching : LevelsList::CapitalMatching));
    // Starts at the end of the log, so the first Sounds() call skips whatever was played while the
    // scene opened.
    heard = Audio::PlayLog().size();
}

void MatchingGame::WaitForPlay() {
    // Gives up after 360 frames, which is 6 s of virtual time.
    for (int i = 0; i < 60 * 6 && InputBlocked(); ++i)
        Frames(1);
    // A failed ASSERT leaves only this function; the calling test carries on.
    ASSERT_FALSE(InputBlocked()) << "the set never took touches";
}

CardScript& MatchingGame::Card(int place) {
    return *Handler().cards[place];
}

// Twins are cards with the same cardName. Without one the failure is recorded and the place itself
// comes back, so the caller still gets a valid index.
int MatchingGame::TwinOf(int place) {
    const auto& cards = Handler().cards;
    for (size_t k = 0; k < cards.size(); ++k)
        if (static_cast<int>(k) != place && cards[k]->cardName == cards[place]->cardName)
            return static_cast<int>(k);
    ADD_FAILURE() << "card " << place << " has no twin";
    return place;
}

void MatchingGame::Drag(int from, int to) {
    // The script finds cards by object name, so "Card3" has to be the card at index 3 of the
    // handler's list.
    Script("drag Card" + std::to_string(from) + " Card" + std::to_string(to) + "\n");
}

void MatchingGame::DragTo(int from, float x, float y) {
    float fx = 0, fy = 0;
    CentreOf(*Card(from).gameObject, fx, fy);
    Script("drag-at " + std::to_string(fx) + " " + std::to_string(fy) + " " + std::to_string(x) +
           " " + std::to_string(y) + "\n");
}

void MatchingGame::DragWithin(int place) {
    float x = 0, y = 0;
    CentreOf(*Card(place).gameObject, x, y);
    std::string script = "down-at " + std::to_string(x) + " " + std::to_string(y) + "\n";
    // Four moves of 15 pixels to the right: from a centre at x 400 the finger goes through 415,
    // 430 and 445 and lifts at 460.
    for (int step = 1; step <= 4; ++step)
        script += "move-at " + std::to_string(x + 15 * step) + " " + std::to_string(y) + "\n";
    Script(script + "up\n");
}

void MatchingGame::Tap(int place) {
    Script("tap Card" + std::to_string(place) + "\n");
}

// A memory pair takes 0.75 s to turn the first card and 3 s to react.
void MatchingGame::ClearSet() {
    const bool memory = Controller().gameType == GameModule::MEMORY;
    const int n = static_cast<int>(Handler().cards.size()) / 2;
    // Walking only the first half clears the set as long as those places hold one card of each
    // pair.
    for (int i = 0; i < n; ++i) {
        if (memory) {
            Tap(i);
            Wait(0.8);
            Tap(TwinOf(i));
            Wait(3.1);
        } else {
            Drag(i, TwinOf(i));
            // Outlasts the cleared pair's shrinking, so the next drag starts once it is gone.
            Wait(1);
        }
    }
    for (int i = 0; i < 60 && !world().Find("nextButton"); ++i)
        Frames(1);
    ASSERT_NE(world().Find("nextButton"), nullptr) << "the set was not cleared";
}

std::vector<std::string> MatchingGame::Sounds() {
    std::vector<std::string> sounds;
    const auto& log = Audio::PlayLog();
    // The index moves past cue plays too, so each log entry is looked at once over all calls.
    for (; heard < log.size(); ++heard)
        if (log[heard].player != cuePlayer)
            sounds.push_back(log[heard].group.empty() ? log[heard].clip : log[heard].group);
    return sounds;
}

void MatchingGame::CentreOf(const GameObject& element, float& x, float& y) {
    float w = 0, h = 0;
    // Writes the top-left corner into x and y, which then move by half the size: a corner at 100
    // with width 80 gives 140.
    element.GetComponent<RectTransform>()->ScreenRect(x, y, w, h);
    x += w / 2;
    y += h / 2;
}

MatchingBonusRoundManager& MatchingGame::Controller() {
    // Looked up on each call instead of being stored, so the getters that go through it follow the
    // current instance.
    return *MatchingBonusRoundManager::instance;
}

CardSetHandler& MatchingGame::Handler() {
    return *Controller().cardHandler;
}

RandomLetterGenerator& MatchingGame::Generator() {
    return *Controller().letterGenerator;
}

LineRenderer& MatchingGame::String() {
    return *Handler().lineRendarerScript->lineRenderer;
}

bool MatchingGame::InputBlocked() {
    // While this image is a raycast target it catches the touches, and WaitForPlay polls for its
    // release.
    return Controller().inputScreen->raycastTarget;
}
