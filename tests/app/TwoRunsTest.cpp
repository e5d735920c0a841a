// Two runs of the game one after the other in one process, as the program
// starts them: the second sees the store the first left, and nothing else.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Game.h"
#include "core/GameSubscriptionStatus.h"
#include "core/ModuleHandler.h"
#include "core/checkMode.h"
#include "engine/audio/Audio.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/run/Application.h"
#include "engine/ui/InputField.h"

namespace {

namespace fs = std::filesystem;

RunSettings Headless(const fs::path& store, const char* script, int width, int height) {
    RunSettings settings;
    settings.display = DisplayMode::Headless;
    settings.width = width;
    settings.height = height;
    settings.seed = 4;
    settings.storePath = store.string();
    settings.leaderboard = "off";
    settings.script = LETTERTRAIN_TEST_DIR "/app/scripts/" + std::string(script);
    return settings;
}

TEST(TwoRuns, TheSecondRunStartsFreshOnTheStoreTheFirstLeft) {
    char pattern[] = "/tmp/lettertrain-runs-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path folder = pattern, store = folder / "store.sqlite";

    // The girl chosen, a level of the advanced map opened, a finger left down.
    ASSERT_EQ(Application::Run(Headless(store, "first_of_two_runs.txt", 1024, 768), Game::Entry()),
              0);

    // Between the runs the engine and the game are as a new process has them.
    EXPECT_EQ(Time::time, 0);
    EXPECT_EQ(Time::frameCount, 0);
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_EQ(Screen::width, Screen::startWidth);
    EXPECT_EQ(Screen::height, Screen::startHeight);
    EXPECT_EQ(Camera::main, nullptr);
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_TRUE(Audio::PlayLog().empty());
    EXPECT_FALSE(Audio::HasDevice());
    EXPECT_EQ(checkMode::modeset, 0);
    EXPECT_EQ(ModuleHandler::ReadingLevel(), 0);
    EXPECT_FALSE(GameSubscriptionStatus::Shared().GamePlaying());
    EXPECT_EQ(GameSubscriptionStatus::Shared().gender, Gender::NONE);

    // The intro and the mode choice of a later start; the first run's map and
    // finger are gone, so the mode buttons take taps.
    EXPECT_EQ(Application::Run(Headless(store, "second_of_two_runs.txt", 1280, 720), Game::Entry()),
              0);
    fs::remove_all(folder);
}

} // namespace
