#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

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
    void TearDown() override { Log::SetSink({}); }
    std::vector<std::string> log;
    World world;
};

TEST_F(SceneTest, LoadingReplacesEverythingButSurvivorsAtTheEndOfTheFrame) {
    world.LoadSceneNow("first");
    EXPECT_EQ(world.ActiveScene(), "first");
    log.clear();

    world.LoadScene("second");
    EXPECT_NE(world.Find("a"), nullptr) << "the load waits for the end of the frame";
    EXPECT_EQ(world.ActiveScene(), "first");
    world.Frame(1.0f / 60);

    EXPECT_EQ(world.ActiveScene(), "second");
    EXPECT_EQ(world.Find("a"), nullptr);
    EXPECT_NE(world.Find("b"), nullptr);
    EXPECT_NE(world.Find("keeper"), nullptr);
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
    GameObject* child = world.CreateObject("child", world.Find("a"));
    Log::SetSink([](LogLevel, std::string_view) {});
    world.DontDestroyOnLoad(child);
    world.LoadScene("second");
    world.Frame(1.0f / 60);
    EXPECT_EQ(world.Find("child"), nullptr);
}

} // namespace
