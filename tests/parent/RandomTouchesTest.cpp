#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "menu/MenuRun.h"

namespace {

// A small child let loose on the menu: 10,000 taps, drags and holds at
// random places, from the first run's intro through the avatar and mode
// choices, the maps, their pop-ups, the belts, the leaderboard and the
// levels they open. Some of the holds are on the gear itself, long enough
// to bring up its question, which the random taps that follow then meet.
// The parents' corner never opens.
TEST(ParentGate, TenThousandRandomTouchesNeverOpenTheCorner) {
    constexpr int width = 1280, height = 720;
    constexpr int touches = 10000;
    MenuRun run(Gender::NONE, 0, width, height);
    std::mt19937 random(20270104);
    const auto pick = [&](int below) {
        return std::uniform_int_distribution<int>(0, below - 1)(random);
    };
    const auto seconds = [&](int fromMs, int toMs) {
        return std::to_string((fromMs + pick(toMs - fromMs)) / 1000.0);
    };
    const auto pixel = [&] {
        return std::to_string(pick(width)) + " " + std::to_string(pick(height));
    };

    int questions = 0;
    for (int i = 0; i < touches; ++i) {
        const int kind = pick(100);
        std::string touch;
        if (kind < 70) {
            touch = "tap-at " + pixel();
        } else if (kind < 85) {
            touch = "drag-at " + pixel() + " " + pixel() + " " + seconds(50, 400);
        } else if (kind < 97) {
            touch = "down-at " + pixel() + "\nwait " + seconds(200, 1500) + "\nup";
        } else {
            touch = "maybe hold parentButton " + seconds(2100, 2600);
        }
        ASSERT_EQ(run.Run(touch + "\n"), 0) << touch << "\n" << run.errors();
        questions += run.game.world().Find("parentQuestion") != nullptr && kind >= 97;
        ASSERT_EQ(run.game.world().Find("parentCorner"), nullptr)
            << "after touch " << i << ": " << touch;
    }
    // The gate was really tried: the gear's question came up again and again
    // and met the random taps.
    EXPECT_GT(questions, 100);
    std::printf("%d questions met, %.0f s of game time\n", questions, Time::time);
}

} // namespace
