/*
 * Prints the back button's screen rectangle and the path of whatever a raycast at its centre hits
 * during play; it makes no checks of its own.
 */
#include <gtest/gtest.h>
#include <iostream>
#include "engine/ui/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/World.h"
#include "reading/ReadingGame.h"

TEST(ScratchLook, Back) {
    ReadingGame game;
    game.ChooseLetter(3);
    game.WaitForPlay();
    GameObject* b = game.world().Find("gamePlayBackButton");
    float x, y, w, h;
    b->GetComponent<RectTransform>()->ScreenRect(x, y, w, h);
    std::cout << x << " " << y << " " << w << " " << h << "\n";
    // The vertical axis is flipped using the default height of 720: y 20 and h 40 give 680.
    GameObject* hit = EventSystem::Raycast(game.world(), {x + w / 2, 720 - (y + h / 2)});
    std::cout << (hit ? hit->Path() : "none") << "\n";
}
