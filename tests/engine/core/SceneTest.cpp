/*
 * Checks how a World swaps one scene for another: when the swap happens, which objects outlive it
 * and which callbacks fire in what order. The fixture registers two scenes whose objects write
 * their callbacks into one shared log, and the tests compare that log and look objects up by name.
 * LoadSceneNow gives a test its starting scene at once, while LoadScene only asks for a swap that
 * the next Frame carries out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

// Adds a line of the form "object:callback" to a vector it does not own, so the callbacks of
// several objects end up in one sequence.
struct Tracker : Component {
    std::vector<std::string>* log;
    explicit Tracker(std::vector<std::string>* l) : log(l) {}
    void OnDisable() override { log->push_back(gameObject->name + ":OnDisable"); }
    void OnDestroy() override { log->push_back(gameObject->name + ":OnDestroy"); }
    void Awake() override { log->push_back(gameObject->name + ":Awake"); }
};

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        world.RegisterScene("first", [this](World& w) {
            w.CreateObject("a")->AddComponent<Tracker>(&log);
            GameObject* keeper = w.CreateObject("keeper");
            keeper->AddComponent<Tracker>(&log);
            w.DontDestroyOnLoad(keeper);
        });
        world.RegisterScene("second",
                            [this](World& w) { w.CreateObject("b")->AddComponent<Tracker>(&log); });
    }
    // A test's sink may capture its local variables by reference, and those are gone once the body
    // returns, so the sink must not outlast the test.
    void TearDown() override { Log::SetSink({}); }
    // Declared before the world and so destroyed after it: trackers that report while the world
    // goes still have a vector to write to.
    std::vector<std::string> log;
    World world;
};

TEST_F(SceneTest, LoadingReplacesEverythingButSurvivorsAtTheEndOfTheFrame) {
    world.LoadSceneNow("first");
    EXPECT_EQ(world.ActiveScene(), "first");
    // Drops what loading the first scene logged, so the comparison below holds only what the swap
    // caused.
    log.clear();

    world.LoadScene("second");
    EXPECT_NE(world.Find("a"), nullptr) << "the load waits for the end of the frame";
    EXPECT_EQ(world.ActiveScene(), "first");
    world.Frame(1.0f / 60);

    EXPECT_EQ(world.ActiveScene(), "second");
    EXPECT_EQ(world.Find("a"), nullptr);
    EXPECT_NE(world.Find("b"), nullptr);
    EXPECT_NE(world.Find("keeper"), nullptr);
    // The exact comparison also fixes the order: the old object is gone completely before the new
    // one awakes.
    EXPECT_EQ(log, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy", "b:Awake"}))
        << "the survivor is neither disabled nor awoken again";
}

TEST_F(SceneTest, AnUnknownSceneLogsOneLineAndKeepsTheCurrentScene) {
    world.LoadSceneNow("first");
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    world.LoadScene("Nowhere");
    world.Frame(1.0f / 60);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Nowhere"), std::string::npos);
    EXPECT_EQ(world.ActiveScene(), "first");
    EXPECT_NE(world.Find("a"), nullptr);
}

TEST_F(SceneTest, SurvivorsMustBeTopLevel) {
    world.LoadSceneNow("first");
    // Hangs under "a", which is not kept, so the child has to go with its parent.
    GameObject* child = world.CreateObject("child", world.Find("a"));
    Log::SetSink([](LogLevel, std::string_view) {});
    world.DontDestroyOnLoad(child);
    world.LoadScene("second");
    world.Frame(1.0f / 60);
    EXPECT_EQ(world.Find("child"), nullptr);
}

// A component that moves another object of its scene when it goes, as a
// view puts away the pieces it shows.
struct HidesOnDisable : Component {
    GameObject* other = nullptr;
    void OnDisable() override { other->transform.localPosition.x += 1; }
};

// Whichever object the end of a scene or of the run frees first, an
// OnDisable may still reach the others: all are disabled before any is freed.
TEST_F(SceneTest, OnDisableMayReachOtherObjectsOfTheEndingScene) {
    const auto hiders = [](World& w) {
        GameObject* first = w.CreateObject("first");
        GameObject* second = w.CreateObject("second");
        // The two point at each other, so freeing them one by one would always leave the second
        // OnDisable writing to a freed object.
        first->AddComponent<HidesOnDisable>()->other = second;
        second->AddComponent<HidesOnDisable>()->other = first;
    };
    world.RegisterScene("hiders", hiders);
    world.LoadSceneNow("hiders");
    world.LoadScene("second");
    world.Frame(1.0f / 60); // freed in the order they were made
    EXPECT_NE(world.Find("b"), nullptr);
    {
        // Nothing is expected in this block: the check is that the destructor gets through both
        // OnDisable calls.
        World ending;
        ending.RegisterScene("hiders", hiders);
        ending.LoadSceneNow("hiders");
    } // freed last first
}

// Each object has an identity of its own, also across scenes.
TEST_F(SceneTest, EveryObjectHasAnIdentityOfItsOwn) {
    world.LoadSceneNow("first");
    // Kept as numbers, because the object "a" no longer exists when they are compared.
    const int a = world.Find("a")->GetInstanceID();
    const int keeper = world.Find("keeper")->GetInstanceID();
    world.LoadScene("second");
    world.Frame(1.0f / 60);
    const int b = world.Find("b")->GetInstanceID();
    EXPECT_NE(a, keeper);
    EXPECT_NE(b, a);
    EXPECT_NE(b, keeper);
    EXPECT_EQ(world.Find("keeper")->GetInstanceID(), keeper);
}

} // namespace
